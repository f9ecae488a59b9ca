// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "board/board.h"
#include "board/board_point.h"
#include "game/controls.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace quilmo {

// What a player who cannot see the board hears of it beyond the moves: a reading cursor that walks
// the cells without moving a tile, the whole board or a column read out, the clock, and a tile
// found by its number. It decides the words; the window only hands them to the screen reader.
//
// Every text is written into one buffer, kept from the start at the size of the longest text (a
// whole 30 x 30 board), so no reading allocates; a returned text lasts until the next call that
// returns one. A move only puts the cursor back on the gap, which costs nothing.
class BoardSpeech {
public:
    // Typed digits count as one number while no more than this passes between two keys.
    static constexpr int64_t kTypingPauseMs = 2000;

    BoardSpeech();

    // The reading cursor's cell, and whether the player has walked it since the last move, so the
    // window outlines it. It starts on the gap, not outlined.
    Cell cursor() const { return m_cursor; }
    bool walked() const { return m_walked; }

    // After a move or any change of the whole board: the cursor is back on the gap, not
    // outlined, and digits typed so far are forgotten.
    void followGap(const Board& board);

    // One cell in the arrow's direction; at an edge the cursor stays and says so.
    std::string_view step(const Board& board, Arrow arrow);
    // Back on the gap.
    std::string_view toGap(const Board& board);
    // The cursor's cell: "7, row 2, column 3", "7, in place, row 2, column 3", "Gap, row 1, ...".
    std::string_view cellText(const Board& board, Cell cell);

    // The board row by row: "Row 1: 5, 4, gap. Row 2: ...".
    std::string_view readBoard(const Board& board);
    // The cursor's column from the top: "Column 3: 5, gap, 8."
    std::string_view readColumn(const Board& board);

    // The clock as the Start button shows it: "1 minute 12 seconds", or that no timed game runs.
    std::string_view readClock(const Controls& controls);

    // Space or Enter on the cursor's cell: the cell a click would move now, or, when it would not
    // move, why ("7 is not next to the gap").
    struct Press {
        std::optional<Cell> move;
        std::string_view why;
    };
    Press press(const Board& board);

    // A digit typed at `nowMs` (any steady clock in milliseconds): it adds to the number being
    // typed, or starts a new one after a pause.
    void typeDigit(int digit, int64_t nowMs);
    // Whether Enter at `nowMs` ends a typed number rather than pressing the cursor's cell.
    bool typing(int64_t nowMs) const;
    // Enter after the digits: the cursor goes to that tile and says where it is, or says there
    // is no such tile and stays. The number is used up either way.
    std::string_view goToTyped(const Board& board);

private:
    void appendCell(const Board& board, Cell cell);
    void appendNumber(int64_t value);
    void appendTile(int32_t value);
    std::string_view text() const { return m_text; }

    std::string m_text;
    Cell m_cursor;
    bool m_walked = false;
    int64_t m_typed = 0;
    bool m_hasTyped = false;
    int64_t m_lastDigitMs = 0;
};

} // namespace quilmo
