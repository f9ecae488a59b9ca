#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Takes the README's screenshots of the real game on a private Xvfb display, through the launcher
# of a built tree: a timed game on numbered tiles and one on a picture. The picture is drawn here
# with ImageMagick and opened the way a file manager opens it.
#   scripts/screenshots.sh [build folder]   (writes docs/screenshots/numbers.png and picture.png)
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=$(realpath "${1:-$root/build}")

if [ -z "${QUILMO_SCREENSHOT_DISPLAY:-}" ]; then
    exec "$root/tests/e2e/with-xvfb.sh" -s 1280x1024 env QUILMO_SCREENSHOT_DISPLAY=1 "$0" "$build"
fi
# shellcheck source=tests/e2e/windows.sh
source "$root/tests/e2e/windows.sh"

launcher="$build/stage/games/quilmo"
[ -x "$launcher" ] || { echo "No launcher in $build: build the quilmo_launcher target first." >&2; exit 1; }
out="$root/docs/screenshots"
mkdir -p "$out"

work=$(mktemp -d)
pid=""
trap '[ -n "$pid" ] && kill "$pid" 2>/dev/null; rm -rf "$work"' EXIT
export XDG_DATA_HOME="$work/data"
data="$XDG_DATA_HOME/quilmo"
mkdir -p "$data"

# shoot NAME [picture]: starts the game, presses Start (which mixes the board and starts the clock)
# and saves the window once the board has changed.
shoot() {
    local name=$1 wid
    shift
    "$launcher" "$@" >"$work/game.log" 2>&1 &
    pid=$!
    wid=$(wait_window QUILMO) || { cat "$work/game.log" >&2; echo "The game did not come up." >&2; exit 1; }
    window_named quilmo >/dev/null && { echo "The game showed an error box." >&2; exit 1; }
    import -window "$wid" "$work/before.png"
    press_start "$wid" "$work/before.png" "$work/after.png" || exit 1
    cp "$work/after.png" "$out/$name.png"
    kill "$pid"
    wait_gone "$pid"
    pid=""
}

printf 'numbers\r\n\r\n4\r\n4\r\n10\r\n' >"$data/quilmo.dat"
printf '9\r\n-\r\n-\r\n-\r\n16\r\n-\r\n-\r\n-\r\n25\r\n-\r\n-\r\n-\r\n' >"$data/hs.dat"
shoot numbers

# A house on a hill under the sun, on a 3 x 4 grid.
printf 'numbers\r\n\r\n3\r\n4\r\n10\r\n' >"$data/quilmo.dat"
convert -size 640x480 gradient:'#3b7dd8'-'#d6ecff' \
    -fill '#ffd84a' -draw 'circle 510,105 510,160' \
    -fill '#ffffffcc' -draw 'ellipse 150,90 80,26 0,360' -draw 'ellipse 210,80 60,30 0,360' \
    -fill '#4f9d45' -draw 'ellipse 140,560 420,250 0,360' \
    -fill '#2f7a34' -draw 'ellipse 560,580 330,270 0,360' \
    -fill '#c8553d' -draw 'rectangle 230,270 370,380' \
    -fill '#7a2f1d' -draw 'polygon 215,272 300,200 385,272' \
    -fill '#5b3a29' -draw 'rectangle 285,320 315,380' \
    -fill '#fff4c2' -draw 'rectangle 245,295 275,322' -draw 'rectangle 325,295 355,322' \
    -fill '#6b4226' -draw 'rectangle 463,330 477,395' -fill '#1f5e27' -draw 'circle 470,320 470,285' \
    -quality 92 "$work/house on a hill.jpg"
shoot picture "$work/house on a hill.jpg"
echo "Wrote $out/numbers.png and $out/picture.png"
