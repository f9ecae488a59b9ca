<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>Error</name>
    <message>
        <source>The damaged best-time file could not be kept as %1: %2</source>
        <extracomment>%1 is the copy&apos;s file name, %2 why it could not be made.</extracomment>
        <translation>Não foi possível guardar uma cópia do arquivo danificado de melhores tempos como %1: %2</translation>
    </message>
    <message>
        <source>Cannot open file %1</source>
        <extracomment>%1 is the picture&apos;s path.</extracomment>
        <translation>Não foi possível abrir o arquivo %1</translation>
    </message>
    <message>
        <source>JPEG error #%1</source>
        <extracomment>%1 is the JPEG library&apos;s message number.</extracomment>
        <translation>Erro de JPEG nº %1</translation>
    </message>
    <message>
        <source>Bitmap image is not valid</source>
        <translation>A imagem bitmap não é válida</translation>
    </message>
    <message>
        <source>The picture is too small for a grid of this size</source>
        <translation>A imagem é pequena demais para uma grade deste tamanho</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>Arquivo não encontrado</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation>Arquivos abertos demais</translation>
    </message>
    <message>
        <source>File access denied</source>
        <translation>Acesso ao arquivo negado</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>Disco cheio</translation>
    </message>
    <message>
        <source>I/O error %1</source>
        <extracomment>%1 is the system&apos;s error number.</extracomment>
        <translation>Erro de E/S %1</translation>
    </message>
    <message>
        <source>Invalid filename</source>
        <translation>Nome de arquivo inválido</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <extracomment>%1 is a line of a file, as it stands there.</extracomment>
        <translation>“%1” não é um valor inteiro válido</translation>
    </message>
    <message>
        <source>%1 holds the new content, followed by %2 bytes of the old that could not be cut off: %3</source>
        <extracomment>%1 is the file&apos;s path, %2 a number of bytes, %3 why they could not be cut off.</extracomment>
        <translation>%1 contém o conteúdo novo, seguido de %2 bytes do antigo que não puderam ser removidos: %3</translation>
    </message>
    <message>
        <source>%1 holds the new content in full, but the disk did not confirm it: %2</source>
        <extracomment>%1 is the file&apos;s path, %2 why the disk did not confirm the write.</extracomment>
        <translation>%1 contém todo o conteúdo novo, mas o disco não confirmou a gravação: %2</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid time</source>
        <extracomment>%1 is a line of the best-time file, as it stands there.</extracomment>
        <translation>“%1” não é um tempo válido</translation>
    </message>
    <message>
        <source>Unexpected error</source>
        <translation>Erro inesperado</translation>
    </message>
</context>
<context>
    <name>Finish</name>
    <message>
        <source>CONGRATULATIONS!<byte value="xd"/>Best Time for this grid!<byte value="xd"/><byte value="xd"/>Time: %1</source>
        <extracomment>%1 is the time the game took, as the clock shows it.</extracomment>
        <translation>PARABÉNS!<byte value="xd"/>Melhor tempo para esta grade!<byte value="xd"/><byte value="xd"/>Tempo: %1</translation>
    </message>
    <message>
        <source>Well done!<byte value="xd"/><byte value="xd"/>Time: %1</source>
        <extracomment>%1 is the time the game took, as the clock shows it.</extracomment>
        <translation>Muito bem!<byte value="xd"/><byte value="xd"/>Tempo: %1</translation>
    </message>
