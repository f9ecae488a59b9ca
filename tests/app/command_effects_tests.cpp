// SPDX-License-Identifier: GPL-3.0-or-later
// What each game command leaves behind on the window's controls, command by command, where several
// commands share an effect.

#include "app_fixture.h"

#include "app/board_widget.h"
#include "app/hs_form.h"
#include "app/image_form.h"
#include "scores/day_time.h"

#include <QAction>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QTimer>

#include <functional>

namespace quilmo::test {
namespace {

struct Command {
    const char* name;
    std::function<void(TForm1&)> run;
};

class CommandEffects : public AppTest {
protected:
    // A 3 x 3 game on a picture file, with the Show Image window and the best-time dialog; a
    // fresh one, with fresh files, at every call.
    TForm1& startOnPicture() {
        form.reset();
        imageForm.reset();
        hsForm.reset();
        dialogs = ScriptedDialogs();
        writeBestTimes();
        QImage photo(300, 200, QImage::Format_RGB32);
        photo.fill(qRgb(20, 90, 160));
        picture = path("photo.bmp");
        EXPECT_TRUE(photo.save(QString::fromStdString(picture), "BMP"));
        writeFile("quilmo.dat", "file\r\n" + picture + "\r\n3\r\n3\r\n0\r\n");
        TForm1& f = start();
        EXPECT_TRUE(dialogs.errors.empty()) << (dialogs.errors.empty() ? "" : dialogs.errors[0]);
        imageForm = std::make_unique<TImageForm>();
        hsForm = std::make_unique<ThsForm>();
        f.setImageForm(imageForm.get());
        f.setHsForm(hsForm.get());
        return f;
    }

    void TearDown() override {
        form.reset();
        imageForm.reset();
        hsForm.reset();
        AppTest::TearDown();
    }

    // Plays a timed game to its end: Start, then the board solved but for one move, which the
    // player makes.
    void finishAGame(TForm1& f) {
        f.tml->click();
        tick(f, 7);
        oneMoveFromSolved(f);
        finishingClick(f);
    }

    // The commands that set up a fresh game, with the answers their dialogs get.
    std::vector<Command> freshGameCommands() {
        return {
            {"New", [](TForm1& f) { f.newClick(); }},
            {"Source > File", [](TForm1& f) { f.fromFileClick(); }},
            {"Source > Numbers", [](TForm1& f) { f.NumbersClick(); }},
            {"Image's File",
             [this](TForm1& f) {
                 dialogs.pictureAnswers = {picture};
                 f.ImageFileClick();
             }},
            {"Grid",
             [this](TForm1& f) {
                 dialogs.inputAnswers = {"4", "4"};
                 f.GridClick();
             }},
        };
    }

