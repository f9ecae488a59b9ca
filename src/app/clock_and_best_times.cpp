// SPDX-License-Identifier: GPL-3.0-or-later
// The game clock on the Start button (start, tick, a break by minimising and its end), and the
// best-time dialog with the best-time file.

#include "app/best_times_dialog.h"
#include "app/main_window.h"
#include "app/message_text.h"

#include "runtime/error.h"
#include "scores/finish_game.h"

#include <QApplication>
#include <QTimer>

namespace quilmo {

void MainWindow::onStartClicked() {
    carryOut(m_session.pressStart());
}

// The clock stops and the whole program goes to the task bar until it is restored.
// Start pressed again before the break ended adds nothing: the windows it minimised stay listed.
void MainWindow::takeBreak() {
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (!window->isVisible() || window->isMinimized()) continue;
        if (window != this) m_windowsOnBreak.append(window);
        window->showMinimized();
    }
}

void MainWindow::onClockTick() {
    // The caption is shown between the clock's two readings; the ticker is armed after both.
    m_session.clockTick([this](const Controls& controls) {
        showControls(controls);
        rememberShown(controls);
    });
    applyControls();
}

void MainWindow::saveBestTimes() {
    // The copy of a damaged file is there so that nothing is lost; it never stops the save. Where
    // it cannot be made the player hears why, once, and the file is saved all the same.
    if (const std::optional<Message> failure = m_session.keepDamagedBestTimesMessage())
        m_dialogs.showError(this, errorBoxMessageText(*failure));
    m_session.writeBestTimes();
}

void MainWindow::fillBestTimeRows() {
    for (int slot = 1; slot <= BestTimesDialog::kSlots; ++slot)
        showBestTimeRow(slot);
}

// The slot's row as the session records it.
void MainWindow::showBestTimeRow(int slot) {
    const BestTimeRecord& r = m_session.bestTimes()[static_cast<std::size_t>(slot - 1)];
    m_bestTimesDialog->setRow(
        slot, QString::number(r.tiles),
        QString::fromLocal8Bit(formatClock(r.bestTime, m_session.timeFormat().separator)),
        QString::fromLocal8Bit(r.name), QString::fromLocal8Bit(r.comment));
}

void MainWindow::showBestTimeDialog(bool edit) {
    if (!m_bestTimesDialog) return;
    fillBestTimeRows();
    m_bestTimesDialog->setEditLook(edit);
    m_bestTimesDialog->showInFront();
}

void MainWindow::onShowBestTimeTriggered() {
    carryOut(m_session.showBestTimes());
}

void MainWindow::onBestTimeSettingsTriggered() {
    carryOut(m_session.editBestTimes());
}

void MainWindow::onBestTimeRowClicked(int slot) {
    if (!m_session.slotEditable(slot)) return;
    if (!m_dialogs.confirm(m_bestTimesDialog,
                           tr("Are you sure you want to change the grid for which best time is "
                              "stored?\rWARNING: Best time will be restored.")))
        return;
    const int32_t tiles = m_session.bestTimes()[static_cast<std::size_t>(slot - 1)].tiles;
    const QString answer = m_dialogs.inputBox(
        m_bestTimesDialog, tr("Best Time Settings"),
        tr("How many tiles? (%1 to %2)").arg(kMinBestTimeTiles).arg(kMaxBestTimeTiles),
        QString::number(tiles));
    if (!m_session.changeSlotTiles(slot, answer.toLocal8Bit().toStdString())) return;
    showBestTimeRow(slot);
}

bool MainWindow::onBestTimesDialogClosed() {
    m_bestTimesDialog->hideWarning();
    carryOut(m_session.bestTimesDialogClosed());
    return true;
}

} // namespace quilmo