</context>
<context>
    <name>Launcher</name>
    <message>
        <source>quilmo cannot tell where your home folder is, because HOME is not set.</source>
        <translation>O quilmo não consegue saber onde está sua pasta pessoal, porque a variável HOME não está definida.</translation>
    </message>
    <message>
        <source>quilmo cannot make the folder %1 for its settings and best times: %2.</source>
        <extracomment>%1 is the folder, %2 the system&apos;s reason.</extracomment>
        <translation>O quilmo não consegue criar a pasta %1 para suas configurações e melhores tempos: %2.</translation>
    </message>
    <message>
        <source>quilmo cannot keep its settings and best times in %1, because it is not a folder.</source>
        <translation>O quilmo não consegue guardar suas configurações e melhores tempos em %1, porque não é uma pasta.</translation>
    </message>
    <message>
        <source>quilmo cannot keep its settings and best times in %1: %2.</source>
        <extracomment>%1 is the folder, %2 the system&apos;s reason.</extracomment>
        <translation>O quilmo não consegue guardar suas configurações e melhores tempos em %1: %2.</translation>
    </message>
    <message>
        <source>quilmo cannot write %1: %2.</source>
        <extracomment>%1 is the file, %2 the system&apos;s reason.</extracomment>
        <translation>O quilmo não consegue gravar o arquivo %1: %2.</translation>
    </message>
    <message>
        <source>quilmo cannot tell which folder it was started in: %1.</source>
        <extracomment>%1 is the system&apos;s reason.</extracomment>
        <translation>O quilmo não consegue saber em qual pasta foi iniciado: %1.</translation>
    </message>
    <message>
        <source>quilmo cannot open the picture %1: %2.</source>
        <extracomment>%1 is the picture&apos;s path, %2 the system&apos;s reason.</extracomment>
        <translation>O quilmo não consegue abrir a imagem %1: %2.</translation>
    </message>
    <message>
        <source>quilmo cannot open the picture %1, because it is not a file.</source>
        <translation>O quilmo não consegue abrir a imagem %1, porque não é um arquivo.</translation>
    </message>
    <message>
        <source>quilmo cannot find the game, because it cannot tell where it lies itself.</source>
        <translation>O quilmo não consegue encontrar o jogo, porque não consegue saber onde ele próprio está.</translation>
    </message>
    <message>
        <source>quilmo takes at most one picture file, and was given %1.</source>
        <extracomment>%1 is how many pictures were named.</extracomment>
        <translation>O quilmo aceita no máximo um arquivo de imagem, e recebeu %1.</translation>
    </message>
    <message>
        <source>quilmo cannot enter the folder %1: %2.</source>
        <extracomment>%1 is the folder, %2 the system&apos;s reason.</extracomment>
        <translation>O quilmo não consegue entrar na pasta %1: %2.</translation>
    </message>
    <message>
        <source>quilmo cannot start the game %1: %2.</source>
        <extracomment>%1 is the game&apos;s path, %2 the system&apos;s reason.</extracomment>
        <translation>O quilmo não consegue iniciar o jogo %1: %2.</translation>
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
        <translation>Uso: quilmo [IMAGEM]
Um quebra-cabeça de peças deslizantes com imagens. Com uma imagem JPEG ou BMP, o
jogo a abre como Opções &gt; Arquivo de imagem faz; se o jogo já estiver em
execução, esse jogo vem para a frente e abre a imagem.

  --help     mostra esta ajuda e sai
  --version  mostra a versão e sai
</translation>
    </message>
    <message>
        <source>quilmo: unknown option &apos;%1&apos;
Try &apos;quilmo --help&apos; for more information.
</source>
        <extracomment>%1 is the option as given.</extracomment>
        <translation>quilmo: opção desconhecida &apos;%1&apos;
Tente &apos;quilmo --help&apos; para mais informações.
</translation>
    </message>
</context>
<context>
    <name>PictureName</name>
    <message>
        <source>quilmo cannot open a picture without a name.</source>
        <translation>O quilmo não consegue abrir uma imagem sem nome.</translation>
    </message>
    <message>
        <source>quilmo cannot open this picture, because its name ends with a folder and names no file.</source>
        <translation>O quilmo não consegue abrir esta imagem, porque o nome dela termina em uma pasta e não indica nenhum arquivo.</translation>
    </message>
    <message>
        <source>quilmo cannot open this picture, because its name holds a line break or a Ctrl+Z character, which the settings file cannot keep.</source>
        <translation>O quilmo não consegue abrir esta imagem, porque o nome dela contém uma quebra de linha ou um caractere Ctrl+Z, que o arquivo de configurações não consegue guardar.</translation>
    </message>
    <message>
        <source>quilmo cannot open this picture, because its name holds a NUL character, which no file name can hold.</source>
        <translation>O quilmo não consegue abrir esta imagem, porque o nome dela contém um caractere NUL, que nenhum nome de arquivo pode conter.</translation>
    </message>
