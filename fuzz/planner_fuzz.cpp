// SPDX-License-Identifier: GPL-3.0-or-later
// The move planner on any shape from 2 x 2 to 30 x 30 and any arrangement of the tiles: every
// planned move, raw and compacted, slides a neighbour of the blank into it; the plan ends solved
// with the blank bottom-right, or, for an arrangement no move of the blank can reach, with the two
// tiles next to the bottom-right corner exchanged; compaction never lengthens the plan and leaves
// no move that undoes the one before it.

#include "fuzz_check.h"

#include "board/board.h"
#include "solver/move_list.h"
#include "solver/solver.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <utility>

namespace {

using quilmo::Board;
using quilmo::Cell;
using quilmo::MoveList;

// Input bytes as a stream of draws; zeros once they run out.
class Draws {
public:
    Draws(const uint8_t* data, std::size_t size) : m_data(data), m_size(size) {}
    uint32_t next(uint32_t bound) {
        uint32_t value = 0;
        for (int i = 0; i < 2; ++i)
            value = value << 8 | (m_pos < m_size ? m_data[m_pos++] : 0);
        return value % bound;
    }

private:
    const uint8_t* m_data;
    std::size_t m_size;
    std::size_t m_pos = 0;
};

// A shape and a shuffle of 0..rows*cols-1 (a Fisher-Yates shuffle driven by the input).
Board arrangement(const uint8_t* data, std::size_t size) {
    Draws draws(data, size);
    Board board;
    board.rows = 2 + static_cast<int32_t>(draws.next(29));
    board.cols = 2 + static_cast<int32_t>(draws.next(29));
    const int32_t n = board.rows * board.cols;
    int32_t values[quilmo::kMaxSide * quilmo::kMaxSide];
    for (int32_t i = 0; i < n; ++i)
        values[i] = i;
    for (int32_t i = n - 1; i > 0; --i)
        std::swap(values[i], values[draws.next(static_cast<uint32_t>(i) + 1)]);
    for (int32_t i = 0; i < n; ++i) {
        const int32_t row = i / board.cols + 1, col = i % board.cols + 1;
        board.at(row, col) = values[i];
        if (values[i] == 0) board.blankCol = col, board.blankRow = row;
    }
    return board;
}

// True when moves of the blank can bring the board to its solved order: the arrangement's parity,
// the blank counted as the last tile, equals the parity of the blank's distance from home.
bool reachable(const Board& board) {
    const int32_t n = board.rows * board.cols;
    int32_t perm[quilmo::kMaxSide * quilmo::kMaxSide];
    for (int32_t i = 0; i < n; ++i) {
        const int32_t v = board.at(i / board.cols + 1, i % board.cols + 1);
        perm[i] = v == 0 ? n - 1 : v - 1;
    }
    bool seen[quilmo::kMaxSide * quilmo::kMaxSide] = {};
    int32_t transpositions = 0;
    for (int32_t i = 0; i < n; ++i) {
        if (seen[i]) continue;
        int32_t length = 0;
        for (int32_t j = i; !seen[j]; j = perm[j], ++length)
            seen[j] = true;
        transpositions += length - 1;
    }
    const int32_t distance = (board.rows - board.blankRow) + (board.cols - board.blankCol);
    return transpositions % 2 == distance % 2;
}

// Plays entries 1..count on the board, each a legal slide into the blank.
void replay(Board& board, const MoveList& from, const MoveList& to, int32_t count,
            bool noImmediateUndo) {
    Cell previousTo{};
    for (int32_t i = 1; i <= count; ++i) {
        const Cell f = from.at(i), t = to.at(i);
        QUILMO_FUZZ_CHECK(t.col == board.blankCol && t.row == board.blankRow);
        QUILMO_FUZZ_CHECK(f.col >= 1 && f.col <= board.cols && f.row >= 1 && f.row <= board.rows);
        QUILMO_FUZZ_CHECK(quilmo::isNextToBlank(board, f.col, f.row));
        if (noImmediateUndo && i > 1) QUILMO_FUZZ_CHECK(!(f == previousTo));
        quilmo::moveTile(board, f.col, f.row, t.col, t.row);
        previousTo = t;
    }
}

void checkEnd(const Board& board, bool solvable) {
    Board expected;
    expected.rows = board.rows;
    expected.cols = board.cols;
    quilmo::resetBoard(expected);
    if (!solvable)
        std::swap(expected.at(board.rows - 1, board.cols), expected.at(board.rows, board.cols - 1));
    QUILMO_FUZZ_CHECK(board.blankCol == board.cols && board.blankRow == board.rows);
    for (int32_t r = 1; r <= board.rows; ++r)
        for (int32_t c = 1; c <= board.cols; ++c)
            QUILMO_FUZZ_CHECK(board.at(r, c) == expected.at(r, c));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    // The game's one solver, created once as the game creates it.
    static const auto solver = std::make_unique<quilmo::Solver>();
    const Board start = arrangement(data, size);
    const bool solvable = reachable(start);

    solver->planMoves(start);
    QUILMO_FUZZ_CHECK(!solver->planTruncated());
    Board raw = start;
    replay(raw, solver->lists().rawFrom(), solver->lists().rawTo(), solver->plannedCount(), false);
    checkEnd(raw, solvable);
    checkEnd(solver->planBoard(), solvable);

    solver->compactMoves();
    QUILMO_FUZZ_CHECK(solver->solutionLength() <= solver->plannedCount());
    Board compacted = start;
    replay(compacted, solver->lists().moveFrom(), solver->lists().moveTo(),
           solver->solutionLength(), true);
    checkEnd(compacted, solvable);
    return 0;
}
