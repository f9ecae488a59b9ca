// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace quilmo {

// The integer syntax of the game's files and input boxes:
//   - leading spaces are skipped (spaces only: a tab is an error);
//   - then either an optional sign and decimal digits, in -2147483648..2147483647,
//   - or, without a sign, "$", "0x", "0X", "x" or "X" and hexadecimal digits;
//   - nothing may follow, not even a blank.
// Hexadecimal numbers are 32-bit patterns: up to FFFFFFFF is accepted, and 80000000..FFFFFFFF wrap
// to the negative numbers ("$FFFFFFFF" is -1); more is an error.
// Returns false, leaving `out` alone, for anything else, the empty text included.
bool tryStrToInt(std::string_view text, int32_t& out);

// As tryStrToInt; throws QuilmoError("'<text>' is not a valid integer value") on bad text.
int32_t strToInt(std::string_view text);

// Decimal, a minus sign for negatives, no leading zeros.
std::string intToStr(int32_t value);

} // namespace quilmo
