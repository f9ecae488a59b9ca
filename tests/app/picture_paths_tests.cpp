// SPDX-License-Identifier: GPL-3.0-or-later
// A picture's name as the running window gets it, by each way in: the settings file, another
// start's request, a drop and Image's File. A FIFO is answered at once with the open error; a name
// the settings file cannot keep is refused with nothing changed; a name that is not valid UTF-8
// is kept byte for byte.

#include "app_fixture.h"
#include "fifo_watch.h"

#include "app/object_names.h"
#include "game/settings_file.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDropEvent>
#include <QImage>
#include <QLabel>
#include <QMimeData>
#include <QUrl>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>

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

// How a picture's name reaches the running window.
enum class Way { HandedOver, Dropped, Dialog };

const char* nameOf(Way way) {
    switch (way) {
    case Way::HandedOver:
        return "handed over by another start";
    case Way::Dropped:
        return "dropped on the window";
    case Way::Dialog:
        return "chosen in Image's File";
    }
    return "";
}

// A file URL for a name in the file system's bytes, each byte outside the plain ones
// percent-encoded, as file managers put it in a drag.
QByteArray fileUrl(const std::string& path) {
    return "file://" + QByteArray::fromStdString(path).toPercentEncoding("/");
}

class PicturePaths : public AppTest {
protected:
    // Qt removes its temporary folder by names taken as text, which misses a name that is not
    // valid UTF-8: what the test made goes first, by its bytes.
    void TearDown() override {
        form.reset();
        std::error_code ignored;
        for (const auto& entry :
             std::filesystem::directory_iterator(dir.path().toStdString(), ignored))
            std::filesystem::remove_all(entry.path(), ignored);
        AppTest::TearDown();
    }

    // The test folder's path plus `name`, byte for byte.
    std::string bytePath(const std::string& name) const {
        return dir.path().toStdString() + "/" + name;
    }

    // A 4:3 BMP under a name of any bytes (Qt names files through text, so it is renamed there).
    std::string bmpAt(const std::string& name) {
        QImage image(120, 90, QImage::Format_RGB32);
        image.fill(Qt::darkCyan);
        EXPECT_TRUE(image.save(dir.filePath(QStringLiteral("made.bmp")), "BMP"));
        const std::string file = bytePath(name);
        EXPECT_EQ(std::rename(bytePath("made.bmp").c_str(), file.c_str()), 0) << name;
        return file;
    }

