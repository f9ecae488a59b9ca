// SPDX-License-Identifier: GPL-3.0-or-later
#include "app_fixture.h"

#include "app/board_widget.h"
#include "app/object_names.h"
#include "solver/solver.h"
#include "test_access.h"

#include <QAction>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTimer>

namespace quilmo::test {
namespace {

// Drives the window's solver playback and checks the board, labels, timer and commands at each
// stage. A test starts a window on a numbers board, may put a position or a mixture on it,
// triggers Solve, then calls onPlaybackTick by hand or lets the timer run. solveState is 1 while
// playing, -1 while paused and 0 when idle or finished, and the one Solve command starts, pauses
// and continues. The blank's place is stored apart from the cells, so a board changed directly
// needs redrawBoard before Solve.
class SolvePlaybackWindow : public AppTest {
protected:
    MainWindow& startNumbers(int rows, int cols) {
        writeNumbersSettings(rows, cols, 0); // fastest: 3 frames, no pause
        MainWindow& f = start();
        // A clean start matters later: a test that counts error dialogs can then put each one down
        // to its own command.
        EXPECT_TRUE(dialogs.errors.empty());
        return f;
    }

    // Puts a position on the board and on the screen.
    void setPosition(MainWindow& f, const std::vector<std::vector<int32_t>>& rows) {
        Board& b = TestAccess::board(f);
        // Rows and columns count from 1 on the board and from 0 in the vectors, hence the + 1.
        for (size_t r = 0; r < rows.size(); ++r)
            for (size_t c = 0; c < rows[r].size(); ++c)
                b.at(static_cast<int32_t>(r + 1), static_cast<int32_t>(c + 1)) = rows[r][c];
        f.redrawBoard(); // also finds the blank
    }

