<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
<context>
    <name>Error</name>
    <message>
        <source>The damaged best-time file could not be kept as %1: %2</source>
        <extracomment>%1 is the copy&apos;s file name, %2 why it could not be made.</extracomment>
        <translation>Het beschadigde bestand met beste tijden kon niet als %1 worden bewaard: %2</translation>
    </message>
    <message>
        <source>Cannot open file %1</source>
        <extracomment>%1 is the picture&apos;s path.</extracomment>
        <translation>Kan bestand %1 niet openen</translation>
    </message>
    <message>
        <source>JPEG error #%1</source>
        <extracomment>%1 is the JPEG library&apos;s message number.</extracomment>
        <translation>JPEG-fout nr. %1</translation>
    </message>
    <message>
        <source>Bitmap image is not valid</source>
        <translation>Bitmapafbeelding is ongeldig</translation>
    </message>
    <message>
        <source>The picture is too small for a grid of this size</source>
        <translation>De afbeelding is te klein voor een raster van deze grootte</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>Bestand niet gevonden</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation>Te veel geopende bestanden</translation>
    </message>
    <message>
        <source>File access denied</source>
        <translation>Toegang tot bestand geweigerd</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>Schijf vol</translation>
    </message>
    <message>
        <source>I/O error %1</source>
        <extracomment>%1 is the system&apos;s error number.</extracomment>
        <translation>I/O-fout %1</translation>
    </message>
    <message>
        <source>Invalid filename</source>
        <translation>Ongeldige bestandsnaam</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <extracomment>%1 is a line of a file, as it stands there.</extracomment>
        <translation>‘%1’ is geen geldig geheel getal</translation>
    </message>
    <message>
        <source>%1 holds the new content, followed by %2 bytes of the old that could not be cut off: %3</source>
        <extracomment>%1 is the file&apos;s path, %2 a number of bytes, %3 why they could not be cut off.</extracomment>
        <translation>%1 bevat de nieuwe inhoud, gevolgd door %2 bytes van de oude inhoud die niet konden worden afgekapt: %3</translation>
    </message>
    <message>
        <source>%1 holds the new content in full, but the disk did not confirm it: %2</source>
        <extracomment>%1 is the file&apos;s path, %2 why the disk did not confirm the write.</extracomment>
        <translation>%1 bevat de nieuwe inhoud volledig, maar de schijf heeft het schrijven niet bevestigd: %2</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid time</source>
        <extracomment>%1 is a line of the best-time file, as it stands there.</extracomment>
        <translation>‘%1’ is geen geldige tijd</translation>
    </message>
    <message>
        <source>Unexpected error</source>
        <translation>Onverwachte fout</translation>
    </message>
</context>
<context>
    <name>Finish</name>
    <message>
        <source>CONGRATULATIONS!<byte value="xd"/>Best Time for this grid!<byte value="xd"/><byte value="xd"/>Time: %1</source>
        <extracomment>%1 is the time the game took, as the clock shows it.</extracomment>
        <translation>GEFELICITEERD!<byte value="xd"/>Beste tijd voor dit raster!<byte value="xd"/><byte value="xd"/>Tijd: %1</translation>
    </message>
    <message>
        <source>Well done!<byte value="xd"/><byte value="xd"/>Time: %1</source>
        <extracomment>%1 is the time the game took, as the clock shows it.</extracomment>
        <translation>Goed gedaan!<byte value="xd"/><byte value="xd"/>Tijd: %1</translation>
    </message>
