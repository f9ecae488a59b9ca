// SPDX-License-Identifier: GPL-3.0-or-later
// Pictures drawn at several device pixels a logical pixel, for high-density screens: every size
// the game reckons with stays logical, every drawing step lands on whole device pixels, and the
// finer density shows in the numerals and in the photos.

#include "picture/pictures.h"

#include "board/board.h"
#include "board/slide_geometry.h"
#include "picture_fixtures.h"
#include "runtime/error.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

namespace quilmo {
namespace {

// Each pixel repeated scale x scale times: a picture drawn at one device pixel a logical pixel as
// a screen of that scale would show it.
QImage pixelRepeated(const QImage& picture, int32_t scale) {
    QImage out(picture.width() * scale, picture.height() * scale, kPictureFormat);
    for (int y = 0; y < out.height(); ++y) {
        const auto* in = reinterpret_cast<const QRgb*>(picture.constScanLine(y / scale));
        auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < out.width(); ++x)
            line[x] = in[x / scale];
    }
    return out;
}

// Pixels where the two pictures differ (all of them when the sizes differ).
int64_t differingPixels(const QImage& a, const QImage& b) {
    if (a.size() != b.size()) return int64_t{a.width()} * a.height() + 1;
    int64_t n = 0;
    for (int y = 0; y < a.height(); ++y) {
        const auto* pa = reinterpret_cast<const QRgb*>(a.constScanLine(y));
        const auto* pb = reinterpret_cast<const QRgb*>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x)
            n += (pa[x] & 0xFFFFFFu) != (pb[x] & 0xFFFFFFu);
    }
    return n;
}

// Blocks of scale x scale device pixels, aligned to the logical grid, whose pixels are not all
// the same colour: none at all in a picture that was merely blown up.
int64_t mixedBlocks(const QImage& picture, int32_t scale) {
    int64_t n = 0;
    for (int by = 0; by + scale <= picture.height(); by += scale)
        for (int bx = 0; bx + scale <= picture.width(); bx += scale) {
            const QRgb first = picture.pixel(bx, by);
            bool mixed = false;
            for (int y = by; y < by + scale && !mixed; ++y)
                for (int x = bx; x < bx + scale && !mixed; ++x)
                    mixed = picture.pixel(x, y) != first;
            n += mixed;
        }
    return n;
}

// A picture of rows x cols tiles of tw x th logical pixels at `scale`, cut from a detailed photo
// drawn at one device pixel a logical pixel and blown up, with its white bottom-right tile.
Pictures patternPictures(int32_t rows, int32_t cols, int32_t tw, int32_t th, int32_t scale) {
    QImage plain = fixtures::detailedPicture(cols * tw, rows * th);
    fillPixels(plain, {(cols - 1) * tw, (rows - 1) * th, cols * tw, rows * th}, kWhite);
    Pictures p;
    p.tileWidth = tw;
    p.tileHeight = th;
    p.scale = scale;
    p.source = pixelRepeated(plain, scale);
    p.source.setDevicePixelRatio(scale);
    p.shown = p.source.copy();
    return p;
}

// The dense picture must be the plain one blown up, pixel for pixel, at the dense ratio.
void expectBlownUp(const QImage& dense, const QImage& plain, int32_t scale,
                   const std::string& what) {
    EXPECT_EQ(dense.devicePixelRatio(), scale) << what;
    EXPECT_EQ(differingPixels(dense, pixelRepeated(plain, scale)), 0) << what;
}

