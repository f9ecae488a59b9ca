// SPDX-License-Identifier: GPL-3.0-or-later
#include "blank_step.h"

namespace quilmo::test {

// Needs at least two rows and two columns: a blank in row 1 given draw 0 goes to row 2.
void stepBlank(Board& board, int32_t draw) {
    int32_t r = board.blankRow;
    int32_t c = board.blankCol;
    switch (draw) {
    case 0:
        r = r - 1 < 1 ? 2 : r - 1;
        break;
    case 1:
        r = r + 1 > board.rows ? board.rows - 1 : r + 1;
        break;
    case 2:
        c = c - 1 < 1 ? 2 : c - 1;
        break;
    default:
        c = c + 1 > board.cols ? board.cols - 1 : c + 1;
        break;
    }
    // Copy the tile into the old blank cell before zeroing its own, or its number is lost.
    board.at(board.blankRow, board.blankCol) = board.at(r, c);
    board.at(r, c) = 0;
    board.blankRow = r;
    board.blankCol = c;
}

} // namespace quilmo::test
