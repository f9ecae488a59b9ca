// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

#include "board/board.h"
#include "solver/move_list.h"

namespace quilmo {

// The automatic solver's state: the planning copy of the board, the raw move list the planner
// writes and the compacted list that playback reads.
//
// The game keeps one instance for the whole run. Construction allocates the four lists (about
// 8.6 MB) without writing them, and neither planning nor compaction allocates.
//
// A move (from, to) slides the tile on `from` into the blank on `to`; the blank then stands on
// `from`. Every list is 1-based.
class Solver {
public:
    static constexpr int32_t kCapacity = 270000;

    // The capacity is fixed for the game; a smaller one only serves to exercise the full-list
    // guard in tests.
    explicit Solver(int32_t capacity = kCapacity);

    Solver(const Solver&) = delete;
    Solver& operator=(const Solver&) = delete;

    // Plans a complete solution for `board` on a copy of it, filling rawFrom/rawTo 1..plannedCount.
    // A board that fails isPlannable() gets an empty plan.
    void planMoves(const Board& board);

    // Builds moveFrom/moveTo 1..solutionLength from the raw list.
    void compactMoves();

    int32_t plannedCount() const { return m_plannedCount; }
    int32_t solutionLength() const { return m_solutionLength; }
    int32_t capacity() const { return m_lists.rawFrom().capacity(); }

    // True when the last plan met a full raw list and stopped recording. Cannot happen for a
    // plannable board at the game's capacity.
    bool planTruncated() const { return m_truncated; }

    // Entries recorded so far while planning; plannedCount once the plan is made.
    int32_t movePos() const { return m_movePos; }

    Cell rawFrom(int32_t i) const { return m_lists.rawFrom().at(i); }
    Cell rawTo(int32_t i) const { return m_lists.rawTo().at(i); }
    Cell moveFrom(int32_t i) const { return m_lists.moveFrom().at(i); }
    Cell moveTo(int32_t i) const { return m_lists.moveTo().at(i); }

    const MoveLists& lists() const { return m_lists; }

    // The planning copy; solved, blank bottom-right, after planning a reachable position.
    const Board& planBoard() const { return m_planBoard; }

private:
    Cell findTile(int32_t tile) const;
    void addMove(int32_t fromCol, int32_t fromRow, int32_t toCol, int32_t toRow);
    void stepBlankTo(int32_t col, int32_t row);
    void walkBlank(int32_t fromCol, int32_t fromRow, int32_t toCol, int32_t toRow);
    void walkBlankTo(int32_t col, int32_t row);
    void pushTile(int32_t col, int32_t row, int32_t targetCol, int32_t targetRow, int32_t side);
    void placeTile(int32_t col, int32_t row, int32_t tc, int32_t tr, bool leftEdge);
    void placeFromLeftEdge(int32_t col, int32_t row, int32_t tc, int32_t tr);
    void placeInsideRow(int32_t col, int32_t row, int32_t tc, int32_t tr);
    void placeRowEnd(int32_t col, int32_t row, int32_t tc, int32_t tr);
    void placeColumnPair(int32_t col, int32_t row, int32_t c, int32_t R);
    void finishCorner(int32_t col, int32_t row, int32_t k, int32_t m);

    Board m_planBoard;
    MoveLists m_lists;
    int32_t m_movePos = 0;
    int32_t m_plannedCount = 0;
    int32_t m_solutionLength = 0;
    bool m_truncated = false;
};

} // namespace quilmo
