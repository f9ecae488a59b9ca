// SPDX-License-Identifier: GPL-3.0-or-later
// The `quilmo` command a player starts. The game keeps its settings and best times in its current
// folder, so this command gives it a folder of its own in the player's data folder, writes a new
// player's two files there, and starts the game in it. One picture file (as a file manager's Open
// With gives it) goes to the game, which opens it as Options > Image's File would; a game already
// running on those files takes the picture over instead. When the command refuses, it says why on
// stderr and, on a desktop, in the game's own error box.

#include "game/settings_file.h"
#include "runtime/command_line.h"
#include "runtime/file_path.h"
#include "runtime/message.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <pwd.h>
#include <stdexcept>
#include <string>
#include <string_view>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <system_error>
#include <unistd.h>

namespace {

// The game binary, seen from this command's own folder; the build fills it in from the install
// layout, and the build tree mirrors that layout.
constexpr std::string_view kGameFromLauncher = QUILMO_GAME_FROM_LAUNCHER;

// A reason not to start the game, as one sentence for the player: what() in English for stderr,
// text() for the game's error box, which shows it in the player's language.
class Refusal : public std::runtime_error {
public:
    explicit Refusal(quilmo::Message text)
        : std::runtime_error(quilmo::english(text)), m_text(std::move(text)) {}
    const quilmo::Message& text() const { return m_text; }

private:
    quilmo::Message m_text;
};

using quilmo::message_context::kLauncher;

std::string reasonOf(int error) {
    return std::strerror(error);
}

// An environment variable's value, or empty text when it is unset.
std::string environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

bool isAbsolute(std::string_view path) {
    return !path.empty() && path.front() == '/';
}

std::string homeFolder() {
    const std::string home = environment("HOME");
    if (isAbsolute(home)) return home;
    if (const passwd* entry = ::getpwuid(::getuid()); entry && isAbsolute(entry->pw_dir))
        return entry->pw_dir;
    throw Refusal(
        {kLauncher, QUILMO_TRANSLATE_NOOP("Launcher", "quilmo cannot tell where your home "
                                                      "folder is, because HOME is not "
                                                      "set.")});
}

// The folder of the player's files. A relative XDG_DATA_HOME is ignored, as the XDG base directory
// rules ask.
std::string dataFolder() {
    const std::string dataHome = environment("XDG_DATA_HOME");
    if (isAbsolute(dataHome)) return dataHome + "/quilmo";
    return homeFolder() + "/.local/share/quilmo";
}

// Makes the folder and any missing parent, private to the player (mode 0700, which
// std::filesystem::create_directories cannot ask for), and checks that the game can write its
// files there when it ends.
void makeDataFolder(const std::string& folder) {
    for (std::size_t slash = folder.find('/', 1);; slash = folder.find('/', slash + 1)) {
        const std::string part = folder.substr(0, slash);
        if (::mkdir(part.c_str(), 0700) != 0 && errno != EEXIST) {
            const int error = errno;
            //: %1 is the folder, %2 the system's reason.
            throw Refusal({kLauncher,
                           QUILMO_TRANSLATE_NOOP("Launcher", "quilmo cannot make the folder %1 for "
                                                             "its settings and best times: %2."),
                           {folder, reasonOf(error)}});
        }
        if (slash == std::string::npos) break;
    }
    struct stat info {};
    if (::stat(folder.c_str(), &info) != 0 || !S_ISDIR(info.st_mode))
        throw Refusal({kLauncher,
                       QUILMO_TRANSLATE_NOOP("Launcher", "quilmo cannot keep its settings and best "
                                                         "times in %1, because it is not a "
                                                         "folder."),
                       {folder}});
    if (::access(folder.c_str(), W_OK | X_OK) != 0) {
        const int error = errno;
        //: %1 is the folder, %2 the system's reason.
        throw Refusal({kLauncher,
                       QUILMO_TRANSLATE_NOOP("Launcher", "quilmo cannot keep its settings and best "
                                                         "times in %1: %2."),
                       {folder, reasonOf(error)}});
    }
}

Refusal cannotWrite(const std::string& path, int error) {
    //: %1 is the file, %2 the system's reason.
    return Refusal({kLauncher,
                    QUILMO_TRANSLATE_NOOP("Launcher", "quilmo cannot write %1: %2."),
                    {path, reasonOf(error)}});
}

// Writes the file only when nothing stands under its name yet; a player's own file is never
// touched. The bytes go to a private name first and are linked into place whole, so a game started
// at the same moment by another start never reads half a file.
void writeIfMissing(const std::string& path, std::string_view bytes) {
    const std::string scratch = path + ".new-" + std::to_string(::getpid());
    ::unlink(scratch.c_str());
    const int fd =
        ::open(scratch.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0644);
    if (fd < 0) {
        const int error = errno;
        throw cannotWrite(path, error);
    }
    int error = 0;
    while (!bytes.empty() && error == 0) {
        const ssize_t put = ::write(fd, bytes.data(), bytes.size());
        if (put >= 0)
            bytes.remove_prefix(static_cast<std::size_t>(put));
        else if (errno != EINTR)
            error = errno;
    }
    if (::close(fd) != 0 && error == 0) error = errno;
    // link() never replaces: a file that appeared meanwhile stays as it is.
    if (error == 0 && ::link(scratch.c_str(), path.c_str()) != 0 && errno != EEXIST) error = errno;
    ::unlink(scratch.c_str());
    // A half-written file would greet the player with an error box at every start.
    if (error != 0) throw cannotWrite(path, error);
}

// The picture as the game will be given it: its full path, the bytes as they are, checked as the
// game checks every picture name (the settings file keeps it on one line of a text file that ends
// at byte 26), and a file that can be read.
std::string checkedPicture(const std::string& name) {
    if (const quilmo::PictureNameFault fault = quilmo::pictureNameFault(name);
        fault != quilmo::PictureNameFault::None)
        throw Refusal(quilmo::pictureNameRefusalMessage(fault));
    std::error_code error;
    const std::string path = quilmo::absolutePath(name, error);
    if (error)
        //: %1 is the system's reason.
        throw Refusal({kLauncher,
                       QUILMO_TRANSLATE_NOOP("Launcher", "quilmo cannot tell which folder it was "
                                                         "started in: %1."),
                       {error.message()}});
    if (const quilmo::PictureNameFault fault = quilmo::pictureNameFault(path);
        fault != quilmo::PictureNameFault::None)
        throw Refusal(quilmo::pictureNameRefusalMessage(fault));
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (fd < 0) {
        const int error = errno;
        //: %1 is the picture's path, %2 the system's reason.
        throw Refusal({kLauncher,
                       QUILMO_TRANSLATE_NOOP("Launcher", "quilmo cannot open the picture %1: %2."),
                       {path, reasonOf(error)}});
    }
    struct stat info {};
    const bool regular = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
    ::close(fd);
    if (!regular)
        throw Refusal({kLauncher,
                       QUILMO_TRANSLATE_NOOP("Launcher", "quilmo cannot open the picture %1, "
                                                         "because it is not a file."),
                       {path}});
    return path;
}

std::string gamePath() {
    std::error_code error;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error)
        throw Refusal(
            {kLauncher, QUILMO_TRANSLATE_NOOP("Launcher", "quilmo cannot find the game, because it "
                                                          "cannot tell where it lies itself.")});
    // The kernel names this command by its real path, free of links, so stepping up with ".."
    // from its folder is plain text work.
    return (self.parent_path() / kGameFromLauncher).lexically_normal().string();
}