    std::string settingsBytes() const {
        std::ifstream in(bytePath("quilmo.dat"), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

    // Gives the window `name` by `way`, and waits until it has dealt with it.
    void give(MainWindow& f, Way way, const std::string& name) {
        switch (way) {
        case Way::HandedOver:
            f.openPictureWhenReady(name);
            ASSERT_TRUE(processUntil([&] { return !f.pictureWaiting(); }));
            break;
        case Way::Dropped: {
            QMimeData data;
            data.setData(QStringLiteral("text/uri-list"), fileUrl(name) + "\r\n");
            const QPointF at(100, 100);
            QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, &data, Qt::LeftButton,
                                  Qt::NoModifier);
            QCoreApplication::sendEvent(&f, &enter);
            ASSERT_TRUE(enter.isAccepted()) << "the drag was not taken";
            QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
            QCoreApplication::sendEvent(&f, &drop);
            break;
        }
        case Way::Dialog:
            // The dialog answers in text, as Qt's file dialog does.
            dialogs.pictureAnswers = {name};
            action(f, object_name::kImageFile)->trigger();
            break;
        }
    }

    // A game on a picture file, with its settings as the game writes them.
    MainWindow& startOn(const std::string& picture) {
        writeFile("quilmo.dat", "file\r\n" + picture + "\r\n3\r\n3\r\n0\r\n");
        MainWindow& f = start();
        EXPECT_TRUE(dialogs.errors.empty());
        return f;
    }
};

// ---- A FIFO named as the picture ----

TEST_F(PicturePaths, AFifoInTheSettingsFileIsAnsweredAtOnceAndTheGameGoesOn) {
    FifoWatch fifo(bytePath("pipe.jpg"));
    writeFile("quilmo.dat", "file\r\n" + fifo.path() + "\r\n3\r\n3\r\n0\r\n");
    MainWindow& f = start();
    EXPECT_FALSE(fifo.hadToRelease()) << "start-up waited on the FIFO";
    ASSERT_EQ(dialogs.errors.size(), 1u);
    EXPECT_EQ(dialogs.errors[0], "Cannot open file " + fifo.path() + ".");
    // The game goes on: a picture opens.
    const std::string good = bmpAt("good.bmp");
    give(f, Way::HandedOver, good);
    EXPECT_EQ(dialogs.errors.size(), 1u);
    EXPECT_EQ(f.imageName(), good);
}

TEST_F(PicturePaths, AFifoByEveryWayIntoTheRunningGameIsAnsweredAtOnce) {
    for (const Way way : {Way::HandedOver, Way::Dropped, Way::Dialog}) {
        SCOPED_TRACE(nameOf(way));
        const std::string good = bmpAt("good.bmp");
        MainWindow& f = startOn(good);
        FifoWatch fifo(bytePath("pipe.bmp"));
        give(f, way, fifo.path());
        EXPECT_FALSE(fifo.hadToRelease()) << "the game waited on the FIFO";
        ASSERT_EQ(dialogs.errors.size(), 1u);
        EXPECT_EQ(dialogs.errors[0], "Cannot open file " + fifo.path() + ".");
        EXPECT_EQ(f.imageName(), good) << "the source stays as it was";
        // Still answering: another picture opens.
        const std::string next = bmpAt("next.bmp");
        give(f, way, next);
        EXPECT_EQ(dialogs.errors.size(), 1u);
        EXPECT_EQ(f.imageName(), next);
        dialogs.errors.clear();
        form.reset();
        std::remove(fifo.path().c_str());
    }
}

// ---- Names that are no picture's, or that the settings file cannot keep ----

TEST_F(PicturePaths, ANameTheSettingsFileCannotKeepIsRefusedByEveryWayIn) {
    struct Bad {
        const char* what;
        std::string name;
        PictureNameFault fault;
        bool byDialog; // Qt's file dialog can give it (a NUL is in no file's name)
        bool byDrop;   // a drag can carry it (a folder is no picture to drop)
    };
    const Bad bads[] = {
        {"a line feed", "line\nbreak.bmp", PictureNameFault::LineOrFileEnd, true, true},
        {"a carriage return", "carriage\rreturn.bmp", PictureNameFault::LineOrFileEnd, true, true},
        {"a Ctrl+Z", "end\x1a of file.bmp", PictureNameFault::LineOrFileEnd, true, true},
        {"a NUL", std::string("good.bmp\0.bmp", 13), PictureNameFault::Nul, false, true},
        {"a folder's path", "album.bmp/", PictureNameFault::NoFileName, false, false},
    };
    for (const Way way : {Way::HandedOver, Way::Dropped, Way::Dialog}) {
        for (const Bad& bad : bads) {
            if ((way == Way::Dialog && !bad.byDialog) || (way == Way::Dropped && !bad.byDrop))
                continue;
            SCOPED_TRACE(std::string(bad.what) + ", " + nameOf(way));
            const std::string good = bmpAt("good.bmp");
            MainWindow& f = startOn(good);
            // A real picture stands under the bad name (or under the part before the NUL).
            const std::string name = bytePath(bad.name);
            if (bad.fault == PictureNameFault::LineOrFileEnd) bmpAt(bad.name);
            if (bad.fault == PictureNameFault::NoFileName) {
                ASSERT_TRUE(QDir(dir.path()).mkpath(QString::fromStdString(bad.name)));
            }
            give(f, way, name);
            ASSERT_EQ(dialogs.errors.size(), 1u);
            EXPECT_EQ(dialogs.errors[0], pictureNameRefusal(bad.fault));
            EXPECT_EQ(f.imageName(), good);
            EXPECT_EQ(label(f, object_name::kFileNameLabel)->text(), "good.bmp");
            f.saveSettings();
            EXPECT_EQ(settingsBytes(), "file\r\n" + good + "\r\n3\r\n3\r\n0\r\n");
            dialogs.errors.clear();
            form.reset();
        }
    }
}

// ---- Names that are not valid UTF-8 ----

TEST_F(PicturePaths, ANameThatIsNotUtf8OpensAndIsStoredByteForByte) {
    const std::string names[] = {
        "\xe9t\xe9.bmp",    // Latin-1
        "lone\x80.bmp",     // a continuation byte without its lead
        "euro\xe2\x82.bmp", // a sequence cut short
        "\xff\xfe mixed \xc3\xa9.bmp",
    };
    for (const Way way : {Way::HandedOver, Way::Dropped}) {
        for (const std::string& name : names) {
            SCOPED_TRACE(name + ", " + nameOf(way));
            writeNumbersSettings(3, 3, 0);
            MainWindow& f = start();
            const std::string picture = bmpAt(name);
            give(f, way, picture);
            EXPECT_TRUE(dialogs.errors.empty())
                << (dialogs.errors.empty() ? "" : dialogs.errors[0]);
            EXPECT_EQ(f.imageName(), picture);
            EXPECT_FALSE(f.pictures().isEmpty());
            f.saveSettings();
            EXPECT_EQ(settingsBytes(), "file\r\n" + picture + "\r\n3\r\n3\r\n0\r\n");
            dialogs.errors.clear();
            form.reset();
            // The next start opens it from the settings file.
            MainWindow& again = start();
            EXPECT_TRUE(dialogs.errors.empty());
            EXPECT_EQ(again.imageName(), picture);
            form.reset();
            std::remove(picture.c_str());
        }
    }
}

// Image's File shows the name as text, from which such a name does not come back whole: Cancel
// (which gives back the current name) opens the current picture again, under its own bytes.
TEST_F(PicturePaths, ImagesFileCancelledKeepsANameThatIsNotUtf8) {
    const std::string picture = bmpAt("\xe9t\xe9.bmp");
    MainWindow& f = startOn(picture);
    action(f, object_name::kImageFile)->trigger();
    ASSERT_EQ(dialogs.pictureDialogs.size(), 1u);
    EXPECT_TRUE(dialogs.errors.empty()) << (dialogs.errors.empty() ? "" : dialogs.errors[0]);
    EXPECT_EQ(f.imageName(), picture);
    f.saveSettings();
    EXPECT_EQ(settingsBytes(), "file\r\n" + picture + "\r\n3\r\n3\r\n0\r\n");
}

} // namespace
} // namespace quilmo::test
