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
        ensureSize(m_picture, picture.width(), picture.height());
        copyPixels(picture, {0, 0, picture.width(), picture.height()}, m_picture, 0, 0);
    }
    update();
}

void ImageView::updateRect(const QImage& picture, const QRect& rect) {
    copyPixels(picture, {rect.left(), rect.top(), rect.right() + 1, rect.bottom() + 1}, m_picture,
               rect.left(), rect.top());
    repaint(rect);
}

void ImageView::paintEvent(QPaintEvent* event) {
    if (m_picture.isNull()) return;
    QPainter painter(this);
    if (m_stretch) {
        painter.drawImage(rect(), m_picture);
    } else {
        const QRect area = event->rect();
        painter.drawImage(area.topLeft(), m_picture, area);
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
