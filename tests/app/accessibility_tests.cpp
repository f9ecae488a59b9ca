// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader and a keyboard meet in the windows, and a picture dropped on the main
// window.

#include "app_fixture.h"

#include "app/best_times_dialog.h"
#include "app/board_widget.h"
#include "app/object_names.h"
#include "app/picture_window.h"
#include "test_access.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QDropEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPushButton>
#include <QScrollArea>
#include <QSlider>
#include <QTimer>
#include <QUrl>

namespace quilmo::test {
namespace {

// Drives the windows through Qt's accessibility interfaces, key events and drop events sent by
// hand, then checks names, roles, focus and game state. Tests that need the main window write its
// settings file into the fixture's folder first, then call start(), and queue dialog answers
// before the action that asks for them. Tests that solve stop the playback timer, so moves advance
// only when they call the tick. The drop tests send an enter event followed by a drop, and read
// the outcome from the window and the scripted dialogs.
QAccessibleInterface* accessible(QObject* object) {
    return QAccessible::queryAccessibleInterface(object);
}

// Gives a marker text when there is no interface, so a comparison fails with a readable value
// instead of a null dereference.
QString nameOf(QObject* object) {
    QAccessibleInterface* iface = accessible(object);
    return iface ? iface->text(QAccessible::Name) : QStringLiteral("<none>");
}

// The accessible children of an object, by their names.
QStringList childNames(QObject* object) {
    QStringList names;
    QAccessibleInterface* iface = accessible(object);
    // A null interface gives an empty list. A child without an object still adds an entry, so list
    // positions stay equal to child indexes, which the solver line's test compares.
    for (int i = 0; iface && i < iface->childCount(); ++i)
        names << (iface->child(i) && iface->child(i)->object()
                      ? iface->child(i)->object()->objectName()
                      : QStringLiteral("?"));
    return names;
}

class Accessibility : public AppTest {
protected:
    // The settings go in before start(), which constructs the window. EXPECT is used because
    // ASSERT cannot be used in a function that returns a value.
    MainWindow& startNumbers(int rows, int cols) {
        writeNumbersSettings(rows, cols, 0);
        MainWindow& f = start();
        EXPECT_TRUE(dialogs.errors.empty());
        return f;
    }
};

TEST_F(Accessibility, EveryControlOfTheMainWindowHasANameAndRole) {
    // The middle count is 12 because the grid is 3 by 4; the fixture's default there is 16.
    writeBestTimes(9, 12, 25);
    MainWindow& f = startNumbers(3, 4);

    QAccessibleInterface* speed = accessible(speedSlider(f));
    ASSERT_NE(speed, nullptr);
    EXPECT_EQ(speed->role(), QAccessible::Slider);
    EXPECT_EQ(speed->text(QAccessible::Name), "Speed");
    EXPECT_TRUE(speed->text(QAccessible::Description).contains("left end is fastest"));
    ASSERT_NE(speed->valueInterface(), nullptr);
    // The 0 is the speed that startNumbers() wrote to the settings file.
    EXPECT_EQ(speed->valueInterface()->currentValue().toInt(), 0);

    QAccessibleInterface* board = accessible(boardView(f));
    EXPECT_EQ(board->role(), QAccessible::Table);
    EXPECT_EQ(board->text(QAccessible::Name), "Board of 3 rows and 4 columns");
    EXPECT_TRUE(board->text(QAccessible::Description).contains("next to the gap"));
    // A new game starts solved: 12 cells less the gap give 11 tiles, each in place.
    EXPECT_TRUE(board->text(QAccessible::Description).contains("11 of 11 tiles in place"));
    // The answers are taken in order, rows and then columns. They must be queued before the
    // trigger, since an empty queue returns each box's default text.
    dialogs.inputAnswers = {"5", "6"};
    f.onGridTriggered();
    EXPECT_EQ(nameOf(boardView(f)), "Board of 5 rows and 6 columns") << "the name follows the grid";

    // The grid now has 30 cells, which is none of the three counts written above, so this name is
    // expected without a matching slot.
    EXPECT_EQ(nameOf(label(f, object_name::kBestTimeBadge)), "Best Time is stored");

    // The scroll area round the board is no stop for Tab.
    auto* scroll = f.findChild<QScrollArea*>();
    ASSERT_NE(scroll, nullptr);
    EXPECT_EQ(scroll->focusPolicy(), Qt::NoFocus);
}

TEST_F(Accessibility, TheSolversLineIsOneText) {
    MainWindow& f = startNumbers(3, 3);
    // A solved board would leave nothing to play back, so the tiles are mixed before Solve.
    TestAccess::mixTiles(f);
    f.onSolveTriggered();
    holdPlayback(f);
    const int length = f.solver().solutionLength();
    // Two ticks are checked below as moves 1 and 2, so the solution needs at least two moves.
    ASSERT_GT(length, 1);
    f.onPlaybackTick();
    EXPECT_EQ(nameOf(label(f, object_name::kSolverText)),
              QStringLiteral("1 out of %1 moves").arg(length));
    f.onPlaybackTick();
    EXPECT_EQ(nameOf(label(f, object_name::kSolverText)),
              QStringLiteral("2 out of %1 moves").arg(length));
    // The move counter on its own is not in the tree: it would read as a stray number.
    const QStringList children = childNames(startButton(f)->parentWidget());
    EXPECT_TRUE(children.contains("soltL"));
    EXPECT_TRUE(children.contains("tml"));
    EXPECT_FALSE(children.contains("solcL"));
    QAccessibleInterface* client = accessible(startButton(f)->parentWidget());
    // Looking the label up by interface must give the same index as walking the children, so both
    // directions of the tree agree.
    EXPECT_EQ(client->indexOfChild(accessible(label(f, object_name::kSolverText))),
              children.indexOf("soltL"));
    // Playback turns idle on the call that finds no move left, one past the last move, so the loop
    // watches the state instead of counting to length.
    while (f.solveState() != 0)
        f.onPlaybackTick();
    EXPECT_EQ(nameOf(label(f, object_name::kSolverText)),
              QStringLiteral("solved in %1 moves").arg(length));
}

TEST_F(Accessibility, TheOtherWindowsAreADialogAndAWindow) {
    BestTimesDialog bestTimesDialog;
    PictureWindow pictureWindow;
    // The test sets the title itself; the dialog's accessible name is expected to follow it.
    bestTimesDialog.setWindowTitle("Best Time");
    EXPECT_EQ(accessible(&bestTimesDialog)->role(), QAccessible::Dialog);
    EXPECT_EQ(nameOf(&bestTimesDialog), "Best Time");
    EXPECT_EQ(accessible(&pictureWindow)->role(), QAccessible::Window);
    EXPECT_EQ(accessible(control<ImageView>(pictureWindow, object_name::kBoard))->role(),
              QAccessible::Graphic);
}

// In the edit look the tile-count cells are buttons that Tab reaches and Space or Enter presses;
// in the view look they are plain text out of the Tab chain.
TEST_F(Accessibility, TileCountCellsTakeTheKeyboardInTheEditLook) {
    BestTimesDialog form;
    std::vector<int> pressed;
    // Records each signal in order, so a missing, doubled or wrong press shows in the list.
    QObject::connect(&form, &BestTimesDialog::rowClicked,
                     [&](int slot) { pressed.push_back(slot); });
    form.setEditLook(true);
    for (int slot = 1; slot <= 3; ++slot) {
        QLabel* cell = form.cell(slot, 1);
        // The policy is a set of bits, and StrongFocus contains TabFocus among others, so the bit
        // is masked rather than compared.
        EXPECT_NE(cell->focusPolicy() & Qt::TabFocus, 0) << slot;
        EXPECT_EQ(accessible(cell)->role(), QAccessible::Button) << slot;
        EXPECT_EQ(form.cell(slot, 2)->focusPolicy(), Qt::NoFocus) << slot;
    }
    // Tab goes from OK down the tile-count cells and round again.
    form.show();
    // Keyboard focus reaches a widget only while its window is the active one.
    QApplication::setActiveWindow(&form);
    control<QPushButton>(form, object_name::kBestTimesOk)->setFocus();
    std::vector<QWidget*> stops;
    // Four presses starting from OK: three reach cells 1, 2 and 3, and the fourth wraps round to
    // OK. The target is read again each time because focus has moved.
    for (int i = 0; i < 4; ++i) {
        QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
        QCoreApplication::sendEvent(form.focusWidget(), &tab);
        stops.push_back(form.focusWidget());
    }
    EXPECT_EQ(stops,
              (std::vector<QWidget*>{form.cell(1, 1), form.cell(2, 1), form.cell(3, 1),
                                     control<QPushButton>(form, object_name::kBestTimesOk)}));

    for (const int key : {Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter}) {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        // Sent straight to the cell, so it arrives although the Tab round left the focus on OK.
        QCoreApplication::sendEvent(form.cell(2, 1), &press);
    }
    QKeyEvent letter(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
    QCoreApplication::sendEvent(form.cell(2, 1), &letter);
    // One entry for each of Space, Return and Enter; a reaction to the letter would add a fourth.
    EXPECT_EQ(pressed, (std::vector<int>{2, 2, 2}));

    accessible(form.cell(3, 1))
        ->actionInterface()
        ->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(pressed.back(), 3) << "a screen reader's Press";

    form.setEditLook(false);
    EXPECT_EQ(form.focusWidget(), control<QPushButton>(form, object_name::kBestTimesOk));
    // Emptied so that the check below sees only what the view look lets through.
    pressed.clear();
    QKeyEvent space(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier);
    // Direct delivery gets past the focus policy, so this tests the cell's own key handling and
    // not just its absence from the Tab chain.
    QCoreApplication::sendEvent(form.cell(2, 1), &space);
    EXPECT_TRUE(pressed.empty()) << "the view look takes no keys";
    EXPECT_EQ(form.cell(2, 1)->focusPolicy(), Qt::NoFocus);
    EXPECT_EQ(accessible(form.cell(2, 1))->role(), QAccessible::StaticText);
}

// F10 takes the keyboard to the menu bar on its first item, New, with no menu open yet.
TEST_F(Accessibility, F10OpensTheMenus) {
    MainWindow& f = startNumbers(3, 3);
    auto* key = f.findChild<QAction*>("menuKey");
    ASSERT_NE(key, nullptr);
    EXPECT_EQ(key->shortcut(), QKeySequence(Qt::Key_F10));
    f.show();
    // The menu bar can report focus only in an active window, so the window is shown and activated
    // before the trigger.
    QApplication::setActiveWindow(&f);
    // Triggers the action directly; its binding to F10 is what the shortcut check above covers.
    key->trigger();
    EXPECT_TRUE(f.menuBar()->hasFocus());
    EXPECT_EQ(f.menuBar()->activeAction(), action(f, object_name::kNew));
    EXPECT_FALSE(menu(f, object_name::kToolsMenu)->isVisible());
    f.hide();
}

// ---- Dropping a file ----

class Drop : public AppTest {
protected:
    // Drags `urls` over the window and drops them there; true when the window took them.
    bool dropOn(MainWindow& f, const QList<QUrl>& urls, const QString& text = QString()) {
        // The events keep only a pointer to this data, so it must live until both have been
        // handled.
        QMimeData data;
        if (!urls.isEmpty()) data.setUrls(urls);
        if (!text.isEmpty()) data.setText(text);
        const QPointF at(100, 100);
        QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&f, &enter);
        // Events sent by hand bypass Qt's drag handling, which sends no drop after a refused
        // enter, so the helper has to stop here itself.
        if (!enter.isAccepted()) return false;
        QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&f, &drop);
        return drop.isAccepted();
    }
    std::string writePicture(const std::string& name, int w, int h, const char* format) {
        QImage image(w, h, QImage::Format_RGB32);
        image.fill(qRgb(200, 40, 40));
        const std::string file = path(name);
        // The format is passed explicitly, so the file name's extension, such as the upper-case
        // one used below, plays no part in how it is saved.
        EXPECT_TRUE(image.save(QString::fromStdString(file), format));
        return file;
    }
    static QUrl url(const std::string& file) {
        return QUrl::fromLocalFile(QString::fromStdString(file));
    }
};

TEST_F(Drop, AGoodPictureDoesWhatImagesFileDoes) {
    writeNumbersSettings(3, 3, 0);
    MainWindow& f = start();
    PictureWindow pictureWindow;
    f.setPictureWindow(&pictureWindow);
    // Mixed first, so that the solved board found after the first drop shows that the drop reset
    // it.
    TestAccess::mixTiles(f);
    // One wide and one tall picture on a 3 by 3 grid, so neither has square tiles if its own
    // proportions are kept.
    for (const std::string& file :
         {writePicture("sea.JPG", 300, 200, "JPEG"), writePicture("hill.bmp", 200, 300, "BMP")}) {
        ASSERT_TRUE(dropOn(f, {url(file)})) << file;
        EXPECT_TRUE(dialogs.errors.empty()) << file;
        EXPECT_TRUE(dialogs.pictureDialogs.empty()) << "no dialog for a dropped file";
        EXPECT_EQ(f.imageName(), file);
        EXPECT_EQ(f.isJpeg(), file.ends_with(".JPG"));
        EXPECT_TRUE(action(f, object_name::kFileSource)->isChecked());
        EXPECT_FALSE(action(f, object_name::kNumbersSource)->isChecked());
        EXPECT_EQ(label(f, object_name::kFileNameLabel)->text().toStdString(),
                  file.substr(file.rfind('/') + 1));
        // The main window is never shown in this test, so isVisible() would be false whatever the
        // label's own setting; isHidden() reads that setting.
        EXPECT_FALSE(label(f, object_name::kFileNameLabel)->isHidden());
        EXPECT_TRUE(action(f, object_name::kShowImage)->isEnabled());
        EXPECT_TRUE(isSolved(TestAccess::board(f)));
        EXPECT_NE(f.pictures().tileWidth, f.pictures().tileHeight) << "the picture's own tiles";
        EXPECT_EQ(startButton(f)->text(), "Start");
    }
    // The Show Image window closes first, as with Image's File.
    f.onShowImageTriggered();
    ASSERT_TRUE(f.imageShown());
    EXPECT_TRUE(dropOn(f, {url(path("sea.JPG"))}));
    EXPECT_FALSE(f.imageShown());
}

TEST_F(Drop, APictureThatFailsGetsTheSameErrorAsImagesFile) {
    writeNumbersSettings(3, 3, 0);
    MainWindow& f = start();
    writeFile("broken.jpg", "not a picture at all");
    // The drop itself counts as taken even though the file cannot be read; the failure appears
    // only as an error dialog.
    EXPECT_TRUE(dropOn(f, {url(path("broken.jpg"))}));
    ASSERT_EQ(dialogs.errors.size(), 1u);
    // Searching backwards from position 0 can match only at the start, so this tests the prefix
    // and leaves the error number open.
    EXPECT_EQ(dialogs.errors[0].rfind("JPEG error #", 0), 0u) << dialogs.errors[0];
    EXPECT_FALSE(action(f, object_name::kFileSource)->isChecked())
        << "the source stays as it was, as with the dialog";
    EXPECT_EQ(f.imageName(), "");
}

TEST_F(Drop, AnythingElseIsRefusedWithNoChange) {
    writeNumbersSettings(3, 3, 0);
    MainWindow& f = start();
    // Both pictures are of a kind the game reads, so the case with two is refused for their
    // number, and the later drop of this one for the running solve.
    const std::string a = writePicture("a.bmp", 60, 40, "BMP");
    const std::string b = writePicture("b.bmp", 60, 40, "BMP");
    writeFile("notes.txt", "hello");
    writePicture("c.png", 60, 40, "PNG");
    struct Case {
        const char* what;
        QList<QUrl> urls;
        QString text;
    };
    // Each case differs from a good drop in one way: the kind of file, the picture format, the
    // number of files, a remote address, or text without any URL.
    const Case cases[] = {
        {"another kind of file", {url(path("notes.txt"))}, {}},
        {"a picture the game does not read", {url(path("c.png"))}, {}},
        {"two pictures", {url(a), url(b)}, {}},
        {"a remote picture", {QUrl("https://example.org/sea.jpg")}, {}},
        {"text", {}, QStringLiteral("/tmp/sea.jpg")},
    };
    for (const Case& c : cases) {
        EXPECT_FALSE(dropOn(f, c.urls, c.text)) << c.what;
        EXPECT_TRUE(action(f, object_name::kNumbersSource)->isChecked()) << c.what;
        EXPECT_TRUE(f.imageName().empty()) << c.what;
    }
    // A refusal is silent: none of the cases above may raise an error dialog.
    EXPECT_TRUE(dialogs.errors.empty());

    // During a solve Image's File cannot be chosen, and nothing can be dropped either.
    TestAccess::mixTiles(f);
    f.onSolveTriggered();
    holdPlayback(f);
    EXPECT_FALSE(dropOn(f, {url(a)}));
    // Still playing, so the refused drop did not end or hold the solve.
    EXPECT_EQ(f.solveState(), 1);
}

} // namespace
} // namespace quilmo::test
