// SPDX-License-Identifier: GPL-3.0-or-later
#include "runtime/frame_wait.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <ctime>
#include <vector>

#ifdef __linux__
#include <sys/prctl.h>
#endif

namespace quilmo {
namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::microseconds;
using std::chrono::milliseconds;

// A frame must stay on the screen for at least its wait: whatever the sleep does, the wait never
// ends early, from the shortest wait up to one that is all sleep.
TEST(FrameWait, NeverEndsEarly) {
    for (const microseconds wait : {microseconds(1), microseconds(50), microseconds(1000),
                                    microseconds(1000), microseconds(1000), microseconds(5000)}) {
        const Clock::time_point end = Clock::now() + wait;
        waitUntil(end);
        EXPECT_GE(Clock::now(), end) << wait.count() << " us";
    }
}

#ifdef __linux__
TEST(FrameWait, LowersTheThreadsTimerSlack) {
    waitUntil(Clock::now() + microseconds(100));
    EXPECT_EQ(prctl(PR_GET_TIMERSLACK, 0UL, 0UL, 0UL, 0UL), 1);
}
#endif

// A simulated clock for the pacer: each wait wakes as late as the next entry of `lateness` says
// (then on time), and records how long it was asked to wait.
struct SimulatedTime {
    static inline Clock::time_point time{};
    static inline std::vector<Clock::duration> lateness;
    static inline std::vector<Clock::duration> asked;