</context>
<context>
    <name>Launcher</name>
    <message>
        <source>quilmo cannot tell where your home folder is, because HOME is not set.</source>
        <translation>quilmo kan niet bepalen waar je persoonlijke map is, omdat HOME niet is ingesteld.</translation>
    </message>
    <message>
        <source>quilmo cannot make the folder %1 for its settings and best times: %2.</source>
        <extracomment>%1 is the folder, %2 the system&apos;s reason.</extracomment>
        <translation>quilmo kan de map %1 voor zijn instellingen en beste tijden niet aanmaken: %2.</translation>
    </message>
    <message>
        <source>quilmo cannot keep its settings and best times in %1, because it is not a folder.</source>
        <translation>quilmo kan zijn instellingen en beste tijden niet in %1 bewaren, omdat dat geen map is.</translation>
    </message>
    <message>
        <source>quilmo cannot keep its settings and best times in %1: %2.</source>
        <extracomment>%1 is the folder, %2 the system&apos;s reason.</extracomment>
        <translation>quilmo kan zijn instellingen en beste tijden niet in %1 bewaren: %2.</translation>
    </message>
    <message>
        <source>quilmo cannot write %1: %2.</source>
        <extracomment>%1 is the file, %2 the system&apos;s reason.</extracomment>
        <translation>quilmo kan %1 niet schrijven: %2.</translation>
    </message>
    <message>
        <source>quilmo cannot tell which folder it was started in: %1.</source>
        <extracomment>%1 is the system&apos;s reason.</extracomment>
        <translation>quilmo kan niet bepalen in welke map het is gestart: %1.</translation>
    </message>
    <message>
        <source>quilmo cannot open the picture %1: %2.</source>
        <extracomment>%1 is the picture&apos;s path, %2 the system&apos;s reason.</extracomment>
        <translation>quilmo kan de afbeelding %1 niet openen: %2.</translation>
    </message>
    <message>
        <source>quilmo cannot open the picture %1, because it is not a file.</source>
        <translation>quilmo kan de afbeelding %1 niet openen, omdat het geen bestand is.</translation>
    </message>
    <message>
        <source>quilmo cannot find the game, because it cannot tell where it lies itself.</source>
        <translation>quilmo kan het spel niet vinden, omdat het niet kan bepalen waar het zelf staat.</translation>
    </message>
    <message>
        <source>quilmo takes at most one picture file, and was given %1.</source>
        <extracomment>%1 is how many pictures were named.</extracomment>
        <translation>quilmo accepteert hoogstens één afbeeldingsbestand, maar kreeg er %1.</translation>
    </message>
    <message>
        <source>quilmo cannot enter the folder %1: %2.</source>
        <extracomment>%1 is the folder, %2 the system&apos;s reason.</extracomment>
        <translation>quilmo kan niet naar de map %1 gaan: %2.</translation>
    </message>
    <message>
        <source>quilmo cannot start the game %1: %2.</source>
        <extracomment>%1 is the game&apos;s path, %2 the system&apos;s reason.</extracomment>
        <translation>quilmo kan het spel %1 niet starten: %2.</translation>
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
        <translation>Gebruik: quilmo [AFBEELDING]
Een schuifpuzzel met afbeeldingen. Met een JPEG- of BMP-afbeelding opent het spel
die net als Opties &gt; Afbeeldingsbestand; als het spel al draait, komt dat spel
naar de voorgrond en opent het de afbeelding.

  --help     deze hulptekst tonen en stoppen
  --version  versie-informatie tonen en stoppen
</translation>
    </message>
    <message>
        <source>quilmo: unknown option &apos;%1&apos;
Try &apos;quilmo --help&apos; for more information.
</source>
        <extracomment>%1 is the option as given.</extracomment>
        <translation>quilmo: onbekende optie ‘%1’
Typ ‘quilmo --help’ voor meer informatie.
</translation>
    </message>
</context>
<context>
    <name>PictureName</name>
    <message>
        <source>quilmo cannot open a picture without a name.</source>
        <translation>quilmo kan geen afbeelding zonder naam openen.</translation>
    </message>
    <message>
        <source>quilmo cannot open this picture, because its name ends with a folder and names no file.</source>
        <translation>quilmo kan deze afbeelding niet openen, omdat de naam op een map eindigt en geen bestand aanduidt.</translation>
    </message>
    <message>
        <source>quilmo cannot open this picture, because its name holds a line break or a Ctrl+Z character, which the settings file cannot keep.</source>
        <translation>quilmo kan deze afbeelding niet openen, omdat de naam een regeleinde of een Ctrl+Z-teken bevat, dat het instellingenbestand niet kan bewaren.</translation>
    </message>
    <message>
        <source>quilmo cannot open this picture, because its name holds a NUL character, which no file name can hold.</source>
        <translation>quilmo kan deze afbeelding niet openen, omdat de naam een NUL-teken bevat, dat in geen enkele bestandsnaam mag voorkomen.</translation>
    </message>
