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
#include <QTimer>

#include <functional>

namespace quilmo::test {
namespace {

constexpr double kSecond = 1.0 / 86400.0;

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

    void tick(TForm1& f, double seconds) {
        clockNow += seconds * kSecond;
        f.tmTimer();
    }

    // Plays a timed game to its end: Start, then the board solved but for one move, which the
    // player makes.
    void finishAGame(TForm1& f) {
        f.tml->click();
        tick(f, 7);
        Board& b = f.board();
        resetBoard(b);
        moveTile(b, b.cols - 1, b.rows, b.cols, b.rows);
        f.redrawBoard();
        const int tw = f.pictures().tileWidth;
        const int th = f.pictures().tileHeight;
        f.imMouseDown(Qt::LeftButton, {}, b.blankCol * tw + tw / 2, (b.blankRow - 1) * th + th / 2);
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

} // namespace
} // namespace quilmo::test
