// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>

namespace quilmo {

// The window design's faces, by character height in pixels. "MS Sans Serif" is substituted by
// the program's start-up; "Times New Roman" resolves to a metric-compatible serif face.
inline QFont sansFont(int pixels, bool bold = false) {
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

inline QFont serifFont(int pixels, bool italic = false) {
    QFont font(QStringLiteral("Times New Roman"));
    font.setStyleHint(QFont::Serif);
    font.setPixelSize(pixels);
    font.setItalic(italic);
    return font;
}

} // namespace quilmo
