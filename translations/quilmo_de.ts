<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>Error</name>
    <message>
        <source>The damaged best-time file could not be kept as %1: %2</source>
        <extracomment>%1 is the copy&apos;s file name, %2 why it could not be made.</extracomment>
        <translation>Die beschädigte Bestzeitendatei konnte nicht als %1 aufbewahrt werden: %2</translation>
    </message>
    <message>
        <source>Cannot open file %1</source>
        <extracomment>%1 is the picture&apos;s path.</extracomment>
        <translation>Die Datei %1 kann nicht geöffnet werden</translation>
    </message>
    <message>
        <source>JPEG error #%1</source>
        <extracomment>%1 is the JPEG library&apos;s message number.</extracomment>
        <translation>JPEG-Fehler Nr. %1</translation>
    </message>
    <message>
        <source>Bitmap image is not valid</source>
        <translation>Die Bitmap-Datei ist ungültig</translation>
    </message>
    <message>
        <source>The picture is too small for a grid of this size</source>
        <translation>Das Bild ist zu klein für ein Raster dieser Größe</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>Datei nicht gefunden</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation>Zu viele Dateien geöffnet</translation>
    </message>
    <message>
        <source>File access denied</source>
        <translation>Zugriff auf die Datei verweigert</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>Datenträger voll</translation>
    </message>
    <message>
        <source>I/O error %1</source>
        <extracomment>%1 is the system&apos;s error number.</extracomment>
        <translation>E/A-Fehler %1</translation>
    </message>
    <message>
        <source>Invalid filename</source>
        <translation>Ungültiger Dateiname</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <extracomment>%1 is a line of a file, as it stands there.</extracomment>
        <translation>„%1“ ist keine gültige Ganzzahl</translation>
    </message>
    <message>
        <source>%1 holds the new content, followed by %2 bytes of the old that could not be cut off: %3</source>
        <extracomment>%1 is the file&apos;s path, %2 a number of bytes, %3 why they could not be cut off.</extracomment>
        <translation>%1 enthält den neuen Inhalt, gefolgt von %2 Bytes des alten Inhalts, die nicht abgeschnitten werden konnten: %3</translation>
    </message>
    <message>
        <source>%1 holds the new content in full, but the disk did not confirm it: %2</source>
        <extracomment>%1 is the file&apos;s path, %2 why the disk did not confirm the write.</extracomment>
        <translation>%1 enthält den neuen Inhalt vollständig, aber der Datenträger hat das Schreiben nicht bestätigt: %2</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid time</source>
        <extracomment>%1 is a line of the best-time file, as it stands there.</extracomment>
        <translation>„%1“ ist keine gültige Zeit</translation>
    </message>
    <message>
        <source>Unexpected error</source>
        <translation>Unerwarteter Fehler</translation>
    </message>
</context>
<context>
    <name>Finish</name>
    <message>
        <source>CONGRATULATIONS!<byte value="xd"/>Best Time for this grid!<byte value="xd"/><byte value="xd"/>Time: %1</source>
        <extracomment>%1 is the time the game took, as the clock shows it.</extracomment>
        <translation>HERZLICHEN GLÜCKWUNSCH!<byte value="xd"/>Bestzeit für dieses Raster!<byte value="xd"/><byte value="xd"/>Zeit: %1</translation>
    </message>
    <message>
        <source>Well done!<byte value="xd"/><byte value="xd"/>Time: %1</source>
        <extracomment>%1 is the time the game took, as the clock shows it.</extracomment>
        <translation>Gut gemacht!<byte value="xd"/><byte value="xd"/>Zeit: %1</translation>
    </message>