// A display the game's error box can be shown on.
bool desktopThere() {
    return !environment("DISPLAY").empty() || !environment("WAYLAND_DISPLAY").empty();
}

// The refusal in the game's own error box, titled "quilmo" like every other message of the game,
// for a player who started the command from the desktop and sees no terminal. The game binary
// shows the one message and ends; whether it could is not this command's concern, which has said
// it on stderr already. The English text is the option's argument; its pattern and values go
// along in the environment, so that the game can show it in the player's language.
void showInErrorBox(const Refusal& refusal) {
    if (!desktopThere()) return;
    std::string game;
    try {
        game = gamePath();
    } catch (const Refusal&) {
        return;
    }
    std::fflush(stderr);
    const pid_t child = ::fork();
    if (child < 0) return;
    if (child == 0) {
        // Whatever the toolkit says about a display it cannot reach is noise after the reason,
        // and so would be a core file of its abort in the player's folder.
        const rlimit noCore{0, 0};
        ::setrlimit(RLIMIT_CORE, &noCore);
        const int null = ::open("/dev/null", O_RDWR | O_CLOEXEC);
        if (null >= 0) {
            ::dup2(null, STDOUT_FILENO);
            ::dup2(null, STDERR_FILENO);
        }
        quilmo::putMessageInEnvironment(refusal.text());
        const std::string option(quilmo::kShowErrorOption);
        const std::string text = refusal.what();
        char* const args[] = {const_cast<char*>(game.c_str()), const_cast<char*>(option.c_str()),
                              const_cast<char*>(text.c_str()), nullptr};
        ::execv(game.c_str(), args);
        ::_exit(127);
    }
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
}

} // namespace

