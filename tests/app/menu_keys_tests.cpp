// SPDX-License-Identifier: GPL-3.0-or-later
// The menu bar from the keyboard (F10, Alt+letter, arrows), where the keyboard lands after a
// finish, a dialog or another window, and what a screen reader reads of the message boxes and
// the best-time table.

#include "app_fixture.h"

#include "app/about_box.h"
#include "app/best_times_dialog.h"
#include "app/board_widget.h"
#include "app/captions.h"
#include "app/help_window.h"
#include "app/object_names.h"
#include "app/picture_window.h"
#include "test_access.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QDeadlineTimer>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QSlider>
#include <QTimer>

#include <set>

namespace quilmo::test {
namespace {

void sendKey(QWidget* widget, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier,
             const QString& text = QString()) {
    QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
    QCoreApplication::sendEvent(widget, &press);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
    QCoreApplication::sendEvent(widget, &release);
}

// The key goes where a real one would: to the open menu, else to the widget with the keyboard.
void pressKey(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier,
              const QString& text = QString()) {
    QWidget* target = QApplication::activePopupWidget();
    if (!target) target = QApplication::focusWidget();
    ASSERT_NE(target, nullptr) << "no widget has the keyboard";
    sendKey(target, key, modifiers, text);
}

QString shownCaption(const QAction* action) {
    return QString(action->text()).remove(QLatin1Char('&'));
}

class MenuKeys : public AppTest {
protected:
    MainWindow& startShown(int rows = 3, int cols = 3) {
        writeNumbersSettings(rows, cols, 0);
        writeBestTimes(rows * cols, 16, 25);
        MainWindow& f = start();
        EXPECT_TRUE(dialogs.errors.empty());
        bestTimesDialog = std::make_unique<BestTimesDialog>();
        f.setBestTimesDialog(bestTimesDialog.get());
        aboutBox = std::make_unique<AboutBox>(&f);
        f.setAboutBox(aboutBox.get());
        f.show();
        QApplication::setActiveWindow(&f);
        QCoreApplication::processEvents();
        return f;
    }
    void TearDown() override {
        if (QWidget* popup = QApplication::activePopupWidget()) popup->close();
        aboutBox.reset();
        form.reset();
        bestTimesDialog.reset();
        AppTest::TearDown();
    }
    std::unique_ptr<BestTimesDialog> bestTimesDialog;
    std::unique_ptr<AboutBox> aboutBox;
};

// Every caption of the menu bar and its menus has its own Alt+letter key within its menu, and
// a screen reader reads the caption without the key's marker. Solve's caption changes during a
// solve: each of its three captions has a letter of its own in the Tools menu.
TEST_F(MenuKeys, EveryCaptionHasItsOwnLetter) {
    MainWindow& f = startShown();
    const std::vector<std::pair<const char*, QList<QAction*>>> menus = {
        {"menu bar", f.menuBar()->actions()},
        {"Tools", menu(f, object_name::kToolsMenu)->actions()},
        {"Options", menu(f, object_name::kOptionsMenu)->actions()},
        {"Source", menu(f, object_name::kSourceMenu)->actions()},
        {"Help", menu(f, object_name::kHelpMenu)->actions()}};
    int keyed = 0;
    for (const auto& [where, actions] : menus) {
        std::set<int> letters;
        for (QAction* a : actions) {
            const QKeySequence key = QKeySequence::mnemonic(a->text());
            ASSERT_FALSE(key.isEmpty()) << where << ": " << shownCaption(a).toStdString();
            EXPECT_TRUE(letters.insert(key[0].key()).second)
                << where << ": the letter of " << shownCaption(a).toStdString() << " is taken";
            ++keyed;
        }
    }
    EXPECT_EQ(keyed, 5 + 4 + 4 + 2 + 2);
    // Pause and Continue take the place of Solve's letter without meeting another item's.
    std::set<int> tools;
    for (QAction* a : menu(f, object_name::kToolsMenu)->actions())
        if (a != action(f, object_name::kSolve))
            tools.insert(QKeySequence::mnemonic(a->text())[0].key());
    for (const QString& caption : {caption::pause(), caption::resume()})
        EXPECT_EQ(tools.count(QKeySequence::mnemonic(caption)[0].key()), 0u)
            << caption.toStdString();

    QAccessibleInterface* bar = QAccessible::queryAccessibleInterface(f.menuBar());
    ASSERT_NE(bar, nullptr);
    QStringList names;
    for (int i = 0; i < bar->childCount(); ++i)
        names << bar->child(i)->text(QAccessible::Name);
    EXPECT_EQ(names, (QStringList{"New", "Tools", "Options", "Help", "Exit"}));
}

// Alt and the menu's letter opens the menu; the item's letter then chooses the item, as a
// click on it does.
TEST_F(MenuKeys, AltLetterThenLetterChoosesTheItem) {
    struct Case {
        const char* what;
        QString menuLetter, itemLetter, subLetter;
        std::function<bool(MainWindow&)> done;
    };
    const Case cases[] = {
        {"Options, Grid asks for the lines and the columns",
         "o",
         "g",
         {},
         [this](MainWindow&) { return dialogs.inputs.size() == 2; }},
        {"Tools, Mix again mixes the board",
         "t",
         "m",
         {},
         [](MainWindow& f) { return !isSolved(TestAccess::board(f)); }},
        {"Options, Source, File looks for the picture file, which is not there", "o", "s", "f",
         [this](MainWindow&) { return dialogs.errors.size() == 1; }},
        {"Tools, Show Best Time shows the table",
         "t",
         "b",
         {},
         [this](MainWindow&) { return bestTimesDialog->isVisible(); }},
        {"Help, About shows the box",
         "h",
         "a",
         {},
         [this](MainWindow&) { return aboutBox->isVisible(); }},
    };
    for (const Case& c : cases) {
        MainWindow& f = startShown();
        ASSERT_FALSE(c.done(f)) << c.what;
        const int letter = Qt::Key_A + (c.menuLetter.at(0).unicode() - 'a');
        sendKey(f.menuBar(), letter, Qt::AltModifier, c.menuLetter);
        ASSERT_NE(QApplication::activePopupWidget(), nullptr) << c.what << ": no menu opened";
        for (const QString& l : {c.itemLetter, c.subLetter})
            if (!l.isEmpty()) pressKey(Qt::Key_A + (l.at(0).unicode() - 'a'), Qt::NoModifier, l);
        QCoreApplication::processEvents();
        EXPECT_TRUE(c.done(f)) << c.what;
        EXPECT_EQ(QApplication::activePopupWidget(), nullptr) << c.what;
        if (QWidget* popup = QApplication::activePopupWidget()) popup->close();
        bestTimesDialog->hide();
        dialogs.inputs.clear();
        dialogs.errors.clear();
        aboutBox.reset();
        form.reset();
    }
}

// F10 puts the keyboard on New with no menu open; Left and Right go round the menu bar, with a
// menu open or not, and never reach the speed bar; Escape gives the keyboard back to the board.
TEST_F(MenuKeys, F10OpensOnNewAndTheArrowsGoRoundTheMenuBar) {
    MainWindow& f = startShown();
    const int speed = speedSlider(f)->value();
    action(f, object_name::kMenuKey)->trigger();
    QMenuBar* bar = f.menuBar();
    ASSERT_TRUE(bar->hasFocus());
    EXPECT_EQ(bar->activeAction(), action(f, object_name::kNew));
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);

