// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QList>
#include <QLocalServer>
#include <QObject>
#include <QString>

#include <functional>
#include <string>

class QLocalSocket;

namespace quilmo {

// What a second start asks of the game already running: come to the front and, when a picture
// came with it, open that picture.
struct GameRequest {
    // The picture's full path in the file system's bytes; empty without one.
    std::string picture;
    // The desktop's permission for the window to take the focus (XDG_ACTIVATION_TOKEN), when the
    // second start was given one.
    QByteArray activationToken;

    bool operator==(const GameRequest&) const = default;
};

// One game per data folder: the first game listens on a local socket, and every later start hands
// its request over and ends. A lock file beside the socket makes "is a game there, else listen"
// one step, so two starts at the same moment end with exactly one game.
class SingleGame : public QObject {
    Q_OBJECT
public:
    enum class Claim { First, HandedOver };

    // The socket of the game playing in `folder`: in $XDG_RUNTIME_DIR when that is a usable
    // folder, else in the data folder itself. Named after the folder, so games on other files
    // (another XDG_DATA_HOME) each keep their own.
    static QString socketPathFor(const QString& folder);

    explicit SingleGame(QString socketPath, QObject* parent = nullptr);
    ~SingleGame() override;

    // Hands `request` to the game listening there and returns HandedOver; or, when none answers
    // (none runs, or a killed one left its socket behind), listens there itself and returns First.
    // Blocks for as long as that takes; meant for the moment before any window exists.
    Claim claim(const GameRequest& request);

    // Listening for later starts (false when the socket could not be made: the game then runs
    // alone, as it did before there was a socket).
    bool isListening() const { return m_server.isListening(); }

    // Where requests go. Those that came before a receiver was set are handed to it at once.
    void setReceiver(std::function<void(const GameRequest&)> receiver);

    // Stops taking requests: a start from now on finds no game and becomes the game itself.
    void stopListening();

    // The request as it travels, and back; false for bytes that are not one whole request.
    static QByteArray encode(const GameRequest& request);
    static bool decode(const QByteArray& bytes, GameRequest& request);

private:
    enum class Offer { Taken, NoGame, GameEnded };
    Offer offer(const GameRequest& request);
    bool listen();
    void takeConnections();
    void readFrom(QLocalSocket* socket);
    void deliver(const GameRequest& request);

    QString m_path;
    QLocalServer m_server;
    std::function<void(const GameRequest&)> m_receiver;
    QList<GameRequest> m_waiting;
};

} // namespace quilmo
