#pragma once

#include <chrono>

namespace quilmo {

// Holds the calling thread until `end` and hardly longer, sleeping through nearly all of the wait.
//
// A slide pauses a millisecond after each frame. A plain sleep that short wakes a few tenths of a
// millisecond late, which slows every slide by a third; waiting it out on the processor keeps the
// pace but burns a core for the whole animation. So the thread's timer slack is lowered (once, on
// Linux), it sleeps until shortly before the end, and only the rest, about what a wake-up is seen
// to take late, is waited out. Never returns early.
void waitUntil(std::chrono::steady_clock::time_point end);

// The pauses between the frames of one slide. Now and then the system wakes a sleeping thread
// late by much more than usual (a virtual machine's processor that was given away, for one); the
// pacer makes such a delay up in the next pauses of the same slide, so that the slide keeps its
// pace. A pause is shortened, never below nothing, and at most kMaxCatchUp is ever made up.
class FramePacer {
public:
    using Clock = std::chrono::steady_clock;
    static constexpr Clock::duration kMaxCatchUp = std::chrono::milliseconds(5);

    // Where the pacer reads the time and how it waits: the real clock and waitUntil, or a
    // simulated pair in tests.
    struct Timing {
        // Through a lambda: the standard library's functions are not promised an address.
        Clock::time_point (*now)() = [] { return Clock::now(); };
        void (*waitUntil)(Clock::time_point) = quilmo::waitUntil;
    };

    FramePacer() = default;
    explicit FramePacer(Timing timing) : m_timing(timing) {}

    // Pauses for `duration`, less what the earlier pauses ran over.
    void pause(Clock::duration duration);

private:
    Timing m_timing;
    Clock::duration m_behind{}; // how far the pauses so far ran over their ends
};

} // namespace quilmo
