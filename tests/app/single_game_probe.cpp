// SPDX-License-Identifier: GPL-3.0-or-later
// A start of the game cut down to its claim on the data folder, for tests that need real
// processes: another user, another environment, a descriptor limit of its own. One line a step on
// stdout; it ends when its stdin closes, so it never outlives the test that started it.
//   single_game_probe FOLDER [PICTURE]  claims FOLDER as the game does and prints "first PATH"
//       (PATH: where it listens, empty for nowhere), "handed-over" or "refused TEXT"; as the game
//       it then prints "request PICTURE" for each request a later start hands over.
//   single_game_probe --listener PATH   a stranger listening on PATH: prints "listening", then
//       "connected" for each connection and "bytes N" when that connection ends.

#include "app/single_game.h"

#include <QCoreApplication>
#include <QLocalServer>
#include <QLocalSocket>
#include <QSocketNotifier>

#include <cstdio>
#include <memory>
#include <string>
#include <unistd.h>

namespace {

void say(const std::string& line) {
    std::printf("%s\n", line.c_str());
    std::fflush(stdout);
}

// Ends the event loop once the test closes this process's stdin.
void endWithStdin(QCoreApplication& app) {
    auto* notifier = new QSocketNotifier(STDIN_FILENO, QSocketNotifier::Read, &app);
    QObject::connect(notifier, &QSocketNotifier::activated, &app, [&app, notifier] {
        char byte = 0;
        if (::read(STDIN_FILENO, &byte, 1) <= 0) {
            notifier->setEnabled(false);
            app.quit();
        }
    });
}

int listener(QCoreApplication& app, const QString& path) {
    QLocalServer server;
    QLocalServer::removeServer(path);
    server.setSocketOptions(QLocalServer::WorldAccessOption);
    if (!server.listen(path)) {
        say("cannot listen: " + server.errorString().toStdString());
        return 1;
    }
    QObject::connect(&server, &QLocalServer::newConnection, [&server] {
        while (QLocalSocket* socket = server.nextPendingConnection()) {
            say("connected");
            const auto received = std::make_shared<qint64>(0);
            QObject::connect(socket, &QLocalSocket::readyRead, socket,
                             [socket, received] { *received += socket->readAll().size(); });
            QObject::connect(socket, &QLocalSocket::disconnected, socket, [socket, received] {
                *received += socket->readAll().size();
                say("bytes " + std::to_string(*received));
                socket->deleteLater();
            });
        }
    });
    say("listening");
    endWithStdin(app);
    return app.exec();
}

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() == 3 && args[1] == QStringLiteral("--listener")) return listener(app, args[2]);
    if (args.size() < 2 || args.size() > 3) {
        say("usage: single_game_probe FOLDER [PICTURE] | --listener PATH");
        return 2;
    }
    quilmo::SingleGame single(args[1]);
    quilmo::GameRequest request;
    if (args.size() == 3) request.picture = args[2].toStdString();
    switch (single.claim(request)) {
    case quilmo::SingleGame::Claim::HandedOver:
        say("handed-over");
        return 0;
    case quilmo::SingleGame::Claim::Unreachable:
        say("refused " + single.refusal().toStdString());
        return 1;
    case quilmo::SingleGame::Claim::First:
        break;
    }
    say("first " + single.socketPath().toStdString());
    single.setReceiver([](const quilmo::GameRequest& later) { say("request " + later.picture); });
    endWithStdin(app);
    const int status = app.exec();
    single.stopListening();
    return status;
}
