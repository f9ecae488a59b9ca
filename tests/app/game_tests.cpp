// SPDX-License-Identifier: GPL-3.0-or-later
#include "app_fixture.h"

#include "app/about_box.h"
#include "app/best_times_dialog.h"
#include "app/board_widget.h"
#include "app/object_names.h"
#include "scores/day_time.h"
#include "test_access.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QEventLoop>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTimer>

#include <fstream>
#include <sys/stat.h>

namespace quilmo::test {
namespace {

// Runs the event loop until the timer fires (after the window's own handler) or the deadline.
bool waitForTimeout(QTimer& timer, int deadlineMs) {
    QEventLoop loop;
    bool fired = false;
    // Qt calls slots in the order they were connected, so this one runs after the window's
    // handler, and that tick is complete when the loop ends.
    const auto done = QObject::connect(&timer, &QTimer::timeout, &loop, [&] {
        fired = true;
        loop.quit();
    });
    // The loop is the context object, so a deadline still pending when the timer fires first is
    // dropped with the loop instead of calling quit on a dead object.
    QTimer::singleShot(deadlineMs, &loop, &QEventLoop::quit);
    loop.exec();
    QObject::disconnect(done);
    return fired;
}

// Fixture for a numbers game with a best-time dialog attached. The fixture owns the dialog and the
// window gets a plain pointer, so the order in which the two are destroyed matters.
class Game : public AppTest {
protected:
    // Expects a start without errors, so a test that needs its own best times must write hs.dat
    // before calling this, and a test of a damaged file has to call start() itself.
    MainWindow& startGame(int rows, int cols) {
        writeNumbersSettings(rows, cols, 0);
        MainWindow& f = start();
        EXPECT_TRUE(dialogs.errors.empty()) << (dialogs.errors.empty() ? "" : dialogs.errors[0]);
        // In a test that calls this more than once, the assignment destroys the previous dialog,
        // so the new one has to be handed to the window straight after.
        bestTimesDialog = std::make_unique<BestTimesDialog>();
        f.setBestTimesDialog(bestTimesDialog.get());
        return f;
    }

    // The window goes first because it still points to the dialog; the base fixture is torn down
    // last.
    void TearDown() override {
        form.reset();
        bestTimesDialog.reset();
        AppTest::TearDown();
    }

