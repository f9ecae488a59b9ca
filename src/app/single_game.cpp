// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/single_game.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDataStream>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QLocalSocket>
#include <QSocketNotifier>
#include <QThread>
#include <QTimer>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>
#include <utility>

namespace quilmo {

namespace {

constexpr quint32 kMagic = 0x514c4d4f; // "QLMO"
constexpr quint8 kVersion = 1;
// A request holds a path and a token: anything longer is not one.
constexpr qint64 kMaxRequestBytes = 64 * 1024;
// How long a start waits for a game that holds the folder but has not said yet where it listens:
// one that is just starting up.
constexpr int kStartingMs = 10000;
// How long a start goes on trying a socket the game named but that does not answer: the game may
// be on its way out and about to let the folder go.
constexpr int kUnansweredMs = 3000;
constexpr int kPollMs = 50;
constexpr int kConnectMs = 2000;
constexpr int kWriteMs = 2000;
// How long a second start waits for the game's word that it took the request. A game in the
// middle of a slide or a big picture answers late but still reads the request from the socket.
constexpr int kAnswerMs = 5000;
// A game that ends while a request is on its way makes the start try again, from the beginning.
constexpr int kAttempts = 3;
constexpr char kTaken = 'k';

// A start writes its whole request at once, so a connection that has not brought one within this
// time never will; and only this many wait at a time, the oldest making room for a new one. So no
// client can make the game run out of descriptors by connecting and saying nothing.
constexpr int kRequestMs = 1500;
constexpr int kMaxConnections = 16;
// Connections taken at a time before the event loop reads the requests of those taken.
constexpr int kAcceptBatch = 4;
// How long the listener rests when the process has no descriptor left to give a connection.
constexpr int kAcceptRetryMs = 100;
constexpr int kBacklog = 64;

// The longest socket path a Unix socket address holds.
constexpr int kMaxSocketPath = 107;

QString dataFolderSocket(const QString& folder) {
    return QDir(folder).absoluteFilePath(QStringLiteral("quilmo.socket"));
}

// A folder only this user may use, as the XDG base directory rules demand of the runtime folder:
// anyone else who could write there could put a listener of their own under the game's name.
bool privateFolder(const QString& path) {
    if (!QDir::isAbsolutePath(path)) return false;
    struct stat info {};
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 && S_ISDIR(info.st_mode) &&
           info.st_uid == ::geteuid() && (info.st_mode & 0777) == 0700;
}

// The other end of a local connection runs as this user. Checked on both sides: the start hands
// its picture and token to nobody else, and the game takes orders from nobody else.
bool peerIsThisUser(qintptr fd) {
    ucred peer{};
    socklen_t size = sizeof peer;
    return fd >= 0 &&
           ::getsockopt(static_cast<int>(fd), SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0 &&
           size == sizeof peer && peer.uid == ::geteuid();
}

QString unreachableText(const QString& folder) {
    return QCoreApplication::translate(
               "quilmo::SingleGame",
               "quilmo is already running on the settings and best times in %1, but it cannot be "
               "reached to come to the front. Switch to that game, or end it and start quilmo "
               "again.")
        .arg(QDir::toNativeSeparators(folder));
}

// What the game wrote into the lock file: where it listens.
struct Record {
    enum { Starting, NoSocket, Socket } state = Starting;
    QString socketPath;
};

Record readRecord(int fd) {
    char bytes[4096];
    const ssize_t size = ::pread(fd, bytes, sizeof bytes, 0);
    Record record;
    // Only a whole line is the game's word; anything less is still being written.
    if (size <= 0 || bytes[size - 1] != '\n') return record;
    if (size == 1) {
        record.state = Record::NoSocket;
    } else {
        record.state = Record::Socket;
        record.socketPath = QFile::decodeName(QByteArray(bytes, static_cast<qsizetype>(size - 1)));
    }
    return record;
}

void writeRecord(int fd, const QString& socketPath) {
    const QByteArray line = QFile::encodeName(socketPath) + '\n';
    if (::ftruncate(fd, 0) != 0) return;
    qsizetype done = 0;
    while (done < line.size()) {
        const ssize_t put = ::pwrite(fd, line.constData() + done,
                                     static_cast<size_t>(line.size() - done), done);
        if (put < 0 && errno == EINTR) continue;
        if (put <= 0) return;
        done += put;
    }
}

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
    if (privateFolder(runtime) && QFile::encodeName(inRuntime).size() <= kMaxSocketPath)
        return inRuntime;
    return dataFolderSocket(folder);
}

SingleGame::SingleGame(QString dataFolder, QObject* parent)
    : QObject(parent), m_folder(std::move(dataFolder)) {}

SingleGame::~SingleGame() {
    stopListening();
}

SingleGame::Claim SingleGame::claim(const GameRequest& request) {
    const QByteArray lockPath =
        QFile::encodeName(QDir(m_folder).absoluteFilePath(QString::fromLatin1(kLockFileName)));
    m_lockFd = ::open(lockPath.constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (m_lockFd < 0) return claimWithoutLock(request);

    const QDeadlineTimer starting(kStartingMs);
    QDeadlineTimer unanswered(QDeadlineTimer::Forever);
    for (;;) {
        // The kernel lets the lock go when the process ends however it ends, so a killed game
        // leaves no claim behind.
        if (::flock(m_lockFd, LOCK_EX | LOCK_NB) == 0) {
            becomeGame();
            return Claim::First;
        }
        if (errno != EWOULDBLOCK && errno != EINTR) {
            // A file system without locks.
            ::close(std::exchange(m_lockFd, -1));
            return claimWithoutLock(request);
        }
        const Record record = readRecord(m_lockFd);
        if (record.state == Record::NoSocket) break;
        if (record.state == Record::Socket) {
            const Offer answer = offer(record.socketPath, request);
            if (answer == Offer::Taken) {
                ::close(std::exchange(m_lockFd, -1));
                return Claim::HandedOver;
            }
            if ((answer == Offer::NoGame || answer == Offer::Stranger) && unanswered.isForever())
                unanswered.setRemainingTime(kUnansweredMs);
        }
        if (starting.hasExpired() || unanswered.hasExpired()) break;
        QThread::msleep(kPollMs);
    }
    ::close(std::exchange(m_lockFd, -1));
    m_refusal = unreachableText(QDir(m_folder).absolutePath());
    return Claim::Unreachable;
}

// A folder that takes no lock file cannot take the game's files either; the game there is found
// by its socket alone.
SingleGame::Claim SingleGame::claimWithoutLock(const GameRequest& request) {
    const QString path = socketPathFor(m_folder);
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        const Offer answer = offer(path, request);
        if (answer == Offer::Taken) return Claim::HandedOver;
        if (answer != Offer::GameEnded) break;
    }
    listenAt(path);
    return Claim::First;
}

void SingleGame::becomeGame() {
    // Whatever the file says was written by a game that has ended; a start that reads it from
    // now on waits for this game's word. (Should the file keep the old word, a start finds
    // nobody on that socket and keeps trying until the new word is there.)
    [[maybe_unused]] const int emptied = ::ftruncate(m_lockFd, 0);
    const QString preferred = socketPathFor(m_folder);
    if (!listenAt(preferred) && preferred != dataFolderSocket(m_folder))
        listenAt(dataFolderSocket(m_folder));
    // Even without a socket the game keeps the folder, and says so to later starts.
    writeRecord(m_lockFd, m_socketPath);
}

SingleGame::Offer SingleGame::offer(const QString& socketPath, const GameRequest& request) {
    QLocalSocket socket;
    socket.connectToServer(socketPath);
    if (!socket.waitForConnected(kConnectMs)) return Offer::NoGame;
    if (!peerIsThisUser(socket.socketDescriptor())) {
        socket.abort();
        return Offer::Stranger;
    }
    socket.write(encode(request));
    while (socket.bytesToWrite() > 0)
        if (!socket.waitForBytesWritten(kWriteMs)) break;
    if (socket.waitForReadyRead(kAnswerMs)) return Offer::Taken;
    // Still connected: the game is busy and reads the request when it gets to it. Cut off: it
    // ended before it could read it.
    return socket.state() == QLocalSocket::ConnectedState ? Offer::Taken : Offer::GameEnded;
}

bool SingleGame::listenAt(const QString& path) {
    const QByteArray name = QFile::encodeName(path);
    if (name.isEmpty() || name.size() > kMaxSocketPath) return false;
    struct stat info {};
    if (::lstat(name.constData(), &info) == 0) {
        // A socket there was left by a game that was killed: only the holder of the folder's lock
        // listens on this name. Anything else under the name is not the game's to remove.
        if (!S_ISSOCK(info.st_mode)) return false;
        ::unlink(name.constData());
    }
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0) return false;
    // On Linux the socket's own mode becomes that of the file bind makes: the player's alone,
    // with no moment in which anyone else could connect.
    ::fchmod(fd, 0600);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, name.constData(), static_cast<size_t>(name.size()));
    if (::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
        ::listen(fd, kBacklog) != 0 || ::lstat(name.constData(), &info) != 0) {
        ::close(fd);
        return false;
    }
    m_listener = fd;
    m_socketPath = path;
    m_socketInode = info.st_ino;
    m_notifier = new QSocketNotifier(fd, QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &SingleGame::acceptConnections);
    m_reserve = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
    return true;
}

