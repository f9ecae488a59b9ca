#!/usr/bin/env bash
# Plays the real program in a real X window: start-up, a click that slides a tile, the picture on
# the screen after it, and Exit writing the settings file. Run under with-xvfb.sh.
#   game_e2e.sh path/to/quilmo
set -euo pipefail
quilmo=$(realpath "$1")
work=$(mktemp -d)
trap 'kill "$pid" 2>/dev/null || true; rm -rf "$work"' EXIT
cd "$work"
printf 'numbers\r\n\r\n4\r\n4\r\n0\r\n' >quilmo.dat
printf '9\r\n-\r\n-\r\n-\r\n16\r\n-\r\n-\r\n-\r\n25\r\n-\r\n-\r\n-\r\n' >hs.dat

fail() {
    echo "FAIL: $*" >&2
    import -window root "$work/failure.png" 2>/dev/null && cp "$work/failure.png" /tmp/quilmo-e2e-failure.png &&
        echo "screenshot: /tmp/quilmo-e2e-failure.png" >&2
    exit 1
}

# The visible window whose title is exactly $1 (xdotool's own match ignores letter case, and the
# main window "QUILMO" and an error box "quilmo" differ only in that).
window_named() {
    local w
    for w in $(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null); do
        if [ "$(xdotool getwindowname "$w")" = "$1" ]; then
            echo "$w"
            return 0
        fi
    done
    return 1
}
# Waits up to five seconds for that window.
wait_window() {
    local w
    for _ in $(seq 1 100); do
        w=$(window_named "$1") && { echo "$w"; return 0; }
        sleep 0.05
    done
    return 1
}

"$quilmo" >"$work/out.log" 2>&1 &
pid=$!
wid=$(wait_window QUILMO) || fail "the main window did not appear"
sleep 0.3
window_named quilmo >/dev/null && fail "an error box is open"

eval "$(xdotool getwindowgeometry --shell "$wid")"
# The colour of one screen pixel, as #RRGGBB.
pixel() { import -window root -crop "1x1+$1+$2" -depth 8 txt:- | grep -o '#[0-9A-F]\{6\}' | head -n1; }

# The board's top edge: the first teal pixel down a column inside the first tile, less the line.
top=""
for dy in $(seq 0 150); do
    if [ "$(pixel $((X + 40)) $((Y + dy)))" = "#008080" ]; then
        top=$((Y + dy - 1))
        break
    fi
done
[ -n "$top" ] || fail "no numbered board on the screen"
left=$((X + 30))
tile=50
cell() { echo "$((left + ($1 - 1) * tile + 3)) $((top + ($2 - 1) * tile + 3))"; }

[ "$(pixel $(cell 3 4))" = "#008080" ] || fail "tile 15 is not where it belongs"
[ "$(pixel $(cell 4 4))" = "#FFFFFF" ] || fail "the blank is not white"

xdotool mousemove $((left + 2 * tile + 25)) $((top + 3 * tile + 25)) click 1
sleep 0.3
[ "$(pixel $(cell 3 4))" = "#FFFFFF" ] || fail "tile 15 did not leave its cell"
[ "$(pixel $(cell 4 4))" = "#008080" ] || fail "tile 15 did not arrive in the blank"

rm -f quilmo.dat
xdotool windowfocus --sync "$wid" 2>/dev/null || true
xdotool key ctrl+q
for _ in $(seq 1 100); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.05
done
kill -0 "$pid" 2>/dev/null && fail "Exit did not end the program"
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
echo "PASS: start-up, a slide and Exit in a real window; the error box of a missing settings file"