    std::unique_ptr<BestTimesDialog> bestTimesDialog;
};

TEST_F(Game, StartMixesAndTheButtonShowsTheClock) {
    MainWindow& f = startGame(4, 4);
    startButton(f)->click();
    EXPECT_TRUE(f.gameOn());
    EXPECT_FALSE(isSolved(TestAccess::board(f)));
    EXPECT_EQ(startButton(f)->text(), "00:00");
    EXPECT_TRUE(clockTimer(f)->isActive());
    tick(f, 1);
    EXPECT_EQ(startButton(f)->text(), "00:01");
    // Together with the first tick this makes 1 + 3722 = 3723 seconds, or 1:02:03. The button has
    // room for minutes and seconds only, so the hour is left out and it reads 02:03.
    tick(f, 3600 + 120 + 2); // late ticks are made up in full
    EXPECT_EQ(startButton(f)->text(), "02:03");
}

// A tick adds the time since the previous tick's last reading and shows whole seconds, so it must
// never come less than a full second after that reading: each tick arms the next one, once, after
// its own last reading. Driven by the real timer, with the time of day injected.
TEST_F(Game, EachTickArmsTheNextOneAFullSecondAfterItsLastReading) {
    MainWindow& f = startGame(3, 3);
    startButton(f)->click();
    EXPECT_TRUE(clockTimer(f)->isSingleShot());
    // Qt's coarse timers may fire up to five per cent early, which for 1000 ms would be less than
    // the full second a tick needs.
    EXPECT_EQ(clockTimer(f)->timerType(), Qt::PreciseTimer);
    EXPECT_EQ(clockTimer(f)->interval(), 1000);
    ASSERT_TRUE(clockTimer(f)->isActive()) << "Start arms the first tick";

    std::vector<bool> armedAtReading;
    // Notes at each reading of the injected clock whether the timer is running. A single-shot
    // timer is already inactive when its handler runs, so a true here would mean that the handler
    // armed it too early.
    onClockRead = [&] { armedAtReading.push_back(clockTimer(f)->isActive()); };
    // The injected clock moves exactly one second, so the result does not depend on how long the
    // real timer takes.
    clockNow += 1 * kSecond;
    ASSERT_TRUE(waitForTimeout(*clockTimer(f), 5000));
    EXPECT_EQ(armedAtReading, (std::vector<bool>{false, false}))
        << "the next tick is armed only after the tick's last reading";
    EXPECT_TRUE(clockTimer(f)->isActive()) << "and it is armed";
    EXPECT_EQ(startButton(f)->text(), "00:01");
    // The callback refers to locals of this test, so it must be gone before they are, in case the
    // clock is read again later.
    onClockRead = nullptr;
}

// Five seconds are played before the pause and one after it. The button must go from 00:05 to
// 00:06, although the injected clock moved on ten minutes in between.
TEST_F(Game, StartDuringAGamePausesAndARestoreGoesOn) {
    MainWindow& f = startGame(3, 3);
    f.show();
    startButton(f)->click();
    tick(f, 5);
    startButton(f)->click(); // pause
    EXPECT_FALSE(clockTimer(f)->isActive());
    EXPECT_TRUE(f.gameOn());
    EXPECT_TRUE(f.isMinimized());
    EXPECT_EQ(startButton(f)->text(), "00:05");
    clockNow += 600 * kSecond; // ten minutes away: not counted
    f.showNormal();
    // The window learns of its restore through an event, so the clock starts again only once the
    // events have been handled.
    QCoreApplication::processEvents();
    EXPECT_TRUE(clockTimer(f)->isActive());
    tick(f, 1);
    EXPECT_EQ(startButton(f)->text(), "00:06");
    f.hide();
}

// A pause sends the whole program to the task bar; restoring the main window brings back the
// windows that went with it, and only those.
TEST_F(Game, ARestoreBringsBackTheWindowsAPauseMinimised) {
    MainWindow& f = startGame(3, 3);
    f.show();
    f.onShowBestTimeTriggered();
    ASSERT_TRUE(bestTimesDialog->isVisible());
    QWidget other;
    other.show();
    other.showMinimized(); // minimised by the player before the pause
    QCoreApplication::processEvents();
    // The first click starts the game and the second one pauses it. By then the other window is
    // already minimised, so the pause has nothing to do to it and a restore must leave it alone.
    startButton(f)->click();
    startButton(f)->click(); // pause
    QCoreApplication::processEvents();
    EXPECT_TRUE(f.isMinimized());
    EXPECT_TRUE(bestTimesDialog->isMinimized());
    f.showNormal();
    QCoreApplication::processEvents();
    EXPECT_FALSE(bestTimesDialog->isMinimized());
    EXPECT_TRUE(bestTimesDialog->isVisible());
    EXPECT_TRUE(other.isMinimized()) << "a window the pause did not minimise stays as it was";
    EXPECT_TRUE(clockTimer(f)->isActive());

    // A window closed while the program was away stays closed.
    startButton(f)->click(); // pause again
    QCoreApplication::processEvents();
    ASSERT_TRUE(bestTimesDialog->isMinimized());
    bestTimesDialog->close();
    f.showNormal();
    QCoreApplication::processEvents();
    EXPECT_FALSE(bestTimesDialog->isVisible());
    f.hide();
}

// The pause minimises the windows one after the other, and the window manager may hand the focus
// to the main window as the one in front of it goes: that activation is no restore. Once the
// window system has reported the main window minimised, its activation is the player bringing it
// back.
TEST_F(Game, AnActivationCountsAsARestoreOnlyOnceTheWindowHasGone) {
    // Both rounds do the same things up to the pause. They differ in whether the event loop runs
    // before the main window is activated, that is, whether the report of the minimise has been
    // delivered by then.
    for (const bool reportedFirst : {false, true}) {
        SCOPED_TRACE(reportedFirst ? "activated after the minimise was reported"
                                   : "activated while the windows are being minimised");
        MainWindow& f = startGame(3, 3);
        f.show();
        f.onShowBestTimeTriggered();
        ASSERT_TRUE(bestTimesDialog->isVisible());
        startButton(f)->click();
        tick(f, 5);
        QCoreApplication::processEvents();
        // The table has to be the active window, otherwise activating the main window later would
        // be no change and would send no event.
        QApplication::setActiveWindow(bestTimesDialog.get());
        if (f.isActiveWindow()) GTEST_SKIP() << "this platform cannot activate a window";
        startButton(f)->click(); // pause, with the table in front
        clockNow += 300 * kSecond; // away: not counted
        // Without this call the report is still waiting, and the activation below arrives in the
        // middle of the pause.
        if (reportedFirst) QCoreApplication::processEvents();
        QApplication::setActiveWindow(&f);
        QCoreApplication::processEvents();
        if (!reportedFirst) {
            EXPECT_TRUE(f.isOnBreak());
            EXPECT_TRUE(f.isMinimized());
            EXPECT_TRUE(bestTimesDialog->isMinimized()) << "the table stays in the task bar";
            EXPECT_FALSE(clockTimer(f)->isActive());
            EXPECT_EQ(startButton(f)->text(), "00:05");
            // Now the window has gone, and the focus with it; the player brings it back.
            QApplication::setActiveWindow(nullptr);
            QApplication::setActiveWindow(&f);
        }
        EXPECT_FALSE(f.isOnBreak());
        EXPECT_FALSE(f.isMinimized());
        EXPECT_FALSE(bestTimesDialog->isMinimized());
        EXPECT_TRUE(clockTimer(f)->isActive());
        // Five seconds before the pause and one after it; the 300 seconds away must not show up.
        tick(f, 1);
        EXPECT_EQ(startButton(f)->text(), "00:06");
        bestTimesDialog->hide();
        f.hide();
    }
}

// Restoring the window must resume a paused game but not start one: with no game on, the clock
// stays still and the button keeps its caption.
TEST_F(Game, ARestoreWithoutAGameChangesNothing) {
    MainWindow& f = startGame(3, 3);
    f.show();
    f.showMinimized();
    QCoreApplication::processEvents();
    f.showNormal();
    QCoreApplication::processEvents();
    EXPECT_FALSE(clockTimer(f)->isActive());
    EXPECT_EQ(startButton(f)->text(), "Start");
    f.hide();
}

TEST_F(Game, AGamePastMidnightKeepsCounting) {
    MainWindow& f = startGame(3, 3);
    // The time of day is a fraction of a day, so 1.0 is midnight. From two seconds before it to
    // one second after it is three seconds, though the plain difference of the readings is
    // negative, three seconds less a whole day.
    clockNow = 1.0 - 2 * kSecond;
    startButton(f)->click();
    clockNow = 1 * kSecond; // the clock went round
    // Calls the handler directly because the clock has already been set to the wanted reading.
    f.onClockTick();
    EXPECT_EQ(startButton(f)->text(), "00:03");
}

TEST_F(Game, SolveEndsATimedGameWithoutAResult) {
    MainWindow& f = startGame(3, 3);
    startButton(f)->click();
    f.onSolveTriggered();
    EXPECT_FALSE(f.gameOn());
    EXPECT_FALSE(clockTimer(f)->isActive());
    EXPECT_TRUE(startButton(f)->isHidden());
    holdPlayback(f);
    // Plays the solution to its end by hand. The board finishes solved, but the timed game was
    // ended when Solve was chosen, so this must not count as a win.
    while (f.solveState() != 0)
        f.onPlaybackTick();
    EXPECT_TRUE(dialogs.messages.empty()) << "no finish message";
}

TEST_F(Game, ANewBestTimeAsksForANameAndWritesTheFile) {
    writeBestTimes(9, 4, 25); // slot 2 holds the 2 x 2 grid, no best time yet
    MainWindow& f = startGame(2, 2);
    startButton(f)->click();
    oneMoveFromSolved(f);
    // The fraction shows where rounding takes place: the message, the button and the file have 42
    // whole seconds, while the record in memory keeps 42.4.
    tick(f, 42.4);
    dialogs.inputAnswers = {"Ann"}; // the comment box is cancelled: "-"
    finishingClick(f);
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0], "CONGRATULATIONS!\rBest Time for this grid!\r\rTime: 00:00:42");
    ASSERT_EQ(dialogs.inputs.size(), 2u);
    EXPECT_EQ(dialogs.inputs[0], "Best Time|What's your name?|Guest");
    EXPECT_EQ(dialogs.inputs[1], "Best Time|Any comments you'd like to store?|-");
    // The whole file is written, not just the slot that changed. A slot without a best time is
    // stored as 23:59:59 with dashes for the name and the comment.
    EXPECT_EQ(readFile("hs.dat"), "9\r\n23:59:59\r\n-\r\n-\r\n"
                                  "4\r\n00:00:42\r\nAnn\r\n-\r\n"
                                  "25\r\n23:59:59\r\n-\r\n-\r\n");
    EXPECT_TRUE(bestTimesDialog->isVisible());
    EXPECT_FALSE(f.gameOn());
    EXPECT_FALSE(clockTimer(f)->isActive());
    EXPECT_FALSE(startButton(f)->isEnabled());
    EXPECT_EQ(startButton(f)->text(), "00:42");
    EXPECT_FALSE(boardView(f)->isEnabled());
    EXPECT_FALSE(action(f, object_name::kMixAgain)->isEnabled());
    EXPECT_FALSE(action(f, object_name::kSolve)->isEnabled());
    EXPECT_NEAR(f.bestTimes()[1].bestTime, 42.4 * kSecond, 1e-9) << "kept at full precision";
}

