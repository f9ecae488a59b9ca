#!/usr/bin/env bash
# Installs what is missing, builds Quilmo in Release and starts the game in a ready-to-play folder
# (build/play), where its settings and best-time files live.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

bash "$root/scripts/install-deps.sh"
cmake -S "$root" -B "$root/build" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$root/build" --target quilmo

play="$root/build/play"
mkdir -p "$play"
# A new player starts on a numbered 4 x 4 board with no best times yet.
[ -e "$play/quilmo.dat" ] || printf 'numbers\r\n\r\n4\r\n4\r\n10\r\n' >"$play/quilmo.dat"
[ -e "$play/hs.dat" ] ||
    printf '9\r\n-\r\n-\r\n-\r\n16\r\n-\r\n-\r\n-\r\n25\r\n-\r\n-\r\n-\r\n' >"$play/hs.dat"

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    echo "Quilmo needs a graphical display and none was found; without one, run: xvfb-run -a bash scripts/run.sh" >&2
    exit 1
fi
cd "$play"
exec "$root/build/src/app/quilmo"
