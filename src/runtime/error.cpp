#include "runtime/error.h"

#include <cerrno>

namespace quilmo {

std::string ioErrorText(int errnoValue) {
    switch (errnoValue) {
    case ENOENT:
        return std::string(kFileNotFoundText);
    case ENOTDIR:
    case ENAMETOOLONG:
        return std::string(kInvalidFilenameText);
    case EMFILE:
    case ENFILE:
        return std::string(kTooManyOpenFilesText);
    case EACCES:
    case EPERM:
    case EROFS:
        return std::string(kFileAccessDeniedText);
    case ENOSPC:
    case EDQUOT:
        return std::string(kDiskFullText);
    default:
        return "I/O error " + std::to_string(errnoValue);
    }
}

void throwIoError(int errnoValue) {
    throw QuilmoError(ioErrorText(errnoValue));
}

std::string invalidIntegerText(std::string_view line) {
    std::string text;
    text.reserve(line.size() + 32);
    text += '\'';
    text += line;
    text += "' is not a valid integer value";
    return text;
}

std::string errorBoxText(std::string_view message) {
    std::string text(message);
    if (!text.empty() && static_cast<unsigned char>(text.back()) > static_cast<unsigned char>('.'))
        text += '.';
    return text;
}

} // namespace quilmo
