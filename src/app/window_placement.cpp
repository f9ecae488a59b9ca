// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/window_placement.h"

#include "picture/picture_geometry.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace quilmo {

namespace {

// Works out a window's frame size and the free area of its screen, then centres windows there;
// both measurements can come from the owner, the top-level window around the parent.
QWidget* ownerOf(const QWidget& window) {
    return window.parentWidget() ? window.parentWidget()->window() : nullptr;
}

} // namespace

QSize frameOf(const QWidget& window) {
    QSize frame = window.frameGeometry().size() - window.size();
    // With no frame of its own yet, both differences are 0 and the owner's frame stands in.
    if (const QWidget* owner = ownerOf(window); frame.isNull() && owner)
        frame = owner->frameGeometry().size() - owner->size();
    return frame;
}

QRect screenAreaOf(const QWidget& window) {
    const QScreen* s = window.screen();
    // The owner's screen wins over the window's own.
    if (const QWidget* owner = ownerOf(window); owner && owner->screen()) s = owner->screen();
    if (!s) s = QGuiApplication::primaryScreen();
    return s->availableGeometry();
}

void centreWindow(QWidget& window, QSize outer) {
    const QRect area = screenAreaOf(window);
    // The area's origin is added because it need not be 0: beside a 1920-pixel-wide screen it can
    // start at 1920.
    window.move(area.left() + centredPosition(area.width(), outer.width()),
                area.top() + centredPosition(area.height(), outer.height()));
}

} // namespace quilmo
