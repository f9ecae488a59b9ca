<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>Error</name>
    <message>
        <source>The damaged best-time file could not be kept as %1: %2</source>
        <extracomment>%1 is the copy&apos;s file name, %2 why it could not be made.</extracomment>
        <translation>Le fichier des meilleurs temps, endommagé, n&apos;a pas pu être conservé sous le nom %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Cannot open file %1</source>
        <extracomment>%1 is the picture&apos;s path.</extracomment>
        <translation>Impossible d&apos;ouvrir le fichier %1</translation>
    </message>
    <message>
        <source>JPEG error #%1</source>
        <extracomment>%1 is the JPEG library&apos;s message number.</extracomment>
        <translation>Erreur JPEG n°&#xa0;%1</translation>
    </message>
    <message>
        <source>Bitmap image is not valid</source>
        <translation>L&apos;image bitmap n&apos;est pas valide</translation>
    </message>
    <message>
        <source>The picture is too small for a grid of this size</source>
        <translation>L&apos;image est trop petite pour une grille de cette taille</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>Fichier non trouvé</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation>Trop de fichiers ouverts</translation>
    </message>
    <message>
        <source>File access denied</source>
        <translation>Accès au fichier refusé</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>Disque plein</translation>
    </message>
    <message>
        <source>I/O error %1</source>
        <extracomment>%1 is the system&apos;s error number.</extracomment>
        <translation>Erreur d&apos;entrée/sortie %1</translation>
    </message>
    <message>
        <source>Invalid filename</source>
        <translation>Nom de fichier non valide</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <extracomment>%1 is a line of a file, as it stands there.</extracomment>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas un nombre entier valide</translation>
    </message>
    <message>
        <source>%1 holds the new content, followed by %2 bytes of the old that could not be cut off: %3</source>
        <extracomment>%1 is the file&apos;s path, %2 a number of bytes, %3 why they could not be cut off.</extracomment>
        <translation>%1 contient les nouvelles données, suivies de %2 octets des anciennes qui n&apos;ont pas pu être supprimés&#xa0;: %3</translation>
    </message>
    <message>
        <source>%1 holds the new content in full, but the disk did not confirm it: %2</source>
        <extracomment>%1 is the file&apos;s path, %2 why the disk did not confirm the write.</extracomment>
        <translation>%1 contient toutes les nouvelles données, mais le disque n&apos;a pas confirmé l&apos;écriture&#xa0;: %2</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid time</source>
        <extracomment>%1 is a line of the best-time file, as it stands there.</extracomment>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas un temps valide</translation>
    </message>
    <message>
        <source>Unexpected error</source>
        <translation>Erreur inattendue</translation>
    </message>
