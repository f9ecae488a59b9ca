<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>quilmo::AboutBox</name>
    <message>
        <source>About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copyright © Quilmo team</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Quilmo developers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quilmo::BestTimesDialog</name>
    <message>
        <source>Best Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of Tiles in the grid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please click on a grid&apos;s tiles number to change it...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quilmo::Board</name>
    <message>
        <source>%1 moved left. %2 of %3 tiles in place.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 moved right. %2 of %3 tiles in place.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 moved up. %2 of %3 tiles in place.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 moved down. %2 of %3 tiles in place.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gap</source>
        <extracomment>A board cell&apos;s name: the empty cell the tiles slide into.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, in place</source>
        <extracomment>A board cell&apos;s name: the tile&apos;s number, when the tile is on its own cell.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 rows by %2 columns, %3 of %4 tiles in place. The arrow keys slide the tile next to the gap into it, as a click on that tile does.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quilmo::Dialogs</name>
    <message>
        <source>Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quilmo::HelpWindow</name>
    <message>
        <source>How to Play</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The picture is cut into tiles, and one cell, the gap, is empty. Slide the tiles back until the picture is whole. Only a tile next to the gap (above, below, left or right of it) can move, and it moves into the gap.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Moving tiles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click a tile next to the gap (any mouse button).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Or use the arrow keys while the board has the keyboard (it has a frame round it then): Left slides the tile right of the gap to the left, Right the tile left of it to the right, Up the tile below it up, Down the tile above it down.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The speed bar sets how fast a tile slides: fastest at &lt;b&gt;max&lt;/b&gt;, on the left, slowest at &lt;b&gt;min&lt;/b&gt;. While the speed bar has the keyboard, the arrow keys change the speed instead.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keys</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tab goes from the speed bar to Start and to the board.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Space presses Start when it has the keyboard; a click on the board gives the board the keyboard.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F10 or Alt takes you to the menus; Ctrl+N is New, Ctrl+Q is Exit, F1 is this help. Escape closes this window and the Show Image window.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>With a screen reader</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The board is a table of cells, each named by its tile&apos;s number (&quot;in place&quot; when the tile is home) or &quot;Gap&quot;; after each move the screen reader says what moved and how many tiles are in place. While the board has the keyboard, a reading cursor walks the board without moving a tile:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shift+arrow keys move the reading cursor one cell and say the cell: its tile or the gap, and its row and column. Home puts it on the gap.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Space or Enter slides the tile under the reading cursor when it is next to the gap, as a click on it does, and otherwise says why nothing moved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>R reads the whole board row by row, C the reading cursor&apos;s column, T the clock.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type a tile&apos;s number and press Enter within two seconds: the reading cursor goes to that tile and says where it is.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The plain arrow keys slide tiles as always, and the reading cursor goes back to the gap. Its cell has a frame round it only while you walk it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F10 or Alt opens the menu bar on its first menu; Left and Right go round the menu bar; Alt with a menu&apos;s underlined letter opens that menu. Escape closes About and the table of best times.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In this window the arrow keys move a caret through the text, so the screen reader&apos;s own keys read it line by line, word by word or letter by letter.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The clock</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;b&gt;Start&lt;/b&gt; mixes the board and starts a timed game; the board then has the keyboard. The clock runs on the Start button, in minutes and seconds. Press Start again to pause: the game goes to the task bar and the clock stops until you bring the window back. Moves made without pressing Start are not timed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Best times</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>When the picture of a timed game is whole, the clock stops, the white of the picture turns grey and the board takes no more moves until you choose New. The game keeps one best time for each of three numbers of tiles (at first 9, 16 and 25). A game at least as fast as the best time for its number of tiles is a new best time: the game asks for your name and a comment and shows the table of best times. &lt;b&gt;Tools &amp;gt; Show Best Time&lt;/b&gt; shows the table; &lt;b&gt;Options &amp;gt; Best Time&lt;/b&gt; chooses the numbers of tiles: press a number, confirm, and enter 4 to 900; that slot then starts empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grid, pictures and the whole picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;b&gt;Options &amp;gt; Grid&lt;/b&gt; asks for the number of rows, then of columns, 2 to 30 each, and starts a fresh board.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;b&gt;Options &amp;gt; Source&lt;/b&gt; chooses between a picture file and numbered tiles. &lt;b&gt;Options &amp;gt; Image&apos;s File&lt;/b&gt; chooses a JPEG or BMP picture; you can also drop one on the window.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;b&gt;Tools &amp;gt; Show Image&lt;/b&gt; shows the whole picture in a window beside the board.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;b&gt;Tools &amp;gt; Mix again&lt;/b&gt; mixes the board again and ends a timed game without a result. &lt;b&gt;New&lt;/b&gt; starts over with a whole picture.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Solve</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;b&gt;Tools &amp;gt; Solve&lt;/b&gt; solves the board move by move and ends a timed game without a result. While it plays, the same item reads &lt;b&gt;Pause&lt;/b&gt;, and then &lt;b&gt;Continue&lt;/b&gt;. The board takes no moves during a solve; &lt;b&gt;New&lt;/b&gt; stops it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The game keeps your settings in &lt;tt&gt;quilmo.dat&lt;/tt&gt; (written when the game ends) and the best times in &lt;tt&gt;hs.dat&lt;/tt&gt;, in the folder %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quilmo::MainWindow</name>
    <message>
        <source>Board of %1 rows and %2 columns</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start</source>
        <extracomment>The button that starts a timed game; it then shows the clock.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Solve</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <extracomment>The solver&apos;s playback, paused by this item.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Continue</source>
        <extracomment>The solver&apos;s paused playback goes on.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to change the grid for which best time is stored?<byte value="xd"/>WARNING: Best time will be restored.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Best Time Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How many tiles? (%1 to %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Best Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What&apos;s your name?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Guest</source>
        <extracomment>The name offered for the best-time table until the player types theirs.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Any comments you&apos;d like to store?</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source> out of %n moves</source>
        <extracomment>Follows the count of moves played so far: &quot;12 out of 40 moves&quot;.</extracomment>
        <translation>
            <numerusform> out of %n moves</numerusform>
            <numerusform> out of %n moves</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>solved in %n moves</source>
        <translation>
            <numerusform>solved in %n moves</numerusform>
            <numerusform>solved in %n moves</numerusform>
        </translation>
    </message>
    <message>
        <source>Grid Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How many lines? (2 to %1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How many columns? (2 to %1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mix the board and start the clock; press again to pause</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speed:  max</source>
        <extracomment>The speed bar&apos;s fast end, left of the bar; &quot;max&quot; is the top speed.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The left end is fastest, the right end slowest</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How fast a tile slides: fastest at the left, slowest at the right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>min</source>
        <extracomment>The speed bar&apos;s slow end, right of the bar.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Best Time is stored</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Board</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click a tile next to the gap, or use the arrow keys</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Mix again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show &amp;Image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show &amp;Best Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Source</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Numbers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image&apos;s &amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Grid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Best Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How to &amp;Play</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quilmo::PictureDialog</name>
    <message>
        <source>JPEG Image File (*.jpg; *.jpeg); Bitmaps (*.bmp)</source>
        <extracomment>The file dialog&apos;s one file type; keep the patterns in parentheses as they are.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 x %2</source>
        <extracomment>A picture&apos;s width by its height, in pixels.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quilmo::PictureWindow</name>
    <message>
        <source>The whole picture</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quilmo::SingleGame</name>
    <message>
        <source>quilmo is already running on the settings and best times in %1, but it cannot be reached to come to the front. Switch to that game, or end it and start quilmo again.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
