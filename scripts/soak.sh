#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The long soak of the game flow: random events on the offscreen windows for a given time, each
# followed by a check of the board, the flags, the controls, the pictures, the clock and the best
# times. The same seed replays the same events.
#
# Memory: the process's resident memory is read every 5 seconds. The first third of the run is
# the warm-up (every kind of window and picture made for the first time, the heap growing to its
# working size) and is not judged; a run of five minutes or more fails when the median of the last
# third lies more than 5 MB above the median of the second third, that is when memory keeps
# growing once the game is warm. Medians, so that a passing peak counts for nothing. The run
# prints the figures either way. Under the sanitizer build (QUILMO_SOAK_BUILD=build-asan) freed
# memory stays in quarantine, so the figures are printed and not judged.
#
#   scripts/soak.sh [seconds] [seed]
#
# Seconds default to 600; the seed to one taken from the time (printed). Runs the Release build in
# build/; QUILMO_SOAK_BUILD=build-asan runs the sanitizer build instead. A failure prints the seed,
# the event it failed at and the events before it; QUILMO_SOAK_EVENTS=<n> then stops the replay
# at that event, and QUILMO_SOAK_TRACE=1 prints every event as it is played.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
seconds=${1:-600}
seed=${2:-}
build=${QUILMO_SOAK_BUILD:-build}
case "$build" in /*) dir=$build ;; *) dir=$root/$build ;; esac

case "$seconds" in '' | *[!0-9]*) echo "soak.sh: seconds must be a whole number: $seconds" >&2; exit 2 ;; esac
if [ -n "$seed" ]; then
    case "$seed" in *[!0-9]*) echo "soak.sh: the seed must be a whole number: $seed" >&2; exit 2 ;; esac
fi

if [ ! -f "$dir/CMakeCache.txt" ]; then
    if [ "$(basename "$dir")" = build-asan ]; then
        cmake -S "$root" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DQUILMO_SANITIZE=ON \
            -DQUILMO_BUILD_BENCHMARKS=OFF >/dev/null
    else
        cmake -S "$root" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
    fi
fi
cmake --build "$dir" -j 2 --target soak_tests

# As ctest runs it: offscreen, with a runtime folder of the build's own. The test works in a
# temporary folder of its own and removes it.
mkdir -p "$dir/xdg-runtime"
chmod 700 "$dir/xdg-runtime"
export QT_QPA_PLATFORM=offscreen
export XDG_RUNTIME_DIR="$dir/xdg-runtime"
export LSAN_OPTIONS="suppressions=$root/tests/lsan.supp"
export QUILMO_SOAK_SECONDS="$seconds"
if [ -n "$seed" ]; then export QUILMO_SOAK_SEED="$seed"; fi
exec "$dir/tests/soak/soak_tests" --gtest_filter='Soak.*'
