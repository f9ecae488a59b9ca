// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "scores/time_format.h"

#include "runtime/text_file.h"

#include <array>
#include <cstdint>
#include <string>

namespace quilmo {

// One best time: for which number of tiles, how long it took, who and what they said.
struct BestTimeRecord {
    int32_t tiles = 0;
    double bestTime = 0;
    std::string name;
    std::string comment;
};

// The longest name or comment a player can type for a best time, in characters: the file keeps
// each on one line.
inline constexpr int kMaxBestTimeTextLength = 255;

// The three slots; slot n (1..3) is index n - 1.
using BestTimes = std::array<BestTimeRecord, 3>;

// Reads the twelve lines of the best-time file into `bestTimes`, four per slot: tile count, best
// time ("-" for none), name, comment. Each field is stored as soon as it is read, so when a line
// fails the slots and fields before it keep what was read and the rest keep their old values.
// Lines after the twelfth are not looked at. Throws QuilmoError with the open failure's text,
// "'<line>' is not a valid integer value" or "'<line>' is not a valid time".
void loadBestTimesFile(const std::string& path, const LongTimeFormat& format, BestTimes& bestTimes);

// The same from a reader already open, at its first line.
void loadBestTimesFile(TextReader& file, const LongTimeFormat& format, BestTimes& bestTimes);

// The twelve lines as saveBestTimesFile writes them.
std::string bestTimesText(const LongTimeFormat& format, const BestTimes& bestTimes);

// Writes the twelve lines, each ending in CR LF. The file is replaced as a whole: when the write
// fails (QuilmoError) the old file is left as it was.
void saveBestTimesFile(const std::string& path, const LongTimeFormat& format,
                       const BestTimes& bestTimes);

// The slot (1..3) that holds `tiles`, the last one when several do; 0 when none does.
int bestTimeSlot(const BestTimes& bestTimes, int32_t tiles);

// Whether the best-time indicator is to be shown for a grid of `tiles` tiles.
bool hasBestTimeFor(const BestTimes& bestTimes, int32_t tiles);

// A slot as it stands after its tile count was changed: no best time, "-" and "-".
void resetSlot(BestTimeRecord& slot, int32_t tiles);

} // namespace quilmo
