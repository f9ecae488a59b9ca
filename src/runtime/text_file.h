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
class TextReader {
public:
    // The game's files are a few lines long. Only this many bytes are ever looked at, so a huge
    // file or a device such as /dev/zero under the file's name cannot stall the program or eat
    // memory; whatever lies beyond reads as if the file ended there.
    static constexpr std::size_t kMaxBytes = std::size_t{1} << 20;

    // Reads the whole file now. Throws QuilmoError with the errno's text when it cannot be opened
    // or read (a directory opens on Linux but fails to read: "I/O error 21").
    static TextReader openFile(const std::string& path);

    // The same reader over bytes already in memory.
    static TextReader fromBytes(std::string_view bytes);

    // The next line without its break; empty text once the end is reached.
    std::string readLine();

    // True when no line is left.
    bool atEnd() const { return m_pos >= m_data.size(); }

private:
    explicit TextReader(std::string_view bytes);

    std::string m_data;
    std::size_t m_pos = 0;
};

// Replaces the file at `path` with `bytes` as a whole: the content goes to a new file in the same
// folder, which is synced and then renamed over the target, so a failure at any point leaves the
// old file as it was. A file the user may not write (e.g. write-protected) is refused the way
// opening it for writing would be. Throws QuilmoError with the errno's text.
void writeFileReplacing(const std::string& path, std::string_view bytes);

// The lines joined as the game writes text files: each followed by CR LF.
std::string crlfLines(std::initializer_list<std::string_view> lines);
std::string crlfLines(std::span<const std::string> lines);

} // namespace quilmo
