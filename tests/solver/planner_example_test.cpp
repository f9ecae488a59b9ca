// SPDX-License-Identifier: GPL-3.0-or-later
// The worked 3 x 3 position: every case of the planner it passes through, move for move.

#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "solver/solver.h"
#include "solver_test_support.h"

namespace quilmo::test {
namespace {

// 4 1 2 / 7 5 3 / 8 6 _: tile 1 is reached round the bottom (A2), 2 slides left (B2), 3 comes up
// in one move from under its cell (row end), 4 is home (A1), 7 is home, 5 turns the corner.
Board exampleBoard() {
    return makeBoard(3, 3, {4, 1, 2, 7, 5, 3, 8, 6, 0});
}

const std::vector<Move> kExampleRaw = {
    {{2, 3}, {3, 3}}, {{1, 3}, {2, 3}}, {{1, 2}, {1, 3}}, {{1, 1}, {1, 2}}, {{2, 1}, {1, 1}},
    {{3, 1}, {2, 1}}, {{3, 2}, {3, 1}}, {{2, 2}, {3, 2}}, {{3, 2}, {2, 2}}, {{3, 3}, {3, 2}},
};

// Raw moves 8 and 9 undo each other.
const std::vector<Move> kExampleCompacted = {
    {{2, 3}, {3, 3}}, {{1, 3}, {2, 3}}, {{1, 2}, {1, 3}}, {{1, 1}, {1, 2}},
    {{2, 1}, {1, 1}}, {{3, 1}, {2, 1}}, {{3, 2}, {3, 1}}, {{3, 3}, {3, 2}},
};

TEST(PlannerExample, RawMovesMatchMoveForMove) {
    const auto solver = std::make_unique<Solver>();
    solver->planMoves(exampleBoard());
    EXPECT_EQ(solver->plannedCount(), 10);
    EXPECT_EQ(rawMoves(*solver), kExampleRaw);
    EXPECT_TRUE(solvedWithBlankHome(solver->planBoard()));
}

TEST(PlannerExample, CompactionDropsTheUndonePair) {
    const auto solver = std::make_unique<Solver>();
    solver->planMoves(exampleBoard());
    solver->compactMoves();
    EXPECT_EQ(solver->solutionLength(), 8);
    EXPECT_EQ(compactedMoves(*solver), kExampleCompacted);
    // Compaction leaves the raw list alone.
    EXPECT_EQ(rawMoves(*solver), kExampleRaw);
}

TEST(PlannerExample, AccessorsAreOneBased) {
    const auto solver = std::make_unique<Solver>();
    solver->planMoves(exampleBoard());
    solver->compactMoves();
    EXPECT_EQ(solver->rawFrom(1), (Cell{2, 3}));
    EXPECT_EQ(solver->rawTo(10), (Cell{3, 2}));
    EXPECT_EQ(solver->moveFrom(8), (Cell{3, 3}));
    EXPECT_EQ(solver->moveTo(1), (Cell{3, 3}));
    // Planning leaves the counter at the number of entries; playback starts it again from 0.
    EXPECT_EQ(solver->movePos(), 10);
}

} // namespace
} // namespace quilmo::test
