// SPDX-License-Identifier: GPL-3.0-or-later
#include "solver/position_check.h"

#include <array>

namespace quilmo {

// Rejects a bad grid size or blank position before scanning the cells in use for values out of
// range or repeated.
bool isPlannable(const Board& board) {
    if (!isValidGrid(board.rows, board.cols)) return false;
    if (board.blankRow < 1 || board.blankRow > board.rows || board.blankCol < 1 ||
        board.blankCol > board.cols)
        return false;
    if (board.at(board.blankRow, board.blankCol) != 0) return false;
    const int32_t count = board.rows * board.cols;
    std::array<bool, kMaxSide * kMaxSide> seen{};
    for (int32_t r = 1; r <= board.rows; ++r) {
        for (int32_t c = 1; c <= board.cols; ++c) {
            const int32_t v = board.at(r, c);
            // The range tests guard the index into seen. With count cells and no repeat, all of
            // 0..count-1 must be present.
            if (v < 0 || v >= count || seen[static_cast<size_t>(v)]) return false;
            seen[static_cast<size_t>(v)] = true;
        }
    }
    return true;
}

} // namespace quilmo
