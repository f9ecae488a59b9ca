// SPDX-License-Identifier: GPL-3.0-or-later
#include "runtime/int_conv.h"

#include "runtime/error.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

namespace quilmo {
namespace {

// The ends of the 32-bit range, where the table checks the last accepted number and the first
// refused one on both sides.
constexpr int32_t kMin = std::numeric_limits<int32_t>::min();
constexpr int32_t kMax = std::numeric_limits<int32_t>::max();

// A text and the outcome of converting it. `value` counts only in valid rows; the 0 in the others
// is a filler that no check reads.
struct ConvCase {
    std::string text;
    bool valid;
    int32_t value;
};

// Decimal and hexadecimal differ at the top: 2147483648 is refused, while $80000000 is the same
// bit pattern and gives the lowest number. The long decimals catch overflow that wraps: 4294967296
// would become 0 in 32 bits, and 18446744073709551617 would become 1 in 64 bits.
const ConvCase kCases[] = {
    // Decimal.
    {"0", true, 0},
    {"7", true, 7},
    {" 7", true, 7},
    {"   -12", true, -12},
    {"+5", true, 5},
    {"-0", true, 0},
    {"007", true, 7},
    {"2147483647", true, kMax},
    {"+2147483647", true, kMax},
    {"-2147483648", true, kMin},
    {"2147483648", false, 0},
    {"-2147483649", false, 0},
    {"4294967296", false, 0},
    {"99999999999", false, 0},
    {"18446744073709551617", false, 0},
    // Hexadecimal, every prefix and letter case.
    {"$A", true, 10},
    {"$aBc", true, 0xABC},
    {"0x1F", true, 31},
    {"0X1f", true, 31},
    {"x10", true, 16},
    {"X10", true, 16},
    {"  $10", true, 16},
    {"$0000000001", true, 1},
    {"0x7FFFFFFF", true, kMax},
    // 32-bit patterns wrap to negative numbers.
    {"$80000000", true, kMin},
    {"$FFFFFFFF", true, -1},
    {"0xfffffffe", true, -2},
    {"$100000000", false, 0},
    // Nothing but the number: no trailing blanks, no tabs, no stray characters.
    {"4 ", false, 0},
    {"1 2", false, 0},
    {"12a", false, 0},
    {"\t5", false, 0},
    {"5\t", false, 0},
    {"$A ", false, 0},
    {std::string("1\0", 2), false, 0},
    // Empty, blank, sign or prefix alone.
    {"", false, 0},
    {"   ", false, 0},
    {"-", false, 0},
    {"+", false, 0},
    {"$", false, 0},
    {"0x", false, 0},
    {"x", false, 0},
    // A sign goes with decimal only, and directly before the digits.
    {"- 5", false, 0},
    {"+-5", false, 0},
    {"--5", false, 0},
    {"$-1", false, 0},
    {"-$10", false, 0},
    {"+$10", false, 0},
    {"-0x10", false, 0},
    {"0x-1", false, 0},
    {"$ 1", false, 0},
    {"$g", false, 0},
    {"00x10", false, 0},
    {"1x", false, 0},
    {"1.0", false, 0},
    {"1e3", false, 0},
    // Fullwidth digit one in UTF-8.
    {"\xEF\xBC\x91", false, 0},
};

TEST(TryStrToInt, Table) {
    for (const ConvCase& c : kCases) {
        SCOPED_TRACE("text '" + c.text + "'");
        // No row has this value, so a refused text that still writes to `out` is noticed.
        constexpr int32_t untouched = 12345;
        int32_t out = untouched;
        EXPECT_EQ(tryStrToInt(c.text, out), c.valid);
        EXPECT_EQ(out, c.valid ? c.value : untouched);
    }
}

TEST(StrToInt, ReturnsTheValueOrThrowsWithTheLine) {
    for (const ConvCase& c : kCases) {
        SCOPED_TRACE("text '" + c.text + "'");
        if (c.valid) {
            EXPECT_EQ(strToInt(c.text), c.value);
            continue;
        }
        try {
            const int32_t value = strToInt(c.text);
            // Names the wrongly accepted number, which shows how the text was misread.
            ADD_FAILURE() << "accepted as " << value;
        } catch (const QuilmoError& error) {
            // The texts here are far below the shortening limit, so each must be quoted whole,
            // including the one with a NUL byte.
            EXPECT_EQ(error.message(), "'" + c.text + "' is not a valid integer value");
        }
    }
}

struct FormatCase {
    int32_t value;
    const char* text;
};

TEST(IntToStr, DecimalWithMinusAndNoLeadingZeros) {
    // The lowest number is the hard one: its magnitude, 2147483648, does not fit in int32_t, so
    // negating it before writing the digits would overflow.
    const FormatCase cases[] = {
        {0, "0"},     {7, "7"}, {10, "10"}, {-1, "-1"}, {kMax, "2147483647"}, {kMin, "-2147483648"},
        {-30, "-30"},
    };
    for (const FormatCase& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(intToStr(c.value), c.text);
        // Reading the text back must give the same number, which ties both directions together at
        // the ends of the range too.
        EXPECT_EQ(strToInt(intToStr(c.value)), c.value);
    }
}

} // namespace
} // namespace quilmo