</context>
<context>
    <name>Speech</name>
    <message>
        <source>%1, row %2, column %3</source>
        <translation>%1, rij %2, kolom %3</translation>
    </message>
    <message>
        <source>%1, in place, row %2, column %3</source>
        <translation>%1, op zijn plaats, rij %2, kolom %3</translation>
    </message>
    <message>
        <source>Gap, row %1, column %2</source>
        <translation>Leeg vak, rij %1, kolom %2</translation>
    </message>
    <message>
        <source>gap</source>
        <extracomment>The empty cell, as a row or a column is read out.</extracomment>
        <translation>leeg vak</translation>
    </message>
    <message>
        <source>, </source>
        <extracomment>Between two cells of a row or a column read out.</extracomment>
        <translation>, </translation>
    </message>
    <message>
        <source>Row %1: %2.</source>
        <extracomment>%1 is the row&apos;s number, %2 its cells.</extracomment>
        <translation>Rij %1: %2.</translation>
    </message>
    <message>
        <source> </source>
        <extracomment>Between two rows of the board read out.</extracomment>
        <translation> </translation>
    </message>
    <message>
        <source>Column %1: %2.</source>
        <extracomment>%1 is the column&apos;s number, %2 its cells.</extracomment>
        <translation>Kolom %1: %2.</translation>
    </message>
    <message>
        <source>Edge at the left. %1</source>
        <translation>Linkerrand. %1</translation>
    </message>
    <message>
        <source>Edge at the right. %1</source>
        <translation>Rechterrand. %1</translation>
    </message>
    <message>
        <source>Edge at the top. %1</source>
        <translation>Bovenrand. %1</translation>
    </message>
    <message>
        <source>Edge at the bottom. %1</source>
        <translation>Onderrand. %1</translation>
    </message>
    <message>
        <source>No timed game is running.</source>
        <translation>Er loopt geen spel op tijd.</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>%1 is the minutes (&quot;12 minutes&quot;), %2 the seconds (&quot;1 second&quot;).</extracomment>
        <translation>%1 en %2</translation>
    </message>
    <message>
        <source>%1.</source>
        <extracomment>%1 is the time on the clock, which runs.</extracomment>
        <translation>%1.</translation>
    </message>
    <message>
        <source>%1, stopped.</source>
        <extracomment>%1 is the time on the clock, which stands still.</extracomment>
        <translation>%1, gestopt.</translation>
    </message>
    <message>
        <source>The gap itself cannot slide.</source>
        <translation>Het lege vak zelf kan niet schuiven.</translation>
    </message>
    <message>
        <source>%1 is not next to the gap.</source>
        <extracomment>%1 is the tile&apos;s number.</extracomment>
        <translation>%1 staat niet naast het lege vak.</translation>
    </message>
    <message>
        <source>There is no tile %1.</source>
        <extracomment>%1 is the number typed.</extracomment>
        <translation>Er is geen stukje %1.</translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <translation>
            <numerusform>%n minuut</numerusform>
            <numerusform>%n minuten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n second(s)</source>
        <translation>
            <numerusform>%n seconde</numerusform>
            <numerusform>%n seconden</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>quilmo::AboutBox</name>
    <message>
        <source>About</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versie %1</translation>
    </message>
    <message>
        <source>Copyright © Quilmo team</source>
        <translation>Copyright © Quilmo-team</translation>
    </message>
    <message>
        <source>The Quilmo developers</source>
        <translation>De ontwikkelaars van Quilmo</translation>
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
        <translation>Beste tijd</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Number of Tiles in the grid</source>
        <translation>Aantal stukjes</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Naam</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Opmerking</translation>
    </message>
    <message>
        <source>Please click on a grid&apos;s tiles number to change it...</source>
        <translation>Klik op een aantal stukjes om het te wijzigen...</translation>
    </message>
