// SPDX-License-Identifier: GPL-3.0-or-later
// Playing with the keyboard: the arrow keys on the board, the focus, and the keys during a solve
// and after the finish; the How to Play window.

#include "app_fixture.h"

#include "app/best_times_dialog.h"
#include "app/board_widget.h"
#include "app/help_window.h"
#include "app/object_names.h"
#include "app/picture_window.h"
#include "test_access.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QPushButton>
#include <QSlider>
#include <QTextBrowser>
#include <QTimer>

#include <optional>

namespace quilmo::test {
namespace {

void sendKey(QWidget* widget, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QKeyEvent press(QEvent::KeyPress, key, modifiers);
    QCoreApplication::sendEvent(widget, &press);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers);
    QCoreApplication::sendEvent(widget, &release);
}

// A solved board with the blank walked to `gap`, left along the bottom row, then up.
void placeGap(MainWindow& f, Cell gap) {
    Board& b = TestAccess::board(f);
    resetBoard(b);
    while (b.blankCol > gap.col)
        moveTile(b, b.blankCol - 1, b.blankRow, b.blankCol, b.blankRow);
    while (b.blankRow > gap.row)
        moveTile(b, b.blankCol, b.blankRow - 1, b.blankCol, b.blankRow);
    f.redrawBoard();
}

class Keyboard : public AppTest {
protected:
    MainWindow& startGame(int rows, int cols) {
        writeNumbersSettings(rows, cols, 0);
        MainWindow& f = start();
        EXPECT_TRUE(dialogs.errors.empty());
        bestTimesDialog = std::make_unique<BestTimesDialog>();
        f.setBestTimesDialog(bestTimesDialog.get());
        return f;
    }
    // Shows the window and makes it the active one, so that the focus can be given and moved.
    void activate(MainWindow& f) {
        f.show();
        QApplication::setActiveWindow(&f);
        QCoreApplication::processEvents();
    }
    void TearDown() override {
        form.reset();
        bestTimesDialog.reset();
        AppTest::TearDown();
    }
    std::unique_ptr<BestTimesDialog> bestTimesDialog;
};

// Each arrow with the gap in a corner, at an edge and in the middle of a 3 x 3 board: the tile on
// the other side of the gap from the arrow's direction slides in, drawn as a click draws it;
// where there is no such tile nothing changes.
TEST_F(Keyboard, EachArrowSlidesTheTileOnItsSideOfTheGap) {
    MainWindow& f = startGame(3, 3);
    struct Arrow {
        int key;
        const char* name;
        int dc, dr; // where the moving tile stands, seen from the gap
    };
    const Arrow arrows[] = {{Qt::Key_Left, "Left", 1, 0},
                            {Qt::Key_Right, "Right", -1, 0},
                            {Qt::Key_Up, "Up", 0, 1},
                            {Qt::Key_Down, "Down", 0, -1}};
    const Cell gaps[] = {{1, 1}, {3, 1}, {1, 3}, {3, 3}, {2, 1}, {1, 2}, {3, 2}, {2, 3}, {2, 2}};
    int moved = 0;
    for (const Cell gap : gaps)
        for (const Arrow& arrow : arrows) {
            placeGap(f, gap);
            Board want = TestAccess::board(f);
            const Cell tile{gap.col + arrow.dc, gap.row + arrow.dr};
            const bool moves = tile.col >= 1 && tile.col <= 3 && tile.row >= 1 && tile.row <= 3;
            if (moves) moveTile(want, tile.col, tile.row, gap.col, gap.row);
            sendKey(boardView(f), arrow.key);
            const std::string where = std::string(arrow.name) + " with the gap at " +
                                      std::to_string(gap.col) + "," + std::to_string(gap.row);
            EXPECT_TRUE(TestAccess::board(f) == want) << where;
            EXPECT_EQ(f.pictures().shown, expectedShown(f.pictures(), TestAccess::board(f)))
                << where;
            moved += moves;
        }
    EXPECT_EQ(moved, 24) << "every cell of a 3 x 3 grid has 2 to 4 neighbours, 24 in all";
    EXPECT_TRUE(dialogs.messages.empty()) << "free play never finishes";
}

// A key and a click on the same tile make the same move, drawn the same way.
TEST_F(Keyboard, AKeyMoveIsTheClickMove) {
    MainWindow& f = startGame(4, 4);
    TestAccess::mixTiles(f);
    const Board before = TestAccess::board(f);
    const Cell tile{before.blankCol < 4 ? before.blankCol + 1 : before.blankCol - 1,
                    before.blankRow};
    const int key = tile.col > before.blankCol ? Qt::Key_Left : Qt::Key_Right;
    sendKey(boardView(f), key);
    const Board byKey = TestAccess::board(f);
    const QImage keyPicture = f.pictures().shown.copy();
    const QImage keyShown = boardView(f)->picture().copy();

    TestAccess::board(f) = before;
    f.redrawBoard();
    const QPoint at = cellCentre(f, tile.col, tile.row);
    f.onBoardPressed(Qt::LeftButton, {}, at.x(), at.y());
    EXPECT_TRUE(TestAccess::board(f) == byKey);
    EXPECT_FALSE(TestAccess::board(f) == before);
    EXPECT_EQ(f.pictures().shown, keyPicture);
    EXPECT_EQ(boardView(f)->picture(), keyShown);
}

// Modified arrows and other keys are not moves; the board takes every plain arrow, so none scrolls
// the window or reaches the speed bar.
TEST_F(Keyboard, OnlyPlainArrowsMove) {
    MainWindow& f = startGame(3, 3);
    placeGap(f, {2, 2});
    const Board before = TestAccess::board(f);
    const int speed = speedSlider(f)->value();
    sendKey(boardView(f), Qt::Key_Left, Qt::ControlModifier);
    sendKey(boardView(f), Qt::Key_Up, Qt::AltModifier);
    sendKey(boardView(f), Qt::Key_Space);
    sendKey(boardView(f), Qt::Key_PageUp);
    EXPECT_TRUE(TestAccess::board(f) == before);
    QKeyEvent keypad(QEvent::KeyPress, Qt::Key_Left, Qt::KeypadModifier);
    QCoreApplication::sendEvent(boardView(f), &keypad);
    EXPECT_TRUE(keypad.isAccepted());
    EXPECT_FALSE(TestAccess::board(f) == before) << "the keypad's arrows play too";
    placeGap(f, {1, 1});
    QKeyEvent nothing(QEvent::KeyPress, Qt::Key_Right, Qt::NoModifier);
    QCoreApplication::sendEvent(boardView(f), &nothing);
    EXPECT_TRUE(nothing.isAccepted()) << "an arrow with no tile on that side is still the board's";
    EXPECT_EQ(speedSlider(f)->value(), speed);
}

// A slide holds the event loop: keys pressed meanwhile wait in the queue and are taken after it,
// each against the gap as it then stands.
TEST_F(Keyboard, KeysPressedDuringASlideAreTakenAfterIt) {
    MainWindow& f = startGame(3, 3);
    f.setSlideTiming(20, 1);
    placeGap(f, {3, 3});
    Board want = TestAccess::board(f);
    moveTile(want, 2, 3, 3, 3); // Right: the tile left of the gap
    moveTile(want, 1, 3, 2, 3); // Right again, from the gap's new place
    moveTile(want, 1, 2, 1, 3); // Down: the tile above the gap
    for (const int key : {Qt::Key_Right, Qt::Key_Right, Qt::Key_Down})
        QCoreApplication::postEvent(boardView(f),
                                    new QKeyEvent(QEvent::KeyPress, key, Qt::NoModifier));
    QCoreApplication::processEvents();
    EXPECT_TRUE(TestAccess::board(f) == want);
    EXPECT_EQ(f.pictures().shown, expectedShown(f.pictures(), TestAccess::board(f)));
}

TEST_F(Keyboard, KeysDuringASolveDoNothing) {
    MainWindow& f = startGame(3, 3);
    TestAccess::mixTiles(f);
    f.onSolveTriggered();
    holdPlayback(f);
    ASSERT_EQ(f.solveState(), 1);
    f.onPlaybackTick();
    for (const bool paused : {false, true}) {
        if (paused) f.onSolveTriggered();
        ASSERT_EQ(f.solveState(), paused ? -1 : 1);
        const Board before = TestAccess::board(f);
        for (const int key : {Qt::Key_Left, Qt::Key_Right, Qt::Key_Up, Qt::Key_Down})
            sendKey(boardView(f), key);
        EXPECT_TRUE(TestAccess::board(f) == before) << (paused ? "paused" : "playing");
        EXPECT_EQ(f.solveState(), paused ? -1 : 1);
    }
}

// A finishing key move in a timed game runs the whole finish; after it, keys do nothing.
TEST_F(Keyboard, AFinishingKeyRunsTheWholeFinishAndThenKeysDoNothing) {
    writeBestTimes(9, 4, 25); // slot 2 holds the 2 x 2 grid, no best time yet
    MainWindow& f = startGame(2, 2);
    activate(f);
    startButton(f)->click();
    ASSERT_TRUE(f.gameOn());
    EXPECT_TRUE(boardView(f)->hasFocus()) << "Start gives the board the keyboard";
    // One move from solved: right of the gap stands the last tile, which Left slides back home.
    oneMoveFromSolved(f);
    tick(f, 42.4);
    dialogs.inputAnswers = {"Kim", "by keys"};
    sendKey(boardView(f), Qt::Key_Left);

    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0], "CONGRATULATIONS!\rBest Time for this grid!\r\rTime: 00:00:42");
    ASSERT_EQ(dialogs.inputs.size(), 2u);
    EXPECT_EQ(dialogs.inputs[0], "Best Time|What's your name?|Guest");
    EXPECT_EQ(readFile("hs.dat"), "9\r\n23:59:59\r\n-\r\n-\r\n"
                                  "4\r\n00:00:42\r\nKim\r\nby keys\r\n"
                                  "25\r\n23:59:59\r\n-\r\n-\r\n");
    EXPECT_TRUE(bestTimesDialog->isVisible());
    EXPECT_FALSE(f.gameOn());
    EXPECT_FALSE(startButton(f)->isEnabled());
    EXPECT_FALSE(boardView(f)->isEnabled());
    EXPECT_TRUE(isSolved(TestAccess::board(f)));

    // The finished look takes no move, whichever way it is asked for.
    Board& b = TestAccess::board(f);
    moveTile(b, b.cols - 1, b.rows, b.cols, b.rows); // a position a key could change
    const Board before = TestAccess::board(f);
    const QImage look = boardView(f)->picture().copy();
    sendKey(boardView(f), Qt::Key_Left);
    f.onArrowKey(Arrow::Left);
    f.playerMove(Cell{b.cols, b.rows});
    EXPECT_TRUE(TestAccess::board(f) == before);
    EXPECT_EQ(boardView(f)->picture(), look);
    EXPECT_EQ(dialogs.messages.size(), 1u);
    bestTimesDialog->hide();
    f.hide();
}

