// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

class QFrame;
class QLabel;
class QPushButton;

namespace quilmo {

// The About box: the program's name, version and authors. Created hidden at start-up and shown
// without blocking the main window.
class TAboutBox : public QDialog {
    Q_OBJECT
public:
    explicit TAboutBox(QWidget* parent = nullptr);

    // The program's icon: a 5 x 5 grid of blue, grey and black squares with the bottom-right one
    // missing, as on a board ready to play. Also the windows' icon.
    static QIcon programIcon();

    // Centres the box on the screen and shows it; when it is already open, only brings it to the
    // front where it stands.
    void showCentred();

    QFrame* Panel1 = nullptr;
    QLabel* ProgramIcon = nullptr;
    QLabel* ProductName = nullptr;
    QLabel* Version = nullptr;
    QLabel* Copyright = nullptr;
    QLabel* Comments = nullptr;
    QPushButton* OKButton = nullptr;

protected:
    // The box has no cancel button, so Escape must not close it.
    void keyPressEvent(QKeyEvent* event) override;

private:
    void centre();
};

} // namespace quilmo
