// SPDX-License-Identifier: GPL-3.0-or-later
#include "runtime/text_util.h"

#include <gtest/gtest.h>

#include <string>

namespace quilmo {
namespace {

struct AfterLastCase {
    std::string text;
    char separator;
    std::string expected;
};

TEST(AfterLast, Table) {
    const AfterLastCase cases[] = {
        {"/home/u/my.pics/sea.view.JPEG", '/', "sea.view.JPEG"},
        {"/home/u/my.pics/sea.view.JPEG", '.', "JPEG"},
        {"abc", '.', "abc"},
        {"abc.", '.', ""},
        {"", '.', ""},
        {".", '.', ""},
        {".hidden", '.', "hidden"},
        {"a.b.c", '.', "c"},
        {"/a.b/c", '.', "b/c"},
        {"x//", '/', ""},
        {"/", '/', ""},
        {"C:\\Bilder\\sea.jpg", '\\', "sea.jpg"},
        // Exact comparison: 'a' is not 'A'.
        {"xAyAz", 'a', "xAyAz"},
        {"xAyaz", 'a', "z"},
        {"/tmp/Bilder/\xC3\x84g\xC3\xA4is.jpg", '/', "\xC3\x84g\xC3\xA4is.jpg"},
    };
    for (const AfterLastCase& c : cases) {
        SCOPED_TRACE(c.text + " after " + c.separator);
        EXPECT_EQ(afterLast(c.text, c.separator), c.expected);
    }
}

struct LowerCase {
    std::string text;
    std::string expected;
};

TEST(AsciiLower, OnlyAToZ) {
    const LowerCase cases[] = {
        {"JPEG", "jpeg"},
        {"AbCxYz", "abcxyz"},
        {"AZ", "az"},
        // Neighbours of A and Z in the code table stay.
        {"@[`{", "@[`{"},
        {"123 .-_", "123 .-_"},
        // Non-ASCII letters are bytes of their own and stay as they are.
        {"\xC3\x84g\xC3\xA4is", "\xC3\x84g\xC3\xA4is"},
        {"\xC4\xD6", "\xC4\xD6"},
        {"", ""},
    };
    for (const LowerCase& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(asciiLower(c.text), c.expected);
    }
}

struct JpegCase {
    std::string name;
    bool jpeg;
};

TEST(IsJpegName, Table) {
    const JpegCase cases[] = {
        {"/home/u/my.pics/sea.view.JPEG", true},
        {"x.jpg", true},
        {"x.Jpg", true},
        {"x.JPG", true},
        {"x.jPeG", true},
        {"x.bmp.jpg", true},
        {"/tmp/Bilder/\xC3\x84g\xC3\xA4is.jpg", true},
        {"x.jpe", false},
        {"x.jpgx", false},
        {"x.jpg ", false},
        {"x.jpg.bmp", false},
        {"x.bmp", false},
        {"x.", false},
        {"abc", false},
        {"", false},
        // A dot only in a folder's name leaves a tail with a slash in it.
        {"/a.b/c", false},
        {"/home/u/my.jpg/sea", false},
        // A name without any dot is its own tail.
        {"jpeg", true},
        // Non-ASCII look-alikes are not lowered.
        {"x.\xC3\x8Apg", false},
    };
    for (const JpegCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(isJpegName(c.name), c.jpeg);
    }
}

TEST(IsPictureFileName, TheDialogsThreeKindsInAnyCase) {
    const JpegCase cases[] = {
        {"/p/sea.jpg", true},      {"/p/sea.JPEG", true}, {"/p/sea.Bmp", true},
        {"/p/sea.bmp.txt", false}, {"/p/sea.png", false}, {"/p/bmp", false},
        {"/p.bmp/sea", false},     {"", false},
    };
    for (const JpegCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(isPictureFileName(c.name), c.jpeg);
    }
}

} // namespace
} // namespace quilmo
