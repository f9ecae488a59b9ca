// SPDX-License-Identifier: GPL-3.0-or-later
#include "scores/best_times.h"

#include "scores/day_time.h"

#include "runtime/error.h"
#include "runtime/int_conv.h"
#include "runtime/text_file.h"

#include <vector>

namespace quilmo {

namespace {

// A hand-made file may say "no best time" this way; the writer never does.
constexpr std::string_view kNoTimeLine = "-";
constexpr std::string_view kNoText = "-";

// Only an exact "-" means no time; any other line must parse. A throw here leaves the caller's
// slot.bestTime unassigned.
double timeFromLine(const std::string& line, const LongTimeFormat& format) {
    if (line == kNoTimeLine) return kNoBestTime;
    double value = 0;
    if (!parseTime(line, format, value)) throw QuilmoError(invalidTimeMessage(line));
    return value;
}

} // namespace

void loadBestTimesFile(const std::string& path, const LongTimeFormat& format,
                       BestTimes& bestTimes) {
    // openFile already reads the first chunk, so a missing or unreadable file throws before a slot
    // is touched.
    TextReader file = TextReader::openFile(path);
    loadBestTimesFile(file, format, bestTimes);
}

void loadBestTimesFile(TextReader& file, const LongTimeFormat& format, BestTimes& bestTimes) {
    for (BestTimeRecord& slot : bestTimes) {
        slot.tiles = strToInt(file.readLine());
        slot.bestTime = timeFromLine(file.readLine(), format);
        slot.name = file.readLine();
        slot.comment = file.readLine();
    }
}

std::string bestTimesText(const LongTimeFormat& format, const BestTimes& bestTimes) {
    std::vector<std::string> lines;
    lines.reserve(bestTimes.size() * 4);
    for (const BestTimeRecord& slot : bestTimes) {
        lines.push_back(intToStr(slot.tiles));
        lines.push_back(formatLongTime(slot.bestTime, format));
        // Name and comment go out unchanged, so they must hold no CR or Ctrl+Z: a CR would push
        // the later lines one place down on loading, and Ctrl+Z would end the file early.
        lines.push_back(slot.name);
        lines.push_back(slot.comment);
    }
    return crlfLines(lines);
}

void saveBestTimesFile(const std::string& path, const LongTimeFormat& format,
                       const BestTimes& bestTimes) {
    writeFileReplacing(path, bestTimesText(format, bestTimes));
}

int bestTimeSlot(const BestTimes& bestTimes, int32_t tiles) {
    int found = 0;
    // Without an early exit a later match overwrites an earlier one: tile counts 20, 30, 20
    // searched for 20 give 3. Slots count from 1, which leaves 0 free for no match.
    for (int slot = 1; slot <= static_cast<int>(bestTimes.size()); ++slot)
        if (bestTimes[static_cast<std::size_t>(slot - 1)].tiles == tiles) found = slot;
    return found;
}

bool hasBestTimeFor(const BestTimes& bestTimes, int32_t tiles) {
    return bestTimeSlot(bestTimes, tiles) != 0;
}

void resetSlot(BestTimeRecord& slot, int32_t tiles) {
    slot.tiles = tiles;
    // judgeFinish accepts a time up to and including this one, so a game of ten minutes then
    // becomes the new best.
    slot.bestTime = kNoBestTime;
    // Built, then moved in: GCC 12 warns falsely (-Wrestrict) on assigning a string_view in place.
    slot.name = std::string(kNoText);
    slot.comment = std::string(kNoText);
}

} // namespace quilmo
