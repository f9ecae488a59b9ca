// SPDX-License-Identifier: GPL-3.0-or-later
// Planning and compaction speed, the cost of creating the solver, and plan lengths on
// well-mixed boards compared with (8/3) n^3.

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <new>
#include <vector>

#include <benchmark/benchmark.h>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "board/board.h"
#include "solver/solver.h"

// Counts allocations so the benchmark can show that planning and compaction make none.
namespace {
std::atomic<int64_t> g_allocations{0};
}

// Out of line, so that the compiler does not pair an inlined free() with a new it cannot see.
[[gnu::noinline]] void* operator new(std::size_t size) {
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
    throw std::bad_alloc();
}
[[gnu::noinline]] void operator delete(void* p) noexcept {
    std::free(p);
}
[[gnu::noinline]] void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}

namespace {

using quilmo::Board;
using quilmo::Solver;

// glibc raises its mmap threshold after the first large block is freed and from then on serves
// such blocks from its heap, whose pages are already resident: a solver created after another
// one was freed would look free of cost. Pinning the threshold keeps every large block a fresh
// mapping, as at start-up.
#if defined(__GLIBC__)
const bool kFreshMemory = mallopt(M_MMAP_THRESHOLD, 128 * 1024) == 1;
#else
const bool kFreshMemory = true;
#endif

// The game's start-up mix: (rows * cols)^2 steps of the blank.
Board wellMixed(int32_t rows, int32_t cols, uint32_t seed) {
    Board board;
    board.rows = rows;
    board.cols = cols;
    quilmo::resetBoard(board);
    quilmo::RandomEngine random(seed);
    quilmo::mixTiles(board, rows * cols * rows * cols, random);
    return board;
}

void BM_planAndCompact30x30(benchmark::State& state) {
    const Board board = wellMixed(30, 30, 1);
    const auto solver = std::make_unique<Solver>();
    solver->planMoves(board); // first touch of the list pages happens here, not in the timing
    solver->compactMoves();
    const int64_t allocationsBefore = g_allocations.load();
    for (auto _ : state) {
        solver->planMoves(board);
        solver->compactMoves();
        benchmark::DoNotOptimize(solver->solutionLength());
    }
    const int64_t allocations = g_allocations.load() - allocationsBefore;
    state.counters["raw"] = solver->plannedCount();
    state.counters["compact"] = solver->solutionLength();
    state.counters["allocs/iter"] =
        static_cast<double>(allocations) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_planAndCompact30x30)->Unit(benchmark::kMicrosecond);

// What start-up pays for the solver: allocation only, the lists stay untouched. See
// kFreshMemory: every solver here gets fresh pages, as the game's one solver does at start-up.
void BM_createSolver(benchmark::State& state) {
    if (!kFreshMemory) state.SkipWithError("could not pin the allocator's mmap threshold");
    for (auto _ : state) {
        auto solver = std::make_unique<Solver>();
        benchmark::DoNotOptimize(solver.get());
    }
}
BENCHMARK(BM_createSolver)->Unit(benchmark::kMicrosecond);

// Median raw and compacted lengths over 51 well-mixed n x n positions; the time is for planning
// and compacting all of them.
void BM_planLengths(benchmark::State& state) {
    const auto n = static_cast<int32_t>(state.range(0));
    constexpr int kPositions = 51;
    std::vector<Board> boards;
    for (int i = 0; i < kPositions; ++i)
        boards.push_back(wellMixed(n, n, static_cast<uint32_t>(100 + i)));

    const auto solver = std::make_unique<Solver>();
    std::vector<int32_t> raw(kPositions);
    std::vector<int32_t> compact(kPositions);
    for (auto _ : state) {
        for (int i = 0; i < kPositions; ++i) {
            solver->planMoves(boards[static_cast<size_t>(i)]);
            solver->compactMoves();
            raw[static_cast<size_t>(i)] = solver->plannedCount();
            compact[static_cast<size_t>(i)] = solver->solutionLength();
        }
    }
    const auto median = [](std::vector<int32_t> v) {
        std::nth_element(v.begin(), v.begin() + kPositions / 2, v.end());
        return v[kPositions / 2];
    };
    const double cube = static_cast<double>(n) * n * n;
    state.counters["raw_median"] = median(raw);
    state.counters["compact_median"] = median(compact);
    state.counters["raw_max"] = *std::max_element(raw.begin(), raw.end());
    state.counters["8/3_n^3"] = 8.0 / 3.0 * cube;
    state.counters["raw/(8/3n^3)"] = median(raw) / (8.0 / 3.0 * cube);
}
BENCHMARK(BM_planLengths)->Arg(30)->Arg(10)->Arg(4)->Unit(benchmark::kMillisecond);

} // namespace
