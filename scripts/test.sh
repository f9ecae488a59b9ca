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
# The Release build's tests, but for the benchmarks' brief runs, go on in the background meanwhile;
# their report comes last. Checks that look only at the sources run once, in the Release run.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
jobs=$(nproc 2>/dev/null || echo 2)

# What the build needs first; what only the tests need installs while the Release build compiles,
# where that needs no password.
bash "$root/scripts/install-deps.sh"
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

cmake -S "$root" -B "$root/build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DQUILMO_WERROR=ON \
    -DQUILMO_BUILD_TESTS=ON -DQUILMO_UNIT_TESTS=OFF -DQUILMO_BUILD_BENCHMARKS=ON >/dev/null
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
echo "== release build: benchmarks =="
ctest --test-dir "$root/build" --output-on-failure -L bench

# The Release build's other tests spend most of their time waiting: on windows, on the game
# clock, on the screen reader's speech. They run in the background while the other builds compile
# and test, and report at the end, after the others. The compilers yield the processors to any
# test (nice); the tests, with their time limits, run as they are.
release_log="$root/build/release-tests.log"
# In a process group of its own (setsid), so that a stop ends the tests it started with it.
setsid ctest --test-dir "$root/build" --output-on-failure -j "$jobs" --label-exclude bench \
    >"$release_log" 2>&1 &
release=$!
release_done() {
    local status=$?
    kill -- -"$release" 2>/dev/null && wait "$release" 2>/dev/null || true
    exit "$status"
}
trap release_done EXIT
low=(nice -n 10)

clang=$(command -v clang++-14 || true)
sanitizer_compiler=()
[ -z "$clang" ] || sanitizer_compiler=(-DCMAKE_CXX_COMPILER="$clang")
cmake -S "$root" -B "$root/build-asan" -G Ninja -DCMAKE_BUILD_TYPE=Debug "${sanitizer_compiler[@]}" \
    -DQUILMO_SANITIZE=ON -DQUILMO_WERROR=ON -DQUILMO_BUILD_BENCHMARKS=OFF >/dev/null
"${low[@]}" cmake --build "$root/build-asan" -j "$jobs"
echo "== sanitizer build =="
ctest --test-dir "$root/build-asan" --output-on-failure -j "$jobs" \
    --label-exclude 'e2e|licence|sources|package'

# The Qt-free core on its own, as a build without the windows has it.
cmake -S "$root" -B "$root/build-core" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DQUILMO_WITH_QT=OFF -DQUILMO_WERROR=ON -DQUILMO_BUILD_BENCHMARKS=OFF >/dev/null
"${low[@]}" cmake --build "$root/build-core" -j "$jobs"
echo "== core-only build =="
ctest --test-dir "$root/build-core" --output-on-failure -j "$jobs" --label-exclude licence

if [ -n "$clang" ]; then
    cmake -S "$root" -B "$root/build-fuzz" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DCMAKE_CXX_COMPILER="$clang" -DQUILMO_FUZZ=ON -DQUILMO_BUILD_TESTS=OFF \
        -DQUILMO_BUILD_BENCHMARKS=OFF >/dev/null
    "${low[@]}" cmake --build "$root/build-fuzz" --target fuzz_targets -j "$jobs"
    echo "== fuzz targets =="
    ctest --test-dir "$root/build-fuzz/fuzz" --output-on-failure -j "$jobs" -L fuzz
else
    echo "== no clang++-14: the fuzz targets are not built (Debian: clang-14 libclang-rt-14-dev) =="
fi

echo "== release build =="
trap - EXIT
status=0
wait "$release" || status=$?
cat "$release_log"
exit "$status"
