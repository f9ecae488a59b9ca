// SPDX-License-Identifier: GPL-3.0-or-later
#include "runtime/text_file.h"

#include "runtime/error.h"
#include "runtime/temporary_file.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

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

// One read() that retries on EINTR: the byte count, 0 at the end; throws on a failure.
std::size_t readSome(int fd, char* into, std::size_t want) {
    for (;;) {
        const ssize_t got = ::read(fd, into, want);
        if (got >= 0) return static_cast<std::size_t>(got);
        if (errno != EINTR) throwIoError(errno);
    }
}

// Writes all of `bytes` from the file's current offset. Returns 0 or the errno of the first
// failing write.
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

// Failures of creating or renaming the new file that say the folder or the name will not take a
// new file, while the file itself may still be writable.
bool folderRefusesNewFiles(int error) {
    return error == EACCES || error == EPERM || error == EROFS || error == EBUSY;
}

// What a rewrite in place that failed after all of `bytes` were written leaves in the file: the
// new content is there, so the player is told that rather than that nothing was saved.
[[noreturn]] void throwWrittenButUnconfirmed(const std::string& path, std::size_t oldTail,
                                             int error) {
    if (oldTail > 0)
        //: %1 is the file's path, %2 a number of bytes, %3 why they could not be cut off.
        throw QuilmoError(
            Message{message_context::kError,
                    QUILMO_TRANSLATE_NOOP("Error", "%1 holds the new content, followed by %2 "
                                                   "bytes of the old that could not be cut "
                                                   "off: %3"),
                    {path, std::to_string(oldTail), ioErrorMessage(error)}});
    //: %1 is the file's path, %2 why the disk did not confirm the write.
    throw QuilmoError(
        Message{message_context::kError,
                QUILMO_TRANSLATE_NOOP("Error", "%1 holds the new content in full, but the "
                                               "disk did not confirm it: %2"),
                {path, ioErrorMessage(error)}});
}

// Writes `bytes` over the open regular file from its start and cuts it to their length. The room
// a longer content needs is reserved before anything is written, so a full disk or a file-size
// limit fails while the old content is still whole; once reserved, overwriting needs no new room.
void rewriteInPlace(FileDescriptor& file, std::string_view bytes, const std::string& path) {
    struct stat info {};
    if (::fstat(file.get(), &info) != 0) throwIoError(errno);
    const auto oldSize = static_cast<off_t>(info.st_size);
    const auto newSize = static_cast<off_t>(bytes.size());
    if (newSize > oldSize) {
        if (const int error = ::posix_fallocate(file.get(), oldSize, newSize - oldSize)) {
            // A reservation that fails part-way may still have made the file longer. Should the
            // cut fail too, the reservation's own failure is still the one to report.
            [[maybe_unused]] const int cut = ::ftruncate(file.get(), oldSize);
            throwIoError(error);
        }
    }
    if (::lseek(file.get(), 0, SEEK_SET) != 0) throwIoError(errno);
    if (const int error = writeAll(file.get(), bytes)) throwIoError(error);
    // From here on the new content is in the file, whatever fails.
    if (::ftruncate(file.get(), newSize) != 0) {
        const int error = errno;
        throwWrittenButUnconfirmed(
            path, static_cast<std::size_t>(std::max<off_t>(oldSize - newSize, 0)), error);
    }
    if (::fsync(file.get()) != 0) throwWrittenButUnconfirmed(path, 0, errno);
    if (const int error = file.closeChecked()) throwWrittenButUnconfirmed(path, 0, error);
}

// Writes into something that is not a regular file (a device, a FIFO with a reader) as opening it
// for writing would; such a thing is never replaced.
void writeInto(FileDescriptor& file, std::string_view bytes) {
    if (const int error = writeAll(file.get(), bytes)) throwIoError(error);
    if (const int error = file.closeChecked()) throwIoError(error);
}

} // namespace

TextReader::TextReader(int fd, std::string memory, std::size_t chunkBytes)
    : m_fd(fd), m_memory(std::move(memory)), m_chunkBytes(std::max<std::size_t>(chunkBytes, 1)) {}

TextReader::TextReader(TextReader&& other) noexcept
    : m_fd(std::exchange(other.m_fd, -1)), m_memory(std::move(other.m_memory)),
      m_memoryPos(other.m_memoryPos), m_chunkBytes(other.m_chunkBytes),
      m_chunk(std::move(other.m_chunk)), m_pos(other.m_pos), m_chunkEnd(other.m_chunkEnd),
      m_scanned(other.m_scanned), m_ended(other.m_ended) {}

