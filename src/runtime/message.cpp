// SPDX-License-Identifier: GPL-3.0-or-later
#include "runtime/message.h"

namespace quilmo {

namespace {

// Expands a message depth first into one string: substitute calls back for each placeholder that
// has a value, and a value with a cause recurses into the same output, so nested causes land in
// place.
void appendEnglish(std::string& out, const Message& message) {
    substitute(out, message.pattern, message.values.size(),
               [&message](std::string& into, std::size_t index) {
                   const Message::Value& value = message.values[index];
                   if (value.cause)
                       appendEnglish(into, *value.cause);
                   else
                       into += value.text;
               });
}

} // namespace

std::string english(const Message& message) {
    std::string text;
    appendEnglish(text, message);
    return text;
}

} // namespace quilmo
