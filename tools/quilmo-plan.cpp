// SPDX-License-Identifier: GPL-3.0-or-later
// Developer tool: prints the solver's raw and compacted move lists for a position read from stdin.
//
// Input: a line "rows cols", then `rows` lines of `cols` integers, 0 for the blank.
// Output: "raw N", N lines "fromCol fromRow toCol toRow", then "compact M" and M such lines.
// Bad input: one line on stderr and exit status 2.

#include <charconv>
#include <cstdint>
#include <cstdio>
#include <iostream>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "board/board.h"
#include "solver/position_check.h"
#include "solver/solver.h"

namespace {

// Parses the whole of stdin strictly into a Board, then runs the solver on it and prints both of
// its move lists. readBoard takes lines from LineReader and numbers from parseIntegers; a fault
// found by either function is thrown as InputError, which main turns into the message and this
// status. The solver runs only on a board that has passed the grid and position checks, and output
// is gathered in one string, so stdout stays empty on bad input.
constexpr int kBadInput = 2;

// Not derived from std::exception, so only the handler in main that names it catches it.
class InputError {
public:
    explicit InputError(std::string message) : m_message(std::move(message)) {}
    const std::string& message() const { return m_message; }

private:
    std::string m_message;
};

// Works on a view: the text must outlive the reader and the lines it returns.
class LineReader {
public:
    explicit LineReader(std::string_view text) : m_text(text) {}

    // The next line without its line break (LF or CR LF); nothing at the end of the input.
    std::optional<std::string_view> next() {
        // A last line without a line break leaves m_pos one past the size, hence >= here. For "2
        // 2\n" m_pos ends at 4, the size, so no extra empty line follows.
        if (m_pos >= m_text.size()) return std::nullopt;
        size_t end = m_text.find('\n', m_pos);
        if (end == std::string_view::npos) end = m_text.size();
        std::string_view line = m_text.substr(m_pos, end - m_pos);
        m_pos = end + 1;
        ++m_number;
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        return line;
    }
    // The number of the line next() returned last, counted from 1, for error messages.
    int number() const { return m_number; }
    bool onlyBlankLinesLeft() const {
        return m_pos >= m_text.size() ||
               m_text.find_first_not_of(" \t\r\n", m_pos) == std::string_view::npos;
    }

private:
    std::string_view m_text;
    size_t m_pos = 0;
    int m_number = 0;
};

std::string lineLabel(int number) {
    return "line " + std::to_string(number);
}

// Exactly `count` integers separated by blanks, nothing else on the line.
std::vector<int32_t> parseIntegers(std::string_view line, size_t count, int lineNumber) {
    std::vector<int32_t> values;
    size_t pos = 0;
    for (;;) {
        pos = line.find_first_not_of(" \t", pos);
        if (pos == std::string_view::npos) break;
        size_t end = line.find_first_of(" \t", pos);
        if (end == std::string_view::npos) end = line.size();
        const std::string_view token = line.substr(pos, end - pos);
        int32_t value = 0;
        const auto [ptr, ec] = std::from_chars(token.data(), token.data() + token.size(), value);
        // from_chars stops at the first character it cannot use, so "12x" yields 12 and is refused
        // only because ptr falls short of the token's end. A number too big for int32_t is refused
        // through ec.
        if (ec != std::errc() || ptr != token.data() + token.size())
            throw InputError(lineLabel(lineNumber) + ": not an integer: \"" + std::string(token) +
                             "\"");
        values.push_back(value);
        pos = end;
    }
    // Checked after all tokens are parsed, so a bad token is reported before a wrong count. An
    // empty line arrives here with 0 values.
    if (values.size() != count)
        throw InputError(lineLabel(lineNumber) + ": expected " + std::to_string(count) +
                         " integers, found " + std::to_string(values.size()));
    return values;
}

quilmo::Board readBoard(std::string_view text) {
    LineReader lines(text);
    const auto header = lines.next();
    if (!header) throw InputError("empty input");
    const std::vector<int32_t> size = parseIntegers(*header, 2, lines.number());
    quilmo::Board board;
    board.rows = size[0];
    board.cols = size[1];
    // Must come before the loop, because rows and cols set its bounds, the expected count per line
    // and the cells written.
    if (!quilmo::isValidGrid(board.rows, board.cols))
        throw InputError("grid " + std::to_string(board.rows) + " x " + std::to_string(board.cols) +
                         " outside 2..30 x 2..30");

    for (int32_t r = 1; r <= board.rows; ++r) {
        const auto line = lines.next();
        if (!line)
            throw InputError("input ends after " + std::to_string(r - 1) + " of " +
                             std::to_string(board.rows) + " rows");
        const std::vector<int32_t> values =
            parseIntegers(*line, static_cast<size_t>(board.cols), lines.number());
        for (int32_t c = 1; c <= board.cols; ++c) {
            board.at(r, c) = values[static_cast<size_t>(c - 1)];
            // The blank's place is stored beside the cells and must match them; with several zeros
            // the last would win, so the whole position is checked below.
            if (board.at(r, c) == 0) {
                board.blankCol = c;
                board.blankRow = r;
            }
        }
    }
    if (!lines.onlyBlankLinesLeft())
        throw InputError("unexpected text after " + std::to_string(board.rows) + " rows");
    if (!quilmo::isPlannable(board))
        throw InputError("the position is not a permutation of 0.." +
                         std::to_string(board.rows * board.cols - 1));
    return board;
}

// Writes the column before the row, the reverse of board.at: row 2, column 3 to row 2, column 4
// becomes "3 2 4 2".
void appendMove(std::string& out, quilmo::Cell from, quilmo::Cell to) {
    out += std::to_string(from.col);
    out += ' ';
    out += std::to_string(from.row);
    out += ' ';
    out += std::to_string(to.col);
    out += ' ';
    out += std::to_string(to.row);
    out += '\n';
}

} // namespace

int main() {
    // Stream buffer iterators skip no whitespace, so the line breaks reach LineReader intact.
    const std::string input{std::istreambuf_iterator<char>(std::cin),
                            std::istreambuf_iterator<char>()};
    quilmo::Board board;
    try {
        board = readBoard(input);
    } catch (const InputError& e) {
        std::fprintf(stderr, "quilmo-plan: %s\n", e.message().c_str());
        return kBadInput;
    }

    const auto solver = std::make_unique<quilmo::Solver>();
    solver->planMoves(board);
    // Takes no board: it works on the plan planMoves left in the solver, so it must come second.
    solver->compactMoves();

    std::string out;
    out += "raw " + std::to_string(solver->plannedCount()) + '\n';
    // Both lists are numbered from 1. The raw one is read after compaction, so compactMoves has to
    // leave it intact.
    for (int32_t i = 1; i <= solver->plannedCount(); ++i)
        appendMove(out, solver->rawFrom(i), solver->rawTo(i));
    out += "compact " + std::to_string(solver->solutionLength()) + '\n';
    for (int32_t i = 1; i <= solver->solutionLength(); ++i)
        appendMove(out, solver->moveFrom(i), solver->moveTo(i));
    std::fwrite(out.data(), 1, out.size(), stdout);
    // Flushing before exit lets a failure to deliver buffered output show as status 1, distinct
    // from bad input.
    return std::fflush(stdout) == 0 ? 0 : 1;
}
