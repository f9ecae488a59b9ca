#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Screenshots of the real game at several screen scale factors, to judge by eye how crisp the
# board is on a high-density screen. For each factor the game runs on a private Xvfb display of
# 1280 x 1024 logical pixels with QT_SCALE_FACTOR set, shows a 4 x 4 numbered board and a 3 x 4
# board cut from a detailed picture, saves the window solved, presses Start to mix the board and
# saves it again.
#   scripts/screenshots-scaled.sh [build folder] [output folder] [factor...]
# Defaults: build, build/screenshots-scaled, factors 1 1.5 2. Writes numbers-<factor>x.png,
# picture-<factor>x.png and, solved, numbers-solved-<factor>x.png, picture-solved-<factor>x.png.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=$(realpath "${1:-$root/build}")
out=$(realpath -m "${2:-$build/screenshots-scaled}")

if [ -z "${QUILMO_SCREENSHOT_FACTOR:-}" ]; then
    shift $(($# > 2 ? 2 : $#))
    factors=("$@")
    [ ${#factors[@]} -gt 0 ] || factors=(1 1.5 2)
    for factor in "${factors[@]}"; do
        size=$(awk -v f="$factor" 'BEGIN { printf "%dx%d", 1280 * f + 0.5, 1024 * f + 0.5 }')
        "$root/tests/e2e/with-xvfb.sh" -s "$size" \
            env QUILMO_SCREENSHOT_FACTOR="$factor" "$0" "$build" "$out"
    done
    exit 0
fi
# shellcheck source=tests/e2e/windows.sh
source "$root/tests/e2e/windows.sh"

factor=$QUILMO_SCREENSHOT_FACTOR
quilmo="$build/src/app/quilmo"
[ -x "$quilmo" ] || { echo "No game in $build: build the quilmo target first." >&2; exit 1; }
mkdir -p "$out"
work=$(mktemp -d)
pid=""
trap '[ -n "$pid" ] && kill "$pid" 2>/dev/null; rm -rf "$work"' EXIT
cd "$work"
printf '9\r\n-\r\n-\r\n-\r\n16\r\n-\r\n-\r\n-\r\n25\r\n-\r\n-\r\n-\r\n' >hs.dat

# Logical pixels to screen pixels at this factor.
px() { awk -v f="$factor" -v v="$1" 'BEGIN { printf "%d", v * f + 0.5 }'; }

# shoot NAME: starts the game on the settings in quilmo.dat, saves the window, presses Start (which
# mixes the board) and saves the window again once the board has changed.
shoot() {
    local name=$1 wid
    QT_SCALE_FACTOR=$factor "$quilmo" >"$work/game.log" 2>&1 &
    pid=$!
    wid=$(wait_window QUILMO) || { cat "$work/game.log" >&2; echo "The game did not come up." >&2; exit 1; }
    window_named quilmo >/dev/null && { echo "The game showed an error box." >&2; exit 1; }
    # The first picture is on the screen once the board's top-left tile is not the background.
    local deadline=$((SECONDS + 10))
    until import -window "$wid" "$work/before.png" &&
        [ "$(convert "$work/before.png" -format "%[hex:p{$(px 45),$(px 80)}]" info:)" != \
            "$(convert "$work/before.png" -format "%[hex:p{$(px 10),$(px 80)}]" info:)" ]; do
        [ "$SECONDS" -lt "$deadline" ] || { echo "No board on the screen." >&2; exit 1; }
        sleep 0.05
    done
    cp "$work/before.png" "$out/$name-solved-${factor}x.png"
    press_start "$wid" "$work/before.png" "$work/after.png" "$factor" || exit 1
    cp "$work/after.png" "$out/$name-${factor}x.png"
    kill "$pid"
    wait_gone "$pid"
    pid=""
}

printf 'numbers\r\n\r\n4\r\n4\r\n10\r\n' >quilmo.dat
shoot numbers

# Fine detail at every size: text from large to small, thin rings and a gradient, larger than the
# board so that a denser screen has more of it to show.
convert -size 1600x1200 gradient:'#2a4d8f'-'#f3e3c3' \
    -fill none -stroke '#1b1b1b' -strokewidth 2 \
    -draw 'circle 1200,420 1200,620' -draw 'circle 1200,420 1200,560' -draw 'circle 1200,420 1200,500' \
    -stroke none -fill '#fafafa' -font DejaVu-Sans \
    -pointsize 150 -annotate +80+230 'Quilmo' \
    -pointsize 60 -annotate +90+420 'tiles on a screen' \
    -pointsize 32 -annotate +90+560 'The quick brown fox jumps over the lazy dog' \
    -pointsize 20 -annotate +90+700 'Every pixel of this line of text counts at a small size' \
    -fill '#8f2a2a' -draw 'rectangle 90,800 1500,820' -draw 'rectangle 90,850 1500,852' \
    -quality 92 "$work/detail.jpg"
printf 'file\r\n%s\r\n3\r\n4\r\n10\r\n' "$work/detail.jpg" >quilmo.dat
shoot picture
echo "Wrote the screenshots at ${factor}x in $out"
