// SPDX-License-Identifier: GPL-3.0-or-later
// What each game command leaves behind on the window's controls, command by command, where several
// commands share an effect.

#include "app_fixture.h"
#include "shown_controls.h"

#include "app/best_times_dialog.h"
#include "app/board_widget.h"
#include "app/object_names.h"
#include "app/picture_window.h"
#include "scores/day_time.h"
#include "test_access.h"

#include <QAction>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QTimer>

#include <cstring>
#include <functional>

namespace quilmo::test {
namespace {

// These tests run the game's commands on a freshly started window and check what each leaves on
// the buttons, labels, actions, timers and the two extra windows. Commands that share an effect
// are kept in a list, and each runs on its own new game, so nothing carries over from the one
// before. A later table presses controls by object name and compares the window with its session's
// record of the controls. Timed games and playback are stepped by hand, through tick() and
// onPlaybackTick(), so no test waits for real time.
struct Command {
    const char* name;
    std::function<void(MainWindow&)> run;
};

// The fixture owns the picture window and the best-time dialog, and the main window holds plain
// pointers to them. Wherever they are replaced or destroyed, the main window has to go first.
class CommandEffects : public AppTest {
protected:
    // A 3 x 3 game on a picture file, with the Show Image window and the best-time dialog; a
    // fresh one, with fresh files, at every call.
    MainWindow& startOnPicture() {
        form.reset();
        pictureWindow.reset();
        bestTimesDialog.reset();
        // Answers left unused and errors recorded by an earlier game would otherwise count in the
        // next one. It also means that answers have to be set after this function has run.
        dialogs = ScriptedDialogs();
        // The best times and the settings are written before start(), so that the new window finds
        // them.
        writeBestTimes();
        QImage photo(300, 200, QImage::Format_RGB32);
        photo.fill(qRgb(20, 90, 160));
        picture = path("photo.bmp");
        EXPECT_TRUE(photo.save(QString::fromStdString(picture), "BMP"));
        writeFile("quilmo.dat", "file\r\n" + picture + "\r\n3\r\n3\r\n0\r\n");
        MainWindow& f = start();
        EXPECT_TRUE(dialogs.errors.empty()) << (dialogs.errors.empty() ? "" : dialogs.errors[0]);
        pictureWindow = std::make_unique<PictureWindow>();
        bestTimesDialog = std::make_unique<BestTimesDialog>();
        f.setPictureWindow(pictureWindow.get());
        f.setBestTimesDialog(bestTimesDialog.get());
        return f;
    }

    void TearDown() override {
        form.reset();
        pictureWindow.reset();
        bestTimesDialog.reset();
        AppTest::TearDown();
    }

    // Plays a timed game to its end: Start, then the board solved but for one move, which the
    // player makes.
    void finishAGame(MainWindow& f) {
        startButton(f)->click();
        tick(f, 7);
        oneMoveFromSolved(f);
        finishingClick(f);
    }

    // The commands that set up a fresh game, with the answers their dialogs get.
    std::vector<Command> freshGameCommands() {
        return {
            {"New", [](MainWindow& f) { f.onNewTriggered(); }},
            {"Source > File", [](MainWindow& f) { f.onFileSourceTriggered(); }},
            {"Source > Numbers", [](MainWindow& f) { f.onNumbersSourceTriggered(); }},
            {"Image's File",
             [this](MainWindow& f) {
                 dialogs.pictureAnswers = {picture};
                 f.onImageFileTriggered();
             }},
            {"Grid",
             [this](MainWindow& f) {
                 dialogs.inputAnswers = {"4", "4"};
                 f.onGridTriggered();
             }},
        };
    }

