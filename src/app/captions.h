// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>
#include <QString>

namespace quilmo::caption {

// Captions that several handlers set on the Start button and the Solve item, made when asked so
// that they follow the translation loaded at start-up.
inline QString start() {
    //: The button that starts a timed game; it then shows the clock.
    return QCoreApplication::translate("quilmo::MainWindow", "Start");
}
inline QString clockZero() {
    return QStringLiteral("00:00");
}
// The Solve item's three captions each underline their first letter, free in the Tools menu.
inline QString solve() {
    return QCoreApplication::translate("quilmo::MainWindow", "&Solve");
}
inline QString pause() {
    //: The solver's playback, paused by this item.
    return QCoreApplication::translate("quilmo::MainWindow", "&Pause");
}
inline QString resume() {
    //: The solver's paused playback goes on.
    return QCoreApplication::translate("quilmo::MainWindow", "&Continue");
}

} // namespace quilmo::caption
