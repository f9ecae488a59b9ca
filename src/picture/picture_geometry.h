// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

namespace quilmo {

// Room around the board image: it sits at 30,30 in the client area with as much again right and
// below it.
inline constexpr int32_t kPictureMargin = 30;
inline constexpr int32_t kMinOuterWidth = 400;
inline constexpr int32_t kMinOuterHeight = 120;
inline constexpr int32_t kMaxNumberTile = 50;
// A window shrunk by the player can leave less than a pixel per tile; numbered tiles never go
// below this, so every tile keeps a visible face and a clickable area.
inline constexpr int32_t kMinNumberTile = 8;
// Width of the Show Image window when the main window leaves no room at all to its right (or the
// picture's, if that is smaller).
inline constexpr int32_t kNoRoomImageWindowWidth = 200;

// The largest number of device pixels a picture gives each logical pixel.
inline constexpr int32_t kMaxPictureScale = 4;

// Device pixels per logical pixel, each way, of a picture drawn for a screen of this device pixel
// ratio: the ratio rounded up to a whole number (1 at 1, 2 at 1.25, 1.5 and 2), within 1 and
// kMaxPictureScale. A whole number keeps every tile the same number of device pixels, so tiles
// copy exactly between cells; on a fractional screen the picture is shown a little reduced. A
// ratio a hair above a whole number (rounding noise) counts as that number.
int32_t pictureScaleFor(double devicePixelRatio);

// Edge length of a numbered tile for a client area of clientW x clientH.
int32_t numberTileSize(int32_t clientW, int32_t clientH, int32_t rows, int32_t cols);

// Number of decimal digits of the highest tile number, rows*cols-1.
int32_t numberDigits(int32_t rows, int32_t cols);

struct WindowFit {
    int32_t clientW = 0;
    int32_t clientH = 0;
    int32_t outerW = 0;
    int32_t outerH = 0;
    int32_t left = 0;
    int32_t top = 0;
};

// Main window around a picture of picW x picH: client = picture + 60, outer size held within
// 400 x 120 and the screen, centred, never at a negative position. frameW and frameH are what the
// window adds to its client area (frame, caption, menu bar).
WindowFit fitWindowGeometry(int32_t picW, int32_t picH, int32_t frameW, int32_t frameH,
                            int32_t screenW, int32_t screenH);

// Position that centres an outer size on the screen, raised to 0 when negative.
int32_t centredPosition(int32_t screen, int32_t window);

struct ImageWindowSize {
    int32_t width = 0;
    int32_t height = 0;
};

// Client size of the Show Image window: as wide as the room right of the main window allows, at
// most the picture's own width, the height in proportion (nearest, ties to even). Without any room
// it takes kNoRoomImageWindowWidth.
ImageWindowSize imageWindowSize(int32_t screenW, int32_t mainOuterW, int32_t frameW,
                                int32_t sourceW, int32_t sourceH);

struct PictureSize {
    int32_t width = 0;
    int32_t height = 0;
};

// Size of a W x H image scaled to a client area of clientW x clientH by its longer side: a
// portrait picture to the client height less the margins, any other to the client width.
PictureSize scaledPictureSize(int32_t imageW, int32_t imageH, int32_t clientW, int32_t clientH);

// The largest picture read from a file: 16384 x 16384 pixels, a 1 GiB bitmap. A file's header can
// claim up to 65500 x 65500 in a few hundred bytes; anything above this is refused before a pixel
// is decoded or a byte allocated for it.
inline constexpr int64_t kMaxPicturePixels = int64_t{1} << 28;

inline bool pictureSizeAllowed(int64_t width, int64_t height) {
    return width >= 0 && height >= 0 && width * height <= kMaxPicturePixels;
}

struct FilePictureLayout {
    PictureSize scaled;     // the whole image stretched to the window
    int32_t tileWidth = 0;  // 0 when the stretched image is narrower than one pixel a column
    int32_t tileHeight = 0; // 0 when it is lower than one pixel a row
};

// How a W x H image is scaled to the client area and cut into rows x cols whole tiles; the
// picture is the top-left tileWidth*cols x tileHeight*rows of the scaled image.
FilePictureLayout filePictureLayout(int32_t imageW, int32_t imageH, int32_t rows, int32_t cols,
                                    int32_t clientW, int32_t clientH);

} // namespace quilmo
