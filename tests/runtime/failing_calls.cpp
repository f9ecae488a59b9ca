// SPDX-License-Identifier: GPL-3.0-or-later
#include "failing_calls.h"

#include <cerrno>
#include <cstdio>
#include <dlfcn.h>
#include <string>
#include <unistd.h>

namespace quilmo::test {

namespace {

// The one failure that can be waiting. A match clears `armed` but leaves `error`, which the
// wrappers read afterwards.
struct Armed {
    bool armed = false;
    FailingCall call = FailingCall::Close;
    int error = 0;
    std::string pathEnd;
};

// Built on first use, so a close during static initialisation still finds a constructed object.
Armed& armed() {
    static Armed a;
    return a;
}

// Whether this call is the armed one; disarms it when it is.
bool failsNow(FailingCall call, int fd) {
    Armed& a = armed();
    if (!a.armed || a.call != call) return false;
    char link[64];
    char target[4096];
    std::snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
    // readlink adds no terminating NUL, so the path is built from the returned length.
    const ssize_t n = ::readlink(link, target, sizeof target - 1);
    if (n <= 0) return false;
    const std::string path(target, static_cast<std::size_t>(n));
    // An ending, not a whole path, is compared; an empty `pathEnd` fits every path.
    if (path.size() < a.pathEnd.size() ||
        path.compare(path.size() - a.pathEnd.size(), a.pathEnd.size(), a.pathEnd) != 0)
        return false;
    a.armed = false;
    return true;
}

// RTLD_NEXT looks past this program's own definitions; finding those again would recurse without
// end.
template <typename Function> Function real(const char* name) {
    return reinterpret_cast<Function>(::dlsym(RTLD_NEXT, name));
}

} // namespace

void failNext(FailingCall call, int error, const std::string& pathEnd) {
    armed() = Armed{true, call, error, pathEnd};
}

void failNothing() {
    armed() = Armed{};
}

} // namespace quilmo::test

using quilmo::test::FailingCall;

extern "C" int ftruncate(int fd, off_t length) noexcept {
    static const auto next = quilmo::test::real<int (*)(int, off_t)>("ftruncate");
    if (quilmo::test::failsNow(FailingCall::Ftruncate, fd)) {
        errno = quilmo::test::armed().error;
        return -1;
    }
    return next(fd, length);
}

extern "C" int fsync(int fd) {
    static const auto next = quilmo::test::real<int (*)(int)>("fsync");
    if (quilmo::test::failsNow(FailingCall::Fsync, fd)) {
        errno = quilmo::test::armed().error;
        return -1;
    }
    return next(fd);
}

extern "C" int close(int fd) {
    static const auto next = quilmo::test::real<int (*)(int)>("close");
    // Asked before the real close, because afterwards the descriptor no longer has a link to read.
    const bool fails = quilmo::test::failsNow(FailingCall::Close, fd);
    const int result = next(fd);
    if (!fails) return result;
    // Set after the real close, which could overwrite errno.
    errno = quilmo::test::armed().error;
    return -1;
}