TEST_F(Game, NoSlotForTheGridIsAPlainWellDone) {
    writeBestTimes(16, 25, 36);
    MainWindow& f = startGame(3, 3);
    const std::string before = readFile("hs.dat");
    startButton(f)->click();
    oneMoveFromSolved(f);
    // No slot holds 9 tiles, so no name is asked for and the file stays byte for byte the same.
    // Unlike the button, the message shows the hours.
    tick(f, 3723); // 1:02:03
    finishingClick(f);
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0], "Well done!\r\rTime: 01:02:03");
    EXPECT_TRUE(dialogs.inputs.empty());
    EXPECT_EQ(readFile("hs.dat"), before);
}

// Slots 1 and 3 both hold 9 tiles with a time of ten seconds. A game of exactly ten seconds must
// replace slot 3, the last match, and leave slot 1 alone.
TEST_F(Game, TheLastMatchingSlotIsComparedAndAnEqualTimeIsABest) {
    writeFile("hs.dat", "9\r\n00:00:10\r\nA\r\nx\r\n"
                        "16\r\n23:59:59\r\n-\r\n-\r\n"
                        "9\r\n00:00:10\r\nB\r\ny\r\n");
    MainWindow& f = startGame(3, 3);
    startButton(f)->click();
    oneMoveFromSolved(f);
    tick(f, 10);
    // The file has one field per line, so a line break kept in a name would shift every field
    // after it.
    dialogs.inputAnswers = {"C\x1a\r\nD", "ok"};
    finishingClick(f);
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].rfind("CONGRATULATIONS!", 0), 0u);
    EXPECT_EQ(f.bestTimes()[0].name, "A") << "slot 1 untouched";
    EXPECT_EQ(f.bestTimes()[2].name, "CD") << "control characters never reach the file";
    EXPECT_EQ(f.bestTimes()[2].comment, "ok");
}

