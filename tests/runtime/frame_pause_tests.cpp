#include "runtime/frame_pause.h"

#include <gtest/gtest.h>

#ifdef __linux__
#include <sys/prctl.h>
#endif

namespace quilmo {
namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::microseconds;

// A frame must stay on the screen for at least its pause: whatever the sleep does, the pause never
// ends early, from the shortest pause up to one that is all sleep.
TEST(FramePause, NeverEndsEarly) {
    for (const microseconds pause : {microseconds(1), microseconds(50), microseconds(1000),
                                     microseconds(1000), microseconds(1000), microseconds(5000)}) {
        const Clock::time_point start = Clock::now();
        pauseFor(pause);
        EXPECT_GE(Clock::now() - start, pause) << pause.count() << " us";
    }
}

#ifdef __linux__
TEST(FramePause, LowersTheThreadsTimerSlack) {
    pauseFor(microseconds(100));
    EXPECT_EQ(prctl(PR_GET_TIMERSLACK, 0UL, 0UL, 0UL, 0UL), 1);
}
#endif

} // namespace
} // namespace quilmo