    static Clock::time_point now() { return time; }
    static void waitUntil(Clock::time_point end) {
        asked.push_back(end > time ? end - time : Clock::duration::zero());
        const Clock::duration late =
            asked.size() <= lateness.size() ? lateness[asked.size() - 1] : Clock::duration::zero();
        time = std::max(time, end) + late;
    }
    static FramePacer pacer(std::vector<Clock::duration> late) {
        time = Clock::time_point{} + std::chrono::hours(1);
        lateness = std::move(late);
        asked.clear();
        return FramePacer({now, waitUntil});
    }
};

// However late a wait wakes, the next one is the whole wait again: a frame never stays on the
// screen for less than its wait, and a slide that ran late ends late.
TEST(FramePacer, NoWaitIsShorterThanItsDelay) {
    using D = Clock::duration;
    const D ms = milliseconds(1);
    const D us300 = microseconds(300);
    struct Case {
        const char* name;
        std::vector<D> lateness;
        int waits;
    };
    const Case cases[] = {
        {"on time", {}, 4},
        {"one late wake", {us300}, 4},
        {"late every time", {us300, us300, us300, us300}, 4},
        {"late by more than a wait", {2 * ms + us300}, 4},
        {"a stall of 50 ms", {milliseconds(50)}, 7},
        {"late now and then", {D::zero(), milliseconds(4), D::zero(), us300, D::zero()}, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FramePacer pacer = SimulatedTime::pacer(c.lateness);
        const Clock::time_point start = SimulatedTime::time;
        D late{};
        for (int i = 0; i < c.waits; ++i) {
            const Clock::time_point before = SimulatedTime::time;
            pacer.waitFrame(ms);
            EXPECT_GE(SimulatedTime::time - before, ms) << "wait " << i;
            if (static_cast<std::size_t>(i) < c.lateness.size()) late += c.lateness[i];
        }
        EXPECT_EQ(SimulatedTime::asked, std::vector<D>(static_cast<std::size_t>(c.waits), ms));
        EXPECT_EQ(SimulatedTime::time - start, c.waits * ms + late);
    }
}

// A simulated clock for the waiter: each sleep answers with the next entry of `errors` (then 0)
// and, when it succeeds, wakes `lateness` after its time; each yield lets `spinStep` pass.
struct SimulatedSleep {
    static inline Clock::time_point time{};
    static inline std::vector<int> errors;
    static inline Clock::duration lateness{};
    static inline Clock::duration spinStep = microseconds(1);
    static inline int sleeps = 0;
    static inline int yields = 0;

    static Clock::time_point now() { return time; }
    static int sleepUntil(Clock::time_point when) {
        const std::size_t i = static_cast<std::size_t>(sleeps++);
        const int error = i < errors.size() ? errors[i] : 0;
        if (error == 0) time = std::max(time, when) + lateness;
        return error;
    }
    static void yield() {
        ++yields;
        time += spinStep;
    }
    static FrameWaiter waiter(std::vector<int> errs, Clock::duration late) {
        time = Clock::time_point{} + std::chrono::hours(1);
        errors = std::move(errs);
        lateness = late;
        sleeps = 0;
        yields = 0;
        return FrameWaiter({now, sleepUntil, yield});
    }
};

// Interrupted sleeps are slept again and the wait still ends no earlier than asked; however late
// the sleeps wake, it never ends early either.
TEST(FrameWaiter, NeverEndsEarlyWhateverTheSleepDoes) {
    struct Case {
        const char* name;
        std::vector<int> errors;
        Clock::duration lateness;
        int sleeps;
    };
    const Case cases[] = {
        {"on time", {}, Clock::duration::zero(), 1},
        {"interrupted twice", {EINTR, EINTR}, Clock::duration::zero(), 3},
        {"wakes late", {}, microseconds(300), 1},
        {"wakes after the end", {}, milliseconds(3), 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FrameWaiter waiter = SimulatedSleep::waiter(c.errors, c.lateness);
        for (int i = 0; i < 5; ++i) {
            const Clock::time_point end = SimulatedSleep::time + milliseconds(1);
            SimulatedSleep::sleeps = 0;
            waiter.waitUntil(end);
            EXPECT_GE(SimulatedSleep::time, end) << "wait " << i;
            if (i == 0) {
                EXPECT_EQ(SimulatedSleep::sleeps, c.sleeps);
            }
            SimulatedSleep::errors.clear();
        }
    }
}

// A sleep that fails for good (an interposed clock answering EINVAL, say) ends the wait at once,
// with no further sleep and no spin: the frame is shown and the slide goes on. A storm of
// interruptions is bounded too.
TEST(FrameWaiter, ASleepThatFailsForGoodEndsTheWait) {
    for (const int error : {EINVAL, EFAULT, ENOTSUP}) {
        SCOPED_TRACE(error);
        FrameWaiter waiter = SimulatedSleep::waiter(std::vector<int>(1000, error), {});
        for (int i = 0; i < 3; ++i)
            waiter.waitUntil(SimulatedSleep::time + milliseconds(1));
        EXPECT_EQ(SimulatedSleep::sleeps, 3) << "one sleep a wait";
        EXPECT_EQ(SimulatedSleep::yields, 0);
    }
    FrameWaiter waiter = SimulatedSleep::waiter(std::vector<int>(100000, EINTR), {});
    waiter.waitUntil(SimulatedSleep::time + milliseconds(1));
    EXPECT_LE(SimulatedSleep::sleeps, 1000);
}

// User and system time of the calling thread.
Clock::duration threadCpuTime() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return std::chrono::seconds(t.tv_sec) + std::chrono::nanoseconds(t.tv_nsec);
}

// The sleep under every frame wait: it must be an absolute sleep on the monotonic clock, the clock
// the steady time points are counted on. On the wall clock the same numbers name a moment in 1970,
// the sleep returns at once and the wait spins on the processor for the whole frame.
TEST(FrameWait, SleepsOnTheMonotonicClockUntilTheWakeUp) {
    struct Recorded {
        clockid_t clock = -1;
        int flags = -1;
        timespec until{};
    };
    static Recorded recorded;
    recorded = {};
    const AbsoluteSleep recorder = [](clockid_t clock, int flags, const timespec* until,
                                      timespec*) {
        recorded = {clock, flags, *until};
        return 0;
    };
    const Clock::time_point when =
        Clock::time_point{} + std::chrono::seconds(12345) + std::chrono::nanoseconds(678900);
    EXPECT_EQ(sleepOnMonotonicClock(recorder, when), 0);
    EXPECT_EQ(recorded.clock, CLOCK_MONOTONIC);
    EXPECT_EQ(recorded.flags, TIMER_ABSTIME);
    EXPECT_EQ(recorded.until.tv_sec, 12345);
    EXPECT_EQ(recorded.until.tv_nsec, 678900);
}

// Waits of a millisecond sleep through nearly all of their time: over a run of them the thread
// uses well under half of the wall time on the processor (a clean run uses about a tenth). A busy
// machine may hold the thread on the processor now and then, so the share judged is the median of
// five runs: one lucky run cannot let a spinning wait pass, nor one unlucky run fail a sound one.
TEST(FrameWait, AMillisecondWaitSleepsRatherThanSpins) {
    constexpr int kRuns = 5;
    constexpr int kWaits = 200;
    std::vector<double> shares;
    for (int run = 0; run < kRuns; ++run) {
        const Clock::duration cpuBefore = threadCpuTime();
        const Clock::time_point wallBefore = Clock::now();
        FramePacer pacer;
        for (int i = 0; i < kWaits; ++i)
            pacer.waitFrame(milliseconds(1));
        const auto wall = Clock::now() - wallBefore;
        shares.push_back(std::chrono::duration<double>(threadCpuTime() - cpuBefore) /
                         std::chrono::duration<double>(wall));
    }
    std::sort(shares.begin(), shares.end());
    EXPECT_LT(shares[kRuns / 2], 0.5) << "median share of a core the waits took over " << kRuns
                                      << " runs";
}

} // namespace
} // namespace quilmo