    struct Step {
        int key;
        QAction* current;
        QMenu* open;
    };
    const Step steps[] = {
        {Qt::Key_Left, action(f, object_name::kExit), nullptr},
        {Qt::Key_Right, action(f, object_name::kNew), nullptr},
        {Qt::Key_Right, menu(f, object_name::kToolsMenu)->menuAction(), nullptr},
        {Qt::Key_Down, menu(f, object_name::kToolsMenu)->menuAction(),
         menu(f, object_name::kToolsMenu)},
        {Qt::Key_Right, menu(f, object_name::kOptionsMenu)->menuAction(),
         menu(f, object_name::kOptionsMenu)},
        {Qt::Key_Left, menu(f, object_name::kToolsMenu)->menuAction(),
         menu(f, object_name::kToolsMenu)},
        {Qt::Key_Left, action(f, object_name::kNew), nullptr},
        {Qt::Key_Left, action(f, object_name::kExit), nullptr},
        {Qt::Key_Left, menu(f, object_name::kHelpMenu)->menuAction(),
         menu(f, object_name::kHelpMenu)},
        {Qt::Key_Right, action(f, object_name::kExit), nullptr},
        {Qt::Key_Right, action(f, object_name::kNew), nullptr},
    };
    int n = 0;
    for (const Step& step : steps) {
        ++n;
        pressKey(step.key);
        EXPECT_EQ(bar->activeAction(), step.current) << "step " << n;
        EXPECT_EQ(QApplication::activePopupWidget(), step.open) << "step " << n;
        if (!step.open) {
            EXPECT_TRUE(bar->hasFocus()) << "step " << n;
        }
        EXPECT_EQ(speedSlider(f)->value(), speed) << "step " << n;
    }
    pressKey(Qt::Key_Escape);
    EXPECT_TRUE(boardView(f)->hasFocus()) << "Escape gives the keyboard back";
    EXPECT_EQ(speedSlider(f)->value(), speed);
}

// A menu opened with its Alt+letter key goes round the bar with Left just the same.
TEST_F(MenuKeys, LeftFromAMenuOpenedByItsLetterStaysOnTheMenuBar) {
    MainWindow& f = startShown();
    const int speed = speedSlider(f)->value();
    sendKey(f.menuBar(), Qt::Key_T, Qt::AltModifier, "t");
    ASSERT_EQ(QApplication::activePopupWidget(), menu(f, object_name::kToolsMenu));
    for (int i = 0; i < 3; ++i)
        pressKey(Qt::Key_Left);
    EXPECT_EQ(f.menuBar()->activeAction(), menu(f, object_name::kHelpMenu)->menuAction());
    EXPECT_EQ(speedSlider(f)->value(), speed);
    pressKey(Qt::Key_Escape);
    pressKey(Qt::Key_Escape);
    EXPECT_TRUE(boardView(f)->hasFocus());
}

// The board has the keyboard at start-up. A finish disables the board and Start: the keyboard
// then stays in the window, never on the speed bar, through the congratulation, the questions
// and the table; New gives it back to the board.
TEST_F(MenuKeys, AfterAFinishNoArrowReachesTheSpeedBar) {
    MainWindow& f = startShown(2, 2);
    EXPECT_TRUE(boardView(f)->hasFocus());
    startButton(f)->click();
    oneMoveFromSolved(f);
    tick(f, 12);
    const int speed = speedSlider(f)->value();
    sendKey(boardView(f), Qt::Key_Left);
    ASSERT_FALSE(f.gameOn());
    ASSERT_EQ(dialogs.messages.size(), 1u);
    ASSERT_TRUE(bestTimesDialog->isVisible());
    bestTimesDialog->close();
    EXPECT_NE(f.focusWidget(), speedSlider(f));
    EXPECT_EQ(f.focusWidget(), &f) << "neither the board nor Start can take it";
    for (const int key : {Qt::Key_Left, Qt::Key_Right, Qt::Key_Up, Qt::Key_Down})
        pressKey(key);
    EXPECT_EQ(speedSlider(f)->value(), speed);

    action(f, object_name::kNew)->trigger();
    QCoreApplication::processEvents();
    EXPECT_TRUE(boardView(f)->hasFocus()) << "the board takes the keyboard back";
    pressKey(Qt::Key_Tab);
    EXPECT_TRUE(speedSlider(f)->hasFocus()) << "Tab still reaches the speed bar";
}

// A solve tells a screen reader its first move, where it paused and went on, and its end, in
// the solver line's own words, each in a notice of its own that never shows on the screen.
TEST_F(MenuKeys, TheSolverSaysItsStartPauseAndEnd) {
    MainWindow& f = startShown();
    f.setSlideTiming(1, 0);
    TestAccess::mixTiles(f);
    auto playUntil = [&](const std::function<bool()>& done) {
        const QDeadlineTimer deadline(10000);
        while (!done() && !deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 20);
        return done();
    };
    action(f, object_name::kSolve)->trigger();
    const int length = f.solver().solutionLength();
    ASSERT_GT(length, 4);
    EXPECT_TRUE(playUntil([&] { return f.session().controls().solverCount >= 3; }));
    action(f, object_name::kSolve)->trigger(); // Pause
    const int pausedAt = f.session().controls().solverCount;
    ASSERT_EQ(f.solveState(), -1);
    action(f, object_name::kSolve)->trigger(); // Continue
    EXPECT_TRUE(playUntil([&] { return f.solveState() == 0; }));

    QStringList news;
    for (QLabel* notice : f.findChildren<QLabel*>("solverNews")) {
        news << notice->text();
        EXPECT_EQ(QAccessible::queryAccessibleInterface(notice)->role(), QAccessible::Notification);
        EXPECT_FALSE(notice->isVisible()) << "never on the screen";
    }
    const QString line = QStringLiteral("%1 out of %2 moves");
    EXPECT_EQ(news, (QStringList{line.arg(1).arg(length), line.arg(pausedAt).arg(length),
                                 line.arg(pausedAt).arg(length),
                                 QStringLiteral("solved in %1 moves").arg(length)}));
}

// After a modal dialog, or when About, the best-time table or the Show Image window closes, the
// main window is the active one and the keyboard is on the board, even when it was left on the
// menu bar or on nothing.
TEST_F(MenuKeys, TheKeyboardComesBackAfterADialogOrAWindow) {
    MainWindow& f = startShown();
    PictureWindow pictureWindow;
    f.setPictureWindow(&pictureWindow);
    // Where the window system may leave the keyboard as a modal dialog closes: another window.
    QWidget elsewhere;
    elsewhere.setAttribute(Qt::WA_QuitOnClose, false);
    struct Case {
        const char* what;
        // Opens the dialog or window, or leaves the keyboard as a dialog could; returns the
        // window that is active meanwhile.
        std::function<QWidget*()> open;
        std::function<void()> close;
    };
    auto tellClosed = [&] {
        QEvent closed(modalDialogClosedEvent());
        QCoreApplication::sendEvent(&f, &closed);
    };
    const Case cases[] = {
        {"a modal dialog, with the keyboard left on the menu bar",
         [&]() -> QWidget* {
             f.menuBar()->setFocus(Qt::MenuBarFocusReason);
             elsewhere.show();
             return &elsewhere;
         },
         tellClosed},
        {"a modal dialog, with the keyboard on nothing",
         [&]() -> QWidget* {
             boardView(f)->clearFocus();
             elsewhere.show();
             return &elsewhere;
         },
         tellClosed},
        {"About",
         [&]() -> QWidget* {
             action(f, object_name::kAbout)->trigger();
             return aboutBox.get();
         },
         [&] { aboutBox->close(); }},
        {"Show Best Time",
         [&]() -> QWidget* {
             action(f, object_name::kShowBestTime)->trigger();
             return bestTimesDialog.get();
         },
         [&] { bestTimesDialog->close(); }},
        {"a picture window",
         [&]() -> QWidget* {
             pictureWindow.show();
             return &pictureWindow;
         },
         [&] { pictureWindow.close(); }},
    };
    for (const Case& c : cases) {
        QWidget* other = c.open();
        other->activateWindow();
        QCoreApplication::processEvents();
        ASSERT_EQ(QApplication::activeWindow(), other) << c.what;
        c.close();
        QCoreApplication::processEvents();
        EXPECT_EQ(QApplication::activeWindow(), &f) << c.what;
        EXPECT_TRUE(boardView(f)->hasFocus()) << c.what;
        elsewhere.hide();
    }
}

// The real dialogs tell the window they came from that they have closed.
TEST(DialogClosed, EveryModalDialogTellsItsWindow) {
    class Listener final : public QWidget {
    public:
        int told = 0;

    protected:
        bool event(QEvent* e) override {
            if (e->type() == modalDialogClosedEvent()) ++told;
            return QWidget::event(e);
        }
    } window;
    QtDialogs dialogs;
    const std::vector<std::function<void()>> opens = {
        [&] { dialogs.information(&window, "Well done!"); },
        [&] { dialogs.showError(&window, "File not found."); },
        [&] { dialogs.confirm(&window, "Sure?"); },
        [&] { dialogs.inputBox(&window, "Best Time", "What's your name?", "Guest"); },
        [&] { dialogs.openPicture(&window, "/nowhere/sea.jpg"); },
    };
    int n = 0;
    for (const auto& open : opens) {
        QTimer::singleShot(0, [] {
            if (QWidget* dialog = QApplication::activeModalWidget()) dialog->close();
        });
        open();
        EXPECT_EQ(window.told, ++n) << "dialog " << n;
    }
}

// A screen reader reads a message box's text once, from the box's description: the text's label
// is a paragraph, not a loose label that it would read a second time.
TEST(DialogSpeech, AMessageBoxSaysItsTextOnce) {
    QtDialogs dialogs;
    QString description, labelName;
    QAccessible::Role labelRole = QAccessible::NoRole;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) return;
        description = QAccessible::queryAccessibleInterface(box)->text(QAccessible::Description);
        if (auto* label = box->findChild<QLabel*>("qt_msgbox_label")) {
            QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(label);
            labelRole = iface->role();
            labelName = iface->text(QAccessible::Name);
        }
        box->close();
    });
    dialogs.information(nullptr, "Well done!\r\rTime: 00:01:23");
    EXPECT_EQ(description, "Well done!\n\nTime: 00:01:23");
    EXPECT_EQ(labelRole, QAccessible::Paragraph);
    EXPECT_EQ(labelName, description) << "the text is still found by its words";
}

