// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "runtime/rect.h"

#include <cstdint>

namespace quilmo {

enum class SlideDirection { None, Down, Up, Right, Left };

// Direction of a slide from (c,r) into (toC,toR): columns equal means vertical, else horizontal
// without looking at the rows.
constexpr SlideDirection slideDirection(int32_t c, int32_t r, int32_t toC, int32_t toR) {
    if (c == toC) {
        if (r < toR) return SlideDirection::Down;
        if (r > toR) return SlideDirection::Up;
        return SlideDirection::None;
    }
    return c < toC ? SlideDirection::Right : SlideDirection::Left;
}

// Offset of frame k (1..steps) of a slide over `size` pixels.
inline int32_t slideOffset(int32_t k, int32_t size, int32_t steps) {
    return roundEven(static_cast<double>(k) * size / steps);
}

struct SlideFrame {
    Rect tile;  // where the tile's pixels go in this frame
    Rect strip; // the part of the old cell it has left, filled white
};

// The two rectangles of one frame, for a tile of tw x th on (c,r) moving into (toC,toR).
SlideFrame slideFrame(SlideDirection dir, int32_t c, int32_t r, int32_t toC, int32_t toR,
                      int32_t tw, int32_t th, int32_t off);

// Frames per slide and the pause after each, from the speed bar's position 0..33.
struct SlideSpeed {
    int32_t steps = 0;
    int32_t delayMs = 0;
};
constexpr SlideSpeed speedFor(int32_t position) {
    return position == 0 ? SlideSpeed{3, 0} : SlideSpeed{3 * position, 1};
}

} // namespace quilmo
