// SPDX-License-Identifier: GPL-3.0-or-later
#include "runtime/file_path.h"

#include <filesystem>

namespace quilmo {

std::string absolutePath(const std::string& name, std::error_code& error) {
    error.clear();
    if (name.empty()) return name;
    // std::filesystem on POSIX keeps a path as the bytes it was given, never as decoded text.
    const std::filesystem::path absolute = std::filesystem::absolute(name, error);
    if (error) return {};
    std::filesystem::path path;
    for (const std::filesystem::path& step : absolute)
        if (!step.empty() && step != ".") path /= step;
    return path.string();
}

} // namespace quilmo
