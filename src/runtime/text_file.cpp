#include "runtime/text_file.h"

#include "runtime/error.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <random>
#include <sys/stat.h>
#include <unistd.h>

namespace quilmo {

namespace {

constexpr char kCr = '\r';
constexpr char kLf = '\n';
constexpr char kEndOfFile = 26;

// Closes the descriptor when the scope ends, whichever way it ends.
class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : m_fd(fd) {}
    ~FileDescriptor() {
        if (m_fd >= 0) ::close(m_fd);
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;

    int get() const { return m_fd; }

    // Closes now and reports close's own failure; some file systems only report write errors here.
    int closeChecked() {
        const int fd = m_fd;
        m_fd = -1;
        return ::close(fd) == 0 ? 0 : errno;
    }

private:
    int m_fd;
};

std::string readAtMost(int fd, std::size_t limit) {
    std::string data;
    std::array<char, 16384> chunk{};
    while (data.size() < limit) {
        const std::size_t want = std::min(chunk.size(), limit - data.size());
        const ssize_t got = ::read(fd, chunk.data(), want);
        if (got < 0) {
            if (errno == EINTR) continue;
            throwIoError(errno);
        }
        if (got == 0) break;
        data.append(chunk.data(), static_cast<std::size_t>(got));
    }
    return data;
}

// Returns 0 or the errno of the first failing write.
int writeAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t put = ::write(fd, bytes.data(), bytes.size());
        if (put < 0) {
            if (errno == EINTR) continue;
            return errno;
        }
        bytes.remove_prefix(static_cast<std::size_t>(put));
    }
    return 0;
}

// The file a write really lands on: through a symbolic link to its target, so that replacing the
// file does not replace the link. A dangling or unresolvable link is written as named.
std::string resolvedTarget(const std::string& path) {
    struct stat info {};
    if (::lstat(path.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) return path;
    char* real = ::realpath(path.c_str(), nullptr);
    if (real == nullptr) return path;
    std::string resolved(real);
    std::free(real);
    return resolved;
}

std::string folderOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

// The new content's file, created exclusively next to the target. Returns its descriptor and sets
// tempPath, or throws.
int createTemporary(const std::string& folder, mode_t mode, std::string& tempPath) {
    std::random_device seed;
    std::mt19937 names(seed());
    for (;;) {
        char suffix[16];
        std::snprintf(suffix, sizeof suffix, "%08x", static_cast<unsigned>(names()));
        tempPath = folder + "/.quilmo-" + suffix + ".tmp";
        const int fd = ::open(tempPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
        if (fd >= 0) return fd;
        if (errno != EEXIST && errno != EINTR) throwIoError(errno);
    }
}

} // namespace

TextReader::TextReader(std::string_view bytes) {
    bytes = bytes.substr(0, kMaxBytes);
    const std::size_t end = bytes.find(kEndOfFile);
    m_data.assign(bytes.substr(0, end));
}

TextReader TextReader::fromBytes(std::string_view bytes) {
    return TextReader(bytes);
}

TextReader TextReader::openFile(const std::string& path) {
    if (path.empty()) throw QuilmoError(emptyFileNameText());
    // Non-blocking so that a FIFO under the file's name cannot hang the open.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (fd < 0) throwIoError(errno);
    FileDescriptor file(fd);
    return TextReader(readAtMost(file.get(), kMaxBytes));
}

std::string TextReader::readLine() {
    if (atEnd()) return {};
    const std::size_t start = m_pos;
    const std::size_t cr = m_data.find(kCr, start);
    if (cr == std::string::npos) {
        m_pos = m_data.size();
        return m_data.substr(start);
    }
    m_pos = cr + 1;
    if (m_pos < m_data.size() && m_data[m_pos] == kLf) ++m_pos;
    return m_data.substr(start, cr - start);
}

void writeFileReplacing(const std::string& path, std::string_view bytes) {
    if (path.empty()) throw QuilmoError(emptyFileNameText());
    const std::string target = resolvedTarget(path);

    // Ask the target itself first, as opening it for writing would: a write-protected file or a
    // directory in its place is refused here, before anything is created. A missing file is fine.
    mode_t mode = 0644;
    bool keepMode = false;
    {
        const int probe = ::open(target.c_str(), O_WRONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
        if (probe >= 0) {
            FileDescriptor existing(probe);
            struct stat info {};
            if (::fstat(existing.get(), &info) == 0 && S_ISREG(info.st_mode)) {
                mode = info.st_mode & 07777;
                keepMode = true;
            }
        } else if (errno != ENOENT) {
            throwIoError(errno);
        }
    }

    const std::string folder = folderOf(target);
    std::string tempPath;
    FileDescriptor temp(createTemporary(folder, mode, tempPath));

    auto fail = [&](int error) {
        ::unlink(tempPath.c_str());
        throwIoError(error);
    };

    // The old file's mode carries over exactly; a new file gets 0644 less the umask.
    if (keepMode && ::fchmod(temp.get(), mode) != 0) fail(errno);
    if (const int error = writeAll(temp.get(), bytes)) fail(error);
    if (::fsync(temp.get()) != 0) fail(errno);
    if (const int error = temp.closeChecked()) fail(error);
    if (::rename(tempPath.c_str(), target.c_str()) != 0) fail(errno);

    // Make the rename itself durable; the content is already in place, so a failure here changes
    // nothing the caller could act on.
    const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
}

namespace {

template <typename Lines> std::string joinWithCrLf(const Lines& lines) {
    std::string text;
    for (const auto& line : lines) {
        text += line;
        text += "\r\n";
    }
    return text;
}

} // namespace

std::string crlfLines(std::initializer_list<std::string_view> lines) {
    return joinWithCrLf(lines);
}

std::string crlfLines(std::span<const std::string> lines) {
    return joinWithCrLf(lines);
}

} // namespace quilmo
