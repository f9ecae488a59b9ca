<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>Error</name>
    <message>
        <source>The damaged best-time file could not be kept as %1: %2</source>
        <extracomment>%1 is the copy&apos;s file name, %2 why it could not be made.</extracomment>
        <translation>Impossibile conservare il file danneggiato dei migliori tempi come %1: %2</translation>
    </message>
    <message>
        <source>Cannot open file %1</source>
        <extracomment>%1 is the picture&apos;s path.</extracomment>
        <translation>Impossibile aprire il file %1</translation>
    </message>
    <message>
        <source>JPEG error #%1</source>
        <extracomment>%1 is the JPEG library&apos;s message number.</extracomment>
        <translation>Errore JPEG n. %1</translation>
    </message>
    <message>
        <source>Bitmap image is not valid</source>
        <translation>L&apos;immagine bitmap non è valida</translation>
    </message>
    <message>
        <source>The picture is too small for a grid of this size</source>
        <translation>L&apos;immagine è troppo piccola per una griglia di queste dimensioni</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>File non trovato</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation>Troppi file aperti</translation>
    </message>
    <message>
        <source>File access denied</source>
        <translation>Accesso al file negato</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>Disco pieno</translation>
    </message>
    <message>
        <source>I/O error %1</source>
        <extracomment>%1 is the system&apos;s error number.</extracomment>
        <translation>Errore di I/O %1</translation>
    </message>
    <message>
        <source>Invalid filename</source>
        <translation>Nome di file non valido</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <extracomment>%1 is a line of a file, as it stands there.</extracomment>
        <translation>«%1» non è un numero intero valido</translation>
    </message>
    <message>
        <source>%1 holds the new content, followed by %2 bytes of the old that could not be cut off: %3</source>
        <extracomment>%1 is the file&apos;s path, %2 a number of bytes, %3 why they could not be cut off.</extracomment>
        <translation>%1 contiene i nuovi dati, seguiti da %2 byte dei vecchi che non è stato possibile eliminare: %3</translation>
    </message>
    <message>
        <source>%1 holds the new content in full, but the disk did not confirm it: %2</source>
        <extracomment>%1 is the file&apos;s path, %2 why the disk did not confirm the write.</extracomment>
        <translation>%1 contiene tutti i nuovi dati, ma il disco non ha confermato la scrittura: %2</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid time</source>
        <extracomment>%1 is a line of the best-time file, as it stands there.</extracomment>
        <translation>«%1» non è un tempo valido</translation>
    </message>
    <message>
        <source>Unexpected error</source>
        <translation>Errore imprevisto</translation>
    </message>
</context>
<context>
    <name>Finish</name>
    <message>
        <source>CONGRATULATIONS!<byte value="xd"/>Best Time for this grid!<byte value="xd"/><byte value="xd"/>Time: %1</source>
        <extracomment>%1 is the time the game took, as the clock shows it.</extracomment>
        <translation>CONGRATULAZIONI!<byte value="xd"/>Miglior tempo per questa griglia!<byte value="xd"/><byte value="xd"/>Tempo: %1</translation>
    </message>
    <message>
        <source>Well done!<byte value="xd"/><byte value="xd"/>Time: %1</source>
        <extracomment>%1 is the time the game took, as the clock shows it.</extracomment>
        <translation>Ben fatto!<byte value="xd"/><byte value="xd"/>Tempo: %1</translation>
    </message>