TEST_F(Game, ASlowerTimeIsNoBest) {
    // A dash in the place of the time is accepted as no best time, so the file loads without an
    // error and only the first slot has a time to beat.
    writeFile("hs.dat", "9\r\n00:00:10\r\nA\r\nx\r\n16\r\n-\r\n-\r\n-\r\n25\r\n-\r\n-\r\n-\r\n");
    MainWindow& f = startGame(3, 3);
    startButton(f)->click();
    oneMoveFromSolved(f);
    tick(f, 11);
    finishingClick(f);
    EXPECT_EQ(dialogs.messages.at(0), "Well done!\r\rTime: 00:00:11");
}

// Start is not clicked, so no timed game is on: solving the board brings no message, and the board
// can still be played.
TEST_F(Game, FreePlayNeverFinishes) {
    MainWindow& f = startGame(2, 2);
    oneMoveFromSolved(f);
    finishingClick(f);
    EXPECT_TRUE(isSolved(TestAccess::board(f)));
    EXPECT_TRUE(dialogs.messages.empty());
    EXPECT_TRUE(boardView(f)->isEnabled());
}

// A slot is matched by its number of tiles, rows times columns: 4 x 4 finds the slot for 16, 3 x 5
// finds none for 15, and 5 x 5 finds the slot for 25.
TEST_F(Game, TheIndicatorFollowsTheGrid) {
    writeBestTimes(9, 16, 25);
    MainWindow& f = startGame(4, 4);
    EXPECT_FALSE(label(f, object_name::kBestTimeBadge)->isHidden()) << "16 tiles have a slot";
    dialogs.inputAnswers = {"3", "5"};
    action(f, object_name::kGrid)->trigger();
    EXPECT_TRUE(label(f, object_name::kBestTimeBadge)->isHidden()) << "15 tiles have none";
    dialogs.inputAnswers = {"5", "5"};
    action(f, object_name::kGrid)->trigger();
    EXPECT_FALSE(label(f, object_name::kBestTimeBadge)->isHidden());
}