    // The sentence is split over two labels, and the second brings its own leading blank: "8" and
    // " out of 8 moves".
    static QString solverLine(const MainWindow& f) {
        return label(f, object_name::kSolverCount)->text() +
               label(f, object_name::kSolverText)->text();
    }
};

TEST_F(SolvePlaybackWindow, PlaysTheCompactedPlanMoveByMove) {
    MainWindow& f = startNumbers(3, 3);
    // Eight moves solve this: the blank goes once round the edge, left twice, up twice, right
    // twice and down twice, sliding 6, 8, 7, 4, 1, 2, 3 and 6 again.
    setPosition(f, {{4, 1, 2}, {7, 5, 3}, {8, 6, 0}});
    f.onSolveTriggered();
    // plannedCount keeps the length before compacting, 10 here, while the label counts the 8 moves
    // that will be played.
    EXPECT_EQ(f.solver().plannedCount(), 10);
    EXPECT_EQ(label(f, object_name::kSolverText)->text(), " out of 8 moves");
    // The action's text may hold an ampersand marking its shortcut letter, so it is taken out
    // before comparing.
    EXPECT_EQ(action(f, object_name::kSolve)->text().remove(QLatin1Char('&')), "Pause");
    EXPECT_EQ(f.solveState(), 1);
    EXPECT_TRUE(playbackTimer(f)->isActive());
    EXPECT_FALSE(action(f, object_name::kMixAgain)->isEnabled());
    EXPECT_FALSE(menu(f, object_name::kOptionsMenu)->menuAction()->isEnabled());
    EXPECT_TRUE(startButton(f)->isHidden());
    EXPECT_FALSE(f.gameOn());
    holdPlayback(f);
    for (int i = 1; i <= 8; ++i) {
        // Moves count from 1. The cell a tile leaves is where the blank must be after the tick:
        // move 1 slides 6 from row 3, column 2, and the blank ends there.
        const Cell from = f.solver().moveFrom(i);
        f.onPlaybackTick();
        EXPECT_EQ(label(f, object_name::kSolverCount)->text(), QString::number(i));
        EXPECT_EQ(TestAccess::board(f).blankCol, from.col) << "move " << i;
        EXPECT_EQ(TestAccess::board(f).blankRow, from.row) << "move " << i;
    }
    EXPECT_EQ(solverLine(f), "8 out of 8 moves");
    // The solver count label ends right where the solver text begins.
    EXPECT_EQ(label(f, object_name::kSolverCount)->geometry().right() + 1, 273);
    // The eighth tick made the last move but left the solve playing; this ninth one moves nothing
    // and only ends it.
    f.onPlaybackTick();
    EXPECT_TRUE(isSolved(TestAccess::board(f)));
    EXPECT_EQ(label(f, object_name::kSolverText)->text(), "solved in 8 moves");
    EXPECT_TRUE(label(f, object_name::kSolverCount)->text().isEmpty());
    EXPECT_EQ(f.solveState(), 0);
    EXPECT_EQ(action(f, object_name::kSolve)->text().remove(QLatin1Char('&')), "Solve");
    EXPECT_FALSE(action(f, object_name::kSolve)->isEnabled());
    EXPECT_FALSE(playbackTimer(f)->isActive());
    EXPECT_FALSE(boardView(f)->isEnabled()) << "finished look";
    EXPECT_EQ(boardView(f)->picture().pixel(0, 0), kSilver);
    EXPECT_TRUE(menu(f, object_name::kOptionsMenu)->menuAction()->isEnabled());
    EXPECT_FALSE(action(f, object_name::kMixAgain)->isEnabled());
    EXPECT_TRUE(startButton(f)->isHidden());
}

TEST_F(SolvePlaybackWindow, PauseKeepsThePlaceAndContinueGoesOn) {
    MainWindow& f = startNumbers(4, 4);
    RandomEngine random(77);
    mixTiles(TestAccess::board(f), 2000, random);
    f.redrawBoard();
    action(f, object_name::kSolve)->trigger();
    // The test plays 17 moves, then looks up and plays the 18th, so a shorter solution would end
    // before the part under test.
    ASSERT_GT(f.solver().solutionLength(), 20);
    // Ticks made by hand while the playback timer runs, so that Pause has a running timer to stop.
    ASSERT_TRUE(playbackTimer(f)->isActive());
    // A QTimer fires only through the event loop, which this test does not run here, so the count
    // stays at exactly 17.
    for (int i = 0; i < 17; ++i)
        f.onPlaybackTick();
    ASSERT_TRUE(playbackTimer(f)->isActive());
    action(f, object_name::kSolve)->trigger();
    EXPECT_EQ(f.solveState(), -1);
    EXPECT_EQ(action(f, object_name::kSolve)->text().remove(QLatin1Char('&')), "Continue");
    EXPECT_FALSE(playbackTimer(f)->isActive());
    EXPECT_EQ(label(f, object_name::kSolverCount)->text(), "17");
    // A copy, not a reference, so that later changes to the window's board show up in the
    // comparison.
    const Board paused = TestAccess::board(f);
    // While paused the board does not take clicks, and the cursor stays an arrow.
    const int tw = f.pictures().tileWidth;
    // Aims at the middle of a tile beside the blank, so only the pause can keep it from sliding.
    // With tiles 40 wide, a blank in column 4 gives 2 * 40 + 20 = 100, in column 3; a blank in
    // column 1 gives 60, in column 2.
    const int x = (paused.blankCol == 1 ? 1 : paused.blankCol - 2) * tw + tw / 2;
    // The tile width serves for the height too, which holds only while the numbered tiles are
    // square.
    const int y = (paused.blankRow - 1) * tw + tw / 2;
    f.onBoardPressed(Qt::LeftButton, {}, x, y);
    f.onBoardHovered({}, x, y);
    EXPECT_EQ(boardView(f)->cursor().shape(), Qt::ArrowCursor);
    EXPECT_EQ(std::memcmp(TestAccess::board(f).cells, paused.cells, sizeof paused.cells), 0);

    action(f, object_name::kSolve)->trigger();
    EXPECT_EQ(f.solveState(), 1);
    EXPECT_EQ(action(f, object_name::kSolve)->text().remove(QLatin1Char('&')), "Pause");
    EXPECT_TRUE(playbackTimer(f)->isActive());
    holdPlayback(f);
    // Continue must go on with move 18, neither repeating the 17th nor starting over.
    const Cell from18 = f.solver().moveFrom(18);
    f.onPlaybackTick();
    EXPECT_EQ(label(f, object_name::kSolverCount)->text(), "18");
    EXPECT_EQ(TestAccess::board(f).blankCol, from18.col);
    EXPECT_EQ(TestAccess::board(f).blankRow, from18.row);
}

TEST_F(SolvePlaybackWindow, ASolvedBoardEndsAtTheFirstTick) {
    MainWindow& f = startNumbers(4, 4);
    f.onSolveTriggered();
    holdPlayback(f);
    // A solved board still gets a plan of 20 moves, but it compacts to nothing, so the first tick
    // has no move to make.
    EXPECT_EQ(f.solver().plannedCount(), 20);
    EXPECT_EQ(label(f, object_name::kSolverText)->text(), " out of 0 moves");
    f.onPlaybackTick();
    EXPECT_EQ(label(f, object_name::kSolverText)->text(), "solved in 0 moves");
    EXPECT_EQ(f.solveState(), 0);
    EXPECT_FALSE(boardView(f)->isEnabled());
}

TEST_F(SolvePlaybackWindow, NewWhilePausedStopsTheSolve) {
    MainWindow& f = startNumbers(3, 4);
    TestAccess::mixTiles(f);
    f.onSolveTriggered();
    holdPlayback(f);
    f.onPlaybackTick();
    f.onSolveTriggered(); // pause
    f.onNewTriggered();
    EXPECT_EQ(f.solveState(), 0);
    EXPECT_FALSE(playbackTimer(f)->isActive());
    EXPECT_EQ(action(f, object_name::kSolve)->text().remove(QLatin1Char('&')), "Solve");
    // Solve is enabled here although the board is solved; after a solve played to its end it stays
    // disabled until New.
    EXPECT_TRUE(action(f, object_name::kSolve)->isEnabled());
    EXPECT_TRUE(label(f, object_name::kSolverCount)->text().isEmpty());
    EXPECT_TRUE(label(f, object_name::kSolverText)->text().isEmpty());
    EXPECT_TRUE(isSolved(TestAccess::board(f)));
    EXPECT_TRUE(menu(f, object_name::kOptionsMenu)->menuAction()->isEnabled());
    EXPECT_TRUE(action(f, object_name::kMixAgain)->isEnabled());
    EXPECT_FALSE(startButton(f)->isHidden());
    EXPECT_EQ(startButton(f)->text(), "Start");
    EXPECT_TRUE(boardView(f)->isEnabled());
}

TEST_F(SolvePlaybackWindow, AfterTheEndTheBoardWaitsForANewGame) {
    MainWindow& f = startNumbers(2, 2);
    TestAccess::mixTiles(f);
    f.onSolveTriggered();
    holdPlayback(f);
    // The mixture's solution length is not known beforehand, so the loop watches the state instead
    // of counting ticks.
    while (f.solveState() != 0)
        f.onPlaybackTick();
    EXPECT_FALSE(boardView(f)->isEnabled());
    EXPECT_FALSE(action(f, object_name::kSolve)->isEnabled());
    EXPECT_FALSE(action(f, object_name::kMixAgain)->isEnabled());
    f.onNewTriggered();
    EXPECT_TRUE(boardView(f)->isEnabled());
    EXPECT_TRUE(action(f, object_name::kSolve)->isEnabled());
}

// The real timer drives the whole solve through the event loop.
TEST_F(SolvePlaybackWindow, TheTimerPlaysTheSolveToTheEnd) {
    MainWindow& f = startNumbers(5, 5);
    TestAccess::mixTiles(f);
    f.onSolveTriggered();
    QElapsedTimer clock;
    clock.start();
    // processEvents returns when nothing is pending, so it is called repeatedly; the 20 second
    // limit makes a stalled timer a failure instead of a hang.
    while (f.solveState() != 0 && clock.elapsed() < 20000)
        QCoreApplication::processEvents();
    ASSERT_EQ(f.solveState(), 0);
    EXPECT_TRUE(isSolved(TestAccess::board(f)));
    EXPECT_EQ(label(f, object_name::kSolverText)->text(),
              QStringLiteral("solved in %1 moves").arg(f.solver().solutionLength()));
    EXPECT_FALSE(playbackTimer(f)->isActive()) << "the end of the solve stops the playback timer";
}

TEST_F(SolvePlaybackWindow, MixAgainKeepsTheGameIdle) {
    MainWindow& f = startNumbers(4, 4);
    f.onMixAgainTriggered();
    EXPECT_FALSE(isSolved(TestAccess::board(f)));
    EXPECT_EQ(startButton(f)->text(), "Start");
    EXPECT_TRUE(action(f, object_name::kSolve)->isEnabled());
    EXPECT_FALSE(f.gameOn());
}

TEST_F(SolvePlaybackWindow, SourceCommandsRebuildAndSwitchTicks) {
    MainWindow& f = startNumbers(3, 3);
    // Mixed first, so that the solved board found below proves the command rebuilt it.
    TestAccess::mixTiles(f);
    action(f, object_name::kNumbersSource)
        ->trigger(); // as the menu does it, through the error guard
    EXPECT_TRUE(action(f, object_name::kNumbersSource)->isChecked());
    EXPECT_FALSE(action(f, object_name::kFileSource)->isChecked());
    EXPECT_TRUE(isSolved(TestAccess::board(f)));
    EXPECT_FALSE(action(f, object_name::kShowImage)->isEnabled());

    // File with no usable image: the error stops the command after the tick has moved.
    action(f, object_name::kFileSource)->trigger();
    // Stops the test if there is no error, since front() on an empty list is undefined.
    ASSERT_EQ(dialogs.errors.size(), 1u);
    EXPECT_EQ(dialogs.errors.front(), "Cannot open file ") << "a blank last: no full stop";
    EXPECT_TRUE(action(f, object_name::kFileSource)->isChecked());
    EXPECT_FALSE(action(f, object_name::kNumbersSource)->isChecked());
    EXPECT_EQ(f.pictures().tileWidth, f.pictures().tileHeight) << "the numbered picture stays";
}

} // namespace
} // namespace quilmo::test
