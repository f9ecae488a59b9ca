<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>Error</name>
    <message>
        <source>The damaged best-time file could not be kept as %1: %2</source>
        <extracomment>%1 is the copy&apos;s file name, %2 why it could not be made.</extracomment>
        <translation>无法将损坏的最佳时间文件保留为 %1：%2</translation>
    </message>
    <message>
        <source>Cannot open file %1</source>
        <extracomment>%1 is the picture&apos;s path.</extracomment>
        <translation>无法打开文件 %1</translation>
    </message>
    <message>
        <source>JPEG error #%1</source>
        <extracomment>%1 is the JPEG library&apos;s message number.</extracomment>
        <translation>JPEG 错误 #%1</translation>
    </message>
    <message>
        <source>Bitmap image is not valid</source>
        <translation>位图图像无效</translation>
    </message>
    <message>
        <source>The picture is too small for a grid of this size</source>
        <translation>图片太小，无法切分成这么大的网格</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>找不到文件</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation>打开的文件过多</translation>
    </message>
    <message>
        <source>File access denied</source>
        <translation>文件访问被拒绝</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>磁盘已满</translation>
    </message>
    <message>
        <source>I/O error %1</source>
        <extracomment>%1 is the system&apos;s error number.</extracomment>
        <translation>输入/输出错误 %1</translation>
    </message>
    <message>
        <source>Invalid filename</source>
        <translation>文件名无效</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <extracomment>%1 is a line of a file, as it stands there.</extracomment>
        <translation>“%1”不是有效的整数值</translation>
    </message>
    <message>
        <source>%1 holds the new content, followed by %2 bytes of the old that could not be cut off: %3</source>
        <extracomment>%1 is the file&apos;s path, %2 a number of bytes, %3 why they could not be cut off.</extracomment>
        <translation>%1 已写入新内容，但其后还有 %2 字节的旧内容无法截去：%3</translation>
    </message>
    <message>
        <source>%1 holds the new content in full, but the disk did not confirm it: %2</source>
        <extracomment>%1 is the file&apos;s path, %2 why the disk did not confirm the write.</extracomment>
        <translation>%1 已完整写入新内容，但磁盘未确认写入：%2</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid time</source>
        <extracomment>%1 is a line of the best-time file, as it stands there.</extracomment>
        <translation>“%1”不是有效的时间</translation>
    </message>
    <message>
        <source>Unexpected error</source>
        <translation>意外错误</translation>
    </message>
</context>
<context>
    <name>Finish</name>
    <message>
        <source>CONGRATULATIONS!<byte value="xd"/>Best Time for this grid!<byte value="xd"/><byte value="xd"/>Time: %1</source>
        <extracomment>%1 is the time the game took, as the clock shows it.</extracomment>
        <translation>恭喜！<byte value="xd"/>这是该方块数的最佳时间！<byte value="xd"/><byte value="xd"/>用时：%1</translation>
    </message>
    <message>
        <source>Well done!<byte value="xd"/><byte value="xd"/>Time: %1</source>
        <extracomment>%1 is the time the game took, as the clock shows it.</extracomment>
        <translation>干得好！<byte value="xd"/><byte value="xd"/>用时：%1</translation>
    </message>
