// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/slide_geometry.h"

#include <gtest/gtest.h>

#include <vector>

namespace quilmo {
namespace {

// Checks the arithmetic behind a sliding tile: its offset at each frame, its direction, the
// rectangles to paint, and the frames and pause for a speed. The direction and an offset together
// give slideFrame its two rectangles, the moved tile and the strip it uncovers. The helper lists
// the offsets from frame 1 on, since frame steps is the one that completes the move.
std::vector<int32_t> offsets(int32_t size, int32_t steps) {
    std::vector<int32_t> v;
    for (int32_t k = 1; k <= steps; ++k)
        v.push_back(slideOffset(k, size, steps));
    return v;
}

TEST(SlideOffset, FramesRoundToTheNearestEvenOnTies) {
    EXPECT_EQ(offsets(50, 30),
              (std::vector<int32_t>{2,  3,  5,  7,  8,  10, 12, 13, 15, 17, 18, 20, 22, 23, 25,
                                    27, 28, 30, 32, 33, 35, 37, 38, 40, 42, 43, 45, 47, 48, 50}));
    EXPECT_EQ(offsets(50, 3), (std::vector<int32_t>{17, 33, 50}));
    // The exact offsets are 0.5, 1, 1.5, 2, 2.5 and 3; the ties go to the even neighbours 0, 2 and
    // 2.
    EXPECT_EQ(offsets(3, 6), (std::vector<int32_t>{0, 1, 2, 2, 2, 3}));
}

// Holds also where the size does not divide evenly, such as 20 over 3 frames, or is smaller than
// the frame count.
TEST(SlideOffset, LastFrameIsTheWholeTile) {
    for (int32_t size : {1, 3, 20, 50, 151})
        for (int32_t steps : {3, 30, 99})
            EXPECT_EQ(slideOffset(steps, size, steps), size);
}

TEST(SlideDirection, ColumnsDecideBeforeRows) {
    EXPECT_EQ(slideDirection(2, 1, 2, 2), SlideDirection::Down);
    EXPECT_EQ(slideDirection(2, 3, 2, 2), SlideDirection::Up);
    EXPECT_EQ(slideDirection(2, 2, 2, 2), SlideDirection::None);
    // Arguments are column and row of the start, then of the target. Here the row changes too, but
    // the column grows from 1 to 2, so the answer is Right.
    EXPECT_EQ(slideDirection(1, 5, 2, 1), SlideDirection::Right);
    EXPECT_EQ(slideDirection(3, 1, 2, 5), SlideDirection::Left);
}

TEST(SlideFrame, RectanglesOfEachDirection) {
    // Tile 40 x 30 on cell (2, 2) moving off = 10 into each neighbour.
    struct Case {
        int32_t toC, toR;
        Rect tile, strip;
    };
    // Rectangles are left, top, right, bottom. At rest the tile covers {40, 30, 80, 60}; moving
    // down by 10 adds 10 to top and bottom, and the strip is the 10 rows it left.
    const Case cases[] = {
        {2, 3, {40, 40, 80, 70}, {40, 30, 80, 40}}, // down
        {2, 1, {40, 20, 80, 50}, {40, 50, 80, 60}}, // up
        {3, 2, {50, 30, 90, 60}, {40, 30, 50, 60}}, // right
        {1, 2, {30, 30, 70, 60}, {70, 30, 80, 60}}, // left
    };
    for (const Case& c : cases) {
        const SlideFrame f =
            slideFrame(slideDirection(2, 2, c.toC, c.toR), 2, 2, c.toC, c.toR, 40, 30, 10);
        EXPECT_EQ(f.tile, c.tile) << c.toC << "," << c.toR;
        EXPECT_EQ(f.strip, c.strip) << c.toC << "," << c.toR;
    }
}

TEST(SlideFrame, LastFrameFillsTheTargetAndEmptiesTheOldCell) {
    const SlideFrame f = slideFrame(SlideDirection::Right, 1, 1, 2, 1, 50, 50, 50);
    EXPECT_EQ(f.tile, (Rect{50, 0, 100, 50}));
    EXPECT_EQ(f.strip, (Rect{0, 0, 50, 50}));
}

// The frames are three per position, as 10 gives 30 and 33 gives 99. Position 0 would give none,
// so it keeps the 3 frames of position 1 and drops the pause instead.
TEST(SpeedFor, PositionGivesFramesAndPause) {
    EXPECT_EQ(speedFor(0).steps, 3);
    EXPECT_EQ(speedFor(0).delayMs, 0);
    EXPECT_EQ(speedFor(1).steps, 3);
    EXPECT_EQ(speedFor(1).delayMs, 1);
    EXPECT_EQ(speedFor(10).steps, 30);
    EXPECT_EQ(speedFor(33).steps, 99);
    EXPECT_EQ(speedFor(33).delayMs, 1);
}

} // namespace
} // namespace quilmo
