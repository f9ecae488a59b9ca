// SPDX-License-Identifier: GPL-3.0-or-later
// Moving tiles: a click on a tile next to the blank, an arrow key or a screen reader's press slides
// it in, frame by frame at the speed the speed bar sets; the hand cursor marks the tiles that can
// move.

#include "app/board_widget.h"
#include "app/main_window.h"

#include "board/board_point.h"
#include "board/slide_geometry.h"
#include "runtime/frame_wait.h"

#include <QSlider>

#include <chrono>

namespace quilmo {

namespace {

QRect cellRect(int32_t col, int32_t row, int32_t tw, int32_t th) {
    return {(col - 1) * tw, (row - 1) * th, tw, th};
}

// The board image as the mouse meets it, all in logical pixels.
BoardImage boardImageOf(const ImageView& m_boardView, const Pictures& pictures) {
    return {m_boardView.width(), m_boardView.height(), pictures.width(),
            pictures.height(),   pictures.tileWidth,   pictures.tileHeight};
}

} // namespace

void MainWindow::onBoardPressed(Qt::MouseButton, Qt::KeyboardModifiers, int x, int y) {
    if (m_playback.state() != Playback::State::Idle) return;
    if (const std::optional<Cell> cell =
            movableCellAt(m_board, boardImageOf(*m_boardView, m_pictures), x, y))
        playerMove(*cell);
}

void MainWindow::onArrowKey(Arrow arrow) {
    if (const std::optional<Cell> cell = cellForArrow(m_board, arrow)) playerMove(*cell);
}

void MainWindow::playerMove(Cell cell) {
    // The finished look takes no move: there the board image is disabled, as it is for the mouse.
    // Nor does a board with no picture to show it (a start-up that broke off).
    if (m_playback.state() != Playback::State::Idle || !m_boardView->isEnabled() ||
        m_pictures.isEmpty())
        return;
    if (!isNextToBlank(m_board, cell.col, cell.row)) return;
    const Cell gap{m_board.blankCol, m_board.blankRow};
    slideTile(cell.col, cell.row, gap.col, gap.row);
    m_boardView->reportMove(cell, gap);
    if (m_clock.gameOn()) finishGame();
}

void MainWindow::onBoardHovered(Qt::KeyboardModifiers, int x, int y) {
    const bool movable = m_playback.state() == Playback::State::Idle &&
                         movableCellAt(m_board, boardImageOf(*m_boardView, m_pictures), x, y);
    m_boardView->setCursor(movable ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

void MainWindow::slideTile(int32_t tileCol, int32_t tileRow, int32_t toCol, int32_t toRow) {
    const SlideDirection dir = slideDirection(tileCol, tileRow, toCol, toRow);
    if (!m_pictures.isEmpty() && dir != SlideDirection::None) {
        const int32_t tw = m_pictures.tileWidth;
        const int32_t th = m_pictures.tileHeight;
        const int32_t size = dir == SlideDirection::Down || dir == SlideDirection::Up ? th : tw;
        // Every frame stays within the two cells, so only they are handed over and repainted. The
        // frames are reckoned in logical pixels; drawing maps them to the picture's device pixels.
        const QRect dirty = cellRect(tileCol, tileRow, tw, th) | cellRect(toCol, toRow, tw, th);
        grabTile(m_pictures, tileCol, tileRow);
        FramePacer pacer;
        for (int32_t k = 1; k <= m_slideSteps; ++k) {
            const int32_t off = slideOffset(k, size, m_slideSteps);
            drawSlideFrame(m_pictures,
                           slideFrame(dir, tileCol, tileRow, toCol, toRow, tw, th, off));
            m_boardView->updateRect(m_pictures.shown, dirty);
            // The frame stays on the screen at least this long before the next; a wait that
            // ran long is never made up by a shorter one.
            if (m_slideDelay > 0) pacer.waitFrame(std::chrono::milliseconds(m_slideDelay));
        }
    }
    moveTile(m_board, tileCol, tileRow, toCol, toRow);
}

void MainWindow::onSpeedChanged() {
    const SlideSpeed speed = speedFor(m_speedSlider->value());
    m_slideSteps = speed.steps;
    m_slideDelay = speed.delayMs;
}

} // namespace quilmo
