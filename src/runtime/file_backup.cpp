#include "runtime/file_backup.h"

#include "runtime/error.h"

#include <filesystem>
#include <system_error>

namespace quilmo {

void keepCopyOf(const std::string& path, const std::string& backupPath) {
    namespace fs = std::filesystem;
    std::error_code error;
    // A device or a folder under the file's name holds nothing of the player's.
    if (!fs::is_regular_file(path, error)) return;
    fs::copy_file(path, backupPath, fs::copy_options::overwrite_existing, error);
    if (error) throwIoError(error.value());
}

} // namespace quilmo
