// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/board_widget.h"

#include "app/board_accessible.h"
#include "app/message_text.h"
#include "app/object_names.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QRegion>

namespace quilmo {

namespace {

// A ring of the frame's width in the highlight colour. Filled rectangles on whole logical pixels
// stay crisp at every scale factor, and the mask keeps the inside free for what lies under it.
class HighlightRing : public QWidget {
public:
    HighlightRing(QWidget* parent, const char* name) : QWidget(parent) {
        setObjectName(QString::fromLatin1(name));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
        hide();
    }

protected:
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

// The focus frame: a ring in the board's parent, behind the board and just outside the picture,
// so the picture's own pixels never change with the focus.
class FocusFrame final : public HighlightRing {
public:
    explicit FocusFrame(QWidget* parent) : HighlightRing(parent, object_name::kBoardFocus) {}
};

// The reading cursor's outline: a ring on the cell's own border, in a child above the picture, so
// the picture itself is never drawn on and the ring goes with a hide.
class CursorOutline final : public HighlightRing {
public:
    explicit CursorOutline(QWidget* parent) : HighlightRing(parent, object_name::kBoardCursor) {}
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
    m_cursorOutline = new CursorOutline(this);
    m_typingClock.start();
    m_speech.setPhrases(translatedSpeechPhrases());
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
    followGap();
    if (listening()) notifyBoardMove(*this, from, to);
}

void BoardWidget::reportBoardChanged() {
    m_lastMove = {};
    followGap();
    if (listening()) notifyBoardChanged(*this);
}

// The cursor goes back to the gap, unseen, and the gap speaks of the move again.
void BoardWidget::followGap() {
    if (m_board) m_speech.followGap(*m_board);
    if (!m_said.isEmpty()) m_said.clear();
    if (!m_cursorOutline->isHidden()) m_cursorOutline->hide();
}

void BoardWidget::say(std::string_view text) {
    m_said = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    if (listening()) notifyBoardSpeech(*this);
}

void BoardWidget::showCursor() {
    if (!m_board || !isValidGrid(m_board->rows, m_board->cols) || !m_speech.walked()) return;
    const Cell c = m_speech.cursor();
    const int w = width();
    const int h = height();
    const int left = (c.col - 1) * w / m_board->cols;
    const int top = (c.row - 1) * h / m_board->rows;
    m_cursorOutline->setGeometry(left, top, c.col * w / m_board->cols - left,
                                 c.row * h / m_board->rows - top);
    m_cursorOutline->show();
}

void BoardWidget::pressCursorCell() {
    const BoardSpeech::Press press = m_speech.press(*m_board);
    if (press.move) {
        // As a click on that tile: the window judges it, and the move speaks for itself.
        if (onPress) onPress(*press.move);
    } else {
        say(press.why);
    }
}

bool BoardWidget::readingKey(const QKeyEvent& event) {
    if (!m_board || !isValidGrid(m_board->rows, m_board->cols)) return false;
    const Qt::KeyboardModifiers mods = event.modifiers() & ~Qt::KeypadModifier;
    const int key = event.key();
    if (mods == Qt::ShiftModifier) {
        const std::optional<Arrow> arrow = arrowOf(key);
        if (!arrow) return false;
        say(m_speech.step(*m_board, *arrow));
        showCursor();
        return true;
    }
    if (mods != Qt::NoModifier) return false;
    if (key >= Qt::Key_0 && key <= Qt::Key_9) {
        m_speech.typeDigit(key - Qt::Key_0, m_typingClock.elapsed());
        return true;
    }
    switch (key) {
    case Qt::Key_Home:
        say(m_speech.toGap(*m_board));
        showCursor();
        return true;
    case Qt::Key_R:
        say(m_speech.readBoard(*m_board));
        return true;
    case Qt::Key_C:
        say(m_speech.readColumn(*m_board));
        return true;
    case Qt::Key_T:
        if (shownControls) say(m_speech.readClock(shownControls()));
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (m_speech.typing(m_typingClock.elapsed())) {
            say(m_speech.goToTyped(*m_board));
            showCursor();
        } else {
            pressCursorCell();
        }
        return true;
    case Qt::Key_Space:
        pressCursorCell();
        return true;
    default:
        return false;
    }
}

void BoardWidget::keyPressEvent(QKeyEvent* event) {
    const std::optional<Arrow> arrow =
        event->modifiers() & ~Qt::KeypadModifier ? std::nullopt : arrowOf(event->key());
    if (!arrow) {
        if (readingKey(*event))
            event->accept();
        else
            ImageView::keyPressEvent(event);
        return;
    }
    // Taken even when no tile lies on that side: an arrow on the board never scrolls or moves
    // anything else. It puts the reading cursor back on the gap, moved or not.
    event->accept();
    followGap();
    if (onArrow) onArrow(*arrow);
}

// A click gives the board the keyboard, whatever the click does to the tiles.
void BoardWidget::mousePressEvent(QMouseEvent* event) {
    if (isEnabled()) setFocus(Qt::MouseFocusReason);
    ImageView::mousePressEvent(event);
}

// The reading cursor's outline goes and comes back with the keyboard, as the focus frame does.
void BoardWidget::focusInEvent(QFocusEvent* event) {
    ImageView::focusInEvent(event);
    if (m_focusFrame) {
        placeFocusFrame();
        m_focusFrame->show();
    }
    showCursor();
}

void BoardWidget::focusOutEvent(QFocusEvent* event) {
    ImageView::focusOutEvent(event);
    if (m_focusFrame) m_focusFrame->hide();
    m_cursorOutline->hide();
}

void BoardWidget::moveEvent(QMoveEvent* event) {
    ImageView::moveEvent(event);
    placeFocusFrame();
}

void BoardWidget::resizeEvent(QResizeEvent* event) {
    ImageView::resizeEvent(event);
    placeFocusFrame();
    if (!m_cursorOutline->isHidden()) showCursor();
}

void BoardWidget::placeFocusFrame() {
    if (!m_focusFrame) return;
    const int out = kFrameGap + kFrameWidth;
    m_focusFrame->setGeometry(geometry().adjusted(-out, -out, out, out));
}

} // namespace quilmo
