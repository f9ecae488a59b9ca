#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Peak memory (VmHWM) of the real program under Xvfb, started once on numbered tiles and once on a
# 24-megapixel photo (6000 x 4000, written by the picture benchmark), both on a 4 x 4 grid.
#   scripts/measure-memory.sh [path/to/quilmo] [path/to/bench_pictures] [runs]
# Each peak is read once the main window is mapped and the peak has stopped growing; the highest
# of the runs is printed.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
quilmo=$(realpath "${1:-$root/build/src/app/quilmo}")
bench=$(realpath "${2:-$root/build/bench/bench_pictures}")
runs=${3:-3}

if [ -z "${DISPLAY:-}" ]; then
    exec "$root/tests/e2e/with-xvfb.sh" -s 1280x1024 "$0" "$quilmo" "$bench" "$runs"
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$bench" --write-photo="$work/photo.jpg"

# Polls a condition every 20 ms for at most 20 s.
wait_for() {
    local deadline=$((SECONDS + 20))
    until "$@"; do
        if [ "$SECONDS" -ge "$deadline" ]; then
            echo "timed out waiting for: $*" >&2
            return 1
        fi
        sleep 0.02
    done
}

window_mapped() { xdotool search --onlyvisible --name '^QUILMO$' >/dev/null 2>&1; }

hwm_kb() { awk '/VmHWM/ {print $2}' "/proc/$1/status"; }

# The peak of one run in a folder of its own with the given settings file.
peak_kb() {
    local dir=$1 settings=$2
    mkdir -p "$dir"
    printf '%b' "$settings" >"$dir/quilmo.dat"
    printf '9\r\n-\r\n-\r\n-\r\n16\r\n-\r\n-\r\n-\r\n25\r\n-\r\n-\r\n-\r\n' >"$dir/hs.dat"
    (cd "$dir" && exec "$quilmo" >/dev/null 2>&1) &
    local pid=$!
    wait_for window_mapped
    # Settled: five readings in a row, 100 ms apart, without growth.
    local last=0 same=0 now
    while [ "$same" -lt 5 ]; do
        now=$(hwm_kb "$pid")
        if [ "$now" -eq "$last" ]; then same=$((same + 1)); else same=0; fi
        last=$now
        sleep 0.1
    done
    kill "$pid"
    wait "$pid" 2>/dev/null || true
    wait_for sh -c '! xdotool search --name "^QUILMO$" >/dev/null 2>&1'
    echo "$last"
}

numbers=0
photo=0
for run in $(seq 1 "$runs"); do
    n=$(peak_kb "$work/numbers$run" 'numbers\r\n\r\n4\r\n4\r\n10\r\n')
    p=$(peak_kb "$work/photo$run" "file\r\n$work/photo.jpg\r\n4\r\n4\r\n10\r\n")
    [ "$n" -gt "$numbers" ] && numbers=$n
    [ "$p" -gt "$photo" ] && photo=$p
done
size=$(stat -c %s "$work/photo.jpg")
echo "peak memory (VmHWM), highest of $runs runs:"
echo "  numbers:                       $numbers kB"
echo "  6000 x 4000 photo ($((size / 1000)) kB JPEG): $photo kB"
echo "  photo above numbers:           $((photo - numbers)) kB"
