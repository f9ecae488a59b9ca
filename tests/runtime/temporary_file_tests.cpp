// SPDX-License-Identifier: GPL-3.0-or-later
// What start-up takes for the leftovers of a save cut short, and what it leaves alone.

#include "runtime/temporary_file.h"

#include "scratch_folder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace quilmo {
namespace {

using test::ScratchFolder;

enum class Kind { OwnFile, ReadOnlyFile, ForeignFile, Folder, Link, Fifo };

struct LeftoverCase {
    const char* what;
    Kind kind;
    bool removed;
};

bool exists(const std::string& path) {
    struct stat info {};
    return ::lstat(path.c_str(), &info) == 0;
}

// Makes an entry of `kind` under the leftover naming, written long before the game started, and
// lets start-up's clean-up run: whether the entry is gone afterwards. Only what the entry is and
// whose it is decide.
bool leftoverRemoved(Kind kind) {
    ScratchFolder folder("quilmo-leftovers");
    const std::string name = folder.path(".quilmo-0123abcd.tmp");
    const std::string target = folder.path("quilmo.dat");
    const int fd = ::open(target.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0644);
    EXPECT_GE(fd, 0);
    ::close(fd);
    switch (kind) {
    case Kind::OwnFile:
    case Kind::ReadOnlyFile:
    case Kind::ForeignFile: {
        const int file = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0644);
        EXPECT_GE(file, 0);
        ::close(file);
        if (kind == Kind::ReadOnlyFile) {
            EXPECT_EQ(::chmod(name.c_str(), 0444), 0);
        }
        if (kind == Kind::ForeignFile) {
            EXPECT_EQ(::chown(name.c_str(), 65534, 65534), 0);
        }
        break;
    }
    case Kind::Folder:
        EXPECT_EQ(::mkdir(name.c_str(), 0755), 0);
        break;
    case Kind::Link:
        EXPECT_EQ(::symlink(target.c_str(), name.c_str()), 0);
        break;
    case Kind::Fifo:
        EXPECT_EQ(::mkfifo(name.c_str(), 0644), 0);
        break;
    }
    const timespec longAgo{1000000000, 0};
    const timespec times[2] = {longAgo, longAgo};
    EXPECT_EQ(::utimensat(AT_FDCWD, name.c_str(), times, AT_SYMLINK_NOFOLLOW), 0);

    removeLeftoverTemporaries(folder.path(), std::chrono::system_clock::now());
    EXPECT_TRUE(exists(target)) << "a link's target is never touched";
    return !exists(name);
}

TEST(LeftoverTemporaries, OnlyThePlayersOwnWritableFilesAreRemoved) {
    const LeftoverCase cases[] = {
        {"the player's own file", Kind::OwnFile, true},
        {"a read-only file", Kind::ReadOnlyFile, false},
        {"a folder", Kind::Folder, false},
        {"a link to the player's file", Kind::Link, false},
        {"a FIFO", Kind::Fifo, false},
    };
    for (const LeftoverCase& c : cases)
        EXPECT_EQ(leftoverRemoved(c.kind), c.removed) << c.what;
}

TEST(LeftoverTemporaries, AnotherUsersFileStays) {
    if (::geteuid() != 0) GTEST_SKIP() << "only root can give a file to another user";
    EXPECT_FALSE(leftoverRemoved(Kind::ForeignFile));
}

} // namespace
} // namespace quilmo