TEST_F(Game, BestTimeEditingResetsASlot) {
    struct Case {
        const char* answer;
        bool changes;
    };
    // 3 and 901 lie just outside the range and 4 and 900 are its ends; a leading blank is allowed.
    // A refused answer leaves the whole slot as it was, even though the question before it was
    // answered with yes.
    for (const Case& c : {Case{"3", false}, Case{"901", false}, Case{"abc", false}, Case{"", false},
                          Case{"4", true}, Case{" 900", true}}) {
        writeFile("hs.dat",
                  "9\r\n-\r\n-\r\n-\r\n16\r\n00:00:10\r\nA\r\nx\r\n25\r\n-\r\n-\r\n-\r\n");
        // Drops the window of the previous round while the dialog it points to still exists;
        // startGame then replaces both.
        form.reset();
        MainWindow& g = startGame(4, 4);
        g.onBestTimeSettingsTriggered();
        EXPECT_TRUE(g.editBest());
        dialogs.confirmAnswers = {true};
        dialogs.inputAnswers = {c.answer};
        dialogs.inputs.clear();
        // Rows count from 1 and the records from 0, so row 2 is bestTimes()[1].
        g.onBestTimeRowClicked(2);
        ASSERT_EQ(dialogs.inputs.size(), 1u);
        EXPECT_EQ(dialogs.inputs[0], "Best Time Settings|How many tiles? (4 to 900)|16");
        // std::stoi skips leading blanks, so " 900" gives 900 here too.
        const int32_t want = c.changes ? std::stoi(c.answer) : 16;
        EXPECT_EQ(g.bestTimes()[1].tiles, want) << c.answer;
        EXPECT_EQ(g.bestTimes()[1].name, c.changes ? "-" : "A") << c.answer;
    }
}

// The same click is tried in three ways: in the view look it asks nothing, in the edit look a No
// ends it before the count is asked for, and a Yes resets the slot.
TEST_F(Game, TileCellsOnlyActInTheEditLookAndAfterYes) {
    MainWindow& f = startGame(4, 4);
    f.onShowBestTimeTriggered();
    f.onBestTimeRowClicked(1);
    EXPECT_TRUE(dialogs.confirmations.empty()) << "view look: nothing";
    f.onBestTimeSettingsTriggered();
    dialogs.confirmAnswers = {false};
    f.onBestTimeRowClicked(1);
    ASSERT_EQ(dialogs.confirmations.size(), 1u);
    EXPECT_EQ(dialogs.confirmations[0], "Are you sure you want to change the grid for which best "
                                        "time is stored?\rWARNING: Best time will be restored.");
    EXPECT_TRUE(dialogs.inputs.empty()) << "No ends it";
    // Confirm, then cancel: the count stays, the time and names are reset.
    writeFile("hs.dat", "9\r\n00:00:10\r\nA\r\nx\r\n16\r\n-\r\n-\r\n-\r\n25\r\n-\r\n-\r\n-\r\n");
    form.reset();
    MainWindow& g = startGame(4, 4);
    g.onBestTimeSettingsTriggered();
    // No answer is queued for the count, so that box is cancelled. The slot is reset all the same,
    // unlike after an answer out of range.
    dialogs.confirmAnswers = {true};
    g.onBestTimeRowClicked(1);
    EXPECT_EQ(g.bestTimes()[0].tiles, 9);
    EXPECT_EQ(g.bestTimes()[0].name, "-");
}

