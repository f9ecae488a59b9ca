// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace quilmo::caption {

// Captions that several handlers set on the Start button and the Solve item.
inline const QString kStart = QStringLiteral("Start");
inline const QString kClockZero = QStringLiteral("00:00");
// The Solve item's three captions each underline their first letter, free in the Tools menu.
inline const QString kSolve = QStringLiteral("&Solve");
inline const QString kPause = QStringLiteral("&Pause");
inline const QString kContinue = QStringLiteral("&Continue");

} // namespace quilmo::caption
