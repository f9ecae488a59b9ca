#include "board/board_point.h"

#include <gtest/gtest.h>

namespace quilmo {
namespace {

// A 4 x 4 board of 50-pixel tiles, shown one picture pixel per screen pixel.
constexpr BoardImage kImage{200, 200, 200, 200, 50, 50};

TEST(CellUnderPoint, EveryPixelBelongsToTheCellThatHoldsIt) {
    struct Case {
        BoardImage image;
        int32_t x, y;
        std::optional<Cell> want;
    };
    const Case cases[] = {
        {kImage, 0, 0, Cell{1, 1}},
        {kImage, 49, 49, Cell{1, 1}},   // a grid-line pixel of the first cell
        {kImage, 50, 49, Cell{2, 1}},   // the next cell's line pixel
        {kImage, 199, 199, Cell{4, 4}}, // the last pixel
        {kImage, 120, 10, Cell{3, 1}},
        {kImage, -1, 10, std::nullopt},
        {kImage, 200, 10, std::nullopt},
        {kImage, 10, 200, std::nullopt},
        {{200, 200, 200, 200, 0, 0}, 10, 10, std::nullopt}, // no picture: no tiles
        {{0, 0, 200, 200, 50, 50}, 0, 0, std::nullopt},     // a control without area
        // A control twice the picture's size: halves tie to the even pixel.
        {{400, 400, 200, 200, 50, 50}, 97, 97, Cell{1, 1}},     // 48.5 -> 48
        {{400, 400, 200, 200, 50, 50}, 99, 99, Cell{2, 2}},     // 49.5 -> 50
        {{400, 400, 200, 200, 50, 50}, 101, 101, Cell{2, 2}},   // 50.5 -> 50
        {{200, 200, 203, 203, 50, 50}, 199, 199, std::nullopt}, // the cut-off edge is no cell
    };
    for (const Case& c : cases) {
        const std::optional<Cell> got = cellUnderPoint(c.image, 4, 4, c.x, c.y);
        ASSERT_EQ(got.has_value(), c.want.has_value()) << c.x << "," << c.y;
        if (got) {
            EXPECT_EQ(*got, *c.want) << c.x << "," << c.y;
        }
    }
}

TEST(MovableCellAt, OnlyTheBlanksSideNeighbours) {
    Board board;
    board.rows = 4;
    board.cols = 4;
    resetBoard(board); // blank at column 4, row 4
    struct Case {
        int32_t x, y;
        std::optional<Cell> want;
    };
    const Case cases[] = {
        {175, 125, Cell{4, 3}},   // above
        {125, 175, Cell{3, 4}},   // left
        {125, 125, std::nullopt}, // diagonal
        {175, 175, std::nullopt}, // the blank itself
        {175, 25, std::nullopt},  // in line, two away and more
        {75, 175, std::nullopt},
    };
    for (const Case& c : cases) {
        const std::optional<Cell> got = movableCellAt(board, kImage, c.x, c.y);
        ASSERT_EQ(got.has_value(), c.want.has_value()) << c.x << "," << c.y;
        if (got) {
            EXPECT_EQ(*got, *c.want) << c.x << "," << c.y;
        }
    }
}

} // namespace
} // namespace quilmo
