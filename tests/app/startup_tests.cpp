// SPDX-License-Identifier: GPL-3.0-or-later
#include "app_fixture.h"

#include "app/board_widget.h"
#include "app/object_names.h"
#include "board/board.h"
#include "game/settings_file.h"
#include "runtime/error.h"
#include "runtime/text_file.h"

#include "isolated_run.h"
#include "test_access.h"

#include <QAction>
#include <QCoreApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSlider>
#include <QTimer>

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <fcntl.h>
#include <fstream>
#include <iterator>
#include <set>
#include <sys/stat.h>
#include <vector>

namespace quilmo::test {
namespace {

// Every in-use cell holds each of 0..rows*cols-1 once and the blank is where the board says.
void expectValidBoard(const Board& b) {
    // ASSERT leaves this helper alone, so the calling test goes on after a failure here. The grid
    // is checked first because the loops index cells by it and seen.begin() below must not be
    // dereferenced on an empty set.
    ASSERT_TRUE(isValidGrid(b.rows, b.cols)) << b.rows << "x" << b.cols;
    std::set<int32_t> seen;
    for (int32_t r = 1; r <= b.rows; ++r)
        for (int32_t c = 1; c <= b.cols; ++c)
            seen.insert(b.at(r, c));
    // Together with the two checks after it this proves a permutation without comparing lists. On
    // a 4x4 board, 16 distinct whole numbers whose smallest is 0 and largest is 15 can only be 0
    // to 15 once each.
    EXPECT_EQ(static_cast<int32_t>(seen.size()), b.rows * b.cols);
    EXPECT_EQ(*seen.begin(), 0);
    EXPECT_EQ(*seen.rbegin(), b.rows * b.cols - 1);
    EXPECT_EQ(b.at(b.blankRow, b.blankCol), 0);
}

using StartUp = AppTest;

TEST_F(StartUp, NumbersGameShowsEveryControlAsDesigned) {
    // Both data files must be in place before start(), which reads them while it sets up the
    // window.
    writeNumbersSettings(4, 4);
    writeBestTimes(9, 25, 36); // no best time for 16 tiles: the indicator stays hidden
    MainWindow& f = start();
    EXPECT_TRUE(dialogs.errors.empty());
    EXPECT_EQ(f.windowTitle(), "QUILMO");
    EXPECT_EQ(f.objectName(), "Form1");

    struct Control {
        const char* name;
        QRect geometry;
    };
    for (const Control& c : {Control{"tml", {2, 2, 49, 25}}, Control{"sltbar", {128, 5, 97, 22}},
                             Control{"clim", {8, 32, 14, 14}}}) {
        auto* w = f.findChild<QWidget*>(QString::fromLatin1(c.name));
        // Fatal, because the pointer is dereferenced on the next line.
        ASSERT_NE(w, nullptr) << c.name;
        EXPECT_EQ(w->geometry(), c.geometry) << c.name;
    }
    EXPECT_EQ(startButton(f)->text(), "Start");
    EXPECT_EQ(startButton(f)->font().pixelSize(), 19);
    EXPECT_EQ(label(f, object_name::kFastLabel)->text(), "Speed:  max");
    EXPECT_EQ(label(f, object_name::kFastLabel)->pos(), QPoint(70, 7));
    EXPECT_EQ(label(f, object_name::kSlowLabel)->text(), "min");
    EXPECT_EQ(label(f, object_name::kSlowLabel)->pos(), QPoint(224, 7));
    EXPECT_EQ(speedSlider(f)->minimum(), 0);
    EXPECT_EQ(speedSlider(f)->maximum(), 33);
    EXPECT_EQ(speedSlider(f)->value(), 10);
    EXPECT_EQ(speedSlider(f)->tickPosition(), QSlider::TicksBelow);
    EXPECT_TRUE(label(f, object_name::kSolverCount)->text().isEmpty());
    EXPECT_TRUE(label(f, object_name::kSolverText)->text().isEmpty());
    // isHidden() reports that the label itself is hidden. A check for not being visible would also
    // pass when merely its parent window was not shown.
    EXPECT_TRUE(label(f, object_name::kBestTimeBadge)->isHidden());
    EXPECT_EQ(label(f, object_name::kBestTimeBadge)->toolTip(), "Best Time is stored");
    EXPECT_TRUE(label(f, object_name::kFileNameLabel)->isHidden());
    EXPECT_TRUE(label(f, object_name::kFileNameLabel)->font().italic());
    EXPECT_EQ(boardView(f)->pos(), QPoint(30, 30));
    EXPECT_EQ(boardView(f)->size(), QSize(200, 200));
    EXPECT_TRUE(boardView(f)->isEnabled());
    EXPECT_EQ(playbackTimer(f)->interval(), 1);
    EXPECT_FALSE(playbackTimer(f)->isActive());
    EXPECT_EQ(clockTimer(f)->interval(), 1000);
    EXPECT_FALSE(clockTimer(f)->isActive());

    // The menu tree: captions as shown (the mnemonic's marker is no part of the words) and names.
    QStringList bar;
    // The marker is taken out of a copy of the text, so the actions keep their mnemonics.
    for (QAction* a : f.menuBar()->actions())
        bar << QString(a->text()).remove(QLatin1Char('&'));
    EXPECT_EQ(bar, (QStringList{"New", "Tools", "Options", "Help", "Exit"}));
    auto captions = [](QMenu* m) {
        QStringList l;
        for (QAction* a : m->actions())
            l << QString(a->text()).remove(QLatin1Char('&'));
        return l;
    };
    EXPECT_EQ(captions(menu(f, object_name::kToolsMenu)),
              (QStringList{"Mix again", "Show Image", "Solve", "Show Best Time"}));
    EXPECT_EQ(captions(menu(f, object_name::kOptionsMenu)),
              (QStringList{"Source", "Image's File", "Grid", "Best Time"}));
    EXPECT_EQ(captions(menu(f, object_name::kSourceMenu)), (QStringList{"File", "Numbers"}));
    EXPECT_EQ(captions(menu(f, object_name::kHelpMenu)), (QStringList{"How to Play", "About"}));
    for (const char* name :
         {"new", "Mix", "ShowImage", "Solve", "ShowHighScores1", "fromFile", "Numbers", "ImageFile",
          "Grid", "HighScores1", "HowToPlay", "About", "Exit"})
        EXPECT_NE(f.findChild<QAction*>(QString::fromLatin1(name)), nullptr) << name;

    // Numbers mode: its tick, no title, no Show Image.
    EXPECT_TRUE(action(f, object_name::kNumbersSource)->isChecked());
    EXPECT_FALSE(action(f, object_name::kFileSource)->isChecked());
    EXPECT_FALSE(action(f, object_name::kShowImage)->isEnabled());
    EXPECT_TRUE(action(f, object_name::kSolve)->isEnabled());
    EXPECT_TRUE(action(f, object_name::kMixAgain)->isEnabled());
    EXPECT_TRUE(menu(f, object_name::kOptionsMenu)->menuAction()->isEnabled());

    // Flags and values.
    EXPECT_FALSE(f.gameOn());
    EXPECT_EQ(f.solveState(), 0);
    EXPECT_FALSE(f.imageShown());
    EXPECT_FALSE(f.editBest());
    // The number of mixing moves is the square of the cell count: 4 x 4 = 16 cells and 16 x 16 =
    // 256.
    EXPECT_EQ(f.mixMoves(), 256);
    // The step count is three times the slider position, here 3 x 10 = 30.
    EXPECT_EQ(f.slideSteps(), 30);
    EXPECT_EQ(f.slideDelay(), 1);
    EXPECT_TRUE(isSolved(TestAccess::board(f)));
    // A solved board has its blank in the last cell. Board coordinates count from 1, so on a 4x4
    // grid that is column 4, row 4.
    EXPECT_EQ(TestAccess::board(f).blankCol, 4);
    EXPECT_EQ(TestAccess::board(f).blankRow, 4);
    // Four tiles of 50 pixels fill the 200 pixel board view checked above.
    EXPECT_EQ(f.pictures().tileWidth, 50);
}

TEST_F(StartUp, FileModeNamesThePictureAndOffersShowImage) {
    QImage photo(300, 200, QImage::Format_RGB32);
    photo.fill(Qt::darkGreen);
    // The format is passed explicitly, so the content is JPEG whatever the suffix says. The name
    // has a second dot and an upper-case suffix to exercise both the label text and the JPEG test.
    ASSERT_TRUE(photo.save(QString::fromStdString(path("sea.view.JPEG")), "JPG"));
    // The five lines are source, picture path, rows, columns and speed position, each ended by CR
    // LF.
    writeFile("quilmo.dat", "file\r\n" + path("sea.view.JPEG") + "\r\n3\r\n5\r\n10\r\n");
    MainWindow& f = start();
    // The message after << is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(dialogs.errors.empty()) << dialogs.errors.front();
    EXPECT_TRUE(action(f, object_name::kFileSource)->isChecked());
    EXPECT_FALSE(action(f, object_name::kNumbersSource)->isChecked());
    EXPECT_EQ(label(f, object_name::kFileNameLabel)->text(), "sea.view.JPEG");
    EXPECT_FALSE(label(f, object_name::kFileNameLabel)->isHidden());
    EXPECT_EQ(label(f, object_name::kFileNameLabel)->y(), f.clientSize().height() - 23);
    EXPECT_TRUE(action(f, object_name::kShowImage)->isEnabled());
    EXPECT_TRUE(f.isJpeg());
    // 3 x 5 = 15 cells, and 15 x 15 = 225 moves.
    EXPECT_EQ(f.mixMoves(), 225);
    EXPECT_EQ(TestAccess::board(f).rows, 3);
    EXPECT_EQ(TestAccess::board(f).cols, 5);
    EXPECT_GT(f.pictures().tileWidth, 0);
    // The view takes the size of the scaled picture, which need not be the size of the 300x200
    // photo.
    EXPECT_EQ(boardView(f)->size(), f.pictures().shown.size());
}

TEST_F(StartUp, NumbersModeKeepsAJpegPathForLater) {
    // The test creates no such picture. The JPEG flag expected below therefore has to come from
    // the suffix of the stored path, in either case of letters, and not from the content.
    writeFile("quilmo.dat", "numbers\r\n/pics/HOLIDAY.JPG\r\n4\r\n4\r\n10\r\n");
    MainWindow& f = start();
    EXPECT_TRUE(f.isJpeg());
    EXPECT_EQ(f.imageName(), "/pics/HOLIDAY.JPG");
    EXPECT_TRUE(label(f, object_name::kFileNameLabel)->isHidden());
}

TEST_F(StartUp, OnlyTheExactWordFileSelectsFileMode) {
    // The variants with a blank before or after the word show that the line is compared untrimmed,
    // and the others that case matters. Whatever does not match means numbers mode and is no
    // error.
    for (const char* first : {"File", "FILE", "file ", "", "numbers", " file"}) {
        writeFile("quilmo.dat", std::string(first) + "\r\n/x/y.bmp\r\n4\r\n4\r\n10\r\n");
        // The error list outlives a start-up, so each pass empties it to judge its own start
        // alone.
        dialogs.errors.clear();
        MainWindow& f = start();
        EXPECT_TRUE(dialogs.errors.empty()) << "'" << first << "'";
        EXPECT_TRUE(action(f, object_name::kNumbersSource)->isChecked()) << "'" << first << "'";
        EXPECT_FALSE(action(f, object_name::kFileSource)->isChecked()) << "'" << first << "'";
    }
}

TEST_F(StartUp, SpeedLineIsHeldWithinTheBar) {
    struct Case {
        int line, position, steps, delay;
    };
    // The line is held within 0 to 33 first, and the other values follow from that position: 40
    // becomes 33 and gives 33 x 3 = 99 steps. Position 0 counts as 1 for the steps, giving 3, but
    // is the one position with a delay of 0. That delay is what separates it from position 1,
    // which also has 3 steps.
    for (const Case& c : {Case{40, 33, 99, 1}, Case{-5, 0, 3, 0}, Case{0, 0, 3, 0},
                          Case{1, 1, 3, 1}, Case{10, 10, 30, 1}, Case{33, 33, 99, 1}}) {
        writeNumbersSettings(4, 4, c.line);
        MainWindow& f = start();
        EXPECT_EQ(speedSlider(f)->value(), c.position) << c.line;
        EXPECT_EQ(f.slideSteps(), c.steps) << c.line;
        EXPECT_EQ(f.slideDelay(), c.delay) << c.line;
        // Saving writes the position after it was brought into range, so a line of 40 comes back
        // as 33 and -5 as 0.
        f.saveSettings();
        EXPECT_EQ(readFile("quilmo.dat"),
                  "numbers\r\n\r\n4\r\n4\r\n" + std::to_string(c.position) + "\r\n");
    }
}

TEST_F(StartUp, IntegerLinesTakeTheRuntimeSyntax) {
    struct Case {
        const char* rows;
        int want;
    };
    // Leading blanks and a plus sign are accepted, and both $ and x introduce hexadecimal: $A is
    // 10 and x10 is 16. A trailing blank is an error, as the table of bad files below shows.
    for (const Case& c : {Case{" 7", 7}, Case{"$A", 10}, Case{"x10", 16}, Case{"+3", 3}}) {
        writeFile("quilmo.dat", std::string("numbers\r\n\r\n") + c.rows + "\r\n4\r\n10\r\n");
        dialogs.errors.clear();
        MainWindow& f = start();
        EXPECT_TRUE(dialogs.errors.empty()) << c.rows;
        EXPECT_EQ(TestAccess::board(f).rows, c.want) << c.rows;
    }
}

TEST_F(StartUp, GridCountsOutsideTwoToThirtyAreBroughtIntoRange) {
    struct Case {
        const char* rows;
        const char* cols;
        int wantRows, wantCols;
    };
    // Parsing comes first and the range second. 0x1F parses as 31 and is then lowered to 30. The
    // two 32-bit extremes still parse, so they end at 30 and 2 without an error, while a number
    // beyond 32 bits fails as text.
    for (const Case& c : {Case{"0x1F", "4", 30, 4}, Case{"1", "40", 2, 30}, Case{"-3", "0", 2, 2},
                          Case{"2147483647", "-2147483648", 30, 2}}) {
        writeFile("quilmo.dat",
                  std::string("numbers\r\n\r\n") + c.rows + "\r\n" + c.cols + "\r\n10\r\n");
        dialogs.errors.clear();
        MainWindow& f = start();
        EXPECT_TRUE(dialogs.errors.empty()) << c.rows;
        EXPECT_EQ(TestAccess::board(f).rows, c.wantRows) << c.rows;
        EXPECT_EQ(TestAccess::board(f).cols, c.wantCols) << c.cols;
        expectValidBoard(TestAccess::board(f));
        EXPECT_TRUE(isSolved(TestAccess::board(f)));
    }
}

// A start-up that stops at a bad settings file shows the error and leaves a usable window.
TEST_F(StartUp, BadSettingsFilesStopWithTheirMessage) {
    struct Case {
        const char* what;
        std::string bytes; // empty name below means: no file at all
        bool noFile;
        std::string error;
    };
    // Lines end at CR LF, and reading past the end gives empty lines. A file with bare LFs is thus
    // one long first line, the path is empty, and the rows line fails as ''. An empty file gets to
    // the same place. Ctrl+Z cuts the text before the columns line, which then reads as empty. Its
    // literal is split in two because \x would otherwise take the following 6 as another
    // hexadecimal digit.
    const Case cases[] = {
        {"missing file", "", true, "File not found."},
        {"empty file", "", false, "'' is not a valid integer value."},
        {"LF-only lines", "numbers\n\n4\n4\n10\n", false, "'' is not a valid integer value."},
        {"trailing blank", "numbers\r\n\r\n4 \r\n4\r\n10\r\n", false,
         "'4 ' is not a valid integer value."},
        {"a minus alone", "numbers\r\n\r\n-\r\n4\r\n10\r\n", false,
         "'-' is not a valid integer value."},
        {"a plus alone", "numbers\r\n\r\n+\r\n4\r\n10\r\n", false,
         "'+' is not a valid integer value."},
        {"empty rows", "numbers\r\n\r\n\r\n4\r\n10\r\n", false, "'' is not a valid integer value."},
        {"too large", "numbers\r\n\r\n99999999999\r\n4\r\n10\r\n", false,
         "'99999999999' is not a valid integer value."},
        {"letters in cols", "numbers\r\n\r\n5\r\nfour\r\n10\r\n", false,
         "'four' is not a valid integer value."},
        {"no speed line", "numbers\r\n\r\n5\r\n6\r\n", false, "'' is not a valid integer value."},
        {"Ctrl+Z ends the file",
         "numbers\r\n\r\n5\r\n\x1a"
         "6\r\n10\r\n",
         false, "'' is not a valid integer value."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // An earlier pass may have left its file, which would spoil the case that needs none.
        // Failing to remove a file that is not there does no harm.
        std::remove("quilmo.dat");
        if (!c.noFile) writeFile("quilmo.dat", c.bytes);
        dialogs.errors.clear();
        MainWindow& f = start();
        // Fatal, because front() on an empty list is undefined.
        ASSERT_EQ(dialogs.errors.size(), 1u);
        EXPECT_EQ(dialogs.errors.front(), c.error);
        // Nothing after the failing step: no picture, an idle window with the designed controls.
        EXPECT_TRUE(f.pictures().isEmpty());
        // With no picture the view keeps this size. A start-up that completes gives it the size of
        // the picture instead, 200x200 for a 4x4 numbers game.
        EXPECT_EQ(boardView(f)->size(), QSize(595, 515));
        // The count of mixing moves is worked out after the settings have been read, so a failure
        // in the file leaves it at 0. A failure at the picture comes later and finds it already
        // set.
        EXPECT_EQ(f.mixMoves(), 0);
        expectValidBoard(TestAccess::board(f));
        if (!c.noFile) {
            EXPECT_EQ(readFile("quilmo.dat"), c.bytes) << "the file is not touched";
        }
    }
}

TEST_F(StartUp, LinesBeforeTheFailingOneStayInEffect) {
    // The rows line is good and the columns line is bad, so the new row count has to be combined
    // with a column count that was there before.
    writeFile("quilmo.dat", "file\r\n/pics/a.jpeg\r\n7\r\nbad\r\n10\r\n");
    MainWindow& f = start();
    ASSERT_EQ(dialogs.errors.size(), 1u);
    EXPECT_TRUE(action(f, object_name::kFileSource)->isChecked());
    EXPECT_EQ(label(f, object_name::kFileNameLabel)->text(), "a.jpeg");
    EXPECT_TRUE(f.isJpeg());
    EXPECT_EQ(TestAccess::board(f).rows, 7);
    // Seven rows were stored without a matching column count, yet the board must still be a
    // complete one for the grid it reports.
    expectValidBoard(TestAccess::board(f));
    EXPECT_EQ(f.slideSteps(), 0) << "the speed line was never reached";
}

// A save writes its new content to a file of its own before renaming it over the old one; a game
// that ended between the two left such a file behind. Start-up removes those written before it
// began, and nothing else: a file of that naming newer than the game (another game's save under
// way), other names, folders and links stay.
TEST_F(StartUp, RemovesNewFilesThatEarlierSavesLeftBehind) {
    writeNumbersSettings(4, 4);
    struct Entry {
        const char* name;
        enum { File, Folder, Link } kind;
        bool old;     // written before the game started
        bool removed; // what start-up does with it
    };
    // The first two entries meet all the conditions for removal. Each entry after them breaks
    // exactly one: too new, upper-case digits, seven digits instead of eight, something after the
    // suffix, no leading dot, a folder, a link. If one of them disappears, its row names the
    // condition that was lost.
    const Entry entries[] = {
        {".quilmo-0123abcd.tmp", Entry::File, true, true},
        {".quilmo-ffffffff.tmp", Entry::File, true, true},
        {".quilmo-89ef4567.tmp", Entry::File, false, false},
        {".quilmo-0123ABCD.tmp", Entry::File, true, false},
        {".quilmo-0123abc.tmp", Entry::File, true, false},
        {".quilmo-0123abcd.tmp~", Entry::File, true, false},
        {"quilmo-0123abcd.tmp", Entry::File, true, false},
        {".quilmo-aaaabbbb.tmp", Entry::Folder, true, false},
        {".quilmo-ccccdddd.tmp", Entry::Link, true, false},
    };
    const std::string target = path("kept.jpg");
    writeFile("kept.jpg", "a picture");
    const timespec longAgo{1000000000, 0};
    for (const Entry& e : entries) {
        const std::string file = path(e.name);
        if (e.kind == Entry::File) writeFile(e.name, "half a save");
        if (e.kind == Entry::Folder) {
            ASSERT_EQ(::mkdir(file.c_str(), 0755), 0);
        }
        if (e.kind == Entry::Link) {
            ASSERT_EQ(::symlink(target.c_str(), file.c_str()), 0);
        }
        // Newer than the game: an hour ahead of now.
        const timespec when =
            e.old ? longAgo : timespec{static_cast<time_t>(::time(nullptr) + 3600), 0};
        const timespec times[2] = {when, when};
        // The time is set last, since creating or writing the entry would renew it.
        // AT_SYMLINK_NOFOLLOW stamps the link itself. Without it the link would stay new and
        // survive for its age, not for being a link.
        ASSERT_EQ(::utimensat(AT_FDCWD, file.c_str(), times, AT_SYMLINK_NOFOLLOW), 0) << e.name;
    }
    const timespec oldTarget[2] = {longAgo, longAgo};
    // The link's target is made old as well, so code that followed the link would see an old
    // regular file and remove the entry. The link can then survive only by being recognised as a
    // link.
    ASSERT_EQ(::utimensat(AT_FDCWD, target.c_str(), oldTarget, 0), 0);

    start();
    EXPECT_TRUE(dialogs.errors.empty());
    for (const Entry& e : entries) {
        struct stat info {};
        // lstat looks at the entry itself, so a link counts as present whatever its target is. A
        // result other than 0 means the entry is gone.
        EXPECT_EQ(::lstat(path(e.name).c_str(), &info) != 0, e.removed) << e.name;
    }
    EXPECT_EQ(readFile("kept.jpg"), "a picture");
}

TEST_F(StartUp, ADirectoryInPlaceOfTheSettingsFile) {
    ASSERT_EQ(::mkdir(path("quilmo.dat").c_str(), 0755), 0);
    MainWindow& f = start();
    ASSERT_EQ(dialogs.errors.size(), 1u);
    // 21 is EISDIR on Linux. Opening a directory can succeed where reading it does not, so this
    // must not be confused with a missing file.
    EXPECT_EQ(dialogs.errors.front(), "I/O error 21.");
    expectValidBoard(TestAccess::board(f));
}

TEST_F(StartUp, AnImageThatCannotBeReadStopsBeforeTheBoard) {
    writeFile("quilmo.dat", "file\r\n" + path("none.jpg") + "\r\n4\r\n4\r\n10\r\n");
    MainWindow& f = start();
    ASSERT_EQ(dialogs.errors.size(), 1u);
    // The settings themselves were read without trouble here. The message is about the picture and
    // names its full path.
    EXPECT_EQ(dialogs.errors.front(), "Cannot open file " + path("none.jpg") + ".");
    EXPECT_EQ(f.mixMoves(), 256) << "the steps before the picture are in effect";
    EXPECT_TRUE(f.pictures().isEmpty());
    expectValidBoard(TestAccess::board(f));
}

// After a start-up that stopped early every command that stays enabled must still work.
TEST_F(StartUp, AWindowWithoutAPictureStillTakesCommands) {
    MainWindow& f = start(); // no settings file
    ASSERT_EQ(dialogs.errors.size(), 1u);
    // These calls need to do no more than return without a picture. The checks come further down,
    // once the board has been changed.
    f.onBoardPressed(Qt::LeftButton, {}, 10, 10);
    f.onBoardHovered({}, 10, 10);
    TestAccess::mixTiles(f);
    f.redrawBoard();
    // A fixed seed gives the same mixing, and so the same blank cell, on every run.
    RandomEngine random(5);
    // This refers to the window's own board, so the slide made through the window below shows up
    // in b.
    Board& b = TestAccess::board(f);
    mixTiles(b, 100, random);
    // Picks a neighbour of the blank in its row: the one to the left, or column 2 when the blank
    // is in column 1. A blank in column 4 gives column 3. The result is always inside the grid
    // because a grid has at least two columns.
    const int32_t fromCol = b.blankCol == 1 ? 2 : b.blankCol - 1;
    TestAccess::slideTile(f, fromCol, b.blankRow, b.blankCol, b.blankRow);
    // The tile and the blank change places, so the blank is now where the tile came from.
    EXPECT_EQ(b.blankCol, fromCol);
    expectValidBoard(b);
    f.drawFinishedLook();
    f.saveSettings();
    // "File" stays the ticked source, and the fallback grid is written.
    EXPECT_EQ(readFile("quilmo.dat"), "file\r\n\r\n4\r\n4\r\n10\r\n");
}

// A start-up that stopped early must not leave the clock unable to resume: once a command has set
// up a game, Start pauses it and the restore counts on, or a finished game would record only the
// time played before the pause.
TEST_F(StartUp, AfterAStartUpThatStoppedEarlyARestoreResumesTheClock) {
    const std::string badPicture = "file\r\n" + path("none.jpg") + "\r\n3\r\n3\r\n0\r\n";
    // The two cases stop at different points: one before any setting is read, the other after the
    // settings but before the picture is ready. The case without a file has to run first, because
    // the other one writes quilmo.dat.
    for (const bool noSettings : {true, false}) {
        SCOPED_TRACE(noSettings ? "no settings file" : "a picture that cannot be read");
        // Fresh dialogs drop the error of the previous pass, so the count of one below belongs to
        // this start-up.
        dialogs = ScriptedDialogs();
        if (!noSettings) writeFile("quilmo.dat", badPicture);
        MainWindow& f = start();
        ASSERT_EQ(dialogs.errors.size(), 1u);
        f.show();
        // Numbers need no picture file, so this command gives the window a playable game after
        // either failure.
        f.onNumbersSourceTriggered();
        startButton(f)->click();
        tick(f, 5);
        ASSERT_EQ(startButton(f)->text(), "00:05");
        startButton(f)->click(); // pause
        ASSERT_TRUE(f.isMinimized());
        ASSERT_FALSE(clockTimer(f)->isActive());
        // A minute passes while the game is paused. It must not be counted: after two more seconds
        // the button has to show 00:07 and not 01:07.
        clockNow += 60 * kSecond;
        f.showNormal();
        // Lets pending window events be handled before the timer is looked at.
        QCoreApplication::processEvents();
        EXPECT_TRUE(clockTimer(f)->isActive()) << "the clock goes on after the restore";
        tick(f, 2);
        EXPECT_EQ(startButton(f)->text(), "00:07");
        f.hide();
    }
}

using Settings = AppTest;

TEST_F(Settings, WrittenBackByteForByteWithCrLf) {
    // The name mixes valid UTF-8 with the byte 0xff, which cannot occur in UTF-8. Decoding and
    // encoding the path on its way to the file would change it, so equality shows that the raw
    // bytes are kept.
    const std::string name = "/tmp/Bilder/\xc3\x84g\xc3\xa4is \xff\x01.jpg";
    writeFile("quilmo.dat", "numbers\r\n" + name + "\r\n6\r\n9\r\n12\r\n");
    MainWindow& f = start();
    EXPECT_TRUE(dialogs.errors.empty());
    f.saveSettings();
    EXPECT_EQ(readFile("quilmo.dat"), "numbers\r\n" + name + "\r\n6\r\n9\r\n12\r\n");
}

TEST_F(Settings, ExitWritesOnceAndLeavesNoCloseBehind) {
    writeNumbersSettings(5, 5, 20);
    MainWindow& f = start();
    // With the file removed after start-up, its presence later proves that the exit wrote it.
    // Removing it again below shows in the same way that closing and destroying the window write
    // nothing more.
    std::remove("quilmo.dat");
    f.onExitTriggered();
    EXPECT_EQ(readFile("quilmo.dat"), "numbers\r\n\r\n5\r\n5\r\n20\r\n");
    std::remove("quilmo.dat");
    EXPECT_TRUE(f.close()) << "the windows go without writing again";
    // This destroys the window, so f must not be used after it.
    form.reset();
    EXPECT_FALSE(fileExists("quilmo.dat"));
}

TEST_F(Settings, ClosingTheWindowWritesOnce) {
    writeNumbersSettings(3, 7, 0);
    MainWindow& f = start();
    std::remove("quilmo.dat");
    EXPECT_TRUE(f.close());
    EXPECT_EQ(readFile("quilmo.dat"), "numbers\r\n\r\n3\r\n7\r\n0\r\n");
    std::remove("quilmo.dat");
    form.reset();
    EXPECT_FALSE(fileExists("quilmo.dat"));
}

TEST_F(Settings, AFailedWriteKeepsTheWindowOpen) {
    writeNumbersSettings(4, 4);
    MainWindow& f = start();
    // A directory where the file should be: it cannot be replaced.
    std::remove("quilmo.dat");
    // A save renames its new file over the old one, and a plain file cannot be renamed over a
    // directory.
    ASSERT_EQ(::mkdir(path("quilmo.dat").c_str(), 0755), 0);
    EXPECT_FALSE(f.close());
    ASSERT_EQ(dialogs.errors.size(), 1u);
    EXPECT_EQ(dialogs.errors.front(), "I/O error 21.");
    // The exit command meets the same obstacle and reports it again, which makes two errors in
    // total. It must not leave the window in a state where the later close would skip its save.
    f.onExitTriggered();
    EXPECT_EQ(dialogs.errors.size(), 2u);
    // Once the way is clear the close completes.
    ::rmdir(path("quilmo.dat").c_str());
    EXPECT_TRUE(f.close());
    EXPECT_EQ(readFile("quilmo.dat"), "numbers\r\n\r\n4\r\n4\r\n10\r\n");
}

// On a read-only file system the old file must stay whole. The file system is a tmpfs mounted in
// a mount namespace of the test's own, so it vanishes with the test even if the test fails.
TEST_F(Settings, ReadOnlyFileSystemKeepsTheOldFile) {
    if (!runsHere(Isolation::PrivateMounts)) return;
    const std::string mnt = path("ro");
    ASSERT_EQ(::mkdir(mnt.c_str(), 0755), 0);
    // A fatal failure inside the helper ends only the helper. This wrapper ends the test too, so
    // nothing below runs without the mount.
    ASSERT_NO_FATAL_FAILURE(mountTmpfs(mnt, 1 << 20));
    const std::string old = "numbers\r\n\r\n3\r\n3\r\n10\r\n";
    {
        // The inner scope closes the stream before the remount. That flushes the text, and a file
        // system with a file still open for writing cannot be made read-only.
        std::ofstream out(mnt + "/quilmo.dat", std::ios::binary);
        out << old;
    }
    {
        std::ofstream out(mnt + "/hs.dat", std::ios::binary);
        out << readFile("hs.dat");
    }
    ASSERT_NO_FATAL_FAILURE(remountReadOnly(mnt));
    // The game finds its files by names relative to the current directory, so the change has to
    // come before start().
    ASSERT_TRUE(QDir::setCurrent(QString::fromStdString(mnt)));
    MainWindow& f = start();
    EXPECT_TRUE(dialogs.errors.empty());
    EXPECT_FALSE(f.close());
    ASSERT_EQ(dialogs.errors.size(), 1u);
    EXPECT_EQ(dialogs.errors.front(), "File access denied.");
    // Read through the mount's own path while it is still there, to compare what is really stored
    // with the text written at the beginning.
    std::ifstream in(mnt + "/quilmo.dat", std::ios::binary);
    const std::string now((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(now, old);
    // The window goes before the current directory is changed back, so nothing it does while being
    // destroyed can reach the files of the test directory.
    form.reset();
    QDir::setCurrent(dir.path());
}

// Builds the expected result of one table row. linesRead counts the lines stored before the reader
// stopped: a bad rows line gives 2, since source and path came before it.
SettingsValues settings(bool fileMode, const std::string& imageName, int32_t rows, int32_t cols,
                        int32_t speed, int linesRead) {
    SettingsValues values;
    values.fileMode = fileMode;
    values.imageName = imageName;
    values.rows = rows;
    values.cols = cols;
    values.speedPosition = speed;
    values.linesRead = linesRead;
    return values;
}

// The reader on its own: each field is stored as its line is read, so a failing number line
// leaves the fields before it in place and says how far it got.
TEST(SettingsFile, ReadsFieldByFieldUpToAFailingLine) {
    struct Case {
        const char* what;
        std::string bytes;
        SettingsValues expected;
        std::string error;
    };
    // Nine bytes more than a line may hold. The reader keeps the first kMaxLineBytes, drops the
    // rest of that line and goes on with the next one.
    const std::string longPath(TextReader::kMaxLineBytes + 9, 'p');
    // The reader limits the counts, 1 to 2 and 99 to 30, but passes the speed on as it is: -5
    // stays -5 here and is held within the slider's range by the window. Text after the fifth line
    // is ignored. An empty file still counts two lines, because the source and path read as empty
    // without an error.
    const std::vector<Case> cases = {
        {"file mode", "file\r\n/p/a.jpg\r\n4\r\n5\r\n40\r\n",
         settings(true, "/p/a.jpg", 4, 5, 40, 5), ""},
        {"numbers, counts brought into range", "Numbers\r\n/q\r\n1\r\n99\r\n-5\r\nmore\r\n",
         settings(false, "/q", 2, 30, -5, 5), ""},
        {"bad rows", "file\r\n/x\r\nbad\r\n4\r\n10\r\n", settings(true, "/x", 0, 0, 0, 2),
         "'bad' is not a valid integer value"},
        {"bad cols", "file\r\n/x\r\n$A\r\n4 \r\n10\r\n", settings(true, "/x", 10, 0, 0, 3),
         "'4 ' is not a valid integer value"},
        {"no speed line", "numbers\r\n\r\n3\r\n7\r\n", settings(false, "", 3, 7, 0, 4),
         "'' is not a valid integer value"},
        {"empty file", "", settings(false, "", 0, 0, 0, 2), "'' is not a valid integer value"},
        {"a path longer than a line may be", "numbers\r\n" + longPath + "\r\n4\r\n5\r\n6\r\n",
         settings(false, std::string(TextReader::kMaxLineBytes, 'p'), 4, 5, 6, 5), ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TextReader reader = TextReader::fromBytes(c.bytes, 7);
        // Value-initialised, so fields the reader never reached compare equal to the zeros in the
        // table.
        SettingsValues read{};
        std::string error;
        try {
            readSettingsFile(reader, read);
        } catch (const QuilmoError& e) {
            error = e.message();
        }
        EXPECT_EQ(error, c.error);
        EXPECT_EQ(read.fileMode, c.expected.fileMode);
        // The comparison of whole structs prints no contents when it fails. The separate size
        // check shows a wrongly cut path as two numbers.
        EXPECT_EQ(read.imageName.size(), c.expected.imageName.size());
        EXPECT_TRUE(read == c.expected);
        // The round trip makes sense only for a complete set of values, so rows that failed part
        // way stop here.
        if (!c.error.empty()) continue;
        // What is written reads back the same.
        const std::string text = settingsText(read);
        TextReader again = TextReader::fromBytes(text);
        SettingsValues back;
        readSettingsFile(again, back);
        EXPECT_TRUE(back == read);
        EXPECT_EQ(settingsText(back), text);
    }
}

// A bad line of a megabyte fails with a message the error box can show at once; a line longer
// than a line may be no longer pushes the lines after it out of reach.
TEST_F(StartUp, HugeLinesFailShortOrReadOn) {
    writeFile("quilmo.dat", "numbers\r\n\r\n" + std::string(1000000, '7') + "\r\n4\r\n10\r\n");
    start();
    ASSERT_EQ(dialogs.errors.size(), 1u);
    std::string shown = "'";
    // The value is cut to kMaxShownValueBytes and marked with three dots, so the message stays
    // short however long the line was.
    shown.append(kMaxShownValueBytes, '7').append("...' is not a valid integer value.");
    EXPECT_EQ(dialogs.errors.front(), shown);

    dialogs.errors.clear();
    // The overlong line is the path this time, which cannot fail as a number. It is cut, and the
    // rows and columns after it must still be read from their own lines.
    writeFile("quilmo.dat", "numbers\r\n" + std::string(TextReader::kMaxLineBytes * 2, 'p') +
                                "\r\n3\r\n5\r\n10\r\n");
    MainWindow& f = start();
    EXPECT_TRUE(dialogs.errors.empty());
    EXPECT_EQ(TestAccess::board(f).rows, 3);
    EXPECT_EQ(TestAccess::board(f).cols, 5);
    EXPECT_EQ(f.imageName().size(), TextReader::kMaxLineBytes);
}

} // namespace
} // namespace quilmo::test
