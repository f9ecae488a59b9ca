// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "runtime/message.h"
#include "scores/best_times.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace quilmo {

// How a timed game that completed the picture compares with the stored best times.
struct FinishResult {
    // The slot (1..3) of the grid's tile count, the last one when several hold it; 0 for none.
    int slot = 0;
    // The time is no worse than the slot's best (an equal time counts as a new best).
    bool newBest = false;
};

FinishResult judgeFinish(const BestTimes& bestTimes, int32_t tiles, double elapsed);

// The message of a finished game, with the time as the clock shows it in full ("hh:mm:ss" with
// the given separator); lines break at "\r".
Message finishMessageOf(const FinishResult& result, double elapsed, char timeSeparator);
// The same in English.
std::string finishMessage(const FinishResult& result, double elapsed, char timeSeparator);

// A player's answer as it can stand on one line of the best-time file: control characters are left
// out, since a line break would split the record and Ctrl+Z would end the file.
std::string bestTimeLineText(std::string_view answer);

// The tile count the best-time dialog takes from an answer: a whole number in the files' integer
// syntax from 4 to 900; nothing for anything else.
inline constexpr int32_t kMinBestTimeTiles = 4;
inline constexpr int32_t kMaxBestTimeTiles = 900;
std::optional<int32_t> bestTimeTilesFromAnswer(std::string_view answer);

} // namespace quilmo
