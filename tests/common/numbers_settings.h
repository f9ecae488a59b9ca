// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

namespace quilmo::test {

// The settings file of a numbers game: no picture file, `rows` by `cols` tiles, slides at `speed`.
inline std::string numbersSettings(int rows, int cols, int speed) {
    return "numbers\r\n\r\n" + std::to_string(rows) + "\r\n" + std::to_string(cols) + "\r\n" +
           std::to_string(speed) + "\r\n";
}

} // namespace quilmo::test
