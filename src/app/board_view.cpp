// SPDX-License-Identifier: GPL-3.0-or-later
// The board as the player sees it: building the picture (numbers or an image file), fitting the
// window to it, the grid lines, the redraw after a mix, the finished look, and the Show Image
// window beside the main window. Sizes are logical pixels; pictures are drawn at the density of
// the screen the main window is on when they are built, and keep it until the next one.

#include "app/board_widget.h"
#include "app/main_window.h"
#include "app/picture_window.h"
#include "app/window_placement.h"

#include "picture/image_file.h"
#include "picture/picture_geometry.h"
#include "runtime/memory.h"

#include <QLabel>
#include <QScrollArea>

#include <algorithm>

namespace quilmo {

namespace {

// Whether a new picture was built or its file failed, what the old picture and the decoder's
// buffers held is free when the building ends.
struct ReleaseFreedMemoryAtEnd {
    ReleaseFreedMemoryAtEnd() = default;
    ReleaseFreedMemoryAtEnd(const ReleaseFreedMemoryAtEnd&) = delete;
    ReleaseFreedMemoryAtEnd& operator=(const ReleaseFreedMemoryAtEnd&) = delete;
    ~ReleaseFreedMemoryAtEnd() { releaseFreedMemory(); }
};

// Device pixels per logical pixel for a picture shown in this window now.
int32_t pictureScaleOf(const QWidget& window) {
    return pictureScaleFor(window.devicePixelRatioF());
}

} // namespace

void MainWindow::makeNumbersPicture() {
    const ReleaseFreedMemoryAtEnd release;
    const QSize client = clientSize();
    quilmo::makeNumbersPicture(m_pictures, board().rows, board().cols, client.width(),
                               client.height(), pictureScaleOf(*this));
    fitWindow();
}

// The picture of the chosen source: the image file or numbered tiles.
void MainWindow::buildPicture() {
    buildPicture(m_session.fileSource());
}

void MainWindow::buildPicture(bool file) {
    if (file)
        loadPicture();
    else
        makeNumbersPicture();
}

void MainWindow::loadPicture() {
    // A file that fails leaves the picture in use untouched.
    const ReleaseFreedMemoryAtEnd release;
    const QSize client = clientSize();
    loadFilePicture(m_pictures, m_session.imageName(), m_session.isJpeg(), board().rows,
                    board().cols, client.width(), client.height(), pictureScaleOf(*this));
    fitWindow();
    m_fileNameLabel->move(m_fileNameLabel->x(), clientSize().height() - 23);
}

void MainWindow::fitWindow() {
    const QSize picture(m_pictures.width(), m_pictures.height());
    m_boardView->resize(picture);
    m_boardView->setPicture(m_pictures.shown);
    m_client->setMinimumSize(picture.width() + 2 * kPictureMargin,
                             picture.height() + 2 * kPictureMargin);
    fitOuterSize();
}

void MainWindow::drawGridLines() {
    quilmo::drawGridLines(m_pictures, board().rows, board().cols);
    m_boardView->setPicture(m_pictures.shown);
    m_boardView->setAccessibleName(
        tr("Board of %1 rows and %2 columns").arg(board().rows).arg(board().cols));
    m_boardView->reportBoardChanged();
}

void MainWindow::redrawBoard() {
    if (m_pictures.isEmpty()) return;
    redrawCells(m_pictures, board());
    m_boardView->setPicture(m_pictures.shown);
    m_boardView->repaint();
    m_boardView->reportBoardChanged();
}

void MainWindow::mixTiles() {
    quilmo::mixTiles(board(), mixMoves(), random());
    redrawBoard();
}

void MainWindow::drawFinishedLook() {
    quilmo::drawFinishedLook(m_pictures.shown, m_boardView->picture());
    m_boardView->update();
}

// ---- Show Image window ----

void MainWindow::showPictureWindow() {
    const QRect area = screenAreaOf(*this);
    move(area.left(), frameGeometry().top());
    m_pictureWindow->setWindowTitle(m_fileNameLabel->text());
    // A window that has never been shown has no frame yet; it will get the same kind of frame as
    // the main window.
    const int frameW = std::max(m_pictureWindow->frameGeometry().width() - m_pictureWindow->width(),
                                frameOf(*this).width());
    const int mainOuterW = frameGeometry().width();
    const ImageWindowSize size =
        imageWindowSize(area.width(), mainOuterW, frameW, m_pictures.width(), m_pictures.height());
    m_pictureWindow->showPicture(m_pictures.source, size.width, size.height);
    // Right of the main window; without room there, at the screen's right edge.
    const int left = std::max(0, std::min(mainOuterW, area.width() - size.width - frameW));
    m_pictureWindow->move(area.left() + left, frameGeometry().top());
    m_pictureWindow->show();
}

} // namespace quilmo
