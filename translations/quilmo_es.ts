<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>Error</name>
    <message>
        <source>The damaged best-time file could not be kept as %1: %2</source>
        <extracomment>%1 is the copy&apos;s file name, %2 why it could not be made.</extracomment>
        <translation>No se pudo guardar una copia del archivo dañado de mejores tiempos como %1: %2</translation>
    </message>
    <message>
        <source>Cannot open file %1</source>
        <extracomment>%1 is the picture&apos;s path.</extracomment>
        <translation>No se puede abrir el archivo %1</translation>
    </message>
    <message>
        <source>JPEG error #%1</source>
        <extracomment>%1 is the JPEG library&apos;s message number.</extracomment>
        <translation>Error de JPEG n.º %1</translation>
    </message>
    <message>
        <source>Bitmap image is not valid</source>
        <translation>La imagen de mapa de bits no es válida</translation>
    </message>
    <message>
        <source>The picture is too small for a grid of this size</source>
        <translation>La imagen es demasiado pequeña para una cuadrícula de este tamaño</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>Archivo no encontrado</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation>Demasiados archivos abiertos</translation>
    </message>
    <message>
        <source>File access denied</source>
        <translation>Acceso al archivo denegado</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>Disco lleno</translation>
    </message>
    <message>
        <source>I/O error %1</source>
        <extracomment>%1 is the system&apos;s error number.</extracomment>
        <translation>Error de E/S %1</translation>
    </message>
    <message>
        <source>Invalid filename</source>
        <translation>Nombre de archivo no válido</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <extracomment>%1 is a line of a file, as it stands there.</extracomment>
        <translation>«%1» no es un valor entero válido</translation>
    </message>
    <message>
        <source>%1 holds the new content, followed by %2 bytes of the old that could not be cut off: %3</source>
        <extracomment>%1 is the file&apos;s path, %2 a number of bytes, %3 why they could not be cut off.</extracomment>
        <translation>%1 contiene el contenido nuevo, seguido de %2 bytes del anterior que no se pudieron eliminar: %3</translation>
    </message>
    <message>
        <source>%1 holds the new content in full, but the disk did not confirm it: %2</source>
        <extracomment>%1 is the file&apos;s path, %2 why the disk did not confirm the write.</extracomment>
        <translation>%1 contiene todo el contenido nuevo, pero el disco no confirmó la escritura: %2</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid time</source>
        <extracomment>%1 is a line of the best-time file, as it stands there.</extracomment>
        <translation>«%1» no es un tiempo válido</translation>
    </message>
    <message>
        <source>Unexpected error</source>
        <translation>Error inesperado</translation>
    </message>
</context>
<context>
    <name>Finish</name>
    <message>
        <source>CONGRATULATIONS!<byte value="xd"/>Best Time for this grid!<byte value="xd"/><byte value="xd"/>Time: %1</source>
        <extracomment>%1 is the time the game took, as the clock shows it.</extracomment>
        <translation>¡ENHORABUENA!<byte value="xd"/>¡Mejor tiempo para esta cuadrícula!<byte value="xd"/><byte value="xd"/>Tiempo: %1</translation>
    </message>
    <message>
        <source>Well done!<byte value="xd"/><byte value="xd"/>Time: %1</source>
        <extracomment>%1 is the time the game took, as the clock shows it.</extracomment>
        <translation>¡Bien hecho!<byte value="xd"/><byte value="xd"/>Tiempo: %1</translation>
    </message>
