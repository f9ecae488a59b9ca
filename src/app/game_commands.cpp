// SPDX-License-Identifier: GPL-3.0-or-later
// The menu commands that set up a fresh game or change what is played: New, Mix again, the
// picture source, Image's File and Grid; and Help > About. Each but Mix again rebuilds the
// picture, puts the board in solved order and returns the window to the idle state.

#include "app/about_box.h"
#include "app/board_widget.h"
#include "app/captions.h"
#include "app/guard.h"
#include "app/help_form.h"
#include "app/image_form.h"
#include "app/main_window.h"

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

void TForm1::closeImageForm() {
    if (!m_imageShown) return;
    if (m_imageForm) m_imageForm->close();
    m_imageShown = false;
}

// The solve in progress or finished is forgotten: no playback, empty labels, the Solve item
// back to its caption and enabled.
void TForm1::abandonSolve() {
    mvtm->stop();
    m_playback.abandon();
    Solve->setText(caption::kSolve);
    setSolverCount(QString());
    setSolverText(QString());
}

// The idle state after a fresh board: no timed game, no playback.
void TForm1::returnToIdle() {
    Mix->setEnabled(true);
    Solve->setEnabled(true);
    abandonSolve();
    stopClock();
    im->setEnabled(true);
    tml->setText(caption::kStart);
    tml->show();
    tml->setEnabled(true);
}

void TForm1::newClick() {
    tml->setText(caption::kClockZero);
    closeImageForm();
    buildPicture();
    resetBoard(m_board);
    drawGridLines();
    Options->menuAction()->setEnabled(true);
    returnToIdle();
}

void TForm1::MixClick() {
    tml->setText(caption::kClockZero);
    mixTiles();
    Solve->setEnabled(true);
    stopClock();
    tml->setText(caption::kStart);
    tml->show();
}

void TForm1::NumbersClick() {
    switchSource(false);
}

void TForm1::fromFileClick() {
    switchSource(true);
}

// Both source commands: the same steps around a different picture. A picture that fails to build
// stops the command there, with the tick already moved and the solve forgotten.
void TForm1::switchSource(bool file) {
    tml->setText(caption::kClockZero);
    closeImageForm();
    Numbers->setChecked(!file);
    fromFile->setChecked(file);
    abandonSolve();
    buildPicture();
    resetBoard(m_board);
    drawGridLines();
    if (file)
        showTitle();
    else
        titlel->hide();
    ShowImage->setEnabled(file);
    returnToIdle();
}

void TForm1::showTitle() {
#ifdef Q_OS_WIN
    // Windows paths may use either separator.
    std::string name = afterLast(afterLast(m_imageName, '\\'), '/');
#else
    std::string name = afterLast(m_imageName, '/');
#endif
    // No file has a name of more than 255 bytes. A longer one comes from a damaged settings file
    // and is shortened, so that the label shows it at once instead of laying out a megabyte.
    if (name.size() > 255) name = shownValue(name);
    titlel->setText(QString::fromLocal8Bit(name));
    titlel->adjustSize();
    titlel->show();
}

void TForm1::ImageFileClick() {
    closeImageForm();
    const QString chosen = m_dialogs.openPicture(this, QString::fromLocal8Bit(m_imageName));
    usePictureFile(chosen.toLocal8Bit().toStdString());
}

// A picture dropped on the window or handed over by another start: Image's File as if its dialog
// had returned that file.
void TForm1::pictureChosen(const std::string& path) {
    closeImageForm();
    usePictureFile(path);
}

void TForm1::openPictureWhenReady(const std::string& path) {
    m_pendingPicture = path;
    // From the event loop, never from inside the handler or start-up step that is running now.
    QTimer::singleShot(0, this, &TForm1::openWaitingPicture);
}

void TForm1::openWaitingPicture() {
    if (!m_pendingPicture) return;
    // Image's File is out of reach during a solve, and a message box or dialog that is open
    // waits for its answer first: try again a little later.
    const bool ready = Options->menuAction()->isEnabled() && ImageFile->isEnabled() &&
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
void TForm1::usePictureFile(const std::string& path) {
    const std::string oldName = m_imageName;
    const bool oldJpeg = m_isJpeg;
    const bool oldFile = fromFile->isChecked();
    const QString oldTitle = titlel->text();
    const bool oldTitleShown = !titlel->isHidden();
    const bool oldShowImage = ShowImage->isEnabled();
    m_imageName = path;
    m_isJpeg = isJpegName(m_imageName);
    showTitle();
    ShowImage->setEnabled(true);
    Numbers->setChecked(false);
    fromFile->setChecked(true);
    tml->setText(caption::kClockZero);
    abandonSolve();
    try {
        loadPicture();
    } catch (...) {
        m_imageName = oldName;
        m_isJpeg = oldJpeg;
        fromFile->setChecked(oldFile);
        Numbers->setChecked(!oldFile);
        titlel->setText(oldTitle);
        titlel->adjustSize();
        titlel->setVisible(oldTitleShown);
        ShowImage->setEnabled(oldShowImage);
        throw;
    }
    resetBoard(m_board);
    drawGridLines();
    returnToIdle();
}

void TForm1::GridClick() {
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
    tml->setText(caption::kClockZero);
    resetBoard(m_board);
    drawGridLines();
    m_mixMoves = m_board.rows * m_board.cols * 100;
    updateClim();
    returnToIdle();
}

void TForm1::AboutClick() {
    if (m_aboutBox) m_aboutBox->showCentred();
}

void TForm1::HowToPlayClick() {
    if (!m_helpForm) m_helpForm = new THelpForm(this);
    m_helpForm->showHelp(QDir::currentPath());
}

} // namespace quilmo
