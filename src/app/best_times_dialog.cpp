// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/best_times_dialog.h"

#include "app/accessibility.h"
#include "app/fonts.h"
#include "app/labels.h"
#include "app/object_names.h"
#include "app/window_placement.h"
#include "picture/colours.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionFocusRect>
#include <QTimer>
#include <QWindow>

#include <array>

namespace quilmo {

namespace {

// Outer size of the window when it is first shown, frame and caption included.
constexpr int kOuterW = 501;
constexpr int kOuterH = 289;
constexpr int kCellH = 24;
// These positions are in the table's coordinates. Rows are 40 apart and cells 24 high, which
// leaves a gap of 16.
constexpr int kRowTops[BestTimesDialog::kSlots] = {72, 112, 152};
// Neighbouring cells overlap slightly so that their borders meet: the first covers x 24 to 104 and
// the second starts at 104. The last two share two pixels, 320 and 321.
constexpr int kColumnLefts[BestTimesDialog::kColumns] = {24, 104, 184, 320};
constexpr int kColumnWidths[BestTimesDialog::kColumns] = {81, 81, 138, 138};

// A static text with a plain black border of one pixel. A plain QFrame box takes the text's
// colour, and the warning's text is maroon.
class SingleBorderLabel final : public QLabel {
public:
    using QLabel::QLabel;

protected:
    void paintEvent(QPaintEvent* event) override {
        QLabel::paintEvent(event);
        QPainter painter(this);
        painter.setPen(Qt::black);
        // A one-pixel outline reaches one pixel beyond the width and height given to drawRect, so
        // both are reduced by one. For a label of 449 x 25 the lines then fall on columns 0 and
        // 448 and rows 0 and 24, inside the widget. It is drawn after the base class so that it
        // covers the frame in the text's colour.
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
};

QLabel* makeHeader(QWidget* parent, const char* name, const QString& text, QRect geometry) {
    QLabel* label = makeLabel(parent, name, text, geometry, parent->font());
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    return label;
}

// ---- The table as a screen reader sees it ----

// A header or a cell of the best-time table: it reads its label whenever it is asked. While the
// dialog is opened for editing, a tile-count cell is a button that a screen reader can press.
class TableCell final : public QAccessibleInterface,
                        public QAccessibleTableCellInterface,
                        public QAccessibleActionInterface {
public:
    // `row` is -1 for the header row.
    TableCell(QLabel* label, int row, int column) : m_label(label), m_row(row), m_column(column) {}

    // The label is held by a QPointer, which turns null when the label is destroyed. A screen
    // reader may still hold this cell then, so each method that reads the label checks it first.
    bool isValid() const override { return m_label; }
    // The cell is tied to no QObject, so Qt does not drop it along with a widget. TableAccessible,
    // which registers it, has to delete it.
    QObject* object() const override { return nullptr; }
    QWindow* window() const override {
        return m_label ? m_label->window()->windowHandle() : nullptr;
    }
    QAccessibleInterface* focusChild() const override { return nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    // The label's parent widget is the table, so this leads back to its TableAccessible. table()
    // and columnHeaderCells() depend on that.
    QAccessibleInterface* parent() const override {
        return m_label ? QAccessible::queryAccessibleInterface(m_label->parentWidget()) : nullptr;
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text t) const override {
        return t == QAccessible::Name && m_label ? m_label->text() : QString();
    }
    void setText(QAccessible::Text, const QString&) override {}
    // Accessible rectangles are in screen coordinates, hence the mapping from the label's own
    // corner.
    QRect rect() const override {
        if (!m_label) return {};
        return QRect(m_label->mapToGlobal(QPoint(0, 0)), m_label->size());
    }
    QAccessible::Role role() const override {
        // The header row is sorted out first; a tile-count cell changes between button and plain
        // cell with the dialog's edit look.
        if (m_row < 0) return QAccessible::ColumnHeader;
        return pressable() ? QAccessible::Button : QAccessible::Cell;
    }
    QAccessible::State state() const override {
        QAccessible::State s;
        if (!m_label) {
            s.invalid = true;
            return s;
        }
        s.disabled = !m_label->isEnabled();
        s.invisible = !m_label->isVisible();
        s.readOnly = true;
        s.focusable = pressable();
        s.focused = m_label->hasFocus();
        return s;
    }
    // Each cast yields the address of that base within the object. With several bases these
    // differ, so returning a plain `this` through void* would hand the caller a wrong pointer.
    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TableCellInterface)
            return static_cast<QAccessibleTableCellInterface*>(this);
        if (type == QAccessible::ActionInterface)
            return static_cast<QAccessibleActionInterface*>(this);
        return nullptr;
    }