</context>
<context>
    <name>Launcher</name>
    <message>
        <source>quilmo cannot tell where your home folder is, because HOME is not set.</source>
        <translation>quilmo non sa dove si trova la tua cartella personale, perché la variabile HOME non è impostata.</translation>
    </message>
    <message>
        <source>quilmo cannot make the folder %1 for its settings and best times: %2.</source>
        <extracomment>%1 is the folder, %2 the system&apos;s reason.</extracomment>
        <translation>quilmo non può creare la cartella %1 per le sue impostazioni e i migliori tempi: %2.</translation>
    </message>
    <message>
        <source>quilmo cannot keep its settings and best times in %1, because it is not a folder.</source>
        <translation>quilmo non può conservare le sue impostazioni e i migliori tempi in %1, perché non è una cartella.</translation>
    </message>
    <message>
        <source>quilmo cannot keep its settings and best times in %1: %2.</source>
        <extracomment>%1 is the folder, %2 the system&apos;s reason.</extracomment>
        <translation>quilmo non può conservare le sue impostazioni e i migliori tempi in %1: %2.</translation>
    </message>
    <message>
        <source>quilmo cannot write %1: %2.</source>
        <extracomment>%1 is the file, %2 the system&apos;s reason.</extracomment>
        <translation>quilmo non può scrivere il file %1: %2.</translation>
    </message>
    <message>
        <source>quilmo cannot tell which folder it was started in: %1.</source>
        <extracomment>%1 is the system&apos;s reason.</extracomment>
        <translation>quilmo non sa in quale cartella è stato avviato: %1.</translation>
    </message>
    <message>
        <source>quilmo cannot open the picture %1: %2.</source>
        <extracomment>%1 is the picture&apos;s path, %2 the system&apos;s reason.</extracomment>
        <translation>quilmo non può aprire l&apos;immagine %1: %2.</translation>
    </message>
    <message>
        <source>quilmo cannot open the picture %1, because it is not a file.</source>
        <translation>quilmo non può aprire l&apos;immagine %1, perché non è un file.</translation>
    </message>
    <message>
        <source>quilmo cannot find the game, because it cannot tell where it lies itself.</source>
        <translation>quilmo non trova il gioco, perché non sa dove si trova esso stesso.</translation>
    </message>
    <message>
        <source>quilmo takes at most one picture file, and was given %1.</source>
        <extracomment>%1 is how many pictures were named.</extracomment>
        <translation>quilmo accetta al massimo un file immagine, e ne ha ricevuti %1.</translation>
    </message>
    <message>
        <source>quilmo cannot enter the folder %1: %2.</source>
        <extracomment>%1 is the folder, %2 the system&apos;s reason.</extracomment>
        <translation>quilmo non può entrare nella cartella %1: %2.</translation>
    </message>
    <message>
        <source>quilmo cannot start the game %1: %2.</source>
        <extracomment>%1 is the game&apos;s path, %2 the system&apos;s reason.</extracomment>
        <translation>quilmo non può avviare il gioco %1: %2.</translation>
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
        <translation>Utilizzo: quilmo [IMMAGINE]
Un gioco del quindici con le immagini. Con un&apos;immagine JPEG o BMP, il gioco la
apre come fa Opzioni &gt; File immagine; se il gioco è già in esecuzione, quel gioco
passa in primo piano e apre l&apos;immagine.

  --help     mostra questa guida ed esce
  --version  mostra la versione ed esce
</translation>
    </message>
    <message>
        <source>quilmo: unknown option &apos;%1&apos;
Try &apos;quilmo --help&apos; for more information.
</source>
        <extracomment>%1 is the option as given.</extracomment>
        <translation>quilmo: opzione sconosciuta «%1»
Usa «quilmo --help» per maggiori informazioni.
</translation>
    </message>
</context>
<context>
    <name>PictureName</name>
    <message>
        <source>quilmo cannot open a picture without a name.</source>
        <translation>quilmo non può aprire un&apos;immagine senza nome.</translation>
    </message>
    <message>
        <source>quilmo cannot open this picture, because its name ends with a folder and names no file.</source>
        <translation>quilmo non può aprire questa immagine, perché il suo nome termina con una cartella e non indica alcun file.</translation>
    </message>
    <message>
        <source>quilmo cannot open this picture, because its name holds a line break or a Ctrl+Z character, which the settings file cannot keep.</source>
        <translation>quilmo non può aprire questa immagine, perché il suo nome contiene un a capo o un carattere Ctrl+Z, che il file delle impostazioni non può conservare.</translation>
    </message>
    <message>
        <source>quilmo cannot open this picture, because its name holds a NUL character, which no file name can hold.</source>
        <translation>quilmo non può aprire questa immagine, perché il suo nome contiene un carattere NUL, che nessun nome di file può contenere.</translation>
    </message>