</context>
<context>
    <name>Finish</name>
    <message>
        <source>CONGRATULATIONS!<byte value="xd"/>Best Time for this grid!<byte value="xd"/><byte value="xd"/>Time: %1</source>
        <extracomment>%1 is the time the game took, as the clock shows it.</extracomment>
        <translation>FÉLICITATIONS&#xa0;!<byte value="xd"/>Meilleur temps pour cette grille&#xa0;!<byte value="xd"/><byte value="xd"/>Temps&#xa0;: %1</translation>
    </message>
    <message>
        <source>Well done!<byte value="xd"/><byte value="xd"/>Time: %1</source>
        <extracomment>%1 is the time the game took, as the clock shows it.</extracomment>
        <translation>Bravo&#xa0;!<byte value="xd"/><byte value="xd"/>Temps&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>Launcher</name>
    <message>
        <source>quilmo cannot tell where your home folder is, because HOME is not set.</source>
        <translation>quilmo ne sait pas où se trouve votre dossier personnel, car la variable HOME n&apos;est pas définie.</translation>
    </message>
    <message>
        <source>quilmo cannot make the folder %1 for its settings and best times: %2.</source>
        <extracomment>%1 is the folder, %2 the system&apos;s reason.</extracomment>
        <translation>quilmo ne peut pas créer le dossier %1 pour ses réglages et ses meilleurs temps&#xa0;: %2.</translation>
    </message>
    <message>
        <source>quilmo cannot keep its settings and best times in %1, because it is not a folder.</source>
        <translation>quilmo ne peut pas garder ses réglages et ses meilleurs temps dans %1, car ce n&apos;est pas un dossier.</translation>
    </message>
    <message>
        <source>quilmo cannot keep its settings and best times in %1: %2.</source>
        <extracomment>%1 is the folder, %2 the system&apos;s reason.</extracomment>
        <translation>quilmo ne peut pas garder ses réglages et ses meilleurs temps dans %1&#xa0;: %2.</translation>
    </message>
    <message>
        <source>quilmo cannot write %1: %2.</source>
        <extracomment>%1 is the file, %2 the system&apos;s reason.</extracomment>
        <translation>quilmo ne peut pas écrire le fichier %1&#xa0;: %2.</translation>
    </message>
    <message>
        <source>quilmo cannot tell which folder it was started in: %1.</source>
        <extracomment>%1 is the system&apos;s reason.</extracomment>
        <translation>quilmo ne sait pas dans quel dossier il a été lancé&#xa0;: %1.</translation>
    </message>
    <message>
        <source>quilmo cannot open the picture %1: %2.</source>
        <extracomment>%1 is the picture&apos;s path, %2 the system&apos;s reason.</extracomment>
        <translation>quilmo ne peut pas ouvrir l&apos;image %1&#xa0;: %2.</translation>
    </message>
    <message>
        <source>quilmo cannot open the picture %1, because it is not a file.</source>
        <translation>quilmo ne peut pas ouvrir l&apos;image %1, car ce n&apos;est pas un fichier.</translation>
    </message>
    <message>
        <source>quilmo cannot find the game, because it cannot tell where it lies itself.</source>
        <translation>quilmo ne trouve pas le jeu, car il ne sait pas lui-même où il se trouve.</translation>
    </message>
    <message>
        <source>quilmo takes at most one picture file, and was given %1.</source>
        <extracomment>%1 is how many pictures were named.</extracomment>
        <translation>quilmo accepte au plus un fichier image, et en a reçu %1.</translation>
    </message>
    <message>
        <source>quilmo cannot enter the folder %1: %2.</source>
        <extracomment>%1 is the folder, %2 the system&apos;s reason.</extracomment>
        <translation>quilmo ne peut pas entrer dans le dossier %1&#xa0;: %2.</translation>
    </message>
    <message>
        <source>quilmo cannot start the game %1: %2.</source>
        <extracomment>%1 is the game&apos;s path, %2 the system&apos;s reason.</extracomment>
        <translation>quilmo ne peut pas lancer le jeu %1&#xa0;: %2.</translation>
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
        <translation>Utilisation&#xa0;: quilmo [IMAGE]
Un jeu de taquin en images. Avec une image JPEG ou BMP, le jeu l&apos;ouvre comme le
fait Options &gt; Fichier image&#xa0;; si le jeu est déjà lancé, ce jeu passe au premier
plan et ouvre l&apos;image.

  --help     afficher cette aide et quitter
  --version  afficher la version et quitter
</translation>
    </message>
    <message>
        <source>quilmo: unknown option &apos;%1&apos;
Try &apos;quilmo --help&apos; for more information.
</source>
        <extracomment>%1 is the option as given.</extracomment>
        <translation>quilmo&#xa0;: option inconnue «&#xa0;%1&#xa0;»
Saisissez «&#xa0;quilmo --help&#xa0;» pour plus d&apos;informations.
</translation>
    </message>
</context>
<context>
    <name>PictureName</name>
    <message>
        <source>quilmo cannot open a picture without a name.</source>
        <translation>quilmo ne peut pas ouvrir une image sans nom.</translation>
    </message>
    <message>
        <source>quilmo cannot open this picture, because its name ends with a folder and names no file.</source>
        <translation>quilmo ne peut pas ouvrir cette image, car son nom se termine par un dossier et ne désigne aucun fichier.</translation>
    </message>
    <message>
        <source>quilmo cannot open this picture, because its name holds a line break or a Ctrl+Z character, which the settings file cannot keep.</source>
        <translation>quilmo ne peut pas ouvrir cette image, car son nom contient un saut de ligne ou un caractère Ctrl+Z, que le fichier des réglages ne peut pas conserver.</translation>
    </message>
    <message>
        <source>quilmo cannot open this picture, because its name holds a NUL character, which no file name can hold.</source>
        <translation>quilmo ne peut pas ouvrir cette image, car son nom contient un caractère NUL, qu&apos;aucun nom de fichier ne peut contenir.</translation>
    </message>