TEST_F(Game, ClosingTheBestTimeDialogWritesTheFileAndUpdatesTheIndicator) {
    writeBestTimes(9, 15, 25);
    MainWindow& f = startGame(4, 4);
    EXPECT_TRUE(label(f, object_name::kBestTimeBadge)->isHidden());
    f.onBestTimeSettingsTriggered();
    dialogs.confirmAnswers = {true};
    dialogs.inputAnswers = {"16"};
    f.onBestTimeRowClicked(2);
    // With the old file gone, the contents read below can only have been written by closing the
    // dialog.
    std::remove("hs.dat");
    EXPECT_TRUE(bestTimesDialog->close());
    EXPECT_FALSE(label(f, object_name::kBestTimeBadge)->isHidden());
    EXPECT_EQ(readFile("hs.dat"), "9\r\n23:59:59\r\n-\r\n-\r\n"
                                  "16\r\n23:59:59\r\n-\r\n-\r\n"
                                  "25\r\n23:59:59\r\n-\r\n-\r\n");
}

// A best-time file that failed to read may still hold good records: before the game first replaces
// it, the whole old file is kept beside it, and only then.
TEST_F(Game, ABestTimeFileThatFailedToReadIsKeptBeforeItIsFirstReplaced) {
    const std::string damaged = "16\r\n00:01:23\r\nAnn\r\nfast\r\n"
                                "25\r\nnot a time\r\n-\r\n-\r\n"
                                "36\r\n00:12:05\r\nBob\r\n-\r\n";
    writeFile("hs.dat", damaged);
    writeFile("hs.dat.bak", "an older copy");
    // Done by hand instead of through startGame, which would report the expected reading error as
    // a failure.
    writeNumbersSettings(4, 4, 0);
    MainWindow& f = start();
    bestTimesDialog = std::make_unique<BestTimesDialog>();
    f.setBestTimesDialog(bestTimesDialog.get());
    ASSERT_EQ(dialogs.errors, (std::vector<std::string>{"'not a time' is not a valid time."}));
    EXPECT_EQ(readFile("hs.dat.bak"), "an older copy") << "reading alone changes nothing";

    f.onShowBestTimeTriggered();
    ASSERT_TRUE(bestTimesDialog->close());
    EXPECT_EQ(readFile("hs.dat.bak"), damaged) << "the old file, whole";
    const std::string written = readFile("hs.dat");
    const std::string firstSlot = "16\r\n00:01:23\r\nAnn\r\nfast\r\n";
    // Compares only the record before the damaged one, which must come through the save unchanged.
    EXPECT_EQ(written.substr(0, firstSlot.size()), firstSlot) << "the file as always written";

    // Later saves replace only the file itself.
    writeFile("hs.dat", written + "edited by hand\r\n");
    f.onShowBestTimeTriggered();
    ASSERT_TRUE(bestTimesDialog->close());
    EXPECT_EQ(readFile("hs.dat.bak"), damaged);
    EXPECT_EQ(readFile("hs.dat"), written);
}

TEST_F(Game, AGoodBestTimeFileIsReplacedWithoutACopy) {
    MainWindow& f = startGame(4, 4);
    f.onShowBestTimeTriggered();
    ASSERT_TRUE(bestTimesDialog->close());
    EXPECT_FALSE(fileExists("hs.dat.bak"));
}

