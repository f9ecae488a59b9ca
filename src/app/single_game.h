// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <string>

class QLocalSocket;
class QSocketNotifier;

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

// One game per data folder. The game holds a lock on a file in the data folder for as long as it
// plays, whatever the environment of each start says, so two starts on one folder never both
// become the game. In that file the game writes where its local socket is; a later start reads it
// there, hands its request over on that socket and ends.
class SingleGame : public QObject {
    Q_OBJECT
public:
    // First: this start is the game. HandedOver: the game running took the request. Unreachable:
    // a game runs on the folder but could not be asked; refusal() says so to the player.
    enum class Claim { First, HandedOver, Unreachable };

    // The lock file in the data folder; it holds the socket's full path and a line end, or a line
    // end alone when the game could make no socket.
    static constexpr const char* kLockFileName = "quilmo.lock";

    // Where the game playing in `folder` puts its socket: in $XDG_RUNTIME_DIR when that is a
    // folder of this user's alone (mode 0700), else in the data folder itself. Named after the
    // folder, so games on other files (another XDG_DATA_HOME) each keep their own.
    static QString socketPathFor(const QString& folder);

    explicit SingleGame(QString dataFolder, QObject* parent = nullptr);
    ~SingleGame() override;

    // Takes the folder and listens, returning First; or hands `request` to the game that has the
    // folder. Blocks for as long as that takes (a game that is just starting is waited for); meant
    // for the moment before any window exists.
    Claim claim(const GameRequest& request);

    // The sentence for the player after Unreachable.
    QString refusal() const { return m_refusal; }

    // Listening for later starts, and where (empty when no socket could be made: the game then
    // still holds its folder, and a later start is told it cannot reach it).
    bool isListening() const { return m_listener >= 0; }
    QString socketPath() const { return m_socketPath; }

    // Where requests go. Those that came before a receiver was set are handed to it at once.
    void setReceiver(std::function<void(const GameRequest&)> receiver);

    // Stops taking requests and lets the folder go: a start from now on finds no game and becomes
    // the game itself.
    void stopListening();

    // The request as it travels, and back; false for bytes that are not one whole request.
    static QByteArray encode(const GameRequest& request);
    static bool decode(const QByteArray& bytes, GameRequest& request);

private:
    enum class Offer { Taken, NoGame, Stranger, GameEnded };
    static Offer offer(const QString& socketPath, const GameRequest& request);
    Claim claimWithoutLock(const GameRequest& request);
    void becomeGame();
    bool listenAt(const QString& path);
    void closeListener();
    void acceptConnections();
    void takeConnection(int fd);
    void dropConnection(QLocalSocket* socket);
    void forget(QLocalSocket* socket);
    void readFrom(QLocalSocket* socket);
    void deliver(const GameRequest& request);

    QString m_folder;
    QString m_refusal;
    // The open lock file, locked while this is the game; -1 without one.
    int m_lockFd = -1;
    int m_listener = -1;
    QString m_socketPath;
    unsigned long m_socketInode = 0;
    QPointer<QSocketNotifier> m_notifier;
    // A descriptor kept free for the moment the process has no other left.
    int m_reserve = -1;
    // Connections whose request has not come whole yet, oldest first.
    QList<QLocalSocket*> m_connections;
    std::function<void(const GameRequest&)> m_receiver;
    QList<GameRequest> m_waiting;
};

} // namespace quilmo
