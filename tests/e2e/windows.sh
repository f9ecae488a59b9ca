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
