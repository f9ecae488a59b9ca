// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <random>

namespace quilmo {

inline constexpr int kMaxSide = 30;
inline constexpr int kMinSide = 2;

// A cell as the game passes it around: column first, then row, both from 1.
struct Cell {
    int32_t col = 0;
    int32_t row = 0;
    friend bool operator==(const Cell&, const Cell&) = default;
};

// The grid of tile numbers. The array is always 30 x 30; only rows 1..rows and columns 1..cols are
// in use, and the rest keeps whatever an earlier, larger grid left there.
struct Board {
    int32_t cells[kMaxSide][kMaxSide] = {};
    int32_t rows = 0;
    int32_t cols = 0;
    int32_t blankCol = 0;
    int32_t blankRow = 0;

    // 1-based access, row first, as everywhere in the game.
    int32_t& at(int32_t row, int32_t col) { return cells[row - 1][col - 1]; }
    int32_t at(int32_t row, int32_t col) const { return cells[row - 1][col - 1]; }

    // The same position: grid, blank and every cell in use. What lies outside the grid is left
    // over from an earlier, larger grid and no part of the position.
    friend bool operator==(const Board& a, const Board& b);
};

// The one random engine of a run. Seeded once; tests seed it themselves.
using RandomEngine = std::mt19937;

// True when both counts lie in 2..30, the only grids the board can hold.
constexpr bool isValidGrid(int32_t rows, int32_t cols) {
    return rows >= kMinSide && rows <= kMaxSide && cols >= kMinSide && cols <= kMaxSide;
}

// Home of tile v (1..rows*cols-1) on a grid with `cols` columns.
constexpr Cell homeOf(int32_t v, int32_t cols) {
    return Cell{(v - 1) % cols + 1, (v - 1) / cols + 1};
}

// All tiles home, the blank bottom-right. Requires a valid grid.
void resetBoard(Board& board);

// The random walk of the blank: `steps` moves, each to one of the blank's neighbours, a step that
// would leave the grid reflected into the opposite one. Does nothing when steps <= 0.
void mixTiles(Board& board, int32_t steps, RandomEngine& random);

// True when cells 1..N-1 hold 1..N-1 in row-major order.
bool isSolved(const Board& board);

// True when the cell shares a side with the blank.
constexpr bool isNextToBlank(const Board& board, int32_t col, int32_t row) {
    const int32_t dc = board.blankCol - col;
    const int32_t dr = board.blankRow - row;
    return (dc < 0 ? -dc : dc) + (dr < 0 ? -dr : dr) == 1;
}

// Moves the number on (col,row) into (toCol,toRow), which is the blank; the blank takes its place.
void moveTile(Board& board, int32_t col, int32_t row, int32_t toCol, int32_t toRow);

} // namespace quilmo
