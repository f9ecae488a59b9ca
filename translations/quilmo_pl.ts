<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>Error</name>
    <message>
        <source>The damaged best-time file could not be kept as %1: %2</source>
        <extracomment>%1 is the copy&apos;s file name, %2 why it could not be made.</extracomment>
        <translation>Nie udało się zachować kopii uszkodzonego pliku najlepszych czasów pod nazwą %1: %2</translation>
    </message>
    <message>
        <source>Cannot open file %1</source>
        <extracomment>%1 is the picture&apos;s path.</extracomment>
        <translation>Nie można otworzyć pliku %1</translation>
    </message>
    <message>
        <source>JPEG error #%1</source>
        <extracomment>%1 is the JPEG library&apos;s message number.</extracomment>
        <translation>Błąd JPEG nr %1</translation>
    </message>
    <message>
        <source>Bitmap image is not valid</source>
        <translation>Nieprawidłowa mapa bitowa</translation>
    </message>
    <message>
        <source>The picture is too small for a grid of this size</source>
        <translation>Obrazek jest za mały na siatkę tej wielkości</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>Nie znaleziono pliku</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation>Zbyt wiele otwartych plików</translation>
    </message>
    <message>
        <source>File access denied</source>
        <translation>Odmowa dostępu do pliku</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>Dysk jest pełny</translation>
    </message>
    <message>
        <source>I/O error %1</source>
        <extracomment>%1 is the system&apos;s error number.</extracomment>
        <translation>Błąd wejścia/wyjścia %1</translation>
    </message>
    <message>
        <source>Invalid filename</source>
        <translation>Nieprawidłowa nazwa pliku</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <extracomment>%1 is a line of a file, as it stands there.</extracomment>
        <translation>„%1” nie jest prawidłową liczbą całkowitą</translation>
    </message>
    <message>
        <source>%1 holds the new content, followed by %2 bytes of the old that could not be cut off: %3</source>
        <extracomment>%1 is the file&apos;s path, %2 a number of bytes, %3 why they could not be cut off.</extracomment>
        <translation>Plik %1 zawiera nową treść, a za nią resztę starej treści, której nie udało się obciąć (bajtów: %2): %3</translation>
    </message>
    <message>
        <source>%1 holds the new content in full, but the disk did not confirm it: %2</source>
        <extracomment>%1 is the file&apos;s path, %2 why the disk did not confirm the write.</extracomment>
        <translation>Plik %1 zawiera całą nową treść, ale dysk nie potwierdził zapisu: %2</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid time</source>
        <extracomment>%1 is a line of the best-time file, as it stands there.</extracomment>
        <translation>„%1” nie jest prawidłowym czasem</translation>
    </message>
    <message>
        <source>Unexpected error</source>
        <translation>Nieoczekiwany błąd</translation>
    </message>
</context>
<context>
    <name>Finish</name>
    <message>
        <source>CONGRATULATIONS!<byte value="xd"/>Best Time for this grid!<byte value="xd"/><byte value="xd"/>Time: %1</source>
        <extracomment>%1 is the time the game took, as the clock shows it.</extracomment>
        <translation>GRATULACJE!<byte value="xd"/>Najlepszy czas dla tej siatki!<byte value="xd"/><byte value="xd"/>Czas: %1</translation>
    </message>
    <message>
        <source>Well done!<byte value="xd"/><byte value="xd"/>Time: %1</source>
        <extracomment>%1 is the time the game took, as the clock shows it.</extracomment>
        <translation>Dobra robota!<byte value="xd"/><byte value="xd"/>Czas: %1</translation>
    </message>