</context>
<context>
    <name>Launcher</name>
    <message>
        <source>quilmo cannot tell where your home folder is, because HOME is not set.</source>
        <translation>quilmo kann nicht feststellen, wo Ihr persönlicher Ordner liegt, weil HOME nicht gesetzt ist.</translation>
    </message>
    <message>
        <source>quilmo cannot make the folder %1 for its settings and best times: %2.</source>
        <extracomment>%1 is the folder, %2 the system&apos;s reason.</extracomment>
        <translation>quilmo kann den Ordner %1 für seine Einstellungen und Bestzeiten nicht anlegen: %2.</translation>
    </message>
    <message>
        <source>quilmo cannot keep its settings and best times in %1, because it is not a folder.</source>
        <translation>quilmo kann seine Einstellungen und Bestzeiten nicht in %1 speichern, weil das kein Ordner ist.</translation>
    </message>
    <message>
        <source>quilmo cannot keep its settings and best times in %1: %2.</source>
        <extracomment>%1 is the folder, %2 the system&apos;s reason.</extracomment>
        <translation>quilmo kann seine Einstellungen und Bestzeiten nicht in %1 speichern: %2.</translation>
    </message>
    <message>
        <source>quilmo cannot write %1: %2.</source>
        <extracomment>%1 is the file, %2 the system&apos;s reason.</extracomment>
        <translation>quilmo kann %1 nicht schreiben: %2.</translation>
    </message>
    <message>
        <source>quilmo cannot tell which folder it was started in: %1.</source>
        <extracomment>%1 is the system&apos;s reason.</extracomment>
        <translation>quilmo kann nicht feststellen, in welchem Ordner es gestartet wurde: %1.</translation>
    </message>
    <message>
        <source>quilmo cannot open the picture %1: %2.</source>
        <extracomment>%1 is the picture&apos;s path, %2 the system&apos;s reason.</extracomment>
        <translation>quilmo kann das Bild %1 nicht öffnen: %2.</translation>
    </message>
    <message>
        <source>quilmo cannot open the picture %1, because it is not a file.</source>
        <translation>quilmo kann das Bild %1 nicht öffnen, weil es keine Datei ist.</translation>
    </message>
    <message>
        <source>quilmo cannot find the game, because it cannot tell where it lies itself.</source>
        <translation>quilmo kann das Spiel nicht finden, weil es nicht feststellen kann, wo es selbst liegt.</translation>
    </message>
    <message>
        <source>quilmo takes at most one picture file, and was given %1.</source>
        <extracomment>%1 is how many pictures were named.</extracomment>
        <translation>quilmo nimmt höchstens eine Bilddatei an, hat aber %1 erhalten.</translation>
    </message>
    <message>
        <source>quilmo cannot enter the folder %1: %2.</source>
        <extracomment>%1 is the folder, %2 the system&apos;s reason.</extracomment>
        <translation>quilmo kann nicht in den Ordner %1 wechseln: %2.</translation>
    </message>
    <message>
        <source>quilmo cannot start the game %1: %2.</source>
        <extracomment>%1 is the game&apos;s path, %2 the system&apos;s reason.</extracomment>
        <translation>quilmo kann das Spiel %1 nicht starten: %2.</translation>
    </message>
    <message>
        <source>Usage: quilmo [PICTURE]
A sliding-tile picture puzzle. With a JPEG or BMP picture, the game opens it as
Options &gt; Image&apos;s File does; when the game is already running, that game comes to
the front and opens the picture.

  --help     show this help and exit
  --version  show the version and exit
</source>
        <extracomment>The options and the command&apos;s name stay as they are; &quot;Options &gt; Image&apos;s File&quot; names the game&apos;s menu command as its menu shows it.</extracomment>
        <translation>Aufruf: quilmo [BILD]
Ein Schiebepuzzle mit Bildern. Wird ein JPEG- oder BMP-Bild angegeben, öffnet
das Spiel es wie Optionen &gt; Bilddatei; läuft das Spiel bereits, kommt dieses
Spiel in den Vordergrund und öffnet das Bild.

  --help     diese Hilfe anzeigen und beenden
  --version  Versionsinformation anzeigen und beenden
</translation>
    </message>
    <message>
        <source>quilmo: unknown option &apos;%1&apos;
Try &apos;quilmo --help&apos; for more information.
</source>
        <extracomment>%1 is the option as given.</extracomment>
        <translation>quilmo: unbekannte Option „%1“
„quilmo --help“ liefert weitere Informationen.
</translation>
    </message>
</context>
<context>
    <name>PictureName</name>
    <message>
        <source>quilmo cannot open a picture without a name.</source>
        <translation>quilmo kann kein Bild ohne Namen öffnen.</translation>
    </message>
    <message>
        <source>quilmo cannot open this picture, because its name ends with a folder and names no file.</source>
        <translation>quilmo kann dieses Bild nicht öffnen, weil sein Name mit einem Ordner endet und keine Datei bezeichnet.</translation>
    </message>
    <message>
        <source>quilmo cannot open this picture, because its name holds a line break or a Ctrl+Z character, which the settings file cannot keep.</source>
        <translation>quilmo kann dieses Bild nicht öffnen, weil sein Name einen Zeilenumbruch oder ein Strg+Z-Zeichen enthält, das die Einstellungsdatei nicht speichern kann.</translation>
    </message>
    <message>
        <source>quilmo cannot open this picture, because its name holds a NUL character, which no file name can hold.</source>
        <translation>quilmo kann dieses Bild nicht öffnen, weil sein Name ein NUL-Zeichen enthält, das in keinem Dateinamen vorkommen darf.</translation>
    </message>
