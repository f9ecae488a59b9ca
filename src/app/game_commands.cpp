// SPDX-License-Identifier: GPL-3.0-or-later
// The menu commands that set up a fresh game or change what is played: New, Mix again, the
// picture source, Image's File and Grid; and Help > About. Each but Mix again rebuilds the
// picture, puts the board in solved order and returns the window to the idle state.

#include "app/about_box.h"
#include "app/board_widget.h"
#include "app/captions.h"
#include "app/guard.h"
#include "app/help_window.h"
#include "app/main_window.h"
#include "app/picture_window.h"

#include "runtime/error.h"
#include "runtime/int_conv.h"
#include "runtime/text_util.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTimer>

#include <utility>

namespace quilmo {

void MainWindow::closePictureWindow() {
    if (!m_imageShown) return;
    if (m_pictureWindow) m_pictureWindow->close();
    m_imageShown = false;
}

// The solve in progress or finished is forgotten: no playback, empty labels, the Solve item
// back to its caption and enabled.
void MainWindow::abandonSolve() {
    m_playbackTimer->stop();
    m_playback.abandon();
    m_solveAction->setText(caption::kSolve);
    setSolverCount(QString());
    setSolverText(QString());
}

// The idle state after a fresh board: no timed game, no playback.
void MainWindow::returnToIdle() {
    m_mixAgainAction->setEnabled(true);
    m_solveAction->setEnabled(true);
    abandonSolve();
    stopClock();
    m_boardView->setEnabled(true);
    m_startButton->setText(caption::kStart);
    m_startButton->show();
    m_startButton->setEnabled(true);
}

void MainWindow::onNewTriggered() {
    m_startButton->setText(caption::kClockZero);
    closePictureWindow();
    buildPicture();
    resetBoard(m_board);
    drawGridLines();
    m_optionsMenu->menuAction()->setEnabled(true);
    returnToIdle();
}

void MainWindow::onMixAgainTriggered() {
    m_startButton->setText(caption::kClockZero);
    mixTiles();
    m_solveAction->setEnabled(true);
    stopClock();
    m_startButton->setText(caption::kStart);
    m_startButton->show();
}

void MainWindow::onNumbersSourceTriggered() {
    switchSource(false);
}

void MainWindow::onFileSourceTriggered() {
    switchSource(true);
}

// Both source commands: the same steps around a different picture. A picture that fails to build
// stops the command there, with the tick already moved and the solve forgotten.
void MainWindow::switchSource(bool file) {
    m_startButton->setText(caption::kClockZero);
    closePictureWindow();
    m_numbersSourceAction->setChecked(!file);
    m_fileSourceAction->setChecked(file);
    abandonSolve();
    buildPicture();
    resetBoard(m_board);
    drawGridLines();
    if (file)
        showTitle();
    else
        m_fileNameLabel->hide();
    m_showImageAction->setEnabled(file);
    returnToIdle();
}

void MainWindow::showTitle() {
#ifdef Q_OS_WIN
    // Windows paths may use either separator.
    std::string name = afterLast(afterLast(m_imageName, '\\'), '/');
#else
    std::string name = afterLast(m_imageName, '/');
#endif
    // No file has a name of more than 255 bytes. A longer one comes from a damaged settings file
    // and is shortened, so that the label shows it at once instead of laying out a megabyte.
    if (name.size() > 255) name = shownValue(name);
    m_fileNameLabel->setText(QString::fromLocal8Bit(name));
    m_fileNameLabel->adjustSize();
    m_fileNameLabel->show();
}

void MainWindow::onImageFileTriggered() {
    closePictureWindow();
    const QString chosen = m_dialogs.openPicture(this, QString::fromLocal8Bit(m_imageName));
    usePictureFile(chosen.toLocal8Bit().toStdString());
}

// A picture dropped on the window or handed over by another start: Image's File as if its dialog
// had returned that file.
void MainWindow::pictureChosen(const std::string& path) {
    closePictureWindow();
    usePictureFile(path);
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
    const bool ready = m_optionsMenu->menuAction()->isEnabled() && m_imageFileAction->isEnabled() &&
                       !QApplication::activeModalWidget() && !QApplication::activePopupWidget();
    if (!ready) {
        m_pictureRetry->start();
        return;
    }
    const std::string path = std::exchange(m_pendingPicture, std::nullopt).value();
    guarded(m_dialogs, this, [this, &path] { pictureChosen(path); });
}

// The steps of Image's File once the file is chosen. A picture that fails leaves the game's source
// as it was, so the settings written at exit never name a picture that cannot be opened; the
// steps before the picture build (the clock caption, the solve forgotten) stay done.
void MainWindow::usePictureFile(const std::string& path) {
    const std::string oldName = m_imageName;
    const bool oldJpeg = m_isJpeg;
    const bool oldFile = m_fileSourceAction->isChecked();
    const QString oldTitle = m_fileNameLabel->text();
    const bool oldTitleShown = !m_fileNameLabel->isHidden();
    const bool oldShowImage = m_showImageAction->isEnabled();
    m_imageName = path;
    m_isJpeg = isJpegName(m_imageName);
    showTitle();
    m_showImageAction->setEnabled(true);
    m_numbersSourceAction->setChecked(false);
    m_fileSourceAction->setChecked(true);
    m_startButton->setText(caption::kClockZero);
    abandonSolve();
    try {
        loadPicture();
    } catch (...) {
        m_imageName = oldName;
        m_isJpeg = oldJpeg;
        m_fileSourceAction->setChecked(oldFile);
        m_numbersSourceAction->setChecked(!oldFile);
        m_fileNameLabel->setText(oldTitle);
        m_fileNameLabel->adjustSize();
        m_fileNameLabel->setVisible(oldTitleShown);
        m_showImageAction->setEnabled(oldShowImage);
        throw;
    }
    resetBoard(m_board);
    drawGridLines();
    returnToIdle();
}

void MainWindow::onGridTriggered() {
    auto ask = [this](const QString& prompt, int32_t current) {
        const QString answer = m_dialogs.inputBox(this, QStringLiteral("Grid Settings"), prompt,
                                                  QString::number(current));
        int32_t value = 0;
        const bool valid = tryStrToInt(answer.toLocal8Bit().toStdString(), value) &&
                           value >= kMinSide && value <= kMaxSide;
        return valid ? value : current;
    };
    const int32_t oldRows = m_board.rows;
    const int32_t oldCols = m_board.cols;
    m_board.rows = ask(QStringLiteral("How many lines? (2 to %1)").arg(kMaxSide), m_board.rows);
    m_board.cols = ask(QStringLiteral("How many columns? (2 to %1)").arg(kMaxSide), m_board.cols);
    try {
        buildPicture();
    } catch (...) {
        // The picture in use still fits the old grid: keep the two together.
        m_board.rows = oldRows;
        m_board.cols = oldCols;
        throw;
    }
    m_startButton->setText(caption::kClockZero);
    resetBoard(m_board);
    drawGridLines();
    m_mixMoves = m_board.rows * m_board.cols * 100;
    updateBestTimeBadge();
    returnToIdle();
}

void MainWindow::onAboutTriggered() {
    if (m_aboutBox) m_aboutBox->showCentred();
}

void MainWindow::onHowToPlayTriggered() {
    if (!m_helpWindow) m_helpWindow = new HelpWindow(this);
    m_helpWindow->showHelp(QDir::currentPath());
}

} // namespace quilmo
