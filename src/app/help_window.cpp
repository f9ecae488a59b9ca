// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/help_window.h"
#include "app/object_names.h"

#include <QCoreApplication>
#include <QPushButton>
#include <QTextBrowser>
#include <QVBoxLayout>

#include <iterator>

namespace quilmo {

// Builds and shows the non-modal help dialog, whose whole content is one HTML string made from a
// table of text blocks. The constructor sets up a text browser above a Close button but leaves the
// browser empty. Showing the help translates the blocks, wraps each in the tag for its kind,
// groups neighbouring items into lists and puts the folder it was given into the last block. The
// text is built anew on each showing, so one dialog can be closed and shown again with another
// folder.
HelpWindow::HelpWindow(QWidget* parent) : QDialog(parent) {
    // Object names come from fixed constants and are not translated, so a lookup by name works in
    // every language, unlike one by title.
    setObjectName(QString::fromLatin1(object_name::kHelpWindow));
    setWindowTitle(tr("How to Play"));
    // The player can go on using the main window while the help stays open.
    setModal(false);
    auto* layout = new QVBoxLayout(this);
    // The dialog is the parent of the browser and the button, so both are deleted with it and need
    // no delete of their own.
    m_text = new QTextBrowser(this);
    m_text->setObjectName(QString::fromLatin1(object_name::kHelpText));
    // The browser has no label of its own on the screen, so a screen reader needs this name to say
    // what the field is.
    m_text->setAccessibleName(tr("How to Play"));
    // A clicked link must not make the browser load another document in place of the text set by
    // showHelp.
    m_text->setOpenLinks(false);
    // A caret in the text: the arrow keys move it and a screen reader reads the line it is on.
    m_text->setTextInteractionFlags(Qt::TextBrowserInteraction | Qt::TextSelectableByKeyboard);
    layout->addWidget(m_text);
    // Added after the text, the button stands below it and also follows it in the Tab order.
    m_closeButton = new QPushButton(tr("Close"), this);
    m_closeButton->setObjectName(QString::fromLatin1(object_name::kHelpClose));
    // A push button in a dialog is an auto-default button unless told otherwise, and Enter pressed
    // in the text would then close the help.
    m_closeButton->setAutoDefault(false);
    // Escape in a dialog ends in reject as well, so both ways of closing do the same. The dialog
    // is only hidden by it, not deleted, which lets the main window keep its pointer and show the
    // same one again.
    connect(m_closeButton, &QPushButton::clicked, this, &QDialog::reject);
    // With an alignment given, the button keeps its natural width at the right edge instead of
    // stretching across the dialog.
    layout->addWidget(m_closeButton, 0, Qt::AlignRight);
    // Set once here and not in showHelp, so a size the player drags the window to is kept the next
    // time it is shown.
    resize(520, 480);
}

// Safe to call whether the help is hidden, already open or behind another window. The folder is
// plain text, since helpHtml does the escaping; a caller that escaped it first would have its
// entities shown literally.
void HelpWindow::showHelp(const QString& folder) {
    m_text->setHtml(helpHtml(folder));
    show();
    // If the help is already open behind another window, show() changes nothing, so it has to be
    // raised and activated as well.
    raise();
    activateWindow();
    // The caret keys work only while the text has the keyboard. Without this a reopened window
    // could still have the focus on Close, where it was left.
    m_text->setFocus(Qt::OtherFocusReason);
}

namespace {

// How to Play is made of blocks, each translated on its own so a translator meets a paragraph at a
// time; the markup between them is not theirs to keep.
struct Block {
    // Chooses the tag helpHtml writes. Items have no list of their own: an unbroken run of them
    // forms one list, so a block of another kind placed between two items splits it in two.
    enum Kind { Heading, Section, Paragraph, Item } kind;
    // The English source text, which is also the key for its translation. It is HTML and goes in
    // unescaped, so a literal "<", ">" or "&" has to be written as an entity.
    const char* text;
};

// clang-format off
const Block kHelpBlocks[] = {
    {Block::Heading,
     QT_TRANSLATE_NOOP("quilmo::HelpWindow",
                       "How to Play")},
    {Block::Paragraph,
     QT_TRANSLATE_NOOP("quilmo::HelpWindow",
                       "The picture is cut into tiles, and one cell, the gap, is empty. Slide the "
                       "tiles back until the picture is whole. Only a tile next to the gap (above, "
                       "below, left or right of it) can move, and it moves into the gap.")},
    {Block::Section,
     QT_TRANSLATE_NOOP("quilmo::HelpWindow",
                       "Moving tiles")},
    {Block::Item,
     QT_TRANSLATE_NOOP("quilmo::HelpWindow",
                       "Click a tile next to the gap (any mouse button).")},
    {Block::Item,
     QT_TRANSLATE_NOOP("quilmo::HelpWindow",
                       "Or use the arrow keys while the board has the keyboard (it has a frame round "
                       "it then): Left slides the tile right of the gap to the left, Right the tile "
                       "left of it to the right, Up the tile below it up, Down the tile above it down.")},
    {Block::Item,
     QT_TRANSLATE_NOOP("quilmo::HelpWindow",
                       "The speed bar sets how fast a tile slides: fastest at <b>max</b>, on the "
                       "left, slowest at <b>min</b>. While the speed bar has the keyboard, the arrow "
                       "keys change the speed instead.")},
    {Block::Section,
     QT_TRANSLATE_NOOP("quilmo::HelpWindow",
                       "Keys")},
    {Block::Item,
     QT_TRANSLATE_NOOP("quilmo::HelpWindow",
                       "Tab goes from the speed bar to Start and to the board.")},
    {Block::Item,
     QT_TRANSLATE_NOOP("quilmo::HelpWindow",
                       "Space presses Start when it has the keyboard; a click on the board gives the "
                       "board the keyboard.")},
    {Block::Item,
     QT_TRANSLATE_NOOP("quilmo::HelpWindow",
                       "F10 or Alt takes you to the menus; Ctrl+N is New, Ctrl+Q is Exit, F1 is this "
                       "help. Escape closes this window and the Show Image window.")},
    {Block::Section,
     QT_TRANSLATE_NOOP("quilmo::HelpWindow",
                       "With a screen reader")},
    {Block::Paragraph,
     QT_TRANSLATE_NOOP("quilmo::HelpWindow",
                       "The board is a table of cells, each named by its tile's number (\"in place\" "
                       "when the tile is home) or \"Gap\"; after each move the screen reader says "
                       "what moved and how many tiles are in place. While the board has the keyboard, "
                       "a reading cursor walks the board without moving a tile:")},
    {Block::Item,
     QT_TRANSLATE_NOOP("quilmo::HelpWindow",
                       "Shift+arrow keys move the reading cursor one cell and say the cell: its tile "
                       "or the gap, and its row and column. Home puts it on the gap.")},
    {Block::Item,
     QT_TRANSLATE_NOOP("quilmo::HelpWindow",
                       "Space or Enter slides the tile under the reading cursor when it is next to "
                       "the gap, as a click on it does, and otherwise says why nothing moved.")},
    {Block::Item,
     QT_TRANSLATE_NOOP("quilmo::HelpWindow",
                       "R reads the whole board row by row, C the reading cursor's column, T the "
                       "clock.")},
    {Block::Item,
     QT_TRANSLATE_NOOP("quilmo::HelpWindow",
                       "Type a tile's number and press Enter within two seconds: the reading cursor "
                       "goes to that tile and says where it is.")},
    {Block::Item,
     QT_TRANSLATE_NOOP("quilmo::HelpWindow",
                       "The plain arrow keys slide tiles as always, and the reading cursor goes back "
                       "to the gap. Its cell has a frame round it only while you walk it.")},
    {Block::Item,
     QT_TRANSLATE_NOOP("quilmo::HelpWindow",
                       "F10 or Alt opens the menu bar on its first menu; Left and Right go round the "
                       "menu bar; Alt with a menu's underlined letter opens that menu. Escape closes "
                       "About and the table of best times.")},
    {Block::Item,
     QT_TRANSLATE_NOOP("quilmo::HelpWindow",
                       "In this window the arrow keys move a caret through the text, so the screen "
                       "reader's own keys read it line by line, word by word or letter by letter.")},
    {Block::Section,
     QT_TRANSLATE_NOOP("quilmo::HelpWindow",
                       "The clock")},
    {Block::Paragraph,
     QT_TRANSLATE_NOOP("quilmo::HelpWindow",
                       "<b>Start</b> mixes the board and starts a timed game; the board then has the "
                       "keyboard. The clock runs on the Start button, in minutes and seconds. Press "
                       "Start again to pause: the game goes to the task bar and the clock stops until "
                       "you bring the window back. Moves made without pressing Start are not timed.")},
    {Block::Section,
     QT_TRANSLATE_NOOP("quilmo::HelpWindow",
                       "Best times")},
    {Block::Paragraph,
     QT_TRANSLATE_NOOP("quilmo::HelpWindow",
                       "When the picture of a timed game is whole, the clock stops, the white of the "
                       "picture turns grey and the board takes no more moves until you choose New. "
                       "The game keeps one best time for each of three numbers of tiles (at first 9, "
                       "16 and 25). A game at least as fast as the best time for its number of tiles "
                       "is a new best time: the game asks for your name and a comment and shows the "
                       "table of best times. <b>Tools &gt; Show Best Time</b> shows the table; "
                       "<b>Options &gt; Best Time</b> chooses the numbers of tiles: press a number, "
                       "confirm, and enter 4 to 900; that slot then starts empty.")},
    {Block::Section,
     QT_TRANSLATE_NOOP("quilmo::HelpWindow",
                       "Grid, pictures and the whole picture")},
    {Block::Item,
     QT_TRANSLATE_NOOP("quilmo::HelpWindow",
                       "<b>Options &gt; Grid</b> asks for the number of rows, then of columns, 2 to "
                       "30 each, and starts a fresh board.")},
    {Block::Item,
     QT_TRANSLATE_NOOP("quilmo::HelpWindow",
                       "<b>Options &gt; Source</b> chooses between a picture file and numbered tiles. "
                       "<b>Options &gt; Image's File</b> chooses a JPEG or BMP picture; you can also "
                       "drop one on the window.")},
    {Block::Item,
     QT_TRANSLATE_NOOP("quilmo::HelpWindow",
                       "<b>Tools &gt; Show Image</b> shows the whole picture in a window beside the "
                       "board.")},
    {Block::Item,
     QT_TRANSLATE_NOOP("quilmo::HelpWindow",
                       "<b>Tools &gt; Mix again</b> mixes the board again and ends a timed game "
                       "without a result. <b>New</b> starts over with a whole picture.")},
    {Block::Section,
     QT_TRANSLATE_NOOP("quilmo::HelpWindow",
                       "Solve")},
    {Block::Paragraph,
     QT_TRANSLATE_NOOP("quilmo::HelpWindow",
                       "<b>Tools &gt; Solve</b> solves the board move by move and ends a timed game "
                       "without a result. While it plays, the same item reads <b>Pause</b>, and then "
                       "<b>Continue</b>. The board takes no moves during a solve; <b>New</b> stops it.")},
    {Block::Section,
     QT_TRANSLATE_NOOP("quilmo::HelpWindow",
                       "Your files")},
    {Block::Paragraph,
     QT_TRANSLATE_NOOP("quilmo::HelpWindow",
                       "The game keeps your settings in <tt>quilmo.dat</tt> (written when the game "
                       "ends) and the best times in <tt>hs.dat</tt>, in the folder %1")},
};
// clang-format on

} // namespace

// Walks the table once, in order, and returns the page as a fragment without html or body tags,
// which the browser accepts.
QString HelpWindow::helpHtml(const QString& folder) {
    QString html;
    // The count also marks the last block, the only one whose %1 is filled in. A block added after
    // it would take over that role and leave a bare %1 in the paragraph about the files.
    const std::size_t count = std::size(kHelpBlocks);
    for (std::size_t i = 0; i < count; ++i) {
        const Block& block = kHelpBlocks[i];
        // The table holds only marked source strings; the lookup happens here, with the
        // translation loaded at that time. The context must match the one in the table's macros,
        // or the text stays English.
        QString text = QCoreApplication::translate("quilmo::HelpWindow", block.text);
        // The last paragraph names the data folder.
        if (i + 1 == count) text = text.arg(folder.toHtmlEscaped());
        // A list opens at an item with no item before it. Blocks 3 to 5 are the items under
        // "Moving tiles": block 3 follows a section and opens the list, while 4 and 5 do not.
        // Testing i == 0 first keeps the index from going below the table.
        const bool firstItem = i == 0 || kHelpBlocks[i - 1].kind != Block::Item;
        // The mirror of firstItem: block 5 is followed by the section "Keys" and closes the list.
        // The test against count comes first so that nothing is read past the end. A lone item
        // gets both flags and so a complete list.
        const bool lastItem = i + 1 == count || kHelpBlocks[i + 1].kind != Block::Item;
        // There is no default branch, so a kind added to Block without a case here would drop its
        // text from the page.
        switch (block.kind) {
        case Block::Heading:
            html += QStringLiteral("<h2>") + text + QStringLiteral("</h2>");
            break;
        case Block::Section:
            html += QStringLiteral("<h3>") + text + QStringLiteral("</h3>");
            break;
        case Block::Paragraph:
            html += QStringLiteral("<p>") + text + QStringLiteral("</p>");
            break;
        case Block::Item:
            // The flags are also set for blocks that are not items, so they mean something only
            // within this case.
            if (firstItem) html += QStringLiteral("<ul>");
            html += QStringLiteral("<li>") + text + QStringLiteral("</li>");
            if (lastItem) html += QStringLiteral("</ul>");
            break;
        }
    }
    return html;
}

} // namespace quilmo
