// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/image_view.h"
#include "board/board.h"
#include "board/board_point.h"
#include "game/board_speech.h"
#include "game/controls.h"

#include <QAccessible>
#include <QElapsedTimer>

#include <functional>

namespace quilmo {

// The main window's board image: besides showing the picture and reporting the mouse, it takes the
// keyboard (the arrow keys ask for a move), shows a focus frame around the picture while it has the
// keyboard, and is a table of cells to a screen reader, whose cells next to the gap can be pressed.
// For a player who cannot see it, it keeps a reading cursor: Shift+arrows walk the cells, Home goes
// to the gap, R reads the board, C the cursor's column, T the clock, digits and Enter find a tile,
// Space or Enter presses the cursor's cell. The words come from BoardSpeech; the widget only hands
// them on. It decides nothing itself: every move it asks for is judged by the window as a click is.
class BoardWidget final : public ImageView {
    Q_OBJECT
public:
    explicit BoardWidget(QWidget* parent);

    // The board the picture shows, read by a screen reader; the window owns it and keeps it alive.
    void setBoard(const Board* board) { m_board = board; }
    const Board* board() const { return m_board; }

    // An arrow key pressed while the board has the keyboard.
    std::function<void(Arrow)> onArrow;
    // A screen reader's press of a cell, or Space or Enter on the reading cursor's; called from
    // the event loop, never inside a screen reader's request.
    std::function<void(Cell)> onPress;
    // What the controls show now, for the clock the T key tells.
    std::function<Controls()> shownControls;
    // Asks for the press of a cell as a screen reader does.
    void requestPress(Cell cell);

    // The player's last move, spoken with the gap's cell: the tile now at `to` came from `from`.
    struct LastMove {
        int32_t tile = 0; // 0: no move since the board was last drawn anew
        Cell from;
        Cell to;
    };
    const LastMove& lastMove() const { return m_lastMove; }
    // Tells a screen reader that the player moved the tile now at `to` out of `from`.
    void reportMove(Cell from, Cell to);
    // Tells a screen reader that the whole board may have changed (a mix, a new picture or grid,
    // the end of a solve); forgets the last move.
    void reportBoardChanged();

    // The reading cursor and the words it last said, until the next move. The cursor's cell is
    // outlined only after the player walked it (Shift+arrows or a typed number), until the next
    // move.
    const BoardSpeech& speech() const { return m_speech; }
    const QString& said() const { return m_said; }
    QWidget* cursorOutline() const { return m_cursorOutline; }
    // Hands words to the screen reader.
    void say(std::string_view text);

    // Whether an assistive technology listens (nothing is told while none does), and where the
    // board's events go. Tests put an ear of their own here, as the offscreen screen has no
    // accessibility bridge.
    bool (*listening)() = &QAccessible::isActive;
    void (*tell)(QAccessibleEvent*) = &QAccessible::updateAccessibility;

    // The frame drawn around the picture, outside it, while the board has the keyboard.
    QWidget* focusFrame() const { return m_focusFrame; }
    // Space between the picture and the frame, and the frame's width, in logical pixels. The
    // picture's own outer ring is its white grid line, which keeps the frame apart from the tiles;
    // even positions in the margin stay on whole device pixels at a scale of 1.5 too, and the frame
    // clears the Start button and the speed bar above it.
    static constexpr int kFrameGap = 0;
    static constexpr int kFrameWidth = 2;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void placeFocusFrame();
    // The reading cursor's keys; false for a key that is not one of them.
    bool readingKey(const QKeyEvent& event);
    void pressCursorCell();
    void showCursor();
    void followGap();

    const Board* m_board = nullptr;
    LastMove m_lastMove;
    QWidget* m_focusFrame = nullptr;
    BoardSpeech m_speech;
    QString m_said;
    QWidget* m_cursorOutline = nullptr;
    QElapsedTimer m_typingClock;
};

} // namespace quilmo
