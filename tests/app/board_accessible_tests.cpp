// SPDX-License-Identifier: GPL-3.0-or-later
// The board to a screen reader: a table of cells named by what they hold, the gap as the current
// cell, Press on the tiles next to the gap, and the events after a player's move.

#include "app_fixture.h"

#include "app/best_times_dialog.h"
#include "app/board_accessible.h"
#include "app/board_widget.h"
#include "test_access.h"

#include <QAccessible>
#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QSlider>
#include <QTimer>

#include <cstdlib>
#include <cstring>
#include <vector>

namespace quilmo::test {
namespace {

QAccessibleInterface* boardOf(MainWindow& f) {
    return QAccessible::queryAccessibleInterface(boardView(f));
}

QStringList cellNames(QAccessibleInterface* table) {
    QStringList names;
    for (int i = 0; i < table->childCount(); ++i)
        names << table->child(i)->text(QAccessible::Name);
    return names;
}

// What the board's events said, while an assistive technology listens.
struct Heard {
    QAccessible::Event type;
    int row; // -1 for the table itself
    int col;
};
std::vector<Heard>* g_heard = nullptr;
QAccessibleInterface* g_table = nullptr;

void listen(QAccessibleEvent* event) {
    if (!g_heard) return;
    QAccessibleInterface* iface = event->accessibleInterface();
    if (!iface) return;
    if (iface == g_table) {
        g_heard->push_back({event->type(), -1, -1});
    } else if (iface->parent() == g_table && iface->tableCellInterface()) {
        g_heard->push_back({event->type(), iface->tableCellInterface()->rowIndex(),
                            iface->tableCellInterface()->columnIndex()});
    }
}

class BoardAccessibility : public AppTest {
protected:
    MainWindow& startNumbers(int rows, int cols) {
        writeNumbersSettings(rows, cols, 0);
        MainWindow& f = start();
        EXPECT_TRUE(dialogs.errors.empty());
        return f;
    }
    // An assistive technology listening: every event of the board is written down.
    void startListening(MainWindow& f) {
        g_table = boardOf(f);
        g_heard = &heard;
        boardView(f)->listening = [] { return true; };
        boardView(f)->tell = listen;
    }
    void TearDown() override {
        g_heard = nullptr;
        g_table = nullptr;
        form.reset();
        bestTimesDialog.reset();
        AppTest::TearDown();
    }
    std::vector<Heard> heard;
    std::unique_ptr<BestTimesDialog> bestTimesDialog;
};

TEST_F(BoardAccessibility, ATableOfCellsNamedByWhatTheyHold) {
    MainWindow& f = startNumbers(3, 4);
    QAccessibleInterface* table = boardOf(f);
    ASSERT_EQ(table->role(), QAccessible::Table);
    QAccessibleTableInterface* grid = table->tableInterface();
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->rowCount(), 3);
    EXPECT_EQ(grid->columnCount(), 4);
    EXPECT_EQ(table->childCount(), 12);
    EXPECT_EQ(cellNames(table),
              (QStringList{"1, in place", "2, in place", "3, in place", "4, in place",
                           "5, in place", "6, in place", "7, in place", "8, in place",
                           "9, in place", "10, in place", "11, in place", "Gap"}));

    TestAccess::mixTiles(f);
    const Board& b = TestAccess::board(f);
    int home = 0;
    for (int r = 1; r <= 3; ++r)
        for (int c = 1; c <= 4; ++c) {
            QAccessibleInterface* cell = grid->cellAt(r - 1, c - 1);
            ASSERT_NE(cell, nullptr);
            EXPECT_EQ(cell->role(), QAccessible::Cell);
            EXPECT_EQ(table->child((r - 1) * 4 + c - 1), cell);
            EXPECT_EQ(table->indexOfChild(cell), (r - 1) * 4 + c - 1);
            EXPECT_EQ(cell->parent(), table);
            EXPECT_EQ(cell->tableCellInterface()->rowIndex(), r - 1);
            EXPECT_EQ(cell->tableCellInterface()->columnIndex(), c - 1);
            const int v = b.at(r, c);
            const bool inPlace = v != 0 && v == (r - 1) * 4 + c;
            home += inPlace;
            const QString want = v == 0    ? QStringLiteral("Gap")
                                 : inPlace ? QStringLiteral("%1, in place").arg(v)
                                           : QString::number(v);
            EXPECT_EQ(cell->text(QAccessible::Name), want) << r << "," << c;
        }
    EXPECT_TRUE(table->text(QAccessible::Description)
                    .contains(QStringLiteral("%1 of 11 tiles in place").arg(home)))
        << table->text(QAccessible::Description).toStdString();
    EXPECT_TRUE(table->text(QAccessible::Description).contains("3 rows by 4 columns"));