int main(int argc, char* argv[]) {
    const quilmo::CommandLine line = quilmo::parseCommandLine(argc, argv);
    using Action = quilmo::CommandLine::Action;
    switch (line.action) {
    case Action::Help:
        std::fputs(quilmo::usageText().c_str(), stdout);
        return 0;
    case Action::Version:
        std::printf("%s\n", quilmo::versionText().c_str());
        return 0;
    case Action::UnknownOption:
    case Action::ShowError:
    case Action::MissingText:
        // The error box option is the game binary's, not this command's.
        std::fputs(quilmo::unknownOptionText(line.action == Action::UnknownOption
                                                 ? line.text
                                                 : std::string(quilmo::kShowErrorOption))
                       .c_str(),
                   stderr);
        return 2;
    case Action::TooManyFiles:
    case Action::Play:
        break;
    }
    try {
        if (line.action == Action::TooManyFiles)
            //: %1 is how many pictures were named.
            throw Refusal({kLauncher,
                           QUILMO_TRANSLATE_NOOP("Launcher", "quilmo takes at most one picture "
                                                             "file, and was given %1."),
                           {line.text}});
        // The picture is checked before anything is written, so a refused one changes nothing.
        const std::string picture =
            line.pictureGiven ? checkedPicture(line.picture) : std::string();
        const std::string game = gamePath();

        const std::string folder = dataFolder();
        makeDataFolder(folder);
        writeIfMissing(folder + "/" + std::string(quilmo::kSettingsFileName),
                       quilmo::kNewPlayerSettings);
        writeIfMissing(folder + "/" + std::string(quilmo::kBestTimesFileName),
                       quilmo::kNewPlayerBestTimes);

        if (::chdir(folder.c_str()) != 0) {
            const int error = errno;
            //: %1 is the folder, %2 the system's reason.
            throw Refusal({kLauncher,
                           QUILMO_TRANSLATE_NOOP("Launcher", "quilmo cannot enter the folder %1: "
                                                             "%2."),
                           {folder, reasonOf(error)}});
        }
        // The game opens the picture once it is up, or hands it to the game already running.
        const std::string endOfOptions = "--";
        char* const withArgs[] = {const_cast<char*>(game.c_str()),
                                  const_cast<char*>(endOfOptions.c_str()),
                                  const_cast<char*>(picture.c_str()), nullptr};
        char* const plainArgs[] = {const_cast<char*>(game.c_str()), nullptr};
        ::execv(game.c_str(), picture.empty() ? plainArgs : withArgs);
        const int error = errno;
        //: %1 is the game's path, %2 the system's reason.
        throw Refusal({kLauncher,
                       QUILMO_TRANSLATE_NOOP("Launcher", "quilmo cannot start the game %1: %2."),
                       {game, reasonOf(error)}});
    } catch (const Refusal& refusal) {
        std::fprintf(stderr, "%s\n", refusal.what());
        showInErrorBox(refusal);
        return 1;
    }
}
