// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/board_point.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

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

// Every arrow with the blank in each corner, at the middle of each edge and in the middle of a
// 3 x 4 board: the tile on the far side of the blank from the arrow's direction, when there is one.
TEST(CellForArrow, TheTileOnTheArrowsFarSideOfTheBlank) {
    struct Case {
        Cell blank;
        std::optional<Cell> left, right, up, down;
    };
    const std::nullopt_t none = std::nullopt;
    const Case cases[] = {
        {{1, 1}, Cell{2, 1}, none, Cell{1, 2}, none},             // top-left corner
        {{4, 1}, none, Cell{3, 1}, Cell{4, 2}, none},             // top-right corner
        {{1, 3}, Cell{2, 3}, none, none, Cell{1, 2}},             // bottom-left corner
        {{4, 3}, none, Cell{3, 3}, none, Cell{4, 2}},             // bottom-right corner
        {{2, 1}, Cell{3, 1}, Cell{1, 1}, Cell{2, 2}, none},       // top edge
        {{3, 3}, Cell{4, 3}, Cell{2, 3}, none, Cell{3, 2}},       // bottom edge
        {{1, 2}, Cell{2, 2}, none, Cell{1, 3}, Cell{1, 1}},       // left edge
        {{4, 2}, none, Cell{3, 2}, Cell{4, 3}, Cell{4, 1}},       // right edge
        {{2, 2}, Cell{3, 2}, Cell{1, 2}, Cell{2, 3}, Cell{2, 1}}, // middle
    };
    for (const Case& c : cases) {
        Board board;
        board.rows = 3;
        board.cols = 4;
        board.blankCol = c.blank.col;
        board.blankRow = c.blank.row;
        const std::pair<Arrow, std::optional<Cell>> arrows[] = {{Arrow::Left, c.left},
                                                                {Arrow::Right, c.right},
                                                                {Arrow::Up, c.up},
                                                                {Arrow::Down, c.down}};
        for (const auto& [arrow, want] : arrows) {
            const std::optional<Cell> got = cellForArrow(board, arrow);
            const std::string where = std::to_string(c.blank.col) + "," +
                                      std::to_string(c.blank.row) + " arrow " +
                                      std::to_string(static_cast<int>(arrow));
            ASSERT_EQ(got.has_value(), want.has_value()) << where;
            if (got) {
                EXPECT_EQ(*got, *want) << where;
                EXPECT_TRUE(isNextToBlank(board, got->col, got->row)) << where;
            }
        }
    }
}

} // namespace
} // namespace quilmo
