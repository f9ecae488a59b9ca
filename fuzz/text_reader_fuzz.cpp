// SPDX-License-Identifier: GPL-3.0-or-later
// The line reader and the integer syntax of the game's files, against plain restatements of both
// rules. The first byte picks how many bytes the reader takes at a time, so that lines, CR LF
// pairs and Ctrl+Z straddle chunk boundaries; the reader from memory and the reader from a file
// must give the same lines.

#include "fuzz_check.h"

#include "runtime/error.h"
#include "runtime/int_conv.h"
#include "runtime/text_file.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <sys/mman.h>
#include <unistd.h>
#include <vector>

namespace {

using quilmo::TextReader;

// The lines as the rules state them: up to a Ctrl+Z, split at CR, one LF after a CR skipped.
std::vector<std::string> referenceLines(std::string_view bytes) {
    bytes = bytes.substr(0, bytes.find('\x1a'));
    std::vector<std::string> lines;
    std::size_t pos = 0;
    while (pos < bytes.size()) {
        const std::size_t cr = bytes.find('\r', pos);
        if (cr == std::string_view::npos) {
            lines.emplace_back(bytes.substr(pos));
            break;
        }
        lines.emplace_back(bytes.substr(pos, cr - pos));
        pos = cr + 1;
        if (pos < bytes.size() && bytes[pos] == '\n') ++pos;
    }
    for (std::string& line : lines)
        if (line.size() > TextReader::kMaxLineBytes) line.resize(TextReader::kMaxLineBytes);
    return lines;
}

std::vector<std::string> readAll(TextReader& reader) {
    std::vector<std::string> lines;
    while (!reader.atEnd())
        lines.push_back(reader.readLine());
    QUILMO_FUZZ_CHECK(reader.readLine().empty());
    QUILMO_FUZZ_CHECK(reader.atEnd());
    return lines;
}

// The integer syntax as stated: blanks, then a signed decimal within 32 bits, or "$", "0x" or
// "x" (either case) and up to eight hexadecimal digits as a 32-bit pattern; nothing after.
std::optional<int32_t> referenceInteger(std::string_view text) {
    const std::size_t start = text.find_first_not_of(' ');
    if (start == std::string_view::npos) return std::nullopt;
    text.remove_prefix(start);
    auto isHex = [](char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; };
    auto isDec = [](char c) { return c >= '0' && c <= '9'; };
    std::string_view hex;
    if (text[0] == '$' || text[0] == 'x' || text[0] == 'X')
        hex = text.substr(1);
    else if (text.size() >= 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X'))
        hex = text.substr(2);
    if (hex.data() != nullptr) {
        if (hex.empty() || !std::all_of(hex.begin(), hex.end(), isHex)) return std::nullopt;
        const std::size_t digits = hex.size() - std::min(hex.find_first_not_of('0'), hex.size());
        if (digits > 8) return std::nullopt;
        return static_cast<int32_t>(
            static_cast<uint32_t>(std::stoull(std::string(hex), nullptr, 16)));
    }
    const bool negative = text[0] == '-';
    if (text[0] == '-' || text[0] == '+') text.remove_prefix(1);
    if (text.empty() || !std::all_of(text.begin(), text.end(), isDec)) return std::nullopt;
    const std::size_t significant =
        text.size() - std::min(text.find_first_not_of('0'), text.size());
    if (significant > 10) return std::nullopt;
    const long long magnitude = significant == 0 ? 0 : std::stoll(std::string(text));
    const long long value = negative ? -magnitude : magnitude;
    if (value < INT32_MIN || value > INT32_MAX) return std::nullopt;
    return static_cast<int32_t>(value);
}

void checkInteger(const std::string& line) {
    int32_t value = 12345;
    const bool ok = quilmo::tryStrToInt(line, value);
    const std::optional<int32_t> expected = referenceInteger(line);
    QUILMO_FUZZ_CHECK(ok == expected.has_value());
    if (ok) {
        QUILMO_FUZZ_CHECK(value == *expected);
        QUILMO_FUZZ_CHECK(quilmo::strToInt(quilmo::intToStr(value)) == value);
        return;
    }
    QUILMO_FUZZ_CHECK(value == 12345);
    try {
        quilmo::strToInt(line);
        QUILMO_FUZZ_CHECK(false);
    } catch (const quilmo::QuilmoError& error) {
        QUILMO_FUZZ_CHECK(error.message() == quilmo::invalidIntegerText(line));
        QUILMO_FUZZ_CHECK(error.message().size() <= quilmo::kMaxShownValueBytes + 34);
    }
}

// The same bytes as a file: a memory file read through its /proc name.
std::vector<std::string> linesFromFile(std::string_view bytes) {
    const int fd = ::memfd_create("quilmo-fuzz", MFD_CLOEXEC);
    QUILMO_FUZZ_CHECK(fd >= 0);
    QUILMO_FUZZ_CHECK(::write(fd, bytes.data(), bytes.size()) ==
                      static_cast<ssize_t>(bytes.size()));
    TextReader reader = TextReader::openFile("/proc/self/fd/" + std::to_string(fd));
    std::vector<std::string> lines = readAll(reader);
    ::close(fd);
    return lines;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::size_t chunk = 1 + data[0] % 16;
    const std::string_view bytes(reinterpret_cast<const char*>(data) + 1, size - 1);

    const std::vector<std::string> expected = referenceLines(bytes);
    TextReader reader = TextReader::fromBytes(bytes, chunk);
    const std::vector<std::string> lines = readAll(reader);
    QUILMO_FUZZ_CHECK(lines == expected);
    QUILMO_FUZZ_CHECK(linesFromFile(bytes) == expected);
    for (const std::string& line : lines)
        checkInteger(line);
    return 0;
}
