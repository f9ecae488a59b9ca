// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "board/board.h"
#include "board/board_point.h"
#include "game/controls.h"
#include "runtime/message.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace quilmo {

// The words BoardSpeech builds its texts from, in English unless the window gives it the player's
// language. Each is a pattern with %1, %2, ... for what it names, so a language can put them in
// its own order.
struct SpeechPhrases {
    SpeechPhrases();

    // A cell: the tile, its row and its column.
    std::string cell = QUILMO_TRANSLATE_NOOP("Speech", "%1, row %2, column %3");
    std::string cellInPlace = QUILMO_TRANSLATE_NOOP("Speech", "%1, in place, row %2, column %3");
    std::string gapCell = QUILMO_TRANSLATE_NOOP("Speech", "Gap, row %1, column %2");
    //: The empty cell, as a row or a column is read out.
    std::string gapInList = QUILMO_TRANSLATE_NOOP("Speech", "gap");
    //: Between two cells of a row or a column read out.
    std::string listSeparator = QUILMO_TRANSLATE_NOOP("Speech", ", ");
    //: %1 is the row's number, %2 its cells.
    std::string row = QUILMO_TRANSLATE_NOOP("Speech", "Row %1: %2.");
    //: Between two rows of the board read out.
    std::string rowSeparator = QUILMO_TRANSLATE_NOOP("Speech", " ");
    //: %1 is the column's number, %2 its cells.
    std::string column = QUILMO_TRANSLATE_NOOP("Speech", "Column %1: %2.");
    // The cursor at an edge of the board; %1 is the cell it stays on.
    std::string edgeLeft = QUILMO_TRANSLATE_NOOP("Speech", "Edge at the left. %1");
    std::string edgeRight = QUILMO_TRANSLATE_NOOP("Speech", "Edge at the right. %1");
    std::string edgeTop = QUILMO_TRANSLATE_NOOP("Speech", "Edge at the top. %1");
    std::string edgeBottom = QUILMO_TRANSLATE_NOOP("Speech", "Edge at the bottom. %1");
    std::string noTimedGame = QUILMO_TRANSLATE_NOOP("Speech", "No timed game is running.");
    //: %1 is the minutes ("12 minutes"), %2 the seconds ("1 second").
    std::string minutesAndSeconds = QUILMO_TRANSLATE_NOOP("Speech", "%1 %2");
    //: %1 is the time on the clock, which runs.
    std::string clockRunning = QUILMO_TRANSLATE_NOOP("Speech", "%1.");
    //: %1 is the time on the clock, which stands still.
    std::string clockStopped = QUILMO_TRANSLATE_NOOP("Speech", "%1, stopped.");
    std::string gapCannotSlide = QUILMO_TRANSLATE_NOOP("Speech", "The gap itself cannot slide.");
    //: %1 is the tile's number.
    std::string notNextToGap = QUILMO_TRANSLATE_NOOP("Speech", "%1 is not next to the gap.");
    //: %1 is the number typed.
    std::string noSuchTile = QUILMO_TRANSLATE_NOOP("Speech", "There is no tile %1.");

    // Every pattern above, for a window that translates them one by one.
    template <typename F> void forEachPattern(F&& f) {
        for (std::string* pattern : {&cell, &cellInPlace, &gapCell, &gapInList, &listSeparator,
                                     &row, &rowSeparator, &column, &edgeLeft, &edgeRight, &edgeTop,
                                     &edgeBottom, &noTimedGame, &minutesAndSeconds, &clockRunning,
                                     &clockStopped, &gapCannotSlide, &notNextToGap, &noSuchTile})
            f(*pattern);
    }

    // The minutes and the seconds of the clock, by count ("1 minute", "12 minutes"): a table
    // rather than a pattern, since a language's plural forms follow the number. The English
    // ones are built here; a window fills them from these two texts translated with a count.
    static constexpr const char* kMinutesText = QUILMO_TRANSLATE_N_NOOP("Speech", "%n minute(s)");
    static constexpr const char* kSecondsText = QUILMO_TRANSLATE_N_NOOP("Speech", "%n second(s)");
    std::array<std::string, 100> minutes;
    std::array<std::string, 60> seconds;
};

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

    // The words from now on; English until this is called.
    void setPhrases(const SpeechPhrases& phrases);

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
    // The tiles of a row (`row` > 0) or of a column, between the list separators.
    void appendTiles(const Board& board, int32_t row, int32_t col);
    // `pattern` with %1 as `a`; the number's digits are written straight into the text.
    void appendWithNumber(std::string_view pattern, int64_t a);

    SpeechPhrases m_phrases;
    std::string_view text() const { return m_text; }

    std::string m_text;
    Cell m_cursor;
    bool m_walked = false;
    int64_t m_typed = 0;
    bool m_hasTyped = false;
    int64_t m_lastDigitMs = 0;
};

} // namespace quilmo