</context>
<context>
    <name>Speech</name>
    <message>
        <source>%1, row %2, column %3</source>
        <translation>%1, Zeile %2, Spalte %3</translation>
    </message>
    <message>
        <source>%1, in place, row %2, column %3</source>
        <translation>%1, an seinem Platz, Zeile %2, Spalte %3</translation>
    </message>
    <message>
        <source>Gap, row %1, column %2</source>
        <translation>Lücke, Zeile %1, Spalte %2</translation>
    </message>
    <message>
        <source>gap</source>
        <extracomment>The empty cell, as a row or a column is read out.</extracomment>
        <translation>Lücke</translation>
    </message>
    <message>
        <source>, </source>
        <extracomment>Between two cells of a row or a column read out.</extracomment>
        <translation>, </translation>
    </message>
    <message>
        <source>Row %1: %2.</source>
        <extracomment>%1 is the row&apos;s number, %2 its cells.</extracomment>
        <translation>Zeile %1: %2.</translation>
    </message>
    <message>
        <source> </source>
        <extracomment>Between two rows of the board read out.</extracomment>
        <translation> </translation>
    </message>
    <message>
        <source>Column %1: %2.</source>
        <extracomment>%1 is the column&apos;s number, %2 its cells.</extracomment>
        <translation>Spalte %1: %2.</translation>
    </message>
    <message>
        <source>Edge at the left. %1</source>
        <translation>Linker Rand. %1</translation>
    </message>
    <message>
        <source>Edge at the right. %1</source>
        <translation>Rechter Rand. %1</translation>
    </message>
    <message>
        <source>Edge at the top. %1</source>
        <translation>Oberer Rand. %1</translation>
    </message>
    <message>
        <source>Edge at the bottom. %1</source>
        <translation>Unterer Rand. %1</translation>
    </message>
    <message>
        <source>No timed game is running.</source>
        <translation>Es läuft kein Spiel auf Zeit.</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>%1 is the minutes (&quot;12 minutes&quot;), %2 the seconds (&quot;1 second&quot;).</extracomment>
        <translation>%1 und %2</translation>
    </message>
    <message>
        <source>%1.</source>
        <extracomment>%1 is the time on the clock, which runs.</extracomment>
        <translation>%1.</translation>
    </message>
    <message>
        <source>%1, stopped.</source>
        <extracomment>%1 is the time on the clock, which stands still.</extracomment>
        <translation>%1, angehalten.</translation>
    </message>
    <message>
        <source>The gap itself cannot slide.</source>
        <translation>Die Lücke selbst lässt sich nicht schieben.</translation>
    </message>
    <message>
        <source>%1 is not next to the gap.</source>
        <extracomment>%1 is the tile&apos;s number.</extracomment>
        <translation>%1 liegt nicht neben der Lücke.</translation>
    </message>
    <message>
        <source>There is no tile %1.</source>
        <extracomment>%1 is the number typed.</extracomment>
        <translation>Es gibt kein Plättchen %1.</translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <translation>
            <numerusform>%n Minute</numerusform>
            <numerusform>%n Minuten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n second(s)</source>
        <translation>
            <numerusform>%n Sekunde</numerusform>
            <numerusform>%n Sekunden</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>quilmo::AboutBox</name>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>Copyright © Quilmo team</source>
        <translation>Copyright © Quilmo-Team</translation>
    </message>
    <message>
        <source>The Quilmo developers</source>
        <translation>Die Quilmo-Entwickler</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>quilmo::BestTimesDialog</name>
    <message>
        <source>Best Time</source>
        <translation>Bestzeit</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Number of Tiles in the grid</source>
        <translation>Anzahl der Plättchen</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Kommentar</translation>
    </message>
    <message>
        <source>Please click on a grid&apos;s tiles number to change it...</source>
        <translation>Zum Ändern bitte auf eine Plättchenanzahl klicken...</translation>
    </message>
