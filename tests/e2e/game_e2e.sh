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

fail() {
    echo "FAIL: $*" >&2
    import -window root "$work/failure.png" 2>/dev/null && cp "$work/failure.png" /tmp/quilmo-e2e-failure.png &&
        echo "screenshot: /tmp/quilmo-e2e-failure.png" >&2
    exit 1
}

"$quilmo" >"$work/out.log" 2>&1 &
pid=$!
wid=""
for _ in $(seq 1 200); do
    wid=$(xdotool search --onlyvisible --name '^QUILMO$' 2>/dev/null | head -n1 || true)
    [ -n "$wid" ] && break
    sleep 0.05
done
[ -n "$wid" ] || fail "the main window did not appear"
sleep 0.3
# xdotool matches names without regard to case: compare the error box's exact title here.
for w in $(xdotool search --onlyvisible --name '^quilmo$' 2>/dev/null); do
    [ "$(xdotool getwindowname "$w")" = "quilmo" ] && fail "an error box is open"
done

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
echo "PASS: start-up, a slide and Exit in a real window"