</context>
<context>
    <name>Launcher</name>
    <message>
        <source>quilmo cannot tell where your home folder is, because HOME is not set.</source>
        <translation>quilmo 无法确定你的主文件夹在哪里，因为未设置 HOME。</translation>
    </message>
    <message>
        <source>quilmo cannot make the folder %1 for its settings and best times: %2.</source>
        <extracomment>%1 is the folder, %2 the system&apos;s reason.</extracomment>
        <translation>quilmo 无法创建用于保存设置和最佳时间的文件夹 %1：%2。</translation>
    </message>
    <message>
        <source>quilmo cannot keep its settings and best times in %1, because it is not a folder.</source>
        <translation>quilmo 无法将设置和最佳时间保存在 %1 中，因为它不是文件夹。</translation>
    </message>
    <message>
        <source>quilmo cannot keep its settings and best times in %1: %2.</source>
        <extracomment>%1 is the folder, %2 the system&apos;s reason.</extracomment>
        <translation>quilmo 无法将设置和最佳时间保存在 %1 中：%2。</translation>
    </message>
    <message>
        <source>quilmo cannot write %1: %2.</source>
        <extracomment>%1 is the file, %2 the system&apos;s reason.</extracomment>
        <translation>quilmo 无法写入 %1：%2。</translation>
    </message>
    <message>
        <source>quilmo cannot tell which folder it was started in: %1.</source>
        <extracomment>%1 is the system&apos;s reason.</extracomment>
        <translation>quilmo 无法确定自己是在哪个文件夹中启动的：%1。</translation>
    </message>
    <message>
        <source>quilmo cannot open the picture %1: %2.</source>
        <extracomment>%1 is the picture&apos;s path, %2 the system&apos;s reason.</extracomment>
        <translation>quilmo 无法打开图片 %1：%2。</translation>
    </message>
    <message>
        <source>quilmo cannot open the picture %1, because it is not a file.</source>
        <translation>quilmo 无法打开图片 %1，因为它不是文件。</translation>
    </message>
    <message>
        <source>quilmo cannot find the game, because it cannot tell where it lies itself.</source>
        <translation>quilmo 无法找到游戏程序，因为它无法确定自身所在的位置。</translation>
    </message>
    <message>
        <source>quilmo takes at most one picture file, and was given %1.</source>
        <extracomment>%1 is how many pictures were named.</extracomment>
        <translation>quilmo 最多只接受一个图片文件，但收到了 %1 个。</translation>
    </message>
    <message>
        <source>quilmo cannot enter the folder %1: %2.</source>
        <extracomment>%1 is the folder, %2 the system&apos;s reason.</extracomment>
        <translation>quilmo 无法进入文件夹 %1：%2。</translation>
    </message>
    <message>
        <source>quilmo cannot start the game %1: %2.</source>
        <extracomment>%1 is the game&apos;s path, %2 the system&apos;s reason.</extracomment>
        <translation>quilmo 无法启动游戏 %1：%2。</translation>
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
        <translation>用法：quilmo [图片]
滑块拼图游戏。指定 JPEG 或 BMP 图片时，游戏会像“选项 &gt; 图片文件”那样打开它；
如果游戏已在运行，则该游戏会切换到前台并打开这张图片。

  --help     显示此帮助并退出
  --version  显示版本信息并退出
</translation>
    </message>
    <message>
        <source>quilmo: unknown option &apos;%1&apos;
Try &apos;quilmo --help&apos; for more information.
</source>
        <extracomment>%1 is the option as given.</extracomment>
        <translation>quilmo: 未知选项 &apos;%1&apos;
请尝试执行 &apos;quilmo --help&apos; 以获取更多信息。
</translation>
    </message>
</context>
<context>
    <name>PictureName</name>
    <message>
        <source>quilmo cannot open a picture without a name.</source>
        <translation>quilmo 无法打开没有名称的图片。</translation>
    </message>
    <message>
        <source>quilmo cannot open this picture, because its name ends with a folder and names no file.</source>
        <translation>quilmo 无法打开此图片，因为其名称以文件夹结尾，没有指明文件。</translation>
    </message>
    <message>
        <source>quilmo cannot open this picture, because its name holds a line break or a Ctrl+Z character, which the settings file cannot keep.</source>
        <translation>quilmo 无法打开此图片，因为其名称包含换行符或 Ctrl+Z 字符，设置文件无法保存这些字符。</translation>
    </message>
    <message>
        <source>quilmo cannot open this picture, because its name holds a NUL character, which no file name can hold.</source>
        <translation>quilmo 无法打开此图片，因为其名称包含 NUL 字符，任何文件名都不能包含该字符。</translation>
    </message>
