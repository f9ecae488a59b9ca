// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

namespace quilmo {

// A text file read line by line the way the game's files were always read: a line ends at CR and
// one LF right after it belongs to the break (a lone LF is text), byte 26 (Ctrl+Z) ends the file,
// and a line past the end reads as empty text. Paths and contents are local 8-bit bytes.
//
// The file is read as a stream, a chunk at a time, only as far as the lines asked for, so a huge
// file, a device such as /dev/zero or a FIFO under the file's name answers at once:
//   - a line keeps at most kMaxLineBytes bytes; the rest of a longer line is skipped up to its
//     break, so the lines after it still read as they stand;
//   - at most kMaxScanBytes bytes of the file are looked at in all; whatever lies beyond reads as
//     if the file ended there.
// The game's files hold a few short lines, so neither bound is ever met by a file the game wrote.
class TextReader {
public:
    static constexpr std::size_t kMaxLineBytes = std::size_t{1} << 20;
    static constexpr std::size_t kMaxScanBytes = std::size_t{16} << 20;
    // Bytes asked of the file at a time.
    static constexpr std::size_t kChunkBytes = 16384;

    // Opens the file and reads its first chunk. Throws QuilmoError with the errno's text when it
    // cannot be opened or read (a directory opens on Linux but fails to read: "I/O error 21"); a
    // later chunk that fails to read throws from readLine. A FIFO is opened without waiting for a
    // writer, and a FIFO that has no data ready fails with "I/O error 11" instead of waiting.
    static TextReader openFile(const std::string& path);

    // The same reader over bytes in memory, handed out `chunkBytes` at a time (small chunks serve
    // tests of lines that straddle two chunks).
    static TextReader fromBytes(std::string_view bytes, std::size_t chunkBytes = kChunkBytes);

    TextReader(TextReader&& other) noexcept;
    TextReader& operator=(TextReader&& other) noexcept;
    TextReader(const TextReader&) = delete;
    TextReader& operator=(const TextReader&) = delete;
    ~TextReader();

    // The next line without its break; empty text once the end is reached.
    std::string readLine();

    // True when no line is left.
    bool atEnd();

private:
    TextReader(int fd, std::string memory, std::size_t chunkBytes);

    // Makes at least one unread byte available; false at the end of the file or of the bound.
    bool fill();
    // Skips the LF that may follow a CR, fetching the next chunk when the CR ended this one.
    void skipLfAfterCr();

    int m_fd = -1;        // the open file, or -1 for bytes in memory
    std::string m_memory; // the bytes of a reader from memory
    std::size_t m_memoryPos = 0;
    std::size_t m_chunkBytes = kChunkBytes;
    std::string m_chunk; // the current chunk; m_chunk[m_pos..m_chunkEnd) is unread
    std::size_t m_pos = 0;
    std::size_t m_chunkEnd = 0;
    std::size_t m_scanned = 0; // bytes taken from the source so far
    bool m_ended = false;      // the end, a Ctrl+Z or the bound was met
};

// Replaces the file at `path` with `bytes` as a whole. Throws QuilmoError with the errno's text.
//   - Where the folder allows it, the content goes to a new file beside the target, which is
//     synced and then renamed over it, so a failure at any point leaves the old file as it was.
//   - Where the folder refuses a new file (no write permission on it, say) or the target cannot be
//     renamed over (a mount point), a writable file is rewritten in place: the room for a longer
//     content is reserved first (so a full disk fails before a byte of the old file changes), the
//     new bytes are written over the old from the start, and the file is then cut to their length.
//     When the cut, the sync or the close fails after every new byte was written, the error
//     says what the file now holds: the new content in full (unconfirmed by the disk), or the
//     new content followed by so many bytes of the old.
//   - A file the user may not write (e.g. write-protected) is refused the way opening it for
//     writing would be, and nothing changes.
//   - Something other than a regular file under the name (a device, a FIFO) is written into
//     directly, as opening it for writing would; it is never replaced.
void writeFileReplacing(const std::string& path, std::string_view bytes);

// The lines joined as the game writes text files: each followed by CR LF.
std::string crlfLines(std::initializer_list<std::string_view> lines);
std::string crlfLines(std::span<const std::string> lines);

} // namespace quilmo
