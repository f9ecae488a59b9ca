// SPDX-License-Identifier: GPL-3.0-or-later
#include "scratch_folder.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <stdexcept>

namespace quilmo::test {

namespace fs = std::filesystem;

ScratchFolder::ScratchFolder(std::string_view prefix) {
    std::string pattern = (fs::temp_directory_path() / (std::string(prefix) + "-XXXXXX")).string();
    // mkdtemp writes the random letters over the six X's in place, so `pattern` then holds the
    // real path.
    if (!::mkdtemp(pattern.data()))
        throw std::runtime_error("no scratch folder: " + std::string(std::strerror(errno)));
    m_path = pattern;
}

ScratchFolder::~ScratchFolder() {
    std::error_code ignored;
    // Step out before the folder goes; with an error code neither call throws from the destructor.
    if (!m_oldWorkingFolder.empty()) fs::current_path(m_oldWorkingFolder, ignored);
    fs::remove_all(m_path, ignored);
}

void ScratchFolder::enter() {
    // Only the first call saves, so a second cannot save the scratch folder.
    if (m_oldWorkingFolder.empty()) m_oldWorkingFolder = fs::current_path();
    fs::current_path(m_path);
}

} // namespace quilmo::test