// Tab goes speed bar, Start, board; a click on the board gives it the keyboard; the speed bar keeps
// its own arrows, and the board's never change the speed.
TEST_F(Keyboard, TheFocusAndWhoseArrowsTheyAre) {
    MainWindow& f = startGame(3, 3);
    activate(f);
    EXPECT_EQ(f.focusWidget(), boardView(f)) << "the board has the keyboard at start-up";
    std::vector<QWidget*> stops;
    for (int i = 0; i < 3; ++i) {
        sendKey(QApplication::focusWidget(), Qt::Key_Tab);
        stops.push_back(QApplication::focusWidget());
    }
    EXPECT_EQ(stops, (std::vector<QWidget*>{speedSlider(f), startButton(f), boardView(f)}));

    placeGap(f, {2, 2});
    const Board before = TestAccess::board(f);
    const int speed = speedSlider(f)->value();
    sendKey(speedSlider(f), Qt::Key_Right);
    EXPECT_EQ(speedSlider(f)->value(), speed + 1) << "the speed bar's own arrows";
    EXPECT_TRUE(TestAccess::board(f) == before);

    speedSlider(f)->setFocus();
    const QPoint at = cellCentre(f, 1, 1);
    QMouseEvent click(QEvent::MouseButtonPress, QPointF(at), boardView(f)->mapToGlobal(QPointF(at)),
                      Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(boardView(f), &click);
    EXPECT_TRUE(boardView(f)->hasFocus()) << "a click on the board gives it the keyboard";
    EXPECT_TRUE(TestAccess::board(f) == before) << "a corner is not next to the middle gap";
    sendKey(boardView(f), Qt::Key_Right);
    EXPECT_FALSE(TestAccess::board(f) == before);
    EXPECT_EQ(speedSlider(f)->value(), speed + 1) << "the board's arrows never change the speed";
    f.hide();
}

TEST_F(Keyboard, TooltipsSayHowToPlay) {
    MainWindow& f = startGame(3, 3);
    EXPECT_EQ(startButton(f)->toolTip(), "Mix the board and start the clock; press again to pause");
    EXPECT_EQ(boardView(f)->toolTip(), "Click a tile next to the gap, or use the arrow keys");
    EXPECT_FALSE(speedSlider(f)->toolTip().isEmpty());
}

// How to Play, above About, on F1: a window of the game's own text, closed with Escape.
TEST_F(Keyboard, HowToPlayOpensOnF1AndClosesWithEscape) {
    MainWindow& f = startGame(3, 3);
    EXPECT_EQ(
        menu(f, object_name::kHelpMenu)->actions().indexOf(action(f, object_name::kHowToPlay)),
        menu(f, object_name::kHelpMenu)->actions().indexOf(action(f, object_name::kAbout)) - 1);
    EXPECT_EQ(QString(action(f, object_name::kHowToPlay)->text()).remove(QLatin1Char('&')),
              "How to Play");
    EXPECT_EQ(action(f, object_name::kHowToPlay)->shortcut(), QKeySequence(Qt::Key_F1));
    activate(f);
    action(f, object_name::kHowToPlay)->trigger();
    auto* help = f.findChild<HelpWindow*>();
    ASSERT_NE(help, nullptr);
    EXPECT_TRUE(help->isVisible());
    EXPECT_FALSE(help->isModal()) << "the game goes on beside it";
    EXPECT_EQ(help->windowTitle(), "How to Play");
    const QString text = control<QTextBrowser>(*help, object_name::kHelpText)->toPlainText();
    for (const char* part : {"arrow keys", "Left slides the tile right of the gap", "Start",
                             "pause", "best time", "Grid", "Source", "Image's File", "Solve",
                             "Pause", "Continue", "quilmo.dat", "hs.dat", "F10"})
        EXPECT_TRUE(text.contains(QLatin1String(part))) << part;
    EXPECT_TRUE(text.contains(QDir::currentPath())) << "where the player's files are";
    EXPECT_TRUE(control<QTextBrowser>(*help, object_name::kHelpText)->isReadOnly());
    // A caret the arrow keys move, for a screen reader to read the text line by line.
    auto* browser = control<QTextBrowser>(*help, object_name::kHelpText);
    const int caretBefore = browser->textCursor().position();
    sendKey(browser, Qt::Key_Down);
    EXPECT_GT(browser->textCursor().position(), caretBefore) << "Down moves the caret a line";
    sendKey(control<QTextBrowser>(*help, object_name::kHelpText), Qt::Key_Escape);
    EXPECT_FALSE(help->isVisible());
    action(f, object_name::kHowToPlay)->trigger();
    EXPECT_TRUE(help->isVisible()) << "it opens again";
    EXPECT_EQ(f.findChildren<HelpWindow*>().size(), 1);
    control<QPushButton>(*help, object_name::kHelpClose)->click();
    EXPECT_FALSE(help->isVisible());
    f.hide();
}

} // namespace
} // namespace quilmo::test

