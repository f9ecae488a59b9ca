// SPDX-License-Identifier: GPL-3.0-or-later
#include "runtime/temporary_file.h"

#include <cerrno>
#include <cstdio>
#include <dirent.h>
#include <fcntl.h>
#include <random>
#include <sys/stat.h>
#include <unistd.h>

namespace quilmo {

namespace {

// Names, creates and clears away the temporary files of a save. createTemporaryFile writes names
// of one fixed shape and isTemporaryFileName recognises them, so the two must change together.
// removeLeftoverTemporaries relies on that test, then on each file's type, owner, mode and age, to
// choose what it deletes.
constexpr std::string_view kPrefix = ".quilmo-";
constexpr std::string_view kSuffix = ".tmp";
constexpr std::size_t kHexDigits = 8;

bool isLowerHex(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
}

} // namespace

bool isTemporaryFileName(std::string_view name) {
    // With the length fixed at 8 + 8 + 4 = 20, prefix and suffix cannot overlap and exactly eight
    // characters remain between them.
    if (name.size() != kPrefix.size() + kHexDigits + kSuffix.size()) return false;
    if (!name.starts_with(kPrefix) || !name.ends_with(kSuffix)) return false;
    for (const char c : name.substr(kPrefix.size(), kHexDigits))
        if (!isLowerHex(c)) return false;
    return true;
}

int createTemporaryFile(const std::string& folder, mode_t mode, std::string& tempPath) {
    std::random_device seed;
    std::mt19937 names(seed());
    for (;;) {
        char suffix[16];
        // The width of 8 has to agree with kHexDigits, or leftovers would no longer be recognised.
        std::snprintf(suffix, sizeof suffix, "%08x", static_cast<unsigned>(names()));
        tempPath = folder + "/" + std::string(kPrefix) + suffix + std::string(kSuffix);
        const int fd = ::open(tempPath.c_str(),
                              O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
        // A name already taken or an interrupted open leads to another random name; any other
        // error is returned with errno untouched.
        if (fd >= 0 || (errno != EEXIST && errno != EINTR)) return fd;
    }
}

void removeLeftoverTemporaries(const std::string& folder,
                               std::chrono::system_clock::time_point before) {
    DIR* dir = ::opendir(folder.c_str());
    if (dir == nullptr) return;
    // This descriptor belongs to `dir` and is closed by closedir, so it must not be closed
    // separately.
    const int dirFd = ::dirfd(dir);
    const auto beforeNs =
        std::chrono::duration_cast<std::chrono::nanoseconds>(before.time_since_epoch()).count();
    while (const dirent* entry = ::readdir(dir)) {
        const std::string_view name = entry->d_name;
        if (!isTemporaryFileName(name)) continue;
        struct stat info {};
        // The name itself, never what a link under it points to. A save of this player's leaves
        // a regular file of theirs that they can write; another user's file, or one made
        // read-only, is not such a leftover, whatever it is called.
        if (::fstatat(dirFd, entry->d_name, &info, AT_SYMLINK_NOFOLLOW) != 0) continue;
        if (!S_ISREG(info.st_mode) || info.st_uid != ::geteuid() || (info.st_mode & S_IWUSR) == 0)
            continue;
        const long long writtenNs =
            static_cast<long long>(info.st_mtim.tv_sec) * 1000000000LL + info.st_mtim.tv_nsec;
        // A file stamped exactly at `before` stays.
        if (writtenNs >= beforeNs) continue;
        ::unlinkat(dirFd, entry->d_name, 0);
    }
    ::closedir(dir);
}

} // namespace quilmo
