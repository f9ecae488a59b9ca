// SPDX-License-Identifier: GPL-3.0-or-later
// One game per data folder, between real processes (tests/app/single_game_probe.cpp): starts whose
// environments disagree about the runtime folder, another user on either end of the socket, and a
// client that floods the game with connections that never say anything.

#include "app/single_game.h"

#include <QDir>
#include <QFile>
#include <QLocalSocket>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <optional>
#include <poll.h>
#include <spawn.h>
#include <string>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <utility>
#include <vector>

extern char** environ;

namespace quilmo::test {
namespace {

using Clock = std::chrono::steady_clock;
constexpr uid_t kNobody = 65534;
constexpr std::chrono::milliseconds kDeadline{15000};

// Environment variables to set, or to unset (no value), for one process.
using Environment = std::vector<std::pair<std::string, std::optional<std::string>>>;

// The probe in a process of its own, its stdin and stdout on pipes; closing its stdin ends it.
class Probe {
public:
    Probe(const std::vector<std::string>& args, const Environment& changes, bool asNobody = false) {
        std::vector<std::string> argv;
        if (asNobody) argv = {"setpriv", "--reuid=65534", "--regid=65534", "--clear-groups"};
        argv.emplace_back(QUILMO_SINGLE_GAME_PROBE);
        argv.insert(argv.end(), args.begin(), args.end());
        std::vector<std::string> env;
        for (char** e = environ; *e != nullptr; ++e) {
            const std::string entry(*e);
            const std::string name = entry.substr(0, entry.find('='));
            bool changed = false;
            for (const auto& change : changes)
                changed = changed || change.first == name;
            if (!changed) env.push_back(entry);
        }
        for (const auto& [name, value] : changes)
            if (value) env.push_back(name + "=" + *value);

        int in[2];
        int out[2];
        if (::pipe2(in, O_CLOEXEC) != 0 || ::pipe2(out, O_CLOEXEC) != 0) return;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, in[0], STDIN_FILENO);
        posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
        std::vector<char*> args_, envp;
        for (auto& a : argv)
            args_.push_back(a.data());
        args_.push_back(nullptr);
        for (auto& e : env)
            envp.push_back(e.data());
        envp.push_back(nullptr);
        if (::posix_spawnp(&m_pid, args_[0], &actions, nullptr, args_.data(), envp.data()) != 0)
            m_pid = -1;
        posix_spawn_file_actions_destroy(&actions);
        ::close(in[0]);
        ::close(out[1]);
        m_in = in[1];
        m_out = out[0];
    }
    ~Probe() {
        if (m_in >= 0) ::close(m_in);
        if (m_pid > 0 && !exitStatus(std::chrono::milliseconds(5000))) {
            ::kill(m_pid, SIGKILL);
            exitStatus(kDeadline);
        }
        if (m_out >= 0) ::close(m_out);
    }
    Probe(const Probe&) = delete;
    Probe& operator=(const Probe&) = delete;

    pid_t pid() const { return m_pid; }

    // The rest of the next line that starts with `prefix`, skipping others; none when no such
    // line comes in time.
    std::optional<std::string> next(const std::string& prefix,
                                    std::chrono::milliseconds wait = kDeadline) {
        const auto deadline = Clock::now() + wait;
        for (;;) {
            while (m_read < m_lines.size()) {
                const std::string& line = m_lines[m_read++];
                if (line.rfind(prefix, 0) == 0) return line.substr(prefix.size());
            }
            const auto left =
                std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
            if (!readSome(static_cast<int>(std::max<long long>(left.count(), 0))) &&
                (m_ended || Clock::now() >= deadline))
                return {};
        }
    }

    // Every line printed so far.
    const std::vector<std::string>& lines() {
        while (readSome(0)) {
        }
        return m_lines;
    }

