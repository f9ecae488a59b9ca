// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/single_game.h"

#include <QCryptographicHash>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocalSocket>
#include <QLockFile>

#include <utility>

namespace quilmo {

namespace {

constexpr quint32 kMagic = 0x514c4d4f; // "QLMO"
constexpr quint8 kVersion = 1;
// A request holds a path and a token: anything longer is not one.
constexpr qint64 kMaxRequestBytes = 64 * 1024;
constexpr int kLockWaitMs = 10000;
constexpr int kConnectMs = 2000;
constexpr int kWriteMs = 2000;
// How long a second start waits for the game's word that it took the request. A game in the
// middle of a slide or a big picture answers late but still reads the request from the socket.
constexpr int kAnswerMs = 5000;
// A game that ends while a request is on its way makes the start try again, from the beginning.
constexpr int kAttempts = 3;
constexpr char kTaken = 'k';

// The longest socket path a Unix socket address holds.
constexpr int kMaxSocketPath = 107;

} // namespace

QString SingleGame::socketPathFor(const QString& folder) {
    const QString canonical = QDir(folder).canonicalPath();
    const QByteArray digest =
        QCryptographicHash::hash(QFile::encodeName(canonical.isEmpty() ? folder : canonical),
                                 QCryptographicHash::Sha256)
            .toHex()
            .left(16);
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    const QString inRuntime = runtime + QStringLiteral("/quilmo-") + QString::fromLatin1(digest);
    if (QDir::isAbsolutePath(runtime) && QFileInfo(runtime).isDir() &&
        QFile::encodeName(inRuntime).size() <= kMaxSocketPath)
        return inRuntime;
    return QDir(folder).absoluteFilePath(QStringLiteral("quilmo.socket"));
}

SingleGame::SingleGame(QString socketPath, QObject* parent)
    : QObject(parent), m_path(std::move(socketPath)) {
    m_server.setSocketOptions(QLocalServer::UserAccessOption);
    connect(&m_server, &QLocalServer::newConnection, this, &SingleGame::takeConnections);
}

SingleGame::~SingleGame() = default;

SingleGame::Claim SingleGame::claim(const GameRequest& request) {
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        QLockFile lock(m_path + QStringLiteral(".lock"));
        // A lock left by a killed start is taken over: QLockFile sees that its owner is gone.
        const bool locked = lock.tryLock(kLockWaitMs);
        const Offer answer = offer(request);
        if (answer == Offer::Taken) return Claim::HandedOver;
        if (answer == Offer::GameEnded) continue;
        // Nobody listens. Without the lock another start may be doing the same; listening is
        // then only tried, and a game that cannot listen still plays.
        if (locked || !QFileInfo::exists(m_path)) listen();
        return Claim::First;
    }
    listen();
    return Claim::First;
}

SingleGame::Offer SingleGame::offer(const GameRequest& request) {
    QLocalSocket socket;
    socket.connectToServer(m_path);
    if (!socket.waitForConnected(kConnectMs)) return Offer::NoGame;
    socket.write(encode(request));
    while (socket.bytesToWrite() > 0)
        if (!socket.waitForBytesWritten(kWriteMs)) break;
    if (socket.waitForReadyRead(kAnswerMs)) return Offer::Taken;
    // Still connected: the game is busy and reads the request when it gets to it. Cut off: it
    // ended before it could read it.
    return socket.state() == QLocalSocket::ConnectedState ? Offer::Taken : Offer::GameEnded;
}

bool SingleGame::listen() {
    // What stands there now is a socket nobody answers on: a game that was killed left it.
    QLocalServer::removeServer(m_path);
    return m_server.listen(m_path);
}

void SingleGame::stopListening() {
    m_server.close();
}

void SingleGame::setReceiver(std::function<void(const GameRequest&)> receiver) {
    m_receiver = std::move(receiver);
    for (const GameRequest& request : std::exchange(m_waiting, {}))
        deliver(request);
}

void SingleGame::deliver(const GameRequest& request) {
    if (m_receiver)
        m_receiver(request);
    else
        m_waiting.append(request);
}

void SingleGame::takeConnections() {
    while (QLocalSocket* socket = m_server.nextPendingConnection()) {
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] { readFrom(socket); });
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        readFrom(socket);
    }
}

void SingleGame::readFrom(QLocalSocket* socket) {
    // A request is read whole before anything is done with it; the bytes wait in the socket.
    if (socket->bytesAvailable() > kMaxRequestBytes) {
        socket->abort();
        return;
    }
    GameRequest request;
    if (!decode(socket->peek(kMaxRequestBytes + 1), request)) return;
    socket->readAll();
    socket->write(&kTaken, 1);
    socket->flush();
    socket->disconnectFromServer();
    deliver(request);
}

QByteArray SingleGame::encode(const GameRequest& request) {
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setVersion(QDataStream::Qt_6_4);
    out << kMagic << kVersion
        << QByteArray(request.picture.data(), static_cast<qsizetype>(request.picture.size()))
        << request.activationToken;
    return bytes;
}

bool SingleGame::decode(const QByteArray& bytes, GameRequest& request) {
    QDataStream in(bytes);
    in.setVersion(QDataStream::Qt_6_4);
    quint32 magic = 0;
    quint8 version = 0;
    QByteArray picture;
    QByteArray token;
    in >> magic >> version >> picture >> token;
    if (in.status() != QDataStream::Ok || magic != kMagic || version != kVersion) return false;
    request.picture = picture.toStdString();
    request.activationToken = token;
    return true;
}

} // namespace quilmo
