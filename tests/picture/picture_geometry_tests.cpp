// SPDX-License-Identifier: GPL-3.0-or-later
#include "picture/picture_geometry.h"

#include <gtest/gtest.h>

#include <limits>

namespace quilmo {
namespace {

TEST(NumberTileSize, TakesTheLargerQuotientCappedAtFifty) {
    struct Case {
        int32_t clientW, clientH, rows, cols, want;
    };
    const Case cases[] = {
        {666, 580, 4, 4, 50},               // quotients 151 and 130
        {400, 260, 30, 30, 11},             // 340/30 = 11 beats 200/30 = 6
        {400, 260, 30, 2, 50},              // a tall grid: the column quotient wins
        {160, 700, 3, 5, 50},               // 20 across, 213 down
        {100, 100, 30, 30, kMinNumberTile}, // shrunk below a pixel a tile
        {61, 61, 2, 2, kMinNumberTile},
    };
    for (const Case& c : cases)
        EXPECT_EQ(numberTileSize(c.clientW, c.clientH, c.rows, c.cols), c.want)
            << c.clientW << "x" << c.clientH << " grid " << c.rows << "x" << c.cols;
}

TEST(NumberDigits, DigitsOfTheHighestTile) {
    EXPECT_EQ(numberDigits(2, 2), 1);   // 3
    EXPECT_EQ(numberDigits(3, 3), 1);   // 8
    EXPECT_EQ(numberDigits(3, 4), 2);   // 11
    EXPECT_EQ(numberDigits(4, 4), 2);   // 15
    EXPECT_EQ(numberDigits(10, 10), 2); // 99
    EXPECT_EQ(numberDigits(2, 17), 2);  // 33
    EXPECT_EQ(numberDigits(30, 30), 3); // 899
    // Every grid: the digit count is that of rows*cols-1.
    for (int32_t r = 2; r <= 30; ++r)
        for (int32_t c = 2; c <= 30; ++c)
            EXPECT_EQ(numberDigits(r, c), static_cast<int32_t>(std::to_string(r * c - 1).size()));
}

TEST(FitWindowGeometry, ClientIsPicturePlusMarginsWithinTheLimits) {
    struct Case {
        const char* what;
        int32_t picW, picH, frameW, frameH;
        WindowFit want;
    };
    // On a 1280 x 1024 screen.
    const Case cases[] = {
        {"widened to the least width", 200, 200, 0, 0, {400, 260, 400, 260, 440, 382}},
        {"the frame counts", 604, 452, 8, 54, {664, 512, 672, 566, 304, 229}},
        {"taller than the screen", 100, 1500, 0, 20, {400, 1004, 400, 1024, 440, 0}},
        {"at least 400 x 120", 16, 16, 0, 0, {400, 120, 400, 120, 440, 452}},
        {"wider than the screen", 1500, 100, 10, 30, {1270, 160, 1280, 190, 0, 417}},
    };
    for (const Case& c : cases) {
        const WindowFit f = fitWindowGeometry(c.picW, c.picH, c.frameW, c.frameH, 1280, 1024);
        EXPECT_EQ(f.clientW, c.want.clientW) << c.what;
        EXPECT_EQ(f.clientH, c.want.clientH) << c.what;
        EXPECT_EQ(f.outerW, c.want.outerW) << c.what;
        EXPECT_EQ(f.outerH, c.want.outerH) << c.what;
        EXPECT_EQ(f.left, c.want.left) << c.what;
        EXPECT_EQ(f.top, c.want.top) << c.what;
    }
}

TEST(CentredPosition, NeverNegative) {
    EXPECT_EQ(centredPosition(1280, 400), 440);
    EXPECT_EQ(centredPosition(1280, 401), 439);
    EXPECT_EQ(centredPosition(800, 900), 0);
}

TEST(ImageWindowSize, RoomDecidesTheWidthAndTheHeightFollows) {
    struct Case {
        int32_t screenW, mainOuterW, frameW, srcW, srcH, wantW, wantH;
    };
    const Case cases[] = {
        {1000, 700, 0, 600, 400, 300, 200}, // 300 of room
        {1000, 692, 8, 600, 400, 300, 200}, // the frame counts against the room
        {1000, 700, 0, 200, 150, 200, 150}, // never wider than the picture
        {1000, 701, 0, 600, 401, 299, 200}, // 401/600*299 = 199.83
        {1000, 600, 0, 3, 1, 3, 1},
        {1000, 880, 0, 600, 400, 120, 80},  // little room is still the room
        {1000, 980, 0, 604, 458, 20, 15},   // 458/604*20 = 15.17
        {1000, 999, 0, 600, 400, 1, 1},     // 0.67 rounds up
        {1000, 1000, 0, 600, 400, kNoRoomImageWindowWidth, 133}, // no room: a usable size
        {1000, 1200, 0, 150, 100, 150, 100}, // less than none: the picture's width if smaller
        {1000, 1000, 0, 0, 0, 0, 0}, // no picture
    };
    for (const Case& c : cases) {
        const ImageWindowSize s =
            imageWindowSize(c.screenW, c.mainOuterW, c.frameW, c.srcW, c.srcH);
        EXPECT_EQ(s.width, c.wantW) << c.mainOuterW << " " << c.srcW << "x" << c.srcH;
        EXPECT_EQ(s.height, c.wantH) << c.mainOuterW << " " << c.srcW << "x" << c.srcH;
    }
}

TEST(ScaledPictureSize, ByTheLongerSideTiesToEven) {
    struct Case {
        int32_t w, h, cw, ch, wantW, wantH;
    };
    const Case cases[] = {
        {1024, 768, 666, 580, 606, 454}, // 454.5 goes to the even 454
        {768, 1024, 666, 580, 390, 520}, // portrait: by the height
        {500, 500, 666, 580, 606, 606},  // square counts as landscape
        {501, 500, 666, 580, 606, 605},  {499, 500, 666, 580, 519, 520},
        {10, 5, 666, 580, 606, 303}, // enlarged as well as reduced
    };
    for (const Case& c : cases) {
        const PictureSize s = scaledPictureSize(c.w, c.h, c.cw, c.ch);
        EXPECT_EQ(s.width, c.wantW) << c.w << "x" << c.h;
        EXPECT_EQ(s.height, c.wantH) << c.w << "x" << c.h;
    }
}

TEST(FilePictureLayout, ScaledThenCutIntoWholeTiles) {
    struct Case {
        int32_t w, h, rows, cols, cw, ch;
        int32_t scaledW, scaledH, tileW, tileH;
    };
    const Case cases[] = {
        {1024, 768, 4, 4, 666, 580, 606, 454, 151, 113}, // the worked example
        {768, 1024, 4, 4, 666, 580, 390, 520, 97, 130},
        {6000, 4000, 30, 30, 1260, 960, 1200, 800, 40, 26},
        {3000, 20, 30, 30, 666, 580, 606, 4, 20, 0}, // lower than a pixel a row
        {20, 3000, 30, 30, 666, 580, 3, 520, 0, 17}, // narrower than a pixel a column
        {0, 10, 2, 2, 666, 580, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        const FilePictureLayout l = filePictureLayout(c.w, c.h, c.rows, c.cols, c.cw, c.ch);
        EXPECT_EQ(l.scaled.width, c.scaledW) << c.w << "x" << c.h;
        EXPECT_EQ(l.scaled.height, c.scaledH) << c.w << "x" << c.h;
        EXPECT_EQ(l.tileWidth, c.tileW) << c.w << "x" << c.h;
        EXPECT_EQ(l.tileHeight, c.tileH) << c.w << "x" << c.h;
    }
}

TEST(PictureScale, TheScreensRatioRoundedUpToAWholeNumber) {
    struct Case {
        double ratio;
        int32_t want;
    };
    const Case cases[] = {
        {1.0, 1},
        {1.0001, 1}, // rounding noise of a ratio meant to be 1
        {1.1, 2},
        {1.25, 2},
        {1.5, 2},
        {1.75, 2},
        {2.0, 2},
        {2.0001, 2},
        {2.25, 3},
        {3.0, 3},
        {3.5, 4},
        {4.0, 4},
        {6.0, kMaxPictureScale}, // no more than the most a picture is given
        {0.5, 1},                // a screen coarser than its logical pixels still gets one each
        {0.0, 1},
        {-2.0, 1},
        {std::numeric_limits<double>::quiet_NaN(), 1},
        {std::numeric_limits<double>::infinity(), kMaxPictureScale},
    };
    for (const Case& c : cases)
        EXPECT_EQ(pictureScaleFor(c.ratio), c.want) << c.ratio;
}

TEST(PictureSizeAllowed, AtMostTwoToThe28Pixels) {
    struct Case {
        int64_t w, h;
        bool allowed;
    };
    const Case cases[] = {
        {16384, 16384, true},  {16384, 16385, false}, {16385, 16384, false}, {65500, 65500, false},
        {30000, 30000, false}, {6000, 4000, true},    {65535, 4096, true},   {65535, 4097, false},
        {0, 65535, true},      {1, 1, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(pictureSizeAllowed(c.w, c.h), c.allowed) << c.w << "x" << c.h;
}

} // namespace
} // namespace quilmo
