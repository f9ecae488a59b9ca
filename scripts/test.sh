#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds everything and runs every test with ctest, each test program
# built where it finds the most:
# - the Release build, as the game ships: end-to-end tests of the real game, the package, the long
#   soak, the one-game processes, and a short smoke run of each benchmark;
# - the sanitizer build (AddressSanitizer and UndefinedBehaviorSanitizer, with clang, whose
#   sanitizer build compiles in a third of GCC's time): every unit and window test;
# - the Qt-free core built and tested on its own, optimised, as a build without the windows has it
#   (the planner's sweep over every grid shape runs there);
# - where clang is installed, each fuzz target replaying its committed corpus and exploring a few
#   seconds more (build-fuzz; scripts/fuzz.sh runs them longer).
# The Release and sanitizer builds' tests, but for the benchmarks' brief runs, go on in the
# background while the later builds compile; their reports come last. Checks that look only at the
# sources run once, in the Release run.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
jobs=$(nproc 2>/dev/null || echo 2)
started=$SECONDS
started_at=$(date +%s)
# Each stage's name, with the time since the start and the machine's load, for reading CI's log.
phase() {
    echo "== $* == ($((SECONDS - started)) s, load average $(cut -d' ' -f1-3 /proc/loadavg))"
}

# What the build needs first; what only the tests need installs while the Release build compiles,
# where that needs no password.
bash "$root/scripts/install-deps.sh" --test-build
if [ "$(id -u)" -eq 0 ] || sudo -n true 2>/dev/null; then
    deps_log=$(mktemp)
    bash "$root/scripts/install-deps.sh" --test >"$deps_log" 2>&1 &
    deps=$!
    # A failed build does not stop the installation half-way.
    trap 'wait "$deps" 2>/dev/null; rm -f "$deps_log"' EXIT
else
    bash "$root/scripts/install-deps.sh" --test
    deps=""
fi

# The Qt-free libraries compile alike in the Release and the core-only builds: the second takes
# the first's objects from a compiler cache of this run's own.
core_cache=(-DQUILMO_CORE_COMPILER_LAUNCHER=)
if command -v ccache >/dev/null; then
    export CCACHE_DIR="$root/build-ccache" CCACHE_BASEDIR="$root"
    core_cache=(-DQUILMO_CORE_COMPILER_LAUNCHER=ccache)
fi

phase "release build"
cmake -S "$root" -B "$root/build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DQUILMO_WERROR=ON \
    -DQUILMO_BUILD_TESTS=ON -DQUILMO_UNIT_TESTS=OFF -DQUILMO_BUILD_BENCHMARKS=ON \
    "${core_cache[@]}" >/dev/null
cmake --build "$root/build" -j "$jobs"

if [ -n "$deps" ]; then
    deps_status=0
    wait "$deps" || deps_status=$?
    trap - EXIT
    cat "$deps_log"
    rm -f "$deps_log"
    [ "$deps_status" -eq 0 ] || exit "$deps_status"
fi

# The benchmarks' brief runs first, alone: the window's run judges the playback's share of a core
# only on a quiet machine.
phase "release build: benchmarks"
ctest --test-dir "$root/build" --output-on-failure -L bench

# Test runs in the background: the Release build's tests spend most of their time waiting (on
# windows, on the game clock, on the screen reader's speech), and the sanitizer build's tests
# partly so; they run while the other builds compile and test, and report at the end, in order.
# The compilers yield the processors to any test (nice); the tests, with their time limits, run
# as they are. Each run is in a process group of its own (setsid), so that a stop ends the tests
# it started with it.
background_pids=()
background_logs=()
background_names=()
in_background() {
    local name=$1 log=$2
    shift 2
    # The run's last line says when it ended, and the load then.
    setsid bash -c 'name=$1 log=$2 start=$3; shift 3; "$@" >"$log" 2>&1; status=$?
        echo "== $name: ended at $(($(date +%s) - start)) s, load average $(cut -d" " -f1-3 /proc/loadavg)" >>"$log"
        exit "$status"' in_background "$name" "$log" "$started_at" "$@" &
    background_pids+=($!)
    background_logs+=("$log")
    background_names+=("$name")
}
stop_background() {
    local status=$?
    for pid in "${background_pids[@]}"; do
        kill -- -"$pid" 2>/dev/null && wait "$pid" 2>/dev/null || true
    done
    exit "$status"
}
trap stop_background EXIT
low=(nice -n 10)

in_background "release build: tests" "$root/build/release-tests.log" \
    ctest --test-dir "$root/build" --output-on-failure -j "$jobs" --label-exclude bench

phase "sanitizer build"
clang=$(command -v clang++-14 || true)
sanitizer_compiler=()
[ -z "$clang" ] || sanitizer_compiler=(-DCMAKE_CXX_COMPILER="$clang")
cmake -S "$root" -B "$root/build-asan" -G Ninja -DCMAKE_BUILD_TYPE=Debug "${sanitizer_compiler[@]}" \
    -DQUILMO_SANITIZE=ON -DQUILMO_WERROR=ON -DQUILMO_BUILD_BENCHMARKS=OFF >/dev/null
"${low[@]}" cmake --build "$root/build-asan" -j "$jobs"
in_background "sanitizer build: tests" "$root/build-asan/sanitizer-tests.log" \
    ctest --test-dir "$root/build-asan" --output-on-failure -j "$jobs" \
    --label-exclude 'e2e|licence|sources|package'

# The Qt-free core on its own, as a build without the windows has it.
phase "core-only build"
cmake -S "$root" -B "$root/build-core" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DQUILMO_WITH_QT=OFF -DQUILMO_WERROR=ON -DQUILMO_BUILD_BENCHMARKS=OFF "${core_cache[@]}" >/dev/null
"${low[@]}" cmake --build "$root/build-core" -j "$jobs"
phase "core-only build: tests"
ctest --test-dir "$root/build-core" --output-on-failure -j "$jobs" --label-exclude licence

if [ -n "$clang" ]; then
    phase "fuzz build"
    cmake -S "$root" -B "$root/build-fuzz" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DCMAKE_CXX_COMPILER="$clang" -DQUILMO_FUZZ=ON -DQUILMO_BUILD_TESTS=OFF \
        -DQUILMO_BUILD_BENCHMARKS=OFF >/dev/null
    "${low[@]}" cmake --build "$root/build-fuzz" --target fuzz_targets -j "$jobs"
    phase "fuzz targets"
    ctest --test-dir "$root/build-fuzz/fuzz" --output-on-failure -j "$jobs" -L fuzz
else
    echo "== no clang++-14: the fuzz targets are not built (Debian: clang-14 libclang-rt-14-dev) =="
fi

trap - EXIT
status=0
for i in "${!background_pids[@]}"; do
    run_status=0
    wait "${background_pids[$i]}" || run_status=$?
    phase "${background_names[$i]}"
    cat "${background_logs[$i]}"
    [ "$status" -ne 0 ] || status=$run_status
done
phase "done"
exit "$status"
