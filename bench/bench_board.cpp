// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/board.h"

#include <benchmark/benchmark.h>

namespace quilmo {
namespace {

// The start-up mix of the largest grid: (30 * 30)^2 steps.
void BM_MixTiles30x30(benchmark::State& state) {
    // The reset happens once, outside the loop, so each later iteration mixes on from the board
    // the previous one left.
    Board board;
    board.rows = 30;
    board.cols = 30;
    resetBoard(board);
    RandomEngine random(12345);
    for (auto _ : state) {
        mixTiles(board, 810000, random);
        benchmark::DoNotOptimize(board.cells);
    }
    // Counts steps, not mixes; the factor must match the count passed to mixTiles.
    state.SetItemsProcessed(state.iterations() * 810000);
}
BENCHMARK(BM_MixTiles30x30)->Unit(benchmark::kMillisecond);

// Passing the unmixed cells to DoNotOptimize each time keeps the compiler from reusing one result
// for every iteration.
void BM_IsSolved30x30(benchmark::State& state) {
    Board board;
    board.rows = 30;
    board.cols = 30;
    resetBoard(board);
    for (auto _ : state) {
        benchmark::DoNotOptimize(board.cells);
        benchmark::DoNotOptimize(isSolved(board));
    }
}
BENCHMARK(BM_IsSolved30x30)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace quilmo
