// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAccessibleInterface>

namespace quilmo {

// A table a screen reader reads and never selects in or changes: no caption, no summary, no
// selection, and cells that read their widgets when asked, so a model change has nothing to redo.
class ReadOnlyTableInterface : public QAccessibleTableInterface {
public:
    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    int selectedCellCount() const override { return 0; }
    QList<QAccessibleInterface*> selectedCells() const override { return {}; }
    QString columnDescription(int) const override { return {}; }
    QString rowDescription(int) const override { return {}; }
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int) const override { return false; }
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    void modelChange(QAccessibleTableModelChangeEvent*) override {}
};

// Gives the game's own controls the roles a screen reader expects: the main window's board as a
// table of cells (board_accessible.h), the Show Image picture as an image, the best-time dialog as
// a dialog, the Show Image window as a window, the tile-count cells of the
// best-time dialog as buttons while they take clicks; and leaves the solver's move counter out of
// the tree, since the solver's line speaks as one text. Installed once; later calls do nothing.
void installAccessibility();

} // namespace quilmo