// Every drawing step works on logical rectangles; at a scale of s each must give exactly what it
// gives at 1, with every pixel s x s device pixels: lines a whole logical pixel wide, tiles copied
// cell for cell, slide frames offset by whole logical pixels.
TEST(PicturesAtScale, EveryDrawingStepLandsOnWholeDevicePixels) {
    struct Case {
        int32_t rows, cols, tw, th, scale;
    };
    const Case cases[] = {
        {4, 4, 50, 50, 2}, {3, 5, 13, 7, 3},
        {2, 4, 3, 7, 2},   {3, 3, 2, 2, 4}, // two-pixel tiles: the lines cover everything
        {5, 2, 21, 34, 2},
    };
    for (const Case& c : cases) {
        const std::string what = std::to_string(c.rows) + " x " + std::to_string(c.cols) +
                                 " tiles of " + std::to_string(c.tw) + " x " +
                                 std::to_string(c.th) + " at " + std::to_string(c.scale);
        Pictures plain = patternPictures(c.rows, c.cols, c.tw, c.th, 1);
        Pictures dense = patternPictures(c.rows, c.cols, c.tw, c.th, c.scale);
        ASSERT_EQ(dense.width(), plain.width()) << what;
        ASSERT_EQ(dense.height(), plain.height()) << what;

        drawGridLines(plain, c.rows, c.cols);
        drawGridLines(dense, c.rows, c.cols);
        expectBlownUp(dense.shown, plain.shown, c.scale, what + ", grid lines");

        Board board;
        board.rows = c.rows;
        board.cols = c.cols;
        resetBoard(board);
        RandomEngine random(7);
        mixTiles(board, 400, random);
        Board denseBoard = board;
        redrawCells(plain, board);
        redrawCells(dense, denseBoard);
        EXPECT_EQ(denseBoard.blankCol, board.blankCol) << what;
        EXPECT_EQ(denseBoard.blankRow, board.blankRow) << what;
        expectBlownUp(dense.shown, plain.shown, c.scale, what + ", redrawn");

        // Slides into the blank from each side in turn, frame by frame; the buffers stay the same.
        const uchar* shownBits = dense.shown.constBits();
        const Cell sides[] = {{0, -1}, {1, 0}, {0, 1}, {-1, 0}};
        constexpr int32_t kFrames = 5;
        for (int32_t i = 0; i < 8; ++i) {
            const Cell side = sides[i % 4];
            const int32_t col = board.blankCol + side.col;
            const int32_t row = board.blankRow + side.row;
            if (col < 1 || col > c.cols || row < 1 || row > c.rows) continue;
            const SlideDirection dir = slideDirection(col, row, board.blankCol, board.blankRow);
            const int32_t size =
                dir == SlideDirection::Down || dir == SlideDirection::Up ? c.th : c.tw;
            grabTile(plain, col, row);
            grabTile(dense, col, row);
            expectBlownUp(dense.tileBuf, plain.tileBuf, c.scale, what + ", tile grabbed");
            for (int32_t k = 1; k <= kFrames; ++k) {
                const SlideFrame frame = slideFrame(dir, col, row, board.blankCol, board.blankRow,
                                                    c.tw, c.th, slideOffset(k, size, kFrames));
                drawSlideFrame(plain, frame);
                drawSlideFrame(dense, frame);
                expectBlownUp(dense.shown, plain.shown, c.scale,
                              what + ", slide " + std::to_string(i) + " frame " +
                                  std::to_string(k));
            }
            moveTile(board, col, row, board.blankCol, board.blankRow);
        }
        EXPECT_EQ(dense.shown.constBits(), shownBits) << what << ": no new buffer for a slide";

        QImage plainDone;
        QImage denseDone;
        drawFinishedLook(plain.shown, plainDone);
        drawFinishedLook(dense.shown, denseDone);
        expectBlownUp(denseDone, plainDone, c.scale, what + ", finished look");
    }
}

// Rows and columns (device pixels) of a tile that are not teal: where its numeral stands.
struct Box {
    int top = 1 << 30, bottom = -1, left = 1 << 30, right = -1;
};
Box numeralBox(const QImage& picture, int x0, int y0, int size) {
    Box box;
    for (int y = y0; y < y0 + size; ++y)
        for (int x = x0; x < x0 + size; ++x)
            if (picture.pixel(x, y) != kTeal) {
                box.top = std::min(box.top, y - y0);
                box.bottom = std::max(box.bottom, y - y0);
                box.left = std::min(box.left, x - x0);
                box.right = std::max(box.right, x - x0);
            }
    return box;
}

