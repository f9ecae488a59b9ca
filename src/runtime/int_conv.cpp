// SPDX-License-Identifier: GPL-3.0-or-later
#include "runtime/int_conv.h"

#include "runtime/error.h"

#include <charconv>

namespace quilmo {

namespace {

// Turns text into 32-bit integers and back. tryStrToInt skips leading spaces, then picks the
// hexadecimal or the decimal parser by the prefix. Both parsers write their result only after the
// last character has passed, so a failed call leaves the caller's value alone. strToInt builds on
// it and turns a failure into an exception.
int hexDigitValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

bool isDecimalDigit(char c) {
    return c >= '0' && c <= '9';
}

bool parseHex(std::string_view digits, int32_t& out) {
    if (digits.empty()) return false;
    uint64_t value = 0;
    for (const char c : digits) {
        const int digit = hexDigitValue(c);
        if (digit < 0) return false;
        value = value * 16 + static_cast<uint64_t>(digit);
        // Checked after each digit, so the next multiplication starts from at most 0xFFFFFFFF and
        // cannot overflow 64 bits, however long the text is.
        if (value > 0xFFFFFFFFu) return false;
    }
    // A 32-bit pattern: the conversion to int32_t wraps (well defined since C++20).
    out = static_cast<int32_t>(static_cast<uint32_t>(value));
    return true;
}

bool parseDecimal(std::string_view text, int32_t& out) {
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (text.empty()) return false;
    // The negative side reaches one further: 2147483648 passes after a minus sign and fails
    // without one.
    const uint64_t limit = negative ? uint64_t{1} << 31 : (uint64_t{1} << 31) - 1;
    uint64_t value = 0;
    for (const char c : text) {
        if (!isDecimalDigit(c)) return false;
        value = value * 10 + static_cast<uint64_t>(c - '0');
        if (value > limit) return false;
    }
    // Negated in 64 bits, because 2147483648 has no positive int32_t form.
    out =
        negative ? static_cast<int32_t>(-static_cast<int64_t>(value)) : static_cast<int32_t>(value);
    return true;
}

} // namespace

bool tryStrToInt(std::string_view text, int32_t& out) {
    const std::size_t start = text.find_first_not_of(' ');
    if (start == std::string_view::npos) return false;
    const std::string_view rest = text.substr(start);

    if (rest.front() == '$' || rest.front() == 'x' || rest.front() == 'X')
        return parseHex(rest.substr(1), out);
    if (rest.size() >= 2 && rest[0] == '0' && (rest[1] == 'x' || rest[1] == 'X'))
        return parseHex(rest.substr(2), out);
    return parseDecimal(rest, out);
}

int32_t strToInt(std::string_view text) {
    int32_t value = 0;
    if (!tryStrToInt(text, value)) throw QuilmoError(invalidIntegerMessage(text));
    return value;
}

std::string intToStr(int32_t value) {
    // The longest result, "-2147483648", takes 11 characters, so to_chars cannot run out of room.
    char buffer[16];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

} // namespace quilmo
