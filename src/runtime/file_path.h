// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <system_error>

namespace quilmo {

// `name` as a full path from the root, seen from the current folder, without "." steps and
// doubled slashes; ".." is kept, since with symbolic links on the way it cannot be taken away
// without looking at the disk. Works on the name's bytes alone, so a name that is not valid text
// in any encoding stays the same file. An empty name stays empty. Sets `error` when the current
// folder cannot be told.
std::string absolutePath(const std::string& name, std::error_code& error);

} // namespace quilmo