TEST(PicturesAtScale, NumeralsAreDrawnAtTheFinerDensityInTheSameLogicalTiles) {
    struct Case {
        int32_t rows, cols, clientW, clientH, scale;
    };
    const Case cases[] = {
        {4, 4, 666, 580, 2},   {2, 2, 666, 580, 2}, {3, 5, 400, 300, 3},
        {30, 30, 400, 260, 2}, // 11-pixel tiles, a 3-pixel font cell at one to one
        {7, 13, 900, 700, 2},
    };
    for (const Case& c : cases) {
        const std::string what = std::to_string(c.rows) + " x " + std::to_string(c.cols) + " at " +
                                 std::to_string(c.scale);
        Pictures plain;
        makeNumbersPicture(plain, c.rows, c.cols, c.clientW, c.clientH);
        Pictures dense;
        makeNumbersPicture(dense, c.rows, c.cols, c.clientW, c.clientH, c.scale);
        const int32_t s = c.scale;
        const int32_t a = dense.tileWidth;
        // Every logical size as at one to one.
        EXPECT_EQ(dense.tileWidth, plain.tileWidth) << what;
        EXPECT_EQ(dense.tileHeight, plain.tileHeight) << what;
        EXPECT_EQ(dense.width(), plain.source.width()) << what;
        EXPECT_EQ(dense.height(), plain.source.height()) << what;
        EXPECT_EQ(dense.scale, s) << what;
        // The bitmaps s times larger, at the screen's ratio.
        EXPECT_EQ(dense.source.size(), plain.source.size() * s) << what;
        EXPECT_EQ(dense.tileBuf.size(), QSize(a, a) * s) << what;
        for (const QImage* image : {&dense.source, &dense.shown, &dense.tileBuf})
            EXPECT_EQ(image->devicePixelRatio(), s) << what;
        EXPECT_TRUE(dense.shown == dense.source) << what;

        // Each numeral where the one-to-one numeral stands, give or take the font's hinting, and
        // as much larger as the density.
        const int32_t device = a * s;
        for (int32_t v = 1; v < c.rows * c.cols; ++v) {
            const int32_t col = (v - 1) % c.cols;
            const int32_t row = (v - 1) / c.cols;
            const Box big = numeralBox(dense.source, col * device, row * device, device);
            const Box small = numeralBox(plain.source, col * a, row * a, a);
            ASSERT_GE(big.bottom, big.top) << what << ": no numeral on tile " << v;
            ASSERT_GE(small.bottom, small.top) << what << ": tile " << v;
            const int32_t slack = 2 * s;
            EXPECT_NEAR(big.top, small.top * s, slack) << what << ", tile " << v;
            EXPECT_NEAR(big.bottom, small.bottom * s + s - 1, slack) << what << ", tile " << v;
            EXPECT_NEAR(big.left, small.left * s, slack) << what << ", tile " << v;
            EXPECT_NEAR(big.right, small.right * s + s - 1, slack) << what << ", tile " << v;
        }
        // The blank tile: exactly its device cell is white.
        const int32_t x0 = (c.cols - 1) * device;
        const int32_t y0 = (c.rows - 1) * device;
        int64_t white = 0;
        for (int y = y0; y < y0 + device; ++y)
            for (int x = x0; x < x0 + device; ++x)
                white += dense.source.pixel(x, y) == kWhite;
        EXPECT_EQ(white, int64_t{device} * device) << what;
        EXPECT_NE(dense.source.pixel(x0 - 1, y0), kWhite) << what;
        EXPECT_NE(dense.source.pixel(x0, y0 - 1), kWhite) << what;

        // Not a one-to-one picture blown up: the numerals' edges fall inside the logical pixels.
        EXPECT_GT(mixedBlocks(dense.source, s), 0) << what;
    }
}

