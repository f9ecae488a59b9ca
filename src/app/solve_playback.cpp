// SPDX-License-Identifier: GPL-3.0-or-later
// Solve, Pause and Continue: the solver's plan played back on the board, one slide per tick of
// the playback timer, with the move counter beside the solution's length.

#include "app/board_widget.h"
#include "app/captions.h"
#include "app/main_window.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTimer>

namespace quilmo {

void MainWindow::onSolveTriggered() {
    // Every press ends a timed game without a result.
    stopClock();
    m_startButton->hide();
    m_optionsMenu->menuAction()->setEnabled(false);
    switch (m_playback.solve(m_board)) {
    case Playback::SolveStep::Began:
        m_mixAgainAction->setEnabled(false);
        // The playback moves are not spoken one by one: the solver's line tells the progress.
        m_boardView->reportBoardChanged();
        setSolverText(QStringLiteral(" out of %1 moves").arg(m_playback.solutionLength()));
        m_solveAction->setText(caption::kPause);
        m_playbackTimer->start();
        break;
    case Playback::SolveStep::Held:
        m_solveAction->setText(caption::kContinue);
        m_playbackTimer->stop();
        break;
    case Playback::SolveStep::Continued:
        m_solveAction->setText(caption::kPause);
        m_playbackTimer->start();
        break;
    }
}

void MainWindow::onPlaybackTick() {
    if (const std::optional<Playback::Move> move = m_playback.nextMove()) {
        slideTile(move->from.col, move->from.row, move->to.col, move->to.row);
        setSolverCount(QString::number(move->number));
        return;
    }
    // Every move has been played: the solve is over.
    m_playbackTimer->stop();
    m_solveAction->setEnabled(false);
    setSolverText(QStringLiteral("solved in %1 moves").arg(m_playback.solutionLength()));
    setSolverCount(QString());
    m_solveAction->setText(caption::kSolve);
    drawFinishedLook();
    m_boardView->reportBoardChanged();
    m_optionsMenu->menuAction()->setEnabled(true);
}

void MainWindow::setSolverCount(const QString& text) {
    // Right-aligned and sized to its text: it grows to the left from its right edge.
    const int right = m_solverCount->geometry().right();
    m_solverCount->setText(text);
    m_solverCount->adjustSize();
    m_solverCount->move(right + 1 - m_solverCount->width(), m_solverCount->y());
    speakSolverLine();
}

void MainWindow::setSolverText(const QString& text) {
    m_solverText->setText(text);
    m_solverText->adjustSize();
    speakSolverLine();
}

// The two labels read as one line on the screen; a screen reader gets that line as one text.
void MainWindow::speakSolverLine() {
    m_solverText->setAccessibleName(m_solverCount->text() + m_solverText->text());
}

} // namespace quilmo
