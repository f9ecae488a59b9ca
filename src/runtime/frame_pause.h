#pragma once

#include <chrono>

namespace quilmo {

// Holds the calling thread for `duration` and hardly longer, sleeping through nearly all of it.
//
// A slide pauses a millisecond after each frame. A plain sleep that short wakes a few tenths of a
// millisecond late, which slows every slide by a third; waiting it out on the processor keeps the
// pace but burns a core for the whole animation. So the thread's timer slack is lowered (once, on
// Linux), it sleeps until shortly before the end, and only the rest, about what a wake-up is seen
// to take late, is waited out. Never returns early.
void pauseFor(std::chrono::steady_clock::duration duration);

} // namespace quilmo