TEST(PicturesAtScale, APhotoGivesItsPixelsAtTheFinerDensity) {
    struct Case {
        int w, h;
        int32_t rows, cols, clientW, clientH, scale;
        bool larger; // the photo has more pixels than even the dense picture
    };
    const Case cases[] = {
        {1500, 1000, 4, 4, 666, 580, 2, true},  {1000, 1500, 3, 5, 666, 580, 2, true},
        {3000, 2000, 4, 3, 900, 700, 3, true},  {97, 61, 6, 4, 900, 700, 2, false},
        {1301, 977, 30, 30, 666, 580, 2, true},
    };
    for (const Case& c : cases) {
        const std::string what =
            std::to_string(c.w) + " x " + std::to_string(c.h) + " at " + std::to_string(c.scale);
        // Every pixel says where it is.
        QImage photo(c.w, c.h, kPictureFormat);
        for (int y = 0; y < c.h; ++y)
            for (int x = 0; x < c.w; ++x)
                photo.setPixel(x, y, qRgb(x & 0xFF, y & 0xFF, ((x >> 8) << 4) | (y >> 8)));
        Pictures p;
        makeFilePicture(p, photo, c.rows, c.cols, c.clientW, c.clientH, c.scale);
        const FilePictureLayout layout =
            filePictureLayout(c.w, c.h, c.rows, c.cols, c.clientW, c.clientH);
        const int32_t s = c.scale;
        EXPECT_EQ(p.tileWidth, layout.tileWidth) << what;
        EXPECT_EQ(p.tileHeight, layout.tileHeight) << what;
        EXPECT_EQ(p.width(), layout.tileWidth * c.cols) << what;
        EXPECT_EQ(p.height(), layout.tileHeight * c.rows) << what;
        ASSERT_EQ(p.source.size(), QSize(p.width(), p.height()) * s) << what;
        EXPECT_EQ(p.source.devicePixelRatio(), s) << what;
        EXPECT_EQ(p.tileBuf.size(), QSize(p.tileWidth, p.tileHeight) * s) << what;

        // Stretched to s times the logical size by the same rule, then cut: each device pixel
        // comes from where that stretch takes it, and the blank is its whole device cell.
        const std::vector<int32_t> xs = stretchSources(c.w, layout.scaled.width * s);
        const std::vector<int32_t> ys = stretchSources(c.h, layout.scaled.height * s);
        const QRect blank((c.cols - 1) * p.tileWidth * s, (c.rows - 1) * p.tileHeight * s,
                          p.tileWidth * s, p.tileHeight * s);
        int64_t wrong = 0;
        for (int y = 0; y < p.source.height(); ++y)
            for (int x = 0; x < p.source.width(); ++x) {
                const QRgb want = blank.contains(x, y) ? kWhite
                                                       : photo.pixel(xs[static_cast<size_t>(x)],
                                                                     ys[static_cast<size_t>(y)]);
                wrong += p.source.pixel(x, y) != want;
            }
        EXPECT_EQ(wrong, 0) << what;

        // A large photo shows s times as many of its columns and rows as at one to one.
        if (c.larger) {
            const auto distinct = [](const std::vector<int32_t>& v, int32_t n) {
                return std::set<int32_t>(v.begin(), v.begin() + n).size();
            };
            const std::vector<int32_t> plainXs = stretchSources(c.w, layout.scaled.width);
            const std::vector<int32_t> plainYs = stretchSources(c.h, layout.scaled.height);
            EXPECT_EQ(distinct(xs, p.width() * s), distinct(plainXs, p.width()) * s) << what;
            EXPECT_EQ(distinct(ys, p.height() * s), distinct(plainYs, p.height()) * s) << what;
            EXPECT_GT(mixedBlocks(p.source, s), 0) << what;
        }
    }
}

TEST(PicturesAtScale, ARefusedPictureKeepsTheScaleItHad) {
    Pictures p;
    makeNumbersPicture(p, 3, 3, 400, 300, 2);
    const QImage source = p.source.copy();
    QImage wide(3000, 20, kPictureFormat); // less than a pixel a row on 30 rows
    wide.fill(Qt::red);
    EXPECT_THROW(makeFilePicture(p, wide, 30, 30, 666, 580, 3), QuilmoError);
    EXPECT_EQ(p.scale, 2);
    EXPECT_EQ(p.source.devicePixelRatio(), 2);
    EXPECT_TRUE(p.source == source);
    EXPECT_EQ(p.width(), source.width() / 2);
}

// At one to one nothing carries a ratio of its own: the pictures are those of before.
TEST(PicturesAtScale, OneToOneIsTheDefault) {
    Pictures numbers;
    makeNumbersPicture(numbers, 4, 4, 666, 580);
    Pictures photo;
    makeFilePicture(photo, fixtures::detailedPicture(300, 200), 3, 3, 666, 580);
    for (const Pictures* p : {&numbers, &photo}) {
        EXPECT_EQ(p->scale, 1);
        EXPECT_EQ(p->width(), p->source.width());
        EXPECT_EQ(p->height(), p->source.height());
        for (const QImage* image : {&p->source, &p->shown, &p->tileBuf})
            EXPECT_EQ(image->devicePixelRatio(), 1);
    }
}

} // namespace
} // namespace quilmo