</context>
<context>
    <name>Launcher</name>
    <message>
        <source>quilmo cannot tell where your home folder is, because HOME is not set.</source>
        <translation>Program quilmo nie może ustalić, gdzie jest Twój folder domowy, ponieważ zmienna HOME nie jest ustawiona.</translation>
    </message>
    <message>
        <source>quilmo cannot make the folder %1 for its settings and best times: %2.</source>
        <extracomment>%1 is the folder, %2 the system&apos;s reason.</extracomment>
        <translation>Program quilmo nie może utworzyć folderu %1 na swoje ustawienia i najlepsze czasy: %2.</translation>
    </message>
    <message>
        <source>quilmo cannot keep its settings and best times in %1, because it is not a folder.</source>
        <translation>Program quilmo nie może przechowywać ustawień i najlepszych czasów w %1, ponieważ nie jest to folder.</translation>
    </message>
    <message>
        <source>quilmo cannot keep its settings and best times in %1: %2.</source>
        <extracomment>%1 is the folder, %2 the system&apos;s reason.</extracomment>
        <translation>Program quilmo nie może przechowywać ustawień i najlepszych czasów w %1: %2.</translation>
    </message>
    <message>
        <source>quilmo cannot write %1: %2.</source>
        <extracomment>%1 is the file, %2 the system&apos;s reason.</extracomment>
        <translation>Program quilmo nie może zapisać pliku %1: %2.</translation>
    </message>
    <message>
        <source>quilmo cannot tell which folder it was started in: %1.</source>
        <extracomment>%1 is the system&apos;s reason.</extracomment>
        <translation>Program quilmo nie może ustalić, w którym folderze został uruchomiony: %1.</translation>
    </message>
    <message>
        <source>quilmo cannot open the picture %1: %2.</source>
        <extracomment>%1 is the picture&apos;s path, %2 the system&apos;s reason.</extracomment>
        <translation>Program quilmo nie może otworzyć obrazka %1: %2.</translation>
    </message>
    <message>
        <source>quilmo cannot open the picture %1, because it is not a file.</source>
        <translation>Program quilmo nie może otworzyć obrazka %1, ponieważ nie jest to plik.</translation>
    </message>
    <message>
        <source>quilmo cannot find the game, because it cannot tell where it lies itself.</source>
        <translation>Program quilmo nie może znaleźć gry, ponieważ nie może ustalić, gdzie sam się znajduje.</translation>
    </message>
    <message>
        <source>quilmo takes at most one picture file, and was given %1.</source>
        <extracomment>%1 is how many pictures were named.</extracomment>
        <translation>Program quilmo przyjmuje najwyżej jeden plik obrazka, a podano ich %1.</translation>
    </message>
    <message>
        <source>quilmo cannot enter the folder %1: %2.</source>
        <extracomment>%1 is the folder, %2 the system&apos;s reason.</extracomment>
        <translation>Program quilmo nie może wejść do folderu %1: %2.</translation>
    </message>
    <message>
        <source>quilmo cannot start the game %1: %2.</source>
        <extracomment>%1 is the game&apos;s path, %2 the system&apos;s reason.</extracomment>
        <translation>Program quilmo nie może uruchomić gry %1: %2.</translation>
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
        <translation>Użycie: quilmo [OBRAZEK]
Układanka z przesuwanych kafelków obrazka. Podany obrazek JPEG lub BMP gra
otwiera tak jak polecenie Opcje &gt; Plik obrazka; jeśli gra jest już uruchomiona,
przechodzi na wierzch i otwiera ten obrazek.

  --help     wyświetla tę pomoc i kończy działanie
  --version  wyświetla wersję i kończy działanie
</translation>
    </message>
    <message>
        <source>quilmo: unknown option &apos;%1&apos;
Try &apos;quilmo --help&apos; for more information.
</source>
        <extracomment>%1 is the option as given.</extracomment>
        <translation>quilmo: nieznana opcja „%1”
Aby uzyskać więcej informacji, wpisz „quilmo --help”.
</translation>
    </message>
</context>
<context>
    <name>PictureName</name>
    <message>
        <source>quilmo cannot open a picture without a name.</source>
        <translation>Program quilmo nie może otworzyć obrazka bez nazwy.</translation>
    </message>
    <message>
        <source>quilmo cannot open this picture, because its name ends with a folder and names no file.</source>
        <translation>Program quilmo nie może otworzyć tego obrazka, ponieważ jego nazwa kończy się na folderze i nie wskazuje żadnego pliku.</translation>
    </message>
    <message>
        <source>quilmo cannot open this picture, because its name holds a line break or a Ctrl+Z character, which the settings file cannot keep.</source>
        <translation>Program quilmo nie może otworzyć tego obrazka, ponieważ jego nazwa zawiera znak końca wiersza lub znak Ctrl+Z, których plik ustawień nie może przechować.</translation>
    </message>
    <message>
        <source>quilmo cannot open this picture, because its name holds a NUL character, which no file name can hold.</source>
        <translation>Program quilmo nie może otworzyć tego obrazka, ponieważ jego nazwa zawiera znak NUL, którego nie może zawierać żadna nazwa pliku.</translation>
    </message>
