// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QWidget>

#include <functional>

namespace quilmo {

// An image control: shows its own copy of a picture at one picture pixel per screen pixel, or
// stretched to its size, and reports mouse presses and moves in its own pixel coordinates. Its
// size and coordinates are logical pixels; the picture keeps its device pixels and its device
// pixel ratio, so a picture drawn for the screen's density reaches the screen unscaled.
class ImageView : public QWidget {
    Q_OBJECT
public:
    explicit ImageView(QWidget* parent = nullptr);

    void setStretch(bool stretch) { m_stretch = stretch; }

    // Takes a copy of the picture. Same size as before: the pixels are copied into the buffer it
    // already has, so steady play allocates nothing.
    void setPicture(const QImage& picture);
    // Copies one rectangle of `picture` (same size and ratio as the current one) and repaints it at
    // once. The rectangle is in logical pixels.
    void updateRect(const QImage& picture, const QRect& rect);
    // The control's own copy, for drawing straight onto it.
    QImage& picture() { return m_picture; }
    const QImage& picture() const { return m_picture; }

    std::function<void(Qt::MouseButton, Qt::KeyboardModifiers, int, int)> onMouseDown;
    std::function<void(Qt::KeyboardModifiers, int, int)> onMouseMove;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    QImage m_picture;
    bool m_stretch = false;
};

} // namespace quilmo
