// SPDX-License-Identifier: GPL-3.0-or-later
// The best-time file under several regional time formats: whatever the bytes, the reader either
// fills the three records or stops with one of its two messages; what it read is written and read
// back to the same records, times to the whole second the file keeps. The first byte picks the
// format; one of them is derived from the input's own bytes, as a regional setting would be.

#include "fuzz_check.h"

#include "runtime/error.h"
#include "runtime/text_file.h"
#include "scores/best_times.h"
#include "scores/time_format.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace {

using quilmo::LongTimeFormat;
using quilmo::TextReader;

LongTimeFormat format(char separator, bool leadingZero, bool twelveHour, const char* am,
                      const char* pm, bool markerBefore, char decimal) {
    LongTimeFormat f;
    f.separator = separator;
    f.leadingZeroHours = leadingZero;
    f.twelveHour = twelveHour;
    f.amText = am;
    f.pmText = pm;
    f.markerBefore = markerBefore;
    f.decimalSeparator = decimal;
    return f;
}

const std::vector<LongTimeFormat>& fixedFormats() {
    static const std::vector<LongTimeFormat> formats = {
        LongTimeFormat{},
        format('.', false, false, "AM", "PM", false, ','),
        format(':', false, true, "AM", "PM", false, '.'),
        format(':', true, true, "vorm.", "nachm.", false, ','),
        format(':', false, true, "a.m.", "p.m.", true, ','),
        format(':', false, true, "\xE5\x8D\x88\xE5\x89\x8D", "\xE5\x8D\x88\xE5\xBE\x8C", true, '.'),
        format(':', false, true, "0", "1", false, '.'),
        format(':', true, false, "1", "0", false, '.'),
        format('-', false, true, "1", "12", true, '.'),
    };
    return formats;
}

// A format from the first line of the input: pattern, AM text, PM text and decimal separator,
// separated by tabs. The rest of the input is the file.
LongTimeFormat derivedFormat(std::string_view& bytes) {
    const std::size_t end = std::min(bytes.find('\n'), bytes.size());
    std::string_view line = bytes.substr(0, end);
    bytes.remove_prefix(std::min(end + 1, bytes.size()));
    std::string_view parts[4];
    for (std::string_view& part : parts) {
        const std::size_t tab = std::min(line.find('\t'), line.size());
        part = line.substr(0, tab);
        line.remove_prefix(std::min(tab + 1, line.size()));
    }
    return quilmo::longTimeFormatFromLocale(parts[0], parts[1], parts[2], parts[3]);
}

bool endsWith(std::string_view text, std::string_view suffix) {
    return text.size() >= suffix.size() && text.substr(text.size() - suffix.size()) == suffix;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    std::string_view bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
    const std::size_t pick = data[0] % (fixedFormats().size() + 1);
    const LongTimeFormat f =
        pick < fixedFormats().size() ? fixedFormats()[pick] : derivedFormat(bytes);

    TextReader reader = TextReader::fromBytes(bytes, 1 + data[0] / 16);
    quilmo::BestTimes read{};
    try {
        quilmo::loadBestTimesFile(reader, f, read);
    } catch (const quilmo::QuilmoError& error) {
        const std::string& message = error.message();
        QUILMO_FUZZ_CHECK(message.front() == '\'');
        QUILMO_FUZZ_CHECK(endsWith(message, "' is not a valid integer value") ||
                          endsWith(message, "' is not a valid time"));
        QUILMO_FUZZ_CHECK(message.size() <= quilmo::kMaxShownValueBytes + 34);
        return 0;
    }

    const std::string text = quilmo::bestTimesText(f, read);
    TextReader again = TextReader::fromBytes(text);
    quilmo::BestTimes back{};
    quilmo::loadBestTimesFile(again, f, back);
    QUILMO_FUZZ_CHECK(again.atEnd());
    for (std::size_t slot = 0; slot < read.size(); ++slot) {
        QUILMO_FUZZ_CHECK(back[slot].tiles == read[slot].tiles);
        QUILMO_FUZZ_CHECK(back[slot].name == read[slot].name);
        QUILMO_FUZZ_CHECK(back[slot].comment == read[slot].comment);
        // The file keeps whole seconds: what comes back shows as what was written.
        QUILMO_FUZZ_CHECK(quilmo::formatClock(back[slot].bestTime, ':') ==
                          quilmo::formatClock(read[slot].bestTime, ':'));
    }
    QUILMO_FUZZ_CHECK(quilmo::bestTimesText(f, back) == text);
    return 0;
}
