// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/board.h"

namespace quilmo {

void resetBoard(Board& board) {
    int32_t n = 0;
    for (int32_t r = 1; r <= board.rows; ++r)
        for (int32_t c = 1; c <= board.cols; ++c)
            board.at(r, c) = ++n;
    board.at(board.rows, board.cols) = 0;
    board.blankCol = board.cols;
    board.blankRow = board.rows;
}

void mixTiles(Board& board, int32_t steps, RandomEngine& random) {
    // The walk is branch-free (the direction is random, so branches would mispredict half the
    // time) and keeps the blank in registers; each 32-bit draw yields sixteen uniform 2-bit
    // directions. A step that would leave the grid goes the other way instead.
    static constexpr int32_t kRowStep[4] = {-1, 1, 0, 0};
    static constexpr int32_t kColStep[4] = {0, 0, -1, 1};
    int32_t* cells = &board.cells[0][0];
    const int32_t rows = board.rows;
    const int32_t cols = board.cols;
    int32_t r = board.blankRow;
    int32_t c = board.blankCol;
    int32_t left = steps;
    while (left > 0) {
        uint32_t bits = static_cast<uint32_t>(random());
        const int32_t batch = left < 16 ? left : 16;
        for (int32_t i = 0; i < batch; ++i) {
            const uint32_t d = bits & 3u;
            bits >>= 2;
            int32_t nr = r + kRowStep[d];
            int32_t nc = c + kColStep[d];
            nr = nr < 1 ? 2 : nr;
            nr = nr > rows ? rows - 1 : nr;
            nc = nc < 1 ? 2 : nc;
            nc = nc > cols ? cols - 1 : nc;
            const int32_t from = (nr - 1) * kMaxSide + (nc - 1);
            cells[(r - 1) * kMaxSide + (c - 1)] = cells[from];
            cells[from] = 0;
            r = nr;
            c = nc;
        }
        left -= batch;
    }
    board.blankRow = r;
    board.blankCol = c;
}

bool isSolved(const Board& board) {
    int32_t k = 0;
    bool mismatch = false;
    int32_t r = 1;
    // On a valid board the loop stops inside the grid anyway; the bound keeps a bad one from
    // reading past it.
    while (!mismatch && r <= board.rows) {
        for (int32_t c = 1; c <= board.cols && !mismatch; ++c) {
            ++k;
            mismatch = board.at(r, c) != k;
        }
        ++r;
    }
    return k == board.rows * board.cols;
}

void moveTile(Board& board, int32_t col, int32_t row, int32_t toCol, int32_t toRow) {
    board.at(toRow, toCol) = board.at(row, col);
    board.at(row, col) = 0;
    board.blankCol = col;
    board.blankRow = row;
}

bool operator==(const Board& a, const Board& b) {
    if (a.rows != b.rows || a.cols != b.cols || a.blankCol != b.blankCol ||
        a.blankRow != b.blankRow)
        return false;
    for (int32_t r = 1; r <= a.rows; ++r)
        for (int32_t c = 1; c <= a.cols; ++c)
            if (a.at(r, c) != b.at(r, c)) return false;
    return true;
}

} // namespace quilmo
