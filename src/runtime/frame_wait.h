// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <chrono>
#include <ctime>

namespace quilmo {

// The system's absolute sleep, clock_nanosleep's shape: a test passes its own to see which clock a
// wait sleeps on and until when.
using AbsoluteSleep = int (*)(clockid_t clock, int flags, const timespec* until, timespec* left);

// Sleeps on the monotonic clock until `when` through `sleep`: 0, or the error of a sleep that
// failed. The steady clock's time points are monotonic time; any other clock reads them as a time
// long past and returns at once, which turns every frame wait into a spin.
int sleepOnMonotonicClock(AbsoluteSleep sleep, std::chrono::steady_clock::time_point when);

// How a wait reads the time, sleeps and gives the processor away: the system's own, or simulated
// ones in tests.
struct WaitClock {
    using Clock = std::chrono::steady_clock;
    // Through lambdas: the standard library's functions are not promised an address.
    Clock::time_point (*now)() = [] { return Clock::now(); };
    // Sleeps until `when`: 0, or the errno of a sleep that failed (EINTR: it was interrupted).
    int (*sleepUntil)(Clock::time_point when) = systemSleepUntil;
    void (*yield)() = systemYield;

    static int systemSleepUntil(Clock::time_point when);
    static void systemYield();
};

// Holds the calling thread until an end and hardly longer, sleeping through nearly all of the
// wait.
//
// A slide waits a millisecond after each frame. A plain sleep that short wakes a few tenths of a
// millisecond late, which slows every slide by a third; waiting it out on the processor keeps the
// pace but burns a core for the whole animation. So the thread's timer slack is lowered (once, on
// Linux), it sleeps until shortly before the end, and only the rest, about what a wake-up is seen
// to take late, is waited out. An interrupted sleep is slept again; a sleep that fails otherwise
// ends the wait at once, so a broken clock costs the wait, never the game.
class FrameWaiter {
public:
    using Clock = WaitClock::Clock;

    FrameWaiter() = default;
    explicit FrameWaiter(WaitClock clock) : m_clock(clock) {}

    // Never returns before `end`, but where the sleep fails for good.
    void waitUntil(Clock::time_point end);

    // How late this waiter's sleeps are expected to wake.
    Clock::duration lateness() const { return m_lateness; }

private:
    WaitClock m_clock;
    Clock::duration m_lateness = kFirstLateness;

    static constexpr Clock::duration kFirstLateness = std::chrono::microseconds(60);
};

// The calling thread's own waiter on the system's clock.
void waitUntil(std::chrono::steady_clock::time_point end);

// The waits between the frames of one slide: each frame stays on the screen for at least the
// wait before the next is drawn. A wait that ran long is never made up by cutting a later one
// short; a slide that runs late ends late.
class FramePacer {
public:
    using Clock = std::chrono::steady_clock;

    // Where the pacer reads the time and how it waits: the real clock and waitUntil, or a
    // simulated pair in tests.
    struct Timing {
        Clock::time_point (*now)() = [] { return Clock::now(); };
        void (*waitUntil)(Clock::time_point) = quilmo::waitUntil;
    };

    FramePacer() = default;
    explicit FramePacer(Timing timing) : m_timing(timing) {}

    // Waits for `duration` from now.
    void waitFrame(Clock::duration duration);

private:
    Timing m_timing;
};

} // namespace quilmo