    // Table cell.
    bool isSelected() const override { return false; }
    // Defined after TableAccessible, because the body needs that class to be complete.
    QList<QAccessibleInterface*> columnHeaderCells() const override;
    QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
    int columnIndex() const override { return m_column; }
    int rowIndex() const override { return m_row; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override { return parent(); }

    // Press, on a tile-count cell that takes clicks from the keyboard.
    QStringList actionNames() const override {
        return pressable() ? QStringList{pressAction()} : QStringList{};
    }
    void doAction(const QString& name) override {
        // The call goes by method name. pressable() admits only the first column, whose labels are
        // TileCountLabel objects; the other columns hold plain labels.
        if (name == pressAction() && pressable()) QMetaObject::invokeMethod(m_label, "press");
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    // Rows and columns count from 0 here, so column 0 is the tile count. The focus policy is the
    // switch that TileCountLabel::setTakesKeys turns, which keeps role, state and actions in step.
    bool pressable() const {
        return m_label && m_row >= 0 && m_column == 0 && m_label->focusPolicy() != Qt::NoFocus;
    }

    QPointer<QLabel> m_label;
    int m_row;
    int m_column;
};

// The table: its children are the header row, then the cells row by row.
class TableAccessible final : public QAccessibleWidget, public ReadOnlyTableInterface {
public:
    explicit TableAccessible(QWidget* table) : QAccessibleWidget(table, QAccessible::Table) {}
    // Registered interfaces live in Qt's cache until they are deleted by id. An id of 0 marks a
    // child that was never asked for.
    ~TableAccessible() override {
        for (QAccessible::Id id : m_ids)
            if (id) QAccessible::deleteAccessibleInterface(id);
    }

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TableInterface)
            return static_cast<QAccessibleTableInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    int childCount() const override { return kChildren; }
    // Children are made on first request and then found again by id, so one index keeps giving the
    // same interface. With four columns, index 2 is row -1, column 2, a header; index 6 is 6 / 4 -
    // 1 = row 0 and 6 % 4 = column 2.
    QAccessibleInterface* child(int index) const override {
        if (index < 0 || index >= kChildren) return nullptr;
        const int row = index / kColumns - 1;
        const int column = index % kColumns;
        QAccessible::Id& id = m_ids[static_cast<size_t>(index)];
        if (!id) {
            QLabel* label = labelAt(row, column);
            // Nothing is stored when the label is not found, so a later call looks for it again.
            if (!label) return nullptr;
            id = QAccessible::registerAccessibleInterface(new TableCell(label, row, column));
        }
        return QAccessible::accessibleInterface(id);
    }
    // Compares pointers, as the cells have no object to compare. It creates nothing: a cell that
    // was not made yet cannot be the one passed in.
    int indexOfChild(const QAccessibleInterface* child) const override {
        for (int i = 0; i < kChildren; ++i)
            if (m_ids[static_cast<size_t>(i)] &&
                QAccessible::accessibleInterface(m_ids[static_cast<size_t>(i)]) == child)
                return i;
        return -1;
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        // Where two cells overlap at their borders, the one with the lower index is returned.
        for (int i = 0; i < kChildren; ++i)
            if (QAccessibleInterface* c = child(i); c && c->rect().contains(x, y)) return c;
        return nullptr;
    }
    QAccessibleInterface* focusChild() const override {
        // Starts after the header row, since headers do not take the focus.
        for (int i = kColumns; i < kChildren; ++i)
            if (QAccessibleInterface* c = child(i); c && c->state().focused) return c;
        return nullptr;
    }

    QAccessibleInterface* cellAt(int row, int column) const override {
        if (row < 0 || row >= rowCount() || column < 0 || column >= columnCount()) return nullptr;
        // The added row skips the headers: cell (0, 0) is child 4 and cell (2, 3) is child 15.
        return child((row + 1) * kColumns + column);
    }
    // The headers are the first children, so a column number is also the index of its header.
    QAccessibleInterface* header(int column) const { return child(column); }
    int rowCount() const override { return BestTimesDialog::kSlots; }
    int columnCount() const override { return kColumns; }
    QString columnDescription(int column) const override {
        const QAccessibleInterface* h = header(column);
        return h ? h->text(QAccessible::Name) : QString();
    }

private:
    static constexpr int kColumns = BestTimesDialog::kColumns;
    // One header row plus the slots: (3 + 1) * 4 = 16 children.
    static constexpr int kChildren = (BestTimesDialog::kSlots + 1) * kColumns;

    // The header gr01..gr04 for row -1, else the cell of slot row + 1.
    QLabel* labelAt(int row, int column) const {
        // The names must match those the BestTimesDialog constructor gives its labels. Row -1,
        // column 0 is gr01, and row 2, column 3 is gr34.
        const QString name = QStringLiteral("gr%1%2").arg(row + 1).arg(column + 1);
        return widget()->findChild<QLabel*>(name, Qt::FindDirectChildrenOnly);
    }

    // Mutable because child() is const and yet fills in an id on first use; 0 means not made yet.
    mutable std::array<QAccessible::Id, kChildren> m_ids{};
};

QList<QAccessibleInterface*> TableCell::columnHeaderCells() const {
    auto* table = dynamic_cast<TableAccessible*>(parent());
    // Empty for a header itself, and also when the parent's interface is not this file's table.
    if (!table || m_row < 0) return {};
    QAccessibleInterface* h = table->header(m_column);
    return h ? QList<QAccessibleInterface*>{h} : QList<QAccessibleInterface*>{};
}

// A factory of its own, because TableAccessible is local to this file and the factory in
// accessibility.cpp cannot create it. For other classes it returns null and Qt goes on to the next
// factory.
QAccessibleInterface* tableInterfaceFor(const QString& className, QObject* object) {
    if (className == QLatin1String("quilmo::BestTimesTable") && object && object->isWidgetType())
        return new TableAccessible(static_cast<QWidget*>(object));
    return nullptr;
}

// Tells a screen reader that the cells of a slot's row read new texts.
void tellRowChanged(QWidget* table, int slot) {
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(table);
    QAccessibleTableInterface* grid = iface ? iface->tableInterface() : nullptr;
    if (!grid) return;
    for (int column = 0; column < grid->columnCount(); ++column)
        if (QAccessibleInterface* cell = grid->cellAt(slot - 1, column)) {
            QAccessibleEvent changed(cell, QAccessible::NameChanged);
            QAccessible::updateAccessibility(&changed);
        }
}

} // namespace

void TileCountLabel::setTakesKeys(bool takes) {
    setFocusPolicy(takes ? Qt::StrongFocus : Qt::NoFocus);
    // A change of policy does not take away a focus the cell already has, so it is dropped here.
    // Otherwise the focus frame would stay on a cell that no longer takes keys.
    if (!takes && hasFocus()) clearFocus();
}

// Unlike the keys, a left click does not look at the focus policy: it presses the cell in either
// look of the dialog.
void TileCountLabel::mousePressEvent(QMouseEvent* event) {
    QLabel::mousePressEvent(event);
    if (event->button() == Qt::LeftButton) press();
}

void TileCountLabel::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Without the focus policy these keys are treated as the others are and go to the base
        // class, so the label does not swallow them.
        if (focusPolicy() != Qt::NoFocus) {
            event->accept();
            press();
            return;
        }
        break;
    default:
        break;
    }
    QLabel::keyPressEvent(event);
}