</context>
<context>
    <name>Speech</name>
    <message>
        <source>%1, row %2, column %3</source>
        <translation>%1，第 %2 行，第 %3 列</translation>
    </message>
    <message>
        <source>%1, in place, row %2, column %3</source>
        <translation>%1，已就位，第 %2 行，第 %3 列</translation>
    </message>
    <message>
        <source>Gap, row %1, column %2</source>
        <translation>空位，第 %1 行，第 %2 列</translation>
    </message>
    <message>
        <source>gap</source>
        <extracomment>The empty cell, as a row or a column is read out.</extracomment>
        <translation>空位</translation>
    </message>
    <message>
        <source>, </source>
        <extracomment>Between two cells of a row or a column read out.</extracomment>
        <translation>，</translation>
    </message>
    <message>
        <source>Row %1: %2.</source>
        <extracomment>%1 is the row&apos;s number, %2 its cells.</extracomment>
        <translation>第 %1 行：%2</translation>
    </message>
    <message>
        <source> </source>
        <extracomment>Between two rows of the board read out.</extracomment>
        <translation>。</translation>
    </message>
    <message>
        <source>Column %1: %2.</source>
        <extracomment>%1 is the column&apos;s number, %2 its cells.</extracomment>
        <translation>第 %1 列：%2。</translation>
    </message>
    <message>
        <source>Edge at the left. %1</source>
        <translation>已到左边缘。%1</translation>
    </message>
    <message>
        <source>Edge at the right. %1</source>
        <translation>已到右边缘。%1</translation>
    </message>
    <message>
        <source>Edge at the top. %1</source>
        <translation>已到上边缘。%1</translation>
    </message>
    <message>
        <source>Edge at the bottom. %1</source>
        <translation>已到下边缘。%1</translation>
    </message>
    <message>
        <source>No timed game is running.</source>
        <translation>当前没有进行中的计时游戏。</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>%1 is the minutes (&quot;12 minutes&quot;), %2 the seconds (&quot;1 second&quot;).</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>%1.</source>
        <extracomment>%1 is the time on the clock, which runs.</extracomment>
        <translation>%1。</translation>
    </message>
    <message>
        <source>%1, stopped.</source>
        <extracomment>%1 is the time on the clock, which stands still.</extracomment>
        <translation>%1，已停止。</translation>
    </message>
    <message>
        <source>The gap itself cannot slide.</source>
        <translation>空位本身不能滑动。</translation>
    </message>
    <message>
        <source>%1 is not next to the gap.</source>
        <extracomment>%1 is the tile&apos;s number.</extracomment>
        <translation>%1 不在空位旁边。</translation>
    </message>
    <message>
        <source>There is no tile %1.</source>
        <extracomment>%1 is the number typed.</extracomment>
        <translation>没有 %1 号方块。</translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <translation>
            <numerusform>%n 分钟</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n second(s)</source>
        <translation>
            <numerusform>%n 秒</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>quilmo::AboutBox</name>
    <message>
        <source>About</source>
        <translation>关于</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>版本 %1</translation>
    </message>
    <message>
        <source>Copyright © Quilmo team</source>
        <translation>版权所有 © Quilmo 团队</translation>
    </message>
    <message>
        <source>The Quilmo developers</source>
        <translation>Quilmo 开发者</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>quilmo::BestTimesDialog</name>
    <message>
        <source>Best Time</source>
        <translation>最佳时间</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Number of Tiles in the grid</source>
        <translation>方块数</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名字</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>备注</translation>
    </message>
    <message>
        <source>Please click on a grid&apos;s tiles number to change it...</source>
        <translation>请单击要更改的方块数...</translation>
    </message>
</context>
<context>
    <name>quilmo::Board</name>
    <message>
        <source>%1 moved left. %2 of %3 tiles in place.</source>
        <translation>%1 向左移动。%3 块中有 %2 块已就位。</translation>
    </message>
    <message>
        <source>%1 moved right. %2 of %3 tiles in place.</source>
        <translation>%1 向右移动。%3 块中有 %2 块已就位。</translation>
    </message>
    <message>
        <source>%1 moved up. %2 of %3 tiles in place.</source>
        <translation>%1 向上移动。%3 块中有 %2 块已就位。</translation>
    </message>
    <message>
        <source>%1 moved down. %2 of %3 tiles in place.</source>
        <translation>%1 向下移动。%3 块中有 %2 块已就位。</translation>
    </message>
    <message>
        <source>Gap</source>
        <extracomment>A board cell&apos;s name: the empty cell the tiles slide into.</extracomment>
        <translation>空位</translation>
    </message>
    <message>
        <source>%1, in place</source>
        <extracomment>A board cell&apos;s name: the tile&apos;s number, when the tile is on its own cell.</extracomment>
        <translation>%1，已就位</translation>
    </message>
    <message>
        <source>%1 rows by %2 columns, %3 of %4 tiles in place. The arrow keys slide the tile next to the gap into it, as a click on that tile does.</source>
        <translation>%1 行 × %2 列，%4 块中有 %3 块已就位。方向键可将空位旁边的方块滑入空位，与单击该方块的效果相同。</translation>
    </message>
</context>
<context>
    <name>quilmo::Dialogs</name>
    <message>
        <source>Information</source>
        <translation>信息</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>确认</translation>
    </message>
