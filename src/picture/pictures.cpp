// SPDX-License-Identifier: GPL-3.0-or-later
#include "picture/pictures.h"

#include "runtime/error.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>

#include <algorithm>
#include <cstring>

namespace quilmo {

namespace {

Rect clipped(const Rect& r, int32_t width, int32_t height) {
    return {std::max(r.left, 0), std::max(r.top, 0), std::min(r.right, width),
            std::min(r.bottom, height)};
}

Rect cellRect(int32_t col, int32_t row, int32_t tw, int32_t th) {
    return {(col - 1) * tw, (row - 1) * th, col * tw, row * th};
}

// A font whose character cell (ascent + descent) is at most `cellHeight` pixels, as large as that
// allows: the numerals are sized by their cell, not by their em.
QFont numeralFont(int32_t cellHeight) {
    QFont font(QStringLiteral("Liberation Sans"));
    font.setStyleHint(QFont::SansSerif);
    int32_t size = std::max(cellHeight, 1);
    font.setPixelSize(size);
    while (size > 1 && QFontMetrics(font).height() > cellHeight) {
        --size;
        font.setPixelSize(size);
    }
    return font;
}

// The same pixels as `picture`, without its device pixel ratio: a painter on it works in device
// pixels. Valid while `picture` keeps its buffer.
QImage devicePixels(QImage& picture) {
    return QImage(picture.bits(), picture.width(), picture.height(), picture.bytesPerLine(),
                  picture.format());
}

// `shown` as a fresh copy of `source`, in the buffer it already has when the size is the same.
void copyShownFromSource(Pictures& pictures) {
    const QImage& source = pictures.source;
    ensureSize(pictures.shown, source.width(), source.height(), source.devicePixelRatio());
    copyPixels(source, {0, 0, source.width(), source.height()}, pictures.shown, 0, 0);
}

} // namespace

void ensureSize(QImage& picture, int32_t width, int32_t height, qreal ratio) {
    if (picture.width() != width || picture.height() != height ||
        picture.format() != kPictureFormat)
        picture = QImage(std::max(width, 0), std::max(height, 0), kPictureFormat);
    // Only a change of ratio touches the image; the same ratio again costs nothing.
    picture.setDevicePixelRatio(ratio);
}

void copyPixels(const QImage& from, const Rect& rect, QImage& to, int32_t x, int32_t y) {
    // Clip the source rectangle, then the destination, moving both together.
    Rect src = clipped(rect, from.width(), from.height());
    x += src.left - rect.left;
    y += src.top - rect.top;
    const int32_t dx0 = std::max(x, 0);
    const int32_t dy0 = std::max(y, 0);
    src.left += dx0 - x;
    src.top += dy0 - y;
    const int32_t w = std::min(src.width(), to.width() - dx0);
    const int32_t h = std::min(src.height(), to.height() - dy0);
    if (w <= 0 || h <= 0) return;
    const size_t bytes = static_cast<size_t>(w) * sizeof(QRgb);
    // Stepped from the first line: scanLine() checks the sharing again on every line, which a
    // slide would pay on each line of every frame.
    const qsizetype inStride = from.bytesPerLine();
    const qsizetype outStride = to.bytesPerLine();
    uchar* out = to.bits() + dy0 * outStride + static_cast<qsizetype>(dx0 * sizeof(QRgb));
    const uchar* in =
        from.constBits() + src.top * inStride + static_cast<qsizetype>(src.left * sizeof(QRgb));
    for (int32_t i = 0; i < h; ++i, out += outStride, in += inStride)
        std::memmove(out, in, bytes);
}

void fillPixels(QImage& picture, const Rect& rect, QRgb colour) {
    const Rect r = clipped(rect, picture.width(), picture.height());
    if (r.width() <= 0 || r.height() <= 0) return;
    const qsizetype stride = picture.bytesPerLine();
    uchar* line = picture.bits() + r.top * stride;
    for (int32_t y = r.top; y < r.bottom; ++y, line += stride) {
        auto* pixels = reinterpret_cast<QRgb*>(line);
        std::fill(pixels + r.left, pixels + r.right, colour);
    }
}

void makeNumbersPicture(Pictures& pictures, int32_t rows, int32_t cols, int32_t clientW,
                        int32_t clientH, int32_t scale) {
    const int32_t tile = numberTileSize(clientW, clientH, rows, cols);
    const int32_t digits = numberDigits(rows, cols);
    pictures.tileHeight = tile;
    pictures.tileWidth = tile;
    pictures.scale = scale;
    // The tile and the font's cell in device pixels: the numerals are laid out in them.
    const int32_t a = tile * scale;
    ensureSize(pictures.source, cols * a, rows * a, scale);
    pictures.source.fill(kTeal);
    {
        QImage canvas = devicePixels(pictures.source);
        QPainter painter(&canvas);
        painter.setFont(numeralFont(tile / digits * scale));
        painter.setPen(QColor(kSilver));
        painter.setBackgroundMode(Qt::OpaqueMode);
        painter.setBackground(QColor(kTeal));
        const QFontMetrics metrics = painter.fontMetrics();
        int32_t m = 0;
        for (int32_t r = 1; r <= rows; ++r) {
            for (int32_t c = 1; c <= cols; ++c) {
                const QString s = QString::number(++m);
                const int32_t w = metrics.horizontalAdvance(s);
                const int32_t h = metrics.height();
                const int32_t x = (a - w) / 2 + (c - 1) * a;
                const int32_t y = (a - h) / 2 + (r - 1) * a;
                painter.drawText(x, y + metrics.ascent(), s);
            }
        }
    }
    fillPixels(pictures.source, cellRect(cols, rows, a, a), kWhite);
    ensureSize(pictures.tileBuf, a, a, scale);
    copyShownFromSource(pictures);
}

FilePictureLayout checkedFilePictureLayout(int32_t imageW, int32_t imageH, int32_t rows,
                                           int32_t cols, int32_t clientW, int32_t clientH) {
    const FilePictureLayout layout =
        filePictureLayout(imageW, imageH, rows, cols, clientW, clientH);
    // A picture scaled smaller than one pixel a tile would leave nothing to play with.
    if (layout.tileWidth <= 0 || layout.tileHeight <= 0)
        throw QuilmoError(
            Message{message_context::kError,
                    QUILMO_TRANSLATE_NOOP("Error", "The picture is too small for a grid "
                                                   "of this size")});
    return layout;
}

std::vector<int32_t> stretchSources(int32_t from, int32_t to) {
    std::vector<int32_t> sources(static_cast<size_t>(std::max(to, 0)));
    if (from <= 0 || to <= 0) return sources;
    // Ask QImage itself: a line whose pixels hold their own index, stretched as makeFilePicture
    // stretches, so a picture sampled by these indices has exactly the pixels of a whole one
    // scaled (QImage::scaled treats each axis on its own). Index + 1, so that 0 stays "unset".
    QImage line(from, 1, kPictureFormat);
    auto* in = reinterpret_cast<QRgb*>(line.scanLine(0));
    for (int32_t x = 0; x < from; ++x)
        in[x] = 0xFF000000u | static_cast<QRgb>(x + 1);
    const QImage stretched = line.scaled(to, 1, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    const auto* out = reinterpret_cast<const QRgb*>(stretched.constScanLine(0));
    for (int32_t x = 0; x < to; ++x) {
        const int32_t index = static_cast<int32_t>(out[x] & 0xFFFFFFu) - 1;
        sources[static_cast<size_t>(x)] = std::clamp(index, 0, from - 1);
    }
    return sources;
}

void setFilePicture(Pictures& pictures, const QImage& scaled, const FilePictureLayout& layout,
                    int32_t rows, int32_t cols, int32_t scale) {
    pictures.tileWidth = layout.tileWidth;
    pictures.tileHeight = layout.tileHeight;
    pictures.scale = scale;
    const int32_t tw = layout.tileWidth * scale;
    const int32_t th = layout.tileHeight * scale;
    ensureSize(pictures.source, tw * cols, th * rows, scale);
    copyPixels(scaled, {0, 0, tw * cols, th * rows}, pictures.source, 0, 0);
    fillPixels(pictures.source, cellRect(cols, rows, tw, th), kWhite);
    ensureSize(pictures.tileBuf, tw, th, scale);
    copyShownFromSource(pictures);
}

void makeFilePicture(Pictures& pictures, const QImage& image, int32_t rows, int32_t cols,
                     int32_t clientW, int32_t clientH, int32_t scale) {
    const FilePictureLayout layout =
        checkedFilePictureLayout(image.width(), image.height(), rows, cols, clientW, clientH);
    const QImage scaled = image
                              .scaled(layout.scaled.width * scale, layout.scaled.height * scale,
                                      Qt::IgnoreAspectRatio, Qt::FastTransformation)
                              .convertToFormat(kPictureFormat);
    setFilePicture(pictures, scaled, layout, rows, cols, scale);
}

void drawGridLines(Pictures& pictures, int32_t rows, int32_t cols) {
    QImage& shown = pictures.shown;
    const int32_t s = pictures.scale;
    const int32_t w = pictures.width();
    const int32_t h = pictures.height();
    for (int32_t k = 0; k <= rows; ++k) {
        const int32_t y = k * pictures.tileHeight;
        fillPixels(shown, deviceRect({0, y - 1, w, y + 1}, s), kWhite);
    }
    for (int32_t k = 0; k <= cols; ++k) {
        const int32_t x = k * pictures.tileWidth;
        fillPixels(shown, deviceRect({x - 1, 0, x + 1, h}, s), kWhite);
    }
}

void redrawCells(Pictures& pictures, Board& board) {
    // Whole cells only, so straight in device pixels.
    const int32_t tw = pictures.tileWidth * pictures.scale;
    const int32_t th = pictures.tileHeight * pictures.scale;
    for (int32_t r = 1; r <= board.rows; ++r) {
        for (int32_t c = 1; c <= board.cols; ++c) {
            const int32_t v = board.at(r, c);
            if (v == 0) {
                fillPixels(pictures.shown, cellRect(c, r, tw, th), kWhite);
                board.blankCol = c;
                board.blankRow = r;
            } else {
                // Straight from the home cell in `source`; going through `tileBuf` would give the
                // same pixels at twice the cost.
                const Cell home = homeOf(v, board.cols);
                copyPixels(pictures.source, cellRect(home.col, home.row, tw, th), pictures.shown,
                           (c - 1) * tw, (r - 1) * th);
            }
        }
    }
    drawGridLines(pictures, board.rows, board.cols);
}

void grabTile(Pictures& pictures, int32_t col, int32_t row) {
    const int32_t s = pictures.scale;
    const int32_t tw = pictures.tileWidth * s;
    const int32_t th = pictures.tileHeight * s;
    ensureSize(pictures.tileBuf, tw, th, s);
    copyPixels(pictures.shown, cellRect(col, row, tw, th), pictures.tileBuf, 0, 0);
}

void drawSlideFrame(Pictures& pictures, const SlideFrame& frame) {
    const int32_t s = pictures.scale;
    copyPixels(pictures.tileBuf, {0, 0, pictures.tileBuf.width(), pictures.tileBuf.height()},
               pictures.shown, frame.tile.left * s, frame.tile.top * s);
    fillPixels(pictures.shown, deviceRect(frame.strip, s), kWhite);
}

void drawFinishedLook(const QImage& shown, QImage& target) {
    ensureSize(target, shown.width(), shown.height(), shown.devicePixelRatio());
    for (int32_t y = 0; y < shown.height(); ++y) {
        const auto* in = reinterpret_cast<const QRgb*>(shown.constScanLine(y));
        auto* out = reinterpret_cast<QRgb*>(target.scanLine(y));
        for (int32_t x = 0; x < shown.width(); ++x)
            out[x] = (in[x] & 0xFFFFFFu) == (kWhite & 0xFFFFFFu) ? kSilver : in[x];
    }
}

} // namespace quilmo