    // The exit status once it has ended within `wait`.
    std::optional<int> exitStatus(std::chrono::milliseconds wait = kDeadline) {
        if (m_status) return m_status;
        const auto deadline = Clock::now() + wait;
        for (;;) {
            int status = 0;
            const pid_t done = ::waitpid(m_pid, &status, WNOHANG);
            if (done == m_pid) {
                m_status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
                return m_status;
            }
            if (done < 0 || Clock::now() > deadline) return {};
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    }

    void kill() {
        ::kill(m_pid, SIGKILL);
        exitStatus();
    }

private:
    bool readSome(int waitMs) {
        pollfd fd{m_out, POLLIN, 0};
        if (::poll(&fd, 1, waitMs) <= 0) return false;
        char bytes[4096];
        const ssize_t n = ::read(m_out, bytes, sizeof bytes);
        if (n <= 0) {
            m_ended = n == 0;
            return false;
        }
        m_buffer.append(bytes, static_cast<size_t>(n));
        for (size_t end; (end = m_buffer.find('\n')) != std::string::npos;) {
            m_lines.push_back(m_buffer.substr(0, end));
            m_buffer.erase(0, end + 1);
        }
        return true;
    }

    pid_t m_pid = -1;
    int m_in = -1;
    int m_out = -1;
    std::string m_buffer;
    std::vector<std::string> m_lines;
    size_t m_read = 0;
    bool m_ended = false;
    std::optional<int> m_status;
};

std::string str(const QString& text) {
    return text.toStdString();
}

// A folder of the given mode and owner in a temporary folder of the test's own.
std::string makeFolder(const QTemporaryDir& in, const std::string& name, mode_t mode,
                       uid_t owner = ::geteuid()) {
    const std::string path = str(in.filePath(QString::fromStdString(name)));
    EXPECT_EQ(::mkdir(path.c_str(), 0700), 0) << path;
    EXPECT_EQ(::chown(path.c_str(), owner, owner), 0) << path;
    EXPECT_EQ(::chmod(path.c_str(), mode), 0) << path;
    return path;
}

// Where a start with this XDG_RUNTIME_DIR would rather have the socket of `folder`.
std::string preferredSocket(const std::string& folder, const std::optional<std::string>& runtime) {
    const QByteArray old = qgetenv("XDG_RUNTIME_DIR");
    const bool had = qEnvironmentVariableIsSet("XDG_RUNTIME_DIR");
    if (runtime)
        qputenv("XDG_RUNTIME_DIR", QByteArray::fromStdString(*runtime));
    else
        qunsetenv("XDG_RUNTIME_DIR");
    const std::string path = str(SingleGame::socketPathFor(QString::fromStdString(folder)));
    if (had)
        qputenv("XDG_RUNTIME_DIR", old);
    else
        qunsetenv("XDG_RUNTIME_DIR");
    return path;
}

bool isSocket(const std::string& path) {
    struct stat info {};
    return ::lstat(path.c_str(), &info) == 0 && S_ISSOCK(info.st_mode);
}

bool runningAsRoot() {
    return ::geteuid() == 0;
}

// ---- Starts that disagree about the runtime folder ----

// What XDG_RUNTIME_DIR says to one start.
struct Runtime {
    const char* what;
    // Whether the game may put its socket there.
    bool usable;
    // Set up in `scratch` for the data folder `data`; no value leaves the variable unset.
    std::optional<std::string> (*make)(const QTemporaryDir& scratch, const std::string& data);
    bool needsRoot = false;
};

const Runtime kRuntimes[] = {
    {"unset", false,
     [](const QTemporaryDir&, const std::string&) -> std::optional<std::string> {
         return std::nullopt;
     }},
    {"private", true,
     [](const QTemporaryDir& scratch, const std::string&) -> std::optional<std::string> {
         return makeFolder(scratch, "private", 0700);
     }},
    {"not writable", false,
     [](const QTemporaryDir& scratch, const std::string&) -> std::optional<std::string> {
         return makeFolder(scratch, "read-only", 0500);
     }},
    // Private, but the game's name there is taken by something no game may remove.
    {"name taken", false,
     [](const QTemporaryDir& scratch, const std::string& data) -> std::optional<std::string> {
         const std::string runtime = makeFolder(scratch, "taken", 0700);
         const std::string socket = preferredSocket(data, runtime);
         EXPECT_EQ(socket.rfind(runtime, 0), 0u) << socket;
         EXPECT_EQ(::mkdir(socket.c_str(), 0700), 0) << socket;
         return runtime;
     }},
    {"world-writable", false,
     [](const QTemporaryDir& scratch, const std::string&) -> std::optional<std::string> {
         return makeFolder(scratch, "shared", 01777);
     }},
    {"another user's", false,
     [](const QTemporaryDir& scratch, const std::string&) -> std::optional<std::string> {
         return makeFolder(scratch, "foreign", 0700, kNobody);
     },
     true},
};

TEST(OneGamePerFolder, WhateverEachStartsEnvironmentSays) {
    int round = 0;
    for (const Runtime& first : kRuntimes) {
        for (const Runtime& second : kRuntimes) {
            SCOPED_TRACE(std::string("the game's runtime folder ") + first.what +
                         ", the second start's " + second.what);
            if ((first.needsRoot || second.needsRoot) && !runningAsRoot()) continue;
            // Each kind against the two plain ones (the first two: unset and private) on the
            // other side; any two of the others both mean the data folder, as two unset ones do.
            const auto plain = [](const Runtime& r) { return &r < std::begin(kRuntimes) + 2; };
            if (!plain(first) && !plain(second)) continue;
            QTemporaryDir scratch;
            const std::string data = makeFolder(scratch, "data", 0700);
            QTemporaryDir firstScratch;
            QTemporaryDir secondScratch;
            const auto firstRuntime = first.make(firstScratch, data);
            const auto secondRuntime = second.make(secondScratch, data);

            Probe game({data}, {{"XDG_RUNTIME_DIR", firstRuntime}});
            const auto where = game.next("first ");
            ASSERT_TRUE(where) << "the first start did not become the game";
            if (first.usable)
                EXPECT_EQ(where->rfind(*firstRuntime + "/quilmo-", 0), 0u) << *where;
            else
                EXPECT_EQ(*where, data + "/quilmo.socket");
            EXPECT_TRUE(isSocket(*where)) << *where;

            const std::string picture = "/pictures/" + std::to_string(++round) + ".bmp";
            Probe start({data, picture}, {{"XDG_RUNTIME_DIR", secondRuntime}});
            const auto outcome = start.next("");
            if (outcome != "handed-over") {
                ADD_FAILURE() << "the second start: " << outcome.value_or("nothing");
                continue;
            }
            EXPECT_EQ(start.exitStatus(), 0);
            EXPECT_EQ(game.next("request "), picture);
        }
    }
}

// A game killed outright leaves its socket and the file that names it, but no claim.
TEST(OneGamePerFolder, AKilledGameLeavesNoClaim) {
    QTemporaryDir scratch;
    const std::string data = makeFolder(scratch, "data", 0700);
    const Environment env = {{"XDG_RUNTIME_DIR", std::nullopt}};
    std::optional<std::string> where;
    {
        Probe killed({data}, env);
        where = killed.next("first ");
        ASSERT_TRUE(where);
        killed.kill();
    }
    ASSERT_TRUE(isSocket(*where)) << "the killed game left no socket";
    Probe next({data}, env);
    EXPECT_EQ(next.next("first "), where);
    Probe later({data, "/later.bmp"}, env);
    EXPECT_EQ(later.next(""), "handed-over");
    EXPECT_EQ(next.next("request "), "/later.bmp");
}

// A game that could make no socket anywhere still holds its folder: a later start says so and
// ends instead of becoming a second game on the same files.
TEST(OneGamePerFolder, AGameWithoutASocketKeepsItsFolder) {
    QTemporaryDir scratch;
    const std::string data = makeFolder(scratch, "data", 0700);
    ASSERT_EQ(::mkdir((data + "/quilmo.socket").c_str(), 0700), 0);
    const Environment env = {{"XDG_RUNTIME_DIR", std::nullopt}};
    Probe game({data}, env);
    ASSERT_EQ(game.next("first "), "") << "the game listens nowhere";

    const auto started = Clock::now();
    Probe start({data, "/sea.bmp"}, env);
    const auto outcome = start.next("");
    ASSERT_TRUE(outcome && outcome->rfind("refused ", 0) == 0)
        << "the second start: " << outcome.value_or("nothing");
    const std::string refusal = outcome->substr(8);
    EXPECT_NE(refusal.find("is already running"), std::string::npos) << refusal;
    EXPECT_NE(refusal.find(data), std::string::npos) << "names the folder: " << refusal;
    EXPECT_EQ(start.exitStatus(), 1);
    EXPECT_LT(Clock::now() - started, std::chrono::seconds(5)) << "told at once, not waited for";
    for (const std::string& line : game.lines())
        EXPECT_NE(line.rfind("request", 0), 0u) << line;
}

// ---- Another user on the other end ----

// Another user who can reach the game's socket (here root, who reaches everything, with the game
// run as nobody) gets no answer, and the game takes no order from them.
TEST(OneGamePerFolder, TheGameTakesRequestsFromItsOwnUserOnly) {
    if (!runningAsRoot()) GTEST_SKIP() << "needs root, to run the game as another user";
    QTemporaryDir scratch;
    ::chmod(str(scratch.path()).c_str(), 0755);
    const std::string data = makeFolder(scratch, "data", 0700, kNobody);
    const Environment env = {{"XDG_RUNTIME_DIR", std::nullopt}};
    Probe game({data}, env, true);
    const auto where = game.next("first ");
    ASSERT_TRUE(where) << "the probe did not start as nobody";

    QLocalSocket stranger;
    stranger.connectToServer(QString::fromStdString(*where));
    ASSERT_TRUE(stranger.waitForConnected(5000)) << str(stranger.errorString());
    stranger.write(SingleGame::encode({"/stranger.bmp", "their-token"}));
    stranger.flush();
    const auto deadline = Clock::now() + kDeadline;
    while (stranger.state() == QLocalSocket::ConnectedState && Clock::now() < deadline)
        stranger.waitForReadyRead(100);
    EXPECT_EQ(stranger.readAll(), QByteArray()) << "the game answered a stranger";
    EXPECT_NE(stranger.state(), QLocalSocket::ConnectedState) << "the game kept the stranger on";

    Probe own({data, "/own.bmp"}, env, true);
    EXPECT_EQ(own.next(""), "handed-over");
    EXPECT_EQ(game.next("request "), "/own.bmp") << "the stranger's request came first";
}

// The folder names a socket another user listens on (the name was taken from under the game): a
// start hands that user nothing, neither the picture nor the token, and becomes no second game.
TEST(OneGamePerFolder, AStartHandsNothingToAnotherUsersListener) {
    if (!runningAsRoot()) GTEST_SKIP() << "needs root, to listen as another user";
    QTemporaryDir scratch;
    ::chmod(str(scratch.path()).c_str(), 0755);
    const std::string data = makeFolder(scratch, "data", 0700);
    const std::string theirs = makeFolder(scratch, "theirs", 0755, kNobody);
    const std::string socket = theirs + "/quilmo-listener";
    Probe listener({"--listener", socket}, {}, true);
    ASSERT_TRUE(listener.next("listening"));

    // The game holds the folder and names that socket.
    const std::string lockPath = data + "/" + SingleGame::kLockFileName;
    const int lock = ::open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    ASSERT_GE(lock, 0);
    ASSERT_EQ(::flock(lock, LOCK_EX | LOCK_NB), 0);
    const std::string record = socket + "\n";
    ASSERT_EQ(::write(lock, record.data(), record.size()), static_cast<ssize_t>(record.size()));

    SingleGame start(QString::fromStdString(data));
    EXPECT_EQ(start.claim({"/home/ann/secret.bmp", "ann-token"}), SingleGame::Claim::Unreachable);
    EXPECT_FALSE(start.isListening());
    ::close(lock);

    ASSERT_TRUE(listener.next("connected", std::chrono::milliseconds(0)))
        << "the start never went there";
    for (const std::string& line : listener.lines())
        if (line.rfind("bytes ", 0) == 0) {
            EXPECT_EQ(line, "bytes 0");
        }
}

// ---- Connections that say nothing ----

// Connects to `path` without blocking, as often as the backlog is full, until `deadline`.
int connectIdle(const std::string& path, Clock::time_point deadline) {
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0) return -1;
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, path.data(), path.size());
    for (;;) {
        if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0)
            return fd;
        if ((errno != EAGAIN && errno != EINTR) || Clock::now() > deadline) {
            ::close(fd);
            return -1;
        }
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
}

