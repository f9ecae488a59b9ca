// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// Marks an English pattern for the translators without translating it here: the Qt-free code
// keeps the pattern, and the window looks it up in its context when it shows it. lupdate reads
// these as QT_TRANSLATE_NOOP and QT_TRANSLATE_N_NOOP when given, in one argument,
//   -tr-function-alias QT_TRANSLATE_NOOP+=QUILMO_TRANSLATE_NOOP,
//                      QT_TRANSLATE_N_NOOP+=QUILMO_TRANSLATE_N_NOOP
#define QUILMO_TRANSLATE_NOOP(context, text) text
// The same for a text whose translation depends on a count ("%n minute(s)").
#define QUILMO_TRANSLATE_N_NOOP(context, text) text

namespace quilmo {

// The contexts the texts are grouped in for the translators.
namespace message_context {
inline constexpr char kError[] = "Error";             // file, conversion and image errors
inline constexpr char kFinish[] = "Finish";           // the end of a timed game
inline constexpr char kSpeech[] = "Speech";           // what the board says to a screen reader
inline constexpr char kLauncher[] = "Launcher";       // the quilmo command: refusals and --help
inline constexpr char kPictureName[] = "PictureName"; // why a picture's name is refused
} // namespace message_context

// A text for the player as a pattern and its values, so that the window can show it in the
// player's language. The pattern holds Qt-style placeholders %1..%9; a value is either text
// taken as it is (a path, a bad line, a number already written out) or a message of its own
// (the cause: "... could not be kept as hs.dat.bak: Disk full").
struct Message {
    struct Value;

    Message() = default;
    // Defined below, where Value is complete (clang wants it so for a default argument).
    Message(const char* context, const char* pattern);
    Message(const char* context, const char* pattern, std::vector<Value> values);

    const char* context = "";
    const char* pattern = "";
    std::vector<Value> values;
};

struct Message::Value {
    Value(std::string text) : text(std::move(text)) {}
    Value(std::string_view text) : text(text) {}
    Value(const char* text) : text(text) {}
    Value(Message message) : cause(std::make_shared<const Message>(std::move(message))) {}

    // The text, when `cause` is empty.
    std::string text;
    std::shared_ptr<const Message> cause;
};

inline Message::Message(const char* context, const char* pattern)
    : context(context), pattern(pattern) {}

inline Message::Message(const char* context, const char* pattern, std::vector<Value> values)
    : context(context), pattern(pattern), values(std::move(values)) {}

// Writes `pattern` with %1..%9 replaced by values[0..8] into `out` (appended), in one pass, so
// a value that holds "%1" is never replaced in its turn. A placeholder without a value, and any
// other "%", stay as they are, as QString::arg leaves them.
template <typename ValueText>
void substitute(std::string& out, std::string_view pattern, std::size_t count,
                ValueText&& valueText) {
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char c = pattern[i];
        if (c == '%' && i + 1 < pattern.size() && pattern[i + 1] >= '1' && pattern[i + 1] <= '9') {
            const auto index = static_cast<std::size_t>(pattern[i + 1] - '1');
            if (index < count) {
                valueText(out, index);
                ++i;
                continue;
            }
        }
        out += c;
    }
}

// The message in English: the pattern with the values in place, a cause in English as well.
std::string english(const Message& message);

} // namespace quilmo