namespace quilmo::test {
namespace {

// Sends keys to whatever has the keyboard in the window that a dialog opens, as soon as it is open.
void keysToNextDialog(std::vector<int> keys, const QString& text = QString()) {
    QTimer::singleShot(0, [keys = std::move(keys), text] {
        QWidget* dialog = QApplication::activeModalWidget();
        if (!dialog) return;
        QWidget* target = dialog->focusWidget() ? dialog->focusWidget() : dialog;
        if (!text.isEmpty()) {
            QKeyEvent typed(QEvent::KeyPress, 0, Qt::NoModifier, text);
            QCoreApplication::sendEvent(target, &typed);
        }
        for (const int key : keys) {
            QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
            QCoreApplication::sendEvent(dialog->focusWidget() ? dialog->focusWidget() : dialog,
                                        &press);
        }
        // Keys that left the box open fail the test instead of holding it.
        if (dialog->isVisible()) {
            ADD_FAILURE() << "the keys left " << dialog->metaObject()->className() << " open";
            dialog->close();
        }
    });
}

// Every box a game can open is answered and closed with the keyboard alone.
TEST(KeyboardReach, EveryModalBoxAnswersToKeys) {
    QtDialogs dialogs;
    struct Case {
        const char* what;
        std::vector<int> keys;
        QString typed;
        std::function<QString()> open;
        QString want;
    };
    const Case cases[] = {
        {"information, Enter",
         {Qt::Key_Return},
         {},
         [&] {
             dialogs.information(nullptr, "Well done!");
             return QString("closed");
         },
         "closed"},
        {"error box, Escape",
         {Qt::Key_Escape},
         {},
         [&] {
             dialogs.showError(nullptr, "File not found.");
             return QString("closed");
         },
         "closed"},
        {"confirmation, Escape is No",
         {Qt::Key_Escape},
         {},
         [&] { return QString(dialogs.confirm(nullptr, "Sure?") ? "yes" : "no"); },
         "no"},
        {"confirmation, Enter is Yes",
         {Qt::Key_Return},
         {},
         [&] { return QString(dialogs.confirm(nullptr, "Sure?") ? "yes" : "no"); },
         "yes"},
        {"name box, typed over the default, Enter",
         {Qt::Key_Return},
         "Ann",
         [&] { return dialogs.inputBox(nullptr, "Best Time", "What's your name?", "Guest"); },
         "Ann"},
        {"Grid's box, Escape gives the default",
         {Qt::Key_Escape},
         "7",
         [&] { return dialogs.inputBox(nullptr, "Grid Settings", "How many lines?", "4"); },
         "4"},
        {"picture dialog, Escape gives the old name",
         {Qt::Key_Escape},
         {},
         [&] { return dialogs.openPicture(nullptr, "/nowhere/sea.jpg"); },
         "/nowhere/sea.jpg"},
    };
    for (const Case& c : cases) {
        keysToNextDialog(c.keys, c.typed);
        EXPECT_EQ(c.open(), c.want) << c.what;
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << c.what;
    }
}

// The windows shown beside the game: the best-time dialog in both looks closes from OK with Enter
// (in the edit look the warning covers OK, and Tab still reaches it); Show Image with Escape.
TEST_F(Keyboard, TheOtherWindowsCloseWithKeys) {
    MainWindow& f = startGame(3, 3);
    for (const bool edit : {false, true}) {
        edit ? f.onBestTimeSettingsTriggered() : f.onShowBestTimeTriggered();
        ASSERT_TRUE(bestTimesDialog->isVisible());
        QApplication::setActiveWindow(bestTimesDialog.get());
        control<QPushButton>(*bestTimesDialog, object_name::kBestTimesOk)->setFocus();
        QWidget* at = QApplication::focusWidget();
        if (edit) {
            // From the last tile-count cell, Tab comes round to OK.
            bestTimesDialog->cell(3, 1)->setFocus();
            sendKey(bestTimesDialog->cell(3, 1), Qt::Key_Tab);
            at = QApplication::focusWidget();
        }
        EXPECT_EQ(at, control<QPushButton>(*bestTimesDialog, object_name::kBestTimesOk))
            << (edit ? "edit look" : "view look");
        sendKey(at, Qt::Key_Return);
        EXPECT_FALSE(bestTimesDialog->isVisible()) << (edit ? "edit look" : "view look");
    }

    PictureWindow pictureWindow;
    pictureWindow.show();
    sendKey(&pictureWindow, Qt::Key_Escape);
    EXPECT_FALSE(pictureWindow.isVisible());
}

} // namespace
} // namespace quilmo::test
