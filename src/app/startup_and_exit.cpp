// SPDX-License-Identifier: GPL-3.0-or-later
// The start-up that runs when the main window is created, and the two ways the program ends
// (closing the main window, Exit), both of which write the settings.

#include "app/guard.h"
#include "app/main_window.h"
#include "runtime/memory.h"
#include "runtime/temporary_file.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QThread>

#include <chrono>

namespace quilmo {

namespace {

// When this process started, near enough: taken as the program is loaded. A save's new file
// written before then was left by a game that ended in the middle of saving.
const std::chrono::system_clock::time_point kProgramLoaded = std::chrono::system_clock::now();

} // namespace

void MainWindow::startGame() {
    keepLargeBlocksMapped();
    // The game's files are in the folder it runs in; so are the new files of its saves.
    removeLeftoverTemporaries(".", kProgramLoaded);
    if (guarded(m_dialogs, nullptr, [this] { carryOut(m_session.startUp()); })) return;
    // Whatever the start-up read before it broke off stays in effect, on a playable board.
    m_session.ensureUsableBoard();
    applyControls();
}

void MainWindow::saveSettings() {
    m_session.writeSettings();
}

void MainWindow::closeEvent(QCloseEvent* event) {
    if (m_exiting) {
        event->accept();
        return;
    }
    if (!guarded(m_dialogs, this, [this] { saveSettings(); })) {
        event->ignore();
        return;
    }
    event->accept();
    // The main window's end is the program's end, even with the picture window still open.
    m_exiting = true;
    endEventLoop();
}

void MainWindow::onExitTriggered() {
    if (!guarded(m_dialogs, this, [this] { saveSettings(); })) return;
    // Ends the event loop without closing the windows, so the settings are written only once.
    m_exiting = true;
    endEventLoop();
}

// Ends the event loop once control is back in it. Without a running loop (a window driven by a
// test) there is nothing to end, and a pending exit would end the next loop at once instead.
void MainWindow::endEventLoop() {
    if (QThread::currentThread()->loopLevel() > 0) QCoreApplication::exit(0);
}

} // namespace quilmo
