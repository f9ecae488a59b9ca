#include "runtime/frame_pause.h"

#include <algorithm>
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
// milliseconds late, which the slide's pacer makes up, hardly moves it. It starts at a value
// measured on a busy machine and stays within bounds that keep both the spin and the risk small.
constexpr microseconds kFirstLateness{60};
constexpr microseconds kLatenessStep{4};
constexpr microseconds kMinLateness{10};
constexpr microseconds kMaxLateness{400};
// The part of the pause left to the spin beyond the expected lateness.
constexpr microseconds kSpinReserve{10};

struct PauseState {
    bool slackLowered = false;
    Clock::duration lateness = kFirstLateness;
};

thread_local PauseState tState;

void lowerTimerSlack() {
#ifdef __linux__
    // One nanosecond: the kernel may otherwise let a sleep run 50 microseconds long.
    prctl(PR_SET_TIMERSLACK, 1UL, 0UL, 0UL, 0UL);
#endif
}

void sleepUntil(Clock::time_point when) {
#ifdef __linux__
    // steady_clock is CLOCK_MONOTONIC on Linux; an absolute wake-up time survives interruptions.
    const auto since = when.time_since_epoch();
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(since);
    timespec at{};
    at.tv_sec = static_cast<time_t>(seconds.count());
    at.tv_nsec = static_cast<long>(std::chrono::nanoseconds(since - seconds).count());
    while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &at, nullptr) != 0) {
    }
#else
    std::this_thread::sleep_until(when);
#endif
}

} // namespace

void waitUntil(Clock::time_point end) {
    PauseState& state = tState;
    if (!state.slackLowered) {
        lowerTimerSlack();
        state.slackLowered = true;
    }
    const Clock::time_point wake = end - state.lateness - kSpinReserve;
    if (Clock::now() < wake) {
        sleepUntil(wake);
        const Clock::duration late = Clock::now() - wake;
        state.lateness += late > state.lateness ? kLatenessStep : -kLatenessStep;
        state.lateness = std::clamp<Clock::duration>(state.lateness, kMinLateness, kMaxLateness);
    }
    while (Clock::now() < end)
        std::this_thread::yield();
}

void FramePacer::pause(Clock::duration duration) {
    const Clock::time_point due = m_timing.now() + duration - m_behind;
    m_timing.waitUntil(due);
    // A pause that is all catching up does not wait, and what it could not make up carries on.
    m_behind =
        std::clamp<Clock::duration>(m_timing.now() - due, Clock::duration::zero(), kMaxCatchUp);
}

} // namespace quilmo
