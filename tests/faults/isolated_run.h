// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <string>

namespace quilmo::test {

// How a test is kept apart from the machine it runs on.
enum class Isolation {
    // As the unprivileged user nobody (user and group 65534, no other groups), through setpriv:
    // root, which CI runs as, would see no permission bit.
    Unprivileged,
    // In a mount namespace of its own, through unshare: mounts made there vanish with the process,
    // whatever becomes of the test.
    PrivateMounts,
};

// Call first in a test body:
//     if (!runsHere(Isolation::PrivateMounts)) return;
// In the test process this runs the same test again in a child process isolated as asked, with a
// temporary folder of its own as TMPDIR, reports the child's failures as this test's (or skips it
// with the reason where the isolation cannot be had) and returns false. In that child, and where
// nothing needs isolating (an unprivileged user asking for Unprivileged), it returns true and the
// test goes on.
bool runsHere(Isolation how);

// In a PrivateMounts child only (anywhere else they fail the test and do nothing): mounts a tmpfs
// of `bytes` bytes on the folder `path`; makes the file system on `path` read-only.
void mountTmpfs(const std::string& path, std::size_t bytes);
void remountReadOnly(const std::string& path);
// The same for mounting the file or folder `source` over `target` as well.
void bindMount(const std::string& source, const std::string& target);

// Fills the file system that holds `folder` with one file until not a byte is left.
void fillFileSystem(const std::string& folder);

} // namespace quilmo::test