</context>
<context>
    <name>quilmo::HelpWindow</name>
    <message>
        <source>How to Play</source>
        <translation>玩法</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>The picture is cut into tiles, and one cell, the gap, is empty. Slide the tiles back until the picture is whole. Only a tile next to the gap (above, below, left or right of it) can move, and it moves into the gap.</source>
        <translation>图片被切分成方块，其中一个格子（空位）是空的。滑动方块，直到图片还原完整。只有空位旁边（上、下、左、右）的方块可以移动，并且它会移入空位。</translation>
    </message>
    <message>
        <source>Moving tiles</source>
        <translation>移动方块</translation>
    </message>
    <message>
        <source>Click a tile next to the gap (any mouse button).</source>
        <translation>单击空位旁边的方块（任意鼠标按键均可）。</translation>
    </message>
    <message>
        <source>Or use the arrow keys while the board has the keyboard (it has a frame round it then): Left slides the tile right of the gap to the left, Right the tile left of it to the right, Up the tile below it up, Down the tile above it down.</source>
        <translation>盘面获得键盘焦点时（此时盘面周围有边框），也可以使用方向键：← 键把空位右边的方块向左移，→ 键把空位左边的方块向右移，↑ 键把空位下方的方块向上移，↓ 键把空位上方的方块向下移。</translation>
    </message>
    <message>
        <source>The speed bar sets how fast a tile slides: fastest at &lt;b&gt;max&lt;/b&gt;, on the left, slowest at &lt;b&gt;min&lt;/b&gt;. While the speed bar has the keyboard, the arrow keys change the speed instead.</source>
        <translation>速度条设置方块滑动的快慢：左端的&lt;b&gt;快&lt;/b&gt;最快，右端的&lt;b&gt;慢&lt;/b&gt;最慢。速度条获得键盘焦点时，方向键改为调节速度。</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>按键</translation>
    </message>
    <message>
        <source>Tab goes from the speed bar to Start and to the board.</source>
        <translation>Tab 键依次从速度条移到“开始”按钮，再移到盘面。</translation>
    </message>
    <message>
        <source>Space presses Start when it has the keyboard; a click on the board gives the board the keyboard.</source>
        <translation>“开始”按钮获得键盘焦点时，按空格键即可按下它；单击盘面可让盘面获得键盘焦点。</translation>
    </message>
    <message>
        <source>F10 or Alt takes you to the menus; Ctrl+N is New, Ctrl+Q is Exit, F1 is this help. Escape closes this window and the Show Image window.</source>
        <translation>按 F10 或 Alt 键进入菜单；Ctrl+N 为“新建”，Ctrl+Q 为“退出”，F1 打开本帮助。Esc 键关闭本窗口和“显示图片”窗口。</translation>
    </message>
    <message>
        <source>With a screen reader</source>
        <translation>使用屏幕阅读器</translation>
    </message>
    <message>
        <source>The board is a table of cells, each named by its tile&apos;s number (&quot;in place&quot; when the tile is home) or &quot;Gap&quot;; after each move the screen reader says what moved and how many tiles are in place. While the board has the keyboard, a reading cursor walks the board without moving a tile:</source>
        <translation>盘面是由格子组成的表格，每个格子以其中方块的编号命名（方块在正确位置时加上“已就位”），或称为“空位”；每次移动后，屏幕阅读器会读出移动了什么以及有多少方块已就位。盘面获得键盘焦点时，可用阅读光标浏览盘面而不移动方块：</translation>
    </message>
    <message>
        <source>Shift+arrow keys move the reading cursor one cell and say the cell: its tile or the gap, and its row and column. Home puts it on the gap.</source>
        <translation>Shift+方向键将阅读光标移动一格，并读出该格：其中的方块或空位，以及所在的行和列。Home 键将阅读光标移到空位。</translation>
    </message>
    <message>
        <source>Space or Enter slides the tile under the reading cursor when it is next to the gap, as a click on it does, and otherwise says why nothing moved.</source>
        <translation>空格键或 Enter 键：如果阅读光标所在的方块在空位旁边，就像单击它一样将其滑动；否则读出无法移动的原因。</translation>
    </message>
    <message>
        <source>R reads the whole board row by row, C the reading cursor&apos;s column, T the clock.</source>
        <translation>R 键逐行读出整个盘面，C 键读出阅读光标所在的列，T 键读出计时器。</translation>
    </message>
    <message>
        <source>Type a tile&apos;s number and press Enter within two seconds: the reading cursor goes to that tile and says where it is.</source>
        <translation>输入方块的编号，并在两秒内按 Enter 键：阅读光标会移到该方块并读出它的位置。</translation>
    </message>
    <message>
        <source>The plain arrow keys slide tiles as always, and the reading cursor goes back to the gap. Its cell has a frame round it only while you walk it.</source>
        <translation>单独按方向键时照常滑动方块，阅读光标回到空位。只有在你移动阅读光标时，它所在的格子周围才有边框。</translation>
    </message>
    <message>
        <source>F10 or Alt opens the menu bar on its first menu; Left and Right go round the menu bar; Alt with a menu&apos;s underlined letter opens that menu. Escape closes About and the table of best times.</source>
        <translation>按 F10 或 Alt 键打开菜单栏的第一个菜单；← 和 → 键在菜单栏中循环切换；按 Alt 加菜单中带下划线的字母可打开该菜单。Esc 键关闭“关于”窗口和最佳时间表。</translation>
    </message>
    <message>
        <source>In this window the arrow keys move a caret through the text, so the screen reader&apos;s own keys read it line by line, word by word or letter by letter.</source>
        <translation>在本窗口中，方向键可在文本中移动插入符，因此可以用屏幕阅读器自身的按键逐行、逐词或逐字朗读。</translation>
    </message>
    <message>
        <source>The clock</source>
        <translation>计时器</translation>
    </message>
    <message>
        <source>&lt;b&gt;Start&lt;/b&gt; mixes the board and starts a timed game; the board then has the keyboard. The clock runs on the Start button, in minutes and seconds. Press Start again to pause: the game goes to the task bar and the clock stops until you bring the window back. Moves made without pressing Start are not timed.</source>
        <translation>&lt;b&gt;开始&lt;/b&gt;会打乱盘面并开始一局计时游戏，之后盘面获得键盘焦点。计时器以分和秒显示在“开始”按钮上。再次按“开始”即可暂停：游戏窗口缩到任务栏，计时器停止，直到你恢复窗口。未按“开始”而进行的移动不计时。</translation>
    </message>
    <message>
        <source>Best times</source>
        <translation>最佳时间</translation>
    </message>
    <message>
        <source>When the picture of a timed game is whole, the clock stops, the white of the picture turns grey and the board takes no more moves until you choose New. The game keeps one best time for each of three numbers of tiles (at first 9, 16 and 25). A game at least as fast as the best time for its number of tiles is a new best time: the game asks for your name and a comment and shows the table of best times. &lt;b&gt;Tools &amp;gt; Show Best Time&lt;/b&gt; shows the table; &lt;b&gt;Options &amp;gt; Best Time&lt;/b&gt; chooses the numbers of tiles: press a number, confirm, and enter 4 to 900; that slot then starts empty.</source>
        <translation>计时游戏中图片还原完整后，计时器停止，图片中的白色变为灰色，在你选择“新建”之前盘面不再接受移动。游戏为三种方块数（最初为 9、16 和 25）各保存一个最佳时间。用时不超过该方块数最佳时间的游戏即为新的最佳时间：游戏会询问你的名字和备注，并显示最佳时间表。&lt;b&gt;工具 &amp;gt; 显示最佳时间&lt;/b&gt;显示该表；&lt;b&gt;选项 &amp;gt; 最佳时间&lt;/b&gt;用于选择方块数：单击一个数字，确认后输入 4 到 900；该栏随后从空白开始。</translation>
    </message>
    <message>
        <source>Grid, pictures and the whole picture</source>
        <translation>网格、图片和完整图片</translation>
    </message>
    <message>
        <source>&lt;b&gt;Options &amp;gt; Grid&lt;/b&gt; asks for the number of rows, then of columns, 2 to 30 each, and starts a fresh board.</source>
        <translation>&lt;b&gt;选项 &amp;gt; 网格&lt;/b&gt;会依次询问行数和列数（各为 2 到 30），然后开始一个新盘面。</translation>
    </message>
    <message>
        <source>&lt;b&gt;Options &amp;gt; Source&lt;/b&gt; chooses between a picture file and numbered tiles. &lt;b&gt;Options &amp;gt; Image&apos;s File&lt;/b&gt; chooses a JPEG or BMP picture; you can also drop one on the window.</source>
        <translation>&lt;b&gt;选项 &amp;gt; 来源&lt;/b&gt;用于在图片文件和数字方块之间选择。&lt;b&gt;选项 &amp;gt; 图片文件&lt;/b&gt;用于选择 JPEG 或 BMP 图片；也可以把图片拖放到窗口上。</translation>
    </message>
    <message>
        <source>&lt;b&gt;Tools &amp;gt; Show Image&lt;/b&gt; shows the whole picture in a window beside the board.</source>
        <translation>&lt;b&gt;工具 &amp;gt; 显示图片&lt;/b&gt;在盘面旁边的窗口中显示完整图片。</translation>
    </message>
    <message>
        <source>&lt;b&gt;Tools &amp;gt; Mix again&lt;/b&gt; mixes the board again and ends a timed game without a result. &lt;b&gt;New&lt;/b&gt; starts over with a whole picture.</source>
        <translation>&lt;b&gt;工具 &amp;gt; 重新打乱&lt;/b&gt;再次打乱盘面，并结束当前计时游戏（不计成绩）。&lt;b&gt;新建&lt;/b&gt;从完整的图片重新开始。</translation>
    </message>
    <message>
        <source>Solve</source>
        <translation>自动求解</translation>
    </message>
    <message>
        <source>&lt;b&gt;Tools &amp;gt; Solve&lt;/b&gt; solves the board move by move and ends a timed game without a result. While it plays, the same item reads &lt;b&gt;Pause&lt;/b&gt;, and then &lt;b&gt;Continue&lt;/b&gt;. The board takes no moves during a solve; &lt;b&gt;New&lt;/b&gt; stops it.</source>
        <translation>&lt;b&gt;工具 &amp;gt; 自动求解&lt;/b&gt;一步一步地解开盘面，并结束当前计时游戏（不计成绩）。求解过程中，同一菜单项显示为&lt;b&gt;暂停&lt;/b&gt;，暂停后显示为&lt;b&gt;继续&lt;/b&gt;。求解期间盘面不接受移动；&lt;b&gt;新建&lt;/b&gt;可停止求解。</translation>
    </message>
    <message>
        <source>Your files</source>
        <translation>你的文件</translation>
    </message>
    <message>
        <source>The game keeps your settings in &lt;tt&gt;quilmo.dat&lt;/tt&gt; (written when the game ends) and the best times in &lt;tt&gt;hs.dat&lt;/tt&gt;, in the folder %1</source>
        <translation>游戏将设置保存在 &lt;tt&gt;quilmo.dat&lt;/tt&gt;（退出游戏时写入）中，将最佳时间保存在 &lt;tt&gt;hs.dat&lt;/tt&gt; 中，它们位于文件夹 %1</translation>
    </message>
