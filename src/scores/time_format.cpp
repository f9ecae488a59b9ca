// SPDX-License-Identifier: GPL-3.0-or-later
#include "scores/time_format.h"

#include "scores/day_time.h"

#include "runtime/error.h"
#include "runtime/text_util.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace quilmo {

namespace {

constexpr char kBlank = ' ';

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// A separator byte the reader can find again between digits and that cannot pass for a marker's
// blank.
bool isUsableSeparator(std::string_view text) {
    if (text.size() != 1) return false;
    const auto c = static_cast<unsigned char>(text[0]);
    return c > ' ' && c < 127 && !isDigit(text[0]);
}

std::string_view trimBlanks(std::string_view text) {
    while (!text.empty() && text.front() == kBlank)
        text.remove_prefix(1);
    while (!text.empty() && text.back() == kBlank)
        text.remove_suffix(1);
    return text;
}

// A marker must survive a text line of the file: no control bytes, no CR or LF.
bool isUsableMarker(std::string_view text) {
    if (text.empty()) return false;
    return std::none_of(text.begin(), text.end(), [](char c) {
        const auto b = static_cast<unsigned char>(c);
        return b < ' ' || b == 127;
    });
}

// One field or literal of a Qt time pattern.
struct PatternToken {
    enum Kind { Literal, Hour, Minute, Second, Millisecond, Marker, Zone } kind = Literal;
    char letter = 0;
    std::size_t length = 0;
    std::string text; // literals only
};

std::vector<PatternToken> tokenizePattern(std::string_view pattern) {
    std::vector<PatternToken> tokens;
    auto addLiteral = [&](std::string_view text) {
        if (tokens.empty() || tokens.back().kind != PatternToken::Literal)
            tokens.push_back(PatternToken{});
        tokens.back().text += text;
    };
    std::size_t i = 0;
    while (i < pattern.size()) {
        const char c = pattern[i];
        if (c == '\'') {
            // '' is a quote; otherwise everything up to the closing quote is literal text.
            if (i + 1 < pattern.size() && pattern[i + 1] == '\'') {
                addLiteral("'");
                i += 2;
                continue;
            }
            std::size_t j = i + 1;
            std::string literal;
            while (j < pattern.size()) {
                if (pattern[j] == '\'') {
                    if (j + 1 < pattern.size() && pattern[j + 1] == '\'') {
                        literal += '\'';
                        j += 2;
                        continue;
                    }
                    break;
                }
                literal += pattern[j++];
            }
            addLiteral(literal);
            i = j + 1;
            continue;
        }
        if (c == 'A' || c == 'a') {
            const bool withP =
                i + 1 < pattern.size() && (pattern[i + 1] == 'P' || pattern[i + 1] == 'p');
            tokens.push_back({PatternToken::Marker, c, withP ? 2u : 1u, {}});
            i += withP ? 2 : 1;
            continue;
        }
        PatternToken::Kind kind = PatternToken::Literal;
        switch (c) {
        case 'h':
        case 'H':
            kind = PatternToken::Hour;
            break;
        case 'm':
            kind = PatternToken::Minute;
            break;
        case 's':
            kind = PatternToken::Second;
            break;
        case 'z':
            kind = PatternToken::Millisecond;
            break;
        case 't':
            kind = PatternToken::Zone;
            break;
        default:
            break;
        }
        if (kind == PatternToken::Literal) {
            addLiteral(pattern.substr(i, 1));
            ++i;
            continue;
        }
        std::size_t j = i;
        while (j < pattern.size() && pattern[j] == c)
            ++j;
        tokens.push_back({kind, c, j - i, {}});
        i = j;
    }
    return tokens;
}

// No game lasts this long; a larger value (never one the game makes) is held here so that the
// count of milliseconds stays a finite double.
constexpr double kMaxDays = 1e12;

// The time of day in whole milliseconds: the whole value rounded to the millisecond (ties to
// even), then a day's worth taken off as often as it fits. Only durations are formatted, so a
// sign carries no meaning here.
int64_t millisecondsOfDay(double days) {
    if (!std::isfinite(days)) return 0;
    const double total = std::nearbyint(std::min(std::fabs(days), kMaxDays) * kMsPerDay);
    return static_cast<int64_t>(std::fmod(total, kMsPerDay));
}

struct ClockParts {
    int hours, minutes, seconds;
};

ClockParts clockParts(double days) {
    const int64_t ms = millisecondsOfDay(days);
    const int64_t wholeSeconds = ms / 1000;
    return {static_cast<int>(wholeSeconds / 3600), static_cast<int>(wholeSeconds / 60 % 60),
            static_cast<int>(wholeSeconds % 60)};
}

void appendNumber(std::string& text, int value, bool twoDigits) {
    if (twoDigits && value < 10) text += '0';
    text += std::to_string(value);
}

// The marker texts the reader tries, the format's own first: they decide when a locale's text
// happens to read "AM" or "PM" the other way round. A text that begins another one is no
// trouble, as the scanner tries the next text whenever the rest does not read.
struct MarkerText {
    std::string lowered;
    bool pm;
};

std::vector<MarkerText> markerTexts(const LongTimeFormat& format) {
    std::vector<MarkerText> texts;
    for (const auto& [text, pm] : {std::pair<std::string_view, bool>{format.amText, false},
                                   {format.pmText, true},
                                   {"AM", false},
                                   {"PM", true}}) {
        if (!text.empty()) texts.push_back({asciiLower(text), pm});
    }
    return texts;
}

class TimeScanner {
public:
    TimeScanner(std::string_view text, const LongTimeFormat& format)
        : m_text(text), m_lowered(asciiLower(text)), m_format(format),
          m_markers(markerTexts(format)) {}

