// SPDX-License-Identifier: GPL-3.0-or-later
#include "isolated_run.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <spawn.h>
#include <string_view>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace quilmo::test {

namespace {

namespace fs = std::filesystem;

constexpr uid_t kNobody = 65534;
constexpr const char* kIsolatedVariable = "QUILMO_ISOLATED";
constexpr const char* kParentNamespaceVariable = "QUILMO_PARENT_MOUNT_NS";

const char* nameOf(Isolation how) {
    return how == Isolation::Unprivileged ? "unprivileged" : "private-mounts";
}

std::string mountNamespace() {
    std::array<char, 64> link{};
    const ssize_t n = ::readlink("/proc/self/ns/mnt", link.data(), link.size() - 1);
    return n > 0 ? std::string(link.data(), static_cast<std::size_t>(n)) : std::string();
}

bool inIsolatedChild(Isolation how) {
    const char* value = std::getenv(kIsolatedVariable);
    return value != nullptr && std::string_view(value) == nameOf(how);
}

// A mount in the test process's own namespace would outlive the test: allow mounts only in a
// child whose namespace differs from the one it was started from.
bool inPrivateMountNamespace() {
    const char* parent = std::getenv(kParentNamespaceVariable);
    return inIsolatedChild(Isolation::PrivateMounts) && parent != nullptr &&
           mountNamespace() != parent;
}

std::vector<std::string> wrapperFor(Isolation how) {
    if (how == Isolation::Unprivileged)
        return {"setpriv", "--reuid=65534", "--regid=65534", "--clear-groups"};
    // Root makes the namespace itself; anyone else through a user namespace of their own.
    if (::geteuid() == 0) return {"unshare", "--mount", "--propagation", "private"};
    return {"unshare", "--user", "--map-root-user", "--mount", "--propagation", "private"};
}

// Runs argv with extra environment entries; returns the exit status and everything it printed.
int runChild(const std::vector<std::string>& argv, const std::vector<std::string>& extraEnv,
             std::string& output) {
    std::vector<std::string> env = extraEnv;
    for (char** e = environ; *e != nullptr; ++e) {
        const std::string_view entry(*e);
        const bool replaced = std::any_of(extraEnv.begin(), extraEnv.end(), [&](const auto& x) {
            return entry.substr(0, entry.find('=') + 1) == x.substr(0, x.find('=') + 1);
        });
        if (!replaced) env.emplace_back(entry);
    }
    std::vector<char*> args, envp;
    for (const auto& a : argv)
        args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    for (const auto& e : env)
        envp.push_back(const_cast<char*>(e.c_str()));
    envp.push_back(nullptr);

    int pipeFds[2];
    if (::pipe2(pipeFds, O_CLOEXEC) != 0) return -1;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDERR_FILENO);
    pid_t pid = 0;
    const int spawned = ::posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    ::close(pipeFds[1]);
    if (spawned != 0) {
        ::close(pipeFds[0]);
        output = std::string("cannot start ") + args[0] + ": " + std::strerror(spawned);
        return -1;
    }
    std::array<char, 4096> buffer{};
    for (;;) {
        const ssize_t n = ::read(pipeFds[0], buffer.data(), buffer.size());
        if (n > 0) {
            output.append(buffer.data(), static_cast<std::size_t>(n));
        } else if (n == 0 || errno != EINTR) {
            break;
        }
    }
    ::close(pipeFds[0]);
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    return status;
}

// A folder that the child's user may use as its TMPDIR.
std::string makeChildFolder(Isolation how) {
    std::string pattern = (fs::temp_directory_path() / "quilmo-isolated-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) return {};
    const std::string runtime = pattern + "/xdg-runtime";
    ::mkdir(runtime.c_str(), 0700);
    if (how == Isolation::Unprivileged && ::geteuid() == 0) {
        if (::chown(pattern.c_str(), kNobody, kNobody) != 0 ||
            ::chown(runtime.c_str(), kNobody, kNobody) != 0)
            return {};
    }
    return pattern;
}

// True when every user may reach `path` (every folder on the way searchable) and `bits` of it.
bool everyoneMay(const fs::path& path, mode_t bits) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0 || (info.st_mode & bits) != bits) return false;
    for (fs::path folder = path.parent_path(); !folder.empty() && folder != folder.root_path();
         folder = folder.parent_path()) {
        if (::stat(folder.c_str(), &info) != 0 || (info.st_mode & S_IXOTH) == 0) return false;
    }
    return true;
}

// `file` itself where everyone may use it, else a copy of it in `folder`: a build folder under
// a home folder of mode 0700 is out of nobody's reach.
std::string reachableCopy(const fs::path& file, mode_t bits, const std::string& folder) {
    if (everyoneMay(file, bits)) return file.string();
    const fs::path copy = fs::path(folder) / file.filename();
    std::error_code error;
    fs::copy_file(file, copy, fs::copy_options::overwrite_existing, error);
    ::chmod(copy.c_str(), 0755);
    return copy.string();
}