    // A new grid: the table follows it.
    dialogs.inputAnswers = {"2", "2"};
    f.onGridTriggered();
    EXPECT_EQ(cellNames(table), (QStringList{"1, in place", "2, in place", "3, in place", "Gap"}));
    EXPECT_EQ(grid->cellAt(2, 0), nullptr);
}

// The cell of the gap is the current cell while the board has the keyboard.
TEST_F(BoardAccessibility, TheGapIsTheCurrentCell) {
    MainWindow& f = startNumbers(3, 3);
    TestAccess::mixTiles(f);
    f.show();
    QApplication::setActiveWindow(&f);
    boardView(f)->setFocus();
    QCoreApplication::processEvents();
    QAccessibleInterface* table = boardOf(f);
    QAccessibleInterface* current = table->focusChild();
    ASSERT_NE(current, nullptr);
    EXPECT_EQ(current->text(QAccessible::Name), "Gap");
    EXPECT_TRUE(current->state().focused);
    EXPECT_EQ(current->tableCellInterface()->rowIndex(), TestAccess::board(f).blankRow - 1);
    EXPECT_EQ(current->tableCellInterface()->columnIndex(), TestAccess::board(f).blankCol - 1);
    speedSlider(f)->setFocus();
    EXPECT_EQ(table->focusChild(), nullptr);
    f.hide();
}

// Press is offered by exactly the cells next to the gap, and moves the tile as a click does.
TEST_F(BoardAccessibility, PressOnACellNextToTheGapIsAClick) {
    MainWindow& f = startNumbers(4, 4);
    TestAccess::mixTiles(f);
    QAccessibleTableInterface* grid = boardOf(f)->tableInterface();
    const Board before = TestAccess::board(f);
    for (int r = 1; r <= 4; ++r)
        for (int c = 1; c <= 4; ++c) {
            QAccessibleActionInterface* action = grid->cellAt(r - 1, c - 1)->actionInterface();
            ASSERT_NE(action, nullptr);
            const bool next = std::abs(before.blankCol - c) + std::abs(before.blankRow - r) == 1;
            EXPECT_EQ(action->actionNames(),
                      next ? QStringList{QAccessibleActionInterface::pressAction()} : QStringList{})
                << r << "," << c;
        }

    // Press on a far cell: ignored, as a click there is.
    const int farCol = before.blankCol > 2 ? 1 : 4;
    grid->cellAt(before.blankRow - 1, farCol - 1)
        ->actionInterface()
        ->doAction(QAccessibleActionInterface::pressAction());
    QCoreApplication::processEvents();
    EXPECT_EQ(TestAccess::board(f).blankCol, before.blankCol);

    // Press on a neighbour: the same move and the same picture as a click on it.
    const Cell tile{before.blankCol > 1 ? before.blankCol - 1 : before.blankCol + 1,
                    before.blankRow};
    grid->cellAt(tile.row - 1, tile.col - 1)
        ->actionInterface()
        ->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(TestAccess::board(f).blankCol, before.blankCol)
        << "the press runs from the event loop";
    QCoreApplication::processEvents();
    const Board pressed = TestAccess::board(f);
    const QImage pressedPicture = boardView(f)->picture().copy();
    EXPECT_EQ(pressed.blankCol, tile.col);
    TestAccess::board(f) = before;
    f.redrawBoard();
    const QPoint at = cellCentre(f, tile.col, tile.row);
    f.onBoardPressed(Qt::LeftButton, {}, at.x(), at.y());
    EXPECT_EQ(std::memcmp(TestAccess::board(f).cells, pressed.cells, sizeof pressed.cells), 0);
    EXPECT_EQ(boardView(f)->picture(), pressedPicture);
}

// Press does nothing where a click does nothing: during a solve and on the finished look.
TEST_F(BoardAccessibility, PressIsIgnoredWhereAClickIs) {
    writeBestTimes(9, 4, 25);
    MainWindow& f = startNumbers(2, 2);
    bestTimesDialog = std::make_unique<BestTimesDialog>();
    f.setBestTimesDialog(bestTimesDialog.get());
    QAccessibleTableInterface* grid = boardOf(f)->tableInterface();
    auto pressNextToGap = [&] {
        const Board& b = TestAccess::board(f);
        const Cell tile{b.blankCol > 1 ? b.blankCol - 1 : b.blankCol + 1, b.blankRow};
        grid->cellAt(tile.row - 1, tile.col - 1)
            ->actionInterface()
            ->doAction(QAccessibleActionInterface::pressAction());
        QCoreApplication::processEvents();
    };

    TestAccess::mixTiles(f);
    f.onSolveTriggered();
    holdPlayback(f);
    if (f.solveState() == 1) {
        const Board before = TestAccess::board(f);
        pressNextToGap();
        EXPECT_EQ(std::memcmp(TestAccess::board(f).cells, before.cells, sizeof before.cells), 0);
    }
    f.onNewTriggered();

    // A timed game finished by a press: the whole finish, and then no more moves.
    startButton(f)->click();
    Board& b = TestAccess::board(f);
    resetBoard(b);
    moveTile(b, 1, 2, 2, 2);
    f.redrawBoard();
    pressNextToGap();
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].rfind("CONGRATULATIONS!", 0), 0u);
    EXPECT_EQ(dialogs.inputs.size(), 2u);
    EXPECT_TRUE(isSolved(TestAccess::board(f)));
    EXPECT_TRUE(grid->cellAt(1, 0)->actionInterface()->actionNames().isEmpty())
        << "the finished look offers no Press";
    moveTile(b, 1, 2, 2, 2);
    const Board before = TestAccess::board(f);
    pressNextToGap();
    EXPECT_EQ(std::memcmp(TestAccess::board(f).cells, before.cells, sizeof before.cells), 0);
    EXPECT_EQ(dialogs.messages.size(), 1u);
}

