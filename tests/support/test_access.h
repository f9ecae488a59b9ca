// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/main_window.h"

#include <cstdint>

namespace quilmo {

// The main window's board changed past the game session: for tests and measuring tools that set
// up a position directly. The window keeps these to itself so that no player-facing code can.
class TestAccess {
public:
    static Board& board(MainWindow& window) { return window.board(); }
    static const Board& board(const MainWindow& window) { return window.board(); }
    static void mixTiles(MainWindow& window) { window.mixTiles(); }
    static void slideTile(MainWindow& window, int32_t tileCol, int32_t tileRow, int32_t toCol,
                          int32_t toRow) {
        window.slideTile(tileCol, tileRow, toCol, toRow);
    }
};

} // namespace quilmo
