// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace quilmo {

// Date-time values count days: a time of day or a duration is a fraction of a day.
inline constexpr double kMsPerDay = 86400000.0;
// One second as a fraction of a day.
inline constexpr double kSecond = 1.0 / 86400.0;

// A clock reading (or a duration) given as hours, minutes, seconds and milliseconds.
constexpr double timeOfDayDays(int h, int m, int s, int ms) {
    return (h * 3600000.0 + m * 60000.0 + s * 1000.0 + ms) / kMsPerDay;
}

// The stored time of a slot without a best time: one second short of a whole day.
inline constexpr double kNoBestTime = timeOfDayDays(23, 59, 59, 0);

// The clock's total after a tick: the time since the last reading (`startTime`) added to
// `elapsed`. Readings are times of day, so they start again at 0 at midnight, and a local clock
// can also be set back (the end of summer time, or by hand). A reading below `startTime` is read
// as follows:
//   - more than half a day below: midnight came between the readings, so a whole day is added and
//     only the minutes actually played count;
//   - less than that: the clock went back; this tick adds nothing rather than a day's worth of
//     time that was never played (which would even beat an empty slot's 23:59:59).
// Either way `elapsed` never shrinks, so it stays the non-negative playing time.
double tickElapsed(double now, double elapsed, double startTime);

} // namespace quilmo
