// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

namespace quilmo {

// The text after the last `separator`: the whole text when there is none, empty text when the text
// ends with it (or is empty). Exact byte comparison.
std::string afterLast(std::string_view text, char separator);

// Letters A to Z lowered; every other byte, non-ASCII ones included, left as it is.
std::string asciiLower(std::string_view text);

// True when the image's extension, the text after its last ".", is "jpg" or "jpeg" in any ASCII
// letter case. A name without any dot is its own tail (so the bare name "jpeg" counts); a dot only
// in a folder's name leaves a tail with a separator in it, which never counts.
bool isJpegName(std::string_view imageName);

// True for the names the picture dialog offers: a "jpg", "jpeg" or "bmp" extension, any ASCII
// letter case.
bool isPictureFileName(std::string_view name);

} // namespace quilmo
