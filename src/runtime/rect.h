// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cmath>
#include <cstdint>

namespace quilmo {

// Left, top, right, bottom in pixels; right and bottom excluded.
struct Rect {
    int32_t left = 0;
    int32_t top = 0;
    int32_t right = 0;
    int32_t bottom = 0;
    int32_t width() const { return right - left; }
    int32_t height() const { return bottom - top; }
    friend bool operator==(const Rect&, const Rect&) = default;
};

// Floating-point to integer the way the game does it everywhere: nearest, ties to even.
inline int32_t roundEven(double v) {
    return static_cast<int32_t>(std::nearbyint(v));
}

} // namespace quilmo