</context>
<context>
    <name>Speech</name>
    <message>
        <source>%1, row %2, column %3</source>
        <translation>%1, ligne %2, colonne %3</translation>
    </message>
    <message>
        <source>%1, in place, row %2, column %3</source>
        <translation>%1, à sa place, ligne %2, colonne %3</translation>
    </message>
    <message>
        <source>Gap, row %1, column %2</source>
        <translation>Case vide, ligne %1, colonne %2</translation>
    </message>
    <message>
        <source>gap</source>
        <extracomment>The empty cell, as a row or a column is read out.</extracomment>
        <translation>case vide</translation>
    </message>
    <message>
        <source>, </source>
        <extracomment>Between two cells of a row or a column read out.</extracomment>
        <translation>, </translation>
    </message>
    <message>
        <source>Row %1: %2.</source>
        <extracomment>%1 is the row&apos;s number, %2 its cells.</extracomment>
        <translation>Ligne %1&#xa0;: %2.</translation>
    </message>
    <message>
        <source> </source>
        <extracomment>Between two rows of the board read out.</extracomment>
        <translation> </translation>
    </message>
    <message>
        <source>Column %1: %2.</source>
        <extracomment>%1 is the column&apos;s number, %2 its cells.</extracomment>
        <translation>Colonne %1&#xa0;: %2.</translation>
    </message>
    <message>
        <source>Edge at the left. %1</source>
        <translation>Bord gauche. %1</translation>
    </message>
    <message>
        <source>Edge at the right. %1</source>
        <translation>Bord droit. %1</translation>
    </message>
    <message>
        <source>Edge at the top. %1</source>
        <translation>Bord du haut. %1</translation>
    </message>
    <message>
        <source>Edge at the bottom. %1</source>
        <translation>Bord du bas. %1</translation>
    </message>
    <message>
        <source>No timed game is running.</source>
        <translation>Aucune partie chronométrée en cours.</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>%1 is the minutes (&quot;12 minutes&quot;), %2 the seconds (&quot;1 second&quot;).</extracomment>
        <translation>%1 et %2</translation>
    </message>
    <message>
        <source>%1.</source>
        <extracomment>%1 is the time on the clock, which runs.</extracomment>
        <translation>%1.</translation>
    </message>
    <message>
        <source>%1, stopped.</source>
        <extracomment>%1 is the time on the clock, which stands still.</extracomment>
        <translation>%1, chronomètre arrêté.</translation>
    </message>
    <message>
        <source>The gap itself cannot slide.</source>
        <translation>La case vide ne peut pas glisser.</translation>
    </message>
    <message>
        <source>%1 is not next to the gap.</source>
        <extracomment>%1 is the tile&apos;s number.</extracomment>
        <translation>La pièce %1 n&apos;est pas voisine de la case vide.</translation>
    </message>
    <message>
        <source>There is no tile %1.</source>
        <extracomment>%1 is the number typed.</extracomment>
        <translation>Il n&apos;y a pas de pièce %1.</translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <translation>
            <numerusform>%n minute</numerusform>
            <numerusform>%n minutes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n second(s)</source>
        <translation>
            <numerusform>%n seconde</numerusform>
            <numerusform>%n secondes</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>quilmo::AboutBox</name>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>Copyright © Quilmo team</source>
        <translation>Copyright © l&apos;équipe Quilmo</translation>
    </message>
    <message>
        <source>The Quilmo developers</source>
        <translation>Les développeurs de Quilmo</translation>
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
        <translation>Meilleur temps</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Number of Tiles in the grid</source>
        <translation>Nombre de pièces</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Commentaire</translation>
    </message>
    <message>
        <source>Please click on a grid&apos;s tiles number to change it...</source>
        <translation>Cliquez sur le nombre de pièces d&apos;une grille pour le modifier...</translation>
    </message>
