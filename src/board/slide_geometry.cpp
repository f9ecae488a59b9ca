// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/slide_geometry.h"

namespace quilmo {

// Computes one animation frame: the tile's rectangle shifted by `off` pixels, and the strip of
// that thickness it has uncovered on its trailing side. Moving Right from column 2 with tw = 50
// and off = 10, the tile spans x 60 to 110 and the strip 50 to 60. None yields default rectangles.
SlideFrame slideFrame(SlideDirection dir, int32_t c, int32_t r, int32_t toC, int32_t toR,
                      int32_t tw, int32_t th, int32_t off) {
    switch (dir) {
    case SlideDirection::Down:
        return {{(toC - 1) * tw, (r - 1) * th + off, toC * tw, r * th + off},
                {(c - 1) * tw, (r - 1) * th, c * tw, (r - 1) * th + off}};
    case SlideDirection::Up:
        return {{(toC - 1) * tw, (r - 1) * th - off, toC * tw, r * th - off},
                {(c - 1) * tw, r * th - off, c * tw, r * th}};
    case SlideDirection::Right:
        return {{(c - 1) * tw + off, (toR - 1) * th, c * tw + off, toR * th},
                {(c - 1) * tw, (r - 1) * th, (c - 1) * tw + off, r * th}};
    case SlideDirection::Left:
        return {{(c - 1) * tw - off, (toR - 1) * th, c * tw - off, toR * th},
                {c * tw - off, (r - 1) * th, c * tw, r * th}};
    case SlideDirection::None:
        break;
    }
    return {};
}

} // namespace quilmo
