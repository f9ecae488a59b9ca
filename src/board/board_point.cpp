// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/board_point.h"

#include "runtime/rect.h"

namespace quilmo {

// Turns pointer positions and arrow keys into the cell whose tile they concern. A click goes
// through movableCellAt, which finds the cell with cellUnderPoint and keeps it only if it borders
// the blank; an arrow starts from the blank and needs no picture. An empty optional means no such
// cell.
std::optional<Cell> cellUnderPoint(const BoardImage& image, int32_t rows, int32_t cols, int32_t x,
                                   int32_t y) {
    if (image.tileWidth <= 0 || image.tileHeight <= 0 || image.viewWidth <= 0 ||
        image.viewHeight <= 0 || image.pictureWidth <= 0 || image.pictureHeight <= 0)
        return std::nullopt;
    if (x < 0 || y < 0 || x >= image.viewWidth || y >= image.viewHeight) return std::nullopt;
    const int32_t px =
        roundEven(static_cast<double>(int64_t{x} * image.pictureWidth) / image.viewWidth);
    const int32_t py =
        roundEven(static_cast<double>(int64_t{y} * image.pictureHeight) / image.viewHeight);
    const Cell cell{px / image.tileWidth + 1, py / image.tileHeight + 1};
    // Rounding can carry the last pixels past the picture: with a view of 300, a picture of 100
    // and tiles of 25, x = 299 gives 99.67, so px is 100 and the column 5 of 4.
    if (cell.col > cols || cell.row > rows) return std::nullopt;
    return cell;
}

std::optional<Cell> movableCellAt(const Board& board, const BoardImage& image, int32_t x,
                                  int32_t y) {
    const std::optional<Cell> cell = cellUnderPoint(image, board.rows, board.cols, x, y);
    if (!cell || !isNextToBlank(board, cell->col, cell->row)) return std::nullopt;
    return cell;
}

std::optional<Cell> cellForArrow(const Board& board, Arrow arrow) {
    Cell cell{board.blankCol, board.blankRow};
    switch (arrow) {
    case Arrow::Left:
        ++cell.col;
        break;
    case Arrow::Right:
        --cell.col;
        break;
    case Arrow::Up:
        ++cell.row;
        break;
    case Arrow::Down:
        --cell.row;
        break;
    }
    if (cell.col < 1 || cell.row < 1 || cell.col > board.cols || cell.row > board.rows)
        return std::nullopt;
    return cell;
}

} // namespace quilmo
