// SPDX-License-Identifier: GPL-3.0-or-later
#include "runtime/text_util.h"

namespace quilmo {

std::string afterLast(std::string_view text, char separator) {
    const std::size_t last = text.rfind(separator);
    if (last == std::string_view::npos) return std::string(text);
    // When the separator is the last byte, last + 1 equals the length, which substr accepts: "a."
    // gives substr(2), empty text.
    return std::string(text.substr(last + 1));
}

std::string asciiLower(std::string_view text) {
    std::string lowered(text);
    for (char& c : lowered) {
        // The range test ignores the locale, and bytes above 127 fail it whether char is signed or
        // not.
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return lowered;
}

bool isJpegName(std::string_view imageName) {
    const std::string extension = asciiLower(afterLast(imageName, '.'));
    return extension == "jpg" || extension == "jpeg";
}

bool isPictureFileName(std::string_view name) {
    return isJpegName(name) || asciiLower(afterLast(name, '.')) == "bmp";
}

} // namespace quilmo
