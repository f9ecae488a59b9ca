// SPDX-License-Identifier: GPL-3.0-or-later
// The board's reading cursor in the window: each key's words as the screen reader gets them, the
// cursor's place and outline, Space and Enter as a click, and the plain arrows unchanged.

#include "app_fixture.h"

#include "app/board_widget.h"
#include "test_access.h"

#include <QAccessible>
#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QSlider>
#include <QTimer>

#include <cstring>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

namespace quilmo::test {
namespace {

// What the screen reader was given to speak: the board's notifications, in order.
std::vector<std::string>* g_spoken = nullptr;

void listen(QAccessibleEvent* event) {
    QAccessibleInterface* iface = event->accessibleInterface();
    if (!g_spoken || !iface) return;
    if (event->type() == QAccessible::ObjectShow && iface->role() == QAccessible::Notification)
        g_spoken->push_back(iface->text(QAccessible::Name).toStdString());
}

using Key = std::pair<int, Qt::KeyboardModifiers>;
constexpr Qt::KeyboardModifiers kShift = Qt::ShiftModifier;

class ReadingCursor : public AppTest {
protected:
    MainWindow& startBoard(int rows, int cols, std::initializer_list<int32_t> numbers = {}) {
        writeNumbersSettings(rows, cols);
        MainWindow& f = start();
        Board& b = TestAccess::board(f);
        if (numbers.size() > 0) {
            auto it = numbers.begin();
            for (int32_t r = 1; r <= rows; ++r)
                for (int32_t c = 1; c <= cols; ++c, ++it) {
                    b.at(r, c) = *it;
                    if (*it == 0) b.blankCol = c, b.blankRow = r;
                }
        }
        f.redrawBoard();
        g_spoken = &spoken;
        boardView(f)->listening = [] { return true; };
        boardView(f)->tell = listen;
        return f;
    }
    void TearDown() override {
        g_spoken = nullptr;
        AppTest::TearDown();
    }
    static void press(MainWindow& f, Key key) {
        QKeyEvent event(QEvent::KeyPress, key.first, key.second);
        QCoreApplication::sendEvent(boardView(f), &event);
    }
    std::string last() const { return spoken.empty() ? std::string() : spoken.back(); }
    std::vector<std::string> spoken;
};

// 5 4 .
// 1 2 3      tiles 7 and 8 are home
// 7 8 6
constexpr std::initializer_list<int32_t> kMixed = {5, 4, 0, 1, 2, 3, 7, 8, 6};

struct KeyRow {
    const char* name;
    int rows; // 3: the board above; 30: a solved 30 x 30 board
    std::vector<Key> keys;
    std::string heard; // the last words; a prefix of them for long ones
    Cell cursor;
    bool outlined;
};

class ReadingKeys : public ReadingCursor, public testing::WithParamInterface<KeyRow> {};

TEST_P(ReadingKeys, SpeakAndPlaceTheCursor) {
    const KeyRow& k = GetParam();
    MainWindow& f = k.rows == 3 ? startBoard(3, 3, kMixed) : startBoard(30, 30);
    const Board before = TestAccess::board(f);
    for (const Key& key : k.keys)
        press(f, key);
    EXPECT_EQ(last().substr(0, k.heard.size()), k.heard) << "heard: " << last();
    EXPECT_EQ(boardView(f)->speech().cursor(), k.cursor);
    EXPECT_EQ(!boardView(f)->cursorOutline()->isHidden(), k.outlined);
    EXPECT_EQ(std::memcmp(TestAccess::board(f).cells, before.cells, sizeof before.cells), 0)
        << "reading moves no tile";
}

INSTANTIATE_TEST_SUITE_P(
    Keys, ReadingKeys,
    testing::Values(
        KeyRow{"ShiftLeft", 3, {{Qt::Key_Left, kShift}}, "4, row 1, column 2", {2, 1}, true},
        KeyRow{"ShiftDownOnAKeypad",
               3,
               {{Qt::Key_Down, kShift | Qt::KeypadModifier}},
               "3, row 2, column 3",
               {3, 2},
               true},
        KeyRow{"RightEdge",
               3,
               {{Qt::Key_Right, kShift}},
               "Edge at the right. Gap, row 1, column 3",
               {3, 1},
               true},
        KeyRow{"BottomEdge",
               3,
               {{Qt::Key_Down, kShift}, {Qt::Key_Down, kShift}, {Qt::Key_Down, kShift}},
               "Edge at the bottom. 6, row 3, column 3",
               {3, 3},
               true},
        KeyRow{"HomeBackToTheGap",
               3,
               {{Qt::Key_Left, kShift}, {Qt::Key_Down, kShift}, {Qt::Key_Home, {}}},
               "Gap, row 1, column 3",
               {3, 1},
               true},
        KeyRow{"HomeAloneShowsNoOutline",
               3,
               {{Qt::Key_Home, {}}},
               "Gap, row 1, column 3",
               {3, 1},
               false},
        KeyRow{"ReadTheBoard",
               3,
               {{Qt::Key_R, {}}},
               "Row 1: 5, 4, gap. Row 2: 1, 2, 3. Row 3: 7, 8, 6.",
               {3, 1},
               false},
        KeyRow{"ReadTheCursorsColumn",
               3,
               {{Qt::Key_Left, kShift}, {Qt::Key_C, {}}},
               "Column 2: 4, 2, 8.",
               {2, 1},
               true},
        KeyRow{"NoClock", 3, {{Qt::Key_T, {}}}, "No timed game is running.", {3, 1}, false},
        KeyRow{"TypedNumber",
               3,
               {{Qt::Key_7, {}}, {Qt::Key_Enter, Qt::KeypadModifier}},
               "7, in place, row 3, column 1",
               {1, 3},
               true},
        KeyRow{"TypedNumberWithoutATile",
               3,
               {{Qt::Key_1, {}}, {Qt::Key_2, {}}, {Qt::Key_Return, {}}},
               "There is no tile 12.",
               {3, 1},
               false},
        KeyRow{"SpaceFarFromTheGap",
               3,
               {{Qt::Key_Left, kShift}, {Qt::Key_Down, kShift}, {Qt::Key_Space, {}}},
               "2 is not next to the gap.",
               {2, 2},
               true},
        KeyRow{"EnterOnTheGap",
               3,
               {{Qt::Key_Return, {}}},
               "The gap itself cannot slide.",
               {3, 1},
               false},
        KeyRow{"BigBoardUp",
               30,
               {{Qt::Key_Up, kShift}},
               "870, in place, row 29, column 30",
               {30, 29},
               true},
        KeyRow{"BigBoardTypedNumber",
               30,
               {{Qt::Key_4, {}}, {Qt::Key_3, {}}, {Qt::Key_2, {}}, {Qt::Key_Return, {}}},
               "432, in place, row 15, column 12",
               {12, 15},
               true},
        KeyRow{"BigBoardRead",
               30,
               {{Qt::Key_R, {}}},
               "Row 1: 1, 2, 3, 4, 5, 6, 7, 8, 9, 10,",
               {30, 30},
               false},
        KeyRow{"BigBoardColumn",
               30,
               {{Qt::Key_C, {}}},
               "Column 30: 30, 60, 90, 120, 150,",
               {30, 30},
               false}),
    [](const testing::TestParamInfo<KeyRow>& info) { return std::string(info.param.name); });

// The whole 30 x 30 board is heard, its last row ending on the gap.
TEST_F(ReadingCursor, TheWholeBigBoardIsHeard) {
    MainWindow& f = startBoard(30, 30);
    press(f, {Qt::Key_R, {}});
    const std::string all = last();
    EXPECT_NE(all.find("Row 30: 871, 872, "), std::string::npos);
    EXPECT_EQ(all.substr(all.size() - 14), "898, 899, gap.");
}

// Space or Enter on a tile next to the gap is a click on it: the same board, the same picture;
// the cursor then follows the gap, unoutlined, and the move is spoken as an arrow's is.
TEST_F(ReadingCursor, SpaceOrEnterOnATileNextToTheGapIsAClick) {
    for (const int key : {Qt::Key_Space, Qt::Key_Return}) {
        MainWindow& f = startBoard(3, 3, kMixed);
        const Board before = TestAccess::board(f);
        press(f, {Qt::Key_Down, kShift}); // onto 3, below the gap
        ASSERT_FALSE(boardView(f)->cursorOutline()->isHidden());
        press(f, {key, {}});
        EXPECT_EQ(TestAccess::board(f).blankRow, 2) << "3 slid up";
        const Board pressed = TestAccess::board(f);
        const QImage pressedPicture = boardView(f)->picture().copy();
        EXPECT_EQ(boardView(f)->speech().cursor(), (Cell{3, 2}));
        EXPECT_TRUE(boardView(f)->cursorOutline()->isHidden());
        EXPECT_EQ(boardView(f)->lastMove().tile, 3);

        TestAccess::board(f) = before;
        f.redrawBoard();
        const QPoint at = cellCentre(f, 3, 2);
        f.onBoardPressed(Qt::LeftButton, {}, at.x(), at.y());
        EXPECT_EQ(std::memcmp(TestAccess::board(f).cells, pressed.cells, sizeof pressed.cells), 0);
        EXPECT_EQ(boardView(f)->picture(), pressedPicture);
        form.reset();
    }
}

// Every rule of a click holds: during a solve Space moves nothing.
TEST_F(ReadingCursor, SpaceIsIgnoredWhereAClickIs) {
    MainWindow& f = startBoard(3, 3);
    TestAccess::mixTiles(f);
    f.onSolveTriggered();
    holdPlayback(f);
    ASSERT_EQ(f.solveState(), 1);
    const Board before = TestAccess::board(f);
    const Board& b = TestAccess::board(f);
    press(f, {b.blankCol > 1 ? Qt::Key_Left : Qt::Key_Right, kShift});
    press(f, {Qt::Key_Space, {}});
    EXPECT_EQ(std::memcmp(TestAccess::board(f).cells, before.cells, sizeof before.cells), 0);
}

// The plain arrows slide tiles as before and put the cursor back on the gap, unoutlined, even
// when no tile moves; the picture never shows the cursor.
TEST_F(ReadingCursor, PlainArrowsBringTheCursorBackToTheGap) {
    MainWindow& f = startBoard(3, 3, kMixed);
    const QImage picture = boardView(f)->picture().copy();
    EXPECT_TRUE(boardView(f)->cursorOutline()->isHidden()) << "not at start-up";
    press(f, {Qt::Key_Left, kShift});
    press(f, {Qt::Key_Down, kShift});
    EXPECT_EQ(boardView(f)->picture(), picture) << "the outline is no part of the picture";
    QWidget* outline = boardView(f)->cursorOutline();
    ASSERT_FALSE(outline->isHidden());
    const int w = boardView(f)->width() / 3;
    const int h = boardView(f)->height() / 3;
    EXPECT_EQ(outline->geometry(), QRect(w, h, w, h)) << "around the cell at row 2, column 2";

    press(f, {Qt::Key_Left, {}}); // no tile right of the gap: nothing moves
    EXPECT_EQ(TestAccess::board(f).blankCol, 3);
    EXPECT_EQ(boardView(f)->speech().cursor(), (Cell{3, 1}));
    EXPECT_TRUE(outline->isHidden());

    press(f, {Qt::Key_Left, kShift});
    press(f, {Qt::Key_Right, {}}); // 4 slides right
    EXPECT_EQ(TestAccess::board(f).blankCol, 2);
    EXPECT_EQ(boardView(f)->speech().cursor(), (Cell{2, 1}));
    EXPECT_TRUE(outline->isHidden());
    EXPECT_TRUE(boardView(f)->said().isEmpty()) << "the gap speaks of the move again";
}

// The outline goes with the keyboard and comes back with it, as the focus frame does.
TEST_F(ReadingCursor, TheOutlineGoesWithTheKeyboard) {
    MainWindow& f = startBoard(3, 3, kMixed);
    f.show();
    QApplication::setActiveWindow(&f);
    boardView(f)->setFocus();
    QCoreApplication::processEvents();
    QWidget* outline = boardView(f)->cursorOutline();
    EXPECT_TRUE(outline->isHidden()) << "the keyboard alone shows no outline";
    press(f, {Qt::Key_Left, kShift});
    EXPECT_TRUE(outline->isVisible());
    speedSlider(f)->setFocus();
    EXPECT_TRUE(outline->isHidden());
    boardView(f)->setFocus();
    EXPECT_TRUE(outline->isVisible());
    f.hide();
}

// T tells the clock of a timed game as the Start button shows it.
TEST_F(ReadingCursor, TellsTheRunningClock) {
    MainWindow& f = startBoard(3, 3);
    startButton(f)->click();
    tick(f, 72);
    press(f, {Qt::Key_T, {}});
    EXPECT_EQ(last(), "1 minute 12 seconds.");
}

// Nothing is sent while nobody listens; the words are still kept.
TEST_F(ReadingCursor, NothingIsSentWithoutAListener) {
    MainWindow& f = startBoard(3, 3, kMixed);
    boardView(f)->listening = [] { return false; };
    press(f, {Qt::Key_R, {}});
    EXPECT_TRUE(spoken.empty());
    EXPECT_EQ(boardView(f)->said().toStdString(),
              "Row 1: 5, 4, gap. Row 2: 1, 2, 3. Row 3: 7, 8, 6.");
}

} // namespace
} // namespace quilmo::test