</context>
<context>
    <name>quilmo::Board</name>
    <message>
        <source>%1 moved left. %2 of %3 tiles in place.</source>
        <translation>Pièce %1 glissée vers la gauche. %2 sur %3 pièces à leur place.</translation>
    </message>
    <message>
        <source>%1 moved right. %2 of %3 tiles in place.</source>
        <translation>Pièce %1 glissée vers la droite. %2 sur %3 pièces à leur place.</translation>
    </message>
    <message>
        <source>%1 moved up. %2 of %3 tiles in place.</source>
        <translation>Pièce %1 glissée vers le haut. %2 sur %3 pièces à leur place.</translation>
    </message>
    <message>
        <source>%1 moved down. %2 of %3 tiles in place.</source>
        <translation>Pièce %1 glissée vers le bas. %2 sur %3 pièces à leur place.</translation>
    </message>
    <message>
        <source>Gap</source>
        <extracomment>A board cell&apos;s name: the empty cell the tiles slide into.</extracomment>
        <translation>Case vide</translation>
    </message>
    <message>
        <source>%1, in place</source>
        <extracomment>A board cell&apos;s name: the tile&apos;s number, when the tile is on its own cell.</extracomment>
        <translation>%1, à sa place</translation>
    </message>
    <message>
        <source>%1 rows by %2 columns, %3 of %4 tiles in place. The arrow keys slide the tile next to the gap into it, as a click on that tile does.</source>
        <translation>%1 lignes sur %2 colonnes, %3 sur %4 pièces à leur place. Les touches fléchées font glisser dans la case vide la pièce voisine, comme un clic sur cette pièce.</translation>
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
        <translation>Confirmation</translation>
    </message>
