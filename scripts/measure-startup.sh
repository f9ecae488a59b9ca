#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Measures the real program under Xvfb: time from exec to the main window mapped, and peak RSS.
#   scripts/measure-startup.sh [path/to/quilmo] [runs]
# Polls with xdotool in a tight loop (a few milliseconds a round); xdotool's own --sync polls every
# half second, too coarse to time with.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
quilmo=$(realpath "${1:-$root/build/src/app/quilmo}")
runs=${2:-10}

if [ -z "${DISPLAY:-}" ]; then
    exec "$root/tests/e2e/with-xvfb.sh" -s 1280x1024 "$0" "$quilmo" "$runs"
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
printf 'numbers\r\n\r\n4\r\n4\r\n10\r\n' >quilmo.dat
printf '9\r\n-\r\n-\r\n-\r\n16\r\n-\r\n-\r\n-\r\n25\r\n-\r\n-\r\n-\r\n' >hs.dat

times=()
peak=0
for _ in $(seq 1 "$runs"); do
    t0=$(date +%s%N)
    "$quilmo" >/dev/null 2>&1 &
    pid=$!
    until xdotool search --onlyvisible --name '^QUILMO$' >/dev/null 2>&1; do :; done
    t1=$(date +%s%N)
    times+=($(((t1 - t0) / 1000000)))
    sleep 0.5
    hwm=$(awk '/VmHWM/ {print $2}' /proc/$pid/status)
    [ "$hwm" -gt "$peak" ] && peak=$hwm
    kill "$pid"
    wait "$pid" 2>/dev/null || true
done
sorted=$(printf '%s\n' "${times[@]}" | sort -n)
median=$(echo "$sorted" | awk -v n="$runs" 'NR == int((n + 1) / 2)')
echo "exec to main window mapped: median ${median} ms, all runs (ms): $(echo $sorted)"
echo "peak RSS: $((peak / 1024)) MB"