    // A marker text may begin with a digit, so a line can read both with and without a marker in
    // front. The form the format writes is tried first: the time itself, unless the format puts
    // its marker before the time.
    std::optional<double> scan() const {
        const std::size_t start = skipBlanks(0);
        const bool markerFirst = m_format.twelveHour && m_format.markerBefore;
        if (!markerFirst) {
            if (auto value = scanClock(start, -1)) return value;
        }
        for (const MarkerText& marker : m_markers) {
            if (!markerAt(start, marker)) continue;
            if (auto value =
                    scanClock(skipBlanks(start + marker.lowered.size()), marker.pm ? 1 : 0))
                return value;
        }
        if (markerFirst) return scanClock(start, -1);
        return std::nullopt;
    }

private:
    std::size_t skipBlanks(std::size_t pos) const {
        while (pos < m_text.size() && m_text[pos] == kBlank)
            ++pos;
        return pos;
    }

    bool markerAt(std::size_t pos, const MarkerText& marker) const {
        return m_lowered.compare(pos, marker.lowered.size(), marker.lowered) == 0;
    }

    // Digits as a count; a run too long for any field is held at a value every range check refuses.
    bool number(std::size_t& pos, int& value) const {
        constexpr int kTooLarge = 100000;
        if (pos >= m_text.size() || !isDigit(m_text[pos])) return false;
        value = 0;
        while (pos < m_text.size() && isDigit(m_text[pos])) {
            value = std::min(kTooLarge, value * 10 + (m_text[pos] - '0'));
            ++pos;
        }
        return true;
    }

    bool charAt(std::size_t pos, char c) const { return pos < m_text.size() && m_text[pos] == c; }

    // The rest from the hours on; `marker` is -1 for none yet, 0 for AM, 1 for PM.
    std::optional<double> scanClock(std::size_t pos, int marker) const {
        int hours = 0, minutes = 0, seconds = 0, ms = 0;
        if (!number(pos, hours)) return std::nullopt;
        if (charAt(pos, m_format.separator)) {
            ++pos;
            if (!number(pos, minutes)) return std::nullopt;
            if (charAt(pos, m_format.separator)) {
                ++pos;
                if (!number(pos, seconds)) return std::nullopt;
                if (charAt(pos, m_format.decimalSeparator)) {
                    ++pos;
                    if (!number(pos, ms)) return std::nullopt;
                }
            }
        }
        pos = skipBlanks(pos);
        if (marker < 0 && pos < m_text.size()) {
            for (const MarkerText& candidate : m_markers) {
                if (!markerAt(pos, candidate)) continue;
                const std::size_t end = skipBlanks(pos + candidate.lowered.size());
                if (end == m_text.size())
                    return encode(hours, minutes, seconds, ms, candidate.pm ? 1 : 0);
            }
            return std::nullopt;
        }
        if (pos != m_text.size()) return std::nullopt;
        return encode(hours, minutes, seconds, ms, marker);
    }

