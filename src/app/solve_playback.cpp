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

void TForm1::SolveClick() {
    // Every press ends a timed game without a result.
    stopClock();
    tml->hide();
    Options->menuAction()->setEnabled(false);
    switch (m_playback.solve(m_board)) {
    case Playback::SolveStep::Began:
        Mix->setEnabled(false);
        // The playback moves are not spoken one by one: the solver's line tells the progress.
        im->reportBoardChanged();
        setSolverText(QStringLiteral(" out of %1 moves").arg(m_playback.solutionLength()));
        Solve->setText(caption::kPause);
        mvtm->start();
        break;
    case Playback::SolveStep::Paused:
        Solve->setText(caption::kContinue);
        mvtm->stop();
        break;
    case Playback::SolveStep::Resumed:
        Solve->setText(caption::kPause);
        mvtm->start();
        break;
    }
}

void TForm1::mvtmTimer() {
    if (const std::optional<Playback::Move> move = m_playback.nextMove()) {
        slideTile(move->from.col, move->from.row, move->to.col, move->to.row);
        setSolverCount(QString::number(move->number));
        return;
    }
    // Every move has been played: the solve is over.
    mvtm->stop();
    Solve->setEnabled(false);
    setSolverText(QStringLiteral("solved in %1 moves").arg(m_playback.solutionLength()));
    setSolverCount(QString());
    Solve->setText(caption::kSolve);
    drawFinishedLook();
    im->reportBoardChanged();
    Options->menuAction()->setEnabled(true);
}

void TForm1::setSolverCount(const QString& text) {
    // Right-aligned and sized to its text: it grows to the left from its right edge.
    const int right = solcL->geometry().right();
    solcL->setText(text);
    solcL->adjustSize();
    solcL->move(right + 1 - solcL->width(), solcL->y());
    speakSolverLine();
}

void TForm1::setSolverText(const QString& text) {
    soltL->setText(text);
    soltL->adjustSize();
    speakSolverLine();
}

// The two labels read as one line on the screen; a screen reader gets that line as one text.
void TForm1::speakSolverLine() {
    soltL->setAccessibleName(solcL->text() + soltL->text());
}

} // namespace quilmo