// A cell that has the keyboard shows it with the usual dotted frame inside its border.
void TileCountLabel::paintEvent(QPaintEvent* event) {
    QLabel::paintEvent(event);
    if (!hasFocus()) return;
    QPainter painter(this);
    QStyleOptionFocusRect option;
    option.initFrom(this);
    // contentsRect() leaves out the label's border, and one more pixel keeps the dots clear of it.
    // A cell of 81 x 24 with a border of 1 gets a frame of 77 x 20 at (2, 2).
    option.rect = contentsRect().adjusted(1, 1, -1, -1);
    option.backgroundColor = palette().color(QPalette::Window);
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, this);
}

// CustomizeWindowHint drops the default title bar controls, so just the listed ones are asked for
// and there is no minimise or maximise button. Qt::Window keeps the dialog a separate window even
// though it has a parent.
BestTimesDialog::BestTimesDialog(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint) {
    setObjectName(QString::fromLatin1(object_name::kBestTimesDialog));
    installAccessibility();
    // A static, so the factory is installed once for the whole program, however many dialogs are
    // made. This comes before the table exists, so the table's first query already finds it.
    static const bool tableReadable = [] {
        QAccessible::installFactory(tableInterfaceFor);
        return true;
    }();
    (void)tableReadable;
    setWindowTitle(tr("Best Time"));
    // Closing it hides it; it must never keep the program alive on its own.
    setAttribute(Qt::WA_QuitOnClose, false);
    // Set before the table is made: the table inherits this font, and makeHeader takes the
    // headers' font from the table.
    setFont(sansFont(11));
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);
    setAutoFillBackground(true);
    // A first size only; placeAsDesigned() takes off the real frame when the window is shown.
    resize(kOuterW, kOuterH);

    m_okButton = new QPushButton(tr("OK"), this);
    m_okButton->setObjectName(QString::fromLatin1(object_name::kBestTimesOk));
    m_okButton->setGeometry(224, 200, 57, 25);
    // Outside a QDialog a button ignores Enter unless told otherwise.
    m_okButton->setAutoDefault(true);
    // The button goes through close(), so closeEvent() and its onClose check apply to it as they
    // do to the title bar.
    connect(m_okButton, &QPushButton::clicked, this, &QWidget::close);

    // The table lies at the dialog's corner, so the header and the cells keep their designed
    // places; it ends above the button row.
    m_table = new BestTimesTable(this);
    m_table->setObjectName(QString::fromLatin1(object_name::kBestTimesTable));
    // Just large enough for the last column and row: 320 + 138 + 1 = 459 wide and 152 + 24 + 1 =
    // 177 high, while the button starts at 200.
    m_table->setGeometry(0, 0, kColumnLefts[kColumns - 1] + kColumnWidths[kColumns - 1] + 1,
                         kRowTops[kSlots - 1] + kCellH + 1);
    m_table->setFocusPolicy(Qt::NoFocus);

    m_tilesHeader = makeHeader(m_table, "gr01", tr("Number of Tiles in the grid"),
                               {23, 24, 77, 26});
    m_timeHeader = makeHeader(m_table, "gr02", tr("Best Time"), {104, 32, 81, 13});
    m_nameHeader = makeHeader(m_table, "gr03", tr("Name"), {183, 32, 138, 13});
    m_commentHeader = makeHeader(m_table, "gr04", tr("Comment"), {320, 32, 138, 13});

    const QFont cellFont = sansFont(16, true);
    // Slots and columns count from 1, as in the object names gr11 to gr34 and in cell(); the
    // arrays count from 0, hence each - 1 below.
    for (int slot = 1; slot <= kSlots; ++slot)
        for (int column = 1; column <= kColumns; ++column) {
            const QByteArray name = QStringLiteral("gr%1%2").arg(slot).arg(column).toLatin1();
            const QRect place(kColumnLefts[column - 1], kRowTops[slot - 1],
                              kColumnWidths[column - 1], kCellH);
            QLabel* label = nullptr;
            if (column == 1) {
                auto* tiles = new TileCountLabel(m_table);
                tiles->setObjectName(QString::fromLatin1(name));
                tiles->setFont(cellFont);
                tiles->setGeometry(place);
                // The slot number is captured by value, so each cell reports its own row and not
                // the loop's last value.
                connect(tiles, &TileCountLabel::pressed, this,
                        [this, slot] { emit rowClicked(slot); });
                // Kept a second time under its own type, so setEditLook() can call setTakesKeys()
                // without a cast.
                m_tileCells[slot - 1] = tiles;
                label = tiles;
            } else {
                label = makeLabel(m_table, name.constData(), QString(), place, cellFont);
            }
            label->setAlignment(Qt::AlignCenter);
            label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
            label->setLineWidth(1);
            label->setAutoFillBackground(true);
            QPalette look = label->palette();
            if (column == 1) {
                look.setColor(QPalette::Window, QColor(kSilver));
            } else {
                // Only the enabled looks are teal, so a disabled cell keeps the greyed text.
                look.setColor(QPalette::Active, QPalette::WindowText, QColor(kTeal));
                look.setColor(QPalette::Inactive, QPalette::WindowText, QColor(kTeal));
            }
            label->setPalette(look);
            m_cells[slot - 1][column - 1] = label;
        }

    // A child of the dialog and not of the table, placed over the OK button: it spans x 24 to 472
    // and y 200 to 224, the button x 224 to 280 and the same y. While it is shown, the button
    // cannot be seen or clicked.
    m_warning = new SingleBorderLabel(
        tr("Please click on a grid's tiles number to change it..."), this);
    m_warning->setObjectName(QString::fromLatin1(object_name::kBestTimesWarning));
    m_warning->setGeometry(24, 200, 449, 25);
    m_warning->setFrameStyle(QFrame::Box | QFrame::Plain);
    m_warning->setAlignment(Qt::AlignCenter);
    m_warning->setFont(sansFont(13, true));
    m_warning->setAutoFillBackground(true);
    QPalette warning = m_warning->palette();
    warning.setColor(QPalette::Window, QColor(kSilver));
    warning.setColor(QPalette::WindowText, QColor(kMaroon));
    m_warning->setPalette(warning);
    // Made after the button, so it lies over it while shown.
    m_warning->raise();
    m_warning->hide();
    // Gives the dialog a description even before the first setRow(); the rows are still empty at
    // this point.
    describeTable();
}