</context>
<context>
    <name>Launcher</name>
    <message>
        <source>quilmo cannot tell where your home folder is, because HOME is not set.</source>
        <translation>quilmo no puede saber dónde está tu carpeta personal, porque la variable HOME no está definida.</translation>
    </message>
    <message>
        <source>quilmo cannot make the folder %1 for its settings and best times: %2.</source>
        <extracomment>%1 is the folder, %2 the system&apos;s reason.</extracomment>
        <translation>quilmo no puede crear la carpeta %1 para su configuración y sus mejores tiempos: %2.</translation>
    </message>
    <message>
        <source>quilmo cannot keep its settings and best times in %1, because it is not a folder.</source>
        <translation>quilmo no puede guardar su configuración y sus mejores tiempos en %1, porque no es una carpeta.</translation>
    </message>
    <message>
        <source>quilmo cannot keep its settings and best times in %1: %2.</source>
        <extracomment>%1 is the folder, %2 the system&apos;s reason.</extracomment>
        <translation>quilmo no puede guardar su configuración y sus mejores tiempos en %1: %2.</translation>
    </message>
    <message>
        <source>quilmo cannot write %1: %2.</source>
        <extracomment>%1 is the file, %2 the system&apos;s reason.</extracomment>
        <translation>quilmo no puede escribir el archivo %1: %2.</translation>
    </message>
    <message>
        <source>quilmo cannot tell which folder it was started in: %1.</source>
        <extracomment>%1 is the system&apos;s reason.</extracomment>
        <translation>quilmo no puede saber en qué carpeta se inició: %1.</translation>
    </message>
    <message>
        <source>quilmo cannot open the picture %1: %2.</source>
        <extracomment>%1 is the picture&apos;s path, %2 the system&apos;s reason.</extracomment>
        <translation>quilmo no puede abrir la imagen %1: %2.</translation>
    </message>
    <message>
        <source>quilmo cannot open the picture %1, because it is not a file.</source>
        <translation>quilmo no puede abrir la imagen %1, porque no es un archivo.</translation>
    </message>
    <message>
        <source>quilmo cannot find the game, because it cannot tell where it lies itself.</source>
        <translation>quilmo no puede encontrar el juego, porque no puede saber dónde se encuentra él mismo.</translation>
    </message>
    <message>
        <source>quilmo takes at most one picture file, and was given %1.</source>
        <extracomment>%1 is how many pictures were named.</extracomment>
        <translation>quilmo admite como máximo un archivo de imagen, y ha recibido %1.</translation>
    </message>
    <message>
        <source>quilmo cannot enter the folder %1: %2.</source>
        <extracomment>%1 is the folder, %2 the system&apos;s reason.</extracomment>
        <translation>quilmo no puede entrar en la carpeta %1: %2.</translation>
    </message>
    <message>
        <source>quilmo cannot start the game %1: %2.</source>
        <extracomment>%1 is the game&apos;s path, %2 the system&apos;s reason.</extracomment>
        <translation>quilmo no puede iniciar el juego %1: %2.</translation>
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
        <translation>Uso: quilmo [IMAGEN]
Un puzle de fichas deslizantes con imágenes. Con una imagen JPEG o BMP, el juego
la abre como lo hace Opciones &gt; Archivo de imagen; si el juego ya se está
ejecutando, ese juego pasa al frente y abre la imagen.

  --help     muestra esta ayuda y sale
  --version  muestra la versión y sale
</translation>
    </message>
    <message>
        <source>quilmo: unknown option &apos;%1&apos;
Try &apos;quilmo --help&apos; for more information.
</source>
        <extracomment>%1 is the option as given.</extracomment>
        <translation>quilmo: opción desconocida «%1»
Prueba «quilmo --help» para obtener más información.
</translation>
    </message>
</context>
<context>
    <name>PictureName</name>
    <message>
        <source>quilmo cannot open a picture without a name.</source>
        <translation>quilmo no puede abrir una imagen sin nombre.</translation>
    </message>
    <message>
        <source>quilmo cannot open this picture, because its name ends with a folder and names no file.</source>
        <translation>quilmo no puede abrir esta imagen, porque su nombre termina en una carpeta y no indica ningún archivo.</translation>
    </message>
    <message>
        <source>quilmo cannot open this picture, because its name holds a line break or a Ctrl+Z character, which the settings file cannot keep.</source>
        <translation>quilmo no puede abrir esta imagen, porque su nombre contiene un salto de línea o un carácter Ctrl+Z, que el archivo de configuración no puede guardar.</translation>
    </message>
    <message>
        <source>quilmo cannot open this picture, because its name holds a NUL character, which no file name can hold.</source>
        <translation>quilmo no puede abrir esta imagen, porque su nombre contiene un carácter NUL, que ningún nombre de archivo puede contener.</translation>
    </message>
