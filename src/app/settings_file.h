#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace quilmo {

// The settings file, in the current directory at the moment it is opened.
inline constexpr std::string_view kSettingsFileName = "quilmo.dat";
// The best-time file, likewise.
inline constexpr std::string_view kBestTimesFileName = "hs.dat";
// Where a best-time file that could not be read is kept, whole, before it is first replaced.
inline constexpr std::string_view kBestTimesBackupName = "hs.dat.bak";

// A grid count from its line: an integer in the runtime's syntax, brought into 2..30 so that no
// grid the board cannot hold ever reaches it. Throws on a line that is not an integer.
int32_t gridCountFromLine(std::string_view line);

// The five lines of the file, each ended by CR LF.
std::string settingsText(bool fileMode, const std::string& imageName, int32_t rows, int32_t cols,
                         int32_t speedPosition);

} // namespace quilmo
