// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/help_window.h"
#include "app/object_names.h"

#include <QPushButton>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace quilmo {

HelpWindow::HelpWindow(QWidget* parent) : QDialog(parent) {
    setObjectName(QString::fromLatin1(object_name::kHelpWindow));
    setWindowTitle(QStringLiteral("How to Play"));
    setModal(false);
    auto* layout = new QVBoxLayout(this);
    m_text = new QTextBrowser(this);
    m_text->setObjectName(QString::fromLatin1(object_name::kHelpText));
    m_text->setAccessibleName(QStringLiteral("How to Play"));
    m_text->setOpenLinks(false);
    // A caret in the text: the arrow keys move it and a screen reader reads the line it is on.
    m_text->setTextInteractionFlags(Qt::TextBrowserInteraction | Qt::TextSelectableByKeyboard);
    layout->addWidget(m_text);
    m_closeButton = new QPushButton(QStringLiteral("Close"), this);
    m_closeButton->setObjectName(QString::fromLatin1(object_name::kHelpClose));
    m_closeButton->setAutoDefault(false);
    connect(m_closeButton, &QPushButton::clicked, this, &QDialog::reject);
    layout->addWidget(m_closeButton, 0, Qt::AlignRight);
    resize(520, 480);
}

void HelpWindow::showHelp(const QString& folder) {
    m_text->setHtml(helpHtml(folder));
    show();
    raise();
    activateWindow();
    m_text->setFocus(Qt::OtherFocusReason);
}

QString HelpWindow::helpHtml(const QString& folder) {
    return QStringLiteral(
               "<h2>How to Play</h2>"
               "<p>The picture is cut into tiles, and one cell, the gap, is empty. Slide the "
               "tiles back until the picture is whole. Only a tile next to the gap (above, "
               "below, left or right of it) can move, and it moves into the gap.</p>"
               "<h3>Moving tiles</h3>"
               "<ul><li>Click a tile next to the gap (any mouse button).</li>"
               "<li>Or use the arrow keys while the board has the keyboard (it has a frame "
               "round it then): Left slides the tile right of the gap to the left, Right the "
               "tile left of it to the right, Up the tile below it up, Down the tile above it "
               "down.</li>"
               "<li>The speed bar sets how fast a tile slides: fastest at <b>max</b>, on the "
               "left, slowest at <b>min</b>. While the speed bar has the keyboard, the arrow "
               "keys change the speed instead.</li></ul>"
               "<h3>Keys</h3>"
               "<ul><li>Tab goes from the speed bar to Start and to the board.</li>"
               "<li>Space presses Start when it has the keyboard; a click on the board gives "
               "the board the keyboard.</li>"
               "<li>F10 or Alt takes you to the menus; Ctrl+N is New, Ctrl+Q is Exit, F1 is this "
               "help. Escape closes this window and the Show Image window.</li></ul>"
               "<h3>With a screen reader</h3>"
               "<p>The board is a table of cells, each named by its tile's number (\"in "
               "place\" when the tile is home) or \"Gap\"; after each move the screen reader "
               "says what moved and how many tiles are in place. While the board has the "
               "keyboard, a reading cursor walks the board without moving a tile:</p>"
               "<ul><li>Shift+arrow keys move the reading cursor one cell and say the cell: its "
               "tile or the gap, and its row and column. Home puts it on the gap.</li>"
               "<li>Space or Enter slides the tile under the reading cursor when it is next to "
               "the gap, as a click on it does, and otherwise says why nothing moved.</li>"
               "<li>R reads the whole board row by row, C the reading cursor's column, T the "
               "clock.</li>"
               "<li>Type a tile's number and press Enter within two seconds: the reading cursor "
               "goes to that tile and says where it is.</li>"
               "<li>The plain arrow keys slide tiles as always, and the reading cursor goes "
               "back to the gap. Its cell has a frame round it only while you walk it.</li>"
               "<li>F10 or Alt opens the menu bar on its first menu; Left and Right go round the "
               "menu bar; Alt with a menu's underlined letter opens that menu. Escape closes "
               "About and the table of best times.</li>"
               "<li>In this window the arrow keys move a caret through the text, so the screen "
               "reader's own keys read it line by line, word by word or letter by letter.</li>"
               "</ul>"
               "<h3>The clock</h3>"
               "<p><b>Start</b> mixes the board and starts a timed game; the board then has the "
               "keyboard. The clock runs on the Start button, in minutes and seconds. Press "
               "Start again to pause: the game goes to the task bar and the clock stops until "
               "you bring the window back. Moves made without pressing Start are not timed.</p>"
               "<h3>Best times</h3>"
               "<p>When the picture of a timed game is whole, the clock stops, the white of the "
               "picture turns "
               "grey and the board takes no more moves until you choose New. The game keeps one "
               "best time for each of three numbers of tiles (at first "
               "9, 16 and 25). A game at least as fast as the best time for its number of tiles "
               "is a new best time: the game asks for your name and a comment and shows the "
               "table of best times. <b>Tools &gt; Show Best Time</b> shows the table; "
               "<b>Options &gt; Best Time</b> chooses the numbers of tiles: press a number, "
               "confirm, and enter 4 to 900; that slot then starts empty.</p>"
               "<h3>Grid, pictures and the whole picture</h3>"
               "<ul><li><b>Options &gt; Grid</b> asks for the number of rows, then of columns, "
               "2 to 30 each, and starts a fresh board.</li>"
               "<li><b>Options &gt; Source</b> chooses between a picture file and numbered "
               "tiles. <b>Options &gt; Image's File</b> chooses a JPEG or BMP picture; you can "
               "also drop one on the window.</li>"
               "<li><b>Tools &gt; Show Image</b> shows the whole picture in a window beside the "
               "board.</li>"
               "<li><b>Tools &gt; Mix again</b> mixes the board again and ends a timed game "
               "without a result. <b>New</b> starts over with a whole picture.</li></ul>"
               "<h3>Solve</h3>"
               "<p><b>Tools &gt; Solve</b> solves the board move by move and ends a timed game "
               "without a result. While it plays, the same item reads <b>Pause</b>, and then "
               "<b>Continue</b>. The board takes no moves during a solve; <b>New</b> stops it.</p>"
               "<h3>Your files</h3>"
               "<p>The game keeps your settings in <tt>quilmo.dat</tt> (written when the game "
               "ends) and the best times in <tt>hs.dat</tt>, in the folder %1</p>")
        .arg(folder.toHtmlEscaped());
}

} // namespace quilmo
