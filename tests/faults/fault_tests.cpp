// SPDX-License-Identifier: GPL-3.0-or-later
// Saving the player's two files when the disk, the folder or the file itself lets the game down,
// at every place the game saves: Exit, closing the main window, closing the best-time dialog and
// a new best time. Each case checks the error box's text, that the game goes on (the window stays
// open, the dialog stays or is not shown, a further command works) and that the old file is
// byte for byte what it was.

#include "app_fixture.h"
#include "isolated_run.h"

#include "app/best_times_dialog.h"
#include "app/board_widget.h"
#include "app/object_names.h"
#include "board/board.h"
#include "numbers_settings.h"
#include "test_access.h"

#include <QAction>
#include <QPushButton>
#include <QTimer>

#include <cctype>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace quilmo::test {
namespace {

namespace fs = std::filesystem;

// The files as they stand before the fault. Both differ from anything the game writes (a blank
// before the speed, a "-" for a time, a line too many), so a write that went through shows.
const std::string kOldSettings = "numbers\r\n\r\n2\r\n2\r\n 0\r\nold\r\n";
const std::string kOldBestTimes =
    "9\r\n-\r\n-\r\n-\r\n4\r\n-\r\n-\r\n-\r\n25\r\n-\r\n-\r\n-\r\nold\r\n";

std::string readBytes(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void writeBytes(const std::string& file, const std::string& bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << bytes;
    ASSERT_TRUE(out.good()) << file;
}

// Where the game saves.
enum class Trigger { Exit, CloseWindow, CloseBestTimeDialog, NewBestTime };

struct TriggerCase {
    const char* name;
    Trigger trigger;
    const char* file; // the file that trigger writes
};

const TriggerCase kTriggers[] = {
    {"Exit", Trigger::Exit, "quilmo.dat"},
    {"closing the main window", Trigger::CloseWindow, "quilmo.dat"},
    {"closing the best-time dialog", Trigger::CloseBestTimeDialog, "hs.dat"},
    {"a new best time", Trigger::NewBestTime, "hs.dat"},
};

// What goes wrong, done to the game's folder after start-up.
struct FaultCase {
    const char* name;
    Isolation isolation;
    bool onTmpfs; // the game's folder is a small tmpfs of its own
    // Breaks the folder; `file` is the one the trigger will write, `keep` a folder outside.
    std::function<void(const std::string& folder, const std::string& file, const std::string& keep)>
        apply;
    const char* error; // the error box's text; nullptr: the save goes through
    // Where the old file's bytes are to be found afterwards, from the folder and the file's name.
    std::function<std::string(const std::string& folder, const std::string& keep,
                              const std::string& name)>
        oldFileAt;
};

void PrintTo(const FaultCase& fault, std::ostream* os) {
    *os << fault.name;
}

std::string sameFile(const std::string& folder, const std::string&, const std::string& name) {
    return folder + "/" + name;
}

const FaultCase kFaults[] = {
    {"read-only file system", Isolation::PrivateMounts, true,
     [](const std::string& folder, const std::string&, const std::string&) {
         remountReadOnly(folder);
     },
     "File access denied.", sameFile},
    {"disk full", Isolation::PrivateMounts, true,
     [](const std::string& folder, const std::string&, const std::string&) {
         fillFileSystem(folder);
     },
     "Disk full.", sameFile},
    {"folder removed", Isolation::Unprivileged, false,
     [](const std::string& folder, const std::string&, const std::string& keep) {
         // Hard links keep the old files' bytes where the test can still read them.
         for (const char* name : {"quilmo.dat", "hs.dat"}) {
             ASSERT_EQ(::link((folder + "/" + name).c_str(), (keep + "/" + name).c_str()), 0);
             ASSERT_EQ(::unlink((folder + "/" + name).c_str()), 0);
         }
         ASSERT_EQ(::rmdir(folder.c_str()), 0) << std::strerror(errno);
     },
     "File not found.",
     [](const std::string&, const std::string& keep, const std::string& name) {
         return keep + "/" + name;
     }},
    {"file replaced by a folder", Isolation::Unprivileged, false,
     [](const std::string&, const std::string& file, const std::string& keep) {
         ASSERT_EQ(
             ::rename(file.c_str(), (keep + "/" + fs::path(file).filename().string()).c_str()), 0);
         ASSERT_EQ(::mkdir(file.c_str(), 0755), 0);
         writeBytes(file + "/inside", "kept");
     },
     "I/O error 21.",
     [](const std::string&, const std::string& keep, const std::string& name) {
         return keep + "/" + name;
     }},
    {"read-only folder, read-only file", Isolation::Unprivileged, false,
     [](const std::string& folder, const std::string& file, const std::string&) {
         ASSERT_EQ(::chmod(file.c_str(), 0444), 0);
         ASSERT_EQ(::chmod(folder.c_str(), 0555), 0);
     },
     "File access denied.", sameFile},
    // The folder refuses a new file but the file itself may be written: the save goes through.
    {"read-only folder, writable file", Isolation::Unprivileged, false,
     [](const std::string& folder, const std::string&, const std::string&) {
         ASSERT_EQ(::chmod(folder.c_str(), 0555), 0);
     },
     nullptr, sameFile},
};

class SaveFaults : public AppTest, public ::testing::WithParamInterface<FaultCase> {
protected:
    void TearDown() override {
        form.reset();
        bestTimesDialog.reset();
        AppTest::TearDown();
    }

    // A 2 x 2 numbers game in `folder`, with a slot for its 4 tiles that any time beats, brought
    // to the moment just before `trigger` saves.
    MainWindow& prepareGame(const std::string& folder, Trigger trigger) {
        writeBytes(folder + "/quilmo.dat", kOldSettings);
        writeBytes(folder + "/hs.dat", kOldBestTimes);
        EXPECT_TRUE(QDir::setCurrent(QString::fromStdString(folder)));
        dialogs = ScriptedDialogs{};
        MainWindow& f = start();
        EXPECT_TRUE(dialogs.errors.empty());
        bestTimesDialog = std::make_unique<BestTimesDialog>();
        f.setBestTimesDialog(bestTimesDialog.get());
        if (trigger == Trigger::CloseBestTimeDialog) f.onShowBestTimeTriggered();
        if (trigger == Trigger::NewBestTime) {
            startButton(f)->click();
            Board& b = TestAccess::board(f);
            resetBoard(b);
            moveTile(b, b.cols - 1, b.rows, b.cols, b.rows);
            f.redrawBoard();
            tick(f, 42);
        }
        return f;
    }

    // Saves the way `trigger` does; checks what the window shows right after.
    void save(MainWindow& f, Trigger trigger, bool fails) {
        switch (trigger) {
        case Trigger::Exit:
            f.onExitTriggered();
            break;
        case Trigger::CloseWindow:
            EXPECT_EQ(f.close(), !fails) << "the window stays open when the save fails";
            break;
        case Trigger::CloseBestTimeDialog:
            EXPECT_EQ(bestTimesDialog->close(), !fails);
            EXPECT_EQ(bestTimesDialog->isVisible(), fails)
                << "the dialog stays open when the save fails";
            break;
        case Trigger::NewBestTime: {
            const int tw = f.pictures().tileWidth;
            const Board& b = TestAccess::board(f);
            // The click as the board image hands it on, through the window's error guard.
            boardView(f)->onMouseDown(Qt::LeftButton, {}, b.blankCol * tw + tw / 2,
                                      (b.blankRow - 1) * tw + tw / 2);
            ASSERT_EQ(dialogs.messages.size(), 1u);
            EXPECT_EQ(dialogs.messages[0].rfind("CONGRATULATIONS!", 0), 0u);
            EXPECT_EQ(f.bestTimes()[1].name, "Guest") << "the record is kept in memory";
            EXPECT_EQ(bestTimesDialog->isVisible(), !fails) << "no dialog after a failed save";
            break;
        }
        }
    }

    // The game goes on: a new game comes up solved and idle, Start starts it, and nothing else
    // is reported.
    void expectUsable(MainWindow& f, std::size_t errorsBefore) {
        action(f, object_name::kNew)->trigger();
        EXPECT_TRUE(isSolved(TestAccess::board(f)));
        EXPECT_TRUE(startButton(f)->isEnabled());
        EXPECT_FALSE(f.gameOn());
        startButton(f)->click();
        EXPECT_TRUE(f.gameOn());
        EXPECT_TRUE(clockTimer(f)->isActive());
        EXPECT_EQ(dialogs.errors.size(), errorsBefore);
    }

    std::unique_ptr<BestTimesDialog> bestTimesDialog;
};

TEST_P(SaveFaults, ErrorShownGameGoesOnOldFileKept) {
    const FaultCase& fault = GetParam();
    if (!runsHere(fault.isolation)) return;
    int n = 0;
    for (const TriggerCase& t : kTriggers) {
        SCOPED_TRACE(t.name);
        const std::string folder = path("game" + std::to_string(n));
        const std::string keep = path("keep" + std::to_string(n++));
        ASSERT_EQ(::mkdir(folder.c_str(), 0755), 0);
        ASSERT_EQ(::mkdir(keep.c_str(), 0755), 0);
        if (fault.onTmpfs) {
            ASSERT_NO_FATAL_FAILURE(mountTmpfs(folder, 256 << 10));
        }
        MainWindow& f = prepareGame(folder, t.trigger);
        const std::string file = folder + "/" + t.file;
        const std::string old = readBytes(file);
        ASSERT_NO_FATAL_FAILURE(fault.apply(folder, file, keep));

        const bool fails = fault.error != nullptr;
        ASSERT_NO_FATAL_FAILURE(save(f, t.trigger, fails));
        if (fails) {
            ASSERT_EQ(dialogs.errors.size(), 1u);
            EXPECT_EQ(dialogs.errors[0], fault.error);
            EXPECT_EQ(readBytes(fault.oldFileAt(folder, keep, t.file)), old);
            ASSERT_NO_FATAL_FAILURE(expectUsable(f, 1));
        } else {
            EXPECT_TRUE(dialogs.errors.empty()) << dialogs.errors.front();
            const std::string now = readBytes(file);
            EXPECT_NE(now, old);
            EXPECT_EQ(now, std::string(t.file) == "quilmo.dat"
                               ? "numbers\r\n\r\n2\r\n2\r\n0\r\n"
                               : "9\r\n23:59:59\r\n-\r\n-\r\n4\r\n" +
                                     std::string(t.trigger == Trigger::NewBestTime ? "00:00:42"
                                                                                   : "23:59:59") +
                                     "\r\n" + (t.trigger == Trigger::NewBestTime ? "Guest" : "-") +
                                     "\r\n-\r\n25\r\n23:59:59\r\n-\r\n-\r\n");
        }
        if (fs::is_directory(file)) {
            EXPECT_EQ(readBytes(file + "/inside"), "kept");
        }
        // Nothing was left behind in the folder: no temporary file, no stray copy.
        if (fs::exists(folder)) {
            for (const auto& entry : fs::directory_iterator(folder)) {
                const std::string name = entry.path().filename().string();
                EXPECT_TRUE(name == "quilmo.dat" || name == "hs.dat" || name == "filler") << name;
            }
        }
        form.reset();
        bestTimesDialog.reset();
        QDir::setCurrent(dir.path());
        ::chmod(folder.c_str(), 0755);
    }
}

INSTANTIATE_TEST_SUITE_P(Faults, SaveFaults, ::testing::ValuesIn(kFaults), [](const auto& info) {
    std::string name;
    for (const char* c = info.param.name; *c != '\0'; ++c)
        if (std::isalnum(static_cast<unsigned char>(*c))) name += *c;
    return name;
});

// A best-time file that failed to read is copied to hs.dat.bak before it is first replaced.
// Whatever stands under that name, and whether or not the folder takes a new file, the copy never
// stops the save: the dialog closes and the best times are written. Where the copy cannot be made,
// the player is told once, naming hs.dat.bak; where it is made, it is a file of its own, written
// through no link.
struct BackupCase {
    const char* name;
    // Puts something under hs.dat.bak; `outside` is a folder the player may write, away from the
    // game's.
    std::function<void(const std::string& folder, const std::string& outside)> prepare;
    const char* error; // the one error box; nullptr: the copy is made
};

const std::string kDamagedBestTimes = "16\r\n00:01:23\r\nAnn\r\nfast\r\n"
                                      "25\r\nnot a time\r\n-\r\n-\r\n"
                                      "36\r\n00:12:05\r\nBob\r\n-\r\n";
const std::string kOutsideFile = "the player's own file\n";

void symlinkTo(const std::string& target, const std::string& link) {
    ASSERT_EQ(::symlink(target.c_str(), link.c_str()), 0) << std::strerror(errno);
}

const BackupCase kBackupCases[] = {
    {"no copy yet", [](const std::string&, const std::string&) {}, nullptr},
    {"an older copy",
     [](const std::string& folder, const std::string&) {
         writeBytes(folder + "/hs.dat.bak", "an older copy");
     },
     nullptr},
    {"a read-only file",
     [](const std::string& folder, const std::string&) {
         writeBytes(folder + "/hs.dat.bak", "an older copy");
         ASSERT_EQ(::chmod((folder + "/hs.dat.bak").c_str(), 0444), 0);
     },
     nullptr},
    {"a folder",
     [](const std::string& folder, const std::string&) {
         ASSERT_EQ(::mkdir((folder + "/hs.dat.bak").c_str(), 0755), 0);
         writeBytes(folder + "/hs.dat.bak/inside", "kept");
     },
     "The damaged best-time file could not be kept as hs.dat.bak: I/O error 21."},
    {"a FIFO",
     [](const std::string& folder, const std::string&) {
         ASSERT_EQ(::mkfifo((folder + "/hs.dat.bak").c_str(), 0644), 0);
     },
     nullptr},
    {"a link to /dev/null",
     [](const std::string& folder, const std::string&) {
         symlinkTo("/dev/null", folder + "/hs.dat.bak");
     },
     nullptr},
    {"a link to a file elsewhere",
     [](const std::string& folder, const std::string& outside) {
         writeBytes(outside + "/mine", kOutsideFile);
         symlinkTo(outside + "/mine", folder + "/hs.dat.bak");
     },
     nullptr},
    {"a dangling link",
     [](const std::string& folder, const std::string& outside) {
         symlinkTo(outside + "/created", folder + "/hs.dat.bak");
     },
     nullptr},
    {"a link to hs.dat",
     [](const std::string& folder, const std::string&) {
         symlinkTo("hs.dat", folder + "/hs.dat.bak");
     },
     nullptr},
    {"a hard link to hs.dat",
     [](const std::string& folder, const std::string&) {
         ASSERT_EQ(::link((folder + "/hs.dat").c_str(), (folder + "/hs.dat.bak").c_str()), 0);
     },
     nullptr},
    {"a link loop",
     [](const std::string& folder, const std::string&) {
         symlinkTo("hs.dat.bak", folder + "/hs.dat.bak");
     },
     nullptr},
    // The folder takes no new file, its files may be written: the save goes on in place.
    {"a folder that refuses new files",
     [](const std::string& folder, const std::string&) {
         ASSERT_EQ(::chmod((folder + "/hs.dat").c_str(), 0666), 0);
         ASSERT_EQ(::chmod((folder + "/quilmo.dat").c_str(), 0666), 0);
         ASSERT_EQ(::chmod(folder.c_str(), 0555), 0);
     },
     "The damaged best-time file could not be kept as hs.dat.bak: File access denied."},
};

class DamagedBestTimes : public AppTest {
protected:
    void TearDown() override {
        form.reset();
        bestTimesDialog.reset();
        AppTest::TearDown();
    }
    std::unique_ptr<BestTimesDialog> bestTimesDialog;
};

TEST_F(DamagedBestTimes, TheCopyNeverStopsTheSave) {
    // As a player: root would see no permission bit.
    if (!runsHere(Isolation::Unprivileged)) return;
    // The records as far as they were read; the rest keep their zero values.
    const std::string saved = "16\r\n00:01:23\r\nAnn\r\nfast\r\n"
                              "25\r\n00:00:00\r\n\r\n\r\n"
                              "0\r\n00:00:00\r\n\r\n\r\n";
    int n = 0;
    for (const BackupCase& c : kBackupCases) {
        SCOPED_TRACE(c.name);
        const std::string folder = path("game" + std::to_string(n));
        const std::string outside = path("outside" + std::to_string(n++));
        ASSERT_EQ(::mkdir(folder.c_str(), 0755), 0);
        ASSERT_EQ(::mkdir(outside.c_str(), 0755), 0);
        writeBytes(folder + "/quilmo.dat", numbersSettings(4, 4, 10));
        writeBytes(folder + "/hs.dat", kDamagedBestTimes);
        ASSERT_NO_FATAL_FAILURE(c.prepare(folder, outside));
        ASSERT_TRUE(QDir::setCurrent(QString::fromStdString(folder)));
        dialogs = ScriptedDialogs{};
        MainWindow& f = start();
        ASSERT_EQ(dialogs.errors, (std::vector<std::string>{"'not a time' is not a valid time."}));
        bestTimesDialog = std::make_unique<BestTimesDialog>();
        f.setBestTimesDialog(bestTimesDialog.get());

        f.onShowBestTimeTriggered();
        EXPECT_TRUE(bestTimesDialog->close()) << "the dialog closes";
        EXPECT_FALSE(bestTimesDialog->isVisible());
        std::vector<std::string> errors = {"'not a time' is not a valid time."};
        if (c.error != nullptr) errors.emplace_back(c.error);
        EXPECT_EQ(dialogs.errors, errors);
        EXPECT_EQ(readBytes(folder + "/hs.dat"), saved) << "the best times are saved";

        // The next save is a plain one: no copy, nothing more to tell.
        f.onShowBestTimeTriggered();
        EXPECT_TRUE(bestTimesDialog->close());
        EXPECT_EQ(dialogs.errors, errors);
        EXPECT_EQ(readBytes(folder + "/hs.dat"), saved);

        struct stat info {};
        if (c.error == nullptr) {
            ASSERT_EQ(::lstat((folder + "/hs.dat.bak").c_str(), &info), 0);
            EXPECT_TRUE(S_ISREG(info.st_mode)) << "a file of its own";
            EXPECT_EQ(info.st_nlink, 1u);
            EXPECT_EQ(readBytes(folder + "/hs.dat.bak"), kDamagedBestTimes)
                << "the old file, whole";
        } else if (fs::is_directory(folder + "/hs.dat.bak")) {
            EXPECT_EQ(readBytes(folder + "/hs.dat.bak/inside"), "kept");
        }
        // Nothing outside the game's folder was written or made, and nothing was left behind.
        if (fs::exists(outside + "/mine")) {
            EXPECT_EQ(readBytes(outside + "/mine"), kOutsideFile);
        }
        EXPECT_FALSE(fs::exists(outside + "/created"));
        for (const auto& entry : fs::directory_iterator(folder)) {
            const std::string name = entry.path().filename().string();
            EXPECT_TRUE(name == "quilmo.dat" || name == "hs.dat" || name == "hs.dat.bak") << name;
        }
        form.reset();
        bestTimesDialog.reset();
        QDir::setCurrent(dir.path());
        ::chmod(folder.c_str(), 0755);
    }
}

// A full disk at the first save: neither the copy nor the new file can be written, and the damaged
// file stays as it was. Once there is room again, the next save keeps the copy before it replaces
// the file.
TEST_F(DamagedBestTimes, ACopyThatFailedOnAFullDiskIsMadeAtTheNextSave) {
    if (!runsHere(Isolation::PrivateMounts)) return;
    const std::string folder = path("game");
    ASSERT_EQ(::mkdir(folder.c_str(), 0755), 0);
    ASSERT_NO_FATAL_FAILURE(mountTmpfs(folder, 256 << 10));
    writeBytes(folder + "/quilmo.dat", numbersSettings(4, 4, 10));
    writeBytes(folder + "/hs.dat", kDamagedBestTimes);
    ASSERT_TRUE(QDir::setCurrent(QString::fromStdString(folder)));
    MainWindow& f = start();
    ASSERT_EQ(dialogs.errors.size(), 1u);
    bestTimesDialog = std::make_unique<BestTimesDialog>();
    f.setBestTimesDialog(bestTimesDialog.get());

    f.onShowBestTimeTriggered();
    ASSERT_NO_FATAL_FAILURE(fillFileSystem(folder));
    EXPECT_FALSE(bestTimesDialog->close()) << "the save fails: the dialog stays";
    ASSERT_EQ(dialogs.errors.size(), 3u) << "the copy's failure, then the save's";
    EXPECT_EQ(dialogs.errors[1].rfind("The damaged best-time file could not be kept as hs.dat.bak: ",
                                      0),
              0u)
        << dialogs.errors[1];
    EXPECT_EQ(readBytes(folder + "/hs.dat"), kDamagedBestTimes);
    EXPECT_FALSE(fs::exists(folder + "/hs.dat.bak"));

    ASSERT_EQ(::unlink((folder + "/filler").c_str()), 0); // room again
    EXPECT_TRUE(bestTimesDialog->close());
    EXPECT_EQ(dialogs.errors.size(), 3u);
    EXPECT_EQ(readBytes(folder + "/hs.dat.bak"), kDamagedBestTimes) << "the damaged file, kept";
    EXPECT_NE(readBytes(folder + "/hs.dat"), kDamagedBestTimes) << "and then replaced";
    form.reset();
    bestTimesDialog.reset();
    QDir::setCurrent(dir.path());
}

} // namespace
} // namespace quilmo::test