// Both numbers count from 1. Anything outside the table gives null, so a caller must check the
// result unless its numbers come from the kSlots and kColumns loops, as they do in this file.
QLabel* BestTimesDialog::cell(int slot, int column) const {
    if (slot < 1 || slot > kSlots || column < 1 || column > kColumns) return nullptr;
    return m_cells[slot - 1][column - 1];
}

void BestTimesDialog::setRow(int slot, const QString& tiles, const QString& time,
                             const QString& name, const QString& comment) {
    // An unknown slot is ignored, which also keeps cell() from returning null in the loop below.
    if (slot < 1 || slot > kSlots) return;
    const QString texts[kColumns] = {tiles, time, name, comment};
    for (int column = 1; column <= kColumns; ++column)
        cell(slot, column)->setText(texts[column - 1]);
    // Both calls come after the four texts are set, so a screen reader that reads the row at once
    // does not get a mix of old and new.
    tellRowChanged(m_table, slot);
    describeTable();
}

// Read with the title as the dialog opens: the header, then each slot's row, in the cells' own
// words.
void BestTimesDialog::describeTable() {
    QStringList rows;
    QStringList header;
    for (const QLabel* label : {m_tilesHeader, m_timeHeader, m_nameHeader, m_commentHeader})
        header << label->text();
    // The texts are joined by commas and closed with a full stop so that speech pauses between
    // rows. The header gives "Number of Tiles in the grid, Best Time, Name, Comment." in English.
    rows << header.join(QStringLiteral(", ")) + QLatin1Char('.');
    for (int slot = 1; slot <= kSlots; ++slot) {
        QStringList row;
        for (int column = 1; column <= kColumns; ++column)
            row << cell(slot, column)->text();
        rows << row.join(QStringLiteral(", ")) + QLatin1Char('.');
    }
    setAccessibleDescription(rows.join(QLatin1Char(' ')));
}

