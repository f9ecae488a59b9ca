// SPDX-License-Identifier: GPL-3.0-or-later
#include "solver_test_support.h"

#include <ostream>
#include <sstream>

namespace quilmo::test {

namespace {

// Column first, then row, the order of Cell's fields; Board::at takes the row first.
std::string cellText(Cell c) {
    std::ostringstream text;
    text << '(' << c.col << ',' << c.row << ')';
    return text.str();
}

// Rows and columns both count from 1, so 0 is already outside.
bool inGrid(const Board& b, Cell c) {
    return c.col >= 1 && c.col <= b.cols && c.row >= 1 && c.row <= b.rows;
}

} // namespace

// The caller must pass rows * cols values, as the count is not checked. Without a 0 among them the
// blank position keeps the value a new Board has.
Board makeBoard(int32_t rows, int32_t cols, std::initializer_list<int32_t> values) {
    Board board;
    board.rows = rows;
    board.cols = cols;
    int32_t i = 0;
    for (const int32_t v : values) {
        // Turns the zero-based index into one-based coordinates: with 3 columns, i = 5 gives row 5
        // / 3 + 1 = 2 and column 5 % 3 + 1 = 3.
        const int32_t r = i / cols + 1;
        const int32_t c = i % cols + 1;
        board.at(r, c) = v;
        if (v == 0) {
            board.blankCol = c;
            board.blankRow = r;
        }
        ++i;
    }
    return board;
}

Board mixedBoard(int32_t rows, int32_t cols, int32_t steps, uint32_t seed) {
    Board board;
    board.rows = rows;
    board.cols = cols;
    // The size has to be set first, since resetBoard gets nothing but the board to take it from.
    resetBoard(board);
    RandomEngine random(seed);
    mixTiles(board, steps, random);
    return board;
}

void PrintTo(const Move& move, std::ostream* os) {
    *os << cellText(move.from) << "->" << cellText(move.to);
}

std::vector<Move> listMoves(const MoveList& from, const MoveList& to, int32_t count) {
    std::vector<Move> moves;
    moves.reserve(static_cast<size_t>(count));
    // The lists are one-based, so entry `count` is included and a count of 0 gives an empty
    // vector.
    for (int32_t i = 1; i <= count; ++i)
        moves.push_back(Move{from.at(i), to.at(i)});
    return moves;
}

std::vector<Move> rawMoves(const Solver& solver) {
    return listMoves(solver.lists().rawFrom(), solver.lists().rawTo(), solver.plannedCount());
}

// The length is that of the last compaction, so call compactMoves() on the solver after planning
// and before this.
std::vector<Move> compactedMoves(const Solver& solver) {
    return listMoves(solver.lists().moveFrom(), solver.lists().moveTo(), solver.solutionLength());
}

::testing::AssertionResult replayMoves(Board& board, const std::vector<Move>& moves,
                                       bool noImmediateUndo) {
    for (size_t i = 0; i < moves.size(); ++i) {
        const Move& m = moves[i];
        // Read afresh for each move, because moveTile below shifts the blank. Each move is thus
        // checked against the board its predecessors left behind.
        const Cell blank{board.blankCol, board.blankRow};
        std::ostringstream where;
        where << "move " << i + 1 << " of " << moves.size() << " " << cellText(m.from) << "->"
              << cellText(m.to) << ", blank on " << cellText(blank) << ": ";
        // The grid check comes first, so the neighbour check only sees cells that exist.
        if (!inGrid(board, m.from))
            return ::testing::AssertionFailure() << where.str() << "from-cell outside the grid";
        if (m.to != blank)
            return ::testing::AssertionFailure() << where.str() << "to-cell is not the blank";
        if (!isNextToBlank(board, m.from.col, m.from.row))
            return ::testing::AssertionFailure() << where.str() << "from-cell not next to blank";
        // The previous to-cell now holds the tile just moved, so starting from it would slide that
        // tile straight back: (2,3)->(3,3) followed by (3,3)->(2,3).
        if (noImmediateUndo && i > 0 && m.from == moves[i - 1].to)
            return ::testing::AssertionFailure() << where.str() << "undoes the move before it";
        moveTile(board, m.from.col, m.from.row, m.to.col, m.to.row);
    }
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult solvedWithBlankHome(const Board& board) {
    if (!isSolved(board)) return ::testing::AssertionFailure() << "board not solved";
    // Both records of the blank must agree: the stored coordinates and the 0 in the corner cell
    // itself.
    if (board.blankCol != board.cols || board.blankRow != board.rows ||
        board.at(board.rows, board.cols) != 0)
        return ::testing::AssertionFailure()
               << "blank on (" << board.blankCol << "," << board.blankRow << ")";
    return ::testing::AssertionSuccess();
}

// Rows come first here, unlike in the cell texts above.
std::string shapeName(int32_t rows, int32_t cols) {
    return std::to_string(rows) + "x" + std::to_string(cols);
}

} // namespace quilmo::test
