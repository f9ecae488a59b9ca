// SPDX-License-Identifier: GPL-3.0-or-later
#include "scores/day_time.h"

namespace quilmo {

double tickElapsed(double now, double elapsed, double startTime) {
    if (now >= startTime) return (now + elapsed) - startTime;
    // Ticks come about once a second, so a reading far below the last one is the next day's.
    if (startTime - now > 0.5) return ((now + 1.0) + elapsed) - startTime;
    return elapsed;
}

} // namespace quilmo
