// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "runtime/message.h"

#include <string>
#include <string_view>

namespace quilmo {

// The user's long time format, as the best-time file is written and read in it. Texts are local
// 8-bit bytes. The defaults are the fixed form used where the system offers nothing usable:
// "hh:mm:ss", 24-hour, ":" between the parts.
struct LongTimeFormat {
    char separator = ':';
    bool leadingZeroHours = true;
    bool twelveHour = false;
    std::string amText = "AM", pmText = "PM";
    bool markerBefore = false;
    char decimalSeparator = '.';

    bool operator==(const LongTimeFormat&) const = default;
};

// The format from the system's regional settings: `timePattern` in Qt's time-pattern syntax
// (QLocale::timeFormat(QLocale::LongFormat): h/hh/H/HH, mm, ss, AP/ap/A/a, t for the time zone,
// quoted literals), the AM and PM texts and the decimal separator. Time-zone parts are dropped.
// Each part the settings cannot express in the file's form falls back to the fixed form's value:
// no hour and minute field: the whole fixed form; a separator that is not one printable byte
// (digits and blanks excluded): ":"; empty or indistinguishable AM/PM texts: "AM" and "PM".
LongTimeFormat longTimeFormatFromLocale(std::string_view timePattern, std::string_view amText,
                                        std::string_view pmText, std::string_view decimalSeparator);

// The clock's fixed "hh:mm:ss" (24-hour, two digits each) with `separator` in place of ":". Only
// the time of day counts (a whole day or more wraps); the value is rounded to the millisecond and
// the seconds are then truncated. Always 8 characters.
std::string formatClock(double days, char separator);

// What the Start button shows: minutes, separator, seconds, from formatClock.
std::string clockCaption(double days, char separator);

// The best-time file's time line: [marker and blank] hours, separator, minutes, separator,
// seconds [blank and marker], rounded and truncated as formatClock does.
std::string formatLongTime(double days, const LongTimeFormat& format);

// Reads a time the way the file's times are read: optional blanks; an optional AM/PM marker (the
// format's texts or "AM"/"PM", any ASCII case); hours; optionally separator and minutes, then
// optionally separator and seconds, then optionally the decimal separator and a millisecond
// count; an optional marker if none came first; optional blanks; nothing else. Blanks may stand
// between a marker and the time. With a marker hours run 1..12 (12 is 0, PM adds 12), else up to
// 23; minutes and seconds up to 59, milliseconds up to 999. Returns false, leaving `out` alone,
// for anything else, the empty text included.
bool parseTime(std::string_view text, const LongTimeFormat& format, double& out);

// "'<line>' is not a valid time".
Message invalidTimeMessage(std::string_view line);
std::string invalidTimeText(std::string_view line);

} // namespace quilmo
