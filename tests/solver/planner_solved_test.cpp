// SPDX-License-Identifier: GPL-3.0-or-later
// A solved board still yields a plan (the first placement walks the blank away from its corner),
// and all of it cancels in compaction.

#include <memory>

#include <gtest/gtest.h>

#include "solver/solver.h"
#include "solver_test_support.h"

namespace quilmo::test {
namespace {

struct SolvedCase {
    int32_t rows;
    int32_t cols;
    int32_t rawMoves;
};

void PrintTo(const SolvedCase& c, std::ostream* os) {
    *os << shapeName(c.rows, c.cols);
}

class PlannerSolved : public ::testing::TestWithParam<SolvedCase> {};

TEST_P(PlannerSolved, RawMovesAllCancel) {
    const SolvedCase& p = GetParam();
    Board board;
    board.rows = p.rows;
    board.cols = p.cols;
    resetBoard(board);

    const auto solver = std::make_unique<Solver>();
    solver->planMoves(board);
    EXPECT_EQ(solver->plannedCount(), p.rawMoves);
    solver->compactMoves();
    EXPECT_EQ(solver->solutionLength(), 0);

    Board replay = board;
    EXPECT_TRUE(replayMoves(replay, rawMoves(*solver), false));
    EXPECT_TRUE(solvedWithBlankHome(replay));
}

INSTANTIATE_TEST_SUITE_P(Shapes, PlannerSolved,
                         ::testing::Values(SolvedCase{2, 2, 0}, SolvedCase{2, 3, 4},
                                           SolvedCase{3, 2, 4}, SolvedCase{3, 3, 8},
                                           SolvedCase{4, 4, 20}, SolvedCase{5, 5, 36}),
                         [](const auto& info) {
                             return shapeName(info.param.rows, info.param.cols);
                         });

} // namespace
} // namespace quilmo::test
