// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/message_text.h"

#include "runtime/error.h"

#include <QCoreApplication>

#include <cstddef>

namespace quilmo {

namespace {

// The text of the translation, or nothing when there is none.
QString translated(const char* context, const char* pattern, int count = -1) {
    return QCoreApplication::translate(context, pattern, nullptr, count);
}

// The speech's texts are UTF-8, as the window reads them.
std::string utf8Bytes(const QString& text) {
    const QByteArray bytes = text.toUtf8();
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

} // namespace

QString messageText(const Message& message) {
    // The core's one-pass substitution, on the translated pattern: %N takes the Nth value
    // whichever order the translation puts them in. Values are bytes in the locale's encoding,
    // which Qt takes as UTF-8.
    const std::string pattern = utf8Bytes(translated(message.context, message.pattern));
    std::string text;
    substitute(text, pattern, message.values.size(), [&message](std::string& out, std::size_t i) {
        const Message::Value& value = message.values[i];
        out += value.cause ? utf8Bytes(messageText(*value.cause)) : value.text;
    });
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QString errorBoxMessageText(const Message& message) {
    // The box's one rule for its full stop, on the text in the player's language.
    return QString::fromUtf8(errorBoxText(messageText(message).toUtf8().toStdString()));
}

SpeechPhrases translatedSpeechPhrases() {
    SpeechPhrases phrases;
    phrases.forEachPattern([](std::string& pattern) {
        pattern = utf8Bytes(translated(message_context::kSpeech, pattern.c_str()));
    });
    // A count's text comes from the plural translation; where there is none, Qt gives back the
    // source ("1 minute(s)"), and the core's English stays.
    const auto fill = [](auto& table, const char* source) {
        for (std::size_t n = 0; n < table.size(); ++n) {
            const int count = static_cast<int>(n);
            const QString text = translated(message_context::kSpeech, source, count);
            QString untranslated = QString::fromUtf8(source);
            untranslated.replace(QStringLiteral("%n"), QString::number(count));
            if (text != untranslated) table[n] = utf8Bytes(text);
        }
    };
    fill(phrases.minutes, SpeechPhrases::kMinutesText);
    fill(phrases.seconds, SpeechPhrases::kSecondsText);
    return phrases;
}

} // namespace quilmo
