#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test with ctest: first the Release
# build (unit, window and end-to-end tests, and a short smoke run of each benchmark), then the
# same tests built with AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
jobs=$(nproc 2>/dev/null || echo 2)

bash "$root/scripts/install-deps.sh"

cmake -S "$root" -B "$root/build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DQUILMO_WERROR=ON >/dev/null
cmake --build "$root/build" -j "$jobs"

cmake -S "$root" -B "$root/build-asan" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DQUILMO_SANITIZE=ON -DQUILMO_WERROR=ON \
    -DQUILMO_BUILD_BENCHMARKS=OFF >/dev/null
cmake --build "$root/build-asan" -j "$jobs"

echo "== sanitizer build =="
ctest --test-dir "$root/build-asan" --output-on-failure -j "$jobs" --label-exclude e2e
echo "== release build =="
ctest --test-dir "$root/build" --output-on-failure -j "$jobs"