</context>
<context>
    <name>quilmo::HelpWindow</name>
    <message>
        <source>How to Play</source>
        <translation>Comment jouer</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>The picture is cut into tiles, and one cell, the gap, is empty. Slide the tiles back until the picture is whole. Only a tile next to the gap (above, below, left or right of it) can move, and it moves into the gap.</source>
        <translation>L&apos;image est découpée en pièces, et une case reste vide&#xa0;: la case vide. Faites glisser les pièces jusqu&apos;à ce que l&apos;image soit reconstituée. Seule une pièce voisine de la case vide (au-dessus, en dessous, à gauche ou à droite) peut bouger, et elle glisse dans la case vide.</translation>
    </message>
    <message>
        <source>Moving tiles</source>
        <translation>Déplacer les pièces</translation>
    </message>
    <message>
        <source>Click a tile next to the gap (any mouse button).</source>
        <translation>Cliquez sur une pièce voisine de la case vide (avec n&apos;importe quel bouton de la souris).</translation>
    </message>
    <message>
        <source>Or use the arrow keys while the board has the keyboard (it has a frame round it then): Left slides the tile right of the gap to the left, Right the tile left of it to the right, Up the tile below it up, Down the tile above it down.</source>
        <translation>Ou utilisez les touches fléchées quand le plateau a le focus clavier (il est alors entouré d&apos;un cadre)&#xa0;: Flèche gauche fait glisser vers la gauche la pièce à droite de la case vide, Flèche droite la pièce à sa gauche vers la droite, Flèche haut la pièce en dessous vers le haut, Flèche bas la pièce au-dessus vers le bas.</translation>
    </message>
    <message>
        <source>The speed bar sets how fast a tile slides: fastest at &lt;b&gt;max&lt;/b&gt;, on the left, slowest at &lt;b&gt;min&lt;/b&gt;. While the speed bar has the keyboard, the arrow keys change the speed instead.</source>
        <translation>La barre de vitesse règle la vitesse de glissement des pièces&#xa0;: la plus rapide sur &lt;b&gt;max&lt;/b&gt;, à gauche, la plus lente sur &lt;b&gt;min&lt;/b&gt;. Quand la barre de vitesse a le focus clavier, les touches fléchées changent la vitesse à la place.</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Touches</translation>
    </message>
    <message>
        <source>Tab goes from the speed bar to Start and to the board.</source>
        <translation>Tab passe de la barre de vitesse au bouton Jouer, puis au plateau.</translation>
    </message>
    <message>
        <source>Space presses Start when it has the keyboard; a click on the board gives the board the keyboard.</source>
        <translation>Espace appuie sur Jouer quand ce bouton a le focus clavier&#xa0;; un clic sur le plateau lui donne le focus clavier.</translation>
    </message>
    <message>
        <source>F10 or Alt takes you to the menus; Ctrl+N is New, Ctrl+Q is Exit, F1 is this help. Escape closes this window and the Show Image window.</source>
        <translation>F10 ou Alt mène aux menus&#xa0;; Ctrl+N correspond à Nouveau, Ctrl+Q à Quitter, F1 à cette aide. Échap ferme cette fenêtre et la fenêtre ouverte par Afficher l&apos;image.</translation>
    </message>
    <message>
        <source>With a screen reader</source>
        <translation>Avec un lecteur d&apos;écran</translation>
    </message>
    <message>
        <source>The board is a table of cells, each named by its tile&apos;s number (&quot;in place&quot; when the tile is home) or &quot;Gap&quot;; after each move the screen reader says what moved and how many tiles are in place. While the board has the keyboard, a reading cursor walks the board without moving a tile:</source>
        <translation>Le plateau est un tableau de cases, chacune nommée par le numéro de sa pièce (suivi de «&#xa0;à sa place&#xa0;» quand la pièce est sur sa propre case) ou «&#xa0;Case vide&#xa0;»&#xa0;; après chaque coup, le lecteur d&apos;écran annonce ce qui a bougé et combien de pièces sont à leur place. Quand le plateau a le focus clavier, un curseur de lecture parcourt le plateau sans déplacer de pièce&#xa0;:</translation>
    </message>
    <message>
        <source>Shift+arrow keys move the reading cursor one cell and say the cell: its tile or the gap, and its row and column. Home puts it on the gap.</source>
        <translation>Maj+touches fléchées déplacent le curseur de lecture d&apos;une case et annoncent la case&#xa0;: sa pièce ou la case vide, avec sa ligne et sa colonne. Début le place sur la case vide.</translation>
    </message>
    <message>
        <source>Space or Enter slides the tile under the reading cursor when it is next to the gap, as a click on it does, and otherwise says why nothing moved.</source>
        <translation>Espace ou Entrée fait glisser la pièce sous le curseur de lecture si elle est voisine de la case vide, comme un clic dessus, et sinon indique pourquoi rien n&apos;a bougé.</translation>
    </message>
    <message>
        <source>R reads the whole board row by row, C the reading cursor&apos;s column, T the clock.</source>
        <translation>R lit tout le plateau ligne par ligne, C la colonne du curseur de lecture, T le chronomètre.</translation>
    </message>
    <message>
        <source>Type a tile&apos;s number and press Enter within two seconds: the reading cursor goes to that tile and says where it is.</source>
        <translation>Tapez le numéro d&apos;une pièce et appuyez sur Entrée dans les deux secondes&#xa0;: le curseur de lecture va sur cette pièce et indique où elle se trouve.</translation>
    </message>
    <message>
        <source>The plain arrow keys slide tiles as always, and the reading cursor goes back to the gap. Its cell has a frame round it only while you walk it.</source>
        <translation>Les touches fléchées seules font glisser les pièces comme d&apos;habitude, et le curseur de lecture revient sur la case vide. Sa case n&apos;est entourée d&apos;un cadre que pendant que vous le déplacez.</translation>
    </message>
    <message>
        <source>F10 or Alt opens the menu bar on its first menu; Left and Right go round the menu bar; Alt with a menu&apos;s underlined letter opens that menu. Escape closes About and the table of best times.</source>
        <translation>F10 ou Alt ouvre la barre de menus sur son premier menu&#xa0;; Flèche gauche et Flèche droite parcourent la barre de menus&#xa0;; Alt avec la lettre soulignée d&apos;un menu ouvre ce menu. Échap ferme À propos et le tableau des meilleurs temps.</translation>
    </message>
    <message>
        <source>In this window the arrow keys move a caret through the text, so the screen reader&apos;s own keys read it line by line, word by word or letter by letter.</source>
        <translation>Dans cette fenêtre, les touches fléchées déplacent un curseur dans le texte, pour que les touches propres au lecteur d&apos;écran le lisent ligne par ligne, mot par mot ou lettre par lettre.</translation>
    </message>
    <message>
        <source>The clock</source>
        <translation>Le chronomètre</translation>
    </message>
    <message>
        <source>&lt;b&gt;Start&lt;/b&gt; mixes the board and starts a timed game; the board then has the keyboard. The clock runs on the Start button, in minutes and seconds. Press Start again to pause: the game goes to the task bar and the clock stops until you bring the window back. Moves made without pressing Start are not timed.</source>
        <translation>&lt;b&gt;Jouer&lt;/b&gt; mélange le plateau et lance une partie chronométrée&#xa0;; le plateau a alors le focus clavier. Le chronomètre tourne sur le bouton Jouer, en minutes et secondes. Appuyez de nouveau sur Jouer pour faire une pause&#xa0;: le jeu passe dans la barre des tâches et le chronomètre s&apos;arrête jusqu&apos;à ce que vous rameniez la fenêtre. Les coups joués sans appuyer sur Jouer ne sont pas chronométrés.</translation>
    </message>
    <message>
        <source>Best times</source>
        <translation>Meilleurs temps</translation>
    </message>
    <message>
        <source>When the picture of a timed game is whole, the clock stops, the white of the picture turns grey and the board takes no more moves until you choose New. The game keeps one best time for each of three numbers of tiles (at first 9, 16 and 25). A game at least as fast as the best time for its number of tiles is a new best time: the game asks for your name and a comment and shows the table of best times. &lt;b&gt;Tools &amp;gt; Show Best Time&lt;/b&gt; shows the table; &lt;b&gt;Options &amp;gt; Best Time&lt;/b&gt; chooses the numbers of tiles: press a number, confirm, and enter 4 to 900; that slot then starts empty.</source>
        <translation>Quand l&apos;image d&apos;une partie chronométrée est reconstituée, le chronomètre s&apos;arrête, le blanc de l&apos;image devient gris et le plateau n&apos;accepte plus de coup jusqu&apos;à ce que vous choisissiez Nouveau. Le jeu garde un meilleur temps pour chacun de trois nombres de pièces (au départ 9, 16 et 25). Une partie au moins aussi rapide que le meilleur temps pour son nombre de pièces établit un nouveau meilleur temps&#xa0;: le jeu vous demande votre nom et un commentaire, puis affiche le tableau des meilleurs temps. &lt;b&gt;Outils &amp;gt; Afficher le meilleur temps&lt;/b&gt; affiche le tableau&#xa0;; &lt;b&gt;Options &amp;gt; Meilleur temps&lt;/b&gt; choisit les nombres de pièces&#xa0;: cliquez sur un nombre, confirmez, puis saisissez une valeur de 4 à 900&#xa0;; cette ligne du tableau repart alors à vide.</translation>
    </message>
    <message>
        <source>Grid, pictures and the whole picture</source>
        <translation>Grille, images et image entière</translation>
    </message>
    <message>
        <source>&lt;b&gt;Options &amp;gt; Grid&lt;/b&gt; asks for the number of rows, then of columns, 2 to 30 each, and starts a fresh board.</source>
        <translation>&lt;b&gt;Options &amp;gt; Grille&lt;/b&gt; demande le nombre de lignes, puis de colonnes, de 2 à 30 chacun, et commence un nouveau plateau.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Options &amp;gt; Source&lt;/b&gt; chooses between a picture file and numbered tiles. &lt;b&gt;Options &amp;gt; Image&apos;s File&lt;/b&gt; chooses a JPEG or BMP picture; you can also drop one on the window.</source>
        <translation>&lt;b&gt;Options &amp;gt; Source&lt;/b&gt; choisit entre un fichier image et des pièces numérotées. &lt;b&gt;Options &amp;gt; Fichier image&lt;/b&gt; choisit une image JPEG ou BMP&#xa0;; vous pouvez aussi en déposer une sur la fenêtre.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Tools &amp;gt; Show Image&lt;/b&gt; shows the whole picture in a window beside the board.</source>
        <translation>&lt;b&gt;Outils &amp;gt; Afficher l&apos;image&lt;/b&gt; affiche l&apos;image entière dans une fenêtre à côté du plateau.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Tools &amp;gt; Mix again&lt;/b&gt; mixes the board again and ends a timed game without a result. &lt;b&gt;New&lt;/b&gt; starts over with a whole picture.</source>
        <translation>&lt;b&gt;Outils &amp;gt; Mélanger à nouveau&lt;/b&gt; mélange de nouveau le plateau et termine une partie chronométrée sans résultat. &lt;b&gt;Nouveau&lt;/b&gt; recommence avec l&apos;image entière.</translation>
    </message>
    <message>
        <source>Solve</source>
        <translation>Résolution</translation>
    </message>
    <message>
        <source>&lt;b&gt;Tools &amp;gt; Solve&lt;/b&gt; solves the board move by move and ends a timed game without a result. While it plays, the same item reads &lt;b&gt;Pause&lt;/b&gt;, and then &lt;b&gt;Continue&lt;/b&gt;. The board takes no moves during a solve; &lt;b&gt;New&lt;/b&gt; stops it.</source>
        <translation>&lt;b&gt;Outils &amp;gt; Résoudre&lt;/b&gt; résout le plateau coup par coup et termine une partie chronométrée sans résultat. Pendant la résolution, le même élément du menu devient &lt;b&gt;Pause&lt;/b&gt;, puis &lt;b&gt;Continuer&lt;/b&gt;. Le plateau n&apos;accepte aucun coup pendant une résolution&#xa0;; &lt;b&gt;Nouveau&lt;/b&gt; l&apos;arrête.</translation>
    </message>
    <message>
        <source>Your files</source>
        <translation>Vos fichiers</translation>
    </message>
    <message>
        <source>The game keeps your settings in &lt;tt&gt;quilmo.dat&lt;/tt&gt; (written when the game ends) and the best times in &lt;tt&gt;hs.dat&lt;/tt&gt;, in the folder %1</source>
        <translation>Le jeu garde vos réglages dans &lt;tt&gt;quilmo.dat&lt;/tt&gt; (écrit à la fermeture du jeu) et les meilleurs temps dans &lt;tt&gt;hs.dat&lt;/tt&gt;, dans le dossier %1</translation>
    </message>
</context>
<context>
    <name>quilmo::Main</name>
    <message>
        <source>quilmo: %1 needs the text to show</source>
        <translation>quilmo&#xa0;: %1 a besoin du texte à afficher</translation>
    </message>
    <message>
        <source>quilmo is a desktop game and needs a graphical display; none was found (DISPLAY is not set).</source>
        <translation>quilmo est un jeu pour le bureau et a besoin d&apos;un affichage graphique&#xa0;; aucun n&apos;a été trouvé (la variable DISPLAY n&apos;est pas définie).</translation>
    </message>
</context>
<context>
    <name>quilmo::MainWindow</name>
    <message>
        <source>Board of %1 rows and %2 columns</source>
        <translation>Plateau de %1 lignes et %2 colonnes</translation>
    </message>
    <message>
        <source>Start</source>
        <extracomment>The button that starts a timed game; it then shows the clock.</extracomment>
        <translation>Jouer</translation>
    </message>
    <message>
        <source>&amp;Solve</source>
        <translation>&amp;Résoudre</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <extracomment>The solver&apos;s playback, paused by this item.</extracomment>
        <translation>&amp;Pause</translation>
    </message>
    <message>
        <source>&amp;Continue</source>
        <extracomment>The solver&apos;s paused playback goes on.</extracomment>
        <translation>&amp;Continuer</translation>
    </message>
    <message>
        <source>Are you sure you want to change the grid for which best time is stored?<byte value="xd"/>WARNING: Best time will be restored.</source>
        <translation>Voulez-vous vraiment changer la grille dont le meilleur temps est enregistré&#xa0;?<byte value="xd"/>ATTENTION&#xa0;: ce meilleur temps sera effacé.</translation>
    </message>
    <message>
        <source>Best Time Settings</source>
        <translation>Réglage du meilleur temps</translation>
    </message>
    <message>
        <source>How many tiles? (%1 to %2)</source>
        <translation>Combien de pièces&#xa0;? (%1 à %2)</translation>
    </message>
    <message>
        <source>Best Time</source>
        <translation>Meilleur temps</translation>
    </message>
    <message>
        <source>What&apos;s your name?</source>
        <translation>Quel est votre nom&#xa0;?</translation>
    </message>
    <message>
        <source>Guest</source>
        <extracomment>The name offered for the best-time table until the player types theirs.</extracomment>
        <translation>Invité</translation>
    </message>
    <message>
        <source>Any comments you&apos;d like to store?</source>
        <translation>Un commentaire à enregistrer&#xa0;?</translation>
    </message>
    <message numerus="yes">
        <source> out of %n moves</source>
        <extracomment>Follows the count of moves played so far: &quot;12 out of 40 moves&quot;.</extracomment>
        <translation>
            <numerusform> sur %n coup</numerusform>
            <numerusform> sur %n coups</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>solved in %n moves</source>
        <translation>
            <numerusform>résolu en %n coup</numerusform>
            <numerusform>résolu en %n coups</numerusform>
        </translation>
    </message>
    <message>
        <source>Grid Settings</source>
        <translation>Réglage de la grille</translation>
    </message>
    <message>
        <source>How many lines? (2 to %1)</source>
        <translation>Combien de lignes&#xa0;? (2 à %1)</translation>
    </message>
    <message>
        <source>How many columns? (2 to %1)</source>
        <translation>Combien de colonnes&#xa0;? (2 à %1)</translation>
    </message>
    <message>
        <source>Mix the board and start the clock; press again to pause</source>
        <translation>Mélanger le plateau et lancer le chronomètre&#xa0;; appuyer de nouveau pour faire une pause</translation>
    </message>
    <message>
        <source>Speed:  max</source>
        <extracomment>The speed bar&apos;s fast end, left of the bar; &quot;max&quot; is the top speed.</extracomment>
        <translation>Vitesse max</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Vitesse</translation>
    </message>
    <message>
        <source>The left end is fastest, the right end slowest</source>
        <translation>Le plus rapide à gauche, le plus lent à droite</translation>
    </message>
    <message>
        <source>How fast a tile slides: fastest at the left, slowest at the right</source>
        <translation>Vitesse de glissement des pièces&#xa0;: la plus rapide à gauche, la plus lente à droite</translation>
    </message>
    <message>
        <source>min</source>
        <extracomment>The speed bar&apos;s slow end, right of the bar.</extracomment>
        <translation>min</translation>
    </message>
    <message>
        <source>Best Time is stored</source>
        <translation>Meilleur temps enregistré</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Plateau</translation>
    </message>
    <message>
        <source>Click a tile next to the gap, or use the arrow keys</source>
        <translation>Cliquez sur une pièce voisine de la case vide, ou utilisez les touches fléchées</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nouveau</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>Ou&amp;tils</translation>
    </message>
    <message>
        <source>&amp;Mix again</source>
        <translation>&amp;Mélanger à nouveau</translation>
    </message>
    <message>
        <source>Show &amp;Image</source>
        <translation>Afficher l&apos;&amp;image</translation>
    </message>
    <message>
        <source>Show &amp;Best Time</source>
        <translation>Afficher le meilleur &amp;temps</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Options</translation>
    </message>
    <message>
        <source>&amp;Source</source>
        <translation>&amp;Source</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Numbers</source>
        <translation>&amp;Numéros</translation>
    </message>
    <message>
        <source>Image&apos;s &amp;File</source>
        <translation>&amp;Fichier image</translation>
    </message>
    <message>
        <source>&amp;Grid</source>
        <translation>&amp;Grille</translation>
    </message>
    <message>
        <source>&amp;Best Time</source>
        <translation>&amp;Meilleur temps</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>How to &amp;Play</source>
        <translation>&amp;Comment jouer</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>À &amp;propos</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
</context>
<context>
    <name>quilmo::PictureDialog</name>
    <message>
        <source>JPEG Image File (*.jpg; *.jpeg); Bitmaps (*.bmp)</source>
        <extracomment>The file dialog&apos;s one file type; keep the patterns in parentheses as they are.</extracomment>
        <translation>Fichier image JPEG (*.jpg; *.jpeg); Images bitmap (*.bmp)</translation>
    </message>
    <message>
        <source>No preview</source>
        <translation>Pas d&apos;aperçu</translation>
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
        <translation>L&apos;image entière</translation>
    </message>
</context>
<context>
    <name>quilmo::SingleGame</name>
    <message>
        <source>quilmo is already running on the settings and best times in %1, but it cannot be reached to come to the front. Switch to that game, or end it and start quilmo again.</source>
        <translation>quilmo est déjà lancé avec les réglages et les meilleurs temps de %1, mais il ne répond pas pour passer au premier plan. Passez à ce jeu, ou fermez-le et relancez quilmo.</translation>
    </message>
</context>
</TS>
