#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the fuzz targets with clang in build-fuzz and runs each of them for a while, as many at a
# time as there are cores, on the corpus in build-fuzz/fuzz-corpus (seeded by fuzz/make_seeds.sh,
# kept between runs). Then prints, per target, the executions, the crashes found and the line
# coverage of the program's sources reached by the corpus (from a second, coverage-instrumented
# build in build-fuzz-cov; skipped without llvm-cov-14).
#   scripts/fuzz.sh [--keep] [seconds per target, default 600]
# Each run starts from the committed corpus in fuzz/corpus too. With --keep, the inputs the run
# found that reach code the committed corpus does not are merged into it (commit them: the test
# run replays them). A crash leaves its input in build-fuzz/fuzz-artifacts; make it a case of the
# unit tests.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
keep=no
if [ "${1:-}" = --keep ]; then keep=yes; shift; fi
seconds=${1:-600}
jobs=$(nproc 2>/dev/null || echo 2)
cxx=$(command -v clang++-14 || command -v clang++ || true)
[ -n "$cxx" ] || { echo "fuzzing needs clang (Debian: clang-14 libclang-rt-14-dev)" >&2; exit 1; }

build=$root/build-fuzz
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER="$cxx" \
    -DQUILMO_FUZZ=ON -DQUILMO_BUILD_TESTS=OFF -DQUILMO_BUILD_BENCHMARKS=OFF >/dev/null
cmake --build "$build" --target fuzz_targets -j "$jobs"
corpus=$build/fuzz-corpus
artifacts=$build/fuzz-artifacts
logs=$build/fuzz-logs
"$root/fuzz/make_seeds.sh" "$corpus" "$artifacts"
mkdir -p "$logs"
for t in text_reader settings best_times planner picture; do mkdir -p "$root/fuzz/corpus/$t"; done

targets=(text_reader settings best_times planner picture)
echo "running ${#targets[@]} targets for ${seconds} s each, ${jobs} at a time"
printf '%s\n' "${targets[@]}" | xargs -P "$jobs" -I{} sh -c \
    '"$1/fuzz/{}_fuzz" -max_total_time="$2" -print_final_stats=1 -artifact_prefix="$3/{}_fuzz-" \
        "$4/{}" "$6/{}" >"$5/{}.log" 2>&1; echo "{}: exit $?"' _ "$build" "$seconds" "$artifacts" "$corpus" \
    "$logs" "$root/fuzz/corpus"

if [ "$keep" = yes ]; then
    for t in "${targets[@]}"; do
        before=$(find "$root/fuzz/corpus/$t" -type f | wc -l)
        "$build/fuzz/${t}_fuzz" -merge=1 "$root/fuzz/corpus/$t" "$corpus/$t" >"$logs/$t-merge.log" 2>&1
        echo "$t: $(( $(find "$root/fuzz/corpus/$t" -type f | wc -l) - before )) inputs kept in fuzz/corpus/$t"
    done
fi

# Line coverage of the program's sources over each target's corpus.
profdata=$(command -v llvm-profdata-14 || true)
llvmcov=$(command -v llvm-cov-14 || true)
cov=$root/build-fuzz-cov
if [ -n "$profdata" ] && [ -n "$llvmcov" ]; then
    cmake -S "$root" -B "$cov" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER="$cxx" \
        -DQUILMO_FUZZ=ON -DQUILMO_FUZZ_COVERAGE=ON -DQUILMO_BUILD_TESTS=OFF \
        -DQUILMO_BUILD_BENCHMARKS=OFF >/dev/null
    cmake --build "$cov" --target fuzz_targets -j "$jobs" >/dev/null
fi

echo
printf '%-12s %12s %8s %s\n' target executions crashes "lines covered: file, share of its lines"
for t in "${targets[@]}"; do
    runs=$(grep -o 'stat::number_of_executed_units: [0-9]*' "$logs/$t.log" | grep -o '[0-9]*$' || echo "?")
    crashes=$(find "$artifacts" -name "${t}_fuzz-*" | wc -l)
    coverage="(no llvm-cov-14)"
    if [ -n "$llvmcov" ]; then
        LLVM_PROFILE_FILE="$cov/$t.profraw" "$cov/fuzz/${t}_fuzz" -runs=0 "$corpus/$t" "$root/fuzz/corpus/$t" >/dev/null 2>&1
        "$profdata" merge -sparse "$cov/$t.profraw" -o "$cov/$t.profdata"
        # Lines covered per program source the target links (its own driver left out).
        coverage=$("$llvmcov" report "$cov/fuzz/${t}_fuzz" -instr-profile="$cov/$t.profdata" \
            "$root/src" | awk '$1 ~ /\.(cpp|h)$|^TOTAL$/ {printf "%s %s of %s; ", $1, $10, $8}')
    fi
    printf '%-12s %12s %8s %s\n' "$t" "$runs" "$crashes" "$coverage"
done
