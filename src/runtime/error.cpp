// SPDX-License-Identifier: GPL-3.0-or-later
#include "runtime/error.h"

#include <cerrno>

namespace quilmo {

std::string ioErrorText(int errnoValue) {
    switch (errnoValue) {
    case ENOENT:
        return std::string(kFileNotFoundText);
    case ENOTDIR:
    case ENAMETOOLONG:
        return std::string(kInvalidFilenameText);
    case EMFILE:
    case ENFILE:
        return std::string(kTooManyOpenFilesText);
    case EACCES:
    case EPERM:
    case EROFS:
        return std::string(kFileAccessDeniedText);
    case ENOSPC:
    case EDQUOT:
        return std::string(kDiskFullText);
    default:
        return "I/O error " + std::to_string(errnoValue);
    }
}

void throwIoError(int errnoValue) {
    throw QuilmoError(ioErrorText(errnoValue));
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

std::string invalidIntegerText(std::string_view line) {
    std::string text(1, '\'');
    text += shownValue(line);
    text += "' is not a valid integer value";
    return text;
}

std::string errorBoxText(std::string_view message) {
    std::string text(message);
    if (!text.empty() && static_cast<unsigned char>(text.back()) > static_cast<unsigned char>('.'))
        text += '.';
    return text;
}

} // namespace quilmo
