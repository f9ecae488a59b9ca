// SPDX-License-Identifier: GPL-3.0-or-later
#include "runtime/file_backup.h"

#include "runtime/error.h"
#include "runtime/temporary_file.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace quilmo {

namespace {

std::string folderOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

// Closes the descriptor when the scope ends.
struct Descriptor {
    int fd;
    ~Descriptor() {
        if (fd >= 0) ::close(fd);
    }
};

// Copies what is left of `from` into `to`; 0 or the errno of the first failure.
int copyBytes(int from, int to) {
    char buffer[65536];
    for (;;) {
        const ssize_t got = ::read(from, buffer, sizeof buffer);
        if (got == 0) return 0;
        if (got < 0) {
            if (errno == EINTR) continue;
            return errno;
        }
        for (ssize_t done = 0; done < got;) {
            const ssize_t put = ::write(to, buffer + done, static_cast<std::size_t>(got - done));
            if (put < 0) {
                if (errno == EINTR) continue;
                return errno;
            }
            done += put;
        }
    }
}

} // namespace

void keepCopyOf(const std::string& path, const std::string& backupPath) {
    // Non-blocking, so that a FIFO put in the file's place cannot hold the game up.
    Descriptor source{::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK)};
    if (source.fd < 0) {
        if (errno == ENOENT) return;
        throwIoError(errno);
    }
    struct stat info {};
    if (::fstat(source.fd, &info) != 0) throwIoError(errno);
    // A device or a folder under the file's name holds nothing of the player's.
    if (!S_ISREG(info.st_mode)) return;

    const std::string folder = folderOf(backupPath);
    std::string tempPath;
    Descriptor copy{createTemporaryFile(folder, info.st_mode & 0666, tempPath)};
    if (copy.fd < 0) throwIoError(errno);
    auto fail = [&](int error) {
        ::unlink(tempPath.c_str());
        throwIoError(error);
    };
    if (const int error = copyBytes(source.fd, copy.fd)) fail(error);
    if (::fsync(copy.fd) != 0) fail(errno);
    const int fd = copy.fd;
    copy.fd = -1;
    if (::close(fd) != 0) fail(errno);
    if (::rename(tempPath.c_str(), backupPath.c_str()) != 0) fail(errno);
    const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
}

} // namespace quilmo
