// SPDX-License-Identifier: GPL-3.0-or-later
// The settings file: whatever the bytes, the reader either fills all five fields or stops at a
// number line with its message, having stored the fields before it; what it read is written and
// read back unchanged.

#include "fuzz_check.h"

#include "game/settings_file.h"
#include "runtime/error.h"
#include "runtime/text_file.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace {

using quilmo::SettingsValues;
using quilmo::TextReader;

constexpr std::string_view kIntegerSuffix = "' is not a valid integer value";

bool endsWith(std::string_view text, std::string_view suffix) {
    return text.size() >= suffix.size() && text.substr(text.size() - suffix.size()) == suffix;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    TextReader reader = TextReader::fromBytes(bytes);
    SettingsValues read;
    try {
        quilmo::readSettingsFile(reader, read);
    } catch (const quilmo::QuilmoError& error) {
        QUILMO_FUZZ_CHECK(read.linesRead >= 2 && read.linesRead <= 4);
        QUILMO_FUZZ_CHECK(error.message().front() == '\'');
        QUILMO_FUZZ_CHECK(endsWith(error.message(), kIntegerSuffix));
        QUILMO_FUZZ_CHECK(error.message().size() <= quilmo::kMaxShownValueBytes + 34);
        return 0;
    }
    QUILMO_FUZZ_CHECK(read.linesRead == 5);
    QUILMO_FUZZ_CHECK(read.rows >= 2 && read.rows <= 30);
    QUILMO_FUZZ_CHECK(read.cols >= 2 && read.cols <= 30);

    const std::string text = quilmo::settingsText(read);
    TextReader again = TextReader::fromBytes(text);
    SettingsValues back;
    quilmo::readSettingsFile(again, back);
    QUILMO_FUZZ_CHECK(back == read);
    QUILMO_FUZZ_CHECK(again.atEnd());
    QUILMO_FUZZ_CHECK(quilmo::settingsText(back) == text);
    return 0;
}
