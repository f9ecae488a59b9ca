// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's life among the other windows: its first showing, the end of a break by Start
// (however the window system reports it), coming to the front for another start of the game, a
// picture dropped on it, and its geometry.

#include "app/main_window.h"

#include "app/window_placement.h"
#include "picture/picture_geometry.h"
#include "runtime/text_util.h"

#include <QApplication>
#include <QDropEvent>
#include <QMenuBar>
#include <QMimeData>
#include <QTimer>
#include <QUrl>
#include <QWindow>
#include <QWindowStateChangeEvent>

#include <utility>

namespace quilmo {

void MainWindow::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (m_shownOnce) return;
    m_shownOnce = true;
    if (windowHandle()) windowHandle()->installEventFilter(this);
    // The first picture was fitted before the window had a frame; once the window system has
    // framed it, fit the outer size and the centring again with the real frame.
    QTimer::singleShot(kFrameSettleMs, this, [this] {
        if (!m_pictures.isEmpty() && frameOf(*this) != QSize(0, 0)) fitOuterSize();
    });
}

// The application's restore: the main window comes back from being minimised.
void MainWindow::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::ActivationChange) {
        if (isActiveWindow()) backWithoutRestore();
        return;
    }
    if (event->type() != QEvent::WindowStateChange) return;
    const auto* change = static_cast<QWindowStateChangeEvent*>(event);
    if (!change->oldState().testFlag(Qt::WindowMinimized) || isMinimized()) return;
    restoreAfterBreak();
}

// The windows a break sent to the task bar with the main window come back too, and the clock goes
// on.
void MainWindow::restoreAfterBreak() {
    m_onBreak = false;
    m_hiddenSinceBreak = false;
    for (const QPointer<QWidget>& window : std::exchange(m_windowsOnBreak, {})) {
        if (!window || !window->isVisible()) continue;
        if (window->isMinimized()) window->showNormal();
        showAgain(*window);
    }
    handle([this] { onRestored(); });
}

// A Wayland window cannot ask to leave the compositor's minimised state; one the compositor
// keeps hidden is mapped anew, and so shown again.
void MainWindow::showAgain(QWidget& window) {
    if (QGuiApplication::platformName() != QLatin1String("wayland")) return;
    if (!window.windowHandle() || window.windowHandle()->isExposed()) return;
    window.hide();
    window.show();
}

void MainWindow::backWithoutRestore() {
    if (!m_onBreak) return;
    // Still minimised as far as the window knows: leaving that state is the restore itself.
    if (isMinimized())
        setWindowState(windowState() & ~Qt::WindowMinimized);
    else
        restoreAfterBreak();
}

// Seen on the window itself: a compositor that hides a minimised window stops showing it, and
// shows it again when the player brings it back.
bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Expose && watched == windowHandle() && m_onBreak) {
        if (!windowHandle()->isExposed())
            m_hiddenSinceBreak = true;
        else if (m_hiddenSinceBreak)
            backWithoutRestore();
    }
    return QMainWindow::eventFilter(watched, event);
}

void MainWindow::comeToFront(const QByteArray& activationToken) {
    if (isMinimized())
        setWindowState(windowState() & ~Qt::WindowMinimized);
    else
        backWithoutRestore();
    showAgain(*this);
    show();
    raise();
    // Qt's Wayland plugin, where it speaks the desktop's activation protocol, passes the token
    // in XDG_ACTIVATION_TOKEN to the compositor with the request to activate.
    if (!activationToken.isEmpty() && QGuiApplication::platformName() == QLatin1String("wayland"))
        qputenv("XDG_ACTIVATION_TOKEN", activationToken);
    activateWindow();
}

// ---- A picture dropped on the window ----

std::optional<std::string> MainWindow::droppablePicture(const QMimeData* data) const {
    // Only while Image's File could be chosen: never during a solve.
    if (!data || !m_session.controls().optionsEnabled) return {};
    const QList<QUrl> urls = data->urls();
    if (urls.size() != 1 || !urls.front().isLocalFile()) return {};
    // The name's own bytes, from the URL's percent-encoding: a name that is not valid UTF-8 would
    // not come back from a round trip through text.
    const QUrl& url = urls.front();
    std::string path;
    if (!url.host().isEmpty() && url.host() != QLatin1String("localhost"))
        path = "//" + url.host(QUrl::FullyEncoded).toStdString();
    path += QByteArray::fromPercentEncoding(url.path(QUrl::FullyEncoded).toLatin1()).toStdString();
    if (!isPictureFileName(path)) return {};
    return path;
}

void MainWindow::dragEnterEvent(QDragEnterEvent* event) {
    if (droppablePicture(event->mimeData()))
        event->acceptProposedAction();
    else
        event->ignore();
}

void MainWindow::dragMoveEvent(QDragMoveEvent* event) {
    if (droppablePicture(event->mimeData()))
        event->acceptProposedAction();
    else
        event->ignore();
}

void MainWindow::dropEvent(QDropEvent* event) {
    const std::optional<std::string> path = droppablePicture(event->mimeData());
    if (!path) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
    handle([this, &path] { pictureChosen(*path); });
}

// ---- Geometry of the window ----

int MainWindow::menuBarHeight() const {
    return menuBar()->sizeHint().height();
}

QSize MainWindow::clientSize() const {
    return size() - QSize(0, menuBarHeight());
}

void MainWindow::setClientSize(int width, int height) {
    resize(width, height + menuBarHeight());
}

void MainWindow::centreOnScreen() {
    centreWindow(*this, frameGeometry().size());
}

// Outer size and place for the picture in `shown`: the client area is the picture with its
// margins, held within the smallest window and the screen, and centred.
void MainWindow::fitOuterSize() {
    const QRect area = screenAreaOf(*this);
    const QSize extra = frameOf(*this);
    const WindowFit fit =
        fitWindowGeometry(m_pictures.width(), m_pictures.height(), extra.width(),
                          extra.height() + menuBarHeight(), area.width(), area.height());
    setClientSize(fit.clientW, fit.clientH);
    move(area.left() + fit.left, area.top() + fit.top);
}

} // namespace quilmo
