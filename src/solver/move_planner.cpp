// SPDX-License-Identifier: GPL-3.0-or-later
// The constructive planner: rows top to bottom, each left to right; then the last two rows column
// by column; then the 2 x 2 corner. Every tile is walked home along fixed patterns in which the
// blank circles it. No search, no attempt at a short solution: the plan is long but predictable,
// and compaction removes the moves that merely undo their predecessor.

#include "solver/solver.h"

#include <algorithm>

#include "solver/position_check.h"

namespace quilmo {

namespace {

constexpr int32_t signOf(int32_t v) {
    return (v > 0) - (v < 0);
}
constexpr int32_t distance(int32_t a, int32_t b) {
    return a > b ? a - b : b - a;
}

} // namespace

void Solver::planMoves(const Board& board) {
    m_planBoard = board;
    m_movePos = 0;
    m_truncated = false;
    // The routines index the grid by where they find tiles; a board that is not a permutation
    // with a consistent blank could send them outside it.
    if (!isPlannable(board)) {
        m_plannedCount = 0;
        return;
    }

    const int32_t rows = m_planBoard.rows;
    const int32_t cols = m_planBoard.cols;

    for (int32_t r = 1; r <= rows - 2; ++r) {
        for (int32_t c = 1; c <= cols; ++c) {
            const Cell at = findTile((r - 1) * cols + c);
            placeTile(at.col, at.row, c, r, c == 1);
        }
    }

    for (int32_t c = 1; c <= cols - 2; ++c) {
        const int32_t k = (rows - 2) * cols + c;
        const Cell upper = findTile(k);
        placeTile(upper.col, upper.row, c, rows - 1, true);
        const Cell lower = findTile(k + cols);
        placeColumnPair(lower.col, lower.row, c, rows);
    }

    const Cell corner = findTile((rows - 1) * cols - 1);
    finishCorner(corner.col, corner.row, cols - 1, rows - 1);

    m_plannedCount = m_movePos;
}

// Rows top to bottom, each left to right. Most of the planning time goes here (up to 900 scans
// of 900 cells), so each row is searched as one contiguous run.
Cell Solver::findTile(int32_t tile) const {
    for (int32_t r = 1; r <= m_planBoard.rows; ++r) {
        const int32_t* row = m_planBoard.cells[r - 1];
        const int32_t* end = row + m_planBoard.cols;
        const int32_t* hit = std::find(row, end, tile);
        if (hit != end) return Cell{static_cast<int32_t>(hit - row) + 1, r};
    }
    return Cell{0, 0}; // unreachable on a plannable board
}

void Solver::addMove(int32_t fromCol, int32_t fromRow, int32_t toCol, int32_t toRow) {
    if (fromCol == toCol && fromRow == toRow) return;
    // Cannot trigger within the grid limits (a plan stays far below the game's capacity); if it
    // ever did, the plan is cut short rather than written past the lists. The move is still made
    // on the copy so the remaining routines keep working on a consistent board.
    if (m_movePos < m_lists.rawFrom().capacity()) {
        ++m_movePos;
        m_lists.rawFrom().set(m_movePos, Cell{fromCol, fromRow});
        m_lists.rawTo().set(m_movePos, Cell{toCol, toRow});
    } else {
        m_truncated = true;
    }
    m_planBoard.at(toRow, toCol) = m_planBoard.at(fromRow, fromCol);
    m_planBoard.at(fromRow, fromCol) = 0;
    m_planBoard.blankCol = fromCol;
    m_planBoard.blankRow = fromRow;
}

// "The blank steps to P": the tile on P slides into the blank.
void Solver::stepBlankTo(int32_t col, int32_t row) {
    addMove(col, row, m_planBoard.blankCol, m_planBoard.blankRow);
}

void Solver::walkBlank(int32_t fromCol, int32_t fromRow, int32_t toCol, int32_t toRow) {
    if (fromCol != toCol) {
        const int32_t step = signOf(toCol - fromCol);
        for (int32_t c = fromCol; c != toCol; c += step)
            addMove(c + step, fromRow, c, fromRow);
    } else {
        const int32_t step = signOf(toRow - fromRow);
        for (int32_t r = fromRow; r != toRow; r += step)
            addMove(fromCol, r + step, fromCol, r);
    }
}

// "The blank walks to P".
void Solver::walkBlankTo(int32_t col, int32_t row) {
    walkBlank(m_planBoard.blankCol, m_planBoard.blankRow, col, row);
}

void Solver::pushTile(int32_t col, int32_t row, int32_t targetCol, int32_t targetRow,
                      int32_t side) {
    if (col == targetCol && row == targetRow) return;
    const bool horizontal = col != targetCol;
    // u: one cell toward the target; s: one cell toward the side the blank circles on.
    const int32_t uc = horizontal ? signOf(targetCol - col) : 0;
    const int32_t ur = horizontal ? 0 : signOf(targetRow - row);
    const int32_t sc = horizontal ? 0 : (side == 2 ? -1 : 1);
    const int32_t sr = horizontal ? (side == 0 ? -1 : 1) : 0;
    const int32_t d = horizontal ? distance(col, targetCol) : distance(row, targetRow);

    // The tile is on P, the blank in front of it on P+u.
    int32_t pc = col;
    int32_t pr = row;
    for (int32_t i = 1; i <= d - 1; ++i) {
        stepBlankTo(pc, pr);
        stepBlankTo(pc + sc, pr + sr);
        walkBlankTo(pc + sc + 2 * uc, pr + sr + 2 * ur);
        stepBlankTo(pc + 2 * uc, pr + 2 * ur);
        pc += uc;
        pr += ur;
    }
    stepBlankTo(targetCol - uc, targetRow - ur);
}

void Solver::placeTile(int32_t col, int32_t row, int32_t tc, int32_t tr, bool leftEdge) {
    if (leftEdge)
        placeFromLeftEdge(col, row, tc, tr);
    else if (tc < m_planBoard.cols)
        placeInsideRow(col, row, tc, tr);
    else
        placeRowEnd(col, row, tc, tr);
}

// Group A: first cell of a row, or the upper cell of a column pair. The blank may be anywhere
// among the free cells; it ends on (tc+1, tr).
void Solver::placeFromLeftEdge(int32_t col, int32_t row, int32_t tc, int32_t tr) {
    const Board& b = m_planBoard;
    if (col == tc && row == tr) {
        // A1: already home; only the blank has to get beside it.
        if (b.blankCol == tc) {
            stepBlankTo(tc + 1, b.blankRow);
            walkBlankTo(tc + 1, tr);
        } else {
            walkBlankTo(b.blankCol, tr);
            walkBlankTo(tc + 1, tr);
        }
    } else if (row == tr) {
        // A2: same row, further right. Go round below the row to reach the tile's left side.
        if (b.blankRow == tr) stepBlankTo(b.blankCol, tr + 1);
        walkBlankTo(col - 1, b.blankRow);
        walkBlankTo(col - 1, tr);
        pushTile(col, row, tc, tr, 1);
    } else {
        // A3: below the row. Get above the tile without passing through it.
        if (b.blankCol == col && b.blankRow > row)
            stepBlankTo(col == tc ? b.blankCol + 1 : b.blankCol - 1, b.blankRow);
        walkBlankTo(b.blankCol, row - 1);
        walkBlankTo(col, row - 1);
        if (col == tc) {
            pushTile(col, row, tc, tr, 3);
            stepBlankTo(tc + 1, tr + 1);
            stepBlankTo(tc + 1, tr);
        } else {
            pushTile(col, row, col, tr, 2);
            stepBlankTo(col - 1, tr + 1);
            stepBlankTo(col - 1, tr);
            pushTile(col, tr, tc, tr, 1);
        }
    }
}

// Group B: a cell inside a row. The blank starts on the target, where the previous placement
// left it, and ends on (tc+1, tr).
void Solver::placeInsideRow(int32_t col, int32_t row, int32_t tc, int32_t tr) {
    const int32_t rows = m_planBoard.rows;
    if (col == tc) {
        // B1: straight below the target.
        walkBlankTo(tc, row - 1);
        pushTile(col, row, tc, tr, 3);
        stepBlankTo(tc + 1, tr + 1);
        stepBlankTo(tc + 1, tr);
    } else if (row == tr) {
        // B2: same row, further right.
        walkBlankTo(col - 1, tr);
        pushTile(col, row, tc, tr, 1);
    } else if (col > tc) {
        // B3: below and to the right: up its own column, then left along the row.
        walkBlankTo(tc, row - 1);
        walkBlankTo(col, row - 1);
        pushTile(col, row, col, tr, 2);
        stepBlankTo(col - 1, tr + 1);
        stepBlankTo(col - 1, tr);
        pushTile(col, tr, tc, tr, 1);
    } else {
        // B4: left of the target column, so below the finished part of the row. Bring it right
        // under the target first, keeping clear of the placed tiles above.
        walkBlankTo(tc, row);
        walkBlankTo(col + 1, row);
        if (row == rows) {
            pushTile(col, row, tc, row, 0);
            stepBlankTo(tc - 1, row - 1);
            stepBlankTo(tc, row - 1);
        } else {
            pushTile(col, row, tc, row, 1);
            stepBlankTo(tc - 1, row + 1);
            stepBlankTo(tc, row + 1);
            stepBlankTo(tc + 1, row + 1);
            stepBlankTo(tc + 1, row);
            stepBlankTo(tc + 1, row - 1);
            stepBlankTo(tc, row - 1);
        }
        pushTile(tc, row, tc, tr, 3);
        stepBlankTo(tc + 1, tr + 1);
        stepBlankTo(tc + 1, tr);
    }
}

// Group C: the last cell of a row. There is no column to its right to circle through, so the
// tile is brought under the target and swapped in with the exchange pattern, which lifts the
// previous tile out and puts it back.
void Solver::placeRowEnd(int32_t col, int32_t row, int32_t tc, int32_t tr) {
    const Board& b = m_planBoard;
    if (col < tc) {
        walkBlankTo(tc, row);
        walkBlankTo(col + 1, row);
        if (row == tr + 1) {
            pushTile(col, row, tc, row, 1);
        } else {
            pushTile(col, row, tc, row, 0);
            stepBlankTo(tc - 1, row - 1);
            stepBlankTo(tc, row - 1);
        }
        col = tc;
    }
    if (col == tc && row == tr + 1 && b.blankRow == tr) {
        // Directly below the target with the blank on it: one move finishes the row.
        stepBlankTo(tc, tr + 1);
        return;
    }
    if (b.blankRow == tr) walkBlankTo(tc, row - 1);
    if (row > tr + 1) {
        pushTile(tc, row, tc, tr + 1, 2);
        stepBlankTo(tc - 1, tr + 2);
        stepBlankTo(tc - 1, tr + 1);
    }
    pushTile(tc - 1, tr, tc - 1, tr + 2, 3);
    stepBlankTo(tc - 1, tr);
    stepBlankTo(tc, tr);
    stepBlankTo(tc, tr + 1);
    stepBlankTo(tc - 1, tr + 1);
    pushTile(tc - 1, tr + 2, tc - 1, tr, 3);
}

// The lower cell of column c in the last two rows; U, on (c, R-1), is home and the blank on
// (c+1, R-1). L is brought to (c+1, R), then swapped in under U with the exchange pattern.
void Solver::placeColumnPair(int32_t col, int32_t row, int32_t c, int32_t R) {
    if (row == R - 1) {
        walkBlankTo(col - 1, R - 1);
        pushTile(col, row, c + 1, R - 1, 1);
        stepBlankTo(c + 2, R);
        stepBlankTo(c + 1, R);
        stepBlankTo(c + 1, R - 1);
    } else if (row == R && col > c + 1) {
        stepBlankTo(c + 1, R);
        walkBlankTo(col - 1, R);
        pushTile(col, row, c + 1, R, 0);
        stepBlankTo(c + 2, R - 1);
        stepBlankTo(c + 1, R - 1);
    }
    if (col > c) {
        pushTile(c, R - 1, c + 2, R - 1, 1);
        stepBlankTo(c, R - 1);
        stepBlankTo(c, R);
        stepBlankTo(c + 1, R);
        stepBlankTo(c + 1, R - 1);
        pushTile(c + 2, R - 1, c, R - 1, 1);
    }
}

// The 2 x 2 corner with k = cols-1, m = rows-1: turn it until A, the tile of (k, m), is home and
// the blank on (k+1, m+1). On a reachable position the other two tiles are then home as well.
void Solver::finishCorner(int32_t col, int32_t row, int32_t k, int32_t m) {
    const Board& b = m_planBoard;
    const auto blankOn = [&b](int32_t c, int32_t r) { return b.blankCol == c && b.blankRow == r; };
    if (col == k && row == m) {
        if (blankOn(k, m + 1))
            stepBlankTo(k + 1, m + 1);
        else if (blankOn(k + 1, m))
            stepBlankTo(k + 1, m + 1);
    } else if (col == k && row == m + 1) {
        if (blankOn(k + 1, m + 1)) stepBlankTo(k + 1, m);
        if (blankOn(k + 1, m)) stepBlankTo(k, m);
        stepBlankTo(k, m + 1);
        stepBlankTo(k + 1, m + 1);
    } else if (col == k + 1 && row == m) {
        if (blankOn(k + 1, m + 1)) stepBlankTo(k, m + 1);
        if (blankOn(k, m + 1)) stepBlankTo(k, m);
        stepBlankTo(k + 1, m);
        stepBlankTo(k + 1, m + 1);
    } else {
        if (blankOn(k, m)) stepBlankTo(k, m + 1);
        if (blankOn(k, m + 1)) {
            stepBlankTo(k + 1, m + 1);
            stepBlankTo(k + 1, m);
            stepBlankTo(k, m);
            stepBlankTo(k, m + 1);
            stepBlankTo(k + 1, m + 1);
        } else {
            stepBlankTo(k + 1, m + 1);
            stepBlankTo(k, m + 1);
            stepBlankTo(k, m);
            stepBlankTo(k + 1, m);
            stepBlankTo(k + 1, m + 1);
        }
    }
}

} // namespace quilmo
