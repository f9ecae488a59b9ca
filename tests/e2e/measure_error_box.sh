#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Measures how long the real program takes, from exec to its error box on the screen, for files
# that could freeze a careless start-up: a settings file whose rows line is a megabyte long, a
# best-time file that is a link to /dev/zero, and a settings file naming a picture by a path a
# megabyte long. Polls with xdotool in a tight loop.
#   tests/e2e/measure_error_box.sh [path/to/quilmo] [runs]
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
quilmo=$(realpath "${1:-$root/build/src/app/quilmo}")
runs=${2:-3}

if [ -z "${DISPLAY:-}" ]; then
    exec "$root/tests/e2e/with-xvfb.sh" -s 1280x1024 "$0" "$quilmo" "$runs"
fi

work=$(mktemp -d)
pid=""
trap '[ -n "$pid" ] && kill "$pid" 2>/dev/null; rm -rf "$work"' EXIT

# The visible window titled exactly "quilmo" (xdotool's match ignores letter case).
error_box() {
    local w
    for w in $(xdotool search --onlyvisible --name '^quilmo$' 2>/dev/null); do
        [ "$(xdotool getwindowname "$w")" = quilmo ] && return 0
    done
    return 1
}

# Runs the game in folder $1 and prints the milliseconds until its error box is shown.
time_to_error_box() {
    cd "$1"
    local t0 t1 deadline
    t0=$(date +%s%N)
    deadline=$((t0 + 120 * 1000000000))
    "$quilmo" >/dev/null 2>&1 &
    pid=$!
    until error_box; do
        [ "$(date +%s%N)" -lt "$deadline" ] || { echo "no error box within 120 s" >&2; return 1; }
    done
    t1=$(date +%s%N)
    kill "$pid"
    wait "$pid" 2>/dev/null || true
    pid=""
    echo $(((t1 - t0) / 1000000))
}

mkdir "$work/long-line" "$work/dev-zero" "$work/long-path"
{
    printf 'numbers\r\n\r\n'
    head -c 1000000 /dev/zero | tr '\0' 7
    printf '\r\n4\r\n10\r\n'
} >"$work/long-line/quilmo.dat"
printf 'numbers\r\n\r\n4\r\n4\r\n10\r\n' >"$work/dev-zero/quilmo.dat"
ln -s /dev/zero "$work/dev-zero/hs.dat"
{
    printf 'file\r\n/'
    head -c 1000000 /dev/zero | tr '\0' p
    printf '.jpg\r\n4\r\n4\r\n10\r\n'
} >"$work/long-path/quilmo.dat"
printf '9\r\n-\r\n-\r\n-\r\n16\r\n-\r\n-\r\n-\r\n25\r\n-\r\n-\r\n-\r\n' >"$work/long-path/hs.dat"

for case in long-line dev-zero long-path; do
    times=()
    for _ in $(seq 1 "$runs"); do
        times+=("$(time_to_error_box "$work/$case")")
    done
    echo "$case: exec to error box (ms): ${times[*]}"
done
