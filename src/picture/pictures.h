// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "board/board.h"
#include "board/slide_geometry.h"
#include "picture/colours.h"
#include "picture/picture_geometry.h"

#include <QImage>
#include <QRgb>

#include <vector>

namespace quilmo {

// Every picture is kept in this format: it shares its pixels with the screen without conversion.
inline constexpr QImage::Format kPictureFormat = QImage::Format_RGB32;

// The three bitmaps of the board and the tile size they are cut to. `source` is the picture in
// solved order with a white bottom-right tile, `shown` what the player sees, `tileBuf` one tile of
// scratch for slides.
//
// Sizes and positions (the tile size, cells, slides, the picture's width() and height()) are in
// logical pixels, the window's units. The bitmaps hold `scale` device pixels for every logical one
// each way, and carry that as their device pixel ratio, so that a high-density screen shows them
// at its own density. Every drawing step below maps its logical rectangles to device pixels.
struct Pictures {
    QImage source;
    QImage shown;
    QImage tileBuf;
    int32_t tileWidth = 0;
    int32_t tileHeight = 0;
    int32_t scale = 1;

    // The picture's size in logical pixels.
    int32_t width() const { return shown.width() / scale; }
    int32_t height() const { return shown.height() / scale; }

    // No picture has been built yet (a start-up that stopped early) or it has no area.
    bool isEmpty() const { return tileWidth <= 0 || tileHeight <= 0 || shown.isNull(); }
};

// A logical rectangle in the device pixels of a picture of this scale.
constexpr Rect deviceRect(const Rect& r, int32_t scale) {
    return {r.left * scale, r.top * scale, r.right * scale, r.bottom * scale};
}

// Copies a rectangle of `from` to `to` at (x, y), clipped to both pictures. Same pixel format;
// device pixels.
void copyPixels(const QImage& from, const Rect& rect, QImage& to, int32_t x, int32_t y);

// Fills a rectangle of device pixels, clipped to the picture.
void fillPixels(QImage& picture, const Rect& rect, QRgb colour);

// Resizes a picture (in device pixels) only when its size changes, so steady play reuses the same
// buffer, and gives it the device pixel ratio.
void ensureSize(QImage& picture, int32_t width, int32_t height, qreal ratio = 1);

// The generated picture of numbered teal tiles for a client area of clientW x clientH: fills
// `source`, `shown` (a copy of it), `tileBuf` and the tile size. Drawn at `scale` device pixels a
// logical pixel: the tiles keep their logical size, the numerals get the finer font.
void makeNumbersPicture(Pictures& pictures, int32_t rows, int32_t cols, int32_t clientW,
                        int32_t clientH, int32_t scale = 1);

// The picture from an image already read at full size: scaled to the client area by its longer
// side (nearest neighbour), cut to whole tiles, its bottom-right tile white; `shown` a copy.
// The sizes are found in logical pixels; the image is stretched to `scale` times them, so a
// denser screen gets more of its detail. Throws QuilmoError, leaving everything as it was, when
// the grid's tiles would be empty.
void makeFilePicture(Pictures& pictures, const QImage& image, int32_t rows, int32_t cols,
                     int32_t clientW, int32_t clientH, int32_t scale = 1);

// filePictureLayout, refused with QuilmoError when the grid's tiles would be empty.
FilePictureLayout checkedFilePictureLayout(int32_t imageW, int32_t imageH, int32_t rows,
                                           int32_t cols, int32_t clientW, int32_t clientH);

// For a line of `from` pixels stretched to `to` pixels the way makeFilePicture stretches a
// picture, the source pixel (0 to from-1) that each of the `to` pixels takes.
std::vector<int32_t> stretchSources(int32_t from, int32_t to);

// Makes the top-left cut of an already scaled picture the new picture: `source` with its
// bottom-right tile white, `shown` a copy, `tileBuf` and the tile size. `scaled` is in device
// pixels, `scale` times the layout's logical sizes.
void setFilePicture(Pictures& pictures, const QImage& scaled, const FilePictureLayout& layout,
                    int32_t rows, int32_t cols, int32_t scale = 1);

// White grid lines over `shown`: two logical pixels between tiles, one at the outer edges.
void drawGridLines(Pictures& pictures, int32_t rows, int32_t cols);

// Rebuilds `shown` cell by cell from the board, then draws the grid lines. Also sets the
// board's blank to the cell that holds 0.
void redrawCells(Pictures& pictures, Board& board);

// The first step of a slide: the tile on (col, row) of `shown` into `tileBuf`.
void grabTile(Pictures& pictures, int32_t col, int32_t row);

// One frame of a slide on `shown`: the tile at its new place, the strip it left white.
void drawSlideFrame(Pictures& pictures, const SlideFrame& frame);

// The finished look: `shown` with every exactly white pixel turned silver, into `target` (which
// takes `shown`'s size and device pixel ratio). `shown` is not changed.
void drawFinishedLook(const QImage& shown, QImage& target);

} // namespace quilmo
