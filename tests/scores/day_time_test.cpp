// SPDX-License-Identifier: GPL-3.0-or-later
#include "scores/day_time.h"

#include <gtest/gtest.h>

#include <vector>

namespace quilmo {
namespace {

// Checks the arithmetic on times held as fractions of a day: building one from a clock reading,
// and adding up playing time from two successive readings. The readings carry no date, so a
// smaller second reading can mean midnight or a clock set back, and the tick tests pin down how
// the two are told apart. A table gives exact situations, and a sweep over many pairs then guards
// the general bounds.
struct ClockReadingCase {
    int h, m, s, ms;
    double expected;
};

// 1:02:03.004 is 3600 + 120 + 3 seconds and 4 ms, so 3723004 of the day's 86400000 ms.
TEST(TimeOfDayDays, CountsDaysFromHoursMinutesSecondsAndMilliseconds) {
    const std::vector<ClockReadingCase> cases = {
        {0, 0, 0, 0, 0.0},
        {12, 0, 0, 0, 0.5},
        {6, 0, 0, 0, 0.25},
        {0, 0, 1, 0, 1.0 / 86400.0},
        {0, 0, 0, 1, 1.0 / 86400000.0},
        {1, 2, 3, 4, 3723004.0 / 86400000.0},
        {23, 59, 59, 999, 86399999.0 / 86400000.0},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(timeOfDayDays(c.h, c.m, c.s, c.ms), c.expected)
            << c.h << ":" << c.m << ":" << c.s << "." << c.ms;
}

TEST(TimeOfDayDays, NoBestTimeIsOneSecondShortOfADay) {
    EXPECT_DOUBLE_EQ(kNoBestTime, 1.0 - kSecond);
    EXPECT_LT(kNoBestTime, 1.0);
}

struct TickCase {
    const char* what;
    double now, elapsed, startTime;
    double expected;
};

// From 23:59:59.5 to 0:00:00.5 counts as one second, taking 300 to 301. A clock set back an hour
// or a second adds nothing.
TEST(TickElapsed, AddsTheTimeSinceTheLastReading) {
    const double noon = timeOfDayDays(12, 0, 0, 0);
    const double lastSecond = timeOfDayDays(23, 59, 59, 500);
    const std::vector<TickCase> cases = {
        {"first tick after Start", noon + kSecond, 0.0, noon, kSecond},
        {"a regular tick", noon + kSecond, 10 * kSecond, noon, 11 * kSecond},
        {"a late tick is made up in full", noon + 37 * kSecond, 5 * kSecond, noon, 42 * kSecond},
        {"no time passed", noon, 7 * kSecond, noon, 7 * kSecond},
        {"the game passes midnight", timeOfDayDays(0, 0, 0, 500), 300 * kSecond, lastSecond,
         301 * kSecond},
        {"a late tick across midnight", timeOfDayDays(0, 0, 20, 0), 60 * kSecond,
         timeOfDayDays(23, 59, 50, 0), 90 * kSecond},
        {"reading exactly at midnight", 0.0, 0.0, lastSecond, 0.5 * kSecond},
        {"clock set back an hour (end of summer time)", timeOfDayDays(2, 0, 1, 0), 120 * kSecond,
         timeOfDayDays(3, 0, 0, 200), 120 * kSecond},
        {"clock set back a second", noon - kSecond, 9 * kSecond, noon, 9 * kSecond},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(tickElapsed(c.now, c.elapsed, c.startTime), c.expected, 1e-9 * kSecond)
            << c.what;
}

// Whatever the two readings, the playing time never goes down and one tick never adds a day.
TEST(TickElapsed, NeverShrinksAndNeverAddsADay) {
    const double elapsed = 90 * kSecond;
    // The uneven steps give 87 by 86 pairs, with the second reading before, after and equal to the
    // first.
    for (int start = 0; start < 86400; start += 997) {
        for (int now = 0; now < 86400; now += 1009) {
            const double result = tickElapsed(now * kSecond, elapsed, start * kSecond);
            EXPECT_GE(result, elapsed) << start << " " << now;
            EXPECT_LT(result - elapsed, 1.0) << start << " " << now;
        }
    }
}

} // namespace
} // namespace quilmo