</context>
<context>
    <name>quilmo::Main</name>
    <message>
        <source>quilmo: %1 needs the text to show</source>
        <translation>quilmo: %1 需要指定要显示的文本</translation>
    </message>
    <message>
        <source>quilmo is a desktop game and needs a graphical display; none was found (DISPLAY is not set).</source>
        <translation>quilmo 是桌面游戏，需要图形显示环境，但未找到（未设置 DISPLAY）。</translation>
    </message>
</context>
<context>
    <name>quilmo::MainWindow</name>
    <message>
        <source>Board of %1 rows and %2 columns</source>
        <translation>%1 行 %2 列的盘面</translation>
    </message>
    <message>
        <source>Start</source>
        <extracomment>The button that starts a timed game; it then shows the clock.</extracomment>
        <translation>开始</translation>
    </message>
    <message>
        <source>&amp;Solve</source>
        <translation>自动求解(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <extracomment>The solver&apos;s playback, paused by this item.</extracomment>
        <translation>暂停(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Continue</source>
        <extracomment>The solver&apos;s paused playback goes on.</extracomment>
        <translation>继续(&amp;C)</translation>
    </message>
    <message>
        <source>Are you sure you want to change the grid for which best time is stored?<byte value="xd"/>WARNING: Best time will be restored.</source>
        <translation>确定要更改保存最佳时间的方块数吗？<byte value="xd"/>警告：最佳时间将被重置。</translation>
    </message>
    <message>
        <source>Best Time Settings</source>
        <translation>最佳时间设置</translation>
    </message>
    <message>
        <source>How many tiles? (%1 to %2)</source>
        <translation>要多少个方块？（%1 到 %2）</translation>
    </message>
    <message>
        <source>Best Time</source>
        <translation>最佳时间</translation>
    </message>
    <message>
        <source>What&apos;s your name?</source>
        <translation>请输入你的名字：</translation>
    </message>
    <message>
        <source>Guest</source>
        <extracomment>The name offered for the best-time table until the player types theirs.</extracomment>
        <translation>游客</translation>
    </message>
    <message>
        <source>Any comments you&apos;d like to store?</source>
        <translation>想留下什么备注吗？</translation>
    </message>
    <message numerus="yes">
        <source> out of %n moves</source>
        <extracomment>Follows the count of moves played so far: &quot;12 out of 40 moves&quot;.</extracomment>
        <translation>
            <numerusform> / %n 步</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>solved in %n moves</source>
        <translation>
            <numerusform>已求解，共 %n 步</numerusform>
        </translation>
    </message>
    <message>
        <source>Grid Settings</source>
        <translation>网格设置</translation>
    </message>
    <message>
        <source>How many lines? (2 to %1)</source>
        <translation>要多少行？（2 到 %1）</translation>
    </message>
    <message>
        <source>How many columns? (2 to %1)</source>
        <translation>要多少列？（2 到 %1）</translation>
    </message>
    <message>
        <source>Mix the board and start the clock; press again to pause</source>
        <translation>打乱盘面并开始计时；再按一次暂停</translation>
    </message>
    <message>
        <source>Speed:  max</source>
        <extracomment>The speed bar&apos;s fast end, left of the bar; &quot;max&quot; is the top speed.</extracomment>
        <translation>速度:  快</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>速度</translation>
    </message>
    <message>
        <source>The left end is fastest, the right end slowest</source>
        <translation>左端最快，右端最慢</translation>
    </message>
    <message>
        <source>How fast a tile slides: fastest at the left, slowest at the right</source>
        <translation>方块滑动的快慢：左端最快，右端最慢</translation>
    </message>
    <message>
        <source>min</source>
        <extracomment>The speed bar&apos;s slow end, right of the bar.</extracomment>
        <translation>慢</translation>
    </message>
    <message>
        <source>Best Time is stored</source>
        <translation>已有最佳时间记录</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>盘面</translation>
    </message>
    <message>
        <source>Click a tile next to the gap, or use the arrow keys</source>
        <translation>单击空位旁边的方块，或使用方向键</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>新建(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>工具(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Mix again</source>
        <translation>重新打乱(&amp;M)</translation>
    </message>
    <message>
        <source>Show &amp;Image</source>
        <translation>显示图片(&amp;I)</translation>
    </message>
    <message>
        <source>Show &amp;Best Time</source>
        <translation>显示最佳时间(&amp;B)</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>选项(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Source</source>
        <translation>来源(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>文件(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Numbers</source>
        <translation>数字(&amp;N)</translation>
    </message>
    <message>
        <source>Image&apos;s &amp;File</source>
        <translation>图片文件(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Grid</source>
        <translation>网格(&amp;G)</translation>
    </message>
    <message>
        <source>&amp;Best Time</source>
        <translation>最佳时间(&amp;B)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>帮助(&amp;H)</translation>
    </message>
    <message>
        <source>How to &amp;Play</source>
        <translation>玩法(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>关于(&amp;A)</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>退出(&amp;X)</translation>
    </message>
</context>
<context>
    <name>quilmo::PictureDialog</name>
    <message>
        <source>JPEG Image File (*.jpg; *.jpeg); Bitmaps (*.bmp)</source>
        <extracomment>The file dialog&apos;s one file type; keep the patterns in parentheses as they are.</extracomment>
        <translation>JPEG 图片文件 (*.jpg; *.jpeg); 位图 (*.bmp)</translation>
    </message>
    <message>
        <source>No preview</source>
        <translation>无预览</translation>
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
        <translation>完整图片</translation>
    </message>
</context>
<context>
    <name>quilmo::SingleGame</name>
    <message>
        <source>quilmo is already running on the settings and best times in %1, but it cannot be reached to come to the front. Switch to that game, or end it and start quilmo again.</source>
        <translation>quilmo 已在使用 %1 中的设置和最佳时间运行，但无法联系到它以将其切换到前台。请切换到该游戏，或将其退出后重新启动 quilmo。</translation>
    </message>
</context>
</TS>
