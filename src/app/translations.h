// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLocale>
#include <QString>
#include <QTranslator>

namespace quilmo {

// The texts in the player's language: the game's own translation for the desktop's languages
// (QLocale's UI languages: LANGUAGE, LC_ALL, LC_MESSAGES, LANG), then Qt's own for the same
// language, so that OK, Cancel, Yes, No and the file dialog follow it. A language without a
// translation of the game keeps every text English, Qt's buttons too. English plural forms are
// always loaded under the others.
//
// Only the texts follow the language: times keep following the regional settings, as the
// best-time file needs.
class Translations {
public:
    // Installs them into the running application; they stay installed while this lives.
    Translations() : Translations(desktopLocale()) {}
    explicit Translations(const QLocale& locale);
    ~Translations();
    Translations(const Translations&) = delete;
    Translations& operator=(const Translations&) = delete;

    // The language the game speaks, as its translation names it ("de", "pt_BR"), or "en".
    QString language() const;

    // Where the game's translations are built in.
    static QString folder();

    // The locale whose languages the texts follow: the system's, unless the locale for messages
    // (LC_ALL, else LC_MESSAGES, else LANG) is unset, C or POSIX, where LANGUAGE counts for
    // nothing, as gettext has it, and the texts stay English.
    static QLocale desktopLocale();
    static bool plainMessages(const QByteArray& lcAll, const QByteArray& lcMessages,
                              const QByteArray& lang);

private:
    QTranslator m_english;
    QTranslator m_game;
    QTranslator m_qt;
};

} // namespace quilmo
