// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QRgb>

namespace quilmo {

// The game's colours, 24-bit RGB.
inline constexpr QRgb kWhite = qRgb(255, 255, 255);
inline constexpr QRgb kSilver = qRgb(192, 192, 192);
inline constexpr QRgb kTeal = qRgb(0, 128, 128);
inline constexpr QRgb kMaroon = qRgb(128, 0, 0);

} // namespace quilmo
