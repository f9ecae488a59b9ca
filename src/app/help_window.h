// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

class QPushButton;
class QTextBrowser;

namespace quilmo {

// The "How to Play" window: the game's rules and keys in a scrollable text that a screen reader
// reads, with a Close button; Escape closes it too. Shown without blocking the game.
class HelpWindow : public QDialog {
    Q_OBJECT
public:
    explicit HelpWindow(QWidget* parent = nullptr);

    // Shows the help, naming `folder` as where the game keeps the player's files, and brings it to
    // the front with the keyboard in its text.
    void showHelp(const QString& folder);

    // The help as it reads, for the folder given.
    static QString helpHtml(const QString& folder);

private:
    // Object names helpText and closeB.
    QTextBrowser* m_text = nullptr;
    QPushButton* m_closeButton = nullptr;
};

} // namespace quilmo