int openDescriptors(pid_t pid) {
    std::error_code error;
    int count = 0;
    for (auto it =
             std::filesystem::directory_iterator("/proc/" + std::to_string(pid) + "/fd", error);
         !error && it != std::filesystem::directory_iterator(); it.increment(error))
        ++count;
    return count;
}

// Thousands of connections that never bring a whole request, from one client: the game keeps
// only a few at a time, drops those that say nothing in time, and even with no descriptor left
// it keeps its socket and still answers a start.
TEST(OneGamePerFolder, IdleConnectionsNeverCostTheGameItsSocket) {
    QTemporaryDir scratch;
    const std::string data = makeFolder(scratch, "data", 0700);
    const Environment env = {{"XDG_RUNTIME_DIR", std::nullopt}};
    Probe game({data}, env);
    const auto where = game.next("first ");
    ASSERT_TRUE(where && !where->empty());
    const int idle = openDescriptors(game.pid());
    ASSERT_GT(idle, 0);

    // Every descriptor this test opens is its own and is closed at the end.
    struct Descriptors {
        std::vector<int> fds;
        ~Descriptors() {
            for (int fd : fds)
                ::close(fd);
        }
    } clients;
    const QByteArray part = SingleGame::encode({"/never/whole.bmp", {}}).left(9);
    const auto flood = [&](int count, int& most) {
        const auto deadline = Clock::now() + std::chrono::seconds(20);
        for (int i = 0; i < count; ++i) {
            const int fd = connectIdle(*where, deadline);
            ASSERT_GE(fd, 0) << "connection " << i << ": " << std::strerror(errno);
            clients.fds.push_back(fd);
            // Half of them start a request and never finish it.
            if (i % 2 == 1) {
                ASSERT_EQ(::write(fd, part.data(), 9), 9);
            }
            if (i % 50 == 0) most = std::max(most, openDescriptors(game.pid()));
        }
    };

    // With descriptors to spare: only a few connections are kept open at any time.
    int most = 0;
    ASSERT_NO_FATAL_FAILURE(flood(1000, most));
    EXPECT_LE(most, idle + 20) << "the game kept " << most - idle << " idle connections";
    {
        Probe start({data, "/during/the/flood.bmp"}, env);
        EXPECT_EQ(start.next(""), "handed-over") << "the start became a second game";
        EXPECT_EQ(game.next("request "), "/during/the/flood.bmp");
    }
    // And those it keeps are dropped when nothing comes.
    const auto calm = Clock::now() + kDeadline;
    while (openDescriptors(game.pid()) > idle && Clock::now() < calm)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_EQ(openDescriptors(game.pid()), idle) << "idle connections were never dropped";

    // With only a few descriptors left to the game, fewer than it would keep. Not in a sanitizer
    // build: there the checker itself needs descriptors (it opens a pipe to test that memory can be
    // read) and stops a game that has none left with a false report.
#if !defined(QUILMO_SANITIZED)
    const rlimit few{static_cast<rlim_t>(idle + 3), static_cast<rlim_t>(idle + 3)};
    ASSERT_EQ(::prlimit(game.pid(), RLIMIT_NOFILE, &few, nullptr), 0) << std::strerror(errno);
#endif
    ASSERT_NO_FATAL_FAILURE(flood(1000, most));
    EXPECT_TRUE(isSocket(*where)) << "the game gave up its socket";
    Probe start({data, "/after/the/flood.bmp"}, env);
    EXPECT_EQ(start.next(""), "handed-over") << "the start became a second game";
    EXPECT_EQ(game.next("request "), "/after/the/flood.bmp");
}

} // namespace
} // namespace quilmo::test
