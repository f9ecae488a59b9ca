// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <chrono>
#include <string>
#include <string_view>
#include <sys/types.h>

namespace quilmo {

// A save writes its new content to a file of its own beside the target and renames it over the
// target when it is complete. Such a file is named ".quilmo-" followed by eight lower-case hex
// digits and ".tmp"; one is left behind only when the game ends between the two steps.

// Whether `name` (a file name without a folder) is of that naming.
bool isTemporaryFileName(std::string_view name);

// Creates a new, empty file of that naming in `folder`, exclusively and never through a link, with
// `mode` (less the umask). Returns its descriptor and sets tempPath, or returns -1 with errno set.
int createTemporaryFile(const std::string& folder, mode_t mode, std::string& tempPath);

// Removes the regular files of that naming in `folder` that were last written before `before`,
// are owned by the effective user and writable by their owner: they are what a save cut short
// left. Anything else (links, folders, another user's or read-only files), and whatever cannot be
// removed, stays.
void removeLeftoverTemporaries(const std::string& folder,
                               std::chrono::system_clock::time_point before);

} // namespace quilmo
