// SPDX-License-Identifier: GPL-3.0-or-later
#include "runtime/command_line.h"

namespace quilmo {

CommandLine parseCommandLine(const std::vector<std::string_view>& arguments) {
    CommandLine line;
    std::vector<std::string_view> files;
    bool options = true;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view argument = arguments[i];
        if (options && argument == "--") {
            options = false;
        } else if (options && (argument == "--help" || argument == "-h")) {
            // The first request for help or the version wins over anything after it.
            return {CommandLine::Action::Help, false, {}, {}};
        } else if (options && argument == "--version") {
            return {CommandLine::Action::Version, false, {}, {}};
        } else if (options && argument == kShowErrorOption) {
            if (i + 1 >= arguments.size()) return {CommandLine::Action::MissingText, false, {}, {}};
            return {CommandLine::Action::ShowError, false, {}, std::string(arguments[i + 1])};
        } else if (options && argument.size() > 1 && argument.front() == '-') {
            return {CommandLine::Action::UnknownOption, false, {}, std::string(argument)};
        } else {
            files.push_back(argument);
        }
    }
    if (files.size() > 1)
        return {CommandLine::Action::TooManyFiles, false, {}, std::to_string(files.size())};
    if (files.size() == 1) {
        line.pictureGiven = true;
        line.picture = std::string(files.front());
    }
    return line;
}

CommandLine parseCommandLine(int argc, const char* const* argv) {
    std::vector<std::string_view> arguments;
    for (int i = 1; i < argc; ++i)
        arguments.emplace_back(argv[i]);
    return parseCommandLine(arguments);
}

std::string versionText() {
    return "quilmo " QUILMO_VERSION;
}

std::string usageText() {
    return "Usage: quilmo [PICTURE]\n"
           "A sliding-tile picture puzzle. With a JPEG or BMP picture, the game opens it as\n"
           "Options > Image's File does; when the game is already running, that game comes to\n"
           "the front and opens the picture.\n"
           "\n"
           "  --help     show this help and exit\n"
           "  --version  show the version and exit\n";
}

std::string unknownOptionText(std::string_view option) {
    return "quilmo: unknown option '" + std::string(option) +
           "'\nTry 'quilmo --help' for more information.\n";
}

} // namespace quilmo
