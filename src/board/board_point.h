// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "board/board.h"

#include <cstdint>
#include <optional>

namespace quilmo {

// The board image as the mouse meets it: the control's size, the picture it shows and the tiles
// that picture is cut into, all in pixels.
struct BoardImage {
    int32_t viewWidth = 0;
    int32_t viewHeight = 0;
    int32_t pictureWidth = 0;
    int32_t pictureHeight = 0;
    int32_t tileWidth = 0;
    int32_t tileHeight = 0;
};

// The cell (column, row, from 1) under the point (x, y) of the control: the point is taken to the
// picture's pixel (nearest, ties to even) and divided by the tile size. A pixel of a grid line
// belongs to the cell that holds it. Nothing outside the control, past the grid, or without tiles
// (no picture yet), so the tile size is never divided by when it is 0.
std::optional<Cell> cellUnderPoint(const BoardImage& image, int32_t rows, int32_t cols, int32_t x,
                                   int32_t y);

// The cell a click at (x, y) moves into the blank: the cell under the point, when it shares a side
// with the blank.
std::optional<Cell> movableCellAt(const Board& board, const BoardImage& image, int32_t x,
                                  int32_t y);

// An arrow key pressed on the board.
enum class Arrow { Left, Right, Up, Down };

// The cell whose tile an arrow slides into the blank, moving in the arrow's direction: Left takes
// the tile right of the blank, Up the tile below it. Nothing when the blank stands at that edge.
std::optional<Cell> cellForArrow(const Board& board, Arrow arrow);

} // namespace quilmo
