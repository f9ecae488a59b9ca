// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/board_accessible.h"

#include "app/accessibility.h"
#include "app/board_widget.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QPointer>
#include <QWindow>

#include <array>

namespace quilmo {

namespace {

class BoardAccessible;

bool hasGrid(const Board* board) {
    return board && isValidGrid(board->rows, board->cols);
}

// A part of the board's accessible tree without a widget of its own and without children: its
// window and parent are the board's.
class BoardPart : public QAccessibleInterface {
public:
    QObject* object() const override { return nullptr; }
    QWindow* window() const override {
        return m_widget ? m_widget->window()->windowHandle() : nullptr;
    }
    QAccessibleInterface* focusChild() const override { return nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override {
        return m_widget ? QAccessible::queryAccessibleInterface(m_widget.data()) : nullptr;
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }

protected:
    explicit BoardPart(BoardWidget* widget) : m_widget(widget) {}

    QPointer<BoardWidget> m_widget;
};

// One cell of the board's table, row and column from 0. It holds no tile of its own: it reads the
// board whenever it is asked, so a move changes no object, only the events say what changed.
class BoardCell final : public BoardPart,
                        public QAccessibleTableCellInterface,
                        public QAccessibleActionInterface {
public:
    BoardCell(BoardWidget* widget, int row, int col) : BoardPart(widget), m_row(row), m_col(col) {}

    bool isValid() const override {
        return m_widget && hasGrid(m_widget->board()) && m_row < m_widget->board()->rows &&
               m_col < m_widget->board()->cols;
    }

    QString text(QAccessible::Text t) const override {
        if (!isValid()) return {};
        const Board& board = *m_widget->board();
        if (t == QAccessible::Name) return boardCellName(board, m_row + 1, m_col + 1);
        if (t == QAccessible::Description && isGap()) {
            const BoardWidget::LastMove& last = m_widget->lastMove();
            if (last.tile > 0) return moveReport(board, last.tile, last.from, last.to);
        }
        return {};
    }
    void setText(QAccessible::Text, const QString&) override {}

    QRect rect() const override {
        if (!isValid()) return {};
        const Board& board = *m_widget->board();
        const int w = m_widget->width();
        const int h = m_widget->height();
        const QRect local(m_col * w / board.cols, m_row * h / board.rows, w / board.cols,
                          h / board.rows);
        return QRect(m_widget->mapToGlobal(local.topLeft()), local.size());
    }
    QAccessible::Role role() const override { return QAccessible::Cell; }
    QAccessible::State state() const override {
        QAccessible::State s;
        if (!isValid()) {
            s.invalid = true;
            return s;
        }
        s.focusable = true;
        s.focused = isGap() && m_widget->hasFocus();
        s.active = isGap();
        s.disabled = !m_widget->isEnabled();
        s.invisible = !m_widget->isVisible();
        s.readOnly = true;
        return s;
    }
    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TableCellInterface)
            return static_cast<QAccessibleTableCellInterface*>(this);
        if (type == QAccessible::ActionInterface)
            return static_cast<QAccessibleActionInterface*>(this);
        return nullptr;
    }

