// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/settings_file.h"

#include "board/board.h"
#include "runtime/int_conv.h"
#include "runtime/text_file.h"

#include <algorithm>

namespace quilmo {

namespace {

// Turns the settings file's lines into SettingsValues and back, and tells whether a picture name
// would survive that trip. Reading takes the lines in a fixed order from one open reader, and
// settingsText writes them in the same order, so a change to one side needs its match on the
// other. The grid counts are clamped on the way in only; the writer puts out the numbers it is
// given.
constexpr std::string_view kFileModeLine = "file";

} // namespace

void readSettingsFile(const std::string& path, SettingsValues& values) {
    TextReader file = TextReader::openFile(path);
    readSettingsFile(file, values);
}

void readSettingsFile(TextReader& file, SettingsValues& values) {
    const std::string mode = file.readLine();
    std::string imageName = file.readLine();
    values.fileMode = mode == kFileModeLine;
    values.imageName = std::move(imageName);
    values.linesRead = 2;
    values.rows = gridCountFromLine(file.readLine());
    values.linesRead = 3;
    values.cols = gridCountFromLine(file.readLine());
    values.linesRead = 4;
    values.speedPosition = strToInt(file.readLine());
    values.linesRead = 5;
}

PictureNameFault pictureNameFault(std::string_view name) {
    if (name.empty()) return PictureNameFault::Empty;
    if (name.find('\0') != std::string_view::npos) return PictureNameFault::Nul;
    // The set is a C string, which a NUL would end, so NUL has its own search above. The order of
    // the tests picks the fault reported: "a\n/" is LineOrFileEnd, not NoFileName.
    if (name.find_first_of("\r\n\x1a") != std::string_view::npos)
        return PictureNameFault::LineOrFileEnd;
    if (name.back() == '/') return PictureNameFault::NoFileName;
    return PictureNameFault::None;
}

Message pictureNameRefusalMessage(PictureNameFault fault) {
    using message_context::kPictureName;
    switch (fault) {
    case PictureNameFault::None:
        break;
    case PictureNameFault::Empty:
        return {kPictureName, QUILMO_TRANSLATE_NOOP(
                                  "PictureName", "quilmo cannot open a picture without a name.")};
    case PictureNameFault::NoFileName:
        return {kPictureName,
                QUILMO_TRANSLATE_NOOP("PictureName", "quilmo cannot open this picture, because its "
                                                     "name ends with a folder and names no file.")};
    case PictureNameFault::LineOrFileEnd:
        return {kPictureName,
                QUILMO_TRANSLATE_NOOP("PictureName",
                                      "quilmo cannot open this picture, because its name holds a "
                                      "line break or a Ctrl+Z character, which the settings file "
                                      "cannot keep.")};
    case PictureNameFault::Nul:
        return {kPictureName,
                QUILMO_TRANSLATE_NOOP("PictureName",
                                      "quilmo cannot open this picture, because its name holds a "
                                      "NUL character, which no file name can hold.")};
    }
    return {};
}

std::string pictureNameRefusal(PictureNameFault fault) {
    return english(pictureNameRefusalMessage(fault));
}

int32_t gridCountFromLine(std::string_view line) {
    // Parsing comes first, so "1" becomes 2 and "99" becomes 30, while a line that is no integer
    // throws before the clamp.
    return std::clamp(strToInt(line), kMinSide, kMaxSide);
}

std::string settingsText(const SettingsValues& values) {
    return crlfLines({values.fileMode ? kFileModeLine : "numbers", values.imageName,
                      intToStr(values.rows), intToStr(values.cols),
                      intToStr(values.speedPosition)});
}

std::string settingsText(bool fileMode, const std::string& imageName, int32_t rows, int32_t cols,
                         int32_t speedPosition) {
    // The braces fill the fields by position, so reordering SettingsValues would mix up the values
    // here. The 5 is linesRead, which the text does not use.
    return settingsText(SettingsValues{fileMode, imageName, rows, cols, speedPosition, 5});
}

} // namespace quilmo
