// SPDX-License-Identifier: GPL-3.0-or-later
// The start-up sequence that runs when the main window is created, the settings file it reads, and
// the two ways the program ends (closing the main window, Exit), both of which write the settings.

#include "app/board_widget.h"
#include "app/guard.h"
#include "app/main_window.h"
#include "board/slide_geometry.h"
#include "game/settings_file.h"
#include "runtime/error.h"
#include "runtime/memory.h"
#include "runtime/temporary_file.h"
#include "runtime/text_util.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QLabel>
#include <QSlider>
#include <QThread>
#include <QTime>

#include <chrono>

namespace quilmo {

namespace {

// Grid of a start-up that stopped before a valid size was read: the default board.
constexpr int32_t kFallbackSide = 4;

// When this process started, near enough: taken as the program is loaded. A save's new file
// written before then was left by a game that ended in the middle of saving.
const std::chrono::system_clock::time_point kProgramLoaded = std::chrono::system_clock::now();

} // namespace

void MainWindow::prepareGame() {
    keepLargeBlocksMapped();
    // The game's files are in the folder it runs in; so are the new files of its saves.
    removeLeftoverTemporaries(".", kProgramLoaded);
    if (!guarded(m_dialogs, nullptr, [this] { startUp(); })) ensureUsableBoard();
}

void MainWindow::startUp() {
    readSettings();
    try {
        loadBestTimesFile(std::string(kBestTimesFileName), m_timeFormat, m_bestTimes);
    } catch (const QuilmoError&) {
        // What could not be read may still hold good records; the first save keeps a copy.
        m_backUpBestTimes = true;
        throw;
    }
    // At start-up the indicator is only ever shown: it starts hidden, and a grid without a slot
    // leaves it so.
    if (hasBestTimeFor(m_bestTimes, m_board.rows * m_board.cols)) m_bestTimeBadge->show();
    m_mixMoves = m_board.rows * m_board.cols * m_board.rows * m_board.cols;
    seedRandom();
    buildPicture();
    resetBoard(m_board);
    drawGridLines();
    m_playback.abandon();
    m_imageShown = false;
    m_boardView->setEnabled(true);
    m_solveAction->setEnabled(true);
    m_clock.stop();
    m_restoreBound = true;
}

void MainWindow::readSettings() {
    SettingsValues read;
    // The lines before a failing one stay in effect: apply what was read, then let the error go on.
    const auto apply = [&] {
        if (read.linesRead < 2) return;
        m_imageName = read.imageName;
        m_numbersSourceAction->setChecked(!read.fileMode);
        m_fileSourceAction->setChecked(read.fileMode);
        if (read.fileMode)
            showTitle();
        else
            m_fileNameLabel->hide();
        m_showImageAction->setEnabled(read.fileMode);
        m_isJpeg = isJpegName(m_imageName);
        if (read.linesRead >= 3) m_board.rows = read.rows;
        if (read.linesRead >= 4) m_board.cols = read.cols;
        if (read.linesRead < 5) return;
        m_speedSlider->setValue(read.speedPosition);
        const SlideSpeed speed = speedFor(m_speedSlider->value());
        m_slideSteps = speed.steps;
        m_slideDelay = speed.delayMs;
    };
    try {
        readSettingsFile(std::string(kSettingsFileName), read);
    } catch (const QuilmoError&) {
        apply();
        throw;
    }
    apply();
}

// A start-up that stopped early leaves whatever it had read. Whatever that was, the board gets a
// valid grid in solved order, so every command that stays enabled works on a real position.
void MainWindow::ensureUsableBoard() {
    if (m_board.rows < kMinSide || m_board.rows > kMaxSide) m_board.rows = kFallbackSide;
    if (m_board.cols < kMinSide || m_board.cols > kMaxSide) m_board.cols = kFallbackSide;
    resetBoard(m_board);
    if (!m_seeded) seedRandom();
    // The restore is bound all the same: a game set up later and put on a break with Start must count on
    // when the program comes back, or its finish would record only the time before the break.
    m_restoreBound = true;
}

void MainWindow::seedRandom() {
    m_random.seed(m_seed ? *m_seed
                         : static_cast<uint32_t>(QTime::currentTime().msecsSinceStartOfDay()));
    m_seeded = true;
}

void MainWindow::saveSettings() {
    writeFileReplacing(std::string(kSettingsFileName),
                       settingsText(m_fileSourceAction->isChecked(), m_imageName, m_board.rows,
                                    m_board.cols, m_speedSlider->value()));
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