</context>
<context>
    <name>Speech</name>
    <message>
        <source>%1, row %2, column %3</source>
        <translation>%1, fila %2, columna %3</translation>
    </message>
    <message>
        <source>%1, in place, row %2, column %3</source>
        <translation>%1, en su sitio, fila %2, columna %3</translation>
    </message>
    <message>
        <source>Gap, row %1, column %2</source>
        <translation>Hueco, fila %1, columna %2</translation>
    </message>
    <message>
        <source>gap</source>
        <extracomment>The empty cell, as a row or a column is read out.</extracomment>
        <translation>hueco</translation>
    </message>
    <message>
        <source>, </source>
        <extracomment>Between two cells of a row or a column read out.</extracomment>
        <translation>, </translation>
    </message>
    <message>
        <source>Row %1: %2.</source>
        <extracomment>%1 is the row&apos;s number, %2 its cells.</extracomment>
        <translation>Fila %1: %2.</translation>
    </message>
    <message>
        <source> </source>
        <extracomment>Between two rows of the board read out.</extracomment>
        <translation> </translation>
    </message>
    <message>
        <source>Column %1: %2.</source>
        <extracomment>%1 is the column&apos;s number, %2 its cells.</extracomment>
        <translation>Columna %1: %2.</translation>
    </message>
    <message>
        <source>Edge at the left. %1</source>
        <translation>Borde izquierdo. %1</translation>
    </message>
    <message>
        <source>Edge at the right. %1</source>
        <translation>Borde derecho. %1</translation>
    </message>
    <message>
        <source>Edge at the top. %1</source>
        <translation>Borde superior. %1</translation>
    </message>
    <message>
        <source>Edge at the bottom. %1</source>
        <translation>Borde inferior. %1</translation>
    </message>
    <message>
        <source>No timed game is running.</source>
        <translation>No hay ninguna partida cronometrada en curso.</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>%1 is the minutes (&quot;12 minutes&quot;), %2 the seconds (&quot;1 second&quot;).</extracomment>
        <translation>%1 y %2</translation>
    </message>
    <message>
        <source>%1.</source>
        <extracomment>%1 is the time on the clock, which runs.</extracomment>
        <translation>%1.</translation>
    </message>
    <message>
        <source>%1, stopped.</source>
        <extracomment>%1 is the time on the clock, which stands still.</extracomment>
        <translation>%1, detenido.</translation>
    </message>
    <message>
        <source>The gap itself cannot slide.</source>
        <translation>El hueco no se puede deslizar.</translation>
    </message>
    <message>
        <source>%1 is not next to the gap.</source>
        <extracomment>%1 is the tile&apos;s number.</extracomment>
        <translation>%1 no está junto al hueco.</translation>
    </message>
    <message>
        <source>There is no tile %1.</source>
        <extracomment>%1 is the number typed.</extracomment>
        <translation>No existe la ficha %1.</translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <translation>
            <numerusform>%n minuto</numerusform>
            <numerusform>%n minutos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n second(s)</source>
        <translation>
            <numerusform>%n segundo</numerusform>
            <numerusform>%n segundos</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>quilmo::AboutBox</name>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versión %1</translation>
    </message>
    <message>
        <source>Copyright © Quilmo team</source>
        <translation>© Equipo de Quilmo</translation>
    </message>
    <message>
        <source>The Quilmo developers</source>
        <translation>Los desarrolladores de Quilmo</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>quilmo::BestTimesDialog</name>
    <message>
        <source>Best Time</source>
        <translation>Mejor tiempo</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Number of Tiles in the grid</source>
        <translation>Número de fichas</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Comentario</translation>
    </message>
    <message>
        <source>Please click on a grid&apos;s tiles number to change it...</source>
        <translation>Haz clic en un número de fichas para cambiarlo...</translation>
    </message>