</context>
<context>
    <name>Speech</name>
    <message>
        <source>%1, row %2, column %3</source>
        <translation>%1, linha %2, coluna %3</translation>
    </message>
    <message>
        <source>%1, in place, row %2, column %3</source>
        <translation>%1, no lugar, linha %2, coluna %3</translation>
    </message>
    <message>
        <source>Gap, row %1, column %2</source>
        <translation>Espaço vazio, linha %1, coluna %2</translation>
    </message>
    <message>
        <source>gap</source>
        <extracomment>The empty cell, as a row or a column is read out.</extracomment>
        <translation>espaço vazio</translation>
    </message>
    <message>
        <source>, </source>
        <extracomment>Between two cells of a row or a column read out.</extracomment>
        <translation>, </translation>
    </message>
    <message>
        <source>Row %1: %2.</source>
        <extracomment>%1 is the row&apos;s number, %2 its cells.</extracomment>
        <translation>Linha %1: %2.</translation>
    </message>
    <message>
        <source> </source>
        <extracomment>Between two rows of the board read out.</extracomment>
        <translation> </translation>
    </message>
    <message>
        <source>Column %1: %2.</source>
        <extracomment>%1 is the column&apos;s number, %2 its cells.</extracomment>
        <translation>Coluna %1: %2.</translation>
    </message>
    <message>
        <source>Edge at the left. %1</source>
        <translation>Borda esquerda. %1</translation>
    </message>
    <message>
        <source>Edge at the right. %1</source>
        <translation>Borda direita. %1</translation>
    </message>
    <message>
        <source>Edge at the top. %1</source>
        <translation>Borda superior. %1</translation>
    </message>
    <message>
        <source>Edge at the bottom. %1</source>
        <translation>Borda inferior. %1</translation>
    </message>
    <message>
        <source>No timed game is running.</source>
        <translation>Nenhuma partida cronometrada em andamento.</translation>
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
        <translation>%1, parado.</translation>
    </message>
    <message>
        <source>The gap itself cannot slide.</source>
        <translation>O espaço vazio não pode deslizar.</translation>
    </message>
    <message>
        <source>%1 is not next to the gap.</source>
        <extracomment>%1 is the tile&apos;s number.</extracomment>
        <translation>%1 não está ao lado do espaço vazio.</translation>
    </message>
    <message>
        <source>There is no tile %1.</source>
        <extracomment>%1 is the number typed.</extracomment>
        <translation>Não existe a peça %1.</translation>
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
        <translation>Sobre</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versão %1</translation>
    </message>
    <message>
        <source>Copyright © Quilmo team</source>
        <translation>© Equipe do Quilmo</translation>
    </message>
    <message>
        <source>The Quilmo developers</source>
        <translation>Os desenvolvedores do Quilmo</translation>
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
        <translation>Melhor tempo</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Number of Tiles in the grid</source>
        <translation>Número de peças</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Comentário</translation>
    </message>
    <message>
        <source>Please click on a grid&apos;s tiles number to change it...</source>
        <translation>Clique em um número de peças para alterá-lo...</translation>
    </message>