</context>
<context>
    <name>Speech</name>
    <message>
        <source>%1, row %2, column %3</source>
        <translation>%1, riga %2, colonna %3</translation>
    </message>
    <message>
        <source>%1, in place, row %2, column %3</source>
        <translation>%1, al posto giusto, riga %2, colonna %3</translation>
    </message>
    <message>
        <source>Gap, row %1, column %2</source>
        <translation>Casella vuota, riga %1, colonna %2</translation>
    </message>
    <message>
        <source>gap</source>
        <extracomment>The empty cell, as a row or a column is read out.</extracomment>
        <translation>casella vuota</translation>
    </message>
    <message>
        <source>, </source>
        <extracomment>Between two cells of a row or a column read out.</extracomment>
        <translation>, </translation>
    </message>
    <message>
        <source>Row %1: %2.</source>
        <extracomment>%1 is the row&apos;s number, %2 its cells.</extracomment>
        <translation>Riga %1: %2.</translation>
    </message>
    <message>
        <source> </source>
        <extracomment>Between two rows of the board read out.</extracomment>
        <translation> </translation>
    </message>
    <message>
        <source>Column %1: %2.</source>
        <extracomment>%1 is the column&apos;s number, %2 its cells.</extracomment>
        <translation>Colonna %1: %2.</translation>
    </message>
    <message>
        <source>Edge at the left. %1</source>
        <translation>Bordo sinistro. %1</translation>
    </message>
    <message>
        <source>Edge at the right. %1</source>
        <translation>Bordo destro. %1</translation>
    </message>
    <message>
        <source>Edge at the top. %1</source>
        <translation>Bordo superiore. %1</translation>
    </message>
    <message>
        <source>Edge at the bottom. %1</source>
        <translation>Bordo inferiore. %1</translation>
    </message>
    <message>
        <source>No timed game is running.</source>
        <translation>Nessuna partita a tempo in corso.</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>%1 is the minutes (&quot;12 minutes&quot;), %2 the seconds (&quot;1 second&quot;).</extracomment>
        <translation>%1 e %2</translation>
    </message>
    <message>
        <source>%1.</source>
        <extracomment>%1 is the time on the clock, which runs.</extracomment>
        <translation>%1.</translation>
    </message>
    <message>
        <source>%1, stopped.</source>
        <extracomment>%1 is the time on the clock, which stands still.</extracomment>
        <translation>%1, cronometro fermo.</translation>
    </message>
    <message>
        <source>The gap itself cannot slide.</source>
        <translation>La casella vuota non può scorrere.</translation>
    </message>
    <message>
        <source>%1 is not next to the gap.</source>
        <extracomment>%1 is the tile&apos;s number.</extracomment>
        <translation>La tessera %1 non è accanto alla casella vuota.</translation>
    </message>
    <message>
        <source>There is no tile %1.</source>
        <extracomment>%1 is the number typed.</extracomment>
        <translation>Non esiste la tessera %1.</translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <translation>
            <numerusform>%n minuto</numerusform>
            <numerusform>%n minuti</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n second(s)</source>
        <translation>
            <numerusform>%n secondo</numerusform>
            <numerusform>%n secondi</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>quilmo::AboutBox</name>
    <message>
        <source>About</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versione %1</translation>
    </message>
    <message>
        <source>Copyright © Quilmo team</source>
        <translation>Copyright © team Quilmo</translation>
    </message>
    <message>
        <source>The Quilmo developers</source>
        <translation>Gli sviluppatori di Quilmo</translation>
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
        <translation>Miglior tempo</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Number of Tiles in the grid</source>
        <translation>Numero di tessere</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Commento</translation>
    </message>
    <message>
        <source>Please click on a grid&apos;s tiles number to change it...</source>
        <translation>Fai clic sul numero di tessere di una griglia per cambiarlo...</translation>
    </message>
