// SPDX-License-Identifier: GPL-3.0-or-later
// A picture's name made a full path, on its bytes: the quilmo command and the game's own command
// line both give the running game such a path.

#include "runtime/file_path.h"

#include "scratch_folder.h"

#include <gtest/gtest.h>

#include <string>

namespace quilmo {
namespace {

using test::ScratchFolder;

struct PathCase {
    const char* what;
    std::string name;     // as given, relative ones seen from the scratch folder
    std::string expected; // relative ones after the scratch folder and a slash
    bool relative;
};

TEST(AbsolutePath, KeepsTheNamesBytesAndDropsOnlyDotStepsAndDoubledSlashes) {
    ScratchFolder folder("quilmo-paths");
    folder.enter();
    const PathCase cases[] = {
        {"a plain name", "sea.jpg", "sea.jpg", true},
        {"Latin-1 bytes", "\xe9t\xe9.bmp", "\xe9t\xe9.bmp", true},
        {"a lone continuation byte", "a\x80z.jpg", "a\x80z.jpg", true},
        {"a truncated sequence", "euro\xe2\x82.jpg", "euro\xe2\x82.jpg", true},
        {"an overlong encoding", "\xc0\xaf.bmp", "\xc0\xaf.bmp", true},
        {"valid UTF-8", "caf\xc3\xa9.jpg", "caf\xc3\xa9.jpg", true},
        {"dot steps and doubled slashes", "./pics//./\xff.jpg", "pics/\xff.jpg", true},
        {"a step up stays", "../x/\xe9.jpg", "../x/\xe9.jpg", true},
        {"an absolute name", "/srv//pics/./\xe9\x80.bmp", "/srv/pics/\xe9\x80.bmp", false},
    };
    for (const PathCase& c : cases) {
        std::error_code error;
        const std::string path = absolutePath(c.name, error);
        EXPECT_FALSE(error) << c.what;
        EXPECT_EQ(path, c.relative ? folder.path() + "/" + c.expected : c.expected) << c.what;
    }
    std::error_code error;
    EXPECT_EQ(absolutePath("", error), "");
    EXPECT_FALSE(error);
}

} // namespace
} // namespace quilmo
