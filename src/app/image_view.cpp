// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/image_view.h"

#include "picture/pictures.h"

#include <QMouseEvent>
#include <QPainter>

namespace quilmo {

ImageView::ImageView(QWidget* parent) : QWidget(parent) {
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent, false);
}

void ImageView::setPicture(const QImage& picture) {
    if (picture.isNull()) {
        m_picture = QImage();
    } else {
        ensureSize(m_picture, picture.width(), picture.height(), picture.devicePixelRatio());
        copyPixels(picture, {0, 0, picture.width(), picture.height()}, m_picture, 0, 0);
    }
    update();
}

void ImageView::updateRect(const QImage& picture, const QRect& rect) {
    const int32_t scale = qRound(m_picture.devicePixelRatio());
    const Rect area =
        deviceRect({rect.left(), rect.top(), rect.right() + 1, rect.bottom() + 1}, scale);
    copyPixels(picture, area, m_picture, area.left, area.top);
    // Drawn one to one, the picture covers every pixel of a rectangle inside it, so what lies
    // under the control need not be painted first: for this repaint the control says it is
    // opaque, which spares the window's background under it on every frame of a slide.
    const bool covers = !m_picture.isNull() && !m_stretch &&
                        m_picture.devicePixelRatio() == devicePixelRatioF() &&
                        QRect(QPoint(0, 0), m_picture.deviceIndependentSize().toSize())
                            .contains(rect);
    const bool opaque = testAttribute(Qt::WA_OpaquePaintEvent);
    if (covers && !opaque) setAttribute(Qt::WA_OpaquePaintEvent, true);
    repaint(rect);
    if (covers && !opaque) setAttribute(Qt::WA_OpaquePaintEvent, false);
}

void ImageView::paintEvent(QPaintEvent* event) {
    if (m_picture.isNull()) return;
    QPainter painter(this);
    const qreal ratio = m_picture.devicePixelRatio();
    if (ratio != devicePixelRatioF()) {
        // A screen of another density (a fractional one, or another screen than the picture was
        // drawn for): the whole picture scaled to it, smoothly, the paint event's region clipping
        // it. Drawing only the region would scale its edges apart from their neighbours.
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        const QRectF target =
            m_stretch ? QRectF(rect()) : QRectF(QPointF(0, 0), m_picture.deviceIndependentSize());
        painter.drawImage(target, m_picture);
    } else if (m_stretch) {
        painter.drawImage(rect(), m_picture);
    } else {
        // One picture pixel to one screen pixel: only the area to paint, taken in device pixels.
        const QRect area = event->rect();
        const QRectF from(area.x() * ratio, area.y() * ratio, area.width() * ratio,
                          area.height() * ratio);
        painter.drawImage(area.topLeft(), m_picture, from);
    }
}

void ImageView::mousePressEvent(QMouseEvent* event) {
    if (onMouseDown) {
        const QPoint p = event->position().toPoint();
        onMouseDown(event->button(), event->modifiers(), p.x(), p.y());
    }
}

// A fast second click is still a click on a tile.
void ImageView::mouseDoubleClickEvent(QMouseEvent* event) {
    mousePressEvent(event);
}

void ImageView::mouseMoveEvent(QMouseEvent* event) {
    if (onMouseMove) {
        const QPoint p = event->position().toPoint();
        onMouseMove(event->modifiers(), p.x(), p.y());
    }
}

} // namespace quilmo