</context>
<context>
    <name>quilmo::Board</name>
    <message>
        <source>%1 moved left. %2 of %3 tiles in place.</source>
        <translation>Tessera %1 spostata a sinistra. %2 su %3 tessere al posto giusto.</translation>
    </message>
    <message>
        <source>%1 moved right. %2 of %3 tiles in place.</source>
        <translation>Tessera %1 spostata a destra. %2 su %3 tessere al posto giusto.</translation>
    </message>
    <message>
        <source>%1 moved up. %2 of %3 tiles in place.</source>
        <translation>Tessera %1 spostata in alto. %2 su %3 tessere al posto giusto.</translation>
    </message>
    <message>
        <source>%1 moved down. %2 of %3 tiles in place.</source>
        <translation>Tessera %1 spostata in basso. %2 su %3 tessere al posto giusto.</translation>
    </message>
    <message>
        <source>Gap</source>
        <extracomment>A board cell&apos;s name: the empty cell the tiles slide into.</extracomment>
        <translation>Casella vuota</translation>
    </message>
    <message>
        <source>%1, in place</source>
        <extracomment>A board cell&apos;s name: the tile&apos;s number, when the tile is on its own cell.</extracomment>
        <translation>%1, al posto giusto</translation>
    </message>
    <message>
        <source>%1 rows by %2 columns, %3 of %4 tiles in place. The arrow keys slide the tile next to the gap into it, as a click on that tile does.</source>
        <translation>%1 righe per %2 colonne, %3 su %4 tessere al posto giusto. I tasti freccia fanno scorrere nella casella vuota la tessera accanto, come un clic su quella tessera.</translation>
    </message>
</context>
<context>
    <name>quilmo::Dialogs</name>
    <message>
        <source>Information</source>
        <translation>Informazione</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Conferma</translation>
    </message>
