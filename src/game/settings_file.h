// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "runtime/message.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace quilmo {

class TextReader;

// The settings file, in the current directory at the moment it is opened.
inline constexpr std::string_view kSettingsFileName = "quilmo.dat";
// The best-time file, likewise.
inline constexpr std::string_view kBestTimesFileName = "hs.dat";
// Where a best-time file that could not be read is kept, whole, before it is first replaced.
inline constexpr std::string_view kBestTimesBackupName = "hs.dat.bak";

// A new player's files: numbered tiles, no image file, a 4 x 4 grid at the speed bar's starting
// place, and the three best-time slots of 9, 16 and 25 tiles with nothing stored.
inline constexpr std::string_view kNewPlayerSettings = "numbers\r\n\r\n4\r\n4\r\n10\r\n";
inline constexpr std::string_view kNewPlayerBestTimes =
    "9\r\n-\r\n-\r\n-\r\n16\r\n-\r\n-\r\n-\r\n25\r\n-\r\n-\r\n-\r\n";

// What the settings file holds, one field per line, in the order of the lines.
struct SettingsValues {
    bool fileMode = false;     // line 1 is exactly "file"
    std::string imageName;     // line 2, whole
    int32_t rows = 0;          // line 3, brought into 2..30
    int32_t cols = 0;          // line 4, likewise
    int32_t speedPosition = 0; // line 5 as it stands; the speed bar holds it within 0..33
    // How many lines have been taken in: 2 once the mode and the image name are read (those
    // cannot fail), then one more for each number line.
    int linesRead = 0;

    bool operator==(const SettingsValues&) const = default;
};

// Reads the file's five lines into `values`, each field as soon as its line is read, so that when
// a number line fails the fields before it are already stored and linesRead says how far it got.
// Lines after the fifth are not read. Throws QuilmoError with the open failure's text or
// "'<line>' is not a valid integer value".
void readSettingsFile(const std::string& path, SettingsValues& values);

// The same from a reader already open, at its first line.
void readSettingsFile(TextReader& file, SettingsValues& values);

// A grid count from its line: an integer in the runtime's syntax, brought into 2..30 so that no
// grid the board cannot hold ever reaches it. Throws on a line that is not an integer.
int32_t gridCountFromLine(std::string_view line);

// What keeps a name from being taken as a picture's: nothing; no name at all; a folder's path with
// no file name after its last "/"; a CR, an LF or a Ctrl+Z, after which the settings file's line
// or the file itself would end, so that the name read back is another one; or a NUL, which no file
// name holds, so that the name would open the file named by the part before it.
enum class PictureNameFault { None, Empty, NoFileName, LineOrFileEnd, Nul };
PictureNameFault pictureNameFault(std::string_view name);

// The sentence that refuses a name with `fault` (not None), for stderr and the error box.
Message pictureNameRefusalMessage(PictureNameFault fault);
std::string pictureNameRefusal(PictureNameFault fault);

// The five lines of the file, each ended by CR LF.
std::string settingsText(const SettingsValues& values);
std::string settingsText(bool fileMode, const std::string& imageName, int32_t rows, int32_t cols,
                         int32_t speedPosition);

} // namespace quilmo
