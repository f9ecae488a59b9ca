// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/dialogs.h"
#include "app/main_window.h"
#include "app/message_text.h"
#include "app/picture_window.h"
#include "app/secondary_windows.h"
#include "app/single_game.h"
#include "app/translations.h"
#include "game/settings_file.h"
#include "runtime/command_line.h"
#include "runtime/error.h"
#include "runtime/file_path.h"

#include <QApplication>
#include <QDir>
#include <QFont>

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <system_error>

namespace {

// Qt aborts with a plugin dump when no display can be reached; say it plainly instead.
bool displayReachable() {
    const char* platform = std::getenv("QT_QPA_PLATFORM");
    if (platform && *platform) return true;
    const char* x11 = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return (x11 && *x11) || (wayland && *wayland);
}

// The picture as the running game will find it, whichever folder that game runs in: the name's
// own bytes made absolute, never a round trip through text, which would lose a name that is not
// valid UTF-8. An empty name stays empty.
std::string fullPathOf(const std::string& name) {
    std::error_code ignored;
    const std::string path = quilmo::absolutePath(name, ignored);
    return ignored ? name : path;
}

// Why the picture named on the command line is refused before anything starts, as the quilmo
// command refuses it; nothing when it is not.
std::optional<quilmo::Message> pictureRefusal(const quilmo::CommandLine& line) {
    if (!line.pictureGiven) return std::nullopt;
    quilmo::PictureNameFault fault = quilmo::pictureNameFault(line.picture);
    if (fault == quilmo::PictureNameFault::None)
        fault = quilmo::pictureNameFault(fullPathOf(line.picture));
    if (fault == quilmo::PictureNameFault::None) return std::nullopt;
    return quilmo::pictureNameRefusalMessage(fault);
}

// Answers the options that need no window. Returns the exit status, or -1 to go on.
int answerWithoutWindow(const quilmo::CommandLine& line) {
    using Action = quilmo::CommandLine::Action;
    switch (line.action) {
    case Action::Help:
        std::fputs(quilmo::messageText(quilmo::usageMessage()).toLocal8Bit().constData(), stdout);
        return 0;
    case Action::Version:
        std::printf("%s\n", quilmo::versionText().c_str());
        return 0;
    case Action::UnknownOption:
        std::fputs(
            quilmo::messageText(quilmo::unknownOptionMessage(line.text)).toLocal8Bit().constData(),
            stderr);
        return 2;
    case Action::MissingText:
        std::fprintf(stderr, "%s\n",
                     QCoreApplication::translate("quilmo::Main", "quilmo: %1 needs the text to show")
                         .arg(QLatin1String(quilmo::kShowErrorOption))
                         .toLocal8Bit()
                         .constData());
        return 2;
    case Action::TooManyFiles:
        // The quilmo command's own words for it.
        std::fprintf(stderr, "%s\n",
                     QCoreApplication::translate(
                         "Launcher", "quilmo takes at most one picture file, and was given %1.")
                         .arg(QString::fromLocal8Bit(line.text))
                         .toLocal8Bit()
                         .constData());
        return 1;
    case Action::Play:
    case Action::ShowError:
        return -1;
    }
    return -1;
}

} // namespace

int main(int argc, char* argv[]) {
    const quilmo::CommandLine line = quilmo::parseCommandLine(argc, argv);
    const bool window = line.action == quilmo::CommandLine::Action::Play ||
                        line.action == quilmo::CommandLine::Action::ShowError;
    if (!window || !displayReachable()) {
        // The answers that need no window, in the player's language too.
        const QCoreApplication core(argc, argv);
        const quilmo::Translations translations;
        if (const int status = answerWithoutWindow(line); status >= 0) return status;
        std::fprintf(stderr, "%s\n",
                     QCoreApplication::translate("quilmo::Main",
                                                 "quilmo is a desktop game and needs a graphical "
                                                 "display; none was found (DISPLAY is not set).")
                         .toLocal8Bit()
                         .constData());
        return 1;
    }
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("quilmo"));
    // Before any text is made.
    const quilmo::Translations translations;
    // The window's designed face has the metrics of Liberation Sans; the serif face resolves to
    // Liberation Serif through fontconfig.
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
    QApplication::setWindowIcon(quilmo::AboutBox::programIcon());

    quilmo::QtDialogs dialogs;
    if (line.action == quilmo::CommandLine::Action::ShowError) {
        // The launcher's refusal, seen from the desktop too; in the player's language when the
        // launcher sent its pattern along, cut as any message from elsewhere is.
        QString text = QString::fromLocal8Bit(quilmo::shownMessage(line.text));
        if (const std::optional<quilmo::Message> message =
                quilmo::messageFromEnvironment(line.text)) {
            const QString translated = quilmo::messageText(*message);
            if (translated != QString::fromLocal8Bit(line.text))
                text = QString::fromUtf8(quilmo::shownMessage(translated.toUtf8().toStdString()));
        }
        dialogs.showError(nullptr, text);
        return 1;
    }
    if (const std::optional<quilmo::Message> refusal = pictureRefusal(line)) {
        // stderr says it in English, as the quilmo command does.
        std::fprintf(stderr, "%s\n", quilmo::english(*refusal).c_str());
        dialogs.showError(nullptr, quilmo::messageText(*refusal));
        return 1;
    }

    // The game runs in its data folder; a second game there would write the same two files.
    quilmo::SingleGame single(QDir::currentPath());
    quilmo::GameRequest request;
    request.picture = fullPathOf(line.picture);
    request.activationToken = qgetenv("XDG_ACTIVATION_TOKEN");
    switch (single.claim(request)) {
    case quilmo::SingleGame::Claim::First:
        break;
    case quilmo::SingleGame::Claim::HandedOver:
        return 0;
    case quilmo::SingleGame::Claim::Unreachable:
        // Never a second game on the same files: the player is told, as the launcher tells its
        // refusals, on stderr and in the error box.
        std::fprintf(stderr, "%s\n", single.refusal().toLocal8Bit().constData());
        dialogs.showError(nullptr, single.refusal());
        return 1;
    }
    // A game on its way out takes no more requests: a start from then on begins a new game.
    QObject::connect(&app, &QCoreApplication::aboutToQuit, &single,
                     &quilmo::SingleGame::stopListening);

    quilmo::AppServices services;
    services.dialogs = &dialogs;

    quilmo::MainWindow mainWindow(services);
    quilmo::AboutBox aboutBox(&mainWindow);
    quilmo::PictureWindow pictureWindow;
    quilmo::BestTimesDialog bestTimesDialog(&mainWindow);
    mainWindow.setPictureWindow(&pictureWindow);
    mainWindow.setAboutBox(&aboutBox);
    mainWindow.setBestTimesDialog(&bestTimesDialog);

    // The picture this start came with opens once start-up is over, as a chosen one would, and
    // before the window shows, so that it comes up on that picture.
    if (!request.picture.empty()) {
        mainWindow.openPictureWhenReady(request.picture);
        mainWindow.openWaitingPicture();
    }
    mainWindow.show();
    single.setReceiver([&mainWindow](const quilmo::GameRequest& later) {
        mainWindow.comeToFront(later.activationToken);
        if (!later.picture.empty()) mainWindow.openPictureWhenReady(later.picture);
    });
    return app.exec();
}
