// SPDX-License-Identifier: GPL-3.0-or-later
#include "runtime/frame_wait.h"

#include <algorithm>
#include <cerrno>
#include <thread>

#ifdef __linux__
#include <sys/prctl.h>
#include <time.h>
#endif

namespace quilmo {

namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::microseconds;

// How late this thread's sleeps wake, learned as it goes: the median, tracked by a step up at each
// wake-up later than the estimate and a step down at each other one, so that a rare wake-up
// milliseconds late hardly moves it. It starts at a value measured on a busy machine and stays
// within bounds that keep both the spin and the risk small.
constexpr microseconds kLatenessStep{4};
constexpr microseconds kMinLateness{10};
constexpr microseconds kMaxLateness{400};
// The part of the wait left to the spin beyond the expected lateness.
constexpr microseconds kSpinReserve{10};
// Interruptions slept through in one wait at most: a signal storm cannot hold the game either.
constexpr int kMaxInterruptions = 100;

void lowerTimerSlackOnce() {
#ifdef __linux__
    thread_local bool lowered = false;
    if (lowered) return;
    // One nanosecond: the kernel may otherwise let a sleep run 50 microseconds long.
    prctl(PR_SET_TIMERSLACK, 1UL, 0UL, 0UL, 0UL);
    lowered = true;
#endif
}

} // namespace

int sleepOnMonotonicClock(AbsoluteSleep sleep, Clock::time_point when) {
    // steady_clock is CLOCK_MONOTONIC on Linux; an absolute wake-up time survives interruptions.
    const auto since = when.time_since_epoch();
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(since);
    timespec at{};
    at.tv_sec = static_cast<time_t>(seconds.count());
    at.tv_nsec = static_cast<long>(std::chrono::nanoseconds(since - seconds).count());
    // clock_nanosleep returns the error rather than setting errno.
    return sleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &at, nullptr);
}

int WaitClock::systemSleepUntil(Clock::time_point when) {
#ifdef __linux__
    return sleepOnMonotonicClock(::clock_nanosleep, when);
#else
    std::this_thread::sleep_until(when);
    return 0;
#endif
}

void WaitClock::systemYield() {
    std::this_thread::yield();
}

void FrameWaiter::waitUntil(Clock::time_point end) {
    lowerTimerSlackOnce();
    const Clock::time_point wake = end - m_lateness - kSpinReserve;
    if (m_clock.now() < wake) {
        for (int interruptions = 0;; ++interruptions) {
            const int error = m_clock.sleepUntil(wake);
            if (error == 0) break;
            // Anything but an interruption will fail again: the wait ends here.
            if (error != EINTR || interruptions == kMaxInterruptions) return;
        }
        const Clock::duration late = m_clock.now() - wake;
        m_lateness += late > m_lateness ? kLatenessStep : -kLatenessStep;
        m_lateness = std::clamp<Clock::duration>(m_lateness, kMinLateness, kMaxLateness);
    }
    while (m_clock.now() < end)
        m_clock.yield();
}

void waitUntil(Clock::time_point end) {
    thread_local FrameWaiter waiter;
    waiter.waitUntil(end);
}

void FramePacer::waitFrame(Clock::duration duration) {
    m_timing.waitUntil(m_timing.now() + duration);
}

} // namespace quilmo
