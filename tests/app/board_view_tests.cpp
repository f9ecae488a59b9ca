// SPDX-License-Identifier: GPL-3.0-or-later
#include "app_fixture.h"

#include "app/board_widget.h"
#include "app/object_names.h"
#include "app/picture_window.h"
#include "board/slide_geometry.h"
#include "picture/pictures.h"
#include "test_access.h"

#include <QAction>
#include <QBackingStore>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QLabel>
#include <QPaintEvent>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSlider>

namespace quilmo::test {
namespace {

// These tests start the main window from a settings file written on the spot, drive it by calling
// its mouse handlers with board pixels, and compare the result with the board state and the drawn
// picture. The numbers tests cover fitting to the screen, which clicks move a tile, partial
// drawing against a full redraw, the cursor, the speed bar and the finished look. A second fixture
// runs on a picture file and adds a separate picture window, whose place and size depend on the
// room beside the main window. Settings have to be written before start() is called, since the
// window starts from them.
class BoardView : public AppTest {
protected:
    MainWindow& startNumbers(int rows, int cols, int speed = 0) {
        writeNumbersSettings(rows, cols, speed);
        MainWindow& f = start();
        EXPECT_TRUE(dialogs.errors.empty());
        return f;
    }
};

TEST_F(BoardView, FitsTheWindowAroundTheNumberedPicture) {
    MainWindow& f = startNumbers(4, 4);
    EXPECT_EQ(f.pictures().shown.size(), QSize(200, 200));
    EXPECT_EQ(boardView(f)->geometry(), QRect(30, 30, 200, 200));
    // 260 x 260 of client area, widened to the least outer width of 400.
    EXPECT_EQ(f.frameGeometry().width(), 400);
    // The 260 is the 200-pixel board with its 30-pixel margin above and below. The width follows
    // from the outer width instead, so whatever the frame takes is subtracted from 400.
    EXPECT_EQ(f.clientSize(), QSize(400 - (f.frameGeometry().width() - f.width()), 260));
    const QRect screen = f.screen()->availableGeometry();
    // Centring is measured from the left edge of the available area, which need not be 0 when a
    // panel or a second screen lies to the left.
    EXPECT_EQ(f.frameGeometry().left() - screen.left(), (screen.width() - 400) / 2);
}

TEST_F(BoardView, OnceFramedTheWindowIsFittedWithItsFrame) {
    MainWindow& f = startNumbers(4, 4);
    f.show();
    QElapsedTimer clock;
    clock.start();
    // A window system may report the frame only some time after show(), through events. The loop
    // keeps handling them for 300 ms, so that the fit made for a frameless window has been redone
    // by the time it is measured.
    while (clock.elapsed() < 300)
        QCoreApplication::processEvents();
    // frameGeometry() counts the frame and size() does not, so the difference is what the platform
    // added. With none there is nothing to test beyond the case above, and the test is skipped.
    const QSize frame = f.frameGeometry().size() - f.size();
    if (frame.width() == 0) GTEST_SKIP() << "this platform gives windows no frame";
    EXPECT_EQ(f.frameGeometry().width(), 400) << "the outer width, frame included";
    EXPECT_EQ(f.clientSize(), QSize(400 - frame.width(), 260));
    const QRect screen = f.screen()->availableGeometry();
    EXPECT_EQ(f.frameGeometry().left() - screen.left(), (screen.width() - 400) / 2);
    f.hide();
}

TEST_F(BoardView, ATallGridIsHeldAtTheScreenAndScrolls) {
    // Thirty rows of 50-pixel tiles make a board 1500 pixels high, so this case needs a screen
    // lower than that. The outer height then has to equal the available height, starting at its
    // top edge.
    MainWindow& f = startNumbers(30, 2);
    const QRect screen = f.screen()->availableGeometry();
    EXPECT_EQ(f.pictures().shown.size(), QSize(100, 1500));
    EXPECT_EQ(f.frameGeometry().height(), screen.height());
    EXPECT_EQ(f.frameGeometry().top(), screen.top());
    f.show();
    // The scroll bar's range is worked out when the shown window is laid out, so the events have
    // to run before its maximum is read.
    QCoreApplication::processEvents();
    auto* scroll = f.findChild<QScrollArea*>();
    ASSERT_NE(scroll, nullptr);
    EXPECT_GT(scroll->verticalScrollBar()->maximum(), 0)
        << "the bottom of the board can be reached";
    f.hide();
}

// On a solved 4 x 4 board the blank is at column 4, row 4. A click counts only when its cell
// shares a side with the blank, and the right and middle buttons move a tile just as the left one
// does.
TEST_F(BoardView, ClicksMoveOnlyTilesBesideTheBlank) {
    struct Case {
        const char* what;
        int col, row;
        Qt::MouseButton button;
        bool moves;
    };
    const Case cases[] = {
        {"the blank", 4, 4, Qt::LeftButton, false},
        {"a diagonal neighbour", 3, 3, Qt::LeftButton, false},
        {"two cells away in line", 2, 4, Qt::LeftButton, false},
        {"left neighbour", 3, 4, Qt::LeftButton, true},
        {"upper neighbour, right button", 4, 3, Qt::RightButton, true},
        {"left neighbour, middle button", 3, 4, Qt::MiddleButton, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh window for each case puts the blank back in the corner; after a case that moves
        // a tile, the next case's coordinates would mean something else.
        MainWindow& f = startNumbers(4, 4);
        const Board before = TestAccess::board(f);
        // The deep copy keeps the old pixels even if the game draws into its own image afterwards.
        const QImage shownBefore = f.pictures().shown.copy();
        // Board::at takes the row first, while cellCentre takes the column first. Swapping them
        // would go unnoticed in the diagonal case, where both are 3.
        const int32_t tile = before.at(c.row, c.col);
        const QPoint p = cellCentre(f, c.col, c.row);
        f.onBoardPressed(c.button, {}, p.x(), p.y());
        if (c.moves) {
            // The clicked tile and the blank change places. For the left neighbour, tile 15 goes
            // from column 3 to column 4 and the blank takes column 3 of the same row.
            EXPECT_EQ(TestAccess::board(f).at(4, 4), tile);
            EXPECT_EQ(TestAccess::board(f).at(c.row, c.col), 0);
            EXPECT_EQ(TestAccess::board(f).blankCol, c.col);
            EXPECT_EQ(TestAccess::board(f).blankRow, c.row);
        } else {
            // The whole cell array is compared, so a change anywhere on the board shows, not just
            // one at the clicked cell.
            EXPECT_EQ(std::memcmp(TestAccess::board(f).cells, before.cells, sizeof before.cells),
                      0);
            EXPECT_EQ(f.pictures().shown, shownBefore) << "nothing drawn";
        }
    }
}

TEST_F(BoardView, AGridLinePixelBelongsToItsCell) {
    MainWindow& f = startNumbers(4, 4);
    // x = 149 is the last pixel column of column 3 (a line pixel); x = 150 is column 4.
    f.onBoardPressed(Qt::LeftButton, {}, 150, 160);
    EXPECT_EQ(TestAccess::board(f).blankCol, 4) << "the blank itself";
    f.onBoardPressed(Qt::LeftButton, {}, 149, 199);
    EXPECT_EQ(TestAccess::board(f).blankCol, 3);
    EXPECT_EQ(TestAccess::board(f).at(4, 4), 15);
}

// A slide draws only part of the picture, while expectedShown builds the picture from the board
// alone. Comparing them after each click finds leftovers at the first move that causes them,
// before later moves can cover them.
TEST_F(BoardView, SlidesLeaveThePictureAsARedrawWouldDrawIt) {
    for (int speed : {0, 1, 10, 33}) {
        SCOPED_TRACE(speed);
        MainWindow& f = startNumbers(3, 4, speed);
        speedSlider(f)->setValue(0); // no pauses in the test
        speedSlider(f)->setValue(speed);
        // This is a reference to the game's own board, so the blank's position read below is the
        // current one after each click.
        Board& b = TestAccess::board(f);
        // The constant seed gives the same walk in each run, so a failure reported after a certain
        // click can be repeated.
        RandomEngine random(11);
        // A walk of clicks in every direction.
        for (int i = 0; i < 40; ++i) {
            // The draw picks a neighbour of the blank: 0 above, 1 below, 2 left, 3 right. From the
            // blank at column 4, a draw of 2 clicks column 3 and a draw of 3 leaves a four-column
            // grid, so that turn passes without a click.
            const int draw = static_cast<int>(random() % 4);
            int col = b.blankCol + (draw == 2 ? -1 : draw == 3 ? 1 : 0);
            int row = b.blankRow + (draw == 0 ? -1 : draw == 1 ? 1 : 0);
            if (col < 1 || col > b.cols || row < 1 || row > b.rows) continue;
            const QPoint p = cellCentre(f, col, row);
            f.onBoardPressed(Qt::LeftButton, {}, p.x(), p.y());
            ASSERT_EQ(b.at(b.blankRow, b.blankCol), 0);
            ASSERT_EQ(b.blankCol, col);
            ASSERT_EQ(f.pictures().shown, expectedShown(f.pictures(), b)) << "after click " << i;
            ASSERT_EQ(boardView(f)->picture(), f.pictures().shown) << "the board image shows it";
        }
        if (speed == 0) break; // the other speeds only add frames; one sweep of them is enough
    }
}

// Lets each paint of the board happen, then compares what the window will put on the screen
// over the board with the picture the game has drawn: a frame that repaints too little leaves
// pixels of an earlier frame there, one that lets the window's background through leaves others.
class ScreenWatch final : public QObject {
public:
    // The view is kept as a plain pointer and used again in the destructor, so a watch has to be
    // destroyed before the window it watches.
    explicit ScreenWatch(MainWindow& f) : m_form(f), m_view(boardView(f)) {
        m_view->installEventFilter(this);
    }
    ~ScreenWatch() override { m_view->removeEventFilter(this); }

    // While this is false, paints go their normal way and are not counted. That keeps the paints
    // caused by showing the window out of the totals.
    bool watching = false;
    int paints = 0;
    int wrongFrames = 0;

protected:
    // The filter delivers the paint itself, so that it can look at the pixels once they are drawn.
    // It then returns true to stop Qt from delivering the same event again, which would paint the
    // view twice.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (!watching || watched != m_view || event->type() != QEvent::Paint) return false;
        // QWidget::event is protected, but the same virtual function is public in QObject, hence
        // the cast. Calling it directly does not pass through the event filters, so this filter is
        // not entered again for the same event.
        static_cast<QObject*>(m_view)->event(event); // the paint, past this filter
        ++paints;
        const QPaintDevice* device = m_view->window()->backingStore()->paintDevice();
        // The cast below holds only for a raster backing store, whose paint device is a QImage.
        EXPECT_EQ(device->devType(), QInternal::Image);
        const auto* store = static_cast<const QImage*>(device);
        // The backing store covers the whole top-level window, so the view's rectangle is moved
        // into that window's coordinates. They are used as image pixels, which fits a device pixel
        // ratio of 1.
        const QRect board(m_view->mapTo(m_view->window(), QPoint(0, 0)), m_view->size());
        // Both images are brought to one format without alpha, so the comparison is about colours
        // and not about how each image stores them.
        const QImage onScreen = store->copy(board).convertToFormat(QImage::Format_RGB32);
        if (onScreen != m_form.pictures().shown.convertToFormat(QImage::Format_RGB32))
            ++wrongFrames;
        return true;
    }

private:
    MainWindow& m_form;
    QWidget* m_view;
};

TEST_F(BoardView, EveryFrameOfASlideReachesTheScreenWhole) {
    // Speed 2: tiles 50 pixels wide move 8 or 9 at a frame; speed 33: 99 frames over 50 pixels,
    // so some frames move nothing.
    for (int speed : {2, 33}) {
        SCOPED_TRACE(speed);
        MainWindow& f = startNumbers(3, 4, speed);
        f.show();
        QCoreApplication::processEvents();
        ScreenWatch watch(f);
        Board& b = TestAccess::board(f);
        // Down, right, up, left and back: every direction of slide.
        const Cell walk[] = {{4, 2}, {3, 2}, {3, 3}, {4, 3}};
        // Each frame where the tile moves is painted once; one where it stays put needs no paint.
        const int32_t size = f.pictures().tileWidth;
        ASSERT_EQ(f.pictures().tileHeight, size);
        int movingFrames = 0;
        // Step 1 is always counted, and each later step only if its rounded offset differs from
        // the step before. With 99 steps for 50 pixels, many neighbouring steps share an offset
        // and drop out.
        for (int32_t k = 1; k <= f.slideSteps(); ++k)
            if (k == 1 || slideOffset(k, size, f.slideSteps()) !=
                              slideOffset(k - 1, size, f.slideSteps()))
                ++movingFrames;
        if (speed == 33) {
            // Without still frames the speed 33 case would show nothing that speed 2 does not, so
            // their presence is checked first.
            ASSERT_LT(movingFrames, f.slideSteps()) << "frames that move nothing";
        }
        int moves = 0;
        watch.watching = true;
        for (const Cell& cell : walk) {
            const QPoint p = cellCentre(f, cell.col, cell.row);
            // The whole slide has to play inside this call: no events are handled between the last
            // press and the end of watching, so a paint put off until later would be missing from
            // the count.
            f.onBoardPressed(Qt::LeftButton, {}, p.x(), p.y());
            ASSERT_EQ(b.at(cell.row, cell.col), 0) << "the tile moved";
            ++moves;
        }
        watch.watching = false;
        // At speed 2 a slide takes six frames and the tile moves in each, so the four moves give 4
        // x 6 = 24 paints.
        EXPECT_EQ(watch.paints, moves * movingFrames);
        EXPECT_EQ(watch.wrongFrames, 0);
        f.hide();
    }
}

TEST_F(BoardView, CursorIsAHandOnlyOverMovableTiles) {
    MainWindow& f = startNumbers(4, 4);
    // The hover handler is called directly and the cursor is read back from the view. The cells
    // over movable tiles come first, so the later ones also show that the hand is changed back to
    // an arrow.
    auto cursorAt = [&](int col, int row) {
        const QPoint p = cellCentre(f, col, row);
        f.onBoardHovered({}, p.x(), p.y());
        return boardView(f)->cursor().shape();
    };
    EXPECT_EQ(cursorAt(3, 4), Qt::PointingHandCursor);
    EXPECT_EQ(cursorAt(4, 3), Qt::PointingHandCursor);
    EXPECT_EQ(cursorAt(4, 4), Qt::ArrowCursor);
    EXPECT_EQ(cursorAt(3, 3), Qt::ArrowCursor);
    EXPECT_EQ(cursorAt(1, 1), Qt::ArrowCursor);
}

TEST_F(BoardView, SpeedBarSetsFramesAndPause) {
    // Starting at 10 makes setValue(0) a real change; a slider already at 0 would send no signal.
    // The lowest speed still gives 3 frames, and 7 gives 3 x 7 = 21.
    MainWindow& f = startNumbers(4, 4, 10);
    speedSlider(f)->setValue(0);
    EXPECT_EQ(f.slideSteps(), 3);
    EXPECT_EQ(f.slideDelay(), 0);
    speedSlider(f)->setValue(7);
    EXPECT_EQ(f.slideSteps(), 21);
    EXPECT_EQ(f.slideDelay(), 1);
}

TEST_F(BoardView, MixRedrawsTheWholeBoard) {
    MainWindow& f = startNumbers(5, 6);
    TestAccess::mixTiles(f);
    EXPECT_FALSE(isSolved(TestAccess::board(f)));
    EXPECT_EQ(f.pictures().shown, expectedShown(f.pictures(), TestAccess::board(f)));
    EXPECT_EQ(boardView(f)->picture(), f.pictures().shown);
}

TEST_F(BoardView, FinishedLookTurnsLinesSilverAndStopsTheMouse) {
    MainWindow& f = startNumbers(4, 4);
    // This copy of the solved picture is taken before Start mixes the board, to compare with the
    // picture after the last move.
    const QImage shown = f.pictures().shown.copy();
    // A timed game played to its end.
    startButton(f)->click();
    oneMoveFromSolved(f);
    finishingClick(f);
    EXPECT_EQ(f.pictures().shown, shown) << "shown itself keeps the solved picture";
    // With 50-pixel tiles, (0, 0) is on a grid line, (175, 175) is the middle of the blank's cell
    // and (10, 10) lies inside the first tile. The silver belongs to the view's own picture and
    // leaves the game's picture alone.
    EXPECT_EQ(boardView(f)->picture().pixel(0, 0), kSilver);
    EXPECT_EQ(boardView(f)->picture().pixel(175, 175), kSilver) << "the blank tile";
    EXPECT_EQ(boardView(f)->picture().pixel(10, 10), kTeal);
    EXPECT_FALSE(boardView(f)->isEnabled());
}

// Runs the game on a picture file with a picture window attached. The fixture owns that window and
// the main window gets a plain pointer to it, so the fixture has to keep it alive as long as the
// main window.
class ShowImageWindow : public AppTest {
protected:
    MainWindow& startWithPicture(int w, int h) {
        QImage photo(w, h, QImage::Format_RGB32);
        photo.fill(qRgb(20, 90, 160));
        const std::string file = path("photo.bmp");
        EXPECT_TRUE(photo.save(QString::fromStdString(file), "BMP"));
        // The settings are lines ended by CR LF: the source, the picture's path, two grid sizes of
        // 3 and the speed.
        writeFile("quilmo.dat", "file\r\n" + file + "\r\n3\r\n3\r\n10\r\n");
        MainWindow& f = start();
        EXPECT_TRUE(dialogs.errors.empty());
        pictureWindow = std::make_unique<PictureWindow>();
        f.setPictureWindow(pictureWindow.get());
        return f;
    }
    void TearDown() override {
        // The main window goes first because it holds a pointer to the picture window.
        form.reset();
        pictureWindow.reset();
        AppTest::TearDown();
    }
    std::unique_ptr<PictureWindow> pictureWindow;
};

TEST_F(ShowImageWindow, OpensBesideTheMainWindowWithTheWholePicture) {
    MainWindow& f = startWithPicture(200, 300); // portrait: a narrow main window leaves room
    f.show();
    QCoreApplication::processEvents();
    const QRect screen = f.screen()->availableGeometry();
    const int frameW = f.frameGeometry().width() - f.width();
    f.onShowImageTriggered();
    EXPECT_TRUE(f.imageShown());
    EXPECT_TRUE(pictureWindow->isVisible());
    EXPECT_EQ(pictureWindow->windowTitle(), "photo.bmp");
    EXPECT_EQ(f.frameGeometry().left(), screen.left());
    EXPECT_EQ(pictureWindow->frameGeometry().left() - screen.left(), f.frameGeometry().width());
    EXPECT_EQ(pictureWindow->frameGeometry().top(), f.frameGeometry().top());
    const QSize src = f.pictures().source.size();
    // The room for the picture itself is what remains of the screen after the main window's outer
    // width and the picture window's own frame.
    const int room = screen.width() - f.frameGeometry().width() - frameW;
    ASSERT_GT(room, src.width()) << "this case wants the picture's own width";
    EXPECT_EQ(pictureWindow->size(), src);
    EXPECT_EQ(control<ImageView>(*pictureWindow, object_name::kBoard)->size(), src);
    // The picture in solved order, white bottom-right tile, no grid lines.
    const QImage& shownThere = control<ImageView>(*pictureWindow, object_name::kBoard)->picture();
    EXPECT_NE(shownThere.pixel(0, 0), kWhite);
    EXPECT_EQ(shownThere.pixel(shownThere.width() - 2, shownThere.height() - 2), kWhite);

    // A second Show Image does nothing.
    pictureWindow->move(pictureWindow->x() + 5, pictureWindow->y());
    const QPoint pos = pictureWindow->pos();
    f.onShowImageTriggered();
    EXPECT_EQ(pictureWindow->pos(), pos);

    // Closing it centres the main window again.
    f.move(screen.left() + 3, screen.top());
    pictureWindow->close();
    EXPECT_FALSE(f.imageShown());
    EXPECT_FALSE(pictureWindow->isVisible());
    EXPECT_EQ(f.frameGeometry().left() - screen.left(),
              (screen.width() - f.frameGeometry().width()) / 2);

    // And it opens again.
    f.onShowImageTriggered();
    EXPECT_TRUE(pictureWindow->isVisible());
}

TEST_F(ShowImageWindow, NothingInNumbersMode) {
    writeNumbersSettings(4, 4);
    MainWindow& f = start();
    // A picture window is attached here too, so the command does nothing because of the numbers
    // mode and not for want of a window.
    pictureWindow = std::make_unique<PictureWindow>();
    f.setPictureWindow(pictureWindow.get());
    f.onShowImageTriggered();
    EXPECT_FALSE(f.imageShown());
    EXPECT_FALSE(pictureWindow->isVisible());
}

// However little room the main window leaves, the window takes exactly that room beside it.
TEST_F(ShowImageWindow, LittleRoomIsStillTheRoomBesideTheMainWindow) {
    MainWindow& f = startWithPicture(600, 400);
    f.show();
    QCoreApplication::processEvents();
    const QRect screen = f.screen()->availableGeometry();
    const QSize src = f.pictures().source.size();
    for (const int room : {120, 20}) {
        // Sets the main window's outer width so that exactly this much of the screen is left. On a
        // screen 800 pixels wide without frames, a room of 120 gives a width of 680.
        f.resize(screen.width() - room - (f.frameGeometry().width() - f.width()), f.height());
        // In the first round the picture window has not been shown and may not report a frame yet,
        // so the main window's frame stands in for it.
        const int frameW = std::max(pictureWindow->frameGeometry().width() - pictureWindow->width(),
                                    f.frameGeometry().width() - f.width());
        f.onShowImageTriggered();
        const int w = room - frameW;
        EXPECT_EQ(pictureWindow->width(), w) << room;
        // The height keeps the picture's proportions: a 600 x 400 source in a width of 120 is 80
        // high, and in a width of 20 it is 13.
        EXPECT_EQ(pictureWindow->height(), qRound(double(src.height()) / src.width() * w)) << room;
        EXPECT_EQ(pictureWindow->frameGeometry().left() - screen.left(), f.frameGeometry().width())
            << "beside the main window, not over it: " << room;
        // Show Image does nothing while the window is open, so it has to be closed before the next
        // round.
        pictureWindow->close();
    }
}

TEST_F(ShowImageWindow, NoRoomStillGivesAUsableWindow) {
    MainWindow& f = startWithPicture(3000, 1000); // the main window takes the screen's width
    f.show();
    QCoreApplication::processEvents();
    f.onShowImageTriggered();
    // No room at all is handled differently from little room: 20 pixels gave a window that narrow,
    // while here the width stays at 100 or more. The window then has to lie over the main window
    // to stay on the screen.
    EXPECT_GE(pictureWindow->width(), 100);
    EXPECT_GT(pictureWindow->height(), 0);
    const QRect screen = f.screen()->availableGeometry();
    EXPECT_LE(pictureWindow->frameGeometry().right(), screen.right()) << "kept on the screen";
}

} // namespace
} // namespace quilmo::test