</context>
<context>
    <name>quilmo::Board</name>
    <message>
        <source>%1 moved left. %2 of %3 tiles in place.</source>
        <translation>%1 nach links geschoben. %2 von %3 Plättchen an ihrem Platz.</translation>
    </message>
    <message>
        <source>%1 moved right. %2 of %3 tiles in place.</source>
        <translation>%1 nach rechts geschoben. %2 von %3 Plättchen an ihrem Platz.</translation>
    </message>
    <message>
        <source>%1 moved up. %2 of %3 tiles in place.</source>
        <translation>%1 nach oben geschoben. %2 von %3 Plättchen an ihrem Platz.</translation>
    </message>
    <message>
        <source>%1 moved down. %2 of %3 tiles in place.</source>
        <translation>%1 nach unten geschoben. %2 von %3 Plättchen an ihrem Platz.</translation>
    </message>
    <message>
        <source>Gap</source>
        <extracomment>A board cell&apos;s name: the empty cell the tiles slide into.</extracomment>
        <translation>Lücke</translation>
    </message>
    <message>
        <source>%1, in place</source>
        <extracomment>A board cell&apos;s name: the tile&apos;s number, when the tile is on its own cell.</extracomment>
        <translation>%1, an seinem Platz</translation>
    </message>
    <message>
        <source>%1 rows by %2 columns, %3 of %4 tiles in place. The arrow keys slide the tile next to the gap into it, as a click on that tile does.</source>
        <translation>%1 Zeilen mal %2 Spalten, %3 von %4 Plättchen an ihrem Platz. Die Pfeiltasten schieben das Plättchen neben der Lücke in die Lücke, wie ein Klick auf dieses Plättchen.</translation>
    </message>
</context>
<context>
    <name>quilmo::Dialogs</name>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Bestätigen</translation>
    </message>
