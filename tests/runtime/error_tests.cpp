// SPDX-License-Identifier: GPL-3.0-or-later
#include "runtime/error.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <string>

namespace quilmo {
namespace {

// An errno value with the exact text it must give, shared by the mapping test and the throwing
// test.
struct ErrnoCase {
    int errnoValue;
    const char* text;
};

TEST(IoErrorText, MapsErrnoToTheRuntimeTexts) {
    // The numbers in the fallback texts are the Linux errno values, so EISDIR must read as 21.
    // Zero has no special meaning here and is numbered like the rest.
    const ErrnoCase cases[] = {
        {ENOENT, "File not found"},
        {ENOTDIR, "Invalid filename"},
        {ENAMETOOLONG, "Invalid filename"},
        {EMFILE, "Too many open files"},
        {ENFILE, "Too many open files"},
        {EACCES, "File access denied"},
        {EPERM, "File access denied"},
        {EROFS, "File access denied"},
        {ENOSPC, "Disk full"},
        {EDQUOT, "Disk full"},
        // Everything else carries its number.
        {EISDIR, "I/O error 21"},
        {EIO, "I/O error 5"},
        {EEXIST, "I/O error 17"},
        {ENXIO, "I/O error 6"},
        {0, "I/O error 0"},
    };
    for (const ErrnoCase& c : cases) {
        SCOPED_TRACE(c.errnoValue);
        EXPECT_EQ(ioErrorText(c.errnoValue), c.text);
    }
}

TEST(IoErrorText, EmptyFileNameIsAnInvalidFilename) {
    EXPECT_EQ(emptyFileNameText(), "Invalid filename");
}

TEST(ThrowIoError, ThrowsTheMappedText) {
    const ErrnoCase cases[] = {{ENOENT, "File not found"}, {EISDIR, "I/O error 21"}};
    for (const ErrnoCase& c : cases) {
        SCOPED_TRACE(c.errnoValue);
        // Only QuilmoError is caught. An exception of another type leaves the test body, and
        // GoogleTest reports it as a failure.
        try {
            throwIoError(c.errnoValue);
            // Reached only when throwIoError returns; without this line a version that throws
            // nothing would pass.
            ADD_FAILURE() << "no error thrown";
        } catch (const QuilmoError& error) {
            EXPECT_EQ(error.message(), c.text);
            EXPECT_STREQ(error.what(), c.text);
        }
    }
}

TEST(QuilmoError, MessageKeepsEveryByte) {
    // An array rather than a pointer, so that its size is known past the NUL inside. `sizeof
    // kExpected - 1` drops just the terminating NUL, whereas a string built from a plain pointer
    // would end after "'1".
    static constexpr char kExpected[] = "'1\0' is not a valid integer value";
    const QuilmoError error(invalidIntegerText(std::string("1\0", 2)));
    EXPECT_EQ(error.message(), std::string(kExpected, sizeof kExpected - 1));
}

// Both sides are std::string because some rows hold NUL bytes, which a C string would cut off.
struct TextCase {
    std::string input;
    std::string expected;
};

TEST(InvalidIntegerText, QuotesTheLineAsItWas) {
    const TextCase cases[] = {
        {"abc", "'abc' is not a valid integer value"},
        {"", "'' is not a valid integer value"},
        {"4 ", "'4 ' is not a valid integer value"},
        {"\xC3\x84", "'\xC3\x84' is not a valid integer value"},
    };
    for (const TextCase& c : cases) {
        SCOPED_TRACE(c.input);
        EXPECT_EQ(invalidIntegerText(c.input), c.expected);
    }
}

// A long value is shown as its first 200 bytes and "...", never splitting a UTF-8 character.
TEST(ShownValue, LongValuesAreShortenedWithAnEllipsis) {
    // Exactly at the limit, so it must come back whole, and one byte more must shorten it. The
    // rows with 197, 198 and 199 written out count on the limit being 200.
    const std::string a200(kMaxShownValueBytes, 'a');
    const std::string umlaut = "\xC3\xA4";   // two bytes
    const std::string euro = "\xE2\x82\xAC"; // three bytes
    // With 199 letters and a two-byte character the text has 201 bytes, and a cut at 200 would
    // fall inside the character, so the cut moves back to 199. With 197 letters and the three-byte
    // euro sign the character ends right at 200 and stays.
    const TextCase cases[] = {
        {"", ""},
        {"abc", "abc"},
        {a200, a200},
        {a200 + "b", a200 + "..."},
        {a200 + std::string(1 << 20, 'b'), a200 + "..."},
        {std::string(198, 'a') + umlaut, std::string(198, 'a') + umlaut},
        {std::string(199, 'a') + umlaut, std::string(199, 'a') + "..."},
        {std::string(199, 'a') + umlaut + "b", std::string(199, 'a') + "..."},
        {std::string(198, 'a') + euro + "b", std::string(198, 'a') + "..."},
        {std::string(199, 'a') + euro + "b", std::string(199, 'a') + "..."},
        {std::string(197, 'a') + euro + "b", std::string(197, 'a') + euro + "..."},
        // Bytes of other 8-bit encodings are cut where they stand, at most three less.
        {std::string(300, '\xA0'), std::string(197, '\xA0') + "..."},
        {std::string(300, '\0'), std::string(200, '\0') + "..."},
    };
    for (const TextCase& c : cases) {
        // The size identifies the row; the input itself can be over a megabyte.
        SCOPED_TRACE(c.input.size());
        EXPECT_EQ(shownValue(c.input), c.expected);
    }
}

// A whole message from elsewhere keeps its first 1000 bytes and its first 12 lines (the box
// breaks at each CR and each LF), cut like a value; a message within both stays as it is.
TEST(ShownMessage, LongOrTallMessagesAreShortenedWithAnEllipsis) {
    const std::string a1000(kMaxShownMessageBytes, 'a');
    const std::string euro = "\xE2\x82\xAC";
    std::string twelveLines;
    // Line breaks go between the lines only, eleven for twelve lines, as one at the end would
    // already open a thirteenth.
    for (std::size_t i = 0; i < kMaxShownMessageLines; ++i)
        twelveLines += (i == 0 ? "" : "\n") + std::string("line");
    const TextCase cases[] = {
        {"", ""},
        {"quilmo cannot open the picture /a.jpg: Permission denied.",
         "quilmo cannot open the picture /a.jpg: Permission denied."},
        {a1000, a1000},
        {a1000 + "b", a1000 + "..."},
        {std::string(100 * 1024, 'x'), std::string(kMaxShownMessageBytes, 'x') + "..."},
        {std::string(999, 'a') + euro, std::string(999, 'a') + "..."},
        {twelveLines, twelveLines},
        {twelveLines + "\nmore", twelveLines + "..."},
        {twelveLines + "\r\nmore", twelveLines + "..."},
        {std::string(100 * 1024, '\n'), std::string(kMaxShownMessageLines - 1, '\n') + "..."},
        {std::string(100 * 1024, '\r'), std::string(kMaxShownMessageLines - 1, '\r') + "..."},
        // Past the byte limit the line breaks no longer count.
        {a1000 + std::string(50, '\n'), a1000 + "..."},
    };
    for (const TextCase& c : cases) {
        SCOPED_TRACE(c.input.substr(0, 60));
        EXPECT_EQ(shownMessage(c.input), c.expected);
    }
}

TEST(InvalidIntegerText, ALongLineIsShownShortened) {
    // A megabyte of digits: the limit applies to the quoted value alone, so the closing quote and
    // the rest of the sentence must survive the cut.
    const std::string line(1 << 20, '7');
    EXPECT_EQ(invalidIntegerText(line),
              "'" + std::string(kMaxShownValueBytes, '7') + "...' is not a valid integer value");
}

TEST(ErrorBoxText, AddsAFullStopOnlyAfterCodesAboveTheFullStop) {
    // The full stop has code 46. The apostrophe (39), the comma (44) and the hyphen (45) lie below
    // it and get nothing added, while the slash (47) is the first code that does. The ideographic
    // full stop ends in byte 0x82, which the byte rule alone would follow with a second stop, so
    // such sentence ends are an exception to it.
    const TextCase cases[] = {
        {"File not found", "File not found."},
        {"I/O error 21", "I/O error 21."},
        {"'4 ' is not a valid integer value", "'4 ' is not a valid integer value."},
        {"Read beyond end of file", "Read beyond end of file."},
        {"done.", "done."},
        {"(x)", "(x)"},
        {"Hi!", "Hi!"},
        {"a-", "a-"},
        {"a,", "a,"},
        {"a'", "a'"},
        {"a ", "a "},
        {"a/", "a/."},
        {"a:", "a:."},
        {"a~", "a~."},
        {"0", "0."},
        // Bytes above 127 count by their unsigned code.
        {"\xC3\xA4", "\xC3\xA4."},
        // A Japanese or Chinese sentence's own end, and a CJK text without one.
        {"\u3067\u304D\u307E\u305B\u3093\u3002", "\u3067\u304D\u307E\u305B\u3093\u3002"},
        {"\u9519\u8BEF\uFF01", "\u9519\u8BEF\uFF01"},
        {"\u9519\u8BEF", "\u9519\u8BEF."},
        {"", ""},
    };
    for (const TextCase& c : cases) {
        SCOPED_TRACE(c.input);
        EXPECT_EQ(errorBoxText(c.input), c.expected);
    }
}

TEST(ErrorBoxText, EveryLastByte) {
    for (int code = 0; code < 256; ++code) {
        SCOPED_TRACE(code);
        // The leading x keeps bytes from 128 up from completing a multi-byte sentence end, so the
        // plain byte rule applies to all 256 codes. `code` stays an int for the comparison below,
        // since a char may be negative from 128 on.
        const std::string message = std::string("x") + static_cast<char>(code);
        const std::string shown = errorBoxText(message);
        if (code > '.') {
            EXPECT_EQ(shown, message + ".");
        } else {
            EXPECT_EQ(shown, message);
        }
    }
}

} // namespace
} // namespace quilmo
