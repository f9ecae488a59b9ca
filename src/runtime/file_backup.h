// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

namespace quilmo {

// Copies the regular file at `path`, byte for byte, to `backupPath`, replacing what stood there.
// The copy goes into a new file beside `backupPath`, created afresh and never through a link,
// which is synced and then renamed over `backupPath`: whatever stands under that name (a link, a
// second name of `path`, a write-protected file, a FIFO) is replaced, never written into or
// followed, and a failure leaves no half-written copy. Does nothing when no regular file stands at
// `path`: there is nothing to keep. Throws QuilmoError with the errno's text when the copy cannot
// be made (a folder that takes no new file, a folder under `backupPath`, a full disk).
void keepCopyOf(const std::string& path, const std::string& backupPath);

} // namespace quilmo