    // Table cell.
    bool isSelected() const override { return false; }
    QList<QAccessibleInterface*> columnHeaderCells() const override { return {}; }
    QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
    int columnIndex() const override { return m_col; }
    int rowIndex() const override { return m_row; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override { return parent(); }

    // Press, on a tile that a click would move now.
    QStringList actionNames() const override {
        if (!isValid() || !m_widget->isEnabled() ||
            !isNextToBlank(*m_widget->board(), m_col + 1, m_row + 1))
            return {};
        return {pressAction()};
    }
    void doAction(const QString& name) override {
        if (name == pressAction() && m_widget) m_widget->requestPress(Cell{m_col + 1, m_row + 1});
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    bool isGap() const {
        const Board& board = *m_widget->board();
        return board.blankCol == m_col + 1 && board.blankRow == m_row + 1;
    }

    int m_row;
    int m_col;
};

// The reading cursor's words, as a notification: a screen reader speaks a notification that shows
// as it stands, and keeps it in its list of notifications; the window offers no other way to have
// a text spoken, as a change of a description or a name is either not spoken or not passed on as
// text. It belongs to the board but is none of its table's cells.
class BoardNote final : public BoardPart {
public:
    explicit BoardNote(BoardWidget* widget) : BoardPart(widget) {}

    bool isValid() const override { return !m_widget.isNull(); }
    QString text(QAccessible::Text t) const override {
        return t == QAccessible::Name && m_widget ? m_widget->said() : QString();
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override { return {}; }
    QAccessible::Role role() const override { return QAccessible::Notification; }
    QAccessible::State state() const override {
        QAccessible::State s;
        s.invalid = m_widget.isNull();
        s.readOnly = true;
        return s;
    }
};

// The board as a table. Its cells are made when a screen reader first asks for them and kept
// until the board goes, so moves and redraws make no new objects.
class BoardAccessible final : public QAccessibleWidget, public ReadOnlyTableInterface {
public:
    explicit BoardAccessible(BoardWidget* widget)
        : QAccessibleWidget(widget, QAccessible::Table), m_board(widget) {}
    ~BoardAccessible() override {
        for (auto& row : m_cells)
            for (QAccessible::Id id : row)
                if (id) QAccessible::deleteAccessibleInterface(id);
        if (m_note) QAccessible::deleteAccessibleInterface(m_note);
    }

    QAccessibleInterface* note() const {
        if (!m_note) m_note = QAccessible::registerAccessibleInterface(new BoardNote(m_board));
        return QAccessible::accessibleInterface(m_note);
    }

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TableInterface)
            return static_cast<QAccessibleTableInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Description && hasGrid(m_board->board()))
            return boardDescription(*m_board->board());
        return QAccessibleWidget::text(t);
    }

    int childCount() const override { return rowCount() * columnCount(); }
    QAccessibleInterface* child(int index) const override {
        const int cols = columnCount();
        if (index < 0 || cols == 0 || index >= childCount()) return nullptr;
        return cellAt(index / cols, index % cols);
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        const QAccessibleTableCellInterface* cell =
            child ? const_cast<QAccessibleInterface*>(child)->tableCellInterface() : nullptr;
        if (!cell || child->parent() != this || !child->isValid()) return -1;
        return cell->rowIndex() * columnCount() + cell->columnIndex();
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        const QPoint local = m_board->mapFromGlobal(QPoint(x, y));
        const int rows = rowCount();
        const int cols = columnCount();
        if (!m_board->rect().contains(local) || rows == 0) return nullptr;
        return cellAt(local.y() * rows / m_board->height(), local.x() * cols / m_board->width());
    }
    // The current cell is the gap's.
    QAccessibleInterface* focusChild() const override {
        const Board* board = m_board->board();
        if (!m_board->hasFocus() || !hasGrid(board)) return nullptr;
        return cellAt(board->blankRow - 1, board->blankCol - 1);
    }

    QAccessibleInterface* cellAt(int row, int column) const override {
        if (row < 0 || column < 0 || row >= rowCount() || column >= columnCount()) return nullptr;
        QAccessible::Id& id = m_cells[static_cast<size_t>(row)][static_cast<size_t>(column)];
        if (!id) id = QAccessible::registerAccessibleInterface(new BoardCell(m_board, row, column));
        return QAccessible::accessibleInterface(id);
    }
    int rowCount() const override { return hasGrid(m_board->board()) ? m_board->board()->rows : 0; }
    int columnCount() const override {
        return hasGrid(m_board->board()) ? m_board->board()->cols : 0;
    }

private:
    BoardWidget* m_board;
    mutable std::array<std::array<QAccessible::Id, kMaxSide>, kMaxSide> m_cells{};
    mutable QAccessible::Id m_note = 0;
};

void send(const BoardWidget& widget, QAccessibleInterface* iface, QAccessible::Event type) {
    if (!iface) return;
    QAccessibleEvent event(iface, type);
    widget.tell(&event);
}

// What a move says, by the way the tile went: a whole sentence each, so that a translation can
// word each direction as its language needs.
const char* moveReportPattern(Cell from, Cell to) {
    if (to.col < from.col)
        return QT_TRANSLATE_NOOP("quilmo::Board", "%1 moved left. %2 of %3 tiles in place.");
    if (to.col > from.col)
        return QT_TRANSLATE_NOOP("quilmo::Board", "%1 moved right. %2 of %3 tiles in place.");
    return to.row < from.row
               ? QT_TRANSLATE_NOOP("quilmo::Board", "%1 moved up. %2 of %3 tiles in place.")
               : QT_TRANSLATE_NOOP("quilmo::Board", "%1 moved down. %2 of %3 tiles in place.");
}

} // namespace