// Switches the whole dialog between viewing and choosing a tile count. Each setting is written for
// both cases, so calls may repeat or come in any order. The stored flag is what keyPressEvent()
// reads to decide about Escape.
void BestTimesDialog::setEditLook(bool edit) {
    m_editLook = edit;
    for (int slot = 1; slot <= kSlots; ++slot) {
        TileCountLabel* tiles = m_tileCells[slot - 1];
        tiles->setTakesKeys(edit);
        if (edit)
            tiles->setCursor(Qt::PointingHandCursor);
        else
            tiles->unsetCursor();
        // Starts at column 2: the tile counts stay enabled, because a disabled label would receive
        // no clicks. The others turn grey, as their teal is set for the enabled states only.
        for (int column = 2; column <= kColumns; ++column)
            cell(slot, column)->setEnabled(!edit);
    }
    m_warning->setVisible(edit);
}

// Uncovers the OK button but leaves the rest of the edit look: the tile counts still take keys,
// and Escape still does not close the dialog until setEditLook(false).
void BestTimesDialog::hideWarning() {
    m_warning->hide();
}

void BestTimesDialog::showInFront() {
    // Only the first showing places the window. Later ones leave it where the player put it and at
    // the size it has.
    const bool first = !m_placed;
    m_placed = true;
    // Placed before it is shown, so that it does not appear elsewhere first and then jump.
    if (first) placeAsDesigned();
    show();
    if (first) {
        // Some platforms frame the window as it appears, others a moment later; fit again with
        // the real frame, unless the player has moved or sized the window meanwhile.
        placeAsDesigned();
        // The geometry is captured after the second placement; any difference when the timer fires
        // means the window was changed, and it is left alone. With `this` as context, the timer
        // does nothing once the dialog is destroyed.
        QTimer::singleShot(kFrameSettleMs, this, [this, placed = geometry()] {
            if (isVisible() && geometry() == placed) placeAsDesigned();
        });
    }
    raise();
    activateWindow();
}

void BestTimesDialog::placeAsDesigned() {
    const QSize outer(kOuterW, kOuterH);
    // Qt sizes a window without its frame, so the frame is taken off the designed outer size. With
    // a frame adding 16 x 39, the inside becomes 485 x 250. Centring uses the full outer size, so
    // it must be the same value.
    resize(outer - frameOf(*this));
    centreWindow(*this, outer);
}

void BestTimesDialog::keyPressEvent(QKeyEvent* event) {
    // In the edit look Escape falls through to the base class and the dialog stays open. Otherwise
    // it closes by way of close(), so onClose is asked here too.
    if (!m_editLook && event->matches(QKeySequence::Cancel)) {
        event->accept();
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

// The button, Escape and the title bar all end here. onClose is optional: when set, it runs at
// each attempt to close, and a false result keeps the window open.
void BestTimesDialog::closeEvent(QCloseEvent* event) {
    if (onClose && !onClose()) {
        event->ignore();
        return;
    }
    event->accept();
}

} // namespace quilmo