</context>
<context>
    <name>quilmo::Board</name>
    <message>
        <source>%1 moved left. %2 of %3 tiles in place.</source>
        <translation>%1 naar links geschoven. %2 van %3 stukjes op hun plaats.</translation>
    </message>
    <message>
        <source>%1 moved right. %2 of %3 tiles in place.</source>
        <translation>%1 naar rechts geschoven. %2 van %3 stukjes op hun plaats.</translation>
    </message>
    <message>
        <source>%1 moved up. %2 of %3 tiles in place.</source>
        <translation>%1 omhoog geschoven. %2 van %3 stukjes op hun plaats.</translation>
    </message>
    <message>
        <source>%1 moved down. %2 of %3 tiles in place.</source>
        <translation>%1 omlaag geschoven. %2 van %3 stukjes op hun plaats.</translation>
    </message>
    <message>
        <source>Gap</source>
        <extracomment>A board cell&apos;s name: the empty cell the tiles slide into.</extracomment>
        <translation>Leeg vak</translation>
    </message>
    <message>
        <source>%1, in place</source>
        <extracomment>A board cell&apos;s name: the tile&apos;s number, when the tile is on its own cell.</extracomment>
        <translation>%1, op zijn plaats</translation>
    </message>
    <message>
        <source>%1 rows by %2 columns, %3 of %4 tiles in place. The arrow keys slide the tile next to the gap into it, as a click on that tile does.</source>
        <translation>%1 rijen bij %2 kolommen, %3 van %4 stukjes op hun plaats. De pijltoetsen schuiven het stukje naast het lege vak in het lege vak, net als een klik op dat stukje.</translation>
    </message>
</context>
<context>
    <name>quilmo::Dialogs</name>
    <message>
        <source>Information</source>
        <translation>Informatie</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Bevestigen</translation>
    </message>
