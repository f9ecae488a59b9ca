// SPDX-License-Identifier: GPL-3.0-or-later
// The one place where a command's effects are carried out and the session's controls reach the
// widgets: no other code of the window sets a control's state.

#include "app/board_widget.h"
#include "app/captions.h"
#include "app/main_window.h"
#include "app/message_text.h"
#include "app/picture_window.h"

#include "runtime/error.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QTimer>

namespace quilmo {

namespace {

// The local 8-bit text of a name or comment the player typed, as the best-time file keeps it.
std::string bestTimeAnswer(const QString& answer) {
    return answer.left(kMaxBestTimeTextLength).toLocal8Bit().toStdString();
}

} // namespace

// The steps in the order the session gave them. A picture's steps (pictureReady) join the list in
// their places, all after the picture itself.
void MainWindow::carryOut(Effects effects) {
    for (std::size_t i = 0; i < effects.size(); ++i) {
        switch (effects[i]) {
        case Step::ClosePictureWindow:
            if (m_pictureWindow) m_pictureWindow->close();
            break;
        case Step::BuildPicture:
            try {
                buildPicture(effects.picture == Effects::Picture::File);
            } catch (...) {
                // What the command did before the picture stays done and shown; the error goes
                // on to the error box.
                m_session.pictureFailed();
                applyControls();
                throw;
            }
            effects.merge(m_session.pictureReady());
            break;
        case Step::DrawGridLines:
            drawGridLines();
            break;
        case Step::RedrawBoard:
            redrawBoard();
            break;
        case Step::Slide:
            animateSlide(effects.slideFrom, effects.slideTo);
            break;
        case Step::ReportMove:
            m_boardView->reportMove(effects.slideFrom, effects.slideTo);
            break;
        case Step::FinishedLook:
            drawFinishedLook();
            break;
        case Step::ShowControls:
            applyControls();
            break;
        case Step::ReportBoardChanged:
            m_boardView->reportBoardChanged();
            break;
        case Step::FocusBoard:
            m_boardView->setFocus(Qt::OtherFocusReason);
            break;
        case Step::TakeBreak:
            takeBreak();
            break;
        case Step::EndBreak:
            comeBackFromBreak();
            break;
        case Step::ShowPictureWindow:
            showPictureWindow();
            break;
        case Step::FinishMessage:
            m_dialogs.information(this, messageText(effects.finishMessage));
            break;
        case Step::AskBestTimeRecord:
            askForBestTimeRecord();
            break;
        case Step::SaveBestTimes:
            saveBestTimes();
            break;
        case Step::ShowBestTimes:
            showBestTimeDialog(effects.bestTimesEditLook);
            break;
        }
    }
}

void MainWindow::askForBestTimeRecord() {
    const std::string name = bestTimeAnswer(m_dialogs.inputBox(
        this, tr("Best Time"), tr("What's your name?"),
        //: The name offered for the best-time table until the player types theirs.
        tr("Guest")));
    const std::string comment = bestTimeAnswer(m_dialogs.inputBox(
        this, tr("Best Time"), tr("Any comments you'd like to store?"), QStringLiteral("-")));
    carryOut(m_session.recordBestTime(name, comment));
}

void MainWindow::applyControls() {
    const Controls controls = m_session.controls();
    // A move that changes no control, the usual case, costs a comparison.
    if (m_shown != controls) {
        showControls(controls);
        rememberShown(controls);
    }
    runTimers(controls);
}

// The file name is kept as a copy: the session's own may change in place.
void MainWindow::rememberShown(const Controls& controls) {
    m_shownFileName.assign(controls.fileName);
    m_shown = controls;
    m_shown->fileName = m_shownFileName;
}

// The switches are set every time; the texts, which take formatting and layout, only when they
// differ from those shown, so a playback move redraws no more than its counter.
void MainWindow::showControls(const Controls& c) {
    const Controls* was = m_shown ? &*m_shown : nullptr;
    if (!was || was->startCaption != c.startCaption || was->clockTime != c.clockTime) {
        switch (c.startCaption) {
        case StartCaption::Start:
            m_startButton->setText(caption::start());
            break;
        case StartCaption::ClockZero:
            m_startButton->setText(caption::clockZero());
            break;
        case StartCaption::Clock:
            m_startButton->setText(QString::fromLocal8Bit(
                clockCaption(c.clockTime, m_session.timeFormat().separator)));
            break;
        }
    }
    m_startButton->setEnabled(c.startEnabled);
    m_startButton->setVisible(c.startVisible);
    m_mixAgainAction->setEnabled(c.mixAgainEnabled);
    m_solveAction->setEnabled(c.solveEnabled);
    m_solveAction->setText(c.solveCaption == SolveCaption::Pause      ? caption::pause()
                           : c.solveCaption == SolveCaption::Continue ? caption::resume()
                                                                      : caption::solve());
    m_optionsMenu->menuAction()->setEnabled(c.optionsEnabled);
    m_fileSourceAction->setChecked(c.fileSourceChecked);
    m_numbersSourceAction->setChecked(!c.fileSourceChecked);
    m_showImageAction->setEnabled(c.showImageEnabled);
    m_boardView->setEnabled(c.boardEnabled);
    m_bestTimeBadge->setVisible(c.bestTimeBadgeVisible);
    if (!c.fileNameVisible)
        m_fileNameLabel->hide();
    else if (!was || !was->fileNameVisible || was->fileName != c.fileName)
        showFileName(c.fileName);
    if (!was || was->solverLine != c.solverLine || was->solverCount != c.solverCount ||
        was->solutionLength != c.solutionLength)
        setSolverLine(c);
    const QSignalBlocker quiet(m_speedSlider);
    m_speedSlider->setValue(c.speedPosition);
}

// The clock's ticker runs while the game clock does, the playback's timer while a solve plays.
void MainWindow::runTimers(const Controls& c) {
    if (!c.clockRunning)
        m_clockTimer->stop();
    else if (!m_clockTimer->isActive())
        m_clockTimer->start();
    if (c.playbackRunning != m_playbackTimer->isActive()) {
        if (c.playbackRunning)
            m_playbackTimer->start();
        else
            m_playbackTimer->stop();
    }
}

void MainWindow::showFileName(std::string_view name) {
    // No file has a name of more than 255 bytes. A longer one comes from a damaged settings file
    // and is shortened, so that the label shows it at once instead of laying out a megabyte.
    const QString text =
        QString::fromLocal8Bit(name.size() > 255 ? shownValue(name) : std::string(name));
    m_fileNameLabel->setText(text);
    m_fileNameLabel->adjustSize();
    m_fileNameLabel->show();
}

// The two labels read as one line on the screen: the counter grows to the left from its right
// edge, and a screen reader gets the line as one text.
void MainWindow::setSolverLine(const Controls& c) {
    const QString count = c.solverCount > 0 ? QString::number(c.solverCount) : QString();
    const QString text = c.solverLine == SolverLine::Progress
                             ? 
                             //: Follows the count of moves played so far: "12 out of 40 moves".
                             tr(" out of %n moves", nullptr, c.solutionLength)
                         : c.solverLine == SolverLine::Solved
                             ? tr("solved in %n moves", nullptr, c.solutionLength)
                             : QString();
    const int right = m_solverCount->geometry().right();
    m_solverCount->setText(count);
    m_solverCount->adjustSize();
    m_solverCount->move(right + 1 - m_solverCount->width(), m_solverCount->y());
    m_solverText->setText(text);
    m_solverText->adjustSize();
    m_solverText->setAccessibleName(count + text);
}

} // namespace quilmo
