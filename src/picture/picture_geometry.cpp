// SPDX-License-Identifier: GPL-3.0-or-later
#include "picture/picture_geometry.h"

#include "runtime/rect.h"

#include <algorithm>
#include <cmath>

namespace quilmo {

// Works out picture scales, tile sizes and window places in whole pixels, each function from its
// arguments alone, with no state kept between calls. The margin counts twice along a direction,
// once per side: taken off a client area to find the room for a picture, added to a picture to
// find its window.
int32_t pictureScaleFor(double devicePixelRatio) {
    constexpr double kNoise = 1e-3;
    // Also catches NaN, which fails every comparison.
    if (!(devicePixelRatio > 1 + kNoise)) return 1;
    // Settled before the cast below, since an infinite or huge ratio has no int32_t value.
    if (devicePixelRatio >= kMaxPictureScale) return kMaxPictureScale;
    // A ratio a hair above a whole number stays there: 2.0005 gives ceil(1.9995) = 2, not 3.
    return static_cast<int32_t>(std::ceil(devicePixelRatio - kNoise));
}

int32_t numberTileSize(int32_t clientW, int32_t clientH, int32_t rows, int32_t cols) {
    const int32_t wq = (clientW - 2 * kPictureMargin) / cols;
    const int32_t hq = (clientH - 2 * kPictureMargin) / rows;
    // The larger quotient counts: room of 400 x 300 for a 4 x 4 grid gives 100 and 75, so 100
    // before the bounds.
    const int32_t a = std::min(std::max(hq, wq), kMaxNumberTile);
    return std::max(a, kMinNumberTile);
}

int32_t numberDigits(int32_t rows, int32_t cols) {
    // The highest tile number: a 4 x 4 grid gives 15, whose log10 of about 1.18 makes 2 digits.
    // The grid needs at least two cells, as log10(0) is minus infinity.
    const int32_t n = rows * cols - 1;
    return static_cast<int32_t>(std::trunc(std::log10(static_cast<double>(n)))) + 1;
}

int32_t centredPosition(int32_t screen, int32_t window) {
    return std::max((screen - window) / 2, 0);
}

WindowFit fitWindowGeometry(int32_t picW, int32_t picH, int32_t frameW, int32_t frameH,
                            int32_t screenW, int32_t screenH) {
    WindowFit fit;
    const int32_t wantW = picW + 2 * kPictureMargin + frameW;
    const int32_t wantH = picH + 2 * kPictureMargin + frameH;
    // The screen bound comes last, so it wins over the minimum size; the client area then follows
    // from the bounded outer size, not from the picture.
    fit.outerW = std::min(std::max(wantW, kMinOuterWidth), screenW);
    fit.outerH = std::min(std::max(wantH, kMinOuterHeight), screenH);
    fit.clientW = fit.outerW - frameW;
    fit.clientH = fit.outerH - frameH;
    fit.left = centredPosition(screenW, fit.outerW);
    fit.top = centredPosition(screenH, fit.outerH);
    return fit;
}

ImageWindowSize imageWindowSize(int32_t screenW, int32_t mainOuterW, int32_t frameW,
                                int32_t sourceW, int32_t sourceH) {
    ImageWindowSize size;
    if (sourceW <= 0 || sourceH <= 0) return size;
    size.width = std::min(screenW - mainOuterW - frameW, sourceW);
    // No room at all right of the main window: a window without area would show nothing, so it
    // opens at a usable size all the same, over the main window.
    if (size.width <= 0) size.width = std::min(kNoRoomImageWindowWidth, sourceW);
    size.height = roundEven(static_cast<double>(sourceH) / sourceW * size.width);
    return size;
}

PictureSize scaledPictureSize(int32_t imageW, int32_t imageH, int32_t clientW, int32_t clientH) {
    PictureSize size;
    if (imageW <= 0 || imageH <= 0) return size;
    // Only the longer side is fitted, a square image by its width; the other follows in proportion
    // and is not checked against the client area.
    if (imageW < imageH) {
        size.height = clientH - 2 * kPictureMargin;
        size.width = roundEven(static_cast<double>(int64_t{size.height} * imageW) / imageH);
    } else {
        size.width = clientW - 2 * kPictureMargin;
        size.height = roundEven(static_cast<double>(int64_t{size.width} * imageH) / imageW);
    }
    return size;
}

FilePictureLayout filePictureLayout(int32_t imageW, int32_t imageH, int32_t rows, int32_t cols,
                                    int32_t clientW, int32_t clientH) {
    FilePictureLayout layout;
    layout.scaled = scaledPictureSize(imageW, imageH, clientW, clientH);
    // The division drops the remainder: 403 pixels over 4 columns make tiles of 100, and the last
    // 3 belong to no tile.
    if (layout.scaled.width > 0 && cols > 0) layout.tileWidth = layout.scaled.width / cols;
    if (layout.scaled.height > 0 && rows > 0) layout.tileHeight = layout.scaled.height / rows;
    return layout;
}

} // namespace quilmo
