// SPDX-License-Identifier: GPL-3.0-or-later
#include "runtime/error.h"

#include <cerrno>

namespace quilmo {

using message_context::kError;

Message ioErrorMessage(int errnoValue) {
    switch (errnoValue) {
    case ENOENT:
        return {kError, QUILMO_TRANSLATE_NOOP("Error", "File not found")};
    case ENOTDIR:
    case ENAMETOOLONG:
        return emptyFileNameMessage();
    case EMFILE:
    case ENFILE:
        return {kError, QUILMO_TRANSLATE_NOOP("Error", "Too many open files")};
    case EACCES:
    case EPERM:
    case EROFS:
        return {kError, QUILMO_TRANSLATE_NOOP("Error", "File access denied")};
    case ENOSPC:
    case EDQUOT:
        return {kError, QUILMO_TRANSLATE_NOOP("Error", "Disk full")};
    default:
        //: %1 is the system's error number.
        return {
            kError, QUILMO_TRANSLATE_NOOP("Error", "I/O error %1"), {std::to_string(errnoValue)}};
    }
}

std::string ioErrorText(int errnoValue) {
    return english(ioErrorMessage(errnoValue));
}

Message emptyFileNameMessage() {
    return {kError, QUILMO_TRANSLATE_NOOP("Error", "Invalid filename")};
}

void throwIoError(int errnoValue) {
    throw QuilmoError(ioErrorMessage(errnoValue));
}

namespace {

// The text cut to `maxBytes` with "..." added when it is longer.
std::string cutText(std::string_view value, std::size_t maxBytes) {
    if (value.size() <= maxBytes) return std::string(value);
    std::size_t cut = maxBytes;
    // Back off over UTF-8 continuation bytes so the last character is not split (at most three).
    for (int i = 0; i < 3 && (static_cast<unsigned char>(value[cut]) & 0xC0) == 0x80; ++i)
        --cut;
    std::string text(value.substr(0, cut));
    text += "...";
    return text;
}

} // namespace

std::string shownValue(std::string_view value) {
    return cutText(value, kMaxShownValueBytes);
}

std::string shownMessage(std::string_view message) {
    // The box breaks the line at every CR and every LF.
    std::size_t breaks = 0;
    for (std::size_t i = 0; i < message.size() && i < kMaxShownMessageBytes; ++i) {
        if (message[i] != '\r' && message[i] != '\n') continue;
        if (++breaks == kMaxShownMessageLines) return cutText(message, i);
    }
    return cutText(message, kMaxShownMessageBytes);
}

Message invalidIntegerMessage(std::string_view line) {
    //: %1 is a line of a file, as it stands there.
    return {kError,
            QUILMO_TRANSLATE_NOOP("Error", "'%1' is not a valid integer value"),
            {shownValue(line)}};
}

std::string invalidIntegerText(std::string_view line) {
    return english(invalidIntegerMessage(line));
}

std::string errorBoxText(std::string_view message) {
    std::string text(message);
    // A translation that ends its sentence with a full-width stop, exclamation or question mark
    // (Japanese, Chinese) has its end already.
    for (const std::string_view end : {"\u3002", "\uFF01", "\uFF1F", "\uFF0E"})
        if (text.ends_with(end)) return text;
    if (!text.empty() && static_cast<unsigned char>(text.back()) > static_cast<unsigned char>('.'))
        text += '.';
    return text;
}

} // namespace quilmo
