// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "board/board.h"
#include "solver/move_list.h"
#include "solver/solver.h"

namespace quilmo::test {

// A board of the given size from its values in row-major order; the blank is where the 0 is.
Board makeBoard(int32_t rows, int32_t cols, std::initializer_list<int32_t> values);

// The solved board, mixed by the game's own walk of `steps` steps from a fixed seed.
Board mixedBoard(int32_t rows, int32_t cols, int32_t steps, uint32_t seed);

// A move as the tests write it.
struct Move {
    Cell from;
    Cell to;
    friend bool operator==(const Move&, const Move&) = default;
};
void PrintTo(const Move& move, std::ostream* os);

// Entries 1..count of a pair of lists.
std::vector<Move> listMoves(const MoveList& from, const MoveList& to, int32_t count);
std::vector<Move> rawMoves(const Solver& solver);
std::vector<Move> compactedMoves(const Solver& solver);

// Plays the moves on `board`: each must slide a tile on a neighbour of the blank, inside the grid,
// into the blank. With `noImmediateUndo`, no move may start on the cell the previous one ended on.
// Stops at the first bad move.
::testing::AssertionResult replayMoves(Board& board, const std::vector<Move>& moves,
                                       bool noImmediateUndo);

// True when the board is solved and its blank on the bottom-right cell.
::testing::AssertionResult solvedWithBlankHome(const Board& board);

std::string shapeName(int32_t rows, int32_t cols);

} // namespace quilmo::test
