// SPDX-License-Identifier: GPL-3.0-or-later
// Properties every plan must have, over all grid shapes and positions the game can produce.

#include <algorithm>
#include <array>
#include <deque>
#include <initializer_list>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "solver/solver.h"
#include "solver_test_support.h"
#include "blank_step.h"

namespace quilmo::test {
namespace {

// Plans and compacts `board`, then replays both lists on copies of it.
void expectPlanSolves(Solver& solver, const Board& board) {
    // Planning works on the solver's own copy, read back through planBoard(), so `board` keeps the
    // start position for both replays below.
    solver.planMoves(board);
    // A truncated plan is only the start of a full one and could not pass the replays. A failed
    // ASSERT leaves just this helper, so the caller's loop goes on with its next board.
    ASSERT_FALSE(solver.planTruncated());
    ASSERT_LE(solver.plannedCount(), solver.capacity());
    EXPECT_TRUE(solvedWithBlankHome(solver.planBoard()));

    Board raw = board;
    // The raw list may hold a move followed directly by its reversal, so immediate undoing is
    // allowed here; the compacted list below must be free of it.
    EXPECT_TRUE(replayMoves(raw, rawMoves(solver), false));
    EXPECT_TRUE(solvedWithBlankHome(raw));

    solver.compactMoves();
    EXPECT_LE(solver.solutionLength(), solver.plannedCount());
    Board compacted = board;
    EXPECT_TRUE(replayMoves(compacted, compactedMoves(solver), true));
    EXPECT_TRUE(solvedWithBlankHome(compacted));
}

// `steps` is a plain function pointer, which works because the lambdas in kMixes capture nothing.
// For 3 rows and 4 columns the first mix takes 3 * 4 * 3 * 4 = 144 steps and the second 3 + 4 + 1
// = 8.
struct Mix {
    const char* name;
    int32_t (*steps)(int32_t rows, int32_t cols);
};

// The start-up mix of the game, and a short walk that leaves many tiles at or near home.
const Mix kMixes[] = {
    {"start-up mix", [](int32_t rows, int32_t cols) { return rows * cols * rows * cols; }},
    {"short walk", [](int32_t rows, int32_t cols) { return rows + cols + 1; }},
};

// The column counts planned for each row count. The sanitizers make each plan many times slower,
// so their build plans a sample of every row: the narrowest, the widest and the square shape, and
// one that moves from row to row; the Release build plans every shape.
std::vector<int32_t> columnsFor([[maybe_unused]] int32_t rows) {
#ifdef QUILMO_SAMPLE_SHAPES
    // The set sorts the counts and merges equal ones, so no shape is planned twice. The modulo
    // keeps the last entry in range: with sides from 2 to 30, row count 2 gives 2 + 14 % 29 = 16,
    // and the sample is 2, 3, 16, 30.
    const std::set<int32_t> cols{kMinSide, kMinSide + 1, rows, kMaxSide,
                                 kMinSide + (rows * 7) % (kMaxSide - kMinSide + 1)};
    return {cols.begin(), cols.end()};
#else
    std::vector<int32_t> cols;
    for (int32_t c = kMinSide; c <= kMaxSide; ++c)
        cols.push_back(c);
    return cols;
#endif
}

// The parameter is the row count; the test body loops over the columns, so a whole row of shapes
// is one test instance.
class PlannerAllShapes : public ::testing::TestWithParam<int32_t> {};

TEST_P(PlannerAllShapes, MixedPositionsAreSolvedByLegalMoves) {
    const int32_t rows = GetParam();
    // One solver serves all shapes of the row, so a plan that depended on leftovers of the plan
    // before it would show up here too.
    const auto solver = std::make_unique<Solver>();
    for (const int32_t cols : columnsFor(rows)) {
        for (const Mix& mix : kMixes) {
            SCOPED_TRACE(shapeName(rows, cols) + ", " + mix.name);
            // The seed depends on the shape alone, which makes a failure repeatable from the
            // trace. Columns stay below 1000, so no two shapes share a seed: 3 rows and 4 columns
            // give 3004.
            const uint32_t seed = static_cast<uint32_t>(1000 * rows + cols);
            expectPlanSolves(*solver, mixedBoard(rows, cols, mix.steps(rows, cols), seed));
        }
    }
}

// Range leaves out its end value, hence the + 1 to include kMaxSide.
INSTANTIATE_TEST_SUITE_P(Rows, PlannerAllShapes, ::testing::Range(kMinSide, kMaxSide + 1),
                         [](const auto& info) { return "rows" + std::to_string(info.param); });

TEST(PlannerCorner, EveryReachable2x2PositionTakesAtMostSixMoves) {
    // All positions the blank's walk can reach from the solved 2 x 2 board.
    Board solved;
    solved.rows = 2;
    solved.cols = 2;
    resetBoard(solved);
    // The four values in row-major order identify a position completely, since the 0 among them
    // also tells where the blank is.
    const auto key = [](const Board& b) {
        return std::array<int32_t, 4>{b.at(1, 1), b.at(1, 2), b.at(2, 1), b.at(2, 2)};
    };
    // The solved position is entered as seen from the start; otherwise the walk would add it a
    // second time on stepping back to it.
    std::set<std::array<int32_t, 4>> seen{key(solved)};
    std::vector<Board> positions{solved};
    std::deque<Board> queue{solved};
    // Breadth-first search: each position taken from the queue is tried with the four draws, and
    // only those with a new key are stored and queued. The loop ends because the number of
    // positions is finite.
    while (!queue.empty()) {
        const Board b = queue.front();
        queue.pop_front();
        for (int32_t draw = 0; draw < 4; ++draw) {
            Board next = b;
            stepBlank(next, draw);
            if (seen.insert(key(next)).second) {
                positions.push_back(next);
                queue.push_back(next);
            }
        }
    }
    // Four values have 4! = 24 arrangements, and moves of the blank reach exactly half of them.
    ASSERT_EQ(positions.size(), 12u);

    const auto solver = std::make_unique<Solver>();
    int32_t longest = 0;
    for (const Board& b : positions) {
        SCOPED_TRACE(::testing::PrintToString(key(b)));
        expectPlanSolves(*solver, b);
        longest = std::max(longest, solver->plannedCount());
    }
    // Equality rather than an upper bound: some position must really need six raw moves, so a
    // change in the planner that shortens the longest plan is noticed as well.
    EXPECT_EQ(longest, 6);
}

class PlannerUnreachable : public ::testing::TestWithParam<std::pair<int32_t, int32_t>> {};

// The planner has to bring every other tile home and still end with legal moves only, leaving the
// exchange in the two cells beside the blank's corner.
TEST_P(PlannerUnreachable, EndsWithTheTwoCornerTilesExchanged) {
    const auto [rows, cols] = GetParam();
    Board board = mixedBoard(rows, cols, rows * cols * rows * cols, 77);
    // Exchanging two tiles makes the position unreachable by moves of the blank.
    Cell one{};
    // Tiles 1 and 2 exist in every shape, as even a 2 x 2 board holds 1 to 3. Neither is the
    // blank, so the board's recorded blank position stays valid after the swap.
    Cell two{};
    for (int32_t r = 1; r <= rows; ++r) {
        for (int32_t c = 1; c <= cols; ++c) {
            if (board.at(r, c) == 1) one = Cell{c, r};
            if (board.at(r, c) == 2) two = Cell{c, r};
        }
    }
    std::swap(board.at(one.row, one.col), board.at(two.row, two.col));

    const auto solver = std::make_unique<Solver>();
    solver->planMoves(board);
    ASSERT_FALSE(solver->planTruncated());
    Board replay = board;
    ASSERT_TRUE(replayMoves(replay, rawMoves(*solver), false));

    solver->compactMoves();
    Board compacted = board;
    ASSERT_TRUE(replayMoves(compacted, compactedMoves(*solver), true));

    Board expected;
    expected.rows = rows;
    expected.cols = cols;
    resetBoard(expected);
    // These are the cells above and to the left of the bottom-right corner. On a 3 x 3 board tile
    // 6 at row 2, column 3 and tile 8 at row 3, column 2 trade places.
    std::swap(expected.at(rows - 1, cols), expected.at(rows, cols - 1));
    // The planner's own copy, the raw replay and the compacted replay must all reach the same
    // final board.
    for (const Board* end :
         std::initializer_list<const Board*>{&solver->planBoard(), &replay, &compacted}) {
        EXPECT_EQ(end->blankCol, cols);
        EXPECT_EQ(end->blankRow, rows);
        for (int32_t r = 1; r <= rows; ++r)
            for (int32_t c = 1; c <= cols; ++c)
                EXPECT_EQ(end->at(r, c), expected.at(r, c)) << "cell (" << c << "," << r << ")";
    }
}

INSTANTIATE_TEST_SUITE_P(Shapes, PlannerUnreachable,
                         ::testing::Values(std::pair{2, 2}, std::pair{2, 3}, std::pair{3, 2},
                                           std::pair{3, 3}, std::pair{4, 4}, std::pair{5, 7},
                                           std::pair{2, 30}, std::pair{30, 2}, std::pair{30, 30}),
                         [](const auto& info) {
                             // Names such as 5x7 consist of letters and digits only, as GoogleTest
                             // requires of parameter names.
                             return shapeName(info.param.first, info.param.second);
                         });

TEST(PlannerState, ReplanningStartsFromAnEmptyList) {
    const Board small = makeBoard(3, 3, {4, 1, 2, 7, 5, 3, 8, 6, 0});
    const auto solver = std::make_unique<Solver>();
    solver->planMoves(small);
    solver->compactMoves();
    const std::vector<Move> raw = rawMoves(*solver);
    const std::vector<Move> compacted = compactedMoves(*solver);

    solver->planMoves(mixedBoard(30, 30, 810000, 5));
    solver->compactMoves();
    // The plan in between must be the longer one, so that old entries lie behind those of the
    // short plan that follows. Reading past the new count would then give a different list.
    ASSERT_GT(solver->plannedCount(), static_cast<int32_t>(raw.size()));

    solver->planMoves(small);
    solver->compactMoves();
    EXPECT_EQ(rawMoves(*solver), raw);
    EXPECT_EQ(compactedMoves(*solver), compacted);
}

TEST(PlannerState, AFullListStopsRecordingWithoutOverrun) {
    const Board board = mixedBoard(30, 30, 810000, 9);
    const auto full = std::make_unique<Solver>();
    full->planMoves(board);
    ASSERT_FALSE(full->planTruncated());

    constexpr int32_t kSmall = 1000;
    // Without this the small solver might hold the whole plan, and the truncation checks below
    // would test nothing.
    ASSERT_GT(full->plannedCount(), kSmall);
    const auto small = std::make_unique<Solver>(kSmall);
    small->planMoves(board);
    EXPECT_TRUE(small->planTruncated());
    EXPECT_EQ(small->plannedCount(), kSmall);
    const std::vector<Move> fullRaw = rawMoves(*full);
    // Truncation must cut only the tail: the first 1000 entries are the same as those of the
    // untruncated plan.
    EXPECT_EQ(rawMoves(*small), std::vector<Move>(fullRaw.begin(), fullRaw.begin() + kSmall));
    // The copy is still played to the end, so the routines never worked on a broken board.
    EXPECT_TRUE(solvedWithBlankHome(small->planBoard()));
    small->compactMoves();
    EXPECT_LE(small->solutionLength(), kSmall);
}

struct BadBoardCase {
    const char* name;
    Board board;
};

// Each board breaks one condition. 9 is out of range because a 3 x 3 board holds 1 to 8, and the
// changed blankCol names column 1 while the 0 lies in column 3. The 2 x 2 board has no 0, so
// makeBoard never sets its blank position.
std::vector<BadBoardCase> badBoards() {
    Board duplicate = makeBoard(3, 3, {1, 2, 3, 4, 5, 6, 7, 7, 0});
    Board outOfRange = makeBoard(3, 3, {1, 2, 3, 4, 5, 6, 7, 9, 0});
    Board blankElsewhere = makeBoard(3, 3, {1, 2, 3, 4, 5, 6, 7, 8, 0});
    blankElsewhere.blankCol = 1;
    Board tooNarrow = makeBoard(3, 3, {1, 2, 3, 4, 5, 6, 7, 8, 0});
    tooNarrow.cols = 1;
    Board noBlank = makeBoard(2, 2, {1, 2, 3, 4});
    return {{"duplicate tile", duplicate},
            {"value out of range", outOfRange},
            {"blank position not on the 0", blankElsewhere},
            {"grid outside 2..30", tooNarrow},
            {"no blank", noBlank}};
}

TEST(PlannerState, ABoardThatIsNotAPermutationGetsAnEmptyPlan) {
    const auto solver = std::make_unique<Solver>();
    for (const BadBoardCase& bad : badBoards()) {
        SCOPED_TRACE(bad.name);
        solver->planMoves(mixedBoard(4, 4, 256, 3)); // leave a non-empty plan behind
        // The count must be above zero first, so that the zero below can only come from planning
        // the bad board.
        ASSERT_GT(solver->plannedCount(), 0);
        solver->planMoves(bad.board);
        EXPECT_EQ(solver->plannedCount(), 0);
        solver->compactMoves();
        EXPECT_EQ(solver->solutionLength(), 0);
    }
}

} // namespace
} // namespace quilmo::test
