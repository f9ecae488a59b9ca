#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds Quilmo in Release and starts it through its launcher, which keeps
# the player's settings and best times in ~/.local/share/quilmo (or $XDG_DATA_HOME/quilmo): outside
# the build tree, so a rebuild or `rm -rf build` loses nothing.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    echo "Quilmo is a desktop game and needs a desktop session: run this from a terminal on your desktop." >&2
    exit 1
fi

bash "$root/scripts/install-deps.sh"
# A new build folder gets the game and its package only, so that making the package builds no
# test or benchmark; scripts/test.sh turns them on in the same folder, and this leaves them so.
options=()
[ -e "$root/build/CMakeCache.txt" ] || options=(-DQUILMO_BUILD_TESTS=OFF -DQUILMO_BUILD_BENCHMARKS=OFF)
# A folder scripts/test.sh set up compiles the Qt-free libraries through its own compiler cache.
export CCACHE_DIR="$root/build-ccache" CCACHE_BASEDIR="$root"
cmake -S "$root" -B "$root/build" -G Ninja -DCMAKE_BUILD_TYPE=Release "${options[@]}" >/dev/null
cmake --build "$root/build" --target quilmo_launcher

# Earlier builds kept the two files in build/play; they move to the player's folder once.
old="$root/build/play"
if [ -d "$old" ]; then
    data=${XDG_DATA_HOME:-}
    [[ "$data" == /* ]] || data="$HOME/.local/share"
    data="$data/quilmo"
    (umask 077 && mkdir -p "$data")
    for name in quilmo.dat hs.dat; do
        if [ -e "$old/$name" ] && [ ! -e "$data/$name" ]; then
            mv "$old/$name" "$data/$name"
            echo "Moved $old/$name to $data."
        fi
    done
fi

exec "$root/build/stage/games/quilmo"