</context>
<context>
    <name>quilmo::HelpWindow</name>
    <message>
        <source>How to Play</source>
        <translation>Come giocare</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>The picture is cut into tiles, and one cell, the gap, is empty. Slide the tiles back until the picture is whole. Only a tile next to the gap (above, below, left or right of it) can move, and it moves into the gap.</source>
        <translation>L&apos;immagine è divisa in tessere, e una casella resta libera: la casella vuota. Fai scorrere le tessere finché l&apos;immagine non torna intera. Si può muovere solo una tessera accanto alla casella vuota (sopra, sotto, a sinistra o a destra), e si sposta nella casella vuota.</translation>
    </message>
    <message>
        <source>Moving tiles</source>
        <translation>Spostare le tessere</translation>
    </message>
    <message>
        <source>Click a tile next to the gap (any mouse button).</source>
        <translation>Fai clic su una tessera accanto alla casella vuota (con qualsiasi tasto del mouse).</translation>
    </message>
    <message>
        <source>Or use the arrow keys while the board has the keyboard (it has a frame round it then): Left slides the tile right of the gap to the left, Right the tile left of it to the right, Up the tile below it up, Down the tile above it down.</source>
        <translation>Oppure usa i tasti freccia quando il tabellone ha il focus della tastiera (allora è circondato da una cornice): Freccia sinistra fa scorrere a sinistra la tessera a destra della casella vuota, Freccia destra la tessera alla sua sinistra verso destra, Freccia su la tessera sotto verso l&apos;alto, Freccia giù la tessera sopra verso il basso.</translation>
    </message>
    <message>
        <source>The speed bar sets how fast a tile slides: fastest at &lt;b&gt;max&lt;/b&gt;, on the left, slowest at &lt;b&gt;min&lt;/b&gt;. While the speed bar has the keyboard, the arrow keys change the speed instead.</source>
        <translation>La barra della velocità regola la velocità con cui scorrono le tessere: più veloce su &lt;b&gt;max&lt;/b&gt;, a sinistra, più lenta su &lt;b&gt;min&lt;/b&gt;. Quando la barra della velocità ha il focus della tastiera, i tasti freccia cambiano invece la velocità.</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Tasti</translation>
    </message>
    <message>
        <source>Tab goes from the speed bar to Start and to the board.</source>
        <translation>Tab passa dalla barra della velocità al pulsante Via e poi al tabellone.</translation>
    </message>
    <message>
        <source>Space presses Start when it has the keyboard; a click on the board gives the board the keyboard.</source>
        <translation>Spazio preme Via quando il pulsante ha il focus della tastiera; un clic sul tabellone gli dà il focus della tastiera.</translation>
    </message>
    <message>
        <source>F10 or Alt takes you to the menus; Ctrl+N is New, Ctrl+Q is Exit, F1 is this help. Escape closes this window and the Show Image window.</source>
        <translation>F10 o Alt porta ai menu; Ctrl+N corrisponde a Nuovo, Ctrl+Q a Esci, F1 a questa guida. Esc chiude questa finestra e la finestra aperta da Mostra immagine.</translation>
    </message>
    <message>
        <source>With a screen reader</source>
        <translation>Con un lettore di schermo</translation>
    </message>
    <message>
        <source>The board is a table of cells, each named by its tile&apos;s number (&quot;in place&quot; when the tile is home) or &quot;Gap&quot;; after each move the screen reader says what moved and how many tiles are in place. While the board has the keyboard, a reading cursor walks the board without moving a tile:</source>
        <translation>Il tabellone è una tabella di caselle, ognuna indicata dal numero della sua tessera (seguito da «al posto giusto» quando la tessera è nella sua casella) o «Casella vuota»; dopo ogni mossa il lettore di schermo dice cosa si è spostato e quante tessere sono al posto giusto. Quando il tabellone ha il focus della tastiera, un cursore di lettura percorre il tabellone senza spostare tessere:</translation>
    </message>
    <message>
        <source>Shift+arrow keys move the reading cursor one cell and say the cell: its tile or the gap, and its row and column. Home puts it on the gap.</source>
        <translation>Maiusc+tasti freccia spostano il cursore di lettura di una casella e leggono la casella: la sua tessera o la casella vuota, con riga e colonna. Home lo porta sulla casella vuota.</translation>
    </message>
    <message>
        <source>Space or Enter slides the tile under the reading cursor when it is next to the gap, as a click on it does, and otherwise says why nothing moved.</source>
        <translation>Spazio o Invio fa scorrere la tessera sotto il cursore di lettura se è accanto alla casella vuota, come un clic su di essa, e altrimenti dice perché non si è spostato nulla.</translation>
    </message>
    <message>
        <source>R reads the whole board row by row, C the reading cursor&apos;s column, T the clock.</source>
        <translation>R legge tutto il tabellone riga per riga, C la colonna del cursore di lettura, T il cronometro.</translation>
    </message>
    <message>
        <source>Type a tile&apos;s number and press Enter within two seconds: the reading cursor goes to that tile and says where it is.</source>
        <translation>Digita il numero di una tessera e premi Invio entro due secondi: il cursore di lettura va su quella tessera e dice dove si trova.</translation>
    </message>
    <message>
        <source>The plain arrow keys slide tiles as always, and the reading cursor goes back to the gap. Its cell has a frame round it only while you walk it.</source>
        <translation>I tasti freccia da soli fanno scorrere le tessere come sempre, e il cursore di lettura torna sulla casella vuota. La sua casella è circondata da una cornice solo mentre lo sposti.</translation>
    </message>
    <message>
        <source>F10 or Alt opens the menu bar on its first menu; Left and Right go round the menu bar; Alt with a menu&apos;s underlined letter opens that menu. Escape closes About and the table of best times.</source>
        <translation>F10 o Alt apre la barra dei menu sul primo menu; Freccia sinistra e Freccia destra scorrono la barra dei menu; Alt con la lettera sottolineata di un menu apre quel menu. Esc chiude Informazioni e la tabella dei migliori tempi.</translation>
    </message>
    <message>
        <source>In this window the arrow keys move a caret through the text, so the screen reader&apos;s own keys read it line by line, word by word or letter by letter.</source>
        <translation>In questa finestra i tasti freccia spostano un cursore nel testo, così i tasti del lettore di schermo possono leggerlo riga per riga, parola per parola o lettera per lettera.</translation>
    </message>
    <message>
        <source>The clock</source>
        <translation>Il cronometro</translation>
    </message>
    <message>
        <source>&lt;b&gt;Start&lt;/b&gt; mixes the board and starts a timed game; the board then has the keyboard. The clock runs on the Start button, in minutes and seconds. Press Start again to pause: the game goes to the task bar and the clock stops until you bring the window back. Moves made without pressing Start are not timed.</source>
        <translation>&lt;b&gt;Via&lt;/b&gt; mescola il tabellone e avvia una partita a tempo; il tabellone ha poi il focus della tastiera. Il cronometro scorre sul pulsante Via, in minuti e secondi. Premi di nuovo Via per mettere in pausa: il gioco va nella barra delle applicazioni e il cronometro si ferma finché non riporti in primo piano la finestra. Le mosse fatte senza premere Via non sono cronometrate.</translation>
    </message>
    <message>
        <source>Best times</source>
        <translation>Migliori tempi</translation>
    </message>
    <message>
        <source>When the picture of a timed game is whole, the clock stops, the white of the picture turns grey and the board takes no more moves until you choose New. The game keeps one best time for each of three numbers of tiles (at first 9, 16 and 25). A game at least as fast as the best time for its number of tiles is a new best time: the game asks for your name and a comment and shows the table of best times. &lt;b&gt;Tools &amp;gt; Show Best Time&lt;/b&gt; shows the table; &lt;b&gt;Options &amp;gt; Best Time&lt;/b&gt; chooses the numbers of tiles: press a number, confirm, and enter 4 to 900; that slot then starts empty.</source>
        <translation>Quando l&apos;immagine di una partita a tempo torna intera, il cronometro si ferma, il bianco dell&apos;immagine diventa grigio e il tabellone non accetta altre mosse finché non scegli Nuovo. Il gioco conserva un miglior tempo per ciascuno di tre numeri di tessere (all&apos;inizio 9, 16 e 25). Una partita veloce almeno quanto il miglior tempo per il suo numero di tessere stabilisce un nuovo miglior tempo: il gioco chiede il tuo nome e un commento e mostra la tabella dei migliori tempi. &lt;b&gt;Strumenti &amp;gt; Mostra miglior tempo&lt;/b&gt; mostra la tabella; &lt;b&gt;Opzioni &amp;gt; Miglior tempo&lt;/b&gt; sceglie i numeri di tessere: fai clic su un numero, conferma e inserisci un valore da 4 a 900; quella riga della tabella riparte vuota.</translation>
    </message>
    <message>
        <source>Grid, pictures and the whole picture</source>
        <translation>Griglia, immagini e immagine intera</translation>
    </message>
    <message>
        <source>&lt;b&gt;Options &amp;gt; Grid&lt;/b&gt; asks for the number of rows, then of columns, 2 to 30 each, and starts a fresh board.</source>
        <translation>&lt;b&gt;Opzioni &amp;gt; Griglia&lt;/b&gt; chiede il numero di righe, poi di colonne, da 2 a 30 ciascuno, e avvia un nuovo tabellone.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Options &amp;gt; Source&lt;/b&gt; chooses between a picture file and numbered tiles. &lt;b&gt;Options &amp;gt; Image&apos;s File&lt;/b&gt; chooses a JPEG or BMP picture; you can also drop one on the window.</source>
        <translation>&lt;b&gt;Opzioni &amp;gt; Sorgente&lt;/b&gt; sceglie tra un file immagine e tessere numerate. &lt;b&gt;Opzioni &amp;gt; File immagine&lt;/b&gt; sceglie un&apos;immagine JPEG o BMP; puoi anche trascinarne una sulla finestra.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Tools &amp;gt; Show Image&lt;/b&gt; shows the whole picture in a window beside the board.</source>
        <translation>&lt;b&gt;Strumenti &amp;gt; Mostra immagine&lt;/b&gt; mostra l&apos;immagine intera in una finestra accanto al tabellone.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Tools &amp;gt; Mix again&lt;/b&gt; mixes the board again and ends a timed game without a result. &lt;b&gt;New&lt;/b&gt; starts over with a whole picture.</source>
        <translation>&lt;b&gt;Strumenti &amp;gt; Mescola di nuovo&lt;/b&gt; mescola di nuovo il tabellone e termina una partita a tempo senza risultato. &lt;b&gt;Nuovo&lt;/b&gt; ricomincia con l&apos;immagine intera.</translation>
    </message>
    <message>
        <source>Solve</source>
        <translation>Soluzione</translation>
    </message>
    <message>
        <source>&lt;b&gt;Tools &amp;gt; Solve&lt;/b&gt; solves the board move by move and ends a timed game without a result. While it plays, the same item reads &lt;b&gt;Pause&lt;/b&gt;, and then &lt;b&gt;Continue&lt;/b&gt;. The board takes no moves during a solve; &lt;b&gt;New&lt;/b&gt; stops it.</source>
        <translation>&lt;b&gt;Strumenti &amp;gt; Risolvi&lt;/b&gt; risolve il tabellone mossa per mossa e termina una partita a tempo senza risultato. Mentre la soluzione procede, la stessa voce del menu diventa &lt;b&gt;Pausa&lt;/b&gt;, e poi &lt;b&gt;Continua&lt;/b&gt;. Durante la soluzione il tabellone non accetta mosse; &lt;b&gt;Nuovo&lt;/b&gt; la interrompe.</translation>
    </message>
    <message>
        <source>Your files</source>
        <translation>I tuoi file</translation>
    </message>
    <message>
        <source>The game keeps your settings in &lt;tt&gt;quilmo.dat&lt;/tt&gt; (written when the game ends) and the best times in &lt;tt&gt;hs.dat&lt;/tt&gt;, in the folder %1</source>
        <translation>Il gioco conserva le tue impostazioni in &lt;tt&gt;quilmo.dat&lt;/tt&gt; (scritto alla chiusura del gioco) e i migliori tempi in &lt;tt&gt;hs.dat&lt;/tt&gt;, nella cartella %1</translation>
    </message>
