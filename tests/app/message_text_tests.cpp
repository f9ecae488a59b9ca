// SPDX-License-Identifier: GPL-3.0-or-later
// The core's texts as the window shows them: in English, byte for byte as before, with no
// translation installed; in the player's language, values in the translation's order, with one.

#include "app/message_text.h"
#include "game/settings_file.h"
#include "runtime/command_line.h"
#include "runtime/error.h"
#include "scores/finish_game.h"

#include <QCoreApplication>
#include <QTranslator>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <map>
#include <string>
#include <utility>

namespace quilmo {
namespace {

// A translation of a few texts, as a .qm file would give them.
class FakeTranslator : public QTranslator {
public:
    // Texts are keyed by context and source together, so the same English source can be translated
    // in one context and missing in another.
    explicit FakeTranslator(std::map<std::pair<std::string, std::string>, QString> texts)
        : m_texts(std::move(texts)) {}

    // A miss returns a null QString, which tells Qt to try the next installed translator and
    // finally the source text itself. The disambiguation argument is ignored.
    QString translate(const char* context, const char* source, const char*, int n) const override {
        const auto it = m_texts.find({context, source});
        if (it == m_texts.end()) return {};
        // A plural's forms, as "one|other".
        const qsizetype bar = it->second.indexOf(u'|');
        // A text without a bar serves every count. With "%n Minute|%n Minuten" the bar is at index
        // 9: n = 1 takes the first nine characters, n = 42 takes what follows the bar. The %n
        // stays in, as Qt's translate fills it in afterwards.
        if (bar < 0) return it->second;
        return n == 1 ? it->second.left(bar) : it->second.mid(bar + 1);
    }
    // The base class counts as empty until a file is loaded, and Qt announces no language change
    // for an empty translator.
    bool isEmpty() const override { return false; }

private:
    std::map<std::pair<std::string, std::string>, QString> m_texts;
};

// Installed for one test only.
class Installed {
public:
    // Keeps only a reference, so the translator has to be declared first and outlive this object.
    explicit Installed(QTranslator& translator) : m_translator(translator) {
        QCoreApplication::installTranslator(&m_translator);
    }
    ~Installed() { QCoreApplication::removeTranslator(&m_translator); }
    // A copy's destructor would remove the translator while the first object still relies on it.
    Installed(const Installed&) = delete;
    Installed& operator=(const Installed&) = delete;

private:
    QTranslator& m_translator;
};

const char* const kDamagedPattern = "The damaged best-time file could not be kept as %1: %2";

TEST(MessageText, WithoutATranslationIsTheEnglishTheErrorBoxShowedBefore) {
    // The values include bytes that are not UTF-8, a NUL kept by the explicit length 4, and text
    // that looks like a placeholder. 3723 seconds, as a fraction of a day, is 1:02:03.
    const Message cases[] = {
        ioErrorMessage(ENOENT),
        ioErrorMessage(EIO),
        emptyFileNameMessage(),
        invalidIntegerMessage("1x"),
        invalidIntegerMessage(std::string("\xff\xfe\0z", 4)),
        invalidIntegerMessage("%1 %2"),
        invalidIntegerMessage(std::string(300, 'x')),
        QuilmoError(std::string("plain %1 text")).text(),
        pictureNameRefusalMessage(PictureNameFault::LineOrFileEnd),
        finishMessageOf({2, true}, 3723.0 / 86400.0, ':'),
        unknownOptionMessage("--fullscreen"),
        Message("Error", kDamagedPattern, {"hs.dat.bak", ioErrorMessage(ENOSPC)}),
        Message("Error", kDamagedPattern, {"hs.dat.bak", ioErrorMessage(EDQUOT)}),
    };
    for (const Message& m : cases) {
        // Qualified because the local variable hides the function of the same name.
        const std::string english = quilmo::english(m);
        EXPECT_EQ(messageText(m), QString::fromLocal8Bit(english)) << english;
        EXPECT_EQ(errorBoxMessageText(m), QString::fromLocal8Bit(errorBoxText(english))) << english;
        // A message carried through an error has to come out as the same text.
        EXPECT_EQ(messageText(m), messageText(QuilmoError(m).text()));
    }
}

TEST(MessageText, ATranslationPutsTheValuesInItsOwnOrderAndTranslatesTheCause) {
    FakeTranslator german({
        {{"Error", kDamagedPattern}, QStringLiteral("Grund: %2. Die Kopie %1 fehlt")},
        {{"Error", "Disk full"}, QStringLiteral("Platte voll")},
        {{"Finish", "Well done!\r\rTime: %1"}, QStringLiteral("Gut gemacht!\r\rZeit: %1")},
    });
    const Installed installed(german);
    EXPECT_EQ(
        messageText(Message("Error", kDamagedPattern, {"hs.dat.bak", ioErrorMessage(ENOSPC)})),
        QStringLiteral("Grund: Platte voll. Die Kopie hs.dat.bak fehlt"));
    // The cause has no entry here, and the first value is itself "%1", so filling must not scan
    // inserted values again. The box text also gains a full stop, which messageText above does not
    // add.
    EXPECT_EQ(
        errorBoxMessageText(Message("Error", kDamagedPattern, {"%1", ioErrorMessage(EACCES)})),
        QStringLiteral("Grund: File access denied. Die Kopie %1 fehlt."))
        << "an untranslated cause stays English; a value's %1 is not replaced";
    // 83 seconds of a day's 86400 give 00:01:23.
    EXPECT_EQ(messageText(finishMessageOf({0, false}, 83.0 / 86400.0, ':')),
              QStringLiteral("Gut gemacht!\r\rZeit: 00:01:23"));
    EXPECT_EQ(messageText(Message("Launcher", kDamagedPattern, {"a", "b"})),
              QString::fromUtf8(english(Message("Launcher", kDamagedPattern, {"a", "b"}))))
        << "another context's text is not that translation";
}

TEST(MessageText, SpeechPhrasesAreEnglishUntilTranslated) {
    const SpeechPhrases english;
    // Taken before the translator is installed, so it shows the untranslated state.
    SpeechPhrases plain = translatedSpeechPhrases();
    EXPECT_EQ(plain.cell, english.cell);
    EXPECT_EQ(plain.row, english.row);
    EXPECT_EQ(plain.minutes, english.minutes) << "never \"1 minute(s)\"";
    EXPECT_EQ(plain.seconds, english.seconds);

    FakeTranslator german({
        {{"Speech", "%1, row %2, column %3"}, QStringLiteral("Zeile %2, Spalte %3: %1")},
        {{"Speech", "%n minute(s)"}, QStringLiteral("%n Minute|%n Minuten")},
    });
    const Installed installed(german);
    const SpeechPhrases translated = translatedSpeechPhrases();
    // The phrase is still a pattern here: its markers stay, in the translation's order.
    EXPECT_EQ(translated.cell, "Zeile %2, Spalte %3: %1");
    EXPECT_EQ(translated.row, english.row) << "untranslated";
    // The index is the count itself, so 1 picks the form before the bar and 42 the one after it.
    EXPECT_EQ(translated.minutes[1], "1 Minute");
    EXPECT_EQ(translated.minutes[42], "42 Minuten");
    EXPECT_EQ(translated.seconds, english.seconds);
}

} // namespace
} // namespace quilmo
