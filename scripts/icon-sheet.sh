#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Shows the icon as players meet it beside the real game's window, taken on a private Xvfb display
# through the launcher of a built tree: at 16, 32 and 48 pixels, and the same sizes at twice the
# density (32, 64 and 96 pixels), as on a screen scaled by 2. The PNGs are those the package
# installs; the 2x ones are drawn from the SVG each size comes from. Needs rsvg-convert.
#   scripts/icon-sheet.sh [build folder]   (writes docs/icon.png)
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
icons="$root/packaging/icons"

work=$(mktemp -d)
pid=""
trap '[ -n "$pid" ] && kill "$pid" 2>/dev/null; rm -rf "$work"' EXIT
export XDG_DATA_HOME="$work/data"

"$launcher" >"$work/game.log" 2>&1 &
pid=$!
wid=$(wait_window QUILMO) || { cat "$work/game.log" >&2; echo "The game did not come up." >&2; exit 1; }
window_named quilmo >/dev/null && { echo "The game showed an error box." >&2; exit 1; }
import -window "$wid" "$work/window.png"
kill "$pid"
wait_gone "$pid"
pid=""

# 2x: each size drawn at twice its pixels from the SVG it comes from.
rsvg-convert --width 32 --height 32 --output "$work/16@2x.png" "$icons/quilmo-16.svg"
rsvg-convert --width 64 --height 64 --output "$work/32@2x.png" "$icons/quilmo-16.svg"
rsvg-convert --width 96 --height 96 --output "$work/48@2x.png" "$icons/quilmo.svg"

# One row of icons on a light panel and one on a dark panel, each icon labelled with its size.
font=$(fc-match -f '%{file}' 'Liberation Sans')
row() { # row BACKGROUND TEXT-COLOUR OUT
    local cells=() i=0 pair
    for pair in "$icons/quilmo-16.png:16" "$icons/quilmo-32.png:32" "$icons/quilmo-48.png:48" \
        "$work/16@2x.png:16 @2x" "$work/32@2x.png:32 @2x" "$work/48@2x.png:48 @2x"; do
        convert -background "$1" "${pair%%:*}" -gravity center -extent 112x108 +repage "$work/icon.png"
        convert -background "$1" -fill "$2" -font "$font" -pointsize 14 label:"${pair#*:}" \
            -gravity center -extent 112x24 +repage "$work/label.png"
        convert "$work/icon.png" "$work/label.png" +repage -append "$work/cell$i.png"
        cells+=("$work/cell$i.png")
        i=$((i + 1))
    done
    convert "${cells[@]}" +append "$3"
}
row '#f2f2f2' '#202020' "$work/light.png"
row '#3a3a3a' '#f2f2f2' "$work/dark.png"
convert "$work/light.png" "$work/dark.png" -append "$work/icons.png"
convert -background '#f2f2f2' -gravity center "$work/icons.png" \( "$work/window.png" -bordercolor '#f2f2f2' \
    -border 16 \) +append +repage -depth 8 "$root/docs/icon.png"
echo "Wrote $root/docs/icon.png"
