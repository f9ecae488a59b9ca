// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "runtime/message.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quilmo {

// What the `quilmo` command and the game binary were asked to do on their command line. Both read
// it the same way, so `quilmo --version` answers alike whichever of the two is started.
struct CommandLine {
    enum class Action {
        Play,          // start the game, or hand the request to the one running
        Help,          // print the usage and end
        Version,       // print the version and end
        ShowError,     // show `text` in the game's error box and end (the launcher's refusals)
        UnknownOption, // `text` is the option; say so and end with status 2
        TooManyFiles,  // more than one picture; `text` says how many
        MissingText,   // the error-box option without its text
    };
    Action action = Action::Play;
    // A picture was named (perhaps with an empty name), and that name as given.
    bool pictureGiven = false;
    std::string picture;
    std::string text;
};

// Reads the arguments after the program's name. "--" ends the options, so a picture whose name
// starts with "-" can still be given; a lone "-" is a file name.
CommandLine parseCommandLine(const std::vector<std::string_view>& arguments);
CommandLine parseCommandLine(int argc, const char* const* argv);

// The option only the launcher passes to the game binary: show one message in the error box.
inline constexpr std::string_view kShowErrorOption = "--error-box";

// The error-box option's text as a pattern and values, for a game that shows it in the player's
// language: the launcher puts them in the environment of the game it starts for the box, the
// game reads them back. A value that is a message of its own goes as its English text. The game
// takes them only when they give the option's text in English, so a stale variable never shows
// another text.
void putMessageInEnvironment(const Message& message);
std::optional<Message> messageFromEnvironment(std::string_view englishText);

// "quilmo 2.3", the answer to --version.
std::string versionText();
// The short usage that --help prints, ending in a line break.
Message usageMessage();
std::string usageText();
// The two lines an unknown option gets on stderr.
Message unknownOptionMessage(std::string_view option);
std::string unknownOptionText(std::string_view option);

} // namespace quilmo
