// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLabel>
#include <QWidget>

#include <array>
#include <functional>

class QPushButton;

namespace quilmo {

// A tile-count cell of the best-time dialog. A press of the left mouse button presses it; while it
// takes keys (the dialog opened for editing), Tab reaches it and Space or Enter presses it too.
class TileCountLabel : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;

    void setTakesKeys(bool takes);

public slots:
    void press() { emit pressed(); }

signals:
    void pressed();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
};

// The table of the best-time dialog: it holds the header and the cells, draws nothing of its own,
// and gives a screen reader a table of a header row and a row a slot.
class BestTimesTable : public QWidget {
    Q_OBJECT
public:
    using QWidget::QWidget;
};

// The best-time dialog: the three best-time records in a table, and a warning line for the edit
// look. It only shows what it is given and reports clicks; the main window owns the records and
// decides what a click or a close does.
class BestTimesDialog : public QWidget {
    Q_OBJECT
public:
    explicit BestTimesDialog(QWidget* parent = nullptr);

    static constexpr int kSlots = 3;
    static constexpr int kColumns = 4;

    // Fills the row of slot 1..3: tile count, best time, name, comment.
    void setRow(int slot, const QString& tiles, const QString& time, const QString& name,
                const QString& comment);
    // Edit look: the tile-count cells offer a click (hand cursor) and take the keyboard, the rest
    // of every row is greyed and the warning is shown. View look: all cells plain and enabled, no
    // warning.
    void setEditLook(bool edit);
    void hideWarning();
    // Shows the dialog, centred the first time, and brings it to the front.
    void showInFront();

    // The cell of slot 1..3 and column 1..4 (tile count, best time, name, comment): gr11..gr34.
    QLabel* cell(int slot, int column) const;

    // Asked on every close (OK or the close box); false keeps the dialog open.
    std::function<bool()> onClose;

signals:
    // A press of the tile-count cell of `slot` (1..3): a left click in either look, or a key in
    // the edit look.
    void rowClicked(int slot);

protected:
    void closeEvent(QCloseEvent* event) override;
    // Escape closes the view look as OK does; the edit look, whose OK the warning covers, keeps
    // it.
    void keyPressEvent(QKeyEvent* event) override;

private:
    // The table's rows as one text, which a screen reader reads with the dialog's title.
    void describeTable();

    // Outer size and centring of the first showing.
    void placeAsDesigned();

    // Found by tests and assistive technology by their object names (gr01..gr04, okB, warningST).
    QLabel* m_tilesHeader = nullptr;
    QLabel* m_timeHeader = nullptr;
    QLabel* m_nameHeader = nullptr;
    QLabel* m_commentHeader = nullptr;
    QPushButton* m_okButton = nullptr;
    QLabel* m_warning = nullptr;
    BestTimesTable* m_table = nullptr;
    bool m_editLook = false;

    std::array<std::array<QLabel*, kColumns>, kSlots> m_cells{};
    std::array<TileCountLabel*, kSlots> m_tileCells{};
    bool m_placed = false;
};

} // namespace quilmo
