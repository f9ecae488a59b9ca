#pragma once

#include <string>

namespace quilmo {

// Copies the regular file at `path`, byte for byte, to `backupPath`, replacing an older copy there.
// Does nothing when no regular file stands at `path`: there is nothing to keep. Throws QuilmoError
// with the errno's text when the copy cannot be made.
void keepCopyOf(const std::string& path, const std::string& backupPath);

} // namespace quilmo
