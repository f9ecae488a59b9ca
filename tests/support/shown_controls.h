// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "game/controls.h"

#include <string>

class QWidget;

namespace quilmo::test {

// Where the main window's widgets differ from what `expected` says they show, one line per
// difference ("Solve's caption is 'Solve', expected 'Pause'"); empty when they agree. Widgets are
// found by their object names, as a screen reader or the player meets them. `separator` is the
// clock caption's time separator.
std::string shownControlsMismatch(const QWidget& window, const Controls& expected,
                                  char separator = ':');

} // namespace quilmo::test
