// SPDX-License-Identifier: GPL-3.0-or-later
// Another start of the game: the request travelling over the local socket, the one game that
// listens, and what the running window does with a request (comes to the front, restores a pause,
// opens the picture as Image's File would).

#include "app_fixture.h"

#include "app/best_times_dialog.h"
#include "app/object_names.h"
#include "app/single_game.h"
#include "test_access.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLocalServer>
#include <QMenu>
#include <QPushButton>
#include <QTimer>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#include <thread>

namespace quilmo::test {
namespace {

// Runs the event loop until `done` holds or five seconds have passed.
template <typename Condition> bool processUntil(Condition done) {
    QDeadlineTimer deadline(5000);
    while (!done()) {
        if (deadline.hasExpired()) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return true;
}

// ---- The request on the wire ----

TEST(GameRequest, TravelsWhole) {
    const std::vector<GameRequest> requests = {
        {},
        {"/home/ann/sea.jpg", {}},
        {std::string("/odd\0name\xff.bmp", 15), "token-123"},
    };
    for (const GameRequest& request : requests) {
        GameRequest back;
        ASSERT_TRUE(SingleGame::decode(SingleGame::encode(request), back)) << request.picture;
        EXPECT_EQ(back, request);
    }
}

TEST(GameRequest, PartsAndStrangersAreNoRequest) {
    const QByteArray whole = SingleGame::encode({"/home/ann/sea.jpg", "t"});
    GameRequest back;
    for (qsizetype size = 0; size < whole.size(); ++size)
        EXPECT_FALSE(SingleGame::decode(whole.left(size), back)) << size << " bytes";
    QByteArray stranger = whole;
    stranger[0] = 'X';
    EXPECT_FALSE(SingleGame::decode(stranger, back));
    EXPECT_FALSE(SingleGame::decode("GET / HTTP/1.1\r\n\r\n", back));
}

// ---- One game per folder ----

class OneGame : public ::testing::Test {
protected:
    // The data folder the games play in.
    QString folder() const { return dir.path(); }

    // A second start in its own thread, as another process would be: the first game must go on
    // answering meanwhile.
    SingleGame::Claim secondStart(const GameRequest& request) {
        SingleGame::Claim claim = SingleGame::Claim::First;
        bool finished = false;
        std::thread second([&] {
            SingleGame other(folder());
            claim = other.claim(request);
            finished = true;
        });
        const bool answered = processUntil([&] { return finished; });
        second.join();
        EXPECT_TRUE(answered) << "the second start did not end";
        return claim;
    }

    QTemporaryDir dir;
};

TEST_F(OneGame, TheFirstListensAndALaterStartHandsItsRequestOver) {
    SingleGame first(folder());
    ASSERT_EQ(first.claim({}), SingleGame::Claim::First);
    ASSERT_TRUE(first.isListening());
    std::vector<GameRequest> received;
    first.setReceiver([&](const GameRequest& r) { received.push_back(r); });

    EXPECT_EQ(secondStart({"/pictures/sea.jpg", "tok"}), SingleGame::Claim::HandedOver);
    ASSERT_TRUE(processUntil([&] { return received.size() == 1; }));
    EXPECT_EQ(received[0], (GameRequest{"/pictures/sea.jpg", "tok"}));
    EXPECT_EQ(secondStart({}), SingleGame::Claim::HandedOver);
    ASSERT_TRUE(processUntil([&] { return received.size() == 2; }));
    EXPECT_EQ(received[1], GameRequest{});
}

TEST_F(OneGame, RequestsBeforeTheWindowWaitForIt) {
    SingleGame first(folder());
    ASSERT_EQ(first.claim({}), SingleGame::Claim::First);
    EXPECT_EQ(secondStart({"/a.bmp", {}}), SingleGame::Claim::HandedOver);
    EXPECT_EQ(secondStart({"/b.bmp", {}}), SingleGame::Claim::HandedOver);
    QCoreApplication::processEvents();
    std::vector<std::string> received;
    first.setReceiver([&](const GameRequest& r) { received.push_back(r.picture); });
    EXPECT_EQ(received, (std::vector<std::string>{"/a.bmp", "/b.bmp"}));
}

// A game that was killed leaves its socket file; nobody answers there.
TEST_F(OneGame, AStaleSocketIsReplaced) {
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(fd, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QString socketPath = SingleGame::socketPathFor(folder());
    const QByteArray path = QFile::encodeName(socketPath);
    std::memcpy(address.sun_path, path.constData(), static_cast<size_t>(path.size()));
    ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    ::close(fd); // bound, never listening: what a dead game leaves
    ASSERT_TRUE(QFile::exists(socketPath));

    SingleGame game(folder());
    EXPECT_EQ(game.claim({"/sea.jpg", {}}), SingleGame::Claim::First);
    EXPECT_TRUE(game.isListening());
    EXPECT_EQ(game.socketPath(), socketPath);
    std::vector<GameRequest> received;
    game.setReceiver([&](const GameRequest& r) { received.push_back(r); });
    EXPECT_EQ(secondStart({}), SingleGame::Claim::HandedOver);
    EXPECT_TRUE(processUntil([&] { return received.size() == 1; }));
}

// A game that stops listening on its way out sends later starts on to become the game.
TEST_F(OneGame, AGameOnItsWayOutTakesNoRequest) {
    SingleGame first(folder());
    ASSERT_EQ(first.claim({}), SingleGame::Claim::First);
    first.stopListening();
    SingleGame next(folder());
    EXPECT_EQ(next.claim({}), SingleGame::Claim::First);
    EXPECT_TRUE(next.isListening());
}

TEST(SocketPath, InTheRuntimeFolderByTheDataFolderElseInTheDataFolder) {
    QTemporaryDir runtime;
    QTemporaryDir data;
    const QByteArray old = qgetenv("XDG_RUNTIME_DIR");
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
    const QString path = SingleGame::socketPathFor(data.path());
    EXPECT_TRUE(path.startsWith(runtime.path() + QStringLiteral("/quilmo-"))) << path.toStdString();
    EXPECT_EQ(SingleGame::socketPathFor(data.path() + QStringLiteral("/.")), path)
        << "one folder, one socket";
    QTemporaryDir otherData;
    EXPECT_NE(SingleGame::socketPathFor(otherData.path()), path);
    // A runtime folder that anyone else may write in, or that is someone else's, could hold
    // another user's listener under the game's name: the data folder is used instead.
    struct Unsafe {
        const char* what;
        mode_t mode;
        bool foreign;
    };
    const Unsafe unsafe[] = {{"open to the group", 0770, false}, {"open to all", 0777, false},
                             {"shared like /tmp", 01777, false}, {"readable by all", 0755, false},
                             {"read-only", 0500, false},         {"another user's", 0700, true}};
    const QByteArray runtimeName = QFile::encodeName(runtime.path());
    for (const Unsafe& folder : unsafe) {
        if (folder.foreign && ::geteuid() != 0) continue;
        ASSERT_EQ(::chmod(runtimeName.constData(), folder.mode), 0);
        if (folder.foreign) {
            ASSERT_EQ(::chown(runtimeName.constData(), 65534, 65534), 0);
        }
        EXPECT_EQ(SingleGame::socketPathFor(data.path()).toStdString(),
                  data.filePath(QStringLiteral("quilmo.socket")).toStdString())
            << folder.what;
        ASSERT_EQ(::chown(runtimeName.constData(), ::geteuid(), ::getegid()), 0);
        ASSERT_EQ(::chmod(runtimeName.constData(), 0700), 0);
    }
    EXPECT_EQ(SingleGame::socketPathFor(data.path()), path) << "private again";
    qputenv("XDG_RUNTIME_DIR", "relative/run");
    EXPECT_EQ(SingleGame::socketPathFor(data.path()),
              data.filePath(QStringLiteral("quilmo.socket")));
    qunsetenv("XDG_RUNTIME_DIR");
    EXPECT_EQ(SingleGame::socketPathFor(data.path()),
              data.filePath(QStringLiteral("quilmo.socket")));
    qputenv("XDG_RUNTIME_DIR", old);
}

// ---- The running window ----

class HandOver : public AppTest {
protected:
    MainWindow& startNumbers() {
        writeNumbersSettings(3, 3, 0);
        MainWindow& f = start();
        EXPECT_TRUE(dialogs.errors.empty());
        bestTimesDialog = std::make_unique<BestTimesDialog>();
        f.setBestTimesDialog(bestTimesDialog.get());
        return f;
    }
    std::string bmp(const std::string& name) {
        QImage image(120, 90, QImage::Format_RGB32);
        image.fill(Qt::darkCyan);
        EXPECT_TRUE(image.save(QString::fromStdString(path(name)), "BMP"));
        return path(name);
    }
    void TearDown() override {
        form.reset();
        bestTimesDialog.reset();
        AppTest::TearDown();
    }
    std::unique_ptr<BestTimesDialog> bestTimesDialog;
};

TEST_F(HandOver, APictureOpensAsImagesFileOpensIt) {
    MainWindow& f = startNumbers();
    startButton(f)->click(); // a timed game under way
    const std::string picture = bmp("handed.bmp");
    f.openPictureWhenReady(picture);
    EXPECT_EQ(f.imageName(), "") << "never inside the call: from the event loop";
    ASSERT_TRUE(processUntil([&] { return !f.pictureWaiting(); }));
    EXPECT_TRUE(dialogs.errors.empty());
    EXPECT_TRUE(dialogs.pictureDialogs.empty()) << "no dialog: the file is chosen already";
    EXPECT_EQ(f.imageName(), picture);
    EXPECT_TRUE(action(f, object_name::kFileSource)->isChecked());
    EXPECT_FALSE(action(f, object_name::kNumbersSource)->isChecked());
    EXPECT_EQ(label(f, object_name::kFileNameLabel)->text(), "handed.bmp");
    EXPECT_FALSE(label(f, object_name::kFileNameLabel)->isHidden());
    EXPECT_TRUE(action(f, object_name::kShowImage)->isEnabled());
    EXPECT_FALSE(f.gameOn());
    EXPECT_EQ(startButton(f)->text(), "Start");
    EXPECT_TRUE(isSolved(TestAccess::board(f)));
    EXPECT_NE(f.pictures().tileWidth, f.pictures().tileHeight) << "the picture's 4:3 tiles";
}

// A picture that cannot be read: one error box, and the game's source as it was, so that the
// settings written at exit name no broken picture. The same holds for Image's File, which takes
// the same path.
TEST_F(HandOver, APictureThatFailsLeavesTheSourceAsItWas) {
    struct Case {
        const char* what;
        std::string bytes;
        std::string name;
        std::string error;
    };
    const std::vector<Case> cases = {
        {"a PNG", std::string("\x89PNG\r\n\x1a\n", 8) + std::string(64, 'x'), "shot.png",
         "Bitmap image is not valid."},
        {"a damaged JPEG", "\xff\xd8\xff\xe0 not much else", "broken.jpg", ""},
        {"a missing file", "", "missing.bmp", "Cannot open file "},
    };
    for (const bool viaDialog : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.what) +
                         (viaDialog ? ", chosen in the dialog" : ", handed over"));
            const std::string good = bmp("good.bmp");
            writeFile("quilmo.dat", "file\r\n" + good + "\r\n3\r\n3\r\n0\r\n");
            MainWindow& f = start();
            ASSERT_TRUE(dialogs.errors.empty());
            const QImage before = f.pictures().shown;
            if (!c.bytes.empty()) writeFile(c.name, c.bytes);
            if (viaDialog) {
                dialogs.pictureAnswers = {path(c.name)};
                action(f, object_name::kImageFile)->trigger();
            } else {
                f.openPictureWhenReady(path(c.name));
                ASSERT_TRUE(processUntil([&] { return !f.pictureWaiting(); }));
            }
            ASSERT_EQ(dialogs.errors.size(), 1u);
            if (!c.error.empty()) {
                EXPECT_EQ(dialogs.errors[0],
                          c.error == "Cannot open file " ? c.error + path(c.name) + "." : c.error);
            }
            EXPECT_EQ(f.imageName(), good);
            EXPECT_EQ(label(f, object_name::kFileNameLabel)->text(), "good.bmp");
            EXPECT_TRUE(action(f, object_name::kFileSource)->isChecked());
            EXPECT_EQ(f.pictures().shown, before) << "the old picture stays";
            f.saveSettings();
            EXPECT_EQ(readFile("quilmo.dat"), "file\r\n" + good + "\r\n3\r\n3\r\n0\r\n");
            dialogs.errors.clear();
            form.reset();
        }
    }
}

// In numbers mode a failed picture leaves numbers mode: the tick, the hidden title, Show Image.
TEST_F(HandOver, AFailedPictureInNumbersModeStaysInNumbersMode) {
    MainWindow& f = startNumbers();
    f.openPictureWhenReady(path("missing.bmp"));
    ASSERT_TRUE(processUntil([&] { return !f.pictureWaiting(); }));
    ASSERT_EQ(dialogs.errors.size(), 1u);
    EXPECT_TRUE(action(f, object_name::kNumbersSource)->isChecked());
    EXPECT_FALSE(action(f, object_name::kFileSource)->isChecked());
    EXPECT_TRUE(label(f, object_name::kFileNameLabel)->isHidden());
    EXPECT_FALSE(action(f, object_name::kShowImage)->isEnabled());
    EXPECT_EQ(f.imageName(), "");
}

// During a solve Image's File cannot be chosen: the picture waits until it can.
TEST_F(HandOver, APictureWaitsForTheSolveToEnd) {
    MainWindow& f = startNumbers();
    f.onMixAgainTriggered();
    f.onSolveTriggered();
    f.onSolveTriggered(); // paused playback: the Options menu stays off until New
    ASSERT_FALSE(menu(f, object_name::kOptionsMenu)->menuAction()->isEnabled());
    f.openPictureWhenReady(bmp("later.bmp"));
    // It looks again now and then, and finds the menu still off.
    auto* retry = f.findChild<QTimer*>(QStringLiteral("pictureRetry"));
    ASSERT_NE(retry, nullptr);
    int looks = 0;
    QObject::connect(retry, &QTimer::timeout, [&] { ++looks; });
    ASSERT_TRUE(processUntil([&] { return looks >= 2; }));
    EXPECT_TRUE(f.pictureWaiting());
    EXPECT_EQ(f.imageName(), "");
    f.onNewTriggered();
    ASSERT_TRUE(processUntil([&] { return !f.pictureWaiting(); }));
    EXPECT_EQ(label(f, object_name::kFileNameLabel)->text(), "later.bmp");
    EXPECT_EQ(f.solveState(), 0);
}

// Another start brings the window back however it went to the task bar: by a pause, which the
// time away does not count, or by the player's own minimise, during which the clock runs on.
TEST_F(HandOver, ComingToTheFrontRestoresAWindowMinimisedByHandOrByAPause) {
    struct Case {
        const char* what;
        bool pause;
        int secondsAway;
        const char* shown; // Start's caption a second after the return
    };
    const Case cases[] = {
        {"a pause, five minutes away", true, 300, "00:06"},
        {"a pause, a minute away", true, 60, "00:06"},
        {"minimised by hand, a minute away", false, 60, "01:06"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MainWindow& f = startNumbers();
        f.show();
        startButton(f)->click();
        tick(f, 5);
        if (c.pause)
            startButton(f)->click();
        else
            f.showMinimized();
        QCoreApplication::processEvents();
        ASSERT_TRUE(f.isMinimized());
        EXPECT_EQ(f.isOnBreak(), c.pause);
        EXPECT_EQ(clockTimer(f)->isActive(), !c.pause);
        if (c.pause)
            clockNow += c.secondsAway * kSecond; // away: not counted
        else
            tick(f, c.secondsAway);
        f.comeToFront();
        QCoreApplication::processEvents();
        EXPECT_FALSE(f.isMinimized());
        EXPECT_FALSE(f.isOnBreak());
        EXPECT_TRUE(clockTimer(f)->isActive());
        tick(f, 1);
        EXPECT_EQ(startButton(f)->text(), c.shown);
        f.hide();
        form.reset();
    }
}

// Where the window system never says the window was restored, its next activation does.
TEST_F(HandOver, APausedGameGoesOnWhenTheWindowIsNextActivated) {
    MainWindow& f = startNumbers();
    f.show();
    startButton(f)->click();
    tick(f, 5);
    startButton(f)->click(); // pause
    ASSERT_FALSE(clockTimer(f)->isActive());
    // The window system takes the window away: minimised, and the focus gone with it.
    QCoreApplication::processEvents();
    QApplication::setActiveWindow(nullptr);
    clockNow += 300 * kSecond;
    QApplication::setActiveWindow(&f);
    QCoreApplication::processEvents();
    if (!f.isActiveWindow()) GTEST_SKIP() << "this platform cannot activate a window";
    EXPECT_FALSE(f.isOnBreak());
    EXPECT_FALSE(f.isMinimized()) << "so the next pause minimises it again";
    EXPECT_TRUE(clockTimer(f)->isActive());
    tick(f, 1);
    EXPECT_EQ(startButton(f)->text(), "00:06");
    f.hide();
}

// An activation without a pause is no restore: the part of a second since the last tick counts.
TEST_F(HandOver, AnActivationDuringAGameChangesNothing) {
    MainWindow& f = startNumbers();
    f.show();
    startButton(f)->click();
    tick(f, 5);
    clockNow += 0.9 * kSecond;
    QApplication::setActiveWindow(&f);
    QCoreApplication::processEvents();
    clockNow += 0.2 * kSecond;
    f.onClockTick();
    EXPECT_EQ(startButton(f)->text(), "00:06");
    f.hide();
}

} // namespace
} // namespace quilmo::test