</context>
<context>
    <name>quilmo::Board</name>
    <message>
        <source>%1 moved left. %2 of %3 tiles in place.</source>
        <translation>%1 foi para a esquerda. %2 de %3 peças no lugar.</translation>
    </message>
    <message>
        <source>%1 moved right. %2 of %3 tiles in place.</source>
        <translation>%1 foi para a direita. %2 de %3 peças no lugar.</translation>
    </message>
    <message>
        <source>%1 moved up. %2 of %3 tiles in place.</source>
        <translation>%1 foi para cima. %2 de %3 peças no lugar.</translation>
    </message>
    <message>
        <source>%1 moved down. %2 of %3 tiles in place.</source>
        <translation>%1 foi para baixo. %2 de %3 peças no lugar.</translation>
    </message>
    <message>
        <source>Gap</source>
        <extracomment>A board cell&apos;s name: the empty cell the tiles slide into.</extracomment>
        <translation>Espaço vazio</translation>
    </message>
    <message>
        <source>%1, in place</source>
        <extracomment>A board cell&apos;s name: the tile&apos;s number, when the tile is on its own cell.</extracomment>
        <translation>%1, no lugar</translation>
    </message>
    <message>
        <source>%1 rows by %2 columns, %3 of %4 tiles in place. The arrow keys slide the tile next to the gap into it, as a click on that tile does.</source>
        <translation>%1 linhas por %2 colunas, %3 de %4 peças no lugar. As teclas de seta deslizam para o espaço vazio a peça ao lado dele, como um clique nessa peça.</translation>
    </message>
