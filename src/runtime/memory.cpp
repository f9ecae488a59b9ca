// SPDX-License-Identifier: GPL-3.0-or-later
#include "runtime/memory.h"

// Any C library header defines __GLIBC__ on glibc; without one the checks below were never true.
#include <cstdlib>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace quilmo {

namespace {

// Blocks of this size or more are mapped on their own: glibc's starting threshold, made fixed.
constexpr int kMappedFromBytes = 128 * 1024;

} // namespace

void keepLargeBlocksMapped() {
#if defined(__GLIBC__)
    mallopt(M_MMAP_THRESHOLD, kMappedFromBytes);
#endif
}

void releaseFreedMemory() {
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

} // namespace quilmo