</context>
<context>
    <name>quilmo::Board</name>
    <message>
        <source>%1 moved left. %2 of %3 tiles in place.</source>
        <translation>%1 se movió a la izquierda. %2 de %3 fichas en su sitio.</translation>
    </message>
    <message>
        <source>%1 moved right. %2 of %3 tiles in place.</source>
        <translation>%1 se movió a la derecha. %2 de %3 fichas en su sitio.</translation>
    </message>
    <message>
        <source>%1 moved up. %2 of %3 tiles in place.</source>
        <translation>%1 se movió hacia arriba. %2 de %3 fichas en su sitio.</translation>
    </message>
    <message>
        <source>%1 moved down. %2 of %3 tiles in place.</source>
        <translation>%1 se movió hacia abajo. %2 de %3 fichas en su sitio.</translation>
    </message>
    <message>
        <source>Gap</source>
        <extracomment>A board cell&apos;s name: the empty cell the tiles slide into.</extracomment>
        <translation>Hueco</translation>
    </message>
    <message>
        <source>%1, in place</source>
        <extracomment>A board cell&apos;s name: the tile&apos;s number, when the tile is on its own cell.</extracomment>
        <translation>%1, en su sitio</translation>
    </message>
    <message>
        <source>%1 rows by %2 columns, %3 of %4 tiles in place. The arrow keys slide the tile next to the gap into it, as a click on that tile does.</source>
        <translation>%1 filas por %2 columnas, %3 de %4 fichas en su sitio. Las teclas de flecha deslizan al hueco la ficha que está junto a él, igual que un clic en esa ficha.</translation>
    </message>
</context>
<context>
    <name>quilmo::Dialogs</name>
    <message>
        <source>Information</source>
        <translation>Información</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmar</translation>
    </message>