</context>
<context>
    <name>Speech</name>
    <message>
        <source>%1, row %2, column %3</source>
        <translation>%1, wiersz %2, kolumna %3</translation>
    </message>
    <message>
        <source>%1, in place, row %2, column %3</source>
        <translation>%1, na miejscu, wiersz %2, kolumna %3</translation>
    </message>
    <message>
        <source>Gap, row %1, column %2</source>
        <translation>Puste pole, wiersz %1, kolumna %2</translation>
    </message>
    <message>
        <source>gap</source>
        <extracomment>The empty cell, as a row or a column is read out.</extracomment>
        <translation>puste pole</translation>
    </message>
    <message>
        <source>, </source>
        <extracomment>Between two cells of a row or a column read out.</extracomment>
        <translation>, </translation>
    </message>
    <message>
        <source>Row %1: %2.</source>
        <extracomment>%1 is the row&apos;s number, %2 its cells.</extracomment>
        <translation>Wiersz %1: %2.</translation>
    </message>
    <message>
        <source> </source>
        <extracomment>Between two rows of the board read out.</extracomment>
        <translation> </translation>
    </message>
    <message>
        <source>Column %1: %2.</source>
        <extracomment>%1 is the column&apos;s number, %2 its cells.</extracomment>
        <translation>Kolumna %1: %2.</translation>
    </message>
    <message>
        <source>Edge at the left. %1</source>
        <translation>Lewa krawędź. %1</translation>
    </message>
    <message>
        <source>Edge at the right. %1</source>
        <translation>Prawa krawędź. %1</translation>
    </message>
    <message>
        <source>Edge at the top. %1</source>
        <translation>Górna krawędź. %1</translation>
    </message>
    <message>
        <source>Edge at the bottom. %1</source>
        <translation>Dolna krawędź. %1</translation>
    </message>
    <message>
        <source>No timed game is running.</source>
        <translation>Nie trwa żadna gra na czas.</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>%1 is the minutes (&quot;12 minutes&quot;), %2 the seconds (&quot;1 second&quot;).</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>%1.</source>
        <extracomment>%1 is the time on the clock, which runs.</extracomment>
        <translation>%1.</translation>
    </message>
    <message>
        <source>%1, stopped.</source>
        <extracomment>%1 is the time on the clock, which stands still.</extracomment>
        <translation>%1, zegar zatrzymany.</translation>
    </message>
    <message>
        <source>The gap itself cannot slide.</source>
        <translation>Samego pustego pola nie można przesunąć.</translation>
    </message>
    <message>
        <source>%1 is not next to the gap.</source>
        <extracomment>%1 is the tile&apos;s number.</extracomment>
        <translation>Kafelek %1 nie sąsiaduje z pustym polem.</translation>
    </message>
    <message>
        <source>There is no tile %1.</source>
        <extracomment>%1 is the number typed.</extracomment>
        <translation>Nie ma kafelka %1.</translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <translation>
            <numerusform>%n minuta</numerusform>
            <numerusform>%n minuty</numerusform>
            <numerusform>%n minut</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n second(s)</source>
        <translation>
            <numerusform>%n sekunda</numerusform>
            <numerusform>%n sekundy</numerusform>
            <numerusform>%n sekund</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>quilmo::AboutBox</name>
    <message>
        <source>About</source>
        <translation>O programie</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Wersja %1</translation>
    </message>
    <message>
        <source>Copyright © Quilmo team</source>
        <translation>Copyright © zespół Quilmo</translation>
    </message>
    <message>
        <source>The Quilmo developers</source>
        <translation>Twórcy Quilmo</translation>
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
        <translation>Najlepszy czas</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Number of Tiles in the grid</source>
        <translation>Ile kafelków w&#xa0;siatce</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Imię</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Komentarz</translation>
    </message>
    <message>
        <source>Please click on a grid&apos;s tiles number to change it...</source>
        <translation>Kliknij liczbę kafelków siatki, aby ją zmienić...</translation>
    </message>