    std::string picture;
    std::unique_ptr<PictureWindow> pictureWindow;
    std::unique_ptr<BestTimesDialog> bestTimesDialog;
};

TEST_F(CommandEffects, AfterAFinishedGameEachFreshGameCommandOffersStartAgain) {
    for (const Command& command : freshGameCommands()) {
        MainWindow& f = startOnPicture();
        finishAGame(f);
        // A finished game leaves the button disabled and showing the time. Both are checked before
        // the command, as otherwise the checks below could pass on a game that never ended.
        ASSERT_FALSE(startButton(f)->isEnabled()) << command.name << ": the game did not finish";
        ASSERT_EQ(startButton(f)->text(), "00:07") << command.name;
        command.run(f);
        EXPECT_TRUE(dialogs.errors.empty()) << command.name;
        EXPECT_EQ(startButton(f)->text(), "Start") << command.name;
        EXPECT_FALSE(startButton(f)->isHidden()) << command.name;
        EXPECT_TRUE(startButton(f)->isEnabled()) << command.name;
        EXPECT_FALSE(f.gameOn()) << command.name;
    }
}

TEST_F(CommandEffects, NewSourceAndImageFileCloseTheShowImageWindow) {
    for (const Command& command : freshGameCommands()) {
        // Grid is told apart by its name in the list, so renaming that entry would bring it into
        // this loop; the next test covers it.
        if (std::string(command.name) == "Grid") continue; // Grid leaves it open
        MainWindow& f = startOnPicture();
        f.onShowImageTriggered();
        // The window has to be open before the command, or finding it closed afterwards would
        // prove nothing.
        ASSERT_TRUE(f.imageShown()) << command.name;
        ASSERT_TRUE(pictureWindow->isVisible()) << command.name;
        command.run(f);
        EXPECT_FALSE(f.imageShown()) << command.name;
        EXPECT_FALSE(pictureWindow->isVisible()) << command.name;
    }
}

TEST_F(CommandEffects, GridLeavesTheShowImageWindowOpen) {
    MainWindow& f = startOnPicture();
    f.onShowImageTriggered();
    dialogs.inputAnswers = {"4", "4"};
    f.onGridTriggered();
    EXPECT_TRUE(f.imageShown());
    EXPECT_TRUE(pictureWindow->isVisible());
}

// Goes from file to numbers and back. The second half shows that the picture's name survives the
// numbers game and that Show Image is enabled again along with it.
TEST_F(CommandEffects, NumbersHidesTheFileNameAndFileShowsIt) {
    MainWindow& f = startOnPicture();
    ASSERT_FALSE(label(f, object_name::kFileNameLabel)->isHidden());
    f.onNumbersSourceTriggered();
    EXPECT_TRUE(label(f, object_name::kFileNameLabel)->isHidden());
    EXPECT_FALSE(action(f, object_name::kShowImage)->isEnabled());
    f.onFileSourceTriggered();
    EXPECT_FALSE(label(f, object_name::kFileNameLabel)->isHidden());
    EXPECT_EQ(label(f, object_name::kFileNameLabel)->text(), "photo.bmp");
    EXPECT_TRUE(action(f, object_name::kShowImage)->isEnabled());
}

TEST_F(CommandEffects, AFileSourceWhosePictureFailsKeepsShowImageOff) {
    writeNumbersSettings(3, 3);
    writeBestTimes();
    MainWindow& f = start();
    ASSERT_FALSE(action(f, object_name::kShowImage)->isEnabled());
    // A numbers game names no file: the file source ticks, and its picture fails.
    action(f, object_name::kFileSource)->trigger();
    // Exactly one error is expected: the failed picture is reported once. The source stays ticked
    // as the player chose, but what depends on a loaded picture stays off.
    ASSERT_EQ(dialogs.errors.size(), 1u);
    EXPECT_TRUE(action(f, object_name::kFileSource)->isChecked());
    EXPECT_FALSE(action(f, object_name::kShowImage)->isEnabled()) << "no picture file is in use";
    EXPECT_TRUE(label(f, object_name::kFileNameLabel)->isHidden());
}

TEST_F(CommandEffects, MixAgainShowsTheMixedBoard) {
    MainWindow& f = startOnPicture();
    action(f, object_name::kMixAgain)->trigger();
    ASSERT_FALSE(isSolved(TestAccess::board(f)));
    // The mix is checked against a picture built from the board alone, and the view against the
    // game's own picture, so a mix that changes the board without redrawing fails.
    EXPECT_EQ(f.pictures().shown, expectedShown(f.pictures(), TestAccess::board(f)));
    EXPECT_EQ(boardView(f)->picture(), f.pictures().shown);
}

TEST_F(CommandEffects, ATickThatArrivesAfterPausePlaysNothing) {
    MainWindow& f = startOnPicture();
    action(f, object_name::kMixAgain)->trigger();
    action(f, object_name::kSolve)->trigger();
    // Plays one move by calling the handler directly. The count of 1 checked at the end comes from
    // this move, so a second move by the late tick would show there as well as on the board.
    f.onPlaybackTick();
    // The same action that started the solve now pauses it, which stops the timer.
    action(f, object_name::kSolve)->trigger();
    ASSERT_FALSE(playbackTimer(f)->isActive());
    const Board held = TestAccess::board(f);
    // Stands for a timeout that reaches the handler after the timer was stopped. The handler has
    // to look at the solve state itself and cannot rely on the timer being off.
    f.onPlaybackTick();
    // The whole board structure is compared, so a change to the blank's stored position would show
    // as well as a moved tile.
    EXPECT_EQ(std::memcmp(&held, &TestAccess::board(f), sizeof held), 0)
        << "a held solve moved a tile";
    EXPECT_EQ(label(f, object_name::kSolverCount)->text(), "1");
}

TEST_F(CommandEffects, MixAgainDuringATimedGameStopsTheClockAndOffersSolve) {
    MainWindow& f = startOnPicture();
    startButton(f)->click();
    tick(f, 3);
    ASSERT_TRUE(clockTimer(f)->isActive());
    action(f, object_name::kSolve)->setEnabled(false); // so that the command has to enable it
    f.onMixAgainTriggered();
    EXPECT_FALSE(f.gameOn());
    EXPECT_FALSE(clockTimer(f)->isActive());
    EXPECT_TRUE(action(f, object_name::kSolve)->isEnabled());
    EXPECT_EQ(startButton(f)->text(), "Start");
    EXPECT_FALSE(isSolved(TestAccess::board(f)));
    // The game ends here without being won, so the player must not be told of a finish.
    EXPECT_TRUE(dialogs.messages.empty()) << "no finish message";
}

TEST_F(CommandEffects, StartBeginsEachGameFromZero) {
    MainWindow& f = startOnPicture();
    startButton(f)->click();
    tick(f, 42);
    ASSERT_EQ(startButton(f)->text(), "00:42");
    // Ending the game this way leaves 42 seconds behind, unlike a finish, which goes through the
    // result. The next Start has to clear them itself.
    f.onMixAgainTriggered(); // ends the game without a result
    startButton(f)->click();
    EXPECT_EQ(startButton(f)->text(), "00:00");
    tick(f, 1);
    // One tick more tells a cleared clock from a cleared label: if only the text had been reset,
    // this would read 00:43.
    EXPECT_EQ(startButton(f)->text(), "00:01") << "not the old game's time";
}

// Each menu item and button pressed as the player presses it, through the action or the button
// the window shows, so that the wiring from control to command is tested as well as the command.
struct Press {
    const char* name;
    // Brings the game to the state the press is made in.
    std::function<void(MainWindow&)> before;
    // The action or button, by its object name.
    const char* control;
    // Checks the press's effect.
    std::function<void(MainWindow&)> effect;
};

// Each table entry brings a new game to some state, presses one control and checks the effect.
// Most states are chosen so that the effect is a change, such as mixing first where New has to
// give a solved board.
TEST_F(CommandEffects, EachControlReachesItsCommand) {
    // A missing timer is reported like a stopped one. The entries that expect the same timer to
    // run are what show that its name is right.
    auto timerRuns = [](MainWindow& f, const char* name) {
        const auto* timer = f.findChild<QTimer*>(QString::fromLatin1(name));
        return timer && timer->isActive();
    };
    // Buttons are looked up before actions. True means only that the control was found: click()
    // and trigger() do nothing on a disabled control, and the effect check has to notice that.
    auto press = [](MainWindow& f, const char* control) {
        if (auto* button = f.findChild<QPushButton*>(QString::fromLatin1(control))) {
            button->click();
            return true;
        }
        auto* action = f.findChild<QAction*>(QString::fromLatin1(control));
        if (!action) return false;
        action->trigger();
        return true;
    };
    // Qt marks the shortcut letter in a menu text with an ampersand, which is taken out so that
    // the plain word can be compared.
    auto actionText = [](MainWindow& f, const char* name) {
        return f.findChild<QAction*>(QString::fromLatin1(name))
            ->text()
            .remove(QLatin1Char('&'))
            .toStdString();
    };
    // Mixes first, so that there is something to solve. An ASSERT in here leaves only this
    // function and not the test, which goes on to the press and its checks.
    auto startSolve = [&](MainWindow& f) {
        f.onMixAgainTriggered();
        ASSERT_TRUE(press(f, object_name::kSolve));
        ASSERT_TRUE(timerRuns(f, "mvtm"));
    };
    // The entries hold references to the helper functions above, so the table can be used only
    // within this test. The control names are literals, and a control renamed in the window fails
    // the lookup.
    const std::vector<Press> presses = {
        {"Start begins a timed game", [](MainWindow&) {}, "tml",
         [&](MainWindow& f) {
             EXPECT_TRUE(f.gameOn());
             EXPECT_TRUE(timerRuns(f, "tm"));
             EXPECT_EQ(startButton(f)->text(), "00:00");
             EXPECT_FALSE(isSolved(TestAccess::board(f)));
         }},
        {"Start again pauses the clock",
         [&](MainWindow& f) { press(f, object_name::kStartButton); }, "tml",
         [&](MainWindow& f) {
             // A pause keeps the game on and stops only its clock, which is what sets it apart
             // from a mix, after which gameOn() is false.
             EXPECT_TRUE(f.gameOn());
             EXPECT_FALSE(timerRuns(f, "tm"));
         }},
        {"Solve plays the solution", [](MainWindow& f) { f.onMixAgainTriggered(); }, "Solve",
         [&](MainWindow& f) {
             // The solve state is 1 while the solution plays and -1 while it is held. The action's
             // text names what the next press will do, so it reads Pause during playback and
             // Continue during a hold.
             EXPECT_EQ(f.solveState(), 1);
             EXPECT_TRUE(timerRuns(f, "mvtm"));
             EXPECT_EQ(actionText(f, "Solve"), "Pause");
         }},
        {"Pause stops the playback", startSolve, "Solve",
         [&](MainWindow& f) {
             EXPECT_EQ(f.solveState(), -1);
             EXPECT_FALSE(timerRuns(f, "mvtm"));
             EXPECT_EQ(actionText(f, "Solve"), "Continue");
         }},
        {"Continue plays on",
         [&](MainWindow& f) {
             startSolve(f);
             press(f, object_name::kSolve);
         },
         "Solve",
         [&](MainWindow& f) {
             EXPECT_EQ(f.solveState(), 1);
             EXPECT_TRUE(timerRuns(f, "mvtm"));
             EXPECT_EQ(actionText(f, "Solve"), "Pause");
         }},
        {"Show Best Time opens the view look",
         // After the edit look, so that the view look has to be set, not left.
         [&](MainWindow& f) { press(f, object_name::kBestTimeSettings); }, "ShowHighScores1",
         [&](MainWindow& f) {
             EXPECT_TRUE(bestTimesDialog->isVisible());
             EXPECT_TRUE(
                 control<QLabel>(*bestTimesDialog, object_name::kBestTimesWarning)->isHidden());
             EXPECT_FALSE(f.editBest());
         }},
        {"Best Time opens the edit look",
         [&](MainWindow& f) { press(f, object_name::kShowBestTime); }, "HighScores1",
         [&](MainWindow& f) {
             EXPECT_TRUE(bestTimesDialog->isVisible());
             EXPECT_FALSE(
                 control<QLabel>(*bestTimesDialog, object_name::kBestTimesWarning)->isHidden());
             EXPECT_TRUE(f.editBest());
         }},
        {"Show Image opens the whole picture", [](MainWindow&) {}, "ShowImage",
         [&](MainWindow& f) {
             EXPECT_TRUE(f.imageShown());
             EXPECT_TRUE(pictureWindow->isVisible());
         }},
        {"Mix again ends a timed game", [&](MainWindow& f) { press(f, object_name::kStartButton); },
         "Mix",
         [&](MainWindow& f) {
             EXPECT_FALSE(f.gameOn());
             EXPECT_FALSE(timerRuns(f, "tm"));
             EXPECT_EQ(startButton(f)->text(), "Start");
             EXPECT_FALSE(isSolved(TestAccess::board(f)));
         }},
        {"New starts over on a solved board", [](MainWindow& f) { f.onMixAgainTriggered(); }, "new",
         [](MainWindow& f) { EXPECT_TRUE(isSolved(TestAccess::board(f))); }},
        {"Exit writes the settings",
         [this](MainWindow& f) {
             // The slider is moved away from the 0 in the settings file and the file is then
             // emptied, so the text found afterwards can only have been written by Exit.
             f.findChild<QSlider*>(QStringLiteral("sltbar"))->setValue(17);
             writeFile("quilmo.dat", "");
         },
         "Exit",
         [this](MainWindow&) {
             // The expected text has the same five lines the game was started from, with the
             // slider's 17 in place of the speed 0.
             EXPECT_EQ(readFile("quilmo.dat"), "file\r\n" + picture + "\r\n3\r\n3\r\n17\r\n");
         }},
    };
    for (const Press& p : presses) {
        SCOPED_TRACE(p.name);
        MainWindow& f = startOnPicture();
        p.before(f);
        ASSERT_TRUE(press(f, p.control)) << "no control named " << p.control;
        p.effect(f);
        EXPECT_TRUE(dialogs.errors.empty());
        // The session keeps its own record of what the controls should show. An empty string means
        // the window agrees with it, and this is checked after each press, whatever the press was
        // about.
        EXPECT_EQ(shownControlsMismatch(f, f.session().controls()), "")
            << "the window shows other controls than its session has";
    }
}

TEST_F(CommandEffects, ANewBestAfterBestTimeSettingsShowsTheViewLook) {
    MainWindow& f = startOnPicture();
    // Opens the edit look first and hides the dialog with that look still set. The finish then has
    // to switch to the view look, and cannot pass by finding it already there.
    f.findChild<QAction*>(QStringLiteral("HighScores1"))->trigger();
    ASSERT_FALSE(control<QLabel>(*bestTimesDialog, object_name::kBestTimesWarning)->isHidden());
    bestTimesDialog->hide();
    // A new best asks the player two questions, answered here in order. The count of two inputs
    // below shows that the finished time did make the list.
    dialogs.inputAnswers = {"Ann", "quick"};
    finishAGame(f);
    ASSERT_EQ(dialogs.inputs.size(), 2u) << "not a new best";
    EXPECT_TRUE(bestTimesDialog->isVisible());
    EXPECT_TRUE(control<QLabel>(*bestTimesDialog, object_name::kBestTimesWarning)->isHidden());
    // Slots and columns are counted from 1, and the check starts at column 2. In the view look
    // these cells have to be enabled in each slot, not only in the one just filled.
    for (int slot = 1; slot <= BestTimesDialog::kSlots; ++slot)
        for (int column = 2; column <= BestTimesDialog::kColumns; ++column)
            EXPECT_TRUE(bestTimesDialog->cell(slot, column)->isEnabled()) << slot << "," << column;
}

} // namespace
} // namespace quilmo::test