// Connections are taken here rather than by QLocalServer, which closes its socket and removes its
// file when the process runs out of descriptors: the next start would then become a second game.
void SingleGame::acceptConnections() {
    for (int taken = 0; taken < kAcceptBatch && m_listener >= 0;) {
        const int fd = ::accept4(m_listener, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (fd >= 0) {
            takeConnection(fd);
            ++taken;
            continue;
        }
        const int error = errno;
        if (error == EAGAIN || error == EWOULDBLOCK) return;
        if (error == EINTR || error == ECONNABORTED || error == EPROTO) continue;
        if (error == EMFILE || error == ENFILE || error == ENOBUFS || error == ENOMEM) {
            // Out of descriptors: the oldest connection still waiting makes room, or else the one
            // kept in reserve does.
            if (!m_connections.isEmpty()) {
                dropConnection(m_connections.first());
                continue;
            }
            if (m_reserve >= 0) {
                ::close(std::exchange(m_reserve, -1));
                continue;
            }
        }
        // Nothing to free now: look again shortly rather than spin, and keep the socket.
        m_notifier->setEnabled(false);
        QTimer::singleShot(kAcceptRetryMs, this, [this] {
            if (m_notifier) m_notifier->setEnabled(true);
        });
        return;
    }
}

void SingleGame::takeConnection(int fd) {
    if (!peerIsThisUser(fd)) {
        ::close(fd);
        return;
    }
    auto* socket = new QLocalSocket(this);
    if (!socket->setSocketDescriptor(fd)) {
        ::close(fd);
        delete socket;
        return;
    }
    m_connections.append(socket);
    auto* deadline = new QTimer(socket);
    deadline->setSingleShot(true);
    connect(deadline, &QTimer::timeout, this, [this, socket] {
        if (m_connections.contains(socket)) dropConnection(socket);
    });
    deadline->start(kRequestMs);
    connect(socket, &QLocalSocket::readyRead, this, [this, socket] { readFrom(socket); });
    connect(socket, &QLocalSocket::disconnected, this, [this, socket] { forget(socket); });
    if (m_connections.size() > kMaxConnections) dropConnection(m_connections.first());
}

void SingleGame::dropConnection(QLocalSocket* socket) {
    socket->abort();
    forget(socket);
}

void SingleGame::forget(QLocalSocket* socket) {
    m_connections.removeOne(socket);
    socket->disconnect(this);
    socket->deleteLater();
    // None waiting: the reserve descriptor, given up when there was none left, can be had again.
    if (m_connections.isEmpty() && m_reserve < 0 && m_listener >= 0)
        m_reserve = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
}

void SingleGame::closeListener() {
    delete m_notifier;
    if (m_listener < 0) return;
    ::close(std::exchange(m_listener, -1));
    // The file is removed only while it is still the one this game made.
    struct stat info {};
    const QByteArray name = QFile::encodeName(m_socketPath);
    if (::lstat(name.constData(), &info) == 0 && info.st_ino == m_socketInode)
        ::unlink(name.constData());
}

void SingleGame::stopListening() {
    closeListener();
    for (QLocalSocket* socket : std::exchange(m_connections, {})) {
        socket->disconnect(this);
        socket->abort();
        socket->deleteLater();
    }
    if (m_reserve >= 0) ::close(std::exchange(m_reserve, -1));
    // Closing the lock file lets the folder go.
    if (m_lockFd >= 0) ::close(std::exchange(m_lockFd, -1));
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

void SingleGame::readFrom(QLocalSocket* socket) {
    // A request is read whole before anything is done with it; the bytes wait in the socket.
    if (socket->bytesAvailable() > kMaxRequestBytes) {
        dropConnection(socket);
        return;
    }
    GameRequest request;
    if (!decode(socket->peek(kMaxRequestBytes + 1), request)) return;
    // Answered: it no longer counts among those waiting, and ends itself once the answer is out.
    m_connections.removeOne(socket);
    socket->disconnect(this);
    connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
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