</context>
<context>
    <name>quilmo::Board</name>
    <message>
        <source>%1 moved left. %2 of %3 tiles in place.</source>
        <translation>Kafelek %1 przesunięty w lewo. Na miejscu: %2 z %3 kafelków.</translation>
    </message>
    <message>
        <source>%1 moved right. %2 of %3 tiles in place.</source>
        <translation>Kafelek %1 przesunięty w prawo. Na miejscu: %2 z %3 kafelków.</translation>
    </message>
    <message>
        <source>%1 moved up. %2 of %3 tiles in place.</source>
        <translation>Kafelek %1 przesunięty w górę. Na miejscu: %2 z %3 kafelków.</translation>
    </message>
    <message>
        <source>%1 moved down. %2 of %3 tiles in place.</source>
        <translation>Kafelek %1 przesunięty w dół. Na miejscu: %2 z %3 kafelków.</translation>
    </message>
    <message>
        <source>Gap</source>
        <extracomment>A board cell&apos;s name: the empty cell the tiles slide into.</extracomment>
        <translation>Puste pole</translation>
    </message>
    <message>
        <source>%1, in place</source>
        <extracomment>A board cell&apos;s name: the tile&apos;s number, when the tile is on its own cell.</extracomment>
        <translation>%1, na miejscu</translation>
    </message>
    <message>
        <source>%1 rows by %2 columns, %3 of %4 tiles in place. The arrow keys slide the tile next to the gap into it, as a click on that tile does.</source>
        <translation>Wiersze: %1, kolumny: %2, na miejscu %3 z %4 kafelków. Klawisze strzałek przesuwają kafelek sąsiadujący z pustym polem na to pole, tak jak kliknięcie tego kafelka.</translation>
    </message>
</context>
<context>
    <name>quilmo::Dialogs</name>
    <message>
        <source>Information</source>
        <translation>Informacja</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Potwierdzenie</translation>
    </message>