</context>
<context>
    <name>quilmo::HelpWindow</name>
    <message>
        <source>How to Play</source>
        <translation>Cómo jugar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>The picture is cut into tiles, and one cell, the gap, is empty. Slide the tiles back until the picture is whole. Only a tile next to the gap (above, below, left or right of it) can move, and it moves into the gap.</source>
        <translation>La imagen está cortada en fichas, y una casilla, el hueco, está vacía. Desliza las fichas hasta que la imagen vuelva a estar completa. Solo se puede mover una ficha que esté junto al hueco (encima, debajo, a su izquierda o a su derecha), y se mueve al hueco.</translation>
    </message>
    <message>
        <source>Moving tiles</source>
        <translation>Mover las fichas</translation>
    </message>
    <message>
        <source>Click a tile next to the gap (any mouse button).</source>
        <translation>Haz clic en una ficha junto al hueco (con cualquier botón del ratón).</translation>
    </message>
    <message>
        <source>Or use the arrow keys while the board has the keyboard (it has a frame round it then): Left slides the tile right of the gap to the left, Right the tile left of it to the right, Up the tile below it up, Down the tile above it down.</source>
        <translation>O usa las teclas de flecha mientras el tablero tiene el foco del teclado (entonces aparece enmarcado): la flecha izquierda desliza hacia la izquierda la ficha que está a la derecha del hueco; la flecha derecha, hacia la derecha la que está a su izquierda; la flecha arriba, hacia arriba la que está debajo; la flecha abajo, hacia abajo la que está encima.</translation>
    </message>
    <message>
        <source>The speed bar sets how fast a tile slides: fastest at &lt;b&gt;max&lt;/b&gt;, on the left, slowest at &lt;b&gt;min&lt;/b&gt;. While the speed bar has the keyboard, the arrow keys change the speed instead.</source>
        <translation>La barra de velocidad fija lo rápido que se desliza una ficha: lo más rápido en &lt;b&gt;máx&lt;/b&gt;, a la izquierda, y lo más lento en &lt;b&gt;mín&lt;/b&gt;. Mientras la barra de velocidad tiene el foco, las teclas de flecha cambian la velocidad en lugar de mover fichas.</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Teclas</translation>
    </message>
    <message>
        <source>Tab goes from the speed bar to Start and to the board.</source>
        <translation>Tab pasa de la barra de velocidad a Jugar y al tablero.</translation>
    </message>
    <message>
        <source>Space presses Start when it has the keyboard; a click on the board gives the board the keyboard.</source>
        <translation>Espacio pulsa Jugar cuando este tiene el foco; un clic en el tablero le da el foco al tablero.</translation>
    </message>
    <message>
        <source>F10 or Alt takes you to the menus; Ctrl+N is New, Ctrl+Q is Exit, F1 is this help. Escape closes this window and the Show Image window.</source>
        <translation>F10 o Alt te lleva a los menús; Ctrl+N es Nuevo, Ctrl+Q es Salir y F1 es esta ayuda. Esc cierra esta ventana y la ventana de Mostrar imagen.</translation>
    </message>
    <message>
        <source>With a screen reader</source>
        <translation>Con un lector de pantalla</translation>
    </message>
    <message>
        <source>The board is a table of cells, each named by its tile&apos;s number (&quot;in place&quot; when the tile is home) or &quot;Gap&quot;; after each move the screen reader says what moved and how many tiles are in place. While the board has the keyboard, a reading cursor walks the board without moving a tile:</source>
        <translation>El tablero es una tabla de casillas, cada una nombrada por el número de su ficha («en su sitio» cuando la ficha está en su lugar) o «Hueco»; tras cada movimiento, el lector de pantalla dice qué se movió y cuántas fichas están en su sitio. Mientras el tablero tiene el foco, un cursor de lectura recorre el tablero sin mover ninguna ficha:</translation>
    </message>
    <message>
        <source>Shift+arrow keys move the reading cursor one cell and say the cell: its tile or the gap, and its row and column. Home puts it on the gap.</source>
        <translation>Mayús+flechas mueven el cursor de lectura una casilla y dicen la casilla: su ficha o el hueco, y su fila y columna. Inicio lo pone en el hueco.</translation>
    </message>
    <message>
        <source>Space or Enter slides the tile under the reading cursor when it is next to the gap, as a click on it does, and otherwise says why nothing moved.</source>
        <translation>Espacio o Intro desliza la ficha que está bajo el cursor de lectura si está junto al hueco, igual que un clic en ella; si no, dice por qué no se movió nada.</translation>
    </message>
    <message>
        <source>R reads the whole board row by row, C the reading cursor&apos;s column, T the clock.</source>
        <translation>R lee todo el tablero fila por fila, C la columna del cursor de lectura y T el reloj.</translation>
    </message>
    <message>
        <source>Type a tile&apos;s number and press Enter within two seconds: the reading cursor goes to that tile and says where it is.</source>
        <translation>Escribe el número de una ficha y pulsa Intro antes de dos segundos: el cursor de lectura va a esa ficha y dice dónde está.</translation>
    </message>
    <message>
        <source>The plain arrow keys slide tiles as always, and the reading cursor goes back to the gap. Its cell has a frame round it only while you walk it.</source>
        <translation>Las teclas de flecha solas deslizan las fichas como siempre, y el cursor de lectura vuelve al hueco. Su casilla solo aparece enmarcada mientras lo desplazas.</translation>
    </message>
    <message>
        <source>F10 or Alt opens the menu bar on its first menu; Left and Right go round the menu bar; Alt with a menu&apos;s underlined letter opens that menu. Escape closes About and the table of best times.</source>
        <translation>F10 o Alt abre la barra de menús en su primer menú; las flechas izquierda y derecha recorren la barra de menús; Alt con la letra subrayada de un menú abre ese menú. Esc cierra Acerca de y la tabla de mejores tiempos.</translation>
    </message>
    <message>
        <source>In this window the arrow keys move a caret through the text, so the screen reader&apos;s own keys read it line by line, word by word or letter by letter.</source>
        <translation>En esta ventana las teclas de flecha mueven un cursor por el texto, así que las teclas propias del lector de pantalla lo leen línea a línea, palabra a palabra o letra a letra.</translation>
    </message>
    <message>
        <source>The clock</source>
        <translation>El reloj</translation>
    </message>
    <message>
        <source>&lt;b&gt;Start&lt;/b&gt; mixes the board and starts a timed game; the board then has the keyboard. The clock runs on the Start button, in minutes and seconds. Press Start again to pause: the game goes to the task bar and the clock stops until you bring the window back. Moves made without pressing Start are not timed.</source>
        <translation>&lt;b&gt;Jugar&lt;/b&gt; mezcla el tablero y empieza una partida cronometrada; el tablero recibe entonces el foco. El reloj corre en el botón Jugar, en minutos y segundos. Pulsa Jugar de nuevo para hacer una pausa: el juego se minimiza a la barra de tareas y el reloj se detiene hasta que vuelvas a abrir la ventana. Los movimientos hechos sin pulsar Jugar no se cronometran.</translation>
    </message>
    <message>
        <source>Best times</source>
        <translation>Mejores tiempos</translation>
    </message>
    <message>
        <source>When the picture of a timed game is whole, the clock stops, the white of the picture turns grey and the board takes no more moves until you choose New. The game keeps one best time for each of three numbers of tiles (at first 9, 16 and 25). A game at least as fast as the best time for its number of tiles is a new best time: the game asks for your name and a comment and shows the table of best times. &lt;b&gt;Tools &amp;gt; Show Best Time&lt;/b&gt; shows the table; &lt;b&gt;Options &amp;gt; Best Time&lt;/b&gt; chooses the numbers of tiles: press a number, confirm, and enter 4 to 900; that slot then starts empty.</source>
        <translation>Cuando la imagen de una partida cronometrada queda completa, el reloj se detiene, el blanco de la imagen se vuelve gris y el tablero no admite más movimientos hasta que elijas Nuevo. El juego guarda un mejor tiempo para cada uno de tres números de fichas (al principio 9, 16 y 25). Una partida al menos tan rápida como el mejor tiempo de su número de fichas es un nuevo mejor tiempo: el juego te pide tu nombre y un comentario y muestra la tabla de mejores tiempos. &lt;b&gt;Herramientas &amp;gt; Mostrar mejor tiempo&lt;/b&gt; muestra la tabla; &lt;b&gt;Opciones &amp;gt; Mejor tiempo&lt;/b&gt; elige los números de fichas: pulsa un número, confirma e introduce un valor de 4 a 900; esa posición empieza entonces vacía.</translation>
    </message>
    <message>
        <source>Grid, pictures and the whole picture</source>
        <translation>Cuadrícula, imágenes y la imagen completa</translation>
    </message>
    <message>
        <source>&lt;b&gt;Options &amp;gt; Grid&lt;/b&gt; asks for the number of rows, then of columns, 2 to 30 each, and starts a fresh board.</source>
        <translation>&lt;b&gt;Opciones &amp;gt; Cuadrícula&lt;/b&gt; pide el número de filas y luego el de columnas, de 2 a 30 cada uno, y empieza con un tablero nuevo.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Options &amp;gt; Source&lt;/b&gt; chooses between a picture file and numbered tiles. &lt;b&gt;Options &amp;gt; Image&apos;s File&lt;/b&gt; chooses a JPEG or BMP picture; you can also drop one on the window.</source>
        <translation>&lt;b&gt;Opciones &amp;gt; Origen&lt;/b&gt; elige entre un archivo de imagen y fichas numeradas. &lt;b&gt;Opciones &amp;gt; Archivo de imagen&lt;/b&gt; elige una imagen JPEG o BMP; también puedes arrastrar una y soltarla sobre la ventana.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Tools &amp;gt; Show Image&lt;/b&gt; shows the whole picture in a window beside the board.</source>
        <translation>&lt;b&gt;Herramientas &amp;gt; Mostrar imagen&lt;/b&gt; muestra la imagen completa en una ventana junto al tablero.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Tools &amp;gt; Mix again&lt;/b&gt; mixes the board again and ends a timed game without a result. &lt;b&gt;New&lt;/b&gt; starts over with a whole picture.</source>
        <translation>&lt;b&gt;Herramientas &amp;gt; Volver a mezclar&lt;/b&gt; mezcla otra vez el tablero y termina la partida cronometrada sin resultado. &lt;b&gt;Nuevo&lt;/b&gt; vuelve a empezar con la imagen completa.</translation>
    </message>
    <message>
        <source>Solve</source>
        <translation>Resolver</translation>
    </message>
    <message>
        <source>&lt;b&gt;Tools &amp;gt; Solve&lt;/b&gt; solves the board move by move and ends a timed game without a result. While it plays, the same item reads &lt;b&gt;Pause&lt;/b&gt;, and then &lt;b&gt;Continue&lt;/b&gt;. The board takes no moves during a solve; &lt;b&gt;New&lt;/b&gt; stops it.</source>
        <translation>&lt;b&gt;Herramientas &amp;gt; Resolver&lt;/b&gt; resuelve el tablero movimiento a movimiento y termina la partida cronometrada sin resultado. Mientras se reproduce, la misma opción pasa a decir &lt;b&gt;Pausar&lt;/b&gt;, y después &lt;b&gt;Continuar&lt;/b&gt;. El tablero no admite movimientos durante la resolución; &lt;b&gt;Nuevo&lt;/b&gt; la detiene.</translation>
    </message>
    <message>
        <source>Your files</source>
        <translation>Tus archivos</translation>
    </message>
    <message>
        <source>The game keeps your settings in &lt;tt&gt;quilmo.dat&lt;/tt&gt; (written when the game ends) and the best times in &lt;tt&gt;hs.dat&lt;/tt&gt;, in the folder %1</source>
        <translation>El juego guarda tu configuración en &lt;tt&gt;quilmo.dat&lt;/tt&gt; (se escribe al salir del juego) y los mejores tiempos en &lt;tt&gt;hs.dat&lt;/tt&gt;, en la carpeta %1</translation>
    </message>
