#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Plays the real program in a real X window: start-up, a click that slides a tile, the picture on
# the screen after it, and Exit writing the settings file. Run under with-xvfb.sh.
#   game_e2e.sh path/to/quilmo [output folder]
# Every wait polls for its condition until a deadline. On failure a screenshot and the game's
# output are kept in the output folder (by default the current one).
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
quilmo=$(realpath "$1")
out=$(realpath "${2:-.}")
mkdir -p "$out"
work=$(mktemp -d)
pid=""
trap '[ -n "$pid" ] && kill "$pid" 2>/dev/null; rm -rf "$work"' EXIT
cd "$work"
printf 'numbers\r\n\r\n4\r\n4\r\n0\r\n' >quilmo.dat
printf '9\r\n-\r\n-\r\n-\r\n16\r\n-\r\n-\r\n-\r\n25\r\n-\r\n-\r\n-\r\n' >hs.dat

fail() {
    echo "FAIL: $*" >&2
    import -window root "$out/game_e2e-failure.png" 2>/dev/null &&
        echo "screenshot: $out/game_e2e-failure.png" >&2
    cat "$work"/out*.log >"$out/game_e2e-failure.log" 2>/dev/null || true
    exit 1
}

# Polls `command...` every 50 ms until it succeeds; fails after $1 seconds.
wait_for() {
    local seconds=$1
    shift
    local deadline=$(($(date +%s%N) + seconds * 1000000000))
    until "$@"; do
        [ "$(date +%s%N)" -lt "$deadline" ] || return 1
        sleep 0.05
    done
}

# window_named and wait_window.
# shellcheck source=tests/e2e/windows.sh
source "$here/windows.sh"

# The colours of a vertical run of $3 screen pixels from ($1, $2) down, one #RRGGBB a line, from
# a single screenshot.
column() {
    import -window root -crop "1x$3+$1+$2" -depth 8 txt:- 2>/dev/null |
        grep -o '#[0-9A-F]\{6\}'
}
# The colour of one screen pixel.
pixel() { column "$1" "$2" 1; }

# The board's top edge: the first teal pixel down a column inside the first tile, less the line.
# Empty while the first picture is not on the screen yet.
board_top() {
    local dy
    dy=$(column $((X + 40)) "$Y" 151 | grep -n -m1 '#008080' | cut -d: -f1) || return 1
    top=$((Y + dy - 2))
}

"$quilmo" >"$work/out.log" 2>&1 &
pid=$!
wid=$(wait_window QUILMO) || fail "the main window did not appear"
eval "$(xdotool getwindowgeometry --shell "$wid")"
# Once the first picture is drawn start-up is over: any error box it raised is up by then.
wait_for 10 board_top || fail "no numbered board on the screen"
window_named quilmo >/dev/null && fail "an error box is open"
left=$((X + 30))
tile=50
cell() { echo "$((left + ($1 - 1) * tile + 3)) $((top + ($2 - 1) * tile + 3))"; }
is() { [ "$(pixel $(cell "$1" "$2"))" = "$3" ]; }

is 3 4 '#008080' || fail "tile 15 is not where it belongs"
is 4 4 '#FFFFFF' || fail "the blank is not white"

xdotool mousemove $((left + 2 * tile + 25)) $((top + 3 * tile + 25)) click 1
# The slide ends with tile 15 whole in the old blank and its own cell white.
wait_for 10 eval 'is 4 4 "#008080" && is 3 4 "#FFFFFF"' ||
    fail "tile 15 did not slide into the blank"

rm -f quilmo.dat
xdotool windowfocus --sync "$wid" 2>/dev/null || true
xdotool key ctrl+q
wait_for 10 eval '! kill -0 "$pid" 2>/dev/null' || fail "Exit did not end the program"
pid=""
[ "$(cat quilmo.dat)" = "$(printf 'numbers\r\n\r\n4\r\n4\r\n0\r\n')" ] || fail "settings not written on Exit"
if grep -q . "$work/out.log"; then
    grep -v -e 'propagateSizeHints' "$work/out.log" >&2 || true
fi

# A folder without a settings file: the error box comes before the main window, which then opens.
mkdir empty
cd empty
"$quilmo" >"$work/out2.log" 2>&1 &
pid=$!
box=$(wait_window quilmo) || fail "no error box for a missing settings file"
window_named QUILMO >/dev/null && fail "the main window came before the error box"
xdotool windowfocus --sync "$box" 2>/dev/null || true
xdotool key Return
wait_window QUILMO >/dev/null || fail "the main window did not open after the error box"
kill "$pid"
pid=""
echo "PASS: start-up, a slide and Exit in a real window; the error box of a missing settings file"
