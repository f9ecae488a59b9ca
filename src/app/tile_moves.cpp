// SPDX-License-Identifier: GPL-3.0-or-later
// Moving tiles: a click on a tile next to the gap, an arrow key or a screen reader's press is a
// move for the session; a move it takes slides in, frame by frame at the speed the speed bar
// sets. The hand cursor marks the tiles that can move.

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
BoardImage boardImageOf(const ImageView& view, const Pictures& pictures) {
    return {view.width(),      view.height(),      pictures.width(),
            pictures.height(), pictures.tileWidth, pictures.tileHeight};
}

} // namespace

void MainWindow::onBoardPressed(Qt::MouseButton, Qt::KeyboardModifiers, int x, int y) {
    if (!m_session.takesMoves()) return;
    if (const std::optional<Cell> cell =
            movableCellAt(board(), boardImageOf(*m_boardView, m_pictures), x, y))
        playerMove(*cell);
}

void MainWindow::onArrowKey(Arrow arrow) {
    if (const std::optional<Cell> cell = cellForArrow(board(), arrow)) playerMove(*cell);
}

void MainWindow::playerMove(Cell cell) {
    carryOut(m_session.playerMove(cell));
}

void MainWindow::onBoardHovered(Qt::KeyboardModifiers, int x, int y) {
    const bool movable = m_session.takesMoves() &&
                         movableCellAt(board(), boardImageOf(*m_boardView, m_pictures), x, y);
    m_boardView->setCursor(movable ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

void MainWindow::slideTile(int32_t tileCol, int32_t tileRow, int32_t toCol, int32_t toRow) {
    moveTile(board(), tileCol, tileRow, toCol, toRow);
    animateSlide({tileCol, tileRow}, {toCol, toRow});
}

// The board already holds the move; the picture catches up with it.
void MainWindow::animateSlide(Cell from, Cell to) {
    const SlideDirection dir = slideDirection(from.col, from.row, to.col, to.row);
    if (m_pictures.isEmpty() || dir == SlideDirection::None) return;
    const int32_t tw = m_pictures.tileWidth;
    const int32_t th = m_pictures.tileHeight;
    const int32_t size = dir == SlideDirection::Down || dir == SlideDirection::Up ? th : tw;
    // Every frame stays within the two cells. The first hands both of them over and repaints
    // them; after it, a frame changes only the tile's last place and its new one (the strip it
    // leaves white lies in the last), so only their union is handed over and repainted. The
    // frames are reckoned in logical pixels; drawing maps them to the picture's device pixels.
    QRect dirty = cellRect(from.col, from.row, tw, th) | cellRect(to.col, to.row, tw, th);
    grabTile(m_pictures, from.col, from.row);
    const int32_t steps = m_session.slideSteps();
    const int32_t delay = m_session.slideDelay();
    FramePacer pacer;
    QRect last;
    int32_t lastOff = 0;
    for (int32_t k = 1; k <= steps; ++k) {
        const int32_t off = slideOffset(k, size, steps);
        // A slide of more frames than pixels has frames where the tile stays put: such a frame
        // is the last one again, already on the screen, so only its pause is kept.
        if (k == 1 || off != lastOff) {
            const SlideFrame frame =
                slideFrame(dir, from.col, from.row, to.col, to.row, tw, th, off);
            drawSlideFrame(m_pictures, frame);
            const QRect tile(frame.tile.left, frame.tile.top, frame.tile.width(),
                             frame.tile.height());
            if (k > 1) dirty = last | tile;
            last = tile;
            m_boardView->updateRect(m_pictures.shown, dirty);
        }
        lastOff = off;
        // The frame stays on the screen at least this long before the next; a wait that ran
        // long is never made up by a shorter one.
        if (delay > 0) pacer.waitFrame(std::chrono::milliseconds(delay));
    }
}

void MainWindow::onSpeedChanged() {
    m_session.setSpeed(m_speedSlider->value());
}

} // namespace quilmo