TEST_F(Game, ABestTimeFileThatCannotBeWrittenKeepsTheDialogOpen) {
    MainWindow& f = startGame(4, 4);
    f.onShowBestTimeTriggered();
    ASSERT_TRUE(bestTimesDialog->isVisible());
    std::remove("hs.dat");
    // A directory with the file's name cannot be opened for writing, whatever the user's rights.
    // The 21 in the message is the system's error number for that, EISDIR.
    ASSERT_EQ(::mkdir(path("hs.dat").c_str(), 0755), 0);
    // close() returns false when the dialog refuses to close, so the player does not lose the
    // changes along with the window.
    EXPECT_FALSE(bestTimesDialog->close());
    EXPECT_TRUE(bestTimesDialog->isVisible());
    ASSERT_EQ(dialogs.errors.size(), 1u);
    EXPECT_EQ(dialogs.errors[0], "I/O error 21.");
}

TEST_F(Game, GridTakesOnlyValidAnswers) {
    struct Case {
        const char* rows;
        const char* cols;
        int wantRows, wantCols;
    };
    // Each answer is judged by itself: a bad one keeps the old 4 while the other can still take
    // effect. A leading blank is accepted, a trailing one is not, and $A is read as hexadecimal,
    // giving 10 columns.
    for (const Case& c : {Case{"5", "6", 5, 6}, Case{"1", "31", 4, 4}, Case{"0", "", 4, 4},
                          Case{" 5", "5 ", 5, 4}, Case{"abc", "$A", 4, 10}}) {
        form.reset();
        MainWindow& f = startGame(4, 4);
        // The tiles are mixed first so that the solved board below proves the grid was set up
        // anew, even where both answers are refused and the size stays 4 x 4.
        TestAccess::mixTiles(f);
        dialogs.inputs.clear();
        dialogs.inputAnswers = {c.rows, c.cols};
        action(f, object_name::kGrid)->trigger();
        ASSERT_EQ(dialogs.inputs.size(), 2u);
        EXPECT_EQ(dialogs.inputs[0], "Grid Settings|How many lines? (2 to 30)|4");
        EXPECT_EQ(dialogs.inputs[1], "Grid Settings|How many columns? (2 to 30)|4");
        EXPECT_EQ(TestAccess::board(f).rows, c.wantRows) << c.rows;
        EXPECT_EQ(TestAccess::board(f).cols, c.wantCols) << c.cols;
        EXPECT_TRUE(isSolved(TestAccess::board(f)));
        // A hundred moves for each tile place: 5 x 6 gives 3000, and a grid left at 4 x 4 gives
        // 1600.
        EXPECT_EQ(f.mixMoves(), c.wantRows * c.wantCols * 100);
        EXPECT_EQ(startButton(f)->text(), "Start");
    }
}

TEST_F(Game, AGridThePictureCannotTakeKeepsTheOldGrid) {
    // Only 20 pixels high, so it can be cut into the 2 rows of the settings but not into 30 rows
    // of at least one pixel.
    QImage wide(600, 20, QImage::Format_RGB32);
    wide.fill(Qt::red);
    ASSERT_TRUE(wide.save(QString::fromStdString(path("wide.bmp")), "BMP"));
    writeFile("quilmo.dat", "file\r\n" + path("wide.bmp") + "\r\n2\r\n2\r\n10\r\n");
    MainWindow& f = start();
    ASSERT_TRUE(dialogs.errors.empty());
    dialogs.inputAnswers = {"30", "30"};
    action(f, object_name::kGrid)->trigger();
    ASSERT_EQ(dialogs.errors.size(), 1u);
    // The failure must leave the old grid complete, with its size and a solved board, and not a
    // mixture of old and new.
    EXPECT_EQ(TestAccess::board(f).rows, 2);
    EXPECT_EQ(TestAccess::board(f).cols, 2);
    EXPECT_TRUE(isSolved(TestAccess::board(f)));
}

