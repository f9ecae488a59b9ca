// SPDX-License-Identifier: GPL-3.0-or-later
#include "scores/finish_game.h"

#include "runtime/int_conv.h"
#include "scores/time_format.h"

#include <algorithm>

namespace quilmo {

FinishResult judgeFinish(const BestTimes& bestTimes, int32_t tiles, double elapsed) {
    FinishResult result;
    result.slot = bestTimeSlot(bestTimes, tiles);
    result.newBest = result.slot != 0 &&
                     elapsed <= bestTimes[static_cast<std::size_t>(result.slot - 1)].bestTime;
    return result;
}

std::string finishMessage(const FinishResult& result, double elapsed, char timeSeparator) {
    const std::string time = formatClock(elapsed, timeSeparator);
    if (result.newBest) return "CONGRATULATIONS!\rBest Time for this grid!\r\rTime: " + time;
    return "Well done!\r\rTime: " + time;
}

std::string bestTimeLineText(std::string_view answer) {
    std::string text(answer);
    std::erase_if(text, [](char c) { return static_cast<unsigned char>(c) < 32; });
    return text;
}

std::optional<int32_t> bestTimeTilesFromAnswer(std::string_view answer) {
    int32_t tiles = 0;
    if (!tryStrToInt(answer, tiles) || tiles < kMinBestTimeTiles || tiles > kMaxBestTimeTiles)
        return std::nullopt;
    return tiles;
}

} // namespace quilmo
