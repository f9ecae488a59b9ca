// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace quilmo::test {

// A private folder for one test, made in the system's temporary folder and removed with all it
// holds when the test ends; a test that enters it gets its old working folder back at the end.
// Qt-free, for the core's tests.
class ScratchFolder {
public:
    // `prefix` starts the folder's name, so a leftover says which tests made it.
    explicit ScratchFolder(std::string_view prefix);
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::string& path() const { return m_path; }
    std::string path(const std::string& name) const { return m_path + "/" + name; }
    // Makes it the working folder, where the game keeps its files, until the end.
    void enter();

private:
    std::string m_path;
    std::filesystem::path m_oldWorkingFolder;
};

} // namespace quilmo::test
