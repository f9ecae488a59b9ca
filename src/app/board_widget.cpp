// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/board_widget.h"

#include "app/board_accessible.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QRegion>

namespace quilmo {

namespace {

// A ring in the board's parent, behind the board and just outside the picture, so the picture's
// own pixels never change with the focus. Filled rectangles on whole logical pixels stay crisp at
// every scale factor.
class FocusFrame final : public QWidget {
public:
    explicit FocusFrame(QWidget* parent) : QWidget(parent) {
        setObjectName(QStringLiteral("imFocus"));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
        hide();
    }

protected:
    // Only the ring is the frame's: the board's own repaints inside it never reach it.
    void resizeEvent(QResizeEvent*) override {
        const int t = BoardWidget::kFrameWidth;
        setMask(QRegion(rect()) - QRegion(rect().adjusted(t, t, -t, -t)));
    }
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        const QColor colour = palette().color(QPalette::Active, QPalette::Highlight);
        const int w = width();
        const int h = height();
        const int t = BoardWidget::kFrameWidth;
        painter.fillRect(0, 0, w, t, colour);
        painter.fillRect(0, h - t, w, t, colour);
        painter.fillRect(0, t, t, h - 2 * t, colour);
        painter.fillRect(w - t, t, t, h - 2 * t, colour);
    }
};

std::optional<Arrow> arrowOf(int key) {
    switch (key) {
    case Qt::Key_Left:
        return Arrow::Left;
    case Qt::Key_Right:
        return Arrow::Right;
    case Qt::Key_Up:
        return Arrow::Up;
    case Qt::Key_Down:
        return Arrow::Down;
    default:
        return std::nullopt;
    }
}

} // namespace

BoardWidget::BoardWidget(QWidget* parent) : ImageView(parent) {
    setFocusPolicy(Qt::StrongFocus);
    if (parent) {
        m_focusFrame = new FocusFrame(parent);
        m_focusFrame->lower();
    }
}

void BoardWidget::requestPress(Cell cell) {
    // A screen reader waits for the answer to its request; a slide or a finishing message box
    // must not hold it, so the press runs from the event loop, as a click does.
    QMetaObject::invokeMethod(
        this,
        [this, cell] {
            if (onPress) onPress(cell);
        },
        Qt::QueuedConnection);
}

void BoardWidget::reportMove(Cell from, Cell to) {
    m_lastMove = {m_board ? m_board->at(to.row, to.col) : 0, from, to};
    if (listening()) notifyBoardMove(*this, from, to);
}

void BoardWidget::reportBoardChanged() {
    m_lastMove = {};
    if (listening()) notifyBoardChanged(*this);
}

void BoardWidget::keyPressEvent(QKeyEvent* event) {
    const std::optional<Arrow> arrow =
        event->modifiers() & ~Qt::KeypadModifier ? std::nullopt : arrowOf(event->key());
    if (!arrow) {
        ImageView::keyPressEvent(event);
        return;
    }
    // Taken even when no tile lies on that side: an arrow on the board never scrolls or moves
    // anything else.
    event->accept();
    if (onArrow) onArrow(*arrow);
}

// A click gives the board the keyboard, whatever the click does to the tiles.
void BoardWidget::mousePressEvent(QMouseEvent* event) {
    if (isEnabled()) setFocus(Qt::MouseFocusReason);
    ImageView::mousePressEvent(event);
}

void BoardWidget::focusInEvent(QFocusEvent* event) {
    ImageView::focusInEvent(event);
    if (m_focusFrame) {
        placeFocusFrame();
        m_focusFrame->show();
    }
}

void BoardWidget::focusOutEvent(QFocusEvent* event) {
    ImageView::focusOutEvent(event);
    if (m_focusFrame) m_focusFrame->hide();
}

void BoardWidget::moveEvent(QMoveEvent* event) {
    ImageView::moveEvent(event);
    placeFocusFrame();
}

void BoardWidget::resizeEvent(QResizeEvent* event) {
    ImageView::resizeEvent(event);
    placeFocusFrame();
}

void BoardWidget::placeFocusFrame() {
    if (!m_focusFrame) return;
    const int out = kFrameGap + kFrameWidth;
    m_focusFrame->setGeometry(geometry().adjusted(-out, -out, out, out));
}

} // namespace quilmo