TextReader& TextReader::operator=(TextReader&& other) noexcept {
    if (this != &other) {
        if (m_fd >= 0) ::close(m_fd);
        m_fd = std::exchange(other.m_fd, -1);
        m_memory = std::move(other.m_memory);
        m_memoryPos = other.m_memoryPos;
        m_chunkBytes = other.m_chunkBytes;
        m_chunk = std::move(other.m_chunk);
        m_pos = other.m_pos;
        m_chunkEnd = other.m_chunkEnd;
        m_scanned = other.m_scanned;
        m_ended = other.m_ended;
    }
    return *this;
}

TextReader::~TextReader() {
    if (m_fd >= 0) ::close(m_fd);
}

TextReader TextReader::fromBytes(std::string_view bytes, std::size_t chunkBytes) {
    // Bytes past the bound are never looked at, so they need not be kept.
    return TextReader(-1, std::string(bytes.substr(0, kMaxScanBytes)), chunkBytes);
}

TextReader TextReader::openFile(const std::string& path) {
    if (path.empty()) throw QuilmoError(emptyFileNameMessage());
    // Non-blocking so that a FIFO under the file's name cannot hang the open or a read.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (fd < 0) throwIoError(errno);
    TextReader reader(fd, {}, kChunkBytes);
    reader.fill();
    return reader;
}

bool TextReader::fill() {
    if (m_pos < m_chunkEnd) return true;
    if (m_ended) return false;
    const std::size_t want = std::min(m_chunkBytes, kMaxScanBytes - m_scanned);
    std::size_t got = 0;
    if (want > 0) {
        if (m_fd >= 0) {
            m_chunk.resize(want);
            got = readSome(m_fd, m_chunk.data(), want);
        } else {
            got = std::min(want, m_memory.size() - m_memoryPos);
            m_chunk.assign(m_memory, m_memoryPos, got);
            m_memoryPos += got;
        }
    }
    m_scanned += got;
    m_pos = 0;
    m_chunkEnd = got;
    if (got == 0) m_ended = true;
    return got > 0;
}

void TextReader::skipLfAfterCr() {
    if (fill() && m_chunk[m_pos] == kLf) ++m_pos;
}

bool TextReader::atEnd() {
    if (!fill()) return true;
    if (m_chunk[m_pos] != kEndOfFile) return false;
    m_ended = true;
    m_pos = m_chunkEnd;
    return true;
}

std::string TextReader::readLine() {
    std::string line;
    while (fill()) {
        const char* const begin = m_chunk.data() + m_pos;
        const char* const end = m_chunk.data() + m_chunkEnd;
        const char* stop =
            std::find_if(begin, end, [](char c) { return c == kCr || c == kEndOfFile; });
        const auto taken = static_cast<std::size_t>(stop - begin);
        line.append(begin, std::min(taken, kMaxLineBytes - line.size()));
        m_pos += taken;
        if (stop == end) continue;
        if (*stop == kEndOfFile) {
            m_ended = true;
            m_pos = m_chunkEnd;
            break;
        }
        ++m_pos;
        skipLfAfterCr();
        break;
    }
    return line;
}

void writeFileReplacing(const std::string& path, std::string_view bytes) {
    if (path.empty()) throw QuilmoError(emptyFileNameMessage());
    const std::string target = resolvedTarget(path);

    // Ask the target itself first, as opening it for writing would: a write-protected file or a
    // directory in its place is refused here, before anything is created. A missing file is fine.
    // The descriptor stays open for a rewrite in place.
    FileDescriptor existing(::open(target.c_str(), O_WRONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK));
    mode_t mode = 0644;
    bool regular = false;
    if (existing.get() >= 0) {
        struct stat info {};
        if (::fstat(existing.get(), &info) != 0) throwIoError(errno);
        if (!S_ISREG(info.st_mode)) {
            writeInto(existing, bytes);
            return;
        }
        mode = info.st_mode & 07777;
        regular = true;
    } else if (errno != ENOENT) {
        throwIoError(errno);
    }

    const std::string folder = folderOf(target);
    std::string tempPath;
    FileDescriptor temp(createTemporaryFile(folder, mode, tempPath));
    if (temp.get() < 0) {
        const int error = errno;
        if (!regular || !folderRefusesNewFiles(error)) throwIoError(error);
        rewriteInPlace(existing, bytes, path);
        return;
    }

    auto fail = [&](int error) {
        ::unlink(tempPath.c_str());
        throwIoError(error);
    };

    // The old file's mode carries over exactly; a new file gets 0644 less the umask.
    if (regular && ::fchmod(temp.get(), mode) != 0) fail(errno);
    if (const int error = writeAll(temp.get(), bytes)) fail(error);
    if (::fsync(temp.get()) != 0) fail(errno);
    if (const int error = temp.closeChecked()) fail(error);
    if (::rename(tempPath.c_str(), target.c_str()) != 0) {
        const int error = errno;
        if (!regular || !folderRefusesNewFiles(error)) fail(error);
        ::unlink(tempPath.c_str());
        rewriteInPlace(existing, bytes, path);
        return;
    }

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
