# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck shell=bash
# Finding the game's windows on an X display; sourced by scripts that start the real game.

# The visible window whose title is exactly $1 (xdotool's own match ignores letter case, and the
# main window "QUILMO" and an error box "quilmo" differ only in that).
window_named() {
    local w
    for w in $(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null); do
        if [ "$(xdotool getwindowname "$w" 2>/dev/null)" = "$1" ]; then
            echo "$w"
            return 0
        fi
    done
    return 1
}

# Waits for that window up to $2 seconds (10 unless given) and prints its id.
wait_window() {
    local deadline=$((SECONDS + ${2:-10})) w
    until w=$(window_named "$1"); do
        [ "$SECONDS" -lt "$deadline" ] || return 1
        sleep 0.05
    done
    echo "$w"
}

# Waits up to ten seconds for process $1 to end.
wait_gone() {
    local deadline=$((SECONDS + 10))
    while kill -0 "$1" 2>/dev/null; do
        [ "$SECONDS" -lt "$deadline" ] || return 1
        sleep 0.05
    done
}

# Presses the Start button of main window $1, drawn at $4 screen pixels a logical pixel (1 unless
# given), then waits up to ten seconds for the window to differ from screenshot $2 (Start mixes the
# board) and saves it as $3.
press_start() {
    # WINDOW to SCREEN: set by the eval of the window geometry below.
    # shellcheck disable=SC2034
    local wid=$1 before=$2 after=$3 factor=${4:-1} menu WINDOW X Y WIDTH HEIGHT SCREEN
    local at60 at25 at14
    read -r at60 at25 at14 < <(awk -v f="$factor" \
        'BEGIN { printf "%d %d %d\n", 60 * f + 0.5, 25 * f + 0.5, 14 * f + 0.5 }')
    eval "$(xdotool getwindowgeometry --shell "$wid")"
    # The Start button sits at the client area's top-left corner, under the menu bar, which ends
    # where the white of the window begins, seen down a column between the button and "Speed:".
    menu=$(import -window "$wid" -crop "1x$at60+$at60+0" -depth 8 txt:- |
        awk -F'[,:]' '/#FFFFFF/ && !found { print $2; found = 1 }')
    xdotool mousemove --sync $((X + at25)) $((Y + menu + at14)) click 1
    local deadline=$((SECONDS + 10))
    until import -window "$wid" "$after" &&
        ! compare -metric AE "$before" "$after" null: 2>/dev/null; do
        [ "$SECONDS" -lt "$deadline" ] || { echo "Start did not mix the board." >&2; return 1; }
        sleep 0.05
    done
}
