// SPDX-License-Identifier: GPL-3.0-or-later
#include "app_fixture.h"

#include "app/board_widget.h"
#include "solver/solver.h"

#include <QAction>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTimer>

namespace quilmo::test {
namespace {

class SolvePlaybackWindow : public AppTest {
protected:
    TForm1& startNumbers(int rows, int cols) {
        writeNumbersSettings(rows, cols, 0); // fastest: 3 frames, no pause
        TForm1& f = start();
        EXPECT_TRUE(dialogs.errors.empty());
        return f;
    }

    // Puts a position on the board and on the screen.
    void setPosition(TForm1& f, const std::vector<std::vector<int32_t>>& rows) {
        Board& b = f.board();
        for (size_t r = 0; r < rows.size(); ++r)
            for (size_t c = 0; c < rows[r].size(); ++c)
                b.at(static_cast<int32_t>(r + 1), static_cast<int32_t>(c + 1)) = rows[r][c];
        f.redrawBoard(); // also finds the blank
    }

    static QString solverLine(const TForm1& f) { return f.solcL->text() + f.soltL->text(); }
};

TEST_F(SolvePlaybackWindow, PlaysTheCompactedPlanMoveByMove) {
    TForm1& f = startNumbers(3, 3);
    setPosition(f, {{4, 1, 2}, {7, 5, 3}, {8, 6, 0}});
    f.SolveClick();
    EXPECT_EQ(f.solver().plannedCount(), 10);
    EXPECT_EQ(f.soltL->text(), " out of 8 moves");
    EXPECT_EQ(f.Solve->text(), "Pause");
    EXPECT_EQ(f.solveState(), 1);
    EXPECT_TRUE(f.mvtm->isActive());
    EXPECT_FALSE(f.Mix->isEnabled());
    EXPECT_FALSE(f.Options->menuAction()->isEnabled());
    EXPECT_TRUE(f.tml->isHidden());
    EXPECT_FALSE(f.gameOn());
    f.mvtm->stop(); // the test ticks by hand
    for (int i = 1; i <= 8; ++i) {
        const Cell from = f.solver().moveFrom(i);
        f.mvtmTimer();
        EXPECT_EQ(f.solcL->text(), QString::number(i));
        EXPECT_EQ(f.board().blankCol, from.col) << "move " << i;
        EXPECT_EQ(f.board().blankRow, from.row) << "move " << i;
    }
    EXPECT_EQ(solverLine(f), "8 out of 8 moves");
    // The solcL label ends right where soltL begins.
    EXPECT_EQ(f.solcL->geometry().right() + 1, 273);
    f.mvtmTimer();
    EXPECT_TRUE(isSolved(f.board()));
    EXPECT_EQ(f.soltL->text(), "solved in 8 moves");
    EXPECT_TRUE(f.solcL->text().isEmpty());
    EXPECT_EQ(f.solveState(), 0);
    EXPECT_EQ(f.Solve->text(), "Solve");
    EXPECT_FALSE(f.Solve->isEnabled());
    EXPECT_FALSE(f.mvtm->isActive());
    EXPECT_FALSE(f.im->isEnabled()) << "finished look";
    EXPECT_EQ(f.im->picture().pixel(0, 0), kSilver);
    EXPECT_TRUE(f.Options->menuAction()->isEnabled());
    EXPECT_FALSE(f.Mix->isEnabled());
    EXPECT_TRUE(f.tml->isHidden());
}

TEST_F(SolvePlaybackWindow, PauseKeepsThePlaceAndContinueGoesOn) {
    TForm1& f = startNumbers(4, 4);
    RandomEngine random(77);
    mixTiles(f.board(), 2000, random);
    f.redrawBoard();
    f.Solve->trigger();
    ASSERT_GT(f.solver().solutionLength(), 20);
    // Ticks made by hand while the playback timer runs, so that Pause has a running timer to stop.
    ASSERT_TRUE(f.mvtm->isActive());
    for (int i = 0; i < 17; ++i)
        f.mvtmTimer();
    ASSERT_TRUE(f.mvtm->isActive());
    f.Solve->trigger();
    EXPECT_EQ(f.solveState(), -1);
    EXPECT_EQ(f.Solve->text(), "Continue");
    EXPECT_FALSE(f.mvtm->isActive());
    EXPECT_EQ(f.solcL->text(), "17");
    const Board paused = f.board();
    // While paused the board does not take clicks, and the cursor stays an arrow.
    const int tw = f.pictures().tileWidth;
    const int x = (paused.blankCol == 1 ? 1 : paused.blankCol - 2) * tw + tw / 2;
    const int y = (paused.blankRow - 1) * tw + tw / 2;
    f.imMouseDown(Qt::LeftButton, {}, x, y);
    f.imMouseMove({}, x, y);
    EXPECT_EQ(f.im->cursor().shape(), Qt::ArrowCursor);
    EXPECT_EQ(std::memcmp(f.board().cells, paused.cells, sizeof paused.cells), 0);

    f.Solve->trigger();
    EXPECT_EQ(f.solveState(), 1);
    EXPECT_EQ(f.Solve->text(), "Pause");
    EXPECT_TRUE(f.mvtm->isActive());
    f.mvtm->stop();
    const Cell from18 = f.solver().moveFrom(18);
    f.mvtmTimer();
    EXPECT_EQ(f.solcL->text(), "18");
    EXPECT_EQ(f.board().blankCol, from18.col);
    EXPECT_EQ(f.board().blankRow, from18.row);
}

TEST_F(SolvePlaybackWindow, ASolvedBoardEndsAtTheFirstTick) {
    TForm1& f = startNumbers(4, 4);
    f.SolveClick();
    f.mvtm->stop();
    EXPECT_EQ(f.solver().plannedCount(), 20);
    EXPECT_EQ(f.soltL->text(), " out of 0 moves");
    f.mvtmTimer();
    EXPECT_EQ(f.soltL->text(), "solved in 0 moves");
    EXPECT_EQ(f.solveState(), 0);
    EXPECT_FALSE(f.im->isEnabled());
}

TEST_F(SolvePlaybackWindow, NewWhilePausedStopsTheSolve) {
    TForm1& f = startNumbers(3, 4);
    f.mixTiles();
    f.SolveClick();
    f.mvtm->stop();
    f.mvtmTimer();
    f.SolveClick(); // pause
    f.newClick();
    EXPECT_EQ(f.solveState(), 0);
    EXPECT_FALSE(f.mvtm->isActive());
    EXPECT_EQ(f.Solve->text(), "Solve");
    EXPECT_TRUE(f.Solve->isEnabled());
    EXPECT_TRUE(f.solcL->text().isEmpty());
    EXPECT_TRUE(f.soltL->text().isEmpty());
    EXPECT_TRUE(isSolved(f.board()));
    EXPECT_TRUE(f.Options->menuAction()->isEnabled());
    EXPECT_TRUE(f.Mix->isEnabled());
    EXPECT_FALSE(f.tml->isHidden());
    EXPECT_EQ(f.tml->text(), "Start");
    EXPECT_TRUE(f.im->isEnabled());
}

TEST_F(SolvePlaybackWindow, AfterTheEndTheBoardWaitsForANewGame) {
    TForm1& f = startNumbers(2, 2);
    f.mixTiles();
    f.SolveClick();
    f.mvtm->stop();
    while (f.solveState() != 0)
        f.mvtmTimer();
    EXPECT_FALSE(f.im->isEnabled());
    EXPECT_FALSE(f.Solve->isEnabled());
    EXPECT_FALSE(f.Mix->isEnabled());
    f.newClick();
    EXPECT_TRUE(f.im->isEnabled());
    EXPECT_TRUE(f.Solve->isEnabled());
}

// The real timer drives the whole solve through the event loop.
TEST_F(SolvePlaybackWindow, TheTimerPlaysTheSolveToTheEnd) {
    TForm1& f = startNumbers(5, 5);
    f.mixTiles();
    f.SolveClick();
    QElapsedTimer clock;
    clock.start();
    while (f.solveState() != 0 && clock.elapsed() < 20000)
        QCoreApplication::processEvents();
    ASSERT_EQ(f.solveState(), 0);
    EXPECT_TRUE(isSolved(f.board()));
    EXPECT_EQ(f.soltL->text(),
              QStringLiteral("solved in %1 moves").arg(f.solver().solutionLength()));
    EXPECT_FALSE(f.mvtm->isActive()) << "the end of the solve stops the playback timer";
}

TEST_F(SolvePlaybackWindow, MixAgainKeepsTheGameIdle) {
    TForm1& f = startNumbers(4, 4);
    f.MixClick();
    EXPECT_FALSE(isSolved(f.board()));
    EXPECT_EQ(f.tml->text(), "Start");
    EXPECT_TRUE(f.Solve->isEnabled());
    EXPECT_FALSE(f.gameOn());
}

TEST_F(SolvePlaybackWindow, SourceCommandsRebuildAndSwitchTicks) {
    TForm1& f = startNumbers(3, 3);
    f.mixTiles();
    f.Numbers->trigger(); // as the menu does it, through the error guard
    EXPECT_TRUE(f.Numbers->isChecked());
    EXPECT_FALSE(f.fromFile->isChecked());
    EXPECT_TRUE(isSolved(f.board()));
    EXPECT_FALSE(f.ShowImage->isEnabled());

    // File with no usable image: the error stops the command after the tick has moved.
    f.fromFile->trigger();
    ASSERT_EQ(dialogs.errors.size(), 1u);
    EXPECT_EQ(dialogs.errors.front(), "Cannot open file ") << "a blank last: no full stop";
    EXPECT_TRUE(f.fromFile->isChecked());
    EXPECT_FALSE(f.Numbers->isChecked());
    EXPECT_EQ(f.pictures().tileWidth, f.pictures().tileHeight) << "the numbered picture stays";
}

} // namespace
} // namespace quilmo::test