TEST_F(Game, ImageFileLoadsTheChosenPicture) {
    MainWindow& f = startGame(3, 3);
    // Three columns and three rows of a 300 x 200 picture give tiles wider than they are high,
    // which the last check relies on. The capital extension must be recognised as a JPEG too.
    QImage photo(300, 200, QImage::Format_RGB32);
    photo.fill(Qt::blue);
    ASSERT_TRUE(photo.save(QString::fromStdString(path("Blue.JPG")), "JPG"));
    dialogs.pictureAnswers = {path("Blue.JPG")};
    action(f, object_name::kImageFile)->trigger();
    ASSERT_EQ(dialogs.pictureDialogs.size(), 1u);
    EXPECT_EQ(dialogs.pictureDialogs[0], "") << "opened on the (empty) stored name";
    EXPECT_TRUE(dialogs.errors.empty());
    EXPECT_TRUE(action(f, object_name::kFileSource)->isChecked());
    EXPECT_TRUE(f.isJpeg());
    EXPECT_EQ(label(f, object_name::kFileNameLabel)->text(), "Blue.JPG");
    EXPECT_TRUE(action(f, object_name::kShowImage)->isEnabled());
    EXPECT_EQ(f.imageName(), path("Blue.JPG"));
    EXPECT_NE(f.pictures().tileWidth, f.pictures().tileHeight);
}

// A picture that fails leaves the source as it was, so that no broken name reaches the settings.
TEST_F(Game, ImageFileCancelledWithNoNameFailsAndKeepsTheNumbers) {
    MainWindow& f = startGame(3, 3);
    startButton(f)->click();
    // No picture answer is queued, so the dialog is cancelled. The window then goes on with the
    // stored name, which is empty, and that is why the message ends after the blank.
    action(f, object_name::kImageFile)->trigger();
    ASSERT_EQ(dialogs.errors.size(), 1u);
    EXPECT_EQ(dialogs.errors[0], "Cannot open file ");
    EXPECT_TRUE(action(f, object_name::kNumbersSource)->isChecked());
    EXPECT_FALSE(action(f, object_name::kFileSource)->isChecked());
    EXPECT_TRUE(label(f, object_name::kFileNameLabel)->isHidden());
    EXPECT_FALSE(action(f, object_name::kShowImage)->isEnabled());
    EXPECT_EQ(startButton(f)->text(), "00:00") << "the steps before the picture build stay done";
}

TEST_F(Game, AboutShowsOneBox) {
    MainWindow& f = startGame(3, 3);
    AboutBox box;
    f.setAboutBox(&box);
    action(f, object_name::kAbout)->trigger();
    EXPECT_TRUE(box.isVisible());
    // Choosing About again while the box is open must leave the box showing.
    action(f, object_name::kAbout)->trigger();
    EXPECT_TRUE(box.isVisible());
    box.hide();
}

using StartUpBestTimes = AppTest;

// Uses the plain fixture because each case expects an error at start-up, which startGame would
// count as a failure.
TEST_F(StartUpBestTimes, AMissingOrBadFileStopsStartUp) {
    struct Case {
        const char* what;
        const char* bytes; // nullptr: no file
        std::string error;
    };
    for (const Case& c :
         {Case{"missing", nullptr, "File not found."},
          Case{"bad time", "9\r\n7 o'clock\r\n-\r\n-\r\n", "'7 o'clock' is not a valid time."},
          Case{"short", "9\r\n-\r\n-\r\n-\r\n", "'' is not a valid integer value."}}) {
        std::remove("hs.dat");
        if (c.bytes) writeFile("hs.dat", c.bytes);
        writeNumbersSettings(4, 4);
        dialogs.errors.clear();
        MainWindow& f = start();
        ASSERT_EQ(dialogs.errors.size(), 1u) << c.what;
        EXPECT_EQ(dialogs.errors[0], c.error) << c.what;
        // Start-up stops at the best times, before the moves are counted and the pictures built.
        // The settings were read earlier, so the board already has its 4 rows.
        EXPECT_EQ(f.mixMoves(), 0) << c.what;
        EXPECT_TRUE(f.pictures().isEmpty()) << c.what;
        EXPECT_EQ(TestAccess::board(f).rows, 4) << "the settings stay in effect";
    }
}

} // namespace
} // namespace quilmo::test
