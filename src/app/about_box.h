// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

class QFrame;
class QLabel;
class QPushButton;

namespace quilmo {

// The About box: the program's name, version and authors. Created hidden at start-up and shown
// without blocking the main window.
class AboutBox : public QDialog {
    Q_OBJECT
public:
    explicit AboutBox(QWidget* parent = nullptr);

    // The program's icon: a 5 x 5 grid of blue, grey and black squares with the bottom-right one
    // missing, as on a board ready to play. Also the windows' icon.
    static QIcon programIcon();

    // Centres the box on the screen and shows it; when it is already open, only brings it to the
    // front where it stands.
    void showCentred();

protected:
    // Escape closes the box as OK does.
    void keyPressEvent(QKeyEvent* event) override;

private:
    void centre();

    // Found by tests and assistive technology by their object names (Panel1, ProgramIcon,
    // ProductName, Version, Copyright, Comments, OKButton).
    QFrame* m_panel = nullptr;
    QLabel* m_icon = nullptr;
    QLabel* m_productName = nullptr;
    QLabel* m_version = nullptr;
    QLabel* m_copyright = nullptr;
    QLabel* m_comments = nullptr;
    QPushButton* m_okButton = nullptr;
};

} // namespace quilmo