    static std::optional<double> encode(int hours, int minutes, int seconds, int ms, int marker) {
        if (marker >= 0) {
            if (hours < 1 || hours > 12) return std::nullopt;
            hours = hours % 12 + (marker == 1 ? 12 : 0);
        } else if (hours > 23) {
            return std::nullopt;
        }
        if (minutes > 59 || seconds > 59 || ms > 999) return std::nullopt;
        return timeOfDayDays(hours, minutes, seconds, ms);
    }

    std::string_view m_text;
    std::string m_lowered;
    const LongTimeFormat& m_format;
    std::vector<MarkerText> m_markers;
};

} // namespace

LongTimeFormat longTimeFormatFromLocale(std::string_view timePattern, std::string_view amText,
                                        std::string_view pmText,
                                        std::string_view decimalSeparator) {
    LongTimeFormat format;
    if (isUsableSeparator(decimalSeparator)) format.decimalSeparator = decimalSeparator[0];

    const std::string_view am = trimBlanks(amText);
    const std::string_view pm = trimBlanks(pmText);
    const bool markersUsable =
        isUsableMarker(am) && isUsableMarker(pm) && asciiLower(am) != asciiLower(pm);
    if (markersUsable) {
        format.amText = am;
        format.pmText = pm;
    }

    const std::vector<PatternToken> tokens = tokenizePattern(timePattern);
    const auto hour = std::find_if(tokens.begin(), tokens.end(),
                                   [](const auto& t) { return t.kind == PatternToken::Hour; });
    const auto minute = std::find_if(hour, tokens.end(),
                                     [](const auto& t) { return t.kind == PatternToken::Minute; });
    if (hour == tokens.end() || minute == tokens.end()) return format;

    std::string between;
    for (auto it = hour + 1; it != minute; ++it) {
        if (it->kind != PatternToken::Literal) {
            between.clear();
            break;
        }
        between += it->text;
    }
    if (isUsableSeparator(between)) format.separator = between[0];

    format.leadingZeroHours = hour->length >= 2;
    const auto marker = std::find_if(tokens.begin(), tokens.end(),
                                     [](const auto& t) { return t.kind == PatternToken::Marker; });
    // "H" is a 24-hour clock even beside a marker.
    format.twelveHour = marker != tokens.end() && hour->letter == 'h';
    format.markerBefore = format.twelveHour && marker < hour;
    return format;
}

std::string formatClock(double days, char separator) {
    const ClockParts parts = clockParts(days);
    std::string text;
    text.reserve(8);
    appendNumber(text, parts.hours, true);
    text += separator;
    appendNumber(text, parts.minutes, true);
    text += separator;
    appendNumber(text, parts.seconds, true);
    return text;
}

std::string clockCaption(double days, char separator) {
    return formatClock(days, separator).substr(3, 5);
}

std::string formatLongTime(double days, const LongTimeFormat& format) {
    const ClockParts parts = clockParts(days);
    int hours = parts.hours;
    std::string marker;
    if (format.twelveHour) {
        marker = hours < 12 ? format.amText : format.pmText;
        hours %= 12;
        if (hours == 0) hours = 12;
    }
    std::string text;
    if (format.twelveHour && format.markerBefore) text += marker + kBlank;
    appendNumber(text, hours, format.leadingZeroHours);
    text += format.separator;
    appendNumber(text, parts.minutes, true);
    text += format.separator;
    appendNumber(text, parts.seconds, true);
    if (format.twelveHour && !format.markerBefore) text += kBlank + marker;
    return text;
}

bool parseTime(std::string_view text, const LongTimeFormat& format, double& out) {
    const std::optional<double> value = TimeScanner(text, format).scan();
    if (!value) return false;
    out = *value;
    return true;
}

Message invalidTimeMessage(std::string_view line) {
    //: %1 is a line of the best-time file, as it stands there.
    return {message_context::kError,
            QUILMO_TRANSLATE_NOOP("Error", "'%1' is not a valid time"),
            {shownValue(line)}};
}

std::string invalidTimeText(std::string_view line) {
    return english(invalidTimeMessage(line));
}

} // namespace quilmo
