// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/board.h"

#include "blank_step.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <vector>

namespace quilmo {
namespace {

using test::stepBlank;

// Checks the sliding-tile board: filling it in order, comparing positions, moving the blank,
// mixing at random and recognising the solved state. Tests mostly take a solved board from
// makeBoard, which sets rows and cols before resetBoard because the reset works from them. They
// then change the board and read it back, often through inUse. Mixing is compared with a walk of
// single stepBlank calls, so the step tests also support the mixing tests. Every random engine
// gets a set seed, so a failure can be repeated.
Board makeBoard(int32_t rows, int32_t cols) {
    Board b;
    b.rows = rows;
    b.cols = cols;
    resetBoard(b);
    return b;
}

// Rows and columns count from 1, and at() takes the row first. Reading stops at the grid's edge,
// so values left from a larger grid cannot disturb a comparison.
std::vector<int32_t> inUse(const Board& b) {
    std::vector<int32_t> v;
    for (int32_t r = 1; r <= b.rows; ++r)
        for (int32_t c = 1; c <= b.cols; ++c)
            v.push_back(b.at(r, c));
    return v;
}

TEST(ResetBoard, PutsTilesInRowMajorOrderWithBlankBottomRight) {
    struct Case {
        int32_t rows, cols;
        std::vector<int32_t> cells;
    };
    const Case cases[] = {
        {4, 4, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 0}},
        {2, 3, {1, 2, 3, 4, 5, 0}},
        {3, 2, {1, 2, 3, 4, 5, 0}},
        {2, 2, {1, 2, 3, 0}},
    };
    for (const Case& c : cases) {
        const Board b = makeBoard(c.rows, c.cols);
        EXPECT_EQ(inUse(b), c.cells) << c.rows << "x" << c.cols;
        EXPECT_EQ(b.blankRow, c.rows);
        EXPECT_EQ(b.blankCol, c.cols);
        EXPECT_TRUE(isSolved(b));
    }
}

TEST(ResetBoard, LeavesCellsOutsideASmallerGridAlone) {
    Board b = makeBoard(30, 30);
    b.rows = 2;
    b.cols = 2;
    resetBoard(b);
    EXPECT_EQ(b.at(1, 3), 3);   // left over from the 30 x 30 grid
    EXPECT_EQ(b.at(30, 30), 0); // its old blank
    // In the 30 x 30 grid cell (r, c) held (r - 1) * 30 + c, so (3, 1) still holds 2 * 30 + 1 =
    // 61.
    EXPECT_EQ(b.at(3, 1), 61);
    EXPECT_TRUE(isSolved(b));
}

// Two boards are the same position when the grid, the blank and the cells in use agree; cells
// outside the grid, left over from a larger one, do not count.
TEST(BoardEquality, ComparesThePositionOnly) {
    Board home{};
    home.rows = 3;
    home.cols = 4;
    resetBoard(home);
    struct Case {
        const char* name;
        void (*change)(Board&);
        bool same;
    };
    // moveTile takes the column before the row, unlike at(): (4, 2, 4, 3) slides tile 8 down
    // column 4 from row 2 into the blank on row 3.
    const Case cases[] = {
        {"unchanged", [](Board&) {}, true},
        {"a leftover outside the grid", [](Board& b) { b.cells[5][7] = 99; }, true},
        {"a leftover in the next row", [](Board& b) { b.at(4, 1) = 99; }, true},
        {"two tiles swapped",
         [](Board& b) { std::swap(b.at(1, 1), b.at(1, 2)); }, false},
        {"the last cell in use", [](Board& b) { b.at(3, 3) = 0; }, false},
        {"the blank elsewhere", [](Board& b) { moveTile(b, 4, 2, 4, 3); }, false},
        {"another grid", [](Board& b) { b.cols = 3; }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Board changed = home;
        c.change(changed);
        // Both orders are compared, so equality cannot depend on which board stands on the left.
        EXPECT_EQ(changed == home, c.same);
        EXPECT_EQ(home == changed, c.same);
    }
}

// The draws are 0 up, 1 down, 2 left and 3 right.
TEST(StepBlank, ReflectsAStepThatWouldLeaveTheGrid) {
    struct Case {
        int32_t blankRow, blankCol, draw, wantRow, wantCol;
    };
    // 4 x 5 grid: rows 1..4, columns 1..5.
    const Case cases[] = {
        {1, 3, 0, 2, 3}, // up from the top row: one row down instead
        {4, 3, 1, 3, 3}, // down from the bottom row: one row up
        {2, 1, 2, 2, 2}, // left from the first column: one right
        {2, 5, 3, 2, 4}, // right from the last column: one left
        {2, 3, 0, 1, 3}, {2, 3, 1, 3, 3}, {2, 3, 2, 2, 2}, {2, 3, 3, 2, 4},
    };
    for (const Case& c : cases) {
        // The blank starts at (4, 5), bottom right, so steps up and then left reach every starting
        // cell. For (2, 1) that is two draws of 0 and four of 2.
        Board b = makeBoard(4, 5);
        // Move the blank to the starting cell along a path of real moves.
        while (b.blankRow > c.blankRow)
            stepBlank(b, 0);
        while (b.blankCol > c.blankCol)
            stepBlank(b, 2);
        ASSERT_EQ(b.blankRow, c.blankRow);
        ASSERT_EQ(b.blankCol, c.blankCol);
        // Read before the step, because the step puts this tile into the cell the blank leaves.
        const int32_t moved = b.at(c.wantRow, c.wantCol);
        stepBlank(b, c.draw);
        EXPECT_EQ(b.blankRow, c.wantRow) << "draw " << c.draw;
        EXPECT_EQ(b.blankCol, c.wantCol) << "draw " << c.draw;
        EXPECT_EQ(b.at(c.wantRow, c.wantCol), 0);
        EXPECT_EQ(b.at(c.blankRow, c.blankCol), moved);
    }
}

TEST(MixTiles, KeepsAPermutationAndTheBlankWhereItIs) {
    for (int32_t rows = 2; rows <= 30; rows += 7) {
        for (int32_t cols = 2; cols <= 30; cols += 9) {
            Board b = makeBoard(rows, cols);
            RandomEngine random(1234u + static_cast<uint32_t>(rows * 31 + cols));
            mixTiles(b, rows * cols * 10, random);
            // Once sorted, a permutation of 0 to rows * cols - 1 has each value at its own index,
            // so a lost or doubled tile shows up.
            std::vector<int32_t> cells = inUse(b);
            std::sort(cells.begin(), cells.end());
            for (int32_t i = 0; i < rows * cols; ++i)
                ASSERT_EQ(cells[i], i);
            EXPECT_EQ(b.at(b.blankRow, b.blankCol), 0);
        }
    }
}

// The step counts cover both ways a walk can end: 37 = 2 * 16 + 5 stops partway through the third
// draw, while 50000 = 3125 * 16 uses up its last one.
TEST(MixTiles, WalksExactlyAsTheSingleStepsOfItsDraws) {
    // Each 32-bit draw gives sixteen directions, lowest bits first.
    for (const auto& [rows, cols, steps] : {std::array{2, 2, 37}, std::array{3, 5, 1000},
                                            std::array{30, 2, 4099}, std::array{30, 30, 50000}}) {
        Board fast = makeBoard(rows, cols);
        Board slow = fast;
        RandomEngine random(2024);
        // A second engine with the same seed replays the draws that mixTiles takes from the first.
        RandomEngine draws(2024);
        mixTiles(fast, steps, random);
        // The inner loop advances done. When steps run out in the middle of a draw, its remaining
        // bits are dropped.
        for (int32_t done = 0; done < steps;) {
            uint32_t bits = static_cast<uint32_t>(draws());
            for (int i = 0; i < 16 && done < steps; ++i, ++done, bits >>= 2)
                stepBlank(slow, static_cast<int32_t>(bits & 3u));
        }
        EXPECT_EQ(inUse(fast), inUse(slow)) << rows << "x" << cols;
        EXPECT_EQ(fast.blankRow, slow.blankRow);
        EXPECT_EQ(fast.blankCol, slow.blankCol);
    }
}

TEST(MixTiles, SameSeedSameMix) {
    Board a = makeBoard(5, 7);
    Board b = makeBoard(5, 7);
    RandomEngine ra(99);
    RandomEngine rb(99);
    mixTiles(a, 1000, ra);
    mixTiles(b, 1000, rb);
    EXPECT_EQ(inUse(a), inUse(b));
    // Without this check a mixTiles that did nothing would pass.
    EXPECT_FALSE(isSolved(a));
}

TEST(MixTiles, NoStepsWhenTheCountIsNotPositive) {
    for (int32_t steps : {0, -5}) {
        Board b = makeBoard(3, 3);
        RandomEngine random(7);
        mixTiles(b, steps, random);
        EXPECT_TRUE(isSolved(b));
        // A fresh engine with seed 7 gives its first value; had mixTiles drawn once, random would
        // already be at its second.
        EXPECT_EQ(random(), RandomEngine(7)()) << "no draw was made";
    }
}

TEST(MixTiles, EveryStepMovesTheBlankByOneCell) {
    Board b = makeBoard(3, 4);
    RandomEngine random(5);
    for (int i = 0; i < 2000; ++i) {
        const int32_t r = b.blankRow;
        const int32_t c = b.blankCol;
        mixTiles(b, 1, random);
        // The sum is 1 only for a step to a side neighbour: 0 would mean the blank stood still at
        // an edge, 2 a diagonal or a double step.
        EXPECT_EQ(std::abs(b.blankRow - r) + std::abs(b.blankCol - c), 1);
    }
}

TEST(MixTiles, TwoByTwoVisitsBothNeighboursEvenly) {
    // From the corner each of the two neighbours has probability 1/2.
    int32_t vertical = 0;
    // Created outside the loop so that each trial continues the sequence; a new engine per trial
    // would repeat the same draw.
    RandomEngine random(42);
    const int trials = 20000;
    for (int i = 0; i < trials; ++i) {
        Board b = makeBoard(2, 2);
        mixTiles(b, 1, random);
        // The blank starts at (2, 2). Up, and down turned back at the edge, both lead to (1, 2)
        // and leave the column at 2; left and right both lead to (2, 1).
        if (b.blankCol == 2) ++vertical;
    }
    // The standard deviation of the share is about 0.0035 for 20000 trials, so 0.02 leaves ample
    // room.
    EXPECT_NEAR(static_cast<double>(vertical) / trials, 0.5, 0.02);
}

TEST(IsSolved, SpotsPositionsThatAreNotInOrder) {
    Board swapped = makeBoard(4, 4);
    // Swaps 14 and 15 while the blank stays in its home corner, so the blank's place alone cannot
    // decide the answer.
    std::swap(swapped.at(4, 2), swapped.at(4, 3));
    EXPECT_FALSE(isSolved(swapped));

    // Blank top-left with every tile in order behind it: the first cell already differs.
    Board shifted = makeBoard(3, 3);
    int32_t v = 0;
    for (int32_t r = 1; r <= 3; ++r)
        for (int32_t c = 1; c <= 3; ++c)
            shifted.at(r, c) = v++;
    shifted.blankRow = 1;
    shifted.blankCol = 1;
    EXPECT_FALSE(isSolved(shifted));

    // One move away from solved.
    Board moved = makeBoard(2, 5);
    // Tile 5 slides down column 5 into the blank, and the second call slides it back up.
    moveTile(moved, 5, 1, 5, 2);
    EXPECT_FALSE(isSolved(moved));
    moveTile(moved, 5, 2, 5, 1);
    EXPECT_TRUE(isSolved(moved));
}

TEST(IsNextToBlank, OnlySideNeighbours) {
    const Board b = makeBoard(4, 4); // blank on (4, 4)
    EXPECT_TRUE(isNextToBlank(b, 3, 4));
    EXPECT_TRUE(isNextToBlank(b, 4, 3));
    EXPECT_FALSE(isNextToBlank(b, 4, 4)); // the blank itself
    EXPECT_FALSE(isNextToBlank(b, 3, 3)); // diagonal
    EXPECT_FALSE(isNextToBlank(b, 2, 4)); // two away in line
}

// One side out of range is enough to refuse the grid, and both limits, 2 and 30, are themselves
// allowed.
TEST(GridLimits, OnlyTwoToThirty) {
    EXPECT_TRUE(isValidGrid(2, 30));
    EXPECT_FALSE(isValidGrid(1, 4));
    EXPECT_FALSE(isValidGrid(4, 31));
    EXPECT_FALSE(isValidGrid(0, 0));
}

} // namespace
} // namespace quilmo
