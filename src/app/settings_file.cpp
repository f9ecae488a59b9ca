/*
 * Builds the settings file's text and turns a grid count's line back into a usable number.
 */
#include "app/settings_file.h"

#include "board/board.h"
#include "runtime/int_conv.h"
#include "runtime/text_file.h"

#include <algorithm>

namespace quilmo {

int32_t gridCountFromLine(std::string_view line) {
    // A count out of range is no error: "50" gives 30, "0" gives 2.
    return std::clamp(strToInt(line), kMinSide, kMaxSide);
}

std::string settingsText(bool fileMode, const std::string& imageName, int32_t rows, int32_t cols,
                         int32_t speedPosition) {
    // The lines carry no labels, so their order alone tells rows from columns.
    return crlfLines({fileMode ? "file" : "numbers", imageName, intToStr(rows), intToStr(cols),
                      intToStr(speedPosition)});
}

} // namespace quilmo