</context>
<context>
    <name>quilmo::HelpWindow</name>
    <message>
        <source>How to Play</source>
        <translation>Jak grać</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>The picture is cut into tiles, and one cell, the gap, is empty. Slide the tiles back until the picture is whole. Only a tile next to the gap (above, below, left or right of it) can move, and it moves into the gap.</source>
        <translation>Obrazek jest pocięty na kafelki, a jedno pole, puste pole, nie ma kafelka. Przesuwaj kafelki, aż obrazek znów będzie cały. Ruszyć się może tylko kafelek sąsiadujący z pustym polem (nad nim, pod nim, na lewo lub na prawo od niego) i przesuwa się wtedy na puste pole.</translation>
    </message>
    <message>
        <source>Moving tiles</source>
        <translation>Przesuwanie kafelków</translation>
    </message>
    <message>
        <source>Click a tile next to the gap (any mouse button).</source>
        <translation>Kliknij kafelek sąsiadujący z pustym polem (dowolnym przyciskiem myszy).</translation>
    </message>
    <message>
        <source>Or use the arrow keys while the board has the keyboard (it has a frame round it then): Left slides the tile right of the gap to the left, Right the tile left of it to the right, Up the tile below it up, Down the tile above it down.</source>
        <translation>Możesz też używać klawiszy strzałek, gdy plansza ma fokus klawiatury (jest wtedy otoczona ramką): strzałka w lewo przesuwa w lewo kafelek leżący na prawo od pustego pola, strzałka w prawo – kafelek na lewo od niego w prawo, strzałka w górę – kafelek pod nim w górę, strzałka w dół – kafelek nad nim w dół.</translation>
    </message>
    <message>
        <source>The speed bar sets how fast a tile slides: fastest at &lt;b&gt;max&lt;/b&gt;, on the left, slowest at &lt;b&gt;min&lt;/b&gt;. While the speed bar has the keyboard, the arrow keys change the speed instead.</source>
        <translation>Suwak prędkości ustala, jak szybko przesuwa się kafelek: najszybciej przy &lt;b&gt;max&lt;/b&gt;, po lewej, najwolniej przy &lt;b&gt;min&lt;/b&gt;. Gdy suwak prędkości ma fokus klawiatury, klawisze strzałek zmieniają zamiast tego prędkość.</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Klawisze</translation>
    </message>
    <message>
        <source>Tab goes from the speed bar to Start and to the board.</source>
        <translation>Tab przenosi fokus z suwaka prędkości na przycisk Start i na planszę.</translation>
    </message>
    <message>
        <source>Space presses Start when it has the keyboard; a click on the board gives the board the keyboard.</source>
        <translation>Spacja naciska Start, gdy ten przycisk ma fokus klawiatury; kliknięcie planszy daje jej fokus klawiatury.</translation>
    </message>
    <message>
        <source>F10 or Alt takes you to the menus; Ctrl+N is New, Ctrl+Q is Exit, F1 is this help. Escape closes this window and the Show Image window.</source>
        <translation>F10 lub Alt przenosi do menu; Ctrl+N to Nowa gra, Ctrl+Q to Zakończ, F1 to ta pomoc. Esc zamyka to okno i okno Pokaż obrazek.</translation>
    </message>
    <message>
        <source>With a screen reader</source>
        <translation>Z czytnikiem ekranu</translation>
    </message>
    <message>
        <source>The board is a table of cells, each named by its tile&apos;s number (&quot;in place&quot; when the tile is home) or &quot;Gap&quot;; after each move the screen reader says what moved and how many tiles are in place. While the board has the keyboard, a reading cursor walks the board without moving a tile:</source>
        <translation>Plansza jest tabelą pól, a każde pole nosi nazwę od numeru swojego kafelka (z dopiskiem „na miejscu”, gdy kafelek jest na swoim miejscu) albo „Puste pole”; po każdym ruchu czytnik ekranu mówi, co się przesunęło i ile kafelków jest na miejscu. Gdy plansza ma fokus klawiatury, kursor odczytu chodzi po planszy, nie ruszając kafelków:</translation>
    </message>
    <message>
        <source>Shift+arrow keys move the reading cursor one cell and say the cell: its tile or the gap, and its row and column. Home puts it on the gap.</source>
        <translation>Shift+strzałki przesuwają kursor odczytu o jedno pole i odczytują to pole: jego kafelek albo puste pole oraz jego wiersz i kolumnę. Home ustawia kursor na pustym polu.</translation>
    </message>
    <message>
        <source>Space or Enter slides the tile under the reading cursor when it is next to the gap, as a click on it does, and otherwise says why nothing moved.</source>
        <translation>Spacja lub Enter przesuwa kafelek pod kursorem odczytu, jeśli sąsiaduje on z pustym polem, tak jak kliknięcie go, a w przeciwnym razie mówi, dlaczego nic się nie ruszyło.</translation>
    </message>
    <message>
        <source>R reads the whole board row by row, C the reading cursor&apos;s column, T the clock.</source>
        <translation>R odczytuje całą planszę wiersz po wierszu, C – kolumnę kursora odczytu, T – zegar.</translation>
    </message>
    <message>
        <source>Type a tile&apos;s number and press Enter within two seconds: the reading cursor goes to that tile and says where it is.</source>
        <translation>Wpisz numer kafelka i w ciągu dwóch sekund naciśnij Enter: kursor odczytu przejdzie do tego kafelka i powie, gdzie on jest.</translation>
    </message>
    <message>
        <source>The plain arrow keys slide tiles as always, and the reading cursor goes back to the gap. Its cell has a frame round it only while you walk it.</source>
        <translation>Same klawisze strzałek jak zawsze przesuwają kafelki, a kursor odczytu wraca na puste pole. Jego pole jest otoczone ramką tylko wtedy, gdy chodzisz nim po planszy.</translation>
    </message>
    <message>
        <source>F10 or Alt opens the menu bar on its first menu; Left and Right go round the menu bar; Alt with a menu&apos;s underlined letter opens that menu. Escape closes About and the table of best times.</source>
        <translation>F10 lub Alt otwiera pierwsze menu na pasku menu; strzałki w lewo i w prawo przechodzą w kółko po pasku menu; Alt z podkreśloną literą menu otwiera to menu. Esc zamyka okno O programie i tabelę najlepszych czasów.</translation>
    </message>
    <message>
        <source>In this window the arrow keys move a caret through the text, so the screen reader&apos;s own keys read it line by line, word by word or letter by letter.</source>
        <translation>W tym oknie klawisze strzałek przesuwają kursor tekstowy po tekście, więc własne klawisze czytnika ekranu odczytują go wiersz po wierszu, słowo po słowie lub litera po literze.</translation>
    </message>
    <message>
        <source>The clock</source>
        <translation>Zegar</translation>
    </message>
    <message>
        <source>&lt;b&gt;Start&lt;/b&gt; mixes the board and starts a timed game; the board then has the keyboard. The clock runs on the Start button, in minutes and seconds. Press Start again to pause: the game goes to the task bar and the clock stops until you bring the window back. Moves made without pressing Start are not timed.</source>
        <translation>&lt;b&gt;Start&lt;/b&gt; miesza planszę i rozpoczyna grę na czas; fokus klawiatury ma wtedy plansza. Zegar biegnie na przycisku Start, w minutach i sekundach. Naciśnij Start ponownie, aby wstrzymać grę: gra trafia na pasek zadań, a zegar stoi, dopóki nie przywrócisz okna. Ruchy wykonane bez naciśnięcia Start nie są liczone na czas.</translation>
    </message>
    <message>
        <source>Best times</source>
        <translation>Najlepsze czasy</translation>
    </message>
    <message>
        <source>When the picture of a timed game is whole, the clock stops, the white of the picture turns grey and the board takes no more moves until you choose New. The game keeps one best time for each of three numbers of tiles (at first 9, 16 and 25). A game at least as fast as the best time for its number of tiles is a new best time: the game asks for your name and a comment and shows the table of best times. &lt;b&gt;Tools &amp;gt; Show Best Time&lt;/b&gt; shows the table; &lt;b&gt;Options &amp;gt; Best Time&lt;/b&gt; chooses the numbers of tiles: press a number, confirm, and enter 4 to 900; that slot then starts empty.</source>
        <translation>Gdy obrazek w grze na czas jest już cały, zegar staje, biel obrazka szarzeje, a plansza nie przyjmuje ruchów, dopóki nie wybierzesz polecenia Nowa gra. Gra przechowuje po jednym najlepszym czasie dla trzech liczb kafelków (na początku 9, 16 i 25). Gra co najmniej tak szybka jak najlepszy czas dla jej liczby kafelków daje nowy najlepszy czas: gra pyta o imię i komentarz i pokazuje tabelę najlepszych czasów. &lt;b&gt;Narzędzia &amp;gt; Pokaż najlepszy czas&lt;/b&gt; pokazuje tabelę; &lt;b&gt;Opcje &amp;gt; Najlepszy czas&lt;/b&gt; wybiera liczby kafelków: kliknij liczbę, potwierdź i wpisz od 4 do 900; ten wiersz tabeli jest wtedy pusty.</translation>
    </message>
    <message>
        <source>Grid, pictures and the whole picture</source>
        <translation>Siatka, obrazki i cały obrazek</translation>
    </message>
    <message>
        <source>&lt;b&gt;Options &amp;gt; Grid&lt;/b&gt; asks for the number of rows, then of columns, 2 to 30 each, and starts a fresh board.</source>
        <translation>&lt;b&gt;Opcje &amp;gt; Siatka&lt;/b&gt; pyta o liczbę wierszy, a potem kolumn, od 2 do 30 każda, i rozpoczyna grę na nowej planszy.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Options &amp;gt; Source&lt;/b&gt; chooses between a picture file and numbered tiles. &lt;b&gt;Options &amp;gt; Image&apos;s File&lt;/b&gt; chooses a JPEG or BMP picture; you can also drop one on the window.</source>
        <translation>&lt;b&gt;Opcje &amp;gt; Źródło&lt;/b&gt; wybiera między plikiem obrazka a kafelkami z numerami. &lt;b&gt;Opcje &amp;gt; Plik obrazka&lt;/b&gt; wybiera obrazek JPEG lub BMP; można go też upuścić na okno.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Tools &amp;gt; Show Image&lt;/b&gt; shows the whole picture in a window beside the board.</source>
        <translation>&lt;b&gt;Narzędzia &amp;gt; Pokaż obrazek&lt;/b&gt; pokazuje cały obrazek w oknie obok planszy.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Tools &amp;gt; Mix again&lt;/b&gt; mixes the board again and ends a timed game without a result. &lt;b&gt;New&lt;/b&gt; starts over with a whole picture.</source>
        <translation>&lt;b&gt;Narzędzia &amp;gt; Wymieszaj ponownie&lt;/b&gt; ponownie miesza planszę i kończy grę na czas bez wyniku. &lt;b&gt;Nowa gra&lt;/b&gt; zaczyna od nowa z całym obrazkiem.</translation>
    </message>
    <message>
        <source>Solve</source>
        <translation>Rozwiązywanie</translation>
    </message>
    <message>
        <source>&lt;b&gt;Tools &amp;gt; Solve&lt;/b&gt; solves the board move by move and ends a timed game without a result. While it plays, the same item reads &lt;b&gt;Pause&lt;/b&gt;, and then &lt;b&gt;Continue&lt;/b&gt;. The board takes no moves during a solve; &lt;b&gt;New&lt;/b&gt; stops it.</source>
        <translation>&lt;b&gt;Narzędzia &amp;gt; Rozwiąż&lt;/b&gt; rozwiązuje planszę ruch po ruchu i kończy grę na czas bez wyniku. W trakcie odtwarzania to samo polecenie nazywa się &lt;b&gt;Pauza&lt;/b&gt;, a potem &lt;b&gt;Kontynuuj&lt;/b&gt;. Podczas rozwiązywania plansza nie przyjmuje ruchów; &lt;b&gt;Nowa gra&lt;/b&gt; przerywa rozwiązywanie.</translation>
    </message>
    <message>
        <source>Your files</source>
        <translation>Twoje pliki</translation>
    </message>
    <message>
        <source>The game keeps your settings in &lt;tt&gt;quilmo.dat&lt;/tt&gt; (written when the game ends) and the best times in &lt;tt&gt;hs.dat&lt;/tt&gt;, in the folder %1</source>
        <translation>Gra zapisuje ustawienia w pliku &lt;tt&gt;quilmo.dat&lt;/tt&gt; (przy zakończeniu gry), a najlepsze czasy w pliku &lt;tt&gt;hs.dat&lt;/tt&gt;, w folderze %1</translation>
    </message>
