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

// The application's restore (the main window comes back from being minimised) and the window's
// activation, both told to the session, which judges whether they end a break.
void MainWindow::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::ActivationChange) {
        reportWindowEvent(isActiveWindow() ? GameSession::WindowEvent::Activated
                                           : GameSession::WindowEvent::Deactivated);
        return;
    }
    if (event->type() != QEvent::WindowStateChange) return;
    const auto* change = static_cast<QWindowStateChangeEvent*>(event);
    if (!change->oldState().testFlag(Qt::WindowMinimized) || isMinimized()) return;
    reportWindowEvent(GameSession::WindowEvent::Restored);
}

// Reported at every expose and activation: only a break's end gives the window anything to do.
void MainWindow::reportWindowEvent(GameSession::WindowEvent event) {
    handle([this, event] {
        const Effects effects = m_session.windowEvent(event);
        if (effects.has(Step::EndBreak)) carryOut(effects);
    });
}

// The break is over: the main window leaves the minimised state if the window system has not
// taken it out yet, and the windows the break sent to the task bar come back too.
void MainWindow::comeBackFromBreak() {
    if (isMinimized()) setWindowState(windowState() & ~Qt::WindowMinimized);
    for (const QPointer<QWidget>& window : std::exchange(m_windowsOnBreak, {})) {
        if (!window || !window->isVisible()) continue;
        if (window->isMinimized()) window->showNormal();
        showAgain(*window);
    }
}

// A Wayland window cannot ask to leave the compositor's minimised state, and the compositor
// need not say that it hides a window (Qt may go on taking it for exposed): a window that may
// still be hidden is mapped anew, and so shown again. Only the window with the focus is surely
// on the screen.
void MainWindow::showAgain(QWidget& window) {
    if (QGuiApplication::platformName() != QLatin1String("wayland")) return;
    if (!window.windowHandle()) return;
    if (window.windowHandle()->isExposed() && window.isActiveWindow()) return;
    window.hide();
    window.show();
}

// Seen on the window itself, what the window system did rather than what the game asked of it:
// its own report that the window is minimised (the game's request sets the widget's state at
// once, long before the window has gone), and a compositor that stops showing a minimised window
// and shows it again when the player brings it back.
bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == windowHandle()) {
        if (event->type() == QEvent::Expose) {
            reportWindowEvent(windowHandle()->isExposed() ? GameSession::WindowEvent::ShownAgain
                                                          : GameSession::WindowEvent::Hidden);
        } else if (event->type() == QEvent::WindowStateChange && event->spontaneous() &&
                   windowHandle()->windowStates().testFlag(Qt::WindowMinimized)) {
            reportWindowEvent(GameSession::WindowEvent::Minimised);
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void MainWindow::comeToFront(const QByteArray& activationToken) {
    reportWindowEvent(GameSession::WindowEvent::BroughtToFront);
    // Minimised by hand, without a break, it comes back all the same.
    if (isMinimized()) setWindowState(windowState() & ~Qt::WindowMinimized);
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
