// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "scores/time_format.h"

class QLocale;

namespace quilmo {

// The long time format of the user's regional settings, read once at start-up: separator, 12- or
// 24-hour clock, AM/PM texts and their side, leading zero. A locale that gives nothing usable
// gets the fixed "hh:mm:ss" with ":".
LongTimeFormat longTimeFormatOf(const QLocale& locale);

} // namespace quilmo