// The best-time table to a screen reader: a header row and a row a slot with the cells' texts;
// in the edit look the tile-count cells are buttons it can press.
TEST(BestTimeTable, IsATableOfHeaderAndSlots) {
    BestTimesDialog form;
    form.setRow(1, "9", "00:01:23", "Kim", "fast");
    form.setRow(2, "16", "23:59:59", "-", "-");
    form.setRow(3, "25", "00:10:00", "Ann", "slow");
    QAccessibleInterface* table =
        QAccessible::queryAccessibleInterface(form.findChild<QWidget*>("bestTimesTable"));
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->role(), QAccessible::Table);
    QAccessibleTableInterface* grid = table->tableInterface();
    ASSERT_NE(grid, nullptr);
    ASSERT_EQ(grid->rowCount(), 3);
    ASSERT_EQ(grid->columnCount(), 4);
    const QStringList headers{"Number of Tiles in the grid", "Best Time", "Name", "Comment"};
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 4; ++column) {
            const std::string where = std::to_string(row) + "," + std::to_string(column);
            QAccessibleInterface* cell = grid->cellAt(row, column);
            ASSERT_NE(cell, nullptr) << where;
            EXPECT_EQ(cell->role(), QAccessible::Cell) << where;
            EXPECT_EQ(cell->text(QAccessible::Name), form.cell(row + 1, column + 1)->text())
                << where;
            EXPECT_EQ(cell->parent(), table) << where;
            EXPECT_EQ(table->indexOfChild(cell), (row + 1) * 4 + column) << where;
            QAccessibleTableCellInterface* place = cell->tableCellInterface();
            ASSERT_NE(place, nullptr) << where;
            EXPECT_EQ(place->rowIndex(), row) << where;
            EXPECT_EQ(place->columnIndex(), column) << where;
            const QList<QAccessibleInterface*> header = place->columnHeaderCells();
            ASSERT_EQ(header.size(), 1) << where;
            EXPECT_EQ(header[0]->role(), QAccessible::ColumnHeader) << where;
            EXPECT_EQ(header[0]->text(QAccessible::Name), headers[column]) << where;
        }
    EXPECT_EQ(table->childCount(), 16);
    EXPECT_EQ(grid->cellAt(3, 0), nullptr);

    std::vector<int> pressed;
    QObject::connect(&form, &BestTimesDialog::rowClicked,
                     [&](int slot) { pressed.push_back(slot); });
    form.setEditLook(true);
    QAccessibleInterface* tiles = grid->cellAt(1, 0);
    EXPECT_EQ(tiles->role(), QAccessible::Button);
    EXPECT_TRUE(grid->cellAt(1, 1)->state().disabled) << "greyed in the edit look";
    tiles->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(pressed, std::vector<int>{2});
    form.setEditLook(false);
    EXPECT_EQ(tiles->role(), QAccessible::Cell);
    EXPECT_TRUE(tiles->actionInterface()->actionNames().isEmpty());
}