QAccessibleInterface* makeBoardAccessible(BoardWidget* widget) {
    return new BoardAccessible(widget);
}

int32_t tilesInPlace(const Board& board) {
    int32_t home = 0;
    int32_t v = 1;
    for (int32_t r = 1; r <= board.rows; ++r)
        for (int32_t c = 1; c <= board.cols; ++c, ++v)
            if (board.at(r, c) == v && v < board.rows * board.cols) ++home;
    return home;
}

QString boardCellName(const Board& board, int32_t row, int32_t col) {
    const int32_t v = board.at(row, col);
    //: A board cell's name: the empty cell the tiles slide into.
    if (v == 0) return QCoreApplication::translate("quilmo::Board", "Gap");
    const bool home = homeOf(v, board.cols) == Cell{col, row};
    //: A board cell's name: the tile's number, when the tile is on its own cell.
    return home ? QCoreApplication::translate("quilmo::Board", "%1, in place").arg(v)
                : QString::number(v);
}

QString boardDescription(const Board& board) {
    return QCoreApplication::translate(
               "quilmo::Board",
               "%1 rows by %2 columns, %3 of %4 tiles in place. The arrow keys slide the tile "
               "next to the gap into it, as a click on that tile does.")
        .arg(board.rows)
        .arg(board.cols)
        .arg(tilesInPlace(board))
        .arg(board.rows * board.cols - 1);
}

QString moveReport(const Board& board, int32_t tile, Cell from, Cell to) {
    return QCoreApplication::translate("quilmo::Board", moveReportPattern(from, to))
        .arg(tile)
        .arg(tilesInPlace(board))
        .arg(board.rows * board.cols - 1);
}

void notifyBoardMove(BoardWidget& widget, Cell from, Cell to) {
    auto* table = dynamic_cast<BoardAccessible*>(QAccessible::queryAccessibleInterface(&widget));
    if (!table) return;
    QAccessibleInterface* moved = table->cellAt(to.row - 1, to.col - 1);
    QAccessibleInterface* gap = table->cellAt(from.row - 1, from.col - 1);
    send(widget, moved, QAccessible::NameChanged);
    send(widget, gap, QAccessible::NameChanged);
    send(widget, gap, QAccessible::DescriptionChanged);
    send(widget, table, QAccessible::DescriptionChanged);
    // The gap is the current cell: a screen reader follows it and reads its report.
    if (widget.hasFocus()) send(widget, gap, QAccessible::Focus);
}

void notifyBoardSpeech(BoardWidget& widget) {
    auto* table = dynamic_cast<BoardAccessible*>(QAccessible::queryAccessibleInterface(&widget));
    if (table) send(widget, table->note(), QAccessible::ObjectShow);
}

void notifyBoardChanged(BoardWidget& widget) {
    QAccessibleInterface* table = QAccessible::queryAccessibleInterface(&widget);
    if (!table) return;
    QAccessibleTableModelChangeEvent reset(table, QAccessibleTableModelChangeEvent::ModelReset);
    widget.tell(&reset);
    send(widget, table, QAccessible::DescriptionChanged);
    if (widget.hasFocus()) send(widget, table->focusChild(), QAccessible::Focus);
}

} // namespace quilmo
