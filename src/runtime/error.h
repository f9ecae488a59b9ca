// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "runtime/message.h"

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>

namespace quilmo {

// The one error type of the program: a failed file operation or conversion. text() is what the
// error box shows, as a pattern and values the window translates; message() is that text in
// English, before errorBoxText adds its full stop. Both keep every byte of a bad line, a NUL
// included, where what() would stop at the first NUL.
class QuilmoError : public std::runtime_error {
public:
    explicit QuilmoError(const Message& text) : QuilmoError(english(text), text) {}
    // A text that is no translatable message: shown as it is in every language.
    explicit QuilmoError(const std::string& message)
        : QuilmoError(message, Message("", "%1", {message})) {}

    const std::string& message() const noexcept { return m_message; }
    const Message& text() const noexcept { return m_text; }

private:
    QuilmoError(const std::string& message, const Message& text)
        : std::runtime_error(message), m_message(message), m_text(text) {}

    std::string m_message;
    Message m_text;
};

inline constexpr std::string_view kFileNotFoundText = "File not found";
inline constexpr std::string_view kInvalidFilenameText = "Invalid filename";
inline constexpr std::string_view kTooManyOpenFilesText = "Too many open files";
inline constexpr std::string_view kFileAccessDeniedText = "File access denied";
inline constexpr std::string_view kDiskFullText = "Disk full";

// The text for a failed system call's errno; anything without a text of its own becomes
// "I/O error <number>". An empty file name never reaches a system call: see emptyFileNameText.
Message ioErrorMessage(int errnoValue);
std::string ioErrorText(int errnoValue);

// What opening or creating a file with an empty name reports.
Message emptyFileNameMessage();
inline std::string emptyFileNameText() {
    return std::string(kInvalidFilenameText);
}

// Throws QuilmoError(ioErrorMessage(errnoValue)).
[[noreturn]] void throwIoError(int errnoValue);

// A value as an error text quotes it. One longer than kMaxShownValueBytes is cut to that many
// bytes (less the tail of a character that would be split) and "..." is added, so that a bad
// line of a megabyte still gives an error box that opens at once and can be read.
inline constexpr std::size_t kMaxShownValueBytes = 200;
std::string shownValue(std::string_view value);

// A whole message from elsewhere (the quilmo command's refusal) as an error box shows it: cut as
// shownValue cuts a value, but to kMaxShownMessageBytes, and to its first kMaxShownMessageLines
// lines (the box breaks the line at each CR and each LF), so that the box and its OK button
// always fit the screen.
inline constexpr std::size_t kMaxShownMessageBytes = 1000;
inline constexpr std::size_t kMaxShownMessageLines = 12;
std::string shownMessage(std::string_view message);

// "'<line>' is not a valid integer value", the line as shownValue gives it.
Message invalidIntegerMessage(std::string_view line);
std::string invalidIntegerText(std::string_view line);

// The message as the error box shows it: a full stop is added when the last byte's code is above
// that of "." (so not after ".", ")", "!" or a blank), unless it ends in a full-width "。", "！",
// "？" or "．"; an empty message stays empty.
std::string errorBoxText(std::string_view message);

} // namespace quilmo