</context>
<context>
    <name>quilmo::Dialogs</name>
    <message>
        <source>Information</source>
        <translation>Informação</translation>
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
        <translation>Como jogar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>The picture is cut into tiles, and one cell, the gap, is empty. Slide the tiles back until the picture is whole. Only a tile next to the gap (above, below, left or right of it) can move, and it moves into the gap.</source>
        <translation>A imagem é cortada em peças, e uma das casas, o espaço vazio, fica sem peça. Deslize as peças de volta até a imagem ficar completa. Só uma peça ao lado do espaço vazio (acima, abaixo, à esquerda ou à direita dele) pode se mover, e ela vai para o espaço vazio.</translation>
    </message>
    <message>
        <source>Moving tiles</source>
        <translation>Mover as peças</translation>
    </message>
    <message>
        <source>Click a tile next to the gap (any mouse button).</source>
        <translation>Clique em uma peça ao lado do espaço vazio (com qualquer botão do mouse).</translation>
    </message>
    <message>
        <source>Or use the arrow keys while the board has the keyboard (it has a frame round it then): Left slides the tile right of the gap to the left, Right the tile left of it to the right, Up the tile below it up, Down the tile above it down.</source>
        <translation>Ou use as teclas de seta enquanto o tabuleiro tiver o foco do teclado (ele fica com uma moldura em volta): a seta para a esquerda desliza para a esquerda a peça à direita do espaço vazio; a seta para a direita, para a direita a peça à esquerda dele; a seta para cima, para cima a peça abaixo dele; a seta para baixo, para baixo a peça acima dele.</translation>
    </message>
    <message>
        <source>The speed bar sets how fast a tile slides: fastest at &lt;b&gt;max&lt;/b&gt;, on the left, slowest at &lt;b&gt;min&lt;/b&gt;. While the speed bar has the keyboard, the arrow keys change the speed instead.</source>
        <translation>A barra de velocidade define a rapidez com que uma peça desliza: mais rápido em &lt;b&gt;máx&lt;/b&gt;, à esquerda, e mais devagar em &lt;b&gt;mín&lt;/b&gt;. Enquanto a barra de velocidade tiver o foco, as teclas de seta mudam a velocidade em vez de mover peças.</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Teclas</translation>
    </message>
    <message>
        <source>Tab goes from the speed bar to Start and to the board.</source>
        <translation>Tab vai da barra de velocidade para Jogar e para o tabuleiro.</translation>
    </message>
    <message>
        <source>Space presses Start when it has the keyboard; a click on the board gives the board the keyboard.</source>
        <translation>Espaço pressiona Jogar quando ele tem o foco; um clique no tabuleiro dá o foco ao tabuleiro.</translation>
    </message>
    <message>
        <source>F10 or Alt takes you to the menus; Ctrl+N is New, Ctrl+Q is Exit, F1 is this help. Escape closes this window and the Show Image window.</source>
        <translation>F10 ou Alt leva você aos menus; Ctrl+N é Novo, Ctrl+Q é Sair e F1 é esta ajuda. Esc fecha esta janela e a janela Mostrar imagem.</translation>
    </message>
    <message>
        <source>With a screen reader</source>
        <translation>Com um leitor de tela</translation>
    </message>
    <message>
        <source>The board is a table of cells, each named by its tile&apos;s number (&quot;in place&quot; when the tile is home) or &quot;Gap&quot;; after each move the screen reader says what moved and how many tiles are in place. While the board has the keyboard, a reading cursor walks the board without moving a tile:</source>
        <translation>O tabuleiro é uma tabela de casas, cada uma com o nome do número da sua peça (“no lugar” quando a peça está na posição certa) ou “Espaço vazio”; após cada movimento, o leitor de tela diz o que se moveu e quantas peças estão no lugar. Enquanto o tabuleiro tiver o foco, um cursor de leitura percorre o tabuleiro sem mover nenhuma peça:</translation>
    </message>
    <message>
        <source>Shift+arrow keys move the reading cursor one cell and say the cell: its tile or the gap, and its row and column. Home puts it on the gap.</source>
        <translation>Shift+setas movem o cursor de leitura uma casa e dizem qual é a casa: a sua peça ou o espaço vazio, e a sua linha e coluna. Home o coloca no espaço vazio.</translation>
    </message>
    <message>
        <source>Space or Enter slides the tile under the reading cursor when it is next to the gap, as a click on it does, and otherwise says why nothing moved.</source>
        <translation>Espaço ou Enter desliza a peça sob o cursor de leitura quando ela está ao lado do espaço vazio, como um clique nela; caso contrário, diz por que nada se moveu.</translation>
    </message>
    <message>
        <source>R reads the whole board row by row, C the reading cursor&apos;s column, T the clock.</source>
        <translation>R lê o tabuleiro inteiro linha por linha, C a coluna do cursor de leitura e T o relógio.</translation>
    </message>
    <message>
        <source>Type a tile&apos;s number and press Enter within two seconds: the reading cursor goes to that tile and says where it is.</source>
        <translation>Digite o número de uma peça e pressione Enter em até dois segundos: o cursor de leitura vai até essa peça e diz onde ela está.</translation>
    </message>
    <message>
        <source>The plain arrow keys slide tiles as always, and the reading cursor goes back to the gap. Its cell has a frame round it only while you walk it.</source>
        <translation>As teclas de seta sozinhas deslizam as peças como sempre, e o cursor de leitura volta para o espaço vazio. A casa dele só fica com uma moldura em volta enquanto você o movimenta.</translation>
    </message>
    <message>
        <source>F10 or Alt opens the menu bar on its first menu; Left and Right go round the menu bar; Alt with a menu&apos;s underlined letter opens that menu. Escape closes About and the table of best times.</source>
        <translation>F10 ou Alt abre a barra de menus no primeiro menu; as setas para a esquerda e para a direita percorrem a barra de menus; Alt com a letra sublinhada de um menu abre esse menu. Esc fecha Sobre e a tabela de melhores tempos.</translation>
    </message>
    <message>
        <source>In this window the arrow keys move a caret through the text, so the screen reader&apos;s own keys read it line by line, word by word or letter by letter.</source>
        <translation>Nesta janela as teclas de seta movem um cursor pelo texto, para que as teclas do próprio leitor de tela o leiam linha por linha, palavra por palavra ou letra por letra.</translation>
    </message>
    <message>
        <source>The clock</source>
        <translation>O relógio</translation>
    </message>
    <message>
        <source>&lt;b&gt;Start&lt;/b&gt; mixes the board and starts a timed game; the board then has the keyboard. The clock runs on the Start button, in minutes and seconds. Press Start again to pause: the game goes to the task bar and the clock stops until you bring the window back. Moves made without pressing Start are not timed.</source>
        <translation>&lt;b&gt;Jogar&lt;/b&gt; embaralha o tabuleiro e inicia uma partida cronometrada; o tabuleiro recebe então o foco. O relógio corre no botão Jogar, em minutos e segundos. Pressione Jogar de novo para pausar: o jogo vai para a barra de tarefas e o relógio para até você trazer a janela de volta. Movimentos feitos sem pressionar Jogar não são cronometrados.</translation>
    </message>
    <message>
        <source>Best times</source>
        <translation>Melhores tempos</translation>
    </message>
    <message>
        <source>When the picture of a timed game is whole, the clock stops, the white of the picture turns grey and the board takes no more moves until you choose New. The game keeps one best time for each of three numbers of tiles (at first 9, 16 and 25). A game at least as fast as the best time for its number of tiles is a new best time: the game asks for your name and a comment and shows the table of best times. &lt;b&gt;Tools &amp;gt; Show Best Time&lt;/b&gt; shows the table; &lt;b&gt;Options &amp;gt; Best Time&lt;/b&gt; chooses the numbers of tiles: press a number, confirm, and enter 4 to 900; that slot then starts empty.</source>
        <translation>Quando a imagem de uma partida cronometrada fica completa, o relógio para, o branco da imagem fica cinza e o tabuleiro não aceita mais movimentos até você escolher Novo. O jogo guarda um melhor tempo para cada um de três números de peças (no início 9, 16 e 25). Uma partida pelo menos tão rápida quanto o melhor tempo do seu número de peças é um novo melhor tempo: o jogo pede seu nome e um comentário e mostra a tabela de melhores tempos. &lt;b&gt;Ferramentas &amp;gt; Mostrar melhor tempo&lt;/b&gt; mostra a tabela; &lt;b&gt;Opções &amp;gt; Melhor tempo&lt;/b&gt; escolhe os números de peças: pressione um número, confirme e digite um valor de 4 a 900; essa posição então começa vazia.</translation>
    </message>
    <message>
        <source>Grid, pictures and the whole picture</source>
        <translation>Grade, imagens e a imagem completa</translation>
    </message>
    <message>
        <source>&lt;b&gt;Options &amp;gt; Grid&lt;/b&gt; asks for the number of rows, then of columns, 2 to 30 each, and starts a fresh board.</source>
        <translation>&lt;b&gt;Opções &amp;gt; Grade&lt;/b&gt; pede o número de linhas, depois o de colunas, de 2 a 30 cada, e começa um tabuleiro novo.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Options &amp;gt; Source&lt;/b&gt; chooses between a picture file and numbered tiles. &lt;b&gt;Options &amp;gt; Image&apos;s File&lt;/b&gt; chooses a JPEG or BMP picture; you can also drop one on the window.</source>
        <translation>&lt;b&gt;Opções &amp;gt; Origem&lt;/b&gt; escolhe entre um arquivo de imagem e peças numeradas. &lt;b&gt;Opções &amp;gt; Arquivo de imagem&lt;/b&gt; escolhe uma imagem JPEG ou BMP; você também pode arrastar uma e soltá-la na janela.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Tools &amp;gt; Show Image&lt;/b&gt; shows the whole picture in a window beside the board.</source>
        <translation>&lt;b&gt;Ferramentas &amp;gt; Mostrar imagem&lt;/b&gt; mostra a imagem completa em uma janela ao lado do tabuleiro.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Tools &amp;gt; Mix again&lt;/b&gt; mixes the board again and ends a timed game without a result. &lt;b&gt;New&lt;/b&gt; starts over with a whole picture.</source>
        <translation>&lt;b&gt;Ferramentas &amp;gt; Embaralhar novamente&lt;/b&gt; embaralha o tabuleiro de novo e encerra a partida cronometrada sem resultado. &lt;b&gt;Novo&lt;/b&gt; recomeça com a imagem completa.</translation>
    </message>
    <message>
        <source>Solve</source>
        <translation>Resolver</translation>
    </message>
    <message>
        <source>&lt;b&gt;Tools &amp;gt; Solve&lt;/b&gt; solves the board move by move and ends a timed game without a result. While it plays, the same item reads &lt;b&gt;Pause&lt;/b&gt;, and then &lt;b&gt;Continue&lt;/b&gt;. The board takes no moves during a solve; &lt;b&gt;New&lt;/b&gt; stops it.</source>
        <translation>&lt;b&gt;Ferramentas &amp;gt; Resolver&lt;/b&gt; resolve o tabuleiro movimento a movimento e encerra a partida cronometrada sem resultado. Enquanto a solução é reproduzida, o mesmo item passa a mostrar &lt;b&gt;Pausar&lt;/b&gt; e depois &lt;b&gt;Continuar&lt;/b&gt;. O tabuleiro não aceita movimentos durante a solução; &lt;b&gt;Novo&lt;/b&gt; a interrompe.</translation>
    </message>
    <message>
        <source>Your files</source>
        <translation>Seus arquivos</translation>
    </message>
    <message>
        <source>The game keeps your settings in &lt;tt&gt;quilmo.dat&lt;/tt&gt; (written when the game ends) and the best times in &lt;tt&gt;hs.dat&lt;/tt&gt;, in the folder %1</source>
        <translation>O jogo guarda suas configurações em &lt;tt&gt;quilmo.dat&lt;/tt&gt; (gravado ao sair do jogo) e os melhores tempos em &lt;tt&gt;hs.dat&lt;/tt&gt;, na pasta %1</translation>
    </message>
