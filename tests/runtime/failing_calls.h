// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

namespace quilmo::test {

// System calls of this test program that can be made to fail once, as a failing disk would make
// them fail: the program's own definitions stand in front of the C library's and pass every other
// call on to it.
enum class FailingCall { Ftruncate, Fsync, Close };

// The next call of `call` on a descriptor open on a file whose path ends in `pathEnd` fails with
// `error` (a close closes the descriptor all the same, as the kernel does).
void failNext(FailingCall call, int error, const std::string& pathEnd);

// Nothing armed is left.
void failNothing();

} // namespace quilmo::test
