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
    const QString pattern = translated(message.context, message.pattern);
    // One pass over the pattern, as QString::arg with all the values at once: %N takes the Nth
    // value whichever order the translation puts them in.
    QString text;
    text.reserve(pattern.size());
    const qsizetype count = static_cast<qsizetype>(message.values.size());
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        const QChar c = pattern.at(i);
        if (c == u'%' && i + 1 < pattern.size()) {
            const char16_t digit = pattern.at(i + 1).unicode();
            if (digit >= u'1' && digit <= u'9' && digit - u'1' < count) {
                const Message::Value& value =
                    message.values[static_cast<std::size_t>(digit - u'1')];
                text += value.cause
                            ? messageText(*value.cause)
                            : QString::fromLocal8Bit(value.text.data(),
                                                     static_cast<qsizetype>(value.text.size()));
                ++i;
                continue;
            }
        }
        text += c;
    }
    return text;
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