</context>
<context>
    <name>quilmo::Main</name>
    <message>
        <source>quilmo: %1 needs the text to show</source>
        <translation>quilmo: %1 necesita el texto que se va a mostrar</translation>
    </message>
    <message>
        <source>quilmo is a desktop game and needs a graphical display; none was found (DISPLAY is not set).</source>
        <translation>quilmo es un juego de escritorio y necesita una pantalla gráfica; no se encontró ninguna (la variable DISPLAY no está definida).</translation>
    </message>
</context>
<context>
    <name>quilmo::MainWindow</name>
    <message>
        <source>Board of %1 rows and %2 columns</source>
        <translation>Tablero de %1 filas y %2 columnas</translation>
    </message>
    <message>
        <source>Start</source>
        <extracomment>The button that starts a timed game; it then shows the clock.</extracomment>
        <translation>Jugar</translation>
    </message>
    <message>
        <source>&amp;Solve</source>
        <translation>&amp;Resolver</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <extracomment>The solver&apos;s playback, paused by this item.</extracomment>
        <translation>&amp;Pausar</translation>
    </message>
    <message>
        <source>&amp;Continue</source>
        <extracomment>The solver&apos;s paused playback goes on.</extracomment>
        <translation>&amp;Continuar</translation>
    </message>
    <message>
        <source>Are you sure you want to change the grid for which best time is stored?<byte value="xd"/>WARNING: Best time will be restored.</source>
        <translation>¿Seguro que quieres cambiar la cuadrícula cuyo mejor tiempo se guarda?<byte value="xd"/>ATENCIÓN: el mejor tiempo se restablecerá.</translation>
    </message>
    <message>
        <source>Best Time Settings</source>
        <translation>Ajustes del mejor tiempo</translation>
    </message>
    <message>
        <source>How many tiles? (%1 to %2)</source>
        <translation>¿Cuántas fichas? (de %1 a %2)</translation>
    </message>
    <message>
        <source>Best Time</source>
        <translation>Mejor tiempo</translation>
    </message>
    <message>
        <source>What&apos;s your name?</source>
        <translation>¿Cómo te llamas?</translation>
    </message>
    <message>
        <source>Guest</source>
        <extracomment>The name offered for the best-time table until the player types theirs.</extracomment>
        <translation>Invitado</translation>
    </message>
    <message>
        <source>Any comments you&apos;d like to store?</source>
        <translation>¿Quieres guardar algún comentario?</translation>
    </message>
    <message numerus="yes">
        <source> out of %n moves</source>
        <extracomment>Follows the count of moves played so far: &quot;12 out of 40 moves&quot;.</extracomment>
        <translation>
            <numerusform> de %n movimiento</numerusform>
            <numerusform> de %n movimientos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>solved in %n moves</source>
        <translation>
            <numerusform>resuelto en %n movimiento</numerusform>
            <numerusform>resuelto en %n movimientos</numerusform>
        </translation>
    </message>
    <message>
        <source>Grid Settings</source>
        <translation>Ajustes de la cuadrícula</translation>
    </message>
    <message>
        <source>How many lines? (2 to %1)</source>
        <translation>¿Cuántas filas? (de 2 a %1)</translation>
    </message>
    <message>
        <source>How many columns? (2 to %1)</source>
        <translation>¿Cuántas columnas? (de 2 a %1)</translation>
    </message>
    <message>
        <source>Mix the board and start the clock; press again to pause</source>
        <translation>Mezcla el tablero y pone en marcha el reloj; púlsalo otra vez para hacer una pausa</translation>
    </message>
    <message>
        <source>Speed:  max</source>
        <extracomment>The speed bar&apos;s fast end, left of the bar; &quot;max&quot; is the top speed.</extracomment>
        <translation>Vel.:  máx</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Velocidad</translation>
    </message>
    <message>
        <source>The left end is fastest, the right end slowest</source>
        <translation>El extremo izquierdo es el más rápido; el derecho, el más lento</translation>
    </message>
    <message>
        <source>How fast a tile slides: fastest at the left, slowest at the right</source>
        <translation>Lo rápido que se desliza una ficha: más rápido a la izquierda, más lento a la derecha</translation>
    </message>
    <message>
        <source>min</source>
        <extracomment>The speed bar&apos;s slow end, right of the bar.</extracomment>
        <translation>mín</translation>
    </message>
    <message>
        <source>Best Time is stored</source>
        <translation>Hay un mejor tiempo guardado</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Tablero</translation>
    </message>
    <message>
        <source>Click a tile next to the gap, or use the arrow keys</source>
        <translation>Haz clic en una ficha junto al hueco o usa las teclas de flecha</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nuevo</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Herramientas</translation>
    </message>
    <message>
        <source>&amp;Mix again</source>
        <translation>&amp;Volver a mezclar</translation>
    </message>
    <message>
        <source>Show &amp;Image</source>
        <translation>Mostrar &amp;imagen</translation>
    </message>
    <message>
        <source>Show &amp;Best Time</source>
        <translation>Mostrar &amp;mejor tiempo</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opciones</translation>
    </message>
    <message>
        <source>&amp;Source</source>
        <translation>&amp;Origen</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;Numbers</source>
        <translation>&amp;Números</translation>
    </message>
    <message>
        <source>Image&apos;s &amp;File</source>
        <translation>&amp;Archivo de imagen</translation>
    </message>
    <message>
        <source>&amp;Grid</source>
        <translation>&amp;Cuadrícula</translation>
    </message>
    <message>
        <source>&amp;Best Time</source>
        <translation>&amp;Mejor tiempo</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Ayuda</translation>
    </message>
    <message>
        <source>How to &amp;Play</source>
        <translation>Cómo &amp;jugar</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Acerca de</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
</context>
<context>
    <name>quilmo::PictureDialog</name>
    <message>
        <source>JPEG Image File (*.jpg; *.jpeg); Bitmaps (*.bmp)</source>
        <extracomment>The file dialog&apos;s one file type; keep the patterns in parentheses as they are.</extracomment>
        <translation>Archivo de imagen JPEG (*.jpg; *.jpeg); Mapas de bits (*.bmp)</translation>
    </message>
    <message>
        <source>No preview</source>
        <translation>Sin vista previa</translation>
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
        <translation>La imagen completa</translation>
    </message>
</context>
<context>
    <name>quilmo::SingleGame</name>
    <message>
        <source>quilmo is already running on the settings and best times in %1, but it cannot be reached to come to the front. Switch to that game, or end it and start quilmo again.</source>
        <translation>quilmo ya se está ejecutando con la configuración y los mejores tiempos de %1, pero no se puede traer al frente. Cambia a ese juego, o ciérralo y vuelve a iniciar quilmo.</translation>
    </message>
</context>
</TS>