</context>
<context>
    <name>quilmo::HelpWindow</name>
    <message>
        <source>How to Play</source>
        <translation>Speluitleg</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>The picture is cut into tiles, and one cell, the gap, is empty. Slide the tiles back until the picture is whole. Only a tile next to the gap (above, below, left or right of it) can move, and it moves into the gap.</source>
        <translation>De afbeelding is in stukjes gesneden, en één vak, het lege vak, is leeg. Schuif de stukjes terug tot de afbeelding weer heel is. Alleen een stukje naast het lege vak (erboven, eronder, links of rechts ervan) kan bewegen, en het schuift dan in het lege vak.</translation>
    </message>
    <message>
        <source>Moving tiles</source>
        <translation>Stukjes schuiven</translation>
    </message>
    <message>
        <source>Click a tile next to the gap (any mouse button).</source>
        <translation>Klik op een stukje naast het lege vak (met een willekeurige muisknop).</translation>
    </message>
    <message>
        <source>Or use the arrow keys while the board has the keyboard (it has a frame round it then): Left slides the tile right of the gap to the left, Right the tile left of it to the right, Up the tile below it up, Down the tile above it down.</source>
        <translation>Of gebruik de pijltoetsen terwijl het speelveld de toetsenbordfocus heeft (er staat dan een kader omheen): Pijl links schuift het stukje rechts van het lege vak naar links, Pijl rechts het stukje links ervan naar rechts, Pijl omhoog het stukje eronder omhoog, Pijl omlaag het stukje erboven omlaag.</translation>
    </message>
    <message>
        <source>The speed bar sets how fast a tile slides: fastest at &lt;b&gt;max&lt;/b&gt;, on the left, slowest at &lt;b&gt;min&lt;/b&gt;. While the speed bar has the keyboard, the arrow keys change the speed instead.</source>
        <translation>De tempobalk bepaalt hoe snel een stukje schuift: het snelst bij &lt;b&gt;max&lt;/b&gt;, links, het langzaamst bij &lt;b&gt;min&lt;/b&gt;. Terwijl de tempobalk de toetsenbordfocus heeft, veranderen de pijltoetsen in plaats daarvan het tempo.</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Toetsen</translation>
    </message>
    <message>
        <source>Tab goes from the speed bar to Start and to the board.</source>
        <translation>Tab gaat van de tempobalk naar Start en naar het speelveld.</translation>
    </message>
    <message>
        <source>Space presses Start when it has the keyboard; a click on the board gives the board the keyboard.</source>
        <translation>De spatiebalk drukt op Start als Start de toetsenbordfocus heeft; een klik op het speelveld geeft het speelveld de toetsenbordfocus.</translation>
    </message>
    <message>
        <source>F10 or Alt takes you to the menus; Ctrl+N is New, Ctrl+Q is Exit, F1 is this help. Escape closes this window and the Show Image window.</source>
        <translation>F10 of Alt brengt je naar de menu&apos;s; Ctrl+N is Nieuw, Ctrl+Q is Afsluiten, F1 is deze help. Esc sluit dit venster en het venster van ‘Afbeelding tonen’.</translation>
    </message>
    <message>
        <source>With a screen reader</source>
        <translation>Met een schermlezer</translation>
    </message>
    <message>
        <source>The board is a table of cells, each named by its tile&apos;s number (&quot;in place&quot; when the tile is home) or &quot;Gap&quot;; after each move the screen reader says what moved and how many tiles are in place. While the board has the keyboard, a reading cursor walks the board without moving a tile:</source>
        <translation>Het speelveld is een tabel van vakken, elk genoemd naar het nummer van zijn stukje (‘op zijn plaats’ als het stukje op zijn eigen vak staat) of ‘Leeg vak’; na elke zet zegt de schermlezer wat er bewoog en hoeveel stukjes op hun plaats staan. Terwijl het speelveld de toetsenbordfocus heeft, loopt een leescursor over het speelveld zonder een stukje te verschuiven:</translation>
    </message>
    <message>
        <source>Shift+arrow keys move the reading cursor one cell and say the cell: its tile or the gap, and its row and column. Home puts it on the gap.</source>
        <translation>Shift+pijltoetsen verplaatsen de leescursor één vak en noemen het vak: zijn stukje of het lege vak, en zijn rij en kolom. Home zet de leescursor op het lege vak.</translation>
    </message>
    <message>
        <source>Space or Enter slides the tile under the reading cursor when it is next to the gap, as a click on it does, and otherwise says why nothing moved.</source>
        <translation>Spatiebalk of Enter schuift het stukje onder de leescursor als het naast het lege vak staat, net als een klik erop, en zegt anders waarom er niets bewoog.</translation>
    </message>
    <message>
        <source>R reads the whole board row by row, C the reading cursor&apos;s column, T the clock.</source>
        <translation>R leest het hele speelveld rij voor rij voor, C de kolom van de leescursor, T de klok.</translation>
    </message>
    <message>
        <source>Type a tile&apos;s number and press Enter within two seconds: the reading cursor goes to that tile and says where it is.</source>
        <translation>Typ het nummer van een stukje en druk binnen twee seconden op Enter: de leescursor gaat naar dat stukje en zegt waar het staat.</translation>
    </message>
    <message>
        <source>The plain arrow keys slide tiles as always, and the reading cursor goes back to the gap. Its cell has a frame round it only while you walk it.</source>
        <translation>De pijltoetsen zonder Shift schuiven zoals altijd stukjes, en de leescursor gaat terug naar het lege vak. Zijn vak heeft alleen een kader zolang je de leescursor verplaatst.</translation>
    </message>
    <message>
        <source>F10 or Alt opens the menu bar on its first menu; Left and Right go round the menu bar; Alt with a menu&apos;s underlined letter opens that menu. Escape closes About and the table of best times.</source>
        <translation>F10 of Alt opent de menubalk bij het eerste menu; Pijl links en Pijl rechts gaan rond door de menubalk; Alt met de onderstreepte letter van een menu opent dat menu. Esc sluit Info en de tabel met beste tijden.</translation>
    </message>
    <message>
        <source>In this window the arrow keys move a caret through the text, so the screen reader&apos;s own keys read it line by line, word by word or letter by letter.</source>
        <translation>In dit venster verplaatsen de pijltoetsen een tekstcursor door de tekst, zodat de eigen toetsen van de schermlezer hem regel voor regel, woord voor woord of letter voor letter kunnen voorlezen.</translation>
    </message>
    <message>
        <source>The clock</source>
        <translation>De klok</translation>
    </message>
    <message>
        <source>&lt;b&gt;Start&lt;/b&gt; mixes the board and starts a timed game; the board then has the keyboard. The clock runs on the Start button, in minutes and seconds. Press Start again to pause: the game goes to the task bar and the clock stops until you bring the window back. Moves made without pressing Start are not timed.</source>
        <translation>&lt;b&gt;Start&lt;/b&gt; husselt het speelveld en begint een spel op tijd; het speelveld heeft dan de toetsenbordfocus. De klok loopt op de knop Start, in minuten en seconden. Druk nogmaals op Start om te pauzeren: het spel gaat naar de taakbalk en de klok staat stil tot je het venster terughaalt. Zetten die je doet zonder op Start te drukken, worden niet getimed.</translation>
    </message>
    <message>
        <source>Best times</source>
        <translation>Beste tijden</translation>
    </message>
    <message>
        <source>When the picture of a timed game is whole, the clock stops, the white of the picture turns grey and the board takes no more moves until you choose New. The game keeps one best time for each of three numbers of tiles (at first 9, 16 and 25). A game at least as fast as the best time for its number of tiles is a new best time: the game asks for your name and a comment and shows the table of best times. &lt;b&gt;Tools &amp;gt; Show Best Time&lt;/b&gt; shows the table; &lt;b&gt;Options &amp;gt; Best Time&lt;/b&gt; chooses the numbers of tiles: press a number, confirm, and enter 4 to 900; that slot then starts empty.</source>
        <translation>Als de afbeelding van een spel op tijd heel is, stopt de klok, wordt het wit van de afbeelding grijs en neemt het speelveld geen zetten meer aan tot je Nieuw kiest. Het spel bewaart één beste tijd voor elk van drie aantallen stukjes (eerst 9, 16 en 25). Een spel dat minstens zo snel is als de beste tijd voor zijn aantal stukjes, is een nieuwe beste tijd: het spel vraagt je naam en een opmerking en toont de tabel met beste tijden. &lt;b&gt;Extra &amp;gt; Beste tijd tonen&lt;/b&gt; toont de tabel; &lt;b&gt;Opties &amp;gt; Beste tijd&lt;/b&gt; kiest de aantallen stukjes: klik op een aantal, bevestig en voer 4 tot 900 in; die regel begint dan leeg.</translation>
    </message>
    <message>
        <source>Grid, pictures and the whole picture</source>
        <translation>Raster, afbeeldingen en de hele afbeelding</translation>
    </message>
    <message>
        <source>&lt;b&gt;Options &amp;gt; Grid&lt;/b&gt; asks for the number of rows, then of columns, 2 to 30 each, and starts a fresh board.</source>
        <translation>&lt;b&gt;Opties &amp;gt; Raster&lt;/b&gt; vraagt het aantal rijen, daarna het aantal kolommen, elk 2 tot 30, en begint een nieuw speelveld.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Options &amp;gt; Source&lt;/b&gt; chooses between a picture file and numbered tiles. &lt;b&gt;Options &amp;gt; Image&apos;s File&lt;/b&gt; chooses a JPEG or BMP picture; you can also drop one on the window.</source>
        <translation>&lt;b&gt;Opties &amp;gt; Bron&lt;/b&gt; kiest tussen een afbeeldingsbestand en genummerde stukjes. &lt;b&gt;Opties &amp;gt; Afbeeldingsbestand&lt;/b&gt; kiest een JPEG- of BMP-afbeelding; je kunt er ook een op het venster slepen.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Tools &amp;gt; Show Image&lt;/b&gt; shows the whole picture in a window beside the board.</source>
        <translation>&lt;b&gt;Extra &amp;gt; Afbeelding tonen&lt;/b&gt; toont de hele afbeelding in een venster naast het speelveld.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Tools &amp;gt; Mix again&lt;/b&gt; mixes the board again and ends a timed game without a result. &lt;b&gt;New&lt;/b&gt; starts over with a whole picture.</source>
        <translation>&lt;b&gt;Extra &amp;gt; Opnieuw husselen&lt;/b&gt; husselt het speelveld opnieuw en beëindigt een spel op tijd zonder resultaat. &lt;b&gt;Nieuw&lt;/b&gt; begint opnieuw met een hele afbeelding.</translation>
    </message>
    <message>
        <source>Solve</source>
        <translation>Oplossen</translation>
    </message>
    <message>
        <source>&lt;b&gt;Tools &amp;gt; Solve&lt;/b&gt; solves the board move by move and ends a timed game without a result. While it plays, the same item reads &lt;b&gt;Pause&lt;/b&gt;, and then &lt;b&gt;Continue&lt;/b&gt;. The board takes no moves during a solve; &lt;b&gt;New&lt;/b&gt; stops it.</source>
        <translation>&lt;b&gt;Extra &amp;gt; Oplossen&lt;/b&gt; lost het speelveld zet voor zet op en beëindigt een spel op tijd zonder resultaat. Zolang het afspeelt, heet hetzelfde menu-item &lt;b&gt;Pauzeren&lt;/b&gt; en daarna &lt;b&gt;Doorgaan&lt;/b&gt;. Tijdens het oplossen neemt het speelveld geen zetten aan; &lt;b&gt;Nieuw&lt;/b&gt; stopt het.</translation>
    </message>
    <message>
        <source>Your files</source>
        <translation>Je bestanden</translation>
    </message>
    <message>
        <source>The game keeps your settings in &lt;tt&gt;quilmo.dat&lt;/tt&gt; (written when the game ends) and the best times in &lt;tt&gt;hs.dat&lt;/tt&gt;, in the folder %1</source>
        <translation>Het spel bewaart je instellingen in &lt;tt&gt;quilmo.dat&lt;/tt&gt; (geschreven als het spel eindigt) en de beste tijden in &lt;tt&gt;hs.dat&lt;/tt&gt;, in de map %1</translation>
    </message>
