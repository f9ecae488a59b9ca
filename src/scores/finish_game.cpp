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

Message finishMessageOf(const FinishResult& result, double elapsed, char timeSeparator) {
    using message_context::kFinish;
    std::string time = formatClock(elapsed, timeSeparator);
    // The line breaks are "\r", as the message box breaks them; a translation keeps them.
    if (result.newBest)
        //: %1 is the time the game took, as the clock shows it.
        return {kFinish,
                QUILMO_TRANSLATE_NOOP("Finish",
                                      "CONGRATULATIONS!\rBest Time for this grid!\r\rTime: %1"),
                {std::move(time)}};
    //: %1 is the time the game took, as the clock shows it.
    return {kFinish, QUILMO_TRANSLATE_NOOP("Finish", "Well done!\r\rTime: %1"), {std::move(time)}};
}

std::string finishMessage(const FinishResult& result, double elapsed, char timeSeparator) {
    return english(finishMessageOf(result, elapsed, timeSeparator));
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