// The environment entries the child gets besides this process's own.
std::vector<std::string> childEnvironment(Isolation how, const std::string& folder) {
    std::vector<std::string> env = {std::string(kIsolatedVariable) + "=" + nameOf(how),
                                    std::string(kParentNamespaceVariable) + "=" + mountNamespace(),
                                    "TMPDIR=" + folder,
                                    "XDG_RUNTIME_DIR=" + folder + "/xdg-runtime"};
    // The leak checker's suppressions file must be readable by the child's user too.
    const char* lsan = std::getenv("LSAN_OPTIONS");
    const std::string_view key = "suppressions=";
    if (lsan != nullptr && std::string_view(lsan).rfind(key, 0) == 0 &&
        std::string_view(lsan).find(':') == std::string_view::npos) {
        const fs::path suppressions(std::string(lsan).substr(key.size()));
        env.push_back("LSAN_OPTIONS=" + std::string(key) +
                      reachableCopy(suppressions, S_IROTH, folder));
    }
    return env;
}

// Runs the current test in a child isolated as asked and reports its outcome as this test's.
void runIsolatedChild(Isolation how) {
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    const std::string name = std::string(test->test_suite_name()) + "." + test->name();
    const std::string folder = makeChildFolder(how);
    ASSERT_FALSE(folder.empty()) << "cannot make a folder for the isolated run";
    std::error_code error;
    const fs::path self = fs::read_symlink("/proc/self/exe", error);
    std::vector<std::string> argv = wrapperFor(how);
    argv.push_back(how == Isolation::Unprivileged ? reachableCopy(self, S_IXOTH, folder)
                                                  : self.string());
    argv.push_back("--gtest_filter=" + name);
    argv.push_back("--gtest_color=no");
    std::string output;
    const int status = runChild(argv, childEnvironment(how, folder), output);
    fs::remove_all(folder, error);

    if (output.find("[ RUN      ] " + name) == std::string::npos) {
        // The isolation itself failed (no setpriv, no right to make a namespace, a build folder
        // the unprivileged user may not enter): nothing was tested.
        GTEST_SKIP() << "cannot run this test " << nameOf(how) << " here:\n" << output;
    }
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        ADD_FAILURE() << "the " << nameOf(how) << " run failed:\n" << output;
    } else if (output.find("[  SKIPPED ] " + name) != std::string::npos) {
        GTEST_SKIP() << "the " << nameOf(how) << " run skipped:\n" << output;
    }
}

} // namespace

bool runsHere(Isolation how) {
    if (inIsolatedChild(how)) return true;
    if (how == Isolation::Unprivileged && ::geteuid() != 0) return true;
    runIsolatedChild(how);
    return false;
}

void mountTmpfs(const std::string& path, std::size_t bytes) {
    ASSERT_TRUE(inPrivateMountNamespace()) << "a mount here would outlive the test";
    const std::string options = "size=" + std::to_string(bytes) + ",mode=0755";
    ASSERT_EQ(::mount("tmpfs", path.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, options.c_str()), 0)
        << path << ": " << std::strerror(errno);
}

void remountReadOnly(const std::string& path) {
    ASSERT_TRUE(inPrivateMountNamespace()) << "a mount here would outlive the test";
    ASSERT_EQ(::mount(nullptr, path.c_str(), nullptr, MS_REMOUNT | MS_RDONLY | MS_NOSUID | MS_NODEV,
                      nullptr),
              0)
        << path << ": " << std::strerror(errno);
}

void bindMount(const std::string& source, const std::string& target) {
    ASSERT_TRUE(inPrivateMountNamespace()) << "a mount here would outlive the test";
    ASSERT_EQ(::mount(source.c_str(), target.c_str(), nullptr, MS_BIND, nullptr), 0)
        << source << " on " << target << ": " << std::strerror(errno);
}

void fillFileSystem(const std::string& folder) {
    const std::string filler = folder + "/filler";
    const int fd = ::open(filler.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    ASSERT_GE(fd, 0) << filler << ": " << std::strerror(errno);
    const std::vector<char> block(65536, 'f');
    std::size_t size = block.size();
    for (;;) {
        const ssize_t n = ::write(fd, block.data(), size);
        if (n > 0 || (n < 0 && errno == EINTR)) continue;
        if (n < 0 && errno != ENOSPC) {
            ADD_FAILURE() << filler << ": " << std::strerror(errno);
            break;
        }
        // Full at this size: go on with smaller writes until not even a byte fits.
        if (size == 1) break;
        size /= 2;
    }
    ::close(fd);
}

} // namespace quilmo::test
