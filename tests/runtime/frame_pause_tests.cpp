#include "runtime/frame_pause.h"

#include <gtest/gtest.h>

#include <vector>

#ifdef __linux__
#include <sys/prctl.h>
#endif

namespace quilmo {
namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::microseconds;
using std::chrono::milliseconds;

// A frame must stay on the screen for at least its pause: whatever the sleep does, the wait never
// ends early, from the shortest pause up to one that is all sleep.
TEST(FramePause, NeverEndsEarly) {
    for (const microseconds pause : {microseconds(1), microseconds(50), microseconds(1000),
                                     microseconds(1000), microseconds(1000), microseconds(5000)}) {
        const Clock::time_point end = Clock::now() + pause;
        waitUntil(end);
        EXPECT_GE(Clock::now(), end) << pause.count() << " us";
    }
}

#ifdef __linux__
TEST(FramePause, LowersTheThreadsTimerSlack) {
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

// A pause that ran long is made up in the next ones of the slide: each is asked for the pause less
// what is still owed, never less than nothing, and no more than the pacer's limit is ever owed.
TEST(FramePacer, MakesUpPausesThatRanLong) {
    using D = Clock::duration;
    const D ms = milliseconds(1);
    const D us300 = microseconds(300);
    struct Case {
        const char* name;
        std::vector<D> lateness;
        std::vector<D> asked;
        D total; // the time the pauses took together
    };
    const Case cases[] = {
        {"on time", {}, {ms, ms, ms, ms}, 4 * ms},
        {"one late wake", {us300}, {ms, ms - us300, ms, ms}, 4 * ms},
        {"late every time",
         {us300, us300, us300, us300},
         {ms, ms - us300, ms - us300, ms - us300},
         4 * ms + us300},
        {"owing more than a pause",
         {2 * ms + us300},
         {ms, D::zero(), D::zero(), ms - us300},
         4 * ms},
        {"a stall beyond the limit",
         {milliseconds(50)},
         {ms, D::zero(), D::zero(), D::zero(), D::zero(), D::zero(), ms},
         7 * ms + milliseconds(50) - FramePacer::kMaxCatchUp},
    };
    for (const Case& c : cases) {
        FramePacer pacer = SimulatedTime::pacer(c.lateness);
        const Clock::time_point start = SimulatedTime::time;
        for (size_t i = 0; i < c.asked.size(); ++i)
            pacer.pause(ms);
        EXPECT_EQ(SimulatedTime::asked, c.asked) << c.name;
        EXPECT_EQ(SimulatedTime::time - start, c.total) << c.name;
    }
}

} // namespace
} // namespace quilmo