// Read with the title as the dialog opens, the description follows the rows.
TEST(BestTimeTable, TheDialogReadsItsRows) {
    BestTimesDialog form;
    form.setRow(1, "9", "00:01:23", "Kim", "fast");
    form.setRow(2, "16", "23:59:59", "-", "-");
    form.setRow(3, "25", "00:10:00", "Ann", "slow");
    EXPECT_EQ(QAccessible::queryAccessibleInterface(&form)->text(QAccessible::Description),
              "Number of Tiles in the grid, Best Time, Name, Comment. 9, 00:01:23, Kim, fast. "
              "16, 23:59:59, -, -. 25, 00:10:00, Ann, slow.");
}

// The table draws nothing of its own: the dialog looks exactly as with its header and cells
// placed straight on the dialog.
TEST(BestTimeTable, LeavesThePixelsAlone) {
    BestTimesDialog form;
    form.setRow(1, "9", "00:01:23", "Kim", "fast");
    form.setRow(2, "16", "23:59:59", "-", "-");
    form.resize(480, 260);
    const QImage drawn = form.grab().toImage().convertToFormat(QImage::Format_RGB32);
    auto* table = form.findChild<QWidget*>("bestTimesTable");
    ASSERT_NE(table, nullptr);
    for (QLabel* label : table->findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
        const QRect place = label->geometry().translated(table->pos());
        label->setParent(&form);
        label->setGeometry(place);
        label->show();
    }
    table->hide();
    ASSERT_EQ(table->findChildren<QLabel*>().size(), 0);
    EXPECT_EQ(drawn, form.grab().toImage().convertToFormat(QImage::Format_RGB32));
}

// Escape closes the best-time table in its view look, as OK does; in the edit look the warning
// covers OK and Escape leaves the dialog open.
TEST(BestTimeTable, EscapeClosesTheViewLook) {
    BestTimesDialog form;
    int closes = 0;
    form.onClose = [&] {
        ++closes;
        return true;
    };
    for (const bool edit : {false, true}) {
        form.setEditLook(edit);
        form.show();
        sendKey(&form, Qt::Key_Escape);
        EXPECT_EQ(form.isVisible(), edit) << (edit ? "edit look" : "view look");
        EXPECT_EQ(closes, 1) << "the close runs as OK's does";
    }
    form.hide();
}

} // namespace
} // namespace quilmo::test
