// SPDX-License-Identifier: GPL-3.0-or-later
// The game clock on the Start button (start, tick, pause by minimising, restore), finishing a timed
// game with its best time, and the best-time dialog with the indicator beside the board.

#include "app/board_widget.h"
#include "app/captions.h"
#include "app/hs_form.h"
#include "app/main_window.h"
#include "game/settings_file.h"

#include "runtime/error.h"
#include "runtime/file_backup.h"
#include "scores/finish_game.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

namespace quilmo {

namespace {

// The local 8-bit text of a name or comment the player typed, fit for a line of the file.
std::string bestTimeLine(const QString& answer) {
    return bestTimeLineText(answer.left(255).toLocal8Bit().toStdString());
}

// What the player is told when the damaged best-time file could not be kept before it is replaced.
std::string backupFailedText(std::string_view backupName, const std::string& reason) {
    return "The damaged best-time file could not be kept as " + std::string(backupName) + ": " +
           reason;
}

} // namespace

void TForm1::stopClock() {
    m_clock.stop();
    tm->stop();
}

void TForm1::tmlClick() {
    if (m_clock.gameOn()) {
        // Pause: the clock stops and the whole program goes to the task bar until restored.
        tm->stop();
        m_clock.pause();
        m_pausedWindows.clear();
        m_awaitingRestore = true;
        m_hiddenSincePause = false;
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (!window->isVisible() || window->isMinimized()) continue;
            if (window != this) m_pausedWindows.append(window);
            window->showMinimized();
        }
        return;
    }
    mixTiles();
    tml->setText(caption::kClockZero);
    im->setEnabled(true);
    // The arrows play at once.
    im->setFocus(Qt::OtherFocusReason);
    m_clock.start();
    tm->start();
}

void TForm1::tmTimer() {
    m_clock.beginTick();
    tml->setText(QString::fromLocal8Bit(clockCaption(m_clock.elapsed(), m_timeFormat.separator)));
    m_clock.endTick();
    tm->start();
}

void TForm1::backAgain() {
    if (m_clock.restore()) tm->start();
}

void TForm1::finishGame() {
    if (!isSolved(m_board)) return;
    stopClock();
    tml->setEnabled(false);
    drawFinishedLook();
    Mix->setEnabled(false);
    Solve->setEnabled(false);
    const double elapsed = m_clock.elapsed();
    const FinishResult result = judgeFinish(m_bestTimes, m_board.rows * m_board.cols, elapsed);
    m_dialogs.information(
        this, QString::fromLocal8Bit(finishMessage(result, elapsed, m_timeFormat.separator)));
    if (!result.newBest) return;
    HsRec& record = m_bestTimes[static_cast<std::size_t>(result.slot - 1)];
    record.bestTime = elapsed;
    record.name = bestTimeLine(m_dialogs.inputBox(this, QStringLiteral("Best Time"),
                                                  QStringLiteral("What's your name?"),
                                                  QStringLiteral("Guest")));
    record.comment = bestTimeLine(m_dialogs.inputBox(
        this, QStringLiteral("Best Time"), QStringLiteral("Any comments you'd like to store?"),
        QStringLiteral("-")));
    savehsfile();
    showBestTimes();
}

void TForm1::savehsfile() {
    if (m_backUpBestTimes) {
        // The copy is there so that nothing is lost; it never stops the save. Where it cannot be
        // made the player hears why, once, and the file is saved all the same.
        try {
            keepCopyOf(std::string(kBestTimesFileName), std::string(kBestTimesBackupName));
        } catch (const QuilmoError& error) {
            m_dialogs.showError(this, QString::fromLocal8Bit(errorBoxText(
                                          backupFailedText(kBestTimesBackupName, error.message()))));
        }
        m_backUpBestTimes = false;
    }
    quilmo::savehsfile(std::string(kBestTimesFileName), m_timeFormat, m_bestTimes);
}

void TForm1::fillBestTimeRows() {
    for (int slot = 1; slot <= ThsForm::kSlots; ++slot) {
        const HsRec& r = m_bestTimes[static_cast<std::size_t>(slot - 1)];
        m_hsForm->setRow(slot, QString::number(r.tiles),
                         QString::fromLocal8Bit(formatClock(r.bestTime, m_timeFormat.separator)),
                         QString::fromLocal8Bit(r.name), QString::fromLocal8Bit(r.comment));
    }
}

void TForm1::showBestTimeDialog(bool edit) {
    if (!m_hsForm) return;
    fillBestTimeRows();
    m_hsForm->setEditLook(edit);
    m_hsForm->showInFront();
}

void TForm1::showBestTimes() {
    showBestTimeDialog(false);
}

void TForm1::ShowHighScores1Click() {
    m_editBest = false;
    showBestTimes();
}

void TForm1::HighScores1Click() {
    m_editBest = true;
    showBestTimeDialog(true);
}

void TForm1::tilesCellClick(int slot) {
    if (!m_editBest || slot < 1 || slot > ThsForm::kSlots) return;
    if (!m_dialogs.confirm(m_hsForm, QStringLiteral("Are you sure you want to change the grid for "
                                                    "which best time is stored?\rWARNING: Best "
                                                    "time will be restored.")))
        return;
    HsRec& record = m_bestTimes[static_cast<std::size_t>(slot - 1)];
    const QString answer = m_dialogs.inputBox(
        m_hsForm, QStringLiteral("Best Time Settings"),
        QStringLiteral("How many tiles? (%1 to %2)").arg(kMinBestTimeTiles).arg(kMaxBestTimeTiles),
        QString::number(record.tiles));
    const std::optional<int32_t> tiles =
        bestTimeTilesFromAnswer(answer.toLocal8Bit().toStdString());
    if (!tiles) return;
    resetSlot(record, *tiles);
    m_hsForm->setRow(slot, QString::number(*tiles), QStringLiteral("23:59:59"), QStringLiteral("-"),
                     QStringLiteral("-"));
}

bool TForm1::hsFormClose() {
    m_hsForm->hideWarning();
    updateClim();
    savehsfile();
    return true;
}

void TForm1::updateClim() {
    clim->setVisible(hasBestTimeFor(m_bestTimes, m_board.rows * m_board.cols));
}

} // namespace quilmo
