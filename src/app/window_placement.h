// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QRect>
#include <QSize>

class QWidget;

namespace quilmo {

// How long the window system gets to put a frame round a window that has just appeared.
inline constexpr int kFrameSettleMs = 50;

// What the window system adds round the window; until it has framed it, the frame of the window
// that owns it is the best guess.
QSize frameOf(const QWidget& window);

// The work area of the screen the window is on (its owner's, for a window not shown yet).
QRect screenAreaOf(const QWidget& window);

// Moves the window so that an outer size of `outer` stands centred on its screen's work area,
// never at a negative position.
void centreWindow(QWidget& window, QSize outer);

} // namespace quilmo
