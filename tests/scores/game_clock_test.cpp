// SPDX-License-Identifier: GPL-3.0-or-later
#include "scores/game_clock.h"

#include "scores/day_time.h"
#include "scores/time_format.h"

#include <gtest/gtest.h>

#include <cmath>

namespace quilmo {
namespace {

class GameClockTest : public ::testing::Test {
protected:
    // A whole tick, with `lag` seconds passing between its two readings.
    void tick(double seconds, double lag = 0) {
        now += seconds * kSecond;
        clock.beginTick();
        now += lag * kSecond;
        clock.endTick();
    }
    std::string shown() const { return clockCaption(clock.elapsed(), ':'); }
    // The playing time in whole milliseconds, free of the rounding of day fractions.
    long long ms() const { return std::llround(clock.elapsed() * kMsPerDay); }

    double now = timeOfDayDays(10, 0, 0, 0);
    GameClock clock{[this] { return now; }};
};

TEST_F(GameClockTest, StartsIdleAndCountsFromStart) {
    EXPECT_EQ(clock.state(), GameClock::State::Idle);
    EXPECT_FALSE(clock.gameOn());
    clock.start();
    EXPECT_EQ(clock.state(), GameClock::State::Running);
    EXPECT_TRUE(clock.gameOn());
    EXPECT_EQ(clock.elapsed(), 0);
    tick(1);
    EXPECT_EQ(shown(), "00:01");
    tick(3600 + 120 + 2); // a late tick is made up in full
    EXPECT_EQ(formatClock(clock.elapsed(), ':'), "01:02:03");
}

TEST_F(GameClockTest, TheTimeBetweenATicksTwoReadingsIsNotCounted) {
    clock.start();
    tick(1, 0.25);
    tick(1, 0.25);
    EXPECT_EQ(ms(), 2000);
}

TEST_F(GameClockTest, ABreakDropsTheTimeAwayAndTheRestSinceTheLastTick) {
    clock.start();
    tick(5);
    now += 0.6 * kSecond; // part of a second after the last tick
    clock.takeBreak();
    EXPECT_EQ(clock.state(), GameClock::State::OnBreak);
    EXPECT_TRUE(clock.gameOn());
    now += 600 * kSecond;
    EXPECT_TRUE(clock.endBreak());
    EXPECT_EQ(clock.state(), GameClock::State::Running);
    tick(1);
    EXPECT_EQ(ms(), 6000);
}

TEST_F(GameClockTest, ARestoreWithoutAGameChangesNothing) {
    EXPECT_FALSE(clock.endBreak());
    EXPECT_EQ(clock.state(), GameClock::State::Idle);
    clock.start();
    tick(3);
    clock.stop();
    EXPECT_FALSE(clock.endBreak());
    EXPECT_FALSE(clock.gameOn());
    EXPECT_EQ(ms(), 3000) << "a stopped game keeps its time";
}

// Minimising by the window's own box takes no break: the restore only counts on from now.
TEST_F(GameClockTest, ARestoreOfARunningGameCountsOnFromNow) {
    clock.start();
    tick(2);
    now += 0.5 * kSecond;
    EXPECT_TRUE(clock.endBreak());
    tick(1);
    EXPECT_EQ(ms(), 3000);
}

TEST_F(GameClockTest, ASecondGameStartsFromZero) {
    clock.start();
    tick(42);
    clock.stop();
    now += 5 * kSecond;
    clock.start();
    EXPECT_EQ(clock.elapsed(), 0);
    tick(1);
    EXPECT_EQ(shown(), "00:01");
}

TEST_F(GameClockTest, AGamePastMidnightKeepsCounting) {
    now = 1.0 - 2 * kSecond;
    clock.start();
    now = 0;
    tick(1);
    EXPECT_EQ(shown(), "00:03");
}

} // namespace
} // namespace quilmo