</context>
<context>
    <name>quilmo::Main</name>
    <message>
        <source>quilmo: %1 needs the text to show</source>
        <translation>quilmo: %1 precisa do texto a ser mostrado</translation>
    </message>
    <message>
        <source>quilmo is a desktop game and needs a graphical display; none was found (DISPLAY is not set).</source>
        <translation>O quilmo é um jogo de desktop e precisa de uma tela gráfica; nenhuma foi encontrada (a variável DISPLAY não está definida).</translation>
    </message>
</context>
<context>
    <name>quilmo::MainWindow</name>
    <message>
        <source>Board of %1 rows and %2 columns</source>
        <translation>Tabuleiro de %1 linhas e %2 colunas</translation>
    </message>
    <message>
        <source>Start</source>
        <extracomment>The button that starts a timed game; it then shows the clock.</extracomment>
        <translation>Jogar</translation>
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
        <translation>Tem certeza de que deseja alterar a grade cujo melhor tempo está guardado?<byte value="xd"/>ATENÇÃO: o melhor tempo será redefinido.</translation>
    </message>
    <message>
        <source>Best Time Settings</source>
        <translation>Configurações do melhor tempo</translation>
    </message>
    <message>
        <source>How many tiles? (%1 to %2)</source>
        <translation>Quantas peças? (%1 a %2)</translation>
    </message>
    <message>
        <source>Best Time</source>
        <translation>Melhor tempo</translation>
    </message>
    <message>
        <source>What&apos;s your name?</source>
        <translation>Qual é o seu nome?</translation>
    </message>
    <message>
        <source>Guest</source>
        <extracomment>The name offered for the best-time table until the player types theirs.</extracomment>
        <translation>Convidado</translation>
    </message>
    <message>
        <source>Any comments you&apos;d like to store?</source>
        <translation>Algum comentário que você queira guardar?</translation>
    </message>
    <message numerus="yes">
        <source> out of %n moves</source>
        <extracomment>Follows the count of moves played so far: &quot;12 out of 40 moves&quot;.</extracomment>
        <translation>
            <numerusform> de %n movimento</numerusform>
            <numerusform> de %n movimentos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>solved in %n moves</source>
        <translation>
            <numerusform>resolvido em %n movimento</numerusform>
            <numerusform>resolvido em %n movimentos</numerusform>
        </translation>
    </message>
    <message>
        <source>Grid Settings</source>
        <translation>Configurações da grade</translation>
    </message>
    <message>
        <source>How many lines? (2 to %1)</source>
        <translation>Quantas linhas? (2 a %1)</translation>
    </message>
    <message>
        <source>How many columns? (2 to %1)</source>
        <translation>Quantas colunas? (2 a %1)</translation>
    </message>
    <message>
        <source>Mix the board and start the clock; press again to pause</source>
        <translation>Embaralha o tabuleiro e inicia o relógio; pressione de novo para pausar</translation>
    </message>
    <message>
        <source>Speed:  max</source>
        <extracomment>The speed bar&apos;s fast end, left of the bar; &quot;max&quot; is the top speed.</extracomment>
        <translation>Vel.:  máx</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Velocidade</translation>
    </message>
    <message>
        <source>The left end is fastest, the right end slowest</source>
        <translation>A ponta esquerda é a mais rápida; a direita, a mais lenta</translation>
    </message>
    <message>
        <source>How fast a tile slides: fastest at the left, slowest at the right</source>
        <translation>Rapidez com que uma peça desliza: mais rápido à esquerda, mais devagar à direita</translation>
    </message>
    <message>
        <source>min</source>
        <extracomment>The speed bar&apos;s slow end, right of the bar.</extracomment>
        <translation>mín</translation>
    </message>
    <message>
        <source>Best Time is stored</source>
        <translation>Há um melhor tempo guardado</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Tabuleiro</translation>
    </message>
    <message>
        <source>Click a tile next to the gap, or use the arrow keys</source>
        <translation>Clique em uma peça ao lado do espaço vazio ou use as teclas de seta</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Novo</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Ferramentas</translation>
    </message>
    <message>
        <source>&amp;Mix again</source>
        <translation>&amp;Embaralhar novamente</translation>
    </message>
    <message>
        <source>Show &amp;Image</source>
        <translation>Mostrar &amp;imagem</translation>
    </message>
    <message>
        <source>Show &amp;Best Time</source>
        <translation>Mostrar &amp;melhor tempo</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opções</translation>
    </message>
    <message>
        <source>&amp;Source</source>
        <translation>&amp;Origem</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Arquivo</translation>
    </message>
    <message>
        <source>&amp;Numbers</source>
        <translation>&amp;Números</translation>
    </message>
    <message>
        <source>Image&apos;s &amp;File</source>
        <translation>&amp;Arquivo de imagem</translation>
    </message>
    <message>
        <source>&amp;Grid</source>
        <translation>&amp;Grade</translation>
    </message>
    <message>
        <source>&amp;Best Time</source>
        <translation>&amp;Melhor tempo</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;juda</translation>
    </message>
    <message>
        <source>How to &amp;Play</source>
        <translation>Como &amp;jogar</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Sobre</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Sair</translation>
    </message>
</context>
<context>
    <name>quilmo::PictureDialog</name>
    <message>
        <source>JPEG Image File (*.jpg; *.jpeg); Bitmaps (*.bmp)</source>
        <extracomment>The file dialog&apos;s one file type; keep the patterns in parentheses as they are.</extracomment>
        <translation>Arquivo de imagem JPEG (*.jpg; *.jpeg); Bitmaps (*.bmp)</translation>
    </message>
    <message>
        <source>No preview</source>
        <translation>Sem visualização</translation>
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
        <translation>A imagem completa</translation>
    </message>
</context>
<context>
    <name>quilmo::SingleGame</name>
    <message>
        <source>quilmo is already running on the settings and best times in %1, but it cannot be reached to come to the front. Switch to that game, or end it and start quilmo again.</source>
        <translation>O quilmo já está em execução com as configurações e os melhores tempos de %1, mas não é possível trazê-lo para a frente. Mude para esse jogo, ou feche-o e inicie o quilmo de novo.</translation>
    </message>
</context>
</TS>
