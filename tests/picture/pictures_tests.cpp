// SPDX-License-Identifier: GPL-3.0-or-later
#include "picture/pictures.h"

#include "board/board.h"
#include "runtime/error.h"

#include <gtest/gtest.h>

namespace quilmo {
namespace {

// Compares whole QRgb values and stops at the first pixel that differs from kWhite. A row of zero
// width counts as white.
bool rowAllWhite(const QImage& img, int y) {
    for (int x = 0; x < img.width(); ++x)
        if (img.pixel(x, y) != kWhite) return false;
    return true;
}

bool colAllWhite(const QImage& img, int x) {
    for (int y = 0; y < img.height(); ++y)
        if (img.pixel(x, y) != kWhite) return false;
    return true;
}

// A picture of rows x cols tiles of tw x th, each tile a colour of its own, none of them white.
Pictures colouredPictures(int32_t rows, int32_t cols, int32_t tw, int32_t th) {
    // Row r, column c gets red 10 * r and green 7 * c, so the colours differ from tile to tile as
    // long as both products stay below 256. Blue stays at 100, which keeps every one of them apart
    // from white.
    Pictures p;
    p.tileWidth = tw;
    p.tileHeight = th;
    p.source = QImage(cols * tw, rows * th, kPictureFormat);
    for (int32_t r = 1; r <= rows; ++r)
        for (int32_t c = 1; c <= cols; ++c)
            fillPixels(p.source, {(c - 1) * tw, (r - 1) * th, c * tw, r * th},
                       qRgb(10 * r, 7 * c, 100));
    // The last tile is painted over afterwards to stand for the blank. Rectangles are left, top,
    // right, bottom with the last two exclusive: for 4 x 4 tiles of 50 this is {150, 150, 200,
    // 200}.
    fillPixels(p.source, {(cols - 1) * tw, (rows - 1) * th, cols * tw, rows * th}, kWhite);
    // A deep copy, so a test can draw on shown and still compare with an untouched source.
    p.shown = p.source.copy();
    p.tileBuf = QImage(tw, th, kPictureFormat);
    return p;
}

TEST(NumbersPicture, FourByFourInTheDesignedWindow) {
    Pictures p;
    makeNumbersPicture(p, 4, 4, 666, 580);
    EXPECT_EQ(p.tileWidth, 50);
    EXPECT_EQ(p.tileHeight, 50);
    EXPECT_EQ(p.source.size(), QSize(200, 200));
    EXPECT_EQ(p.shown, p.source);
    EXPECT_EQ(p.source.format(), kPictureFormat);
    // Cells count from 0 in reading order: cell 6 has its corner at (100, 50) and holds tile 7.
    // Cell 15 is the blank and is checked separately below.
    for (int32_t cell = 0; cell < 15; ++cell) {
        const int x0 = (cell % 4) * 50;
        const int y0 = (cell / 4) * 50;
        EXPECT_EQ(p.source.pixel(x0 + 1, y0 + 1), kTeal) << "tile " << cell + 1;
        int silver = 0;
        // Both bounds start outside the tile, so the first silver pixel replaces them.
        int top = 50;
        int bottom = -1;
        for (int y = 0; y < 50; ++y)
            for (int x = 0; x < 50; ++x)
                if (p.source.pixel(x0 + x, y0 + y) == kSilver) {
                    ++silver;
                    top = std::min(top, y);
                    bottom = std::max(bottom, y);
                }
        // This check has to stand beside the two below. With no silver at all, top stays 50 and
        // bottom -1, giving a height of -50 and equal margins of 50, and both of those would pass.
        EXPECT_GT(silver, 10) << "numeral of tile " << cell + 1;
        // Two digits: the font's cell is at most 25 pixels, so the numeral is shorter than that.
        EXPECT_LT(bottom - top + 1, 25) << "tile " << cell + 1;
        // Centred: the same room above and below, give or take the font's leading.
        EXPECT_NEAR(top, 50 - 1 - bottom, 8) << "tile " << cell + 1;
    }
    for (int y = 150; y < 200; ++y)
        for (int x = 150; x < 200; ++x)
            ASSERT_EQ(p.source.pixel(x, y), kWhite);
}

TEST(NumbersPicture, LargestGridStillDrawsItsNumerals) {
    Pictures p;
    makeNumbersPicture(p, 30, 30, 400, 260); // 11-pixel tiles, 3-pixel font cell
    EXPECT_EQ(p.tileWidth, 11);
    EXPECT_EQ(p.source.size(), QSize(330, 330));
    // Counts anything that is not teal instead of looking for silver: strokes this thin may be
    // antialiased into blends that never reach the pen's full colour.
    int notTeal = 0;
    for (int y = 0; y < 11; ++y)
        for (int x = 0; x < 11; ++x)
            notTeal += p.source.pixel(x, y) != kTeal;
    EXPECT_GT(notTeal, 0);
}

TEST(NumbersPicture, TwoByTwoUsesTheWholeTileForOneDigit) {
    Pictures p;
    // The highest number here is 3, so one digit gets a cell of 50 / 1 pixels, where the 4 x 4
    // grid has 50 / 2.
    makeNumbersPicture(p, 2, 2, 666, 580);
    EXPECT_EQ(p.tileWidth, 50);
    int top = 50;
    int bottom = -1;
    for (int y = 0; y < 50; ++y)
        for (int x = 0; x < 50; ++x)
            if (p.source.pixel(x, y) == kSilver) {
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    // A one-digit numeral with a 50-pixel cell stands well over half the tile.
    EXPECT_GT(bottom - top + 1, 25);
}

TEST(GridLines, TwoPixelsBetweenTilesOneAtTheEdges) {
    Pictures p = colouredPictures(4, 4, 50, 50);
    drawGridLines(p, 4, 4);
    for (int y = 0; y < 200; ++y) {
        // Rows 0, 49, 50, 99, 100 and so on up to 199 are lines. Comparing for equality also
        // proves the other rows are not all white; in the bottom tiles the three coloured ones
        // beside the blank see to that.
        const bool line = y % 50 == 0 || y % 50 == 49;
        EXPECT_EQ(rowAllWhite(p.shown, y), line) << "row " << y;
    }
    for (int x = 0; x < 150; ++x) { // the last column of tiles holds the white blank
        const bool line = x % 50 == 0 || x % 50 == 49;
        EXPECT_EQ(colAllWhite(p.shown, x), line) << "column " << x;
    }
    EXPECT_NE(p.source.pixel(0, 0), kWhite) << "source never gets lines";
}

TEST(GridLines, TinyTilesTurnWhite) {
    // In a tile two pixels wide and high, each pixel is on a first or last row or column, so the
    // lines cover everything.
    Pictures two = colouredPictures(3, 5, 2, 2);
    drawGridLines(two, 3, 5);
    for (int y = 0; y < two.shown.height(); ++y)
        EXPECT_TRUE(rowAllWhite(two.shown, y));

    Pictures three = colouredPictures(2, 4, 3, 7);
    drawGridLines(three, 2, 4);
    for (int x = 0; x < 12; ++x) {
        // Only the middle pixel column of each tile escapes the vertical lines.
        const bool middle = x % 3 == 1;
        // Row 3 is neither the first nor the last of a 7-pixel tile, and it lies above the blank's
        // row, so white here can only come from the vertical lines. Columns 1, 4, 7 and 10 keep
        // their colour.
        EXPECT_EQ(three.shown.pixel(x, 3) == kWhite, !middle) << x;
    }
}

TEST(RedrawCells, EveryCellShowsItsTileAndTheBlankIsFound) {
    Pictures p = colouredPictures(3, 4, 20, 15);
    Board b;
    b.rows = 3;
    b.cols = 4;
    resetBoard(b);
    RandomEngine random(3);
    mixTiles(b, 500, random);
    // Keeps the blank's position as the mix left it, to compare with after the fields in b are
    // overwritten.
    const Board mixed = b;
    b.blankCol = 1; // wrong on purpose: the redraw finds the blank itself
    b.blankRow = 1;
    redrawCells(p, b);
    EXPECT_EQ(b.blankCol, mixed.blankCol);
    EXPECT_EQ(b.blankRow, mixed.blankRow);
    for (int32_t r = 1; r <= 3; ++r)
        for (int32_t c = 1; c <= 4; ++c) {
            const int32_t v = b.at(r, c);
            // Samples near the middle of the cell, clear of the grid lines on its edges: row 2,
            // column 3 is read at (50, 22).
            const QRgb inside = p.shown.pixel((c - 1) * 20 + 10, (r - 1) * 15 + 7);
            if (v == 0) {
                EXPECT_EQ(inside, kWhite);
            } else {
                const Cell home = homeOf(v, 4);
                EXPECT_EQ(inside,
                          p.source.pixel((home.col - 1) * 20 + 10, (home.row - 1) * 15 + 7));
            }
        }
    EXPECT_EQ(p.shown.pixel(0, 0), kWhite); // lines drawn
}

TEST(FinishedLook, OnlyExactWhiteTurnsSilver) {
    QImage shown(4, 1, kPictureFormat);
    shown.setPixel(0, 0, kWhite);
    // One step off white in a single channel, here and in the last pixel, so a tolerant comparison
    // would be caught.
    shown.setPixel(1, 0, qRgb(254, 255, 255));
    shown.setPixel(2, 0, kTeal);
    shown.setPixel(3, 0, qRgb(255, 255, 254));
    const QImage before = shown.copy();
    // Passed in as a null image, so the call must give it its size and format.
    QImage target;
    drawFinishedLook(shown, target);
    EXPECT_EQ(target.pixel(0, 0), kSilver);
    EXPECT_EQ(target.pixel(1, 0), qRgb(254, 255, 255));
    EXPECT_EQ(target.pixel(2, 0), kTeal);
    EXPECT_EQ(target.pixel(3, 0), qRgb(255, 255, 254));
    EXPECT_EQ(shown, before);
}

TEST(FilePicture, ScaledCutToWholeTilesWithAWhiteLastTile) {
    QImage photo(1024, 768, kPictureFormat);
    photo.fill(qRgb(30, 60, 90));
    Pictures p;
    makeFilePicture(p, photo, 4, 4, 666, 580);
    // The photo scales to 606 x 454. Four whole tiles across take 4 * 151 = 604 pixels and four
    // down 4 * 113 = 452, and the remaining 2 each way are cut off.
    EXPECT_EQ(p.tileWidth, 151);
    EXPECT_EQ(p.tileHeight, 113);
    EXPECT_EQ(p.source.size(), QSize(604, 452));
    EXPECT_EQ(p.shown, p.source);
    // The blank starts at (3 * 151, 3 * 113) = (453, 339). The last two checks step one pixel left
    // and one up to show that its neighbours keep the photo's colour.
    EXPECT_EQ(p.source.pixel(453, 339), kWhite);
    EXPECT_EQ(p.source.pixel(603, 451), kWhite);
    EXPECT_EQ(p.source.pixel(452, 339), qRgb(30, 60, 90));
    EXPECT_EQ(p.source.pixel(453, 338), qRgb(30, 60, 90));
}

TEST(FilePicture, NearestNeighbourWithoutSmoothing) {
    QImage photo(2, 1, kPictureFormat);
    photo.setPixel(0, 0, qRgb(255, 0, 0));
    photo.setPixel(1, 0, qRgb(0, 0, 255));
    Pictures p;
    makeFilePicture(p, photo, 2, 2, 460, 460); // 400 x 200
    for (int x = 0; x < 400; ++x) {
        // Row 10 lies in the upper tiles, above the white blank. Any smoothing would give a mix of
        // red and blue around the middle.
        const QRgb px = p.source.pixel(x, 10);
        EXPECT_TRUE(px == qRgb(255, 0, 0) || px == qRgb(0, 0, 255)) << x;
    }
}

TEST(FilePicture, TooSmallForTheGridIsRefusedAndChangesNothing) {
    Pictures p = colouredPictures(2, 2, 10, 10);
    const QImage source = p.source.copy();
    QImage wide(3000, 20, kPictureFormat); // scaled to 606 x 4: less than a pixel per row
    wide.fill(Qt::red);
    // 4 rows of pixels over 30 rows of tiles leave a tile height of 0. The throw must come before
    // p is modified, which the comparisons below check.
    EXPECT_THROW(makeFilePicture(p, wide, 30, 30, 666, 580), QuilmoError);
    EXPECT_EQ(p.tileWidth, 10);
    EXPECT_EQ(p.source, source);
}

// The streamed JPEG picks its pixels by these indices; they must be where QImage::scaled, which
// makeFilePicture uses, takes each pixel of a whole picture from.
TEST(StretchSources, SamplingByIndexEqualsQImageScaling) {
    struct Case {
        int w, h, toW, toH;
    };
    const Case cases[] = {
        {1024, 768, 606, 454}, {1500, 1001, 606, 404}, {40, 30, 606, 454}, {7, 5, 600, 429},
        {999, 1000, 519, 520}, {301, 200, 1000, 664},  {4000, 60, 606, 9}, {60, 4000, 8, 520},
        {640, 480, 640, 480},  {3, 2, 1200, 800},      {2, 3, 800, 1200},  {1, 1, 606, 606},
    };
    for (const Case& c : cases) {
        // Every pixel says where it is.
        QImage whole(c.w, c.h, kPictureFormat);
        // Red and green hold the low 8 bits of x and y, blue the next 4 bits of each, so positions
        // are unique up to 4095. Pixel (1023, 700) becomes red 255, green 188, blue 0x32.
        for (int y = 0; y < c.h; ++y)
            for (int x = 0; x < c.w; ++x)
                whole.setPixel(x, y, qRgb(x & 0xFF, y & 0xFF, ((x >> 8) << 4) | (y >> 8)));
        const QImage scaled =
            whole.scaled(c.toW, c.toH, Qt::IgnoreAspectRatio, Qt::FastTransformation);
        const std::vector<int32_t> xs = stretchSources(c.w, c.toW);
        const std::vector<int32_t> ys = stretchSources(c.h, c.toH);
        // These are assertions because the loop below indexes both vectors unchecked, up to toW
        // and toH.
        ASSERT_EQ(xs.size(), static_cast<size_t>(c.toW));
        ASSERT_EQ(ys.size(), static_cast<size_t>(c.toH));
        // Mismatches are counted and reported once per case, as a failure per pixel could run to
        // hundreds of thousands of messages.
        int wrong = 0;
        for (int y = 0; y < c.toH; ++y)
            for (int x = 0; x < c.toW; ++x)
                wrong += scaled.pixel(x, y) != whole.pixel(xs[x], ys[y]);
        EXPECT_EQ(wrong, 0) << c.w << "x" << c.h << " to " << c.toW << "x" << c.toH;
    }
}

TEST(CopyAndFill, ClipToThePicture) {
    QImage img(10, 10, kPictureFormat);
    img.fill(kTeal);
    // Only the part inside the image is painted, columns and rows 0 and 1, since the right and
    // bottom edges are exclusive.
    fillPixels(img, {-5, -5, 2, 2}, kWhite);
    EXPECT_EQ(img.pixel(1, 1), kWhite);
    EXPECT_EQ(img.pixel(2, 2), kTeal);
    fillPixels(img, {8, 8, 20, 20}, kSilver);
    EXPECT_EQ(img.pixel(9, 9), kSilver);
    QImage dst(4, 4, kPictureFormat);
    dst.fill(kTeal);
    // The offset of -1 drops the first source row and column, so dst (x, y) takes source (x + 1, y
    // + 1), and the rest of the 10 x 10 area is cut at the edge of dst.
    copyPixels(img, {0, 0, 10, 10}, dst, -1, -1);
    EXPECT_EQ(dst.pixel(0, 0), kWhite); // source (1,1)
    EXPECT_EQ(dst.pixel(1, 1), kTeal);  // source (2,2)
}

} // namespace
} // namespace quilmo
