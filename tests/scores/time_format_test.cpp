// SPDX-License-Identifier: GPL-3.0-or-later
#include "scores/time_format.h"

#include "scores/day_time.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace quilmo {
namespace {

// Checks the conversion between times in days and text in both directions: the fixed clock pattern
// with its short caption, the regional form used in the file, and the reader for that form. The
// small builders here supply the formats that the tables share. The table of regional settings
// serves twice, first to check how a format is derived and then to feed the round trips at the
// end. Those tie the parts together: whatever the writer produces under a listed format, the
// reader must accept and turn back into the same second.
LongTimeFormat twentyFourHour() {
    return {};
}

// The decimal separator is a comma here, so it differs from the dot between the fields and
// 7.05.09,250 can be read without doubt.
LongTimeFormat dotsWithoutZero() {
    LongTimeFormat f;
    f.separator = '.';
    f.leadingZeroHours = false;
    f.decimalSeparator = ',';
    return f;
}

// The marker texts keep their defaults. For 7 in the morning this gives 7:00:00 AM, AM 7:00:00
// with markerBefore, and 07:00:00 AM with leadingZero.
LongTimeFormat twelveHour(bool markerBefore, bool leadingZero = false) {
    LongTimeFormat f;
    f.twelveHour = true;
    f.leadingZeroHours = leadingZero;
    f.markerBefore = markerBefore;
    return f;
}

// The format comes in by value, so the caller's copy stays as it was and a builder's result can be
// passed straight in.
LongTimeFormat withMarkers(LongTimeFormat f, std::string am, std::string pm) {
    f.amText = std::move(am);
    f.pmText = std::move(pm);
    return f;
}

// Markers that end in a dot, written after the time, with a two-digit hour: 15:30 becomes 03:30:00
// nachm.
LongTimeFormat german12() {
    return withMarkers(twelveHour(false, true), "vorm.", "nachm.");
}

// Markers with dots inside them, written before the time: 7 o'clock becomes a.m. 7:00:00.
LongTimeFormat spanishBefore() {
    return withMarkers(twelveHour(true), "a.m.", "p.m.");
}

// Differs from the 24-hour default in the decimal separator alone, so the tests can tie the
// reading of fractions to that one field.
LongTimeFormat commaDecimal() {
    LongTimeFormat f;
    f.decimalSeparator = ',';
    return f;
}

// ---------------------------------------------------------------- the clock's fixed pattern

struct ClockCase {
    const char* what;
    double days;
    char separator;
    const char* clock;
    // The caption is the clock text without its hours, so 01:02:03 shows as 02:03 and a full hour
    // starts again at 00:00.
    const char* caption;
};

// The value is first rounded to whole milliseconds and then cut to seconds. That is why 59.9996 s
// becomes 60.000 s and shows 00:01:00, while 59.9994 s becomes 59.999 s and shows 00:00:59. Whole
// days are dropped after the rounding, so a value 0.4 ms short of a day wraps to 00:00:00.
TEST(FormatClock, FixedPatternAndCaption) {
    const std::vector<ClockCase> cases = {
        {"zero", 0.0, ':', "00:00:00", "00:00"},
        {"first tick", kSecond, ':', "00:00:01", "00:01"},
        {"1 h 2 min 3 s", timeOfDayDays(1, 2, 3, 0), ':', "01:02:03", "02:03"},
        {"system separator '.'", timeOfDayDays(1, 2, 3, 0), '.', "01.02.03", "02.03"},
        {"83.4 s", 83.4 * kSecond, ':', "00:01:23", "01:23"},
        {"59.9994 s rounds to 59.999 s, then truncates", 59.9994 * kSecond, ':', "00:00:59",
         "00:59"},
        {"59.9996 s rounds to a whole minute first", 59.9996 * kSecond, ':', "00:01:00", "01:00"},
        {"0.4 ms short of a day rounds up and wraps", 1.0 - 0.4 / 86400000.0, ':', "00:00:00",
         "00:00"},
        {"no best time", kNoBestTime, ':', "23:59:59", "59:59"},
        {"one whole day wraps to zero", 1.0, ':', "00:00:00", "00:00"},
        {"more than a day keeps the time of day", 1.0 + timeOfDayDays(1, 2, 3, 0), ':', "01:02:03",
         "02:03"},
        {"several days", 3.25, '-', "06-00-00", "00-00"},
        {"last minute of an hour", timeOfDayDays(9, 59, 59, 400), ':', "09:59:59", "59:59"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(formatClock(c.days, c.separator), c.clock) << c.what;
        EXPECT_EQ(clockCaption(c.days, c.separator), c.caption) << c.what;
    }
}

TEST(FormatClock, AlwaysEightCharacters) {
    // The fixed seed makes each run try the same values, so a failure can be repeated.
    std::mt19937_64 engine(20240617);
    std::uniform_real_distribution<double> days(0.0, 5.0);
    for (int i = 0; i < 2000; ++i) {
        const double value = days(engine);
        EXPECT_EQ(formatClock(value, ':').size(), 8u) << value;
        EXPECT_EQ(clockCaption(value, ':').size(), 5u) << value;
    }
}

// Values no game reaches, and values that are no number at all, still give a time of day and
// never an out-of-range conversion (the sanitizer build would stop on one).
TEST(FormatClock, ValuesFarBeyondAnyGame) {
    const double cases[] = {1e15,
                            1e300,
                            3e300,
                            -3e300,
                            std::numeric_limits<double>::max(),
                            std::numeric_limits<double>::lowest(),
                            std::numeric_limits<double>::infinity(),
                            -std::numeric_limits<double>::infinity(),
                            std::numeric_limits<double>::quiet_NaN(),
                            std::numeric_limits<double>::denorm_min()};
    // At these magnitudes a double no longer resolves seconds, or even days, so no particular time
    // is expected of the huge finite values. The text just has to be a well-formed time of day.
    for (const double value : cases) {
        SCOPED_TRACE(value);
        const std::string text = formatClock(value, ':');
        ASSERT_EQ(text.size(), 8u) << text;
        // Positions 2 and 5 are left out because the separators stand there.
        for (const std::size_t digit : {0u, 1u, 3u, 4u, 6u, 7u})
            EXPECT_TRUE(text[digit] >= '0' && text[digit] <= '9') << text;
        EXPECT_LT(std::stoi(text.substr(0, 2)), 24) << text;
        EXPECT_LT(std::stoi(text.substr(3, 2)), 60) << text;
        EXPECT_LT(std::stoi(text.substr(6, 2)), 60) << text;
        // With the default 24-hour format the long time has the same form as the clock, so both
        // functions must treat extreme values alike.
        EXPECT_EQ(formatLongTime(value, twentyFourHour()), text);
    }
    // Infinity and NaN have no time of day at all and are given midnight as a fixed result.
    EXPECT_EQ(formatClock(std::numeric_limits<double>::infinity(), ':'), "00:00:00");
    EXPECT_EQ(formatClock(std::numeric_limits<double>::quiet_NaN(), ':'), "00:00:00");
}

// ---------------------------------------------------------------- the file's long time format

struct LongTimeCase {
    const char* what;
    LongTimeFormat format;
    double days;
    const char* text;
};

// In the 12-hour form hour 0 is written as 12 AM and hour 12 as 12 PM; from 13 on 12 is
// subtracted, so 13:05:09 is 1:05:09 PM. leadingZeroHours affects the hour alone: minutes and
// seconds have two digits in each form. Rounding works as for the clock.
TEST(FormatLongTime, WritesTheRegionalForm) {
    const std::vector<LongTimeCase> cases = {
        {"24-hour with zero", twentyFourHour(), 83.4 * kSecond, "00:01:23"},
        {"24-hour, no best time", twentyFourHour(), kNoBestTime, "23:59:59"},
        {"24-hour afternoon", twentyFourHour(), timeOfDayDays(15, 4, 5, 0), "15:04:05"},
        {"dots without zero, midnight", dotsWithoutZero(), 0.0, "0.00.00"},
        {"dots without zero, morning", dotsWithoutZero(), timeOfDayDays(7, 5, 9, 0), "7.05.09"},
        {"12-hour, hour 0 is 12 AM", twelveHour(false), timeOfDayDays(0, 1, 23, 0), "12:01:23 AM"},
        {"12-hour, no best time", twelveHour(false), kNoBestTime, "11:59:59 PM"},
        {"12-hour, last second before noon", twelveHour(false), timeOfDayDays(11, 59, 59, 0),
         "11:59:59 AM"},
        {"12-hour, noon is 12 PM", twelveHour(false), timeOfDayDays(12, 12, 5, 0), "12:12:05 PM"},
        {"12-hour, 13 h is 1 PM", twelveHour(false), timeOfDayDays(13, 5, 9, 0), "1:05:09 PM"},
        {"12-hour, marker before", twelveHour(true), timeOfDayDays(0, 1, 23, 0), "AM 12:01:23"},
        {"12-hour with zero", twelveHour(false, true), timeOfDayDays(9, 0, 0, 0), "09:00:00 AM"},
        {"custom marker texts", german12(), timeOfDayDays(15, 30, 0, 0), "03:30:00 nachm."},
        {"custom marker texts before", spanishBefore(), timeOfDayDays(7, 0, 0, 0), "a.m. 7:00:00"},
        {"fraction dropped after rounding", twentyFourHour(), 59.9996 * kSecond, "00:01:00"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(formatLongTime(c.days, c.format), c.text) << c.what;
}

// ---------------------------------------------------------------- the reader's grammar

struct ParseCase {
    const char* text;
    LongTimeFormat format;
    bool valid;
    // The expected time in 24-hour terms. Parts that a case leaves out are 0, so a bare 7 means
    // 7:00:00.
    int h = 0, m = 0, s = 0, ms = 0;
};

// Minutes and seconds may be missing, but a fraction needs the seconds before it. The fraction is
// a count of milliseconds, not a decimal: 9.5 means 9 s and 5 ms, and 1000 is out of range. With a
// marker the hour must lie between 1 and 12. AM and PM are understood beside the format's own
// marker texts, in any case, but the format's texts go first: where its morning text is PM, PM
// 7:00 is 7 o'clock.
TEST(ParseTime, Grammar) {
    const LongTimeFormat f24 = twentyFourHour();
    const std::vector<ParseCase> cases = {
        {"00:01:23", f24, true, 0, 1, 23},
        {"23:59:59", f24, true, 23, 59, 59},
        {"7", f24, true, 7},
        {" 7 ", f24, true, 7},
        {"7:05", f24, true, 7, 5},
        {"1:2:3", f24, true, 1, 2, 3},
        {"0007:05", f24, true, 7, 5},
        {"7:05:09 ", f24, true, 7, 5, 9},
        {"7:05:09.250", f24, true, 7, 5, 9, 250},
        {"7:05:09.5", f24, true, 7, 5, 9, 5},
        {"am 7:00", f24, true, 7},
        {"AM 12:00", f24, true, 0},
        {"PM7", f24, true, 19},
        {"7:00 pm", f24, true, 19},
        {"7:00pM", f24, true, 19},
        {"12:30 PM", f24, true, 12, 30},
        {"12:30 am", f24, true, 0, 30},
        {"  11:59:59 PM  ", f24, true, 23, 59, 59},
        {"", f24, false},
        {"   ", f24, false},
        {"-", f24, false},
        {"13:00 PM", f24, false},
        {"0 AM", f24, false},
        {"0:30 PM", f24, false},
        {"24:00:00", f24, false},
        {"25:00:00", f24, false},
        {"12:60", f24, false},
        {"12:00:60", f24, false},
        {"7:05:09.1000", f24, false},
        {"7:00 PM junk", f24, false},
        {"AM 7:00 PM", f24, false},
        {"7:05.250", f24, false},
        {"7:", f24, false},
        {":05", f24, false},
        {"7::05", f24, false},
        {"7:05:09:01", f24, false},
        {"7 : 05", f24, false},
        {"+7", f24, false},
        {"-7", f24, false},
        {"7\t", f24, false},
        {"99999999999:00", f24, false},
        {"7.05.09", f24, false},
        {"7:05:09,250", f24, false},
        {"7:05:09,250", commaDecimal(), true, 7, 5, 9, 250},
        {"7:05:09.250", commaDecimal(), false},
        {"7.05.09", dotsWithoutZero(), true, 7, 5, 9},
        {"7.05.09,250", dotsWithoutZero(), true, 7, 5, 9, 250},
        {"7:05:09", dotsWithoutZero(), false},
        {"3:30:00 nachm.", german12(), true, 15, 30},
        {"3:30:00 NACHM.", german12(), true, 15, 30},
        {"vorm. 12:00:01", german12(), true, 0, 0, 1},
        {"3:30:00 PM", german12(), true, 15, 30},
        {"3:30 nach", german12(), false},
        {"7:00 p.m.", spanishBefore(), true, 19},
        {"P.M. 7:00", spanishBefore(), true, 19},
        {"a.m.7", spanishBefore(), true, 7},
        {"PM 7:00", withMarkers(twelveHour(true), "PM", "AM"), true, 7},
        {"am 7:00", withMarkers(twelveHour(true), "PM", "AM"), true, 19},
        // Marker texts that begin with a digit: the time itself is read first, unless the format
        // writes its marker before the time.
        {"01:02:03", withMarkers(twentyFourHour(), "1", "0"), true, 1, 2, 3},
        {"11:02:03", withMarkers(twentyFourHour(), "1", "0"), true, 11, 2, 3},
        {"0 1:02:03", withMarkers(twentyFourHour(), "1", "0"), true, 13, 2, 3},
        {"1:02:03 0", withMarkers(twelveHour(false), "1", "0"), true, 13, 2, 3},
        {"0 1:02:03", withMarkers(twelveHour(true), "1", "0"), true, 13, 2, 3},
        {"1 12:00:00", withMarkers(twelveHour(true), "1", "0"), true, 0},
    };
    for (const auto& c : cases) {
        // No time of day is negative, so -1 reveals whether a refused text has changed the output.
        double value = -1.0;
        const bool ok = parseTime(c.text, c.format, value);
        EXPECT_EQ(ok, c.valid) << '"' << c.text << '"';
        // Exact equality holds the reader to the same double that timeOfDayDays() computes from
        // the parts, with no rounding of its own in between.
        if (c.valid)
            EXPECT_EQ(value, timeOfDayDays(c.h, c.m, c.s, c.ms)) << '"' << c.text << '"';
        else
            EXPECT_EQ(value, -1.0) << "a failed read changed the value: \"" << c.text << '"';
    }
}

TEST(ParseTime, MarkerTextThatBeginsAnotherStillReadsBoth) {
    // The PM text begins with the whole AM text, so the reader must not stop at the shorter one.
    const LongTimeFormat f = withMarkers(twelveHour(false), "n", "nm");
    // The value is not reset between the reads below. Their expected results alternate between 13
    // and 1 o'clock, so a value left over from the read before would not pass.
    double value = -1.0;
    ASSERT_TRUE(parseTime("1:00:00 nm", f, value));
    EXPECT_EQ(value, timeOfDayDays(13, 0, 0, 0));
    ASSERT_TRUE(parseTime("1:00:00 n", f, value));
    EXPECT_EQ(value, timeOfDayDays(1, 0, 0, 0));
    // With the marker in front the risk is the same: taking just the n would leave an m where the
    // hour should begin. Upper case has to match as well.
    ASSERT_TRUE(parseTime("NM 1:00", withMarkers(twelveHour(true), "n", "nm"), value));
    EXPECT_EQ(value, timeOfDayDays(13, 0, 0, 0));
}

// The line is quoted as it is, even when empty, and loading a best-time file reports the same
// wording.
TEST(InvalidTimeText, QuotesTheLine) {
    EXPECT_EQ(invalidTimeText("25:00:00"), "'25:00:00' is not a valid time");
    EXPECT_EQ(invalidTimeText(""), "'' is not a valid time");
}

// ---------------------------------------------------------------- regional settings

struct LocaleCase {
    // The first four texts after the name of the case are the arguments of
    // longTimeFormatFromLocale(), in its order.
    const char* what;
    const char* pattern;
    const char* am;
    const char* pm;
    const char* decimal;
    LongTimeFormat expected;
};

// Sets each of the seven fields, so an expected format in the table does not lean on the defaults
// of LongTimeFormat.
LongTimeFormat make(char sep, bool zero, bool twelve, std::string am, std::string pm, bool before,
                    char decimal) {
    LongTimeFormat f;
    f.separator = sep;
    f.leadingZeroHours = zero;
    f.twelveHour = twelve;
    f.amText = std::move(am);
    f.pmText = std::move(pm);
    f.markerBefore = before;
    f.decimalSeparator = decimal;
    return f;
}

// roundTripFormats() runs these same inputs through the writer and the reader. A case added here
// must therefore lead to a format whose texts can be read back, not just to the expected fields.
std::vector<LocaleCase> localeCases() {
    return {
        {"24-hour with zero, zone dropped", "HH:mm:ss t", "AM", "PM", ".",
         make(':', true, false, "AM", "PM", false, '.')},
        {"12-hour, marker after", "h:mm:ss AP t", "AM", "PM", ".",
         make(':', false, true, "AM", "PM", false, '.')},
        {"12-hour, lower-case marker field", "h:mm:ss ap", "am", "pm", ".",
         make(':', false, true, "am", "pm", false, '.')},
        {"12-hour, single-letter marker field, before", "a hh:mm:ss", "AM", "PM", ".",
         make(':', true, true, "AM", "PM", true, '.')},
        {"dots and a comma", "H.mm.ss t", "ap.", "ip.", ",",
         make('.', false, false, "ap.", "ip.", false, ',')},
        {"marker before, texts of several bytes", "AP h\xEC\x8B\x9C m\xEB\xB6\x84 s\xEC\xB4\x88 t",
         "\xEC\x98\xA4\xEC\xA0\x84", "\xEC\x98\xA4\xED\x9B\x84", ".",
         make(':', false, true, "\xEC\x98\xA4\xEC\xA0\x84", "\xEC\x98\xA4\xED\x9B\x84", true, '.')},
        {"quoted words between the fields", "HH 'h' mm 'min' ss 's' t", "AM", "PM", ",",
         make(':', true, false, "AM", "PM", false, ',')},
        {"quoted single separator", "HH'h'mm'h'ss", "AM", "PM", ".",
         make('h', true, false, "AM", "PM", false, '.')},
        {"a quote as separator", "HH''mm''ss", "AM", "PM", ".",
         make('\'', true, false, "AM", "PM", false, '.')},
        {"long zone name dropped", "hh:mm:ss AP tttt", "AM", "PM", ".",
         make(':', true, true, "AM", "PM", false, '.')},
        {"H stays 24-hour beside a marker", "H:mm:ss AP", "AM", "PM", ".",
         make(':', false, false, "AM", "PM", false, '.')},
        {"empty pattern", "", "AM", "PM", ".", make(':', true, false, "AM", "PM", false, '.')},
        {"no minutes", "HH", "AM", "PM", ".", make(':', true, false, "AM", "PM", false, '.')},
        {"empty marker texts", "h:mm:ss AP", "", "", ".",
         make(':', false, true, "AM", "PM", false, '.')},
        {"marker texts that differ only in case", "h:mm:ss AP", "x", "X", ".",
         make(':', false, true, "AM", "PM", false, '.')},
        {"marker texts with blanks around", "h:mm:ss AP", " vorm. ", " nachm.", ".",
         make(':', false, true, "vorm.", "nachm.", false, '.')},
        {"marker text with a line break", "h:mm:ss AP", "a\nm", "pm", ".",
         make(':', false, true, "AM", "PM", false, '.')},
        {"digit as separator", "HH0mm0ss", "AM", "PM", ".",
         make(':', true, false, "AM", "PM", false, '.')},
        {"blank as separator", "HH mm ss", "AM", "PM", ".",
         make(':', true, false, "AM", "PM", false, '.')},
        {"decimal separator of several bytes", "HH:mm:ss", "AM", "PM", "\xD9\xAB",
         make(':', true, false, "AM", "PM", false, '.')},
        {"empty decimal separator", "HH:mm:ss", "AM", "PM", "",
         make(':', true, false, "AM", "PM", false, '.')},
    };
}

// Each part falls back on its own: a digit or blank as separator gives a colon but leaves the
// hour's form alone. The marker texts fall back as a pair, so a line break in one of them brings
// back both AM and PM. A small h together with a marker field makes the format 12-hour; a capital
// H stays 24-hour even beside a marker.
TEST(LongTimeFormatFromLocale, DerivesOrFallsBackPartByPart) {
    for (const auto& c : localeCases()) {
        // The fields are compared one by one, so a failure names the part that was derived
        // wrongly.
        const LongTimeFormat f = longTimeFormatFromLocale(c.pattern, c.am, c.pm, c.decimal);
        EXPECT_EQ(f.separator, c.expected.separator) << c.what;
        EXPECT_EQ(f.leadingZeroHours, c.expected.leadingZeroHours) << c.what;
        EXPECT_EQ(f.twelveHour, c.expected.twelveHour) << c.what;
        EXPECT_EQ(f.amText, c.expected.amText) << c.what;
        EXPECT_EQ(f.pmText, c.expected.pmText) << c.what;
        EXPECT_EQ(f.markerBefore, c.expected.markerBefore) << c.what;
        EXPECT_EQ(f.decimalSeparator, c.expected.decimalSeparator) << c.what;
    }
}

// With four empty inputs each part falls back, and the result has to equal a default
// LongTimeFormat as a whole, which ties the fallbacks to the defaults of the type.
TEST(LongTimeFormatFromLocale, NothingUsableGivesTheFixedForm) {
    const LongTimeFormat f = longTimeFormatFromLocale("", "", "", "");
    EXPECT_EQ(f, LongTimeFormat{});
    EXPECT_EQ(formatLongTime(timeOfDayDays(7, 5, 9, 0), f), "07:05:09");
}

// ---------------------------------------------------------------- the reader reads the writer

std::vector<LongTimeFormat> roundTripFormats() {
    // The formats after the Spanish one are chosen to be hard to read: markers of which one begins
    // the other, AM and PM exchanged, and markers made of digits that could be taken for part of
    // the hour, such as 1 and 12 before the time.
    std::vector<LongTimeFormat> formats = {
        twentyFourHour(),
        dotsWithoutZero(),
        twelveHour(false),
        twelveHour(true),
        twelveHour(false, true),
        german12(),
        spanishBefore(),
        withMarkers(twelveHour(false), "n", "nm"),
        withMarkers(twelveHour(true), "PM", "AM"),
        withMarkers(twentyFourHour(), "0", "1"),
        withMarkers(twelveHour(false), "0", "1"),
        withMarkers(twelveHour(true), "1", "12"),
        withMarkers(twelveHour(true, true), "0", "01"),
    };
    // The derived formats are used here, not the expected ones, so this covers what the function
    // really returns.
    for (const auto& c : localeCases())
        formats.push_back(longTimeFormatFromLocale(c.pattern, c.am, c.pm, c.decimal));
    return formats;
}

// Every hour with every minute, the seconds stepping through all 60 values along the way.
TEST(ParseTime, ReadsBackEveryHourMinuteAndSecondTheWriterWrites) {
    for (const LongTimeFormat& f : roundTripFormats()) {
        for (int minuteOfDay = 0; minuteOfDay < 24 * 60; ++minuteOfDay) {
            // 7 and 60 share no factor, so 60 successive minutes meet 60 different seconds: minute
            // 65 gives 1:05 with 455 % 60 = 35 seconds. This takes 1440 times per format instead
            // of 86400.
            const int h = minuteOfDay / 60, m = minuteOfDay % 60, s = minuteOfDay * 7 % 60;
            const std::string text = formatLongTime(timeOfDayDays(h, m, s, 0), f);
            double value = -1.0;
            // Fatal on purpose: a format that can't be read would otherwise fail up to 1440 times
            // with the same cause.
            ASSERT_TRUE(parseTime(text, f, value)) << '"' << text << "\" separator '" << f.separator
                                                   << "' markers " << f.amText << "/" << f.pmText;
            ASSERT_EQ(value, timeOfDayDays(h, m, s, 0)) << '"' << text << '"';
        }
    }
}

// Times with fractions and of more than a day come back as the whole second that was written.
TEST(ParseTime, ReadsBackTheTruncatedSecondOfAnyValue) {
    std::mt19937_64 engine(7);
    // Up to three days, so the whole days that the writer drops are part of the test.
    std::uniform_real_distribution<double> days(0.0, 3.0);
    for (const LongTimeFormat& f : roundTripFormats()) {
        for (int i = 0; i < 500; ++i) {
            const double value = days(engine);
            const std::string text = formatLongTime(value, f);
            double back = -1.0;
            ASSERT_TRUE(parseTime(text, f, back)) << text;
            // The second text must equal the first, so saving a loaded time again doesn't shift it
            // by a further second.
            EXPECT_EQ(formatLongTime(back, f), text);
            // The clock pattern has no markers or regional parts, which makes it a check on the
            // time itself and not on the format.
            EXPECT_EQ(formatClock(back, ':'), formatClock(value, ':')) << text;
            // Follows the writer's order: round to milliseconds first, then drop whole days.
            // Taking the remainder first could leave a value just below midnight at a full day
            // instead of 0.
            const double msOfDay = std::fmod(std::nearbyint(value * 86400000.0), 86400000.0);
            const double lost = msOfDay - back * 86400000.0;
            // What is lost is the part below a second: 83.4 s is written as 83 s and loses 400 ms.
            // The small negative bound allows for the rounding when the day fraction is turned
            // back into milliseconds.
            EXPECT_GT(lost, -1e-6) << text;
            EXPECT_LT(lost, 1000.0) << text;
        }
    }
}

} // namespace
} // namespace quilmo