// After a player's move the screen reader hears the two cells' new names, the gap's report of the
// move and, with the keyboard on the board, the gap as the new current cell. A solve's moves are
// not spoken one by one; nothing at all is sent while nobody listens.
// A move is told by the way the tile went, in each of the four directions.
TEST(MoveReport, NamesTheDirectionTheTileWent) {
    Board board{};
    board.rows = 3;
    board.cols = 3;
    resetBoard(board);
    struct Case {
        Cell from;
        Cell to;
        const char* word;
    };
    const Case cases[] = {
        {{2, 1}, {1, 1}, "left"},
        {{1, 1}, {2, 1}, "right"},
        {{1, 2}, {1, 1}, "up"},
        {{1, 1}, {1, 2}, "down"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.word);
        EXPECT_EQ(moveReport(board, 4, c.from, c.to),
                  QStringLiteral("4 moved %1. 8 of 8 tiles in place.").arg(QLatin1String(c.word)));
    }
}

TEST_F(BoardAccessibility, AMoveIsSpokenAndAPlaybackIsNot) {
    MainWindow& f = startNumbers(3, 3);
    f.show();
    QApplication::setActiveWindow(&f);
    boardView(f)->setFocus();
    QCoreApplication::processEvents();
    Board& b = TestAccess::board(f);
    resetBoard(b);
    moveTile(b, 2, 3, 3, 3); // 8 slid right: the gap at column 2 of row 3
    f.redrawBoard();

    // Nobody listening: the move is made, nothing is sent.
    g_table = boardOf(f);
    g_heard = &heard;
    boardView(f)->tell = listen;
    QKeyEvent up(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier); // 5 slides down
    QCoreApplication::sendEvent(boardView(f), &up);
    EXPECT_EQ(b.blankRow, 2);
    EXPECT_TRUE(heard.empty());

    startListening(f);
    QKeyEvent back(QEvent::KeyPress, Qt::Key_Up, Qt::NoModifier); // 5 slides back up
    QCoreApplication::sendEvent(boardView(f), &back);
    ASSERT_EQ(b.blankRow, 3);
    auto has = [&](QAccessible::Event type, int row, int col) {
        for (const Heard& h : heard)
            if (h.type == type && h.row == row && h.col == col) return true;
        return false;
    };
    EXPECT_TRUE(has(QAccessible::NameChanged, 1, 1)) << "5 is home again";
    EXPECT_TRUE(has(QAccessible::NameChanged, 2, 1)) << "the gap";
    EXPECT_TRUE(has(QAccessible::DescriptionChanged, -1, -1)) << "the count of tiles in place";
    EXPECT_TRUE(has(QAccessible::Focus, 2, 1)) << "the gap is the current cell";
    QAccessibleInterface* gap = boardOf(f)->tableInterface()->cellAt(2, 1);
    EXPECT_EQ(gap->text(QAccessible::Name), "Gap");
    EXPECT_EQ(gap->text(QAccessible::Description), "5 moved up. 7 of 8 tiles in place.");
    EXPECT_EQ(boardOf(f)->tableInterface()->cellAt(1, 1)->text(QAccessible::Name), "5, in place");
    QAccessibleInterface* other = boardOf(f)->tableInterface()->cellAt(0, 0);
    EXPECT_TRUE(other->text(QAccessible::Description).isEmpty());

    // A solve: one update as it begins and one at its end, none for each move.
    TestAccess::mixTiles(f);
    f.onSolveTriggered();
    holdPlayback(f);
    heard.clear();
    int moves = 0;
    while (f.solveState() == 1 && moves < 5) {
        f.onPlaybackTick();
        ++moves;
    }
    ASSERT_GT(moves, 0);
    EXPECT_TRUE(heard.empty()) << heard.size() << " events during " << moves << " playback moves";
    EXPECT_TRUE(boardOf(f)
                    ->tableInterface()
                    ->cellAt(b.blankRow - 1, b.blankCol - 1)
                    ->text(QAccessible::Description)
                    .isEmpty())
        << "the gap tells no stale move";
    f.hide();
}

} // namespace
} // namespace quilmo::test