</context>
<context>
    <name>quilmo::HelpWindow</name>
    <message>
        <source>How to Play</source>
        <translation>Spielanleitung</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>The picture is cut into tiles, and one cell, the gap, is empty. Slide the tiles back until the picture is whole. Only a tile next to the gap (above, below, left or right of it) can move, and it moves into the gap.</source>
        <translation>Das Bild ist in Plättchen zerschnitten, und ein Feld, die Lücke, ist leer. Schieben Sie die Plättchen zurück, bis das Bild wieder ganz ist. Nur ein Plättchen neben der Lücke (darüber, darunter, links oder rechts davon) kann sich bewegen, und es gleitet in die Lücke.</translation>
    </message>
    <message>
        <source>Moving tiles</source>
        <translation>Plättchen verschieben</translation>
    </message>
    <message>
        <source>Click a tile next to the gap (any mouse button).</source>
        <translation>Klicken Sie auf ein Plättchen neben der Lücke (mit einer beliebigen Maustaste).</translation>
    </message>
    <message>
        <source>Or use the arrow keys while the board has the keyboard (it has a frame round it then): Left slides the tile right of the gap to the left, Right the tile left of it to the right, Up the tile below it up, Down the tile above it down.</source>
        <translation>Oder verwenden Sie die Pfeiltasten, solange das Spielfeld den Tastaturfokus hat (es ist dann umrahmt): Pfeil links schiebt das Plättchen rechts der Lücke nach links, Pfeil rechts das Plättchen links davon nach rechts, Pfeil hoch das Plättchen darunter nach oben, Pfeil runter das Plättchen darüber nach unten.</translation>
    </message>
    <message>
        <source>The speed bar sets how fast a tile slides: fastest at &lt;b&gt;max&lt;/b&gt;, on the left, slowest at &lt;b&gt;min&lt;/b&gt;. While the speed bar has the keyboard, the arrow keys change the speed instead.</source>
        <translation>Der Temporegler bestimmt, wie schnell ein Plättchen gleitet: am schnellsten bei &lt;b&gt;max&lt;/b&gt;, links, am langsamsten bei &lt;b&gt;min&lt;/b&gt;. Solange der Temporegler den Tastaturfokus hat, ändern die Pfeiltasten stattdessen das Tempo.</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Tasten</translation>
    </message>
    <message>
        <source>Tab goes from the speed bar to Start and to the board.</source>
        <translation>Tab wechselt vom Temporegler zu Start und zum Spielfeld.</translation>
    </message>
    <message>
        <source>Space presses Start when it has the keyboard; a click on the board gives the board the keyboard.</source>
        <translation>Die Leertaste drückt Start, wenn Start den Tastaturfokus hat; ein Klick auf das Spielfeld gibt dem Spielfeld den Tastaturfokus.</translation>
    </message>
    <message>
        <source>F10 or Alt takes you to the menus; Ctrl+N is New, Ctrl+Q is Exit, F1 is this help. Escape closes this window and the Show Image window.</source>
        <translation>F10 oder Alt führt zu den Menüs; Strg+N ist Neu, Strg+Q ist Beenden, F1 ist diese Hilfe. Esc schließt dieses Fenster und das Fenster von „Bild anzeigen“.</translation>
    </message>
    <message>
        <source>With a screen reader</source>
        <translation>Mit einem Screenreader</translation>
    </message>
    <message>
        <source>The board is a table of cells, each named by its tile&apos;s number (&quot;in place&quot; when the tile is home) or &quot;Gap&quot;; after each move the screen reader says what moved and how many tiles are in place. While the board has the keyboard, a reading cursor walks the board without moving a tile:</source>
        <translation>Das Spielfeld ist eine Tabelle aus Feldern, jedes benannt nach der Nummer seines Plättchens („an seinem Platz“, wenn das Plättchen dort liegt, wo es hingehört) oder „Lücke“; nach jedem Zug sagt der Screenreader, was sich bewegt hat und wie viele Plättchen an ihrem Platz sind. Solange das Spielfeld den Tastaturfokus hat, wandert ein Lesecursor über das Spielfeld, ohne ein Plättchen zu bewegen:</translation>
    </message>
    <message>
        <source>Shift+arrow keys move the reading cursor one cell and say the cell: its tile or the gap, and its row and column. Home puts it on the gap.</source>
        <translation>Umschalt+Pfeiltasten bewegen den Lesecursor um ein Feld und sagen das Feld an: sein Plättchen oder die Lücke sowie seine Zeile und Spalte. Pos1 setzt ihn auf die Lücke.</translation>
    </message>
    <message>
        <source>Space or Enter slides the tile under the reading cursor when it is next to the gap, as a click on it does, and otherwise says why nothing moved.</source>
        <translation>Leertaste oder Eingabetaste schiebt das Plättchen unter dem Lesecursor, wenn es neben der Lücke liegt, wie ein Klick darauf, und sagt sonst, warum sich nichts bewegt hat.</translation>
    </message>
    <message>
        <source>R reads the whole board row by row, C the reading cursor&apos;s column, T the clock.</source>
        <translation>R liest das ganze Spielfeld Zeile für Zeile vor, C die Spalte des Lesecursors, T die Uhr.</translation>
    </message>
    <message>
        <source>Type a tile&apos;s number and press Enter within two seconds: the reading cursor goes to that tile and says where it is.</source>
        <translation>Geben Sie die Nummer eines Plättchens ein und drücken Sie innerhalb von zwei Sekunden die Eingabetaste: Der Lesecursor springt zu diesem Plättchen und sagt, wo es liegt.</translation>
    </message>
    <message>
        <source>The plain arrow keys slide tiles as always, and the reading cursor goes back to the gap. Its cell has a frame round it only while you walk it.</source>
        <translation>Die Pfeiltasten allein schieben wie immer Plättchen, und der Lesecursor kehrt zur Lücke zurück. Sein Feld ist nur umrahmt, solange Sie ihn bewegen.</translation>
    </message>
    <message>
        <source>F10 or Alt opens the menu bar on its first menu; Left and Right go round the menu bar; Alt with a menu&apos;s underlined letter opens that menu. Escape closes About and the table of best times.</source>
        <translation>F10 oder Alt öffnet die Menüleiste bei ihrem ersten Menü; Pfeil links und Pfeil rechts wandern durch die Menüleiste; Alt mit dem unterstrichenen Buchstaben eines Menüs öffnet dieses Menü. Esc schließt „Über“ und die Tabelle der Bestzeiten.</translation>
    </message>
    <message>
        <source>In this window the arrow keys move a caret through the text, so the screen reader&apos;s own keys read it line by line, word by word or letter by letter.</source>
        <translation>In diesem Fenster bewegen die Pfeiltasten eine Schreibmarke durch den Text, sodass die Tasten des Screenreaders ihn zeilen-, wort- oder buchstabenweise vorlesen können.</translation>
    </message>
    <message>
        <source>The clock</source>
        <translation>Die Uhr</translation>
    </message>
    <message>
        <source>&lt;b&gt;Start&lt;/b&gt; mixes the board and starts a timed game; the board then has the keyboard. The clock runs on the Start button, in minutes and seconds. Press Start again to pause: the game goes to the task bar and the clock stops until you bring the window back. Moves made without pressing Start are not timed.</source>
        <translation>&lt;b&gt;Start&lt;/b&gt; mischt das Spielfeld und beginnt ein Spiel auf Zeit; das Spielfeld hat dann den Tastaturfokus. Die Uhr läuft auf der Schaltfläche Start, in Minuten und Sekunden. Drücken Sie erneut auf Start, um zu pausieren: Das Spiel geht in die Taskleiste, und die Uhr steht still, bis Sie das Fenster zurückholen. Züge ohne vorheriges Drücken von Start werden nicht gestoppt.</translation>
    </message>
    <message>
        <source>Best times</source>
        <translation>Bestzeiten</translation>
    </message>
    <message>
        <source>When the picture of a timed game is whole, the clock stops, the white of the picture turns grey and the board takes no more moves until you choose New. The game keeps one best time for each of three numbers of tiles (at first 9, 16 and 25). A game at least as fast as the best time for its number of tiles is a new best time: the game asks for your name and a comment and shows the table of best times. &lt;b&gt;Tools &amp;gt; Show Best Time&lt;/b&gt; shows the table; &lt;b&gt;Options &amp;gt; Best Time&lt;/b&gt; chooses the numbers of tiles: press a number, confirm, and enter 4 to 900; that slot then starts empty.</source>
        <translation>Wenn das Bild eines Spiels auf Zeit wieder ganz ist, hält die Uhr an, das Weiß des Bildes wird grau, und das Spielfeld nimmt keine Züge mehr an, bis Sie Neu wählen. Das Spiel speichert je eine Bestzeit für drei Plättchenanzahlen (anfangs 9, 16 und 25). Ein Spiel, das mindestens so schnell ist wie die Bestzeit für seine Plättchenanzahl, ist eine neue Bestzeit: Das Spiel fragt nach Ihrem Namen und einem Kommentar und zeigt die Tabelle der Bestzeiten. &lt;b&gt;Extras &amp;gt; Bestzeit anzeigen&lt;/b&gt; zeigt die Tabelle; &lt;b&gt;Optionen &amp;gt; Bestzeit&lt;/b&gt; wählt die Plättchenanzahlen: Klicken Sie auf eine Anzahl, bestätigen Sie und geben Sie 4 bis 900 ein; dieser Platz beginnt dann leer.</translation>
    </message>
    <message>
        <source>Grid, pictures and the whole picture</source>
        <translation>Raster, Bilder und das ganze Bild</translation>
    </message>
    <message>
        <source>&lt;b&gt;Options &amp;gt; Grid&lt;/b&gt; asks for the number of rows, then of columns, 2 to 30 each, and starts a fresh board.</source>
        <translation>&lt;b&gt;Optionen &amp;gt; Raster&lt;/b&gt; fragt nach der Anzahl der Zeilen, dann der Spalten, je 2 bis 30, und beginnt ein neues Spielfeld.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Options &amp;gt; Source&lt;/b&gt; chooses between a picture file and numbered tiles. &lt;b&gt;Options &amp;gt; Image&apos;s File&lt;/b&gt; chooses a JPEG or BMP picture; you can also drop one on the window.</source>
        <translation>&lt;b&gt;Optionen &amp;gt; Quelle&lt;/b&gt; wählt zwischen einer Bilddatei und nummerierten Plättchen. &lt;b&gt;Optionen &amp;gt; Bilddatei&lt;/b&gt; wählt ein JPEG- oder BMP-Bild; Sie können auch eines auf das Fenster ziehen.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Tools &amp;gt; Show Image&lt;/b&gt; shows the whole picture in a window beside the board.</source>
        <translation>&lt;b&gt;Extras &amp;gt; Bild anzeigen&lt;/b&gt; zeigt das ganze Bild in einem Fenster neben dem Spielfeld.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Tools &amp;gt; Mix again&lt;/b&gt; mixes the board again and ends a timed game without a result. &lt;b&gt;New&lt;/b&gt; starts over with a whole picture.</source>
        <translation>&lt;b&gt;Extras &amp;gt; Neu mischen&lt;/b&gt; mischt das Spielfeld erneut und beendet ein Spiel auf Zeit ohne Ergebnis. &lt;b&gt;Neu&lt;/b&gt; beginnt von vorn mit einem ganzen Bild.</translation>
    </message>
    <message>
        <source>Solve</source>
        <translation>Lösen</translation>
    </message>
    <message>
        <source>&lt;b&gt;Tools &amp;gt; Solve&lt;/b&gt; solves the board move by move and ends a timed game without a result. While it plays, the same item reads &lt;b&gt;Pause&lt;/b&gt;, and then &lt;b&gt;Continue&lt;/b&gt;. The board takes no moves during a solve; &lt;b&gt;New&lt;/b&gt; stops it.</source>
        <translation>&lt;b&gt;Extras &amp;gt; Lösen&lt;/b&gt; löst das Spielfeld Zug um Zug und beendet ein Spiel auf Zeit ohne Ergebnis. Während es abläuft, heißt derselbe Eintrag &lt;b&gt;Pause&lt;/b&gt; und danach &lt;b&gt;Fortsetzen&lt;/b&gt;. Während des Lösens nimmt das Spielfeld keine Züge an; &lt;b&gt;Neu&lt;/b&gt; beendet es.</translation>
    </message>
    <message>
        <source>Your files</source>
        <translation>Ihre Dateien</translation>
    </message>
    <message>
        <source>The game keeps your settings in &lt;tt&gt;quilmo.dat&lt;/tt&gt; (written when the game ends) and the best times in &lt;tt&gt;hs.dat&lt;/tt&gt;, in the folder %1</source>
        <translation>Das Spiel speichert Ihre Einstellungen in &lt;tt&gt;quilmo.dat&lt;/tt&gt; (geschrieben, wenn das Spiel endet) und die Bestzeiten in &lt;tt&gt;hs.dat&lt;/tt&gt;, im Ordner %1</translation>
    </message>
