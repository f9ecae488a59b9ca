// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/board_speech.h"

#include "scores/time_format.h"

#include <algorithm>
#include <charconv>

namespace quilmo {

namespace {

// The longest text: a whole 30 x 30 board read out, "Row 30: " and 30 numbers of up to three
// digits each with their separator, per row; with room to spare.
constexpr std::size_t kLongestText = 8192;

// A typed number longer than any tile's is kept at this, still no tile.
constexpr int64_t kTypedCap = 1'000'000;

const char* directionName(Arrow arrow) {
    switch (arrow) {
    case Arrow::Left:
        return "left";
    case Arrow::Right:
        return "right";
    case Arrow::Up:
        return "top";
    case Arrow::Down:
        return "bottom";
    }
    return "";
}

bool onBoard(const Board& board, Cell cell) {
    return cell.col >= 1 && cell.col <= board.cols && cell.row >= 1 && cell.row <= board.rows;
}

} // namespace

BoardSpeech::BoardSpeech() {
    m_text.reserve(kLongestText);
}

void BoardSpeech::followGap(const Board& board) {
    m_cursor = Cell{board.blankCol, board.blankRow};
    m_walked = false;
    m_typed = 0;
    m_hasTyped = false;
}

void BoardSpeech::appendNumber(int64_t value) {
    char digits[24];
    const auto [end, ec] = std::to_chars(digits, digits + sizeof digits, value);
    (void)ec;
    m_text.append(digits, end);
}

void BoardSpeech::appendTile(int32_t value) {
    if (value == 0)
        m_text += "gap";
    else
        appendNumber(value);
}

void BoardSpeech::appendCell(const Board& board, Cell cell) {
    const int32_t v = board.at(cell.row, cell.col);
    if (v == 0) {
        m_text += "Gap";
    } else {
        appendNumber(v);
        if (homeOf(v, board.cols) == cell) m_text += ", in place";
    }
    m_text += ", row ";
    appendNumber(cell.row);
    m_text += ", column ";
    appendNumber(cell.col);
}

std::string_view BoardSpeech::cellText(const Board& board, Cell cell) {
    m_text.clear();
    if (onBoard(board, cell)) appendCell(board, cell);
    return text();
}

std::string_view BoardSpeech::step(const Board& board, Arrow arrow) {
    if (!onBoard(board, m_cursor)) m_cursor = Cell{board.blankCol, board.blankRow};
    Cell next = m_cursor;
    switch (arrow) {
    case Arrow::Left:
        --next.col;
        break;
    case Arrow::Right:
        ++next.col;
        break;
    case Arrow::Up:
        --next.row;
        break;
    case Arrow::Down:
        ++next.row;
        break;
    }
    m_walked = true;
    m_text.clear();
    if (onBoard(board, next)) {
        m_cursor = next;
    } else {
        m_text += "Edge at the ";
        m_text += directionName(arrow);
        m_text += ". ";
    }
    appendCell(board, m_cursor);
    return text();
}

std::string_view BoardSpeech::toGap(const Board& board) {
    m_cursor = Cell{board.blankCol, board.blankRow};
    return cellText(board, m_cursor);
}

std::string_view BoardSpeech::readBoard(const Board& board) {
    m_text.clear();
    for (int32_t r = 1; r <= board.rows; ++r) {
        if (r > 1) m_text += ' ';
        m_text += "Row ";
        appendNumber(r);
        m_text += ": ";
        for (int32_t c = 1; c <= board.cols; ++c) {
            if (c > 1) m_text += ", ";
            appendTile(board.at(r, c));
        }
        m_text += '.';
    }
    return text();
}

std::string_view BoardSpeech::readColumn(const Board& board) {
    m_text.clear();
    if (!onBoard(board, m_cursor)) m_cursor = Cell{board.blankCol, board.blankRow};
    m_text += "Column ";
    appendNumber(m_cursor.col);
    m_text += ": ";
    for (int32_t r = 1; r <= board.rows; ++r) {
        if (r > 1) m_text += ", ";
        appendTile(board.at(r, m_cursor.col));
    }
    m_text += '.';
    return text();
}

std::string_view BoardSpeech::readClock(const Controls& controls) {
    m_text.clear();
    if (!controls.startVisible || controls.startCaption == StartCaption::Start) {
        m_text += "No timed game is running.";
        return text();
    }
    // The minutes and seconds the Start button shows, as it rounds them.
    int minutes = 0;
    int seconds = 0;
    if (controls.startCaption == StartCaption::Clock) {
        const std::string caption = clockCaption(controls.clockTime, ':');
        minutes = (caption[0] - '0') * 10 + (caption[1] - '0');
        seconds = (caption[3] - '0') * 10 + (caption[4] - '0');
    }
    if (minutes > 0) {
        appendNumber(minutes);
        m_text += minutes == 1 ? " minute" : " minutes";
    }
    if (seconds > 0 || minutes == 0) {
        if (minutes > 0) m_text += ' ';
        appendNumber(seconds);
        m_text += seconds == 1 ? " second" : " seconds";
    }
    if (!controls.clockRunning) m_text += ", stopped";
    m_text += '.';
    return text();
}

BoardSpeech::Press BoardSpeech::press(const Board& board) {
    m_text.clear();
    if (!onBoard(board, m_cursor)) m_cursor = Cell{board.blankCol, board.blankRow};
    const int32_t v = board.at(m_cursor.row, m_cursor.col);
    if (v == 0) {
        m_text += "The gap itself cannot slide.";
        return {std::nullopt, text()};
    }
    if (isNextToBlank(board, m_cursor.col, m_cursor.row)) return {m_cursor, {}};
    appendNumber(v);
    m_text += " is not next to the gap.";
    return {std::nullopt, text()};
}

void BoardSpeech::typeDigit(int digit, int64_t nowMs) {
    if (!typing(nowMs)) m_typed = 0;
    m_typed = std::min(m_typed * 10 + digit, kTypedCap);
    m_hasTyped = true;
    m_lastDigitMs = nowMs;
}

bool BoardSpeech::typing(int64_t nowMs) const {
    return m_hasTyped && nowMs - m_lastDigitMs <= kTypingPauseMs;
}

std::string_view BoardSpeech::goToTyped(const Board& board) {
    const int64_t number = m_typed;
    m_typed = 0;
    m_hasTyped = false;
    m_text.clear();
    for (int32_t r = 1; r <= board.rows; ++r)
        for (int32_t c = 1; c <= board.cols; ++c)
            if (number > 0 && board.at(r, c) == number) {
                m_cursor = Cell{c, r};
                m_walked = true;
                appendCell(board, m_cursor);
                return text();
            }
    m_text += "There is no tile ";
    appendNumber(number);
    m_text += '.';
    return text();
}

} // namespace quilmo
