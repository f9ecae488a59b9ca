// SPDX-License-Identifier: GPL-3.0-or-later
// The game clock on the Start button (start, tick, a break by minimising, restore), finishing a timed
// game with its best time, and the best-time dialog with the indicator beside the board.

#include "app/best_times_dialog.h"
#include "app/board_widget.h"
#include "app/captions.h"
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

void MainWindow::stopClock() {
    m_clock.stop();
    m_clockTimer->stop();
}

void MainWindow::onStartClicked() {
    if (m_clock.gameOn()) {
        // A break: the clock stops and the whole program goes to the task bar until restored.
        m_clockTimer->stop();
        m_clock.takeBreak();
        m_windowsOnBreak.clear();
        m_onBreak = true;
        m_hiddenDuringBreak = false;
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (!window->isVisible() || window->isMinimized()) continue;
            if (window != this) m_windowsOnBreak.append(window);
            window->showMinimized();
        }
        return;
    }
    mixTiles();
    m_startButton->setText(caption::kClockZero);
    m_boardView->setEnabled(true);
    // The arrows play at once.
    m_boardView->setFocus(Qt::OtherFocusReason);
    m_clock.start();
    m_clockTimer->start();
}

void MainWindow::onClockTick() {
    m_clock.beginTick();
    m_startButton->setText(
        QString::fromLocal8Bit(clockCaption(m_clock.elapsed(), m_timeFormat.separator)));
    m_clock.endTick();
    m_clockTimer->start();
}

void MainWindow::onRestored() {
    if (m_clock.endBreak()) m_clockTimer->start();
}

void MainWindow::finishGame() {
    if (!isSolved(m_board)) return;
    stopClock();
    m_startButton->setEnabled(false);
    drawFinishedLook();
    m_mixAgainAction->setEnabled(false);
    m_solveAction->setEnabled(false);
    const double elapsed = m_clock.elapsed();
    const FinishResult result = judgeFinish(m_bestTimes, m_board.rows * m_board.cols, elapsed);
    m_dialogs.information(
        this, QString::fromLocal8Bit(finishMessage(result, elapsed, m_timeFormat.separator)));
    if (!result.newBest) return;
    BestTimeRecord& record = m_bestTimes[static_cast<std::size_t>(result.slot - 1)];
    record.bestTime = elapsed;
    record.name = bestTimeLine(m_dialogs.inputBox(this, QStringLiteral("Best Time"),
                                                  QStringLiteral("What's your name?"),
                                                  QStringLiteral("Guest")));
    record.comment = bestTimeLine(m_dialogs.inputBox(
        this, QStringLiteral("Best Time"), QStringLiteral("Any comments you'd like to store?"),
        QStringLiteral("-")));
    saveBestTimes();
    showBestTimes();
}

void MainWindow::saveBestTimes() {
    if (m_backUpBestTimes) {
        // The copy is there so that nothing is lost; it never stops the save. Where it cannot be
        // made the player hears why, once, and the file is saved all the same.
        try {
            keepCopyOf(std::string(kBestTimesFileName), std::string(kBestTimesBackupName));
        } catch (const QuilmoError& error) {
            m_dialogs.showError(this, QString::fromLocal8Bit(errorBoxText(backupFailedText(
                                          kBestTimesBackupName, error.message()))));
        }
        m_backUpBestTimes = false;
    }
    quilmo::saveBestTimesFile(std::string(kBestTimesFileName), m_timeFormat, m_bestTimes);
}

void MainWindow::fillBestTimeRows() {
    for (int slot = 1; slot <= BestTimesDialog::kSlots; ++slot) {
        const BestTimeRecord& r = m_bestTimes[static_cast<std::size_t>(slot - 1)];
        m_bestTimesDialog->setRow(
            slot, QString::number(r.tiles),
            QString::fromLocal8Bit(formatClock(r.bestTime, m_timeFormat.separator)),
            QString::fromLocal8Bit(r.name), QString::fromLocal8Bit(r.comment));
    }
}

void MainWindow::showBestTimeDialog(bool edit) {
    if (!m_bestTimesDialog) return;
    fillBestTimeRows();
    m_bestTimesDialog->setEditLook(edit);
    m_bestTimesDialog->showInFront();
}

void MainWindow::showBestTimes() {
    showBestTimeDialog(false);
}

void MainWindow::onShowBestTimeTriggered() {
    m_editBest = false;
    showBestTimes();
}

void MainWindow::onBestTimeSettingsTriggered() {
    m_editBest = true;
    showBestTimeDialog(true);
}

void MainWindow::onBestTimeRowClicked(int slot) {
    if (!m_editBest || slot < 1 || slot > BestTimesDialog::kSlots) return;
    if (!m_dialogs.confirm(m_bestTimesDialog,
                           QStringLiteral("Are you sure you want to change the grid for "
                                          "which best time is stored?\rWARNING: Best "
                                          "time will be restored.")))
        return;
    BestTimeRecord& record = m_bestTimes[static_cast<std::size_t>(slot - 1)];
    const QString answer = m_dialogs.inputBox(
        m_bestTimesDialog, QStringLiteral("Best Time Settings"),
        QStringLiteral("How many tiles? (%1 to %2)").arg(kMinBestTimeTiles).arg(kMaxBestTimeTiles),
        QString::number(record.tiles));
    const std::optional<int32_t> tiles =
        bestTimeTilesFromAnswer(answer.toLocal8Bit().toStdString());
    if (!tiles) return;
    resetSlot(record, *tiles);
    m_bestTimesDialog->setRow(slot, QString::number(*tiles), QStringLiteral("23:59:59"),
                              QStringLiteral("-"), QStringLiteral("-"));
}

bool MainWindow::onBestTimesDialogClosed() {
    m_bestTimesDialog->hideWarning();
    updateBestTimeBadge();
    saveBestTimes();
    return true;
}

void MainWindow::updateBestTimeBadge() {
    m_bestTimeBadge->setVisible(hasBestTimeFor(m_bestTimes, m_board.rows * m_board.cols));
}

} // namespace quilmo
