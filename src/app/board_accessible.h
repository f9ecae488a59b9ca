// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "board/board.h"

#include <QString>

class QAccessibleInterface;

namespace quilmo {

class BoardWidget;

// The board to a screen reader: a table of rows x columns cells. A cell is named by what it holds:
// the tile's number, with ", in place" when the tile is home, or "Gap". The gap's cell is the
// table's current cell and tells the player's last move; a cell next to the gap offers Press,
// which asks for the same move as a click on its tile.
QAccessibleInterface* makeBoardAccessible(BoardWidget* widget);

// What a screen reader hears of the board.
QString boardCellName(const Board& board, int32_t row, int32_t col);
QString boardDescription(const Board& board);
// "7 moved left. 6 of 8 tiles in place." for the tile now at `to`, which came from `from`.
QString moveReport(const Board& board, int32_t tile, Cell from, Cell to);
int32_t tilesInPlace(const Board& board);

// The events a screen reader speaks after a player's move, and after the board changed as a whole.
// Only called while an assistive technology listens.
void notifyBoardMove(BoardWidget& widget, Cell from, Cell to);
void notifyBoardChanged(BoardWidget& widget);
// The reading cursor's words (widget.said()), shown as a notification of the board, which a
// screen reader speaks as it stands.
void notifyBoardSpeech(BoardWidget& widget);

} // namespace quilmo
