// SPDX-License-Identifier: GPL-3.0-or-later
#include "scores/finish_game.h"

#include "scores/day_time.h"

#include <gtest/gtest.h>

namespace quilmo {
namespace {

// Covers what happens when a game ends: choosing the slot and judging the time, wording the
// message, and checking the answers a player types. This helper takes its best times in seconds
// and turns them into days, which keeps the table readable.
BestTimes slots(int32_t t1, double b1, int32_t t2, double b2, int32_t t3, double b3) {
    BestTimes times{};
    times[0] = {t1, b1 * kSecond, "-", "-"};
    times[1] = {t2, b2 * kSecond, "-", "-"};
    times[2] = {t3, b3 * kSecond, "-", "-"};
    return times;
}

TEST(JudgeFinish, TheLastSlotOfTheGridDecidesAndAnEqualTimeIsABest) {
    // Divided by kSecond because slots() multiplies by it again.
    const double none = kNoBestTime / kSecond;
    struct Case {
        const char* what;
        BestTimes times;
        int32_t tiles;
        double elapsed;
        FinishResult want;
    };
    // With 10 in slot 1 and 100 in slot 3 for the same grid, 50 is a new best: slot 3 alone
    // decides. Slot 0 means that the grid has no slot, and then there is no new best.
    const Case cases[] = {
        {"no slot for the grid", slots(9, none, 16, none, 25, none), 12, 10, {0, false}},
        {"an empty slot", slots(9, none, 16, none, 25, none), 16, 83, {2, true}},
        {"faster", slots(9, 60, 16, 90, 25, 60), 16, 89, {2, true}},
        {"equal", slots(9, 60, 16, 90, 25, 60), 16, 90, {2, true}},
        {"slower", slots(9, 60, 16, 90, 25, 60), 16, 91, {2, false}},
        {"the last of two", slots(16, 10, 9, 10, 16, 100), 16, 50, {3, true}},
        {"the last of two, slower", slots(16, 100, 9, 10, 16, 10), 16, 50, {3, false}},
    };
    for (const Case& c : cases) {
        const FinishResult r = judgeFinish(c.times, c.tiles, c.elapsed * kSecond);
        EXPECT_EQ(r.slot, c.want.slot) << c.what;
        EXPECT_EQ(r.newBest, c.want.newBest) << c.what;
    }
}

TEST(FinishMessage, NamesTheFullTime) {
    // The 400 ms don't show in the message; the time is cut to whole seconds.
    const double time = timeOfDayDays(1, 2, 3, 400);
    EXPECT_EQ(finishMessage({2, true}, time, ':'),
              "CONGRATULATIONS!\rBest Time for this grid!\r\rTime: 01:02:03");
    EXPECT_EQ(finishMessage({2, false}, time, '.'), "Well done!\r\rTime: 01.02.03");
    EXPECT_EQ(finishMessage({0, false}, 83 * kSecond, ':'), "Well done!\r\rTime: 00:01:23");
}

TEST(BestTimeLineText, KeepsEverythingButControlCharacters) {
    struct Case {
        std::string answer, want;
    };
    // The explicit length of 11 covers the control byte in the middle. Bytes of non-ASCII letters
    // are no control characters and stay.
    const Case cases[] = {
        {"Guest", "Guest"},
        {"  blanks stay  ", "  blanks stay  "},
        {"two\r\nlines", "twolines"},
        {"tab\there", "tabhere"},
        {std::string("end\x1Aof file", 11), "endof file"},
        {"caf\xC3\xA9", "caf\xC3\xA9"},
        {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(bestTimeLineText(c.answer), c.want) << c.answer;
}

TEST(BestTimeTilesFromAnswer, WholeNumbersFrom4To900) {
    struct Case {
        const char* answer;
        std::optional<int32_t> want;
    };
    // Leading blanks pass but a trailing one is refused, and $10 is hexadecimal for 16. Both
    // limits, 4 and 900, are themselves allowed.
    const Case cases[] = {
        {"4", 4},
        {"900", 900},
        {"3", std::nullopt},
        {"901", std::nullopt},
        {"  16", 16},
        {"16 ", std::nullopt},
        {"$10", 16},
        {"", std::nullopt},
        {"abc", std::nullopt},
        {"-16", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(bestTimeTilesFromAnswer(c.answer), c.want) << c.answer;
}

} // namespace
} // namespace quilmo