</context>
<context>
    <name>quilmo::Main</name>
    <message>
        <source>quilmo: %1 needs the text to show</source>
        <translation>quilmo: %1 erwartet den anzuzeigenden Text</translation>
    </message>
    <message>
        <source>quilmo is a desktop game and needs a graphical display; none was found (DISPLAY is not set).</source>
        <translation>quilmo ist ein Desktop-Spiel und braucht eine grafische Anzeige; es wurde keine gefunden (DISPLAY ist nicht gesetzt).</translation>
    </message>
</context>
<context>
    <name>quilmo::MainWindow</name>
    <message>
        <source>Board of %1 rows and %2 columns</source>
        <translation>Spielfeld mit %1 Zeilen und %2 Spalten</translation>
    </message>
    <message>
        <source>Start</source>
        <extracomment>The button that starts a timed game; it then shows the clock.</extracomment>
        <translation>Start</translation>
    </message>
    <message>
        <source>&amp;Solve</source>
        <translation>&amp;Lösen</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <extracomment>The solver&apos;s playback, paused by this item.</extracomment>
        <translation>&amp;Pause</translation>
    </message>
    <message>
        <source>&amp;Continue</source>
        <extracomment>The solver&apos;s paused playback goes on.</extracomment>
        <translation>&amp;Fortsetzen</translation>
    </message>
    <message>
        <source>Are you sure you want to change the grid for which best time is stored?<byte value="xd"/>WARNING: Best time will be restored.</source>
        <translation>Möchten Sie das Raster, für das die Bestzeit gespeichert ist, wirklich ändern?<byte value="xd"/>ACHTUNG: Die Bestzeit wird zurückgesetzt.</translation>
    </message>
    <message>
        <source>Best Time Settings</source>
        <translation>Bestzeit-Einstellungen</translation>
    </message>
    <message>
        <source>How many tiles? (%1 to %2)</source>
        <translation>Wie viele Plättchen? (%1 bis %2)</translation>
    </message>
    <message>
        <source>Best Time</source>
        <translation>Bestzeit</translation>
    </message>
    <message>
        <source>What&apos;s your name?</source>
        <translation>Wie heißen Sie?</translation>
    </message>
    <message>
        <source>Guest</source>
        <extracomment>The name offered for the best-time table until the player types theirs.</extracomment>
        <translation>Gast</translation>
    </message>
    <message>
        <source>Any comments you&apos;d like to store?</source>
        <translation>Möchten Sie einen Kommentar speichern?</translation>
    </message>
    <message numerus="yes">
        <source> out of %n moves</source>
        <extracomment>Follows the count of moves played so far: &quot;12 out of 40 moves&quot;.</extracomment>
        <translation>
            <numerusform> von %n Zug</numerusform>
            <numerusform> von %n Zügen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>solved in %n moves</source>
        <translation>
            <numerusform>in %n Zug gelöst</numerusform>
            <numerusform>in %n Zügen gelöst</numerusform>
        </translation>
    </message>
    <message>
        <source>Grid Settings</source>
        <translation>Raster-Einstellungen</translation>
    </message>
    <message>
        <source>How many lines? (2 to %1)</source>
        <translation>Wie viele Zeilen? (2 bis %1)</translation>
    </message>
    <message>
        <source>How many columns? (2 to %1)</source>
        <translation>Wie viele Spalten? (2 bis %1)</translation>
    </message>
    <message>
        <source>Mix the board and start the clock; press again to pause</source>
        <translation>Spielfeld mischen und Uhr starten; erneut drücken zum Pausieren</translation>
    </message>
    <message>
        <source>Speed:  max</source>
        <extracomment>The speed bar&apos;s fast end, left of the bar; &quot;max&quot; is the top speed.</extracomment>
        <translation>Tempo:  max</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Tempo</translation>
    </message>
    <message>
        <source>The left end is fastest, the right end slowest</source>
        <translation>Links am schnellsten, rechts am langsamsten</translation>
    </message>
    <message>
        <source>How fast a tile slides: fastest at the left, slowest at the right</source>
        <translation>Wie schnell ein Plättchen gleitet: links am schnellsten, rechts am langsamsten</translation>
    </message>
    <message>
        <source>min</source>
        <extracomment>The speed bar&apos;s slow end, right of the bar.</extracomment>
        <translation>min</translation>
    </message>
    <message>
        <source>Best Time is stored</source>
        <translation>Bestzeit ist gespeichert</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Spielfeld</translation>
    </message>
    <message>
        <source>Click a tile next to the gap, or use the arrow keys</source>
        <translation>Klicken Sie auf ein Plättchen neben der Lücke, oder verwenden Sie die Pfeiltasten</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Neu</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Extras</translation>
    </message>
    <message>
        <source>&amp;Mix again</source>
        <translation>Neu &amp;mischen</translation>
    </message>
    <message>
        <source>Show &amp;Image</source>
        <translation>&amp;Bild anzeigen</translation>
    </message>
    <message>
        <source>Show &amp;Best Time</source>
        <translation>Bes&amp;tzeit anzeigen</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Optionen</translation>
    </message>
    <message>
        <source>&amp;Source</source>
        <translation>&amp;Quelle</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Numbers</source>
        <translation>&amp;Zahlen</translation>
    </message>
    <message>
        <source>Image&apos;s &amp;File</source>
        <translation>Bild&amp;datei</translation>
    </message>
    <message>
        <source>&amp;Grid</source>
        <translation>&amp;Raster</translation>
    </message>
    <message>
        <source>&amp;Best Time</source>
        <translation>&amp;Bestzeit</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>How to &amp;Play</source>
        <translation>&amp;Spielanleitung</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Über</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