</context>
<context>
    <name>quilmo::Main</name>
    <message>
        <source>quilmo: %1 needs the text to show</source>
        <translation>quilmo: opcja %1 wymaga tekstu do wyświetlenia</translation>
    </message>
    <message>
        <source>quilmo is a desktop game and needs a graphical display; none was found (DISPLAY is not set).</source>
        <translation>quilmo to gra okienkowa i wymaga ekranu graficznego; nie znaleziono żadnego (zmienna DISPLAY nie jest ustawiona).</translation>
    </message>
</context>
<context>
    <name>quilmo::MainWindow</name>
    <message>
        <source>Board of %1 rows and %2 columns</source>
        <translation>Plansza – wiersze: %1, kolumny: %2</translation>
    </message>
    <message>
        <source>Start</source>
        <extracomment>The button that starts a timed game; it then shows the clock.</extracomment>
        <translation>Start</translation>
    </message>
    <message>
        <source>&amp;Solve</source>
        <translation>&amp;Rozwiąż</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <extracomment>The solver&apos;s playback, paused by this item.</extracomment>
        <translation>&amp;Pauza</translation>
    </message>
    <message>
        <source>&amp;Continue</source>
        <extracomment>The solver&apos;s paused playback goes on.</extracomment>
        <translation>&amp;Kontynuuj</translation>
    </message>
    <message>
        <source>Are you sure you want to change the grid for which best time is stored?<byte value="xd"/>WARNING: Best time will be restored.</source>
        <translation>Czy na pewno chcesz zmienić siatkę, dla której przechowywany jest najlepszy czas?<byte value="xd"/>UWAGA: najlepszy czas zostanie wyzerowany.</translation>
    </message>
    <message>
        <source>Best Time Settings</source>
        <translation>Ustawienia najlepszego czasu</translation>
    </message>
    <message>
        <source>How many tiles? (%1 to %2)</source>
        <translation>Ile kafelków? (od %1 do %2)</translation>
    </message>
    <message>
        <source>Best Time</source>
        <translation>Najlepszy czas</translation>
    </message>
    <message>
        <source>What&apos;s your name?</source>
        <translation>Jak masz na imię?</translation>
    </message>
    <message>
        <source>Guest</source>
        <extracomment>The name offered for the best-time table until the player types theirs.</extracomment>
        <translation>Gość</translation>
    </message>
    <message>
        <source>Any comments you&apos;d like to store?</source>
        <translation>Czy chcesz zapisać jakiś komentarz?</translation>
    </message>
    <message numerus="yes">
        <source> out of %n moves</source>
        <extracomment>Follows the count of moves played so far: &quot;12 out of 40 moves&quot;.</extracomment>
        <translation>
            <numerusform> z %n ruchu</numerusform>
            <numerusform> z %n ruchów</numerusform>
            <numerusform> z %n ruchów</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>solved in %n moves</source>
        <translation>
            <numerusform>rozwiązano w %n ruchu</numerusform>
            <numerusform>rozwiązano w %n ruchach</numerusform>
            <numerusform>rozwiązano w %n ruchach</numerusform>
        </translation>
    </message>
    <message>
        <source>Grid Settings</source>
        <translation>Ustawienia siatki</translation>
    </message>
    <message>
        <source>How many lines? (2 to %1)</source>
        <translation>Ile wierszy? (od 2 do %1)</translation>
    </message>
    <message>
        <source>How many columns? (2 to %1)</source>
        <translation>Ile kolumn? (od 2 do %1)</translation>
    </message>
    <message>
        <source>Mix the board and start the clock; press again to pause</source>
        <translation>Wymieszaj planszę i uruchom zegar; naciśnij ponownie, aby wstrzymać</translation>
    </message>
    <message>
        <source>Speed:  max</source>
        <extracomment>The speed bar&apos;s fast end, left of the bar; &quot;max&quot; is the top speed.</extracomment>
        <translation>Prędk.: max</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Prędkość</translation>
    </message>
    <message>
        <source>The left end is fastest, the right end slowest</source>
        <translation>Lewy koniec to największa prędkość, prawy – najmniejsza</translation>
    </message>
    <message>
        <source>How fast a tile slides: fastest at the left, slowest at the right</source>
        <translation>Jak szybko przesuwa się kafelek: najszybciej po lewej, najwolniej po prawej</translation>
    </message>
    <message>
        <source>min</source>
        <extracomment>The speed bar&apos;s slow end, right of the bar.</extracomment>
        <translation>min</translation>
    </message>
    <message>
        <source>Best Time is stored</source>
        <translation>Najlepszy czas jest zapisany</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Plansza</translation>
    </message>
    <message>
        <source>Click a tile next to the gap, or use the arrow keys</source>
        <translation>Kliknij kafelek sąsiadujący z pustym polem albo użyj klawiszy strzałek</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nowa gra</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>Na&amp;rzędzia</translation>
    </message>
    <message>
        <source>&amp;Mix again</source>
        <translation>&amp;Wymieszaj ponownie</translation>
    </message>
    <message>
        <source>Show &amp;Image</source>
        <translation>Pokaż &amp;obrazek</translation>
    </message>
    <message>
        <source>Show &amp;Best Time</source>
        <translation>Pokaż &amp;najlepszy czas</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opcje</translation>
    </message>
    <message>
        <source>&amp;Source</source>
        <translation>Ź&amp;ródło</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Plik</translation>
    </message>
    <message>
        <source>&amp;Numbers</source>
        <translation>&amp;Numery</translation>
    </message>
    <message>
        <source>Image&apos;s &amp;File</source>
        <translation>&amp;Plik obrazka</translation>
    </message>
    <message>
        <source>&amp;Grid</source>
        <translation>&amp;Siatka</translation>
    </message>
    <message>
        <source>&amp;Best Time</source>
        <translation>&amp;Najlepszy czas</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Pomoc</translation>
    </message>
    <message>
        <source>How to &amp;Play</source>
        <translation>&amp;Jak grać</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;O programie</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Zakończ</translation>
    </message>
</context>
<context>
    <name>quilmo::PictureDialog</name>
    <message>
        <source>JPEG Image File (*.jpg; *.jpeg); Bitmaps (*.bmp)</source>
        <extracomment>The file dialog&apos;s one file type; keep the patterns in parentheses as they are.</extracomment>
        <translation>Plik obrazka JPEG (*.jpg; *.jpeg); Mapy bitowe (*.bmp)</translation>
    </message>
    <message>
        <source>No preview</source>
        <translation>Brak podglądu</translation>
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
        <translation>Cały obrazek</translation>
    </message>
</context>
<context>
    <name>quilmo::SingleGame</name>
    <message>
        <source>quilmo is already running on the settings and best times in %1, but it cannot be reached to come to the front. Switch to that game, or end it and start quilmo again.</source>
        <translation>Program quilmo jest już uruchomiony z ustawieniami i najlepszymi czasami w %1, ale nie da się go przenieść na wierzch. Przełącz się na tamtą grę albo ją zakończ i uruchom quilmo ponownie.</translation>
    </message>
</context>
</TS>
