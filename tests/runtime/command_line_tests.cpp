// SPDX-License-Identifier: GPL-3.0-or-later
#include "runtime/command_line.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quilmo {
namespace {

using Action = CommandLine::Action;

// One command line with everything the parser must report for it. `text` holds the detail that
// goes with the action, such as the unknown option, the number of files or the error message to
// show.
struct Case {
    std::vector<std::string_view> arguments;
    Action action;
    bool pictureGiven;
    std::string picture;
    std::string text;
};

TEST(CommandLine, ReadsEachForm) {
    // The first deciding option wins: `--version --help` gives Version and `-x --help` gives
    // UnknownOption, yet a picture before `--help` does not hide it. After `--` nothing is an
    // option. An empty argument still counts as a picture, so `pictureGiven` is checked apart from
    // `picture`.
    const std::vector<Case> cases = {
        {{}, Action::Play, false, "", ""},
        {{"sea.jpg"}, Action::Play, true, "sea.jpg", ""},
        {{""}, Action::Play, true, "", ""},
        {{"-"}, Action::Play, true, "-", ""},
        {{"--", "-sea.jpg"}, Action::Play, true, "-sea.jpg", ""},
        {{"--", "--help"}, Action::Play, true, "--help", ""},
        {{"--help"}, Action::Help, false, "", ""},
        {{"-h"}, Action::Help, false, "", ""},
        {{"sea.jpg", "--help"}, Action::Help, false, "", ""},
        {{"--version"}, Action::Version, false, "", ""},
        {{"--version", "--help"}, Action::Version, false, "", ""},
        {{"--fullscreen"}, Action::UnknownOption, false, "", "--fullscreen"},
        {{"-x", "--help"}, Action::UnknownOption, false, "", "-x"},
        {{"a.jpg", "b.jpg"}, Action::TooManyFiles, false, "", "2"},
        {{"--error-box", "Disk full."}, Action::ShowError, false, "", "Disk full."},
        {{"--error-box", "--help"}, Action::ShowError, false, "", "--help"},
        {{"--error-box"}, Action::MissingText, false, "", ""},
        {{"--", "--error-box"}, Action::Play, true, "--error-box", ""},
    };
    for (const Case& c : cases) {
        // The brackets keep an empty argument visible: {""} is shown as [] and {} as nothing.
        std::string shown;
        for (std::string_view a : c.arguments) {
            shown.push_back('[');
            shown.append(a);
            shown.push_back(']');
        }
        const CommandLine line = parseCommandLine(c.arguments);
        EXPECT_EQ(line.action, c.action) << shown;
        EXPECT_EQ(line.pictureGiven, c.pictureGiven) << shown;
        EXPECT_EQ(line.picture, c.picture) << shown;
        EXPECT_EQ(line.text, c.text) << shown;
    }
}

TEST(CommandLine, ReadsArgvAfterTheProgramName) {
    // The count of 3 includes the program name. Were it not skipped, "quilmo" and "-sea.jpg" would
    // be two pictures.
    const char* argv[] = {"quilmo", "--", "-sea.jpg"};
    const CommandLine line = parseCommandLine(3, argv);
    EXPECT_EQ(line.action, Action::Play);
    EXPECT_EQ(line.picture, "-sea.jpg");
}

TEST(CommandLine, Texts) {
    EXPECT_EQ(versionText(), "quilmo 2.3");
    // The usage line is 23 characters and its line break the 24th.
    EXPECT_EQ(usageText().substr(0, 24), "Usage: quilmo [PICTURE]\n");
    EXPECT_EQ(usageText().back(), '\n');
    EXPECT_EQ(unknownOptionText("-x"),
              "quilmo: unknown option '-x'\nTry 'quilmo --help' for more information.\n");
}

} // namespace
} // namespace quilmo