</context>
<context>
    <name>quilmo::PictureDialog</name>
    <message>
        <source>JPEG Image File (*.jpg; *.jpeg); Bitmaps (*.bmp)</source>
        <extracomment>The file dialog&apos;s one file type; keep the patterns in parentheses as they are.</extracomment>
        <translation>JPEG-Bilddatei (*.jpg; *.jpeg); Bitmaps (*.bmp)</translation>
    </message>
    <message>
        <source>No preview</source>
        <translation>Keine Vorschau</translation>
    </message>
    <message>
        <source>%1 x %2</source>
        <extracomment>A picture&apos;s width by its height, in pixels.</extracomment>
        <translation>%1 x %2</translation>
    </message>
</context>
<context>
    <name>quilmo::PictureWindow</name>
    <message>
        <source>The whole picture</source>
        <translation>Das ganze Bild</translation>
    </message>
</context>
<context>
    <name>quilmo::SingleGame</name>
    <message>
        <source>quilmo is already running on the settings and best times in %1, but it cannot be reached to come to the front. Switch to that game, or end it and start quilmo again.</source>
        <translation>quilmo läuft bereits mit den Einstellungen und Bestzeiten in %1, lässt sich aber nicht in den Vordergrund holen. Wechseln Sie zu diesem Spiel, oder beenden Sie es und starten Sie quilmo erneut.</translation>
    </message>
</context>
</TS>