</context>
<context>
    <name>quilmo::Main</name>
    <message>
        <source>quilmo: %1 needs the text to show</source>
        <translation>quilmo: %1 verwacht de tekst die getoond moet worden</translation>
    </message>
    <message>
        <source>quilmo is a desktop game and needs a graphical display; none was found (DISPLAY is not set).</source>
        <translation>quilmo is een desktopspel en heeft een grafisch scherm nodig; er is er geen gevonden (DISPLAY is niet ingesteld).</translation>
    </message>
</context>
<context>
    <name>quilmo::MainWindow</name>
    <message>
        <source>Board of %1 rows and %2 columns</source>
        <translation>Speelveld van %1 rijen en %2 kolommen</translation>
    </message>
    <message>
        <source>Start</source>
        <extracomment>The button that starts a timed game; it then shows the clock.</extracomment>
        <translation>Start</translation>
    </message>
    <message>
        <source>&amp;Solve</source>
        <translation>&amp;Oplossen</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <extracomment>The solver&apos;s playback, paused by this item.</extracomment>
        <translation>&amp;Pauzeren</translation>
    </message>
    <message>
        <source>&amp;Continue</source>
        <extracomment>The solver&apos;s paused playback goes on.</extracomment>
        <translation>&amp;Doorgaan</translation>
    </message>
    <message>
        <source>Are you sure you want to change the grid for which best time is stored?<byte value="xd"/>WARNING: Best time will be restored.</source>
        <translation>Weet je zeker dat je het raster wilt wijzigen waarvoor de beste tijd is opgeslagen?<byte value="xd"/>WAARSCHUWING: de beste tijd wordt gewist.</translation>
    </message>
    <message>
        <source>Best Time Settings</source>
        <translation>Instellingen beste tijd</translation>
    </message>
    <message>
        <source>How many tiles? (%1 to %2)</source>
        <translation>Hoeveel stukjes? (%1 tot %2)</translation>
    </message>
    <message>
        <source>Best Time</source>
        <translation>Beste tijd</translation>
    </message>
    <message>
        <source>What&apos;s your name?</source>
        <translation>Hoe heet je?</translation>
    </message>
    <message>
        <source>Guest</source>
        <extracomment>The name offered for the best-time table until the player types theirs.</extracomment>
        <translation>Gast</translation>
    </message>
    <message>
        <source>Any comments you&apos;d like to store?</source>
        <translation>Wil je een opmerking opslaan?</translation>
    </message>
    <message numerus="yes">
        <source> out of %n moves</source>
        <extracomment>Follows the count of moves played so far: &quot;12 out of 40 moves&quot;.</extracomment>
        <translation>
            <numerusform> van %n zet</numerusform>
            <numerusform> van %n zetten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>solved in %n moves</source>
        <translation>
            <numerusform>opgelost in %n zet</numerusform>
            <numerusform>opgelost in %n zetten</numerusform>
        </translation>
    </message>
    <message>
        <source>Grid Settings</source>
        <translation>Rasterinstellingen</translation>
    </message>
    <message>
        <source>How many lines? (2 to %1)</source>
        <translation>Hoeveel rijen? (2 tot %1)</translation>
    </message>
    <message>
        <source>How many columns? (2 to %1)</source>
        <translation>Hoeveel kolommen? (2 tot %1)</translation>
    </message>
    <message>
        <source>Mix the board and start the clock; press again to pause</source>
        <translation>Hussel het speelveld en start de klok; druk nogmaals om te pauzeren</translation>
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
        <translation>Links het snelst, rechts het langzaamst</translation>
    </message>
    <message>
        <source>How fast a tile slides: fastest at the left, slowest at the right</source>
        <translation>Hoe snel een stukje schuift: links het snelst, rechts het langzaamst</translation>
    </message>
    <message>
        <source>min</source>
        <extracomment>The speed bar&apos;s slow end, right of the bar.</extracomment>
        <translation>min</translation>
    </message>
    <message>
        <source>Best Time is stored</source>
        <translation>Beste tijd is opgeslagen</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Speelveld</translation>
    </message>
    <message>
        <source>Click a tile next to the gap, or use the arrow keys</source>
        <translation>Klik op een stukje naast het lege vak of gebruik de pijltoetsen</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nieuw</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Extra</translation>
    </message>
    <message>
        <source>&amp;Mix again</source>
        <translation>Opnieuw &amp;husselen</translation>
    </message>
    <message>
        <source>Show &amp;Image</source>
        <translation>&amp;Afbeelding tonen</translation>
    </message>
    <message>
        <source>Show &amp;Best Time</source>
        <translation>&amp;Beste tijd tonen</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opties</translation>
    </message>
    <message>
        <source>&amp;Source</source>
        <translation>Br&amp;on</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Bestand</translation>
    </message>
    <message>
        <source>&amp;Numbers</source>
        <translation>&amp;Nummers</translation>
    </message>
    <message>
        <source>Image&apos;s &amp;File</source>
        <translation>&amp;Afbeeldingsbestand</translation>
    </message>
    <message>
        <source>&amp;Grid</source>
        <translation>&amp;Raster</translation>
    </message>
    <message>
        <source>&amp;Best Time</source>
        <translation>&amp;Beste tijd</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>How to &amp;Play</source>
        <translation>&amp;Speluitleg</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Info</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Afsluiten</translation>
    </message>
</context>
<context>
    <name>quilmo::PictureDialog</name>
    <message>
        <source>JPEG Image File (*.jpg; *.jpeg); Bitmaps (*.bmp)</source>
        <extracomment>The file dialog&apos;s one file type; keep the patterns in parentheses as they are.</extracomment>
        <translation>JPEG-afbeeldingsbestand (*.jpg; *.jpeg); Bitmaps (*.bmp)</translation>
    </message>
    <message>
        <source>No preview</source>
        <translation>Geen voorbeeld</translation>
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
        <translation>De hele afbeelding</translation>
    </message>
</context>
<context>
    <name>quilmo::SingleGame</name>
    <message>
        <source>quilmo is already running on the settings and best times in %1, but it cannot be reached to come to the front. Switch to that game, or end it and start quilmo again.</source>
        <translation>quilmo draait al met de instellingen en beste tijden in %1, maar kan niet naar de voorgrond worden gehaald. Ga naar dat spel, of sluit het af en start quilmo opnieuw.</translation>
    </message>
</context>
</TS>