</context>
<context>
    <name>quilmo::Main</name>
    <message>
        <source>quilmo: %1 needs the text to show</source>
        <translation>quilmo: %1 richiede il testo da mostrare</translation>
    </message>
    <message>
        <source>quilmo is a desktop game and needs a graphical display; none was found (DISPLAY is not set).</source>
        <translation>quilmo è un gioco per desktop e richiede un display grafico; non ne è stato trovato nessuno (la variabile DISPLAY non è impostata).</translation>
    </message>
</context>
<context>
    <name>quilmo::MainWindow</name>
    <message>
        <source>Board of %1 rows and %2 columns</source>
        <translation>Tabellone di %1 righe e %2 colonne</translation>
    </message>
    <message>
        <source>Start</source>
        <extracomment>The button that starts a timed game; it then shows the clock.</extracomment>
        <translation>Via</translation>
    </message>
    <message>
        <source>&amp;Solve</source>
        <translation>&amp;Risolvi</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <extracomment>The solver&apos;s playback, paused by this item.</extracomment>
        <translation>&amp;Pausa</translation>
    </message>
    <message>
        <source>&amp;Continue</source>
        <extracomment>The solver&apos;s paused playback goes on.</extracomment>
        <translation>&amp;Continua</translation>
    </message>
    <message>
        <source>Are you sure you want to change the grid for which best time is stored?<byte value="xd"/>WARNING: Best time will be restored.</source>
        <translation>Vuoi davvero cambiare la griglia di cui è memorizzato il miglior tempo?<byte value="xd"/>ATTENZIONE: quel miglior tempo verrà cancellato.</translation>
    </message>
    <message>
        <source>Best Time Settings</source>
        <translation>Impostazioni miglior tempo</translation>
    </message>
    <message>
        <source>How many tiles? (%1 to %2)</source>
        <translation>Quante tessere? (da %1 a %2)</translation>
    </message>
    <message>
        <source>Best Time</source>
        <translation>Miglior tempo</translation>
    </message>
    <message>
        <source>What&apos;s your name?</source>
        <translation>Come ti chiami?</translation>
    </message>
    <message>
        <source>Guest</source>
        <extracomment>The name offered for the best-time table until the player types theirs.</extracomment>
        <translation>Ospite</translation>
    </message>
    <message>
        <source>Any comments you&apos;d like to store?</source>
        <translation>Vuoi salvare un commento?</translation>
    </message>
    <message numerus="yes">
        <source> out of %n moves</source>
        <extracomment>Follows the count of moves played so far: &quot;12 out of 40 moves&quot;.</extracomment>
        <translation>
            <numerusform> su %n mossa</numerusform>
            <numerusform> su %n mosse</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>solved in %n moves</source>
        <translation>
            <numerusform>risolto in %n mossa</numerusform>
            <numerusform>risolto in %n mosse</numerusform>
        </translation>
    </message>
    <message>
        <source>Grid Settings</source>
        <translation>Impostazioni griglia</translation>
    </message>
    <message>
        <source>How many lines? (2 to %1)</source>
        <translation>Quante righe? (da 2 a %1)</translation>
    </message>
    <message>
        <source>How many columns? (2 to %1)</source>
        <translation>Quante colonne? (da 2 a %1)</translation>
    </message>
    <message>
        <source>Mix the board and start the clock; press again to pause</source>
        <translation>Mescola il tabellone e avvia il cronometro; premi di nuovo per mettere in pausa</translation>
    </message>
    <message>
        <source>Speed:  max</source>
        <extracomment>The speed bar&apos;s fast end, left of the bar; &quot;max&quot; is the top speed.</extracomment>
        <translation>Veloc.  max</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Velocità</translation>
    </message>
    <message>
        <source>The left end is fastest, the right end slowest</source>
        <translation>A sinistra la più veloce, a destra la più lenta</translation>
    </message>
    <message>
        <source>How fast a tile slides: fastest at the left, slowest at the right</source>
        <translation>Velocità con cui scorre una tessera: più veloce a sinistra, più lenta a destra</translation>
    </message>
    <message>
        <source>min</source>
        <extracomment>The speed bar&apos;s slow end, right of the bar.</extracomment>
        <translation>min</translation>
    </message>
    <message>
        <source>Best Time is stored</source>
        <translation>Miglior tempo memorizzato</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Tabellone</translation>
    </message>
    <message>
        <source>Click a tile next to the gap, or use the arrow keys</source>
        <translation>Fai clic su una tessera accanto alla casella vuota, oppure usa i tasti freccia</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nuovo</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Strumenti</translation>
    </message>
    <message>
        <source>&amp;Mix again</source>
        <translation>&amp;Mescola di nuovo</translation>
    </message>
    <message>
        <source>Show &amp;Image</source>
        <translation>Mostra &amp;immagine</translation>
    </message>
    <message>
        <source>Show &amp;Best Time</source>
        <translation>Mostra miglior &amp;tempo</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opzioni</translation>
    </message>
    <message>
        <source>&amp;Source</source>
        <translation>&amp;Sorgente</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Numbers</source>
        <translation>&amp;Numeri</translation>
    </message>
    <message>
        <source>Image&apos;s &amp;File</source>
        <translation>&amp;File immagine</translation>
    </message>
    <message>
        <source>&amp;Grid</source>
        <translation>&amp;Griglia</translation>
    </message>
    <message>
        <source>&amp;Best Time</source>
        <translation>&amp;Miglior tempo</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aiuto</translation>
    </message>
    <message>
        <source>How to &amp;Play</source>
        <translation>&amp;Come giocare</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Informazioni</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Esci</translation>
    </message>
</context>
<context>
    <name>quilmo::PictureDialog</name>
    <message>
        <source>JPEG Image File (*.jpg; *.jpeg); Bitmaps (*.bmp)</source>
        <extracomment>The file dialog&apos;s one file type; keep the patterns in parentheses as they are.</extracomment>
        <translation>File immagine JPEG (*.jpg; *.jpeg); Bitmap (*.bmp)</translation>
    </message>
    <message>
        <source>No preview</source>
        <translation>Nessuna anteprima</translation>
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
        <translation>L&apos;immagine intera</translation>
    </message>
</context>
<context>
    <name>quilmo::SingleGame</name>
    <message>
        <source>quilmo is already running on the settings and best times in %1, but it cannot be reached to come to the front. Switch to that game, or end it and start quilmo again.</source>
        <translation>quilmo è già in esecuzione con le impostazioni e i migliori tempi in %1, ma non è possibile portarlo in primo piano. Passa a quel gioco, oppure chiudilo e avvia di nuovo quilmo.</translation>
    </message>
</context>
</TS>
