// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>

namespace quilmo {

Translations::Translations(const QLocale& locale) {
    const QString here = folder();
    // Installed first, so every other translation is looked up before it.
    if (m_english.load(QStringLiteral("quilmo_en"), here))
        QCoreApplication::installTranslator(&m_english);
    if (!m_game.load(locale, QStringLiteral("quilmo"), QStringLiteral("_"), here)) return;
    if (m_game.language().startsWith(QLatin1String("en"))) return;
    QCoreApplication::installTranslator(&m_game);
    // Qt's own in the language the game speaks, not in the first one the desktop lists: a player
    // whose desktop asks for a language the game lacks still gets one language throughout.
    if (m_qt.load(QLocale(m_game.language()), QStringLiteral("qtbase"), QStringLiteral("_"),
                  QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&m_qt);
}

Translations::~Translations() {
    QCoreApplication::removeTranslator(&m_qt);
    QCoreApplication::removeTranslator(&m_game);
    QCoreApplication::removeTranslator(&m_english);
}

QString Translations::language() const {
    return m_game.isEmpty() || m_game.language().startsWith(QLatin1String("en"))
               ? QStringLiteral("en")
               : m_game.language();
}

QLocale Translations::desktopLocale() {
    return plainMessages(qgetenv("LC_ALL"), qgetenv("LC_MESSAGES"), qgetenv("LANG"))
               ? QLocale::c()
               : QLocale::system();
}

bool Translations::plainMessages(const QByteArray& lcAll, const QByteArray& lcMessages,
                                 const QByteArray& lang) {
    const QByteArray& messages = !lcAll.isEmpty() ? lcAll : !lcMessages.isEmpty() ? lcMessages : lang;
    return messages.isEmpty() || messages == "C" || messages.startsWith("C.") ||
           messages == "POSIX";
}

QString Translations::folder() {
    return QStringLiteral(":/i18n");
}

} // namespace quilmo
