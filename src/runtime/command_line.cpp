// SPDX-License-Identifier: GPL-3.0-or-later
#include "runtime/command_line.h"

#include <cstdlib>

namespace quilmo {

namespace {

// Turns command-line arguments into a CommandLine and carries an error message from one process to
// another through environment variables. The writer and the reader share the variable names below,
// so a change to a name or to the numbering has to serve both. Parsing stops at the first argument
// that settles the action; file names are gathered and judged only once the loop has finished. The
// usage and unknown-option texts are built as Message values, and their plain-text forms are the
// English of those.
constexpr const char* kContextVariable = "QUILMO_ERROR_CONTEXT";
constexpr const char* kPatternVariable = "QUILMO_ERROR_PATTERN";
constexpr std::size_t kMaxValues = 9;

// "QUILMO_ERROR_VALUE1" .. "QUILMO_ERROR_VALUE9".
std::string valueVariable(std::size_t index) {
    return "QUILMO_ERROR_VALUE" + std::to_string(index + 1);
}

} // namespace

void putMessageInEnvironment(const Message& message) {
    ::setenv(kContextVariable, message.context, 1);
    ::setenv(kPatternVariable, message.pattern, 1);
    // Slots past the last value are cleared because the reader takes values until the first unset
    // variable. With two values, VALUE1 and VALUE2 are set and VALUE3 to VALUE9 removed; an
    // inherited VALUE3 would otherwise be read as a third value.
    for (std::size_t i = 0; i < kMaxValues; ++i) {
        const std::string name = valueVariable(i);
        if (i < message.values.size()) {
            // The string english() returns lives until the end of the setenv call, which copies
            // it, so its c_str() must stay inside that expression.
            const Message::Value& value = message.values[i];
            ::setenv(name.c_str(), value.cause ? english(*value.cause).c_str() : value.text.c_str(),
                     1);
        } else {
            ::unsetenv(name.c_str());
        }
    }
}

std::optional<Message> messageFromEnvironment(std::string_view englishText) {
    const char* context = std::getenv(kContextVariable);
    const char* pattern = std::getenv(kPatternVariable);
    if (!context || !pattern) return std::nullopt;
    Message message(context, pattern);
    for (std::size_t i = 0; i < kMaxValues; ++i) {
        const char* value = std::getenv(valueVariable(i).c_str());
        if (!value) break;
        message.values.emplace_back(value);
    }
    // The English text is rebuilt from what was read and must match exactly; one differing byte
    // drops the whole message.
    if (english(message) != englishText) return std::nullopt;
    return message;
}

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
            // The next argument is taken as the text whatever it looks like, so "--error-box
            // --help" shows "--help". Anything after it is ignored.
            if (i + 1 >= arguments.size()) return {CommandLine::Action::MissingText, false, {}, {}};
            return {CommandLine::Action::ShowError, false, {}, std::string(arguments[i + 1])};
        } else if (options && argument.size() > 1 && argument.front() == '-') {
            return {CommandLine::Action::UnknownOption, false, {}, std::string(argument)};
        } else {
            files.push_back(argument);
        }
    }
    // Counted after the loop, so an option that decides the action wins even behind several files:
    // "a b --version" gives Version, "a b" gives TooManyFiles with "2".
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
    // Starts at 1 to skip the program's name; an argc of 0 or 1 gives an empty list, which parses
    // to Play without a picture.
    for (int i = 1; i < argc; ++i)
        arguments.emplace_back(argv[i]);
    return parseCommandLine(arguments);
}

std::string versionText() {
    return "quilmo " QUILMO_VERSION;
}

Message usageMessage() {
    //: The options and the command's name stay as they are; "Options > Image's File" names the
    //: game's menu command as its menu shows it.
    return {message_context::kLauncher,
            QUILMO_TRANSLATE_NOOP(
                "Launcher",
                "Usage: quilmo [PICTURE]\n"
                "A sliding-tile picture puzzle. With a JPEG or BMP picture, the game opens it as\n"
                "Options > Image's File does; when the game is already running, that game comes "
                "to\n"
                "the front and opens the picture.\n"
                "\n"
                "  --help     show this help and exit\n"
                "  --version  show the version and exit\n")};
}

std::string usageText() {
    return english(usageMessage());
}

Message unknownOptionMessage(std::string_view option) {
    //: %1 is the option as given.
    return {message_context::kLauncher,
            QUILMO_TRANSLATE_NOOP("Launcher", "quilmo: unknown option '%1'\n"
                                              "Try 'quilmo --help' for more information.\n"),
            {option}};
}

std::string unknownOptionText(std::string_view option) {
    return english(unknownOptionMessage(option));
}

} // namespace quilmo
