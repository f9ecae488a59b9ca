// SPDX-License-Identifier: GPL-3.0-or-later
// The menu commands, each handed to the session with the answers its dialogs got: New, Mix again,
// Solve, the picture source, Image's File, Grid, Show Image; and Help's two windows.

#include "app/about_box.h"
#include "app/guard.h"
#include "app/help_window.h"
#include "app/main_window.h"

#include <QApplication>
#include <QDir>
#include <QTimer>

#include <utility>

namespace quilmo {

void MainWindow::onNewTriggered() {
    carryOut(m_session.newGame());
}

void MainWindow::onMixAgainTriggered() {
    carryOut(m_session.mixAgain());
}

void MainWindow::onSolveTriggered() {
    carryOut(m_session.pressSolve());
}

void MainWindow::onPlaybackTick() {
    carryOut(m_session.playbackTick());
}

void MainWindow::onNumbersSourceTriggered() {
    carryOut(m_session.chooseSource(false));
}

void MainWindow::onFileSourceTriggered() {
    carryOut(m_session.chooseSource(true));
}

void MainWindow::onImageFileTriggered() {
    carryOut(m_session.closePictureWindow());
    const std::string current = m_session.imageName();
    const QString shown = QString::fromLocal8Bit(current);
    const QString chosen = m_dialogs.openPicture(this, shown);
    // The dialog speaks text, from which a name that is not valid UTF-8 does not come back whole:
    // the current picture given back (Cancel, or chosen again) keeps its own bytes.
    usePictureFile(chosen == shown ? current : chosen.toLocal8Bit().toStdString());
}

// A picture dropped on the window or handed over by another start: Image's File as if its dialog
// had returned that file.
void MainWindow::pictureChosen(const std::string& path) {
    carryOut(m_session.closePictureWindow());
    usePictureFile(path);
}

void MainWindow::usePictureFile(const std::string& path) {
    carryOut(m_session.useImageFile(path));
}

void MainWindow::openPictureWhenReady(const std::string& path) {
    m_pendingPicture = path;
    // From the event loop, never from inside the handler or start-up step that is running now.
    QTimer::singleShot(0, this, &MainWindow::openWaitingPicture);
}

void MainWindow::openWaitingPicture() {
    if (!m_pendingPicture) return;
    // Image's File is out of reach during a solve, and a message box or dialog that is open
    // waits for its answer first: try again a little later.
    const bool ready = m_session.controls().optionsEnabled && !QApplication::activeModalWidget() &&
                       !QApplication::activePopupWidget();
    if (!ready) {
        m_pictureRetry->start();
        return;
    }
    const std::string path = std::exchange(m_pendingPicture, std::nullopt).value();
    guarded(m_dialogs, this, [this, &path] { pictureChosen(path); });
}

void MainWindow::onGridTriggered() {
    auto ask = [this](const QString& prompt, int32_t current) {
        return m_dialogs
            .inputBox(this, tr("Grid Settings"), prompt, QString::number(current))
            .toLocal8Bit()
            .toStdString();
    };
    const std::string rows =
        ask(tr("How many lines? (2 to %1)").arg(kMaxSide), board().rows);
    const std::string cols =
        ask(tr("How many columns? (2 to %1)").arg(kMaxSide), board().cols);
    carryOut(m_session.changeGrid(rows, cols));
}

void MainWindow::onShowImageTriggered() {
    if (m_pictureWindow) carryOut(m_session.showImage());
}

void MainWindow::onPictureWindowClosed() {
    centreOnScreen();
    m_session.pictureWindowClosed();
}

void MainWindow::onAboutTriggered() {
    if (m_aboutBox) m_aboutBox->showCentred();
}

void MainWindow::onHowToPlayTriggered() {
    if (!m_helpWindow) m_helpWindow = new HelpWindow(this);
    m_helpWindow->showHelp(QDir::currentPath());
}

} // namespace quilmo
