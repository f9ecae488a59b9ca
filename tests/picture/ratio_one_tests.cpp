// SPDX-License-Identifier: GPL-3.0-or-later
// The pictures as a screen at one device pixel per logical pixel gets them: every step from
// building a picture to the finished look, for several grids and window sizes. A numeral's exact
// pixels belong to the font rasteriser, so the numbered tiles are checked by what must hold under
// any of them: the teal face, the ink only in the middle of its tile and in the pen's colours, the
// same numeral drawn the same wherever its tile stands. Every later step is checked pixel for
// pixel against what it must make of the picture before it.

#include "picture/pictures.h"

#include "board/board.h"
#include "board/slide_geometry.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace quilmo {
namespace {

std::string hex(QRgb colour) {
    char text[8];
    std::snprintf(text, sizeof text, "#%06x", colour & 0xFFFFFFu);
    return text;
}

// Empty when `got` is `want` (sizes and colours), else the first pixel that differs and how many
// do.
std::string difference(const QImage& got, const QImage& want) {
    if (got.size() != want.size())
        return "size " + std::to_string(got.width()) + " x " + std::to_string(got.height()) +
               ", want " + std::to_string(want.width()) + " x " + std::to_string(want.height());
    std::string first;
    int64_t count = 0;
    for (int y = 0; y < got.height(); ++y) {
        const auto* g = reinterpret_cast<const QRgb*>(got.constScanLine(y));
        const auto* w = reinterpret_cast<const QRgb*>(want.constScanLine(y));
        for (int x = 0; x < got.width(); ++x) {
            if ((g[x] & 0xFFFFFFu) == (w[x] & 0xFFFFFFu)) continue;
            if (count++ == 0)
                first = "pixel (" + std::to_string(x) + ", " + std::to_string(y) + ") is " +
                        hex(g[x]) + ", want " + hex(w[x]);
        }
    }
    return count == 0 ? std::string() : first + " (" + std::to_string(count) + " pixels differ)";
}

// What the grid lines make of `picture`: white on the first and last pixel row and column of
// every tile, two pixels between tiles and one at the edges.
QImage withGridLines(QImage picture, int32_t tw, int32_t th) {
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (y % th == 0 || y % th == th - 1 || x % tw == 0 || x % tw == tw - 1)
                picture.setPixel(x, y, kWhite);
    return picture;
}

// What a redraw makes of the board: each tile from its home cell in `source`, the blank white,
// then the grid lines.
QImage redrawn(const QImage& source, const Board& board, int32_t tw, int32_t th) {
    QImage out(source.size(), kPictureFormat);
    for (int32_t r = 1; r <= board.rows; ++r)
        for (int32_t c = 1; c <= board.cols; ++c) {
            const int32_t v = board.at(r, c);
            const Cell home = v == 0 ? Cell{} : homeOf(v, board.cols);
            for (int y = 0; y < th; ++y)
                for (int x = 0; x < tw; ++x)
                    out.setPixel(
                        (c - 1) * tw + x, (r - 1) * th + y,
                        v == 0 ? kWhite
                               : source.pixel((home.col - 1) * tw + x, (home.row - 1) * th + y));
        }
    return withGridLines(out, tw, th);
}

// The game's steps on a built picture, each checked against what it must give: the grid lines, a
// mix redrawn, one whole slide of 7 frames (the same as the moved board redrawn), the finished
// look (exact white turned silver, nothing else changed).
void expectSteps(Pictures& p, int32_t rows, int32_t cols, const std::string& what) {
    const int32_t tw = p.tileWidth;
    const int32_t th = p.tileHeight;
    EXPECT_EQ(p.source.devicePixelRatio(), 1) << what << ": source";
    EXPECT_EQ(p.shown.devicePixelRatio(), 1) << what << ": shown";
    EXPECT_EQ(p.tileBuf.devicePixelRatio(), 1) << what << ": tile buffer";
    EXPECT_EQ(p.tileBuf.size(), QSize(tw, th)) << what << ": tile buffer";
    EXPECT_EQ(difference(p.shown, p.source), "") << what << ": shown is not the source";

    Board board;
    board.rows = rows;
    board.cols = cols;
    resetBoard(board);
    drawGridLines(p, rows, cols);
    EXPECT_EQ(difference(p.shown, withGridLines(p.source, tw, th)), "") << what << ": grid lines";

    RandomEngine random(11);
    mixTiles(board, 300, random);
    const Board mixed = board;
    redrawCells(p, board);
    EXPECT_EQ(board.blankCol, mixed.blankCol) << what;
    EXPECT_EQ(board.blankRow, mixed.blankRow) << what;
    EXPECT_EQ(difference(p.shown, redrawn(p.source, board, tw, th)), "") << what << ": redrawn";

    const int32_t col = board.blankCol > 1 ? board.blankCol - 1 : board.blankCol + 1;
    const int32_t row = board.blankRow;
    const SlideDirection dir = slideDirection(col, row, board.blankCol, board.blankRow);
    grabTile(p, col, row);
    for (int32_t k = 1; k <= 7; ++k)
        drawSlideFrame(p, slideFrame(dir, col, row, board.blankCol, board.blankRow, tw, th,
                                     slideOffset(k, tw, 7)));
    moveTile(board, col, row, board.blankCol, board.blankRow);
    EXPECT_EQ(difference(p.shown, redrawn(p.source, board, tw, th)), "")
        << what << ": after sliding the tile on column " << col << ", row " << row;

    QImage finished;
    drawFinishedLook(p.shown, finished);
    QImage silvered = p.shown.copy();
    for (int y = 0; y < silvered.height(); ++y)
        for (int x = 0; x < silvered.width(); ++x)
            if ((silvered.pixel(x, y) & 0xFFFFFFu) == (kWhite & 0xFFFFFFu))
                silvered.setPixel(x, y, kSilver);
    EXPECT_EQ(finished.devicePixelRatio(), 1) << what << ": finished look";
    EXPECT_EQ(difference(finished, silvered), "") << what << ": finished look";
}

// Antialiased ink is the silver pen over the teal face: each channel between the two.
bool isInk(QRgb c) {
    const auto within = [](int v, int a, int b) {
        return v >= std::min(a, b) && v <= std::max(a, b);
    };
    return within(qRed(c), qRed(kTeal), qRed(kSilver)) &&
           within(qGreen(c), qGreen(kTeal), qGreen(kSilver)) &&
           within(qBlue(c), qBlue(kTeal), qBlue(kSilver)) && c != kTeal;
}

// A numbered tile as seen: where its ink stands (tile pixels), how much of it, and the first
// pixel of a colour neither teal nor ink.
struct TileInk {
    int left = 1 << 30, top = 1 << 30, right = -1, bottom = -1;
    int ink = 0;
    int silver = 0;
    std::string badPixel;
    int width() const { return right - left + 1; }
    int height() const { return bottom - top + 1; }
};

TileInk tileInk(const QImage& picture, int32_t col, int32_t row, int32_t a) {
    TileInk t;
    for (int y = 0; y < a; ++y)
        for (int x = 0; x < a; ++x) {
            const QRgb c = picture.pixel((col - 1) * a + x, (row - 1) * a + y) | 0xFF000000u;
            if (c == kTeal) continue;
            if (!isInk(c)) {
                if (t.badPixel.empty())
                    t.badPixel =
                        "(" + std::to_string(x) + ", " + std::to_string(y) + ") is " + hex(c);
                continue;
            }
            ++t.ink;
            t.silver += c == kSilver;
            t.left = std::min(t.left, x);
            t.right = std::max(t.right, x);
            t.top = std::min(t.top, y);
            t.bottom = std::max(t.bottom, y);
        }
    return t;
}

bool sameTile(const QImage& a, int32_t colA, int32_t rowA, const QImage& b, int32_t colB,
              int32_t rowB, int32_t size) {
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
            if (a.pixel((colA - 1) * size + x, (rowA - 1) * size + y) !=
                b.pixel((colB - 1) * size + x, (rowB - 1) * size + y))
                return false;
    return true;
}

// The numbered picture itself: sizes from the window, every numbered tile teal with its numeral's
// ink in the middle box a font of its cell can reach and nowhere else, the blank white.
void expectNumberedSource(const Pictures& p, int32_t rows, int32_t cols, int32_t clientW,
                          int32_t clientH, const std::string& what) {
    const int32_t a = numberTileSize(clientW, clientH, rows, cols);
    const int32_t digits = numberDigits(rows, cols);
    const int32_t cell = a / digits; // the font's character cell: ascent + descent at most this
    ASSERT_EQ(p.tileWidth, a) << what;
    ASSERT_EQ(p.tileHeight, a) << what;
    ASSERT_EQ(p.scale, 1) << what;
    ASSERT_EQ(p.source.size(), QSize(cols * a, rows * a)) << what;
    ASSERT_EQ(p.source.format(), kPictureFormat) << what;

    // The ink stays within the font's cell, centred in the tile (give a pixel for hinting), and
    // across the middle: a digit is at most 0.75 of a cell wide with its spacing.
    const int boxTop = (a - cell) / 2 - 1;
    const int boxBottom = (a + cell + 1) / 2;
    const int halfWidth = std::min(digits * cell * 3 / 8 + 2, a / 2 - 1);
    const int boxLeft = a / 2 - halfWidth;
    const int boxRight = a - 1 - boxLeft;
    std::vector<TileInk> inks(static_cast<size_t>(rows * cols));
    for (int32_t v = 1; v < rows * cols; ++v) {
        const Cell home = homeOf(v, cols);
        const std::string tile = what + ", tile " + std::to_string(v);
        const TileInk t = tileInk(p.source, home.col, home.row, a);
        inks[static_cast<size_t>(v)] = t;
        EXPECT_EQ(t.badPixel, "") << tile << ": a pixel neither teal nor silver ink";
        ASSERT_GT(t.ink, 0) << tile << ": no numeral";
        EXPECT_GE(t.top, boxTop) << tile << ": ink above the font's cell";
        EXPECT_LE(t.bottom, boxBottom) << tile << ": ink below the font's cell";
        EXPECT_GE(t.left, boxLeft) << tile << ": ink left of the middle";
        EXPECT_LE(t.right, boxRight) << tile << ": ink right of the middle";
        // Centred both ways: the room on either side of the ink differs by no more than a
        // digit's side bearings, or its room above and below the figures in the font's cell.
        const int slack = std::max(2, cell / 5);
        EXPECT_NEAR(t.left, a - 1 - t.right, slack) << tile << ": off centre across";
        EXPECT_NEAR(t.top, a - 1 - t.bottom, slack) << tile << ": off centre up and down";
        if (cell >= 10) {
            // A font as large as its cell allows: digits stand over half the cell, with solid
            // pen-coloured stems.
            EXPECT_GE(2 * t.height(), cell) << tile << ": numeral too small for its cell";
            EXPECT_GT(t.silver, 0) << tile << ": no pixel in the pen's silver";
        }
    }
    if (cell >= 10 && rows * cols - 1 >= 10) {
        // Reading order: 1 to 9 are one digit, narrower than any numeral of two.
        int oneDigit = 0;
        int twoDigits = 1 << 30;
        for (int32_t v = 1; v < std::min(rows * cols, 100); ++v) {
            const int width = inks[static_cast<size_t>(v)].width();
            if (v < 10)
                oneDigit = std::max(oneDigit, width);
            else
                twoDigits = std::min(twoDigits, width);
        }
        EXPECT_LT(oneDigit, twoDigits) << what << ": widest of 1 to 9 against narrowest of 10 on";
    }
    for (int y = (rows - 1) * a; y < rows * a; ++y)
        for (int x = (cols - 1) * a; x < cols * a; ++x)
            ASSERT_EQ(p.source.pixel(x, y), kWhite)
                << what << ": blank tile pixel (" << x << ", " << y << ")";
}

TEST(PicturesAtRatioOne, NumberedPicturesKeepTheirLayoutThroughEveryStep) {
    struct Case {
        int32_t rows, cols, clientW, clientH;
    };
    const Case cases[] = {
        {4, 4, 666, 580}, {2, 2, 666, 580},   {30, 30, 666, 580},
        {3, 5, 400, 300}, {30, 2, 666, 1200}, {7, 13, 900, 700},
    };
    for (const Case& c : cases) {
        const std::string what = std::to_string(c.rows) + " x " + std::to_string(c.cols) + " in " +
                                 std::to_string(c.clientW) + " x " + std::to_string(c.clientH);
        Pictures p;
        makeNumbersPicture(p, c.rows, c.cols, c.clientW, c.clientH);
        expectNumberedSource(p, c.rows, c.cols, c.clientW, c.clientH, what);

        // A grid one column wider (or narrower) with the same tile and number of digits: each
        // numeral is drawn the same on whichever cell its tile has there.
        int32_t otherCols = c.cols + 1;
        const auto sameFont = [&](int32_t cols) {
            return numberTileSize(c.clientW, c.clientH, c.rows, cols) == p.tileWidth &&
                   numberDigits(c.rows, cols) == numberDigits(c.rows, c.cols);
        };
        if (!sameFont(otherCols)) otherCols = c.cols - 1;
        ASSERT_TRUE(sameFont(otherCols)) << what << ": no neighbouring grid with the same font";
        Pictures other;
        makeNumbersPicture(other, c.rows, otherCols, c.clientW, c.clientH);
        const int32_t shared = std::min(c.cols, otherCols) * c.rows;
        for (int32_t v = 1; v < shared; ++v) {
            const Cell here = homeOf(v, c.cols);
            const Cell there = homeOf(v, otherCols);
            EXPECT_TRUE(sameTile(p.source, here.col, here.row, other.source, there.col, there.row,
                                 p.tileWidth))
                << what << ": tile " << v << " differs from itself in a grid of " << otherCols
                << " columns";
        }

        expectSteps(p, c.rows, c.cols, what);
    }
}

// A photo-like picture: every pixel different, so a row or column taken from the wrong place
// shows.
QImage patternPhoto(int w, int h) {
    QImage photo(w, h, kPictureFormat);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            photo.setPixel(x, y, qRgb((x * 7 + y) % 256, (y * 5 + x / 3) % 256, (x ^ y) % 256));
    return photo;
}

TEST(PicturesAtRatioOne, FilePicturesKeepTheirPixelsThroughEveryStep) {
    struct Case {
        int w, h;
        int32_t rows, cols, clientW, clientH;
    };
    const Case cases[] = {
        {1024, 768, 4, 4, 666, 580},
        {300, 700, 3, 5, 666, 580},
        {97, 61, 6, 4, 900, 700},
    };
    for (const Case& c : cases) {
        const std::string what = std::to_string(c.w) + " x " + std::to_string(c.h) + ", " +
                                 std::to_string(c.rows) + " x " + std::to_string(c.cols);
        const QImage photo = patternPhoto(c.w, c.h);
        Pictures p;
        makeFilePicture(p, photo, c.rows, c.cols, c.clientW, c.clientH);
        const FilePictureLayout layout =
            filePictureLayout(c.w, c.h, c.rows, c.cols, c.clientW, c.clientH);
        ASSERT_EQ(p.tileWidth, layout.tileWidth) << what;
        ASSERT_EQ(p.tileHeight, layout.tileHeight) << what;
        ASSERT_EQ(p.scale, 1) << what;

        // The photo stretched to the window by nearest neighbour, cut to whole tiles, the last
        // tile white.
        const std::vector<int32_t> xs = stretchSources(c.w, layout.scaled.width);
        const std::vector<int32_t> ys = stretchSources(c.h, layout.scaled.height);
        const int32_t tw = layout.tileWidth;
        const int32_t th = layout.tileHeight;
        QImage want(c.cols * tw, c.rows * th, kPictureFormat);
        for (int y = 0; y < want.height(); ++y)
            for (int x = 0; x < want.width(); ++x) {
                const bool blank = x >= (c.cols - 1) * tw && y >= (c.rows - 1) * th;
                want.setPixel(
                    x, y,
                    blank ? kWhite
                          : photo.pixel(xs[static_cast<size_t>(x)], ys[static_cast<size_t>(y)]));
            }
        EXPECT_EQ(difference(p.source, want), "") << what << ": source";

        expectSteps(p, c.rows, c.cols, what);
    }
}

} // namespace
} // namespace quilmo
