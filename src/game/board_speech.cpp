// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/board_speech.h"

#include "scores/time_format.h"

#include <algorithm>
#include <charconv>
#include <string>

namespace quilmo {

namespace {

// The longest text: a whole 30 x 30 board read out, "Row 30: " and 30 numbers of up to three
// digits each with their separator, per row; with room to spare.
constexpr std::size_t kLongestText = 8192;

// A typed number longer than any tile's is kept at this, still no tile.
constexpr int64_t kTypedCap = 1'000'000;

// Board::at does not check its indices, so a cell has to pass this test before it is read. The
// cursor can fail it: it is (0, 0) until first placed, and a smaller grid can leave it outside.
bool onBoard(const Board& board, Cell cell) {
    return cell.col >= 1 && cell.col <= board.cols && cell.row >= 1 && cell.row <= board.rows;
}

} // namespace

SpeechPhrases::SpeechPhrases() {
    // The index is the count itself, so readClock can look a number up directly; only 1 takes the
    // singular.
    for (std::size_t n = 0; n < minutes.size(); ++n)
        minutes[n] = std::to_string(n) + (n == 1 ? " minute" : " minutes");
    for (std::size_t n = 0; n < seconds.size(); ++n)
        seconds[n] = std::to_string(n) + (n == 1 ? " second" : " seconds");
}

BoardSpeech::BoardSpeech() {
    m_text.reserve(kLongestText);
}

void BoardSpeech::setPhrases(const SpeechPhrases& phrases) {
    m_phrases = phrases;
}

// m_lastDigitMs may keep its old value, because typing() looks at m_hasTyped first.
void BoardSpeech::followGap(const Board& board) {
    m_cursor = Cell{board.blankCol, board.blankRow};
    m_walked = false;
    m_typed = 0;
    m_hasTyped = false;
}

void BoardSpeech::appendNumber(int64_t value) {
    // An int64_t needs at most 20 characters with its sign, so the conversion cannot run out of
    // room and its error code can be ignored.
    char digits[24];
    const auto [end, ec] = std::to_chars(digits, digits + sizeof digits, value);
    (void)ec;
    m_text.append(digits, end);
}

void BoardSpeech::appendWithNumber(std::string_view pattern, int64_t a) {
    substitute(m_text, pattern, 1, [this, a](std::string&, std::size_t) { appendNumber(a); });
}

void BoardSpeech::appendTile(int32_t value) {
    if (value == 0)
        m_text += m_phrases.gapInList;
    else
        appendNumber(value);
}

// A `row` of 0 selects the column `col`; otherwise `col` is ignored.
void BoardSpeech::appendTiles(const Board& board, int32_t row, int32_t col) {
    const int32_t count = row > 0 ? board.cols : board.rows;
    for (int32_t i = 1; i <= count; ++i) {
        if (i > 1) m_text += m_phrases.listSeparator;
        appendTile(row > 0 ? board.at(row, i) : board.at(i, col));
    }
}

void BoardSpeech::appendCell(const Board& board, Cell cell) {
    const int32_t v = board.at(cell.row, cell.col);
    if (v == 0) {
        // The gap's pattern names the row as %1 and the column as %2.
        substitute(m_text, m_phrases.gapCell, 2, [this, cell](std::string&, std::size_t i) {
            appendNumber(i == 0 ? cell.row : cell.col);
        });
        return;
    }
    // On 4 columns tile 7 has its home at column 3, row 2, so only there does it get the "in
    // place" wording.
    const std::string& pattern =
        homeOf(v, board.cols) == cell ? m_phrases.cellInPlace : m_phrases.cell;
    // The callback's index counts from 0, so 0 stands for %1. Choosing by index lets a translation
    // reorder the placeholders.
    substitute(m_text, pattern, 3, [this, v, cell](std::string&, std::size_t i) {
        appendNumber(i == 0 ? v : i == 1 ? cell.row : cell.col);
    });
}

// A cell outside the grid gives an empty text.
std::string_view BoardSpeech::cellText(const Board& board, Cell cell) {
    m_text.clear();
    if (onBoard(board, cell)) appendCell(board, cell);
    return text();
}

std::string_view BoardSpeech::step(const Board& board, Arrow arrow) {
    if (!onBoard(board, m_cursor)) m_cursor = Cell{board.blankCol, board.blankRow};
    Cell next = m_cursor;
    const std::string* edge = nullptr;
    switch (arrow) {
    case Arrow::Left:
        --next.col;
        edge = &m_phrases.edgeLeft;
        break;
    case Arrow::Right:
        ++next.col;
        edge = &m_phrases.edgeRight;
        break;
    case Arrow::Up:
        --next.row;
        edge = &m_phrases.edgeTop;
        break;
    case Arrow::Down:
        ++next.row;
        edge = &m_phrases.edgeBottom;
        break;
    }
    // Set even when an edge stops the cursor, so the window outlines the cell just read out.
    m_walked = true;
    m_text.clear();
    if (onBoard(board, next)) {
        m_cursor = next;
        appendCell(board, m_cursor);
    } else if (edge) {
        // The cursor stays; the edge's pattern holds its cell as %1.
        substitute(m_text, *edge, 1,
                   [this, &board](std::string&, std::size_t) { appendCell(board, m_cursor); });
    }
    return text();
}

std::string_view BoardSpeech::toGap(const Board& board) {
    m_cursor = Cell{board.blankCol, board.blankRow};
    // m_walked keeps its value here, unlike in followGap.
    return cellText(board, m_cursor);
}

std::string_view BoardSpeech::readBoard(const Board& board) {
    m_text.clear();
    for (int32_t r = 1; r <= board.rows; ++r) {
        if (r > 1) m_text += m_phrases.rowSeparator;
        substitute(m_text, m_phrases.row, 2, [this, &board, r](std::string&, std::size_t i) {
            if (i == 0)
                appendNumber(r);
            else
                appendTiles(board, r, 0);
        });
    }
    return text();
}

std::string_view BoardSpeech::readColumn(const Board& board) {
    m_text.clear();
    if (!onBoard(board, m_cursor)) m_cursor = Cell{board.blankCol, board.blankRow};
    const int32_t col = m_cursor.col;
    substitute(m_text, m_phrases.column, 2, [this, &board, col](std::string&, std::size_t i) {
        if (i == 0)
            appendNumber(col);
        else
            appendTiles(board, 0, col);
    });
    return text();
}

std::string_view BoardSpeech::readClock(const Controls& controls) {
    m_text.clear();
    // The caption is tested as well as the visibility, since a visible button may still read Start
    // with no time to tell.
    if (!controls.startVisible || controls.startCaption == StartCaption::Start) {
        m_text += m_phrases.noTimedGame;
        return text();
    }
    // The minutes and seconds the Start button shows, as it rounds them.
    int minutes = 0;
    int seconds = 0;
    if (controls.startCaption == StartCaption::Clock) {
        // The digits are picked by position, so the caption has to be two digits, a separator and
        // two digits: "12:05" gives 12 and 5. The tables hold 100 minutes and 60 seconds to match.
        // With ClockZero both counts stay 0.
        const std::string caption = clockCaption(controls.clockTime, ':');
        minutes = (caption[0] - '0') * 10 + (caption[1] - '0');
        seconds = (caption[3] - '0') * 10 + (caption[4] - '0');
    }
    const std::string& minutesText = m_phrases.minutes[static_cast<std::size_t>(minutes)];
    const std::string& secondsText = m_phrases.seconds[static_cast<std::size_t>(seconds)];
    const std::string& pattern =
        controls.clockRunning ? m_phrases.clockRunning : m_phrases.clockStopped;
    substitute(m_text, pattern, 1, [&](std::string& out, std::size_t) {
        // A zero part is left out: 5:00 is read as "5 minutes" and 0:07 as "7 seconds", while 0:00
        // still says "0 seconds".
        if (minutes > 0 && seconds > 0)
            substitute(out, m_phrases.minutesAndSeconds, 2, [&](std::string& into, std::size_t i) {
                into += i == 0 ? minutesText : secondsText;
            });
        else
            out += minutes > 0 ? minutesText : secondsText;
    });
    return text();
}

// Decides only and leaves the board alone: the caller carries out the move. Exactly one of the two
// results is meaningful, the cell to move or the reason it cannot.
BoardSpeech::Press BoardSpeech::press(const Board& board) {
    m_text.clear();
    if (!onBoard(board, m_cursor)) m_cursor = Cell{board.blankCol, board.blankRow};
    const int32_t v = board.at(m_cursor.row, m_cursor.col);
    if (v == 0) {
        m_text += m_phrases.gapCannotSlide;
        return {std::nullopt, text()};
    }
    if (isNextToBlank(board, m_cursor.col, m_cursor.row)) return {m_cursor, {}};
    appendWithNumber(m_phrases.notNextToGap, v);
    return {std::nullopt, text()};
}
void BoardSpeech::typeDigit(int digit, int64_t nowMs) {
    // This has to come before m_lastDigitMs is updated, as typing() measures the pause from the
    // previous digit. Typing 1 and then 2 in time gives 12; after a longer pause it gives 2.
    if (!typing(nowMs)) m_typed = 0;
    // The cap also keeps endless typing from overflowing: the product never exceeds ten million,
    // and a capped number stays capped.
    m_typed = std::min(m_typed * 10 + digit, kTypedCap);
    m_hasTyped = true;
    m_lastDigitMs = nowMs;
}

bool BoardSpeech::typing(int64_t nowMs) const {
    // A gap of exactly kTypingPauseMs still counts as typing.
    return m_hasTyped && nowMs - m_lastDigitMs <= kTypingPauseMs;
}

std::string_view BoardSpeech::goToTyped(const Board& board) {
    // Copied and cleared before the search, so both ways out leave no number behind.
    const int64_t number = m_typed;
    m_typed = 0;
    m_hasTyped = false;
    m_text.clear();
    // The test for a number above 0 keeps a typed 0 from matching the blank, which is stored as 0;
    // it ends in the "no such tile" text instead.
    for (int32_t r = 1; r <= board.rows; ++r)
        for (int32_t c = 1; c <= board.cols; ++c)
            if (number > 0 && board.at(r, c) == number) {
                m_cursor = Cell{c, r};
                m_walked = true;
                appendCell(board, m_cursor);
                return text();
            }
    appendWithNumber(m_phrases.noSuchTile, number);
    return text();
}

} // namespace quilmo
