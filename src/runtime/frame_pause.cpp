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

// How late this thread's sleeps wake, learned as it goes: it starts at a value measured on a busy
// machine and follows what is seen, within bounds that keep both the spin and the risk small.
constexpr microseconds kFirstLateness{60};
constexpr microseconds kMinLateness{10};
constexpr microseconds kMaxLateness{400};
// The part of the pause left to the spin beyond the expected lateness.
constexpr microseconds kSpinReserve{20};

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

void pauseFor(Clock::duration duration) {
    const Clock::time_point end = Clock::now() + duration;
    PauseState& state = tState;
    if (!state.slackLowered) {
        lowerTimerSlack();
        state.slackLowered = true;
    }
    const Clock::time_point wake = end - state.lateness - kSpinReserve;
    if (Clock::now() < wake) {
        sleepUntil(wake);
        // Follow the lateness seen, an eighth of the way each time.
        const Clock::duration late = Clock::now() - wake;
        state.lateness += (late - state.lateness) / 8;
        state.lateness = std::clamp<Clock::duration>(state.lateness, kMinLateness, kMaxLateness);
    }
    while (Clock::now() < end)
        std::this_thread::yield();
}

} // namespace quilmo