    std::string picture;
    std::unique_ptr<TImageForm> imageForm;
    std::unique_ptr<ThsForm> hsForm;
};

TEST_F(CommandEffects, AfterAFinishedGameEachFreshGameCommandOffersStartAgain) {
    for (const Command& command : freshGameCommands()) {
        TForm1& f = startOnPicture();
        finishAGame(f);
        ASSERT_FALSE(f.tml->isEnabled()) << command.name << ": the game did not finish";
        ASSERT_EQ(f.tml->text(), "00:07") << command.name;
        command.run(f);
        EXPECT_TRUE(dialogs.errors.empty()) << command.name;
        EXPECT_EQ(f.tml->text(), "Start") << command.name;
        EXPECT_FALSE(f.tml->isHidden()) << command.name;
        EXPECT_TRUE(f.tml->isEnabled()) << command.name;
        EXPECT_FALSE(f.gameOn()) << command.name;
    }
}

TEST_F(CommandEffects, NewSourceAndImageFileCloseTheShowImageWindow) {
    for (const Command& command : freshGameCommands()) {
        if (std::string(command.name) == "Grid") continue; // Grid leaves it open
        TForm1& f = startOnPicture();
        f.ShowImageClick();
        ASSERT_TRUE(f.imageShown()) << command.name;
        ASSERT_TRUE(imageForm->isVisible()) << command.name;
        command.run(f);
        EXPECT_FALSE(f.imageShown()) << command.name;
        EXPECT_FALSE(imageForm->isVisible()) << command.name;
    }
}

TEST_F(CommandEffects, GridLeavesTheShowImageWindowOpen) {
    TForm1& f = startOnPicture();
    f.ShowImageClick();
    dialogs.inputAnswers = {"4", "4"};
    f.GridClick();
    EXPECT_TRUE(f.imageShown());
    EXPECT_TRUE(imageForm->isVisible());
}

TEST_F(CommandEffects, NumbersHidesTheFileNameAndFileShowsIt) {
    TForm1& f = startOnPicture();
    ASSERT_FALSE(f.titlel->isHidden());
    f.NumbersClick();
    EXPECT_TRUE(f.titlel->isHidden());
    EXPECT_FALSE(f.ShowImage->isEnabled());
    f.fromFileClick();
    EXPECT_FALSE(f.titlel->isHidden());
    EXPECT_EQ(f.titlel->text(), "photo.bmp");
    EXPECT_TRUE(f.ShowImage->isEnabled());
}

TEST_F(CommandEffects, MixAgainDuringATimedGameStopsTheClockAndOffersSolve) {
    TForm1& f = startOnPicture();
    f.tml->click();
    tick(f, 3);
    ASSERT_TRUE(f.tm->isActive());
    f.Solve->setEnabled(false); // so that the command has to enable it
    f.MixClick();
    EXPECT_FALSE(f.gameOn());
    EXPECT_FALSE(f.tm->isActive());
    EXPECT_TRUE(f.Solve->isEnabled());
    EXPECT_EQ(f.tml->text(), "Start");
    EXPECT_FALSE(isSolved(f.board()));
    EXPECT_TRUE(dialogs.messages.empty()) << "no finish message";
}

TEST_F(CommandEffects, StartBeginsEachGameFromZero) {
    TForm1& f = startOnPicture();
    f.tml->click();
    tick(f, 42);
    ASSERT_EQ(f.tml->text(), "00:42");
    f.MixClick(); // ends the game without a result
    f.tml->click();
    EXPECT_EQ(f.tml->text(), "00:00");
    tick(f, 1);
    EXPECT_EQ(f.tml->text(), "00:01") << "not the old game's time";
}

// Each menu item and button pressed as the player presses it, through the action or the button
// the window shows, so that the wiring from control to command is tested as well as the command.
struct Press {
    const char* name;
    // Brings the game to the state the press is made in.
    std::function<void(TForm1&)> before;
    // The action or button, by its object name.
    const char* control;
    // Checks the press's effect.
    std::function<void(TForm1&)> effect;
};

TEST_F(CommandEffects, EachControlReachesItsCommand) {
    auto timerRuns = [](TForm1& f, const char* name) {
        const auto* timer = f.findChild<QTimer*>(QString::fromLatin1(name));
        return timer && timer->isActive();
    };
    auto press = [](TForm1& f, const char* control) {
        if (auto* button = f.findChild<QPushButton*>(QString::fromLatin1(control))) {
            button->click();
            return true;
        }
        auto* action = f.findChild<QAction*>(QString::fromLatin1(control));
        if (!action) return false;
        action->trigger();
        return true;
    };
    auto actionText = [](TForm1& f, const char* name) {
        return f.findChild<QAction*>(QString::fromLatin1(name))->text().toStdString();
    };
    auto startSolve = [&](TForm1& f) {
        f.MixClick();
        ASSERT_TRUE(press(f, "Solve"));
        ASSERT_TRUE(timerRuns(f, "mvtm"));
    };
    const std::vector<Press> presses = {
        {"Start begins a timed game", [](TForm1&) {}, "tml",
         [&](TForm1& f) {
             EXPECT_TRUE(f.gameOn());
             EXPECT_TRUE(timerRuns(f, "tm"));
             EXPECT_EQ(f.tml->text(), "00:00");
             EXPECT_FALSE(isSolved(f.board()));
         }},
        {"Start again pauses the clock", [&](TForm1& f) { press(f, "tml"); }, "tml",
         [&](TForm1& f) {
             EXPECT_TRUE(f.gameOn());
             EXPECT_FALSE(timerRuns(f, "tm"));
         }},
        {"Solve plays the solution", [](TForm1& f) { f.MixClick(); }, "Solve",
         [&](TForm1& f) {
             EXPECT_EQ(f.solveState(), 1);
             EXPECT_TRUE(timerRuns(f, "mvtm"));
             EXPECT_EQ(actionText(f, "Solve"), "Pause");
         }},
        {"Pause stops the playback", startSolve, "Solve",
         [&](TForm1& f) {
             EXPECT_EQ(f.solveState(), -1);
             EXPECT_FALSE(timerRuns(f, "mvtm"));
             EXPECT_EQ(actionText(f, "Solve"), "Continue");
         }},
        {"Continue plays on",
         [&](TForm1& f) {
             startSolve(f);
             press(f, "Solve");
         },
         "Solve",
         [&](TForm1& f) {
             EXPECT_EQ(f.solveState(), 1);
             EXPECT_TRUE(timerRuns(f, "mvtm"));
             EXPECT_EQ(actionText(f, "Solve"), "Pause");
         }},
        {"Show Best Time opens the view look",
         // After the edit look, so that the view look has to be set, not left.
         [&](TForm1& f) { press(f, "HighScores1"); }, "ShowHighScores1",
         [&](TForm1& f) {
             EXPECT_TRUE(hsForm->isVisible());
             EXPECT_TRUE(hsForm->warningST->isHidden());
             EXPECT_FALSE(f.editBest());
         }},
        {"Best Time opens the edit look", [&](TForm1& f) { press(f, "ShowHighScores1"); },
         "HighScores1",
         [&](TForm1& f) {
             EXPECT_TRUE(hsForm->isVisible());
             EXPECT_FALSE(hsForm->warningST->isHidden());
             EXPECT_TRUE(f.editBest());
         }},
        {"Show Image opens the whole picture", [](TForm1&) {}, "ShowImage",
         [&](TForm1& f) {
             EXPECT_TRUE(f.imageShown());
             EXPECT_TRUE(imageForm->isVisible());
         }},
        {"Mix again ends a timed game", [&](TForm1& f) { press(f, "tml"); }, "Mix",
         [&](TForm1& f) {
             EXPECT_FALSE(f.gameOn());
             EXPECT_FALSE(timerRuns(f, "tm"));
             EXPECT_EQ(f.tml->text(), "Start");
             EXPECT_FALSE(isSolved(f.board()));
         }},
        {"New starts over on a solved board", [](TForm1& f) { f.MixClick(); }, "new",
         [](TForm1& f) { EXPECT_TRUE(isSolved(f.board())); }},
        {"Exit writes the settings",
         [this](TForm1& f) {
             f.findChild<QSlider*>(QStringLiteral("sltbar"))->setValue(17);
             writeFile("quilmo.dat", "");
         },
         "Exit",
         [this](TForm1&) { EXPECT_EQ(readFile("quilmo.dat"), "file\r\n" + picture + "\r\n3\r\n3\r\n17\r\n"); }},
    };
    for (const Press& p : presses) {
        SCOPED_TRACE(p.name);
        TForm1& f = startOnPicture();
        p.before(f);
        ASSERT_TRUE(press(f, p.control)) << "no control named " << p.control;
        p.effect(f);
        EXPECT_TRUE(dialogs.errors.empty());
    }
}

TEST_F(CommandEffects, ANewBestAfterBestTimeSettingsShowsTheViewLook) {
    TForm1& f = startOnPicture();
    f.findChild<QAction*>(QStringLiteral("HighScores1"))->trigger();
    ASSERT_FALSE(hsForm->warningST->isHidden());
    hsForm->hide();
    dialogs.inputAnswers = {"Ann", "quick"};
    finishAGame(f);
    ASSERT_EQ(dialogs.inputs.size(), 2u) << "not a new best";
    EXPECT_TRUE(hsForm->isVisible());
    EXPECT_TRUE(hsForm->warningST->isHidden());
    for (int slot = 1; slot <= ThsForm::kSlots; ++slot)
        for (int column = 2; column <= ThsForm::kColumns; ++column)
            EXPECT_TRUE(hsForm->cell(slot, column)->isEnabled()) << slot << "," << column;
}

} // namespace
} // namespace quilmo::test
