<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>Error</name>
    <message>
        <source>The damaged best-time file could not be kept as %1: %2</source>
        <extracomment>%1 is the copy&apos;s file name, %2 why it could not be made.</extracomment>
        <translation>破損したベストタイムのファイルを %1 として残せませんでした: %2</translation>
    </message>
    <message>
        <source>Cannot open file %1</source>
        <extracomment>%1 is the picture&apos;s path.</extracomment>
        <translation>ファイルを開けません: %1</translation>
    </message>
    <message>
        <source>JPEG error #%1</source>
        <extracomment>%1 is the JPEG library&apos;s message number.</extracomment>
        <translation>JPEG エラー #%1</translation>
    </message>
    <message>
        <source>Bitmap image is not valid</source>
        <translation>ビットマップ画像が正しくありません</translation>
    </message>
    <message>
        <source>The picture is too small for a grid of this size</source>
        <translation>画像が小さすぎて、この大きさのマス目に分けられません</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>ファイルが見つかりません</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation>開いているファイルが多すぎます</translation>
    </message>
    <message>
        <source>File access denied</source>
        <translation>ファイルへのアクセスが拒否されました</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>ディスクがいっぱいです</translation>
    </message>
    <message>
        <source>I/O error %1</source>
        <extracomment>%1 is the system&apos;s error number.</extracomment>
        <translation>入出力エラー %1</translation>
    </message>
    <message>
        <source>Invalid filename</source>
        <translation>ファイル名が正しくありません</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <extracomment>%1 is a line of a file, as it stands there.</extracomment>
        <translation>「%1」は正しい整数値ではありません</translation>
    </message>
    <message>
        <source>%1 holds the new content, followed by %2 bytes of the old that could not be cut off: %3</source>
        <extracomment>%1 is the file&apos;s path, %2 a number of bytes, %3 why they could not be cut off.</extracomment>
        <translation>%1 に新しい内容を書き込みましたが、その後ろに残った古い内容 %2 バイトを切り捨てられませんでした: %3</translation>
    </message>
    <message>
        <source>%1 holds the new content in full, but the disk did not confirm it: %2</source>
        <extracomment>%1 is the file&apos;s path, %2 why the disk did not confirm the write.</extracomment>
        <translation>%1 に新しい内容をすべて書き込みましたが、ディスクが書き込みを確認しませんでした: %2</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid time</source>
        <extracomment>%1 is a line of the best-time file, as it stands there.</extracomment>
        <translation>「%1」は正しいタイムではありません</translation>
    </message>
    <message>
        <source>Unexpected error</source>
        <translation>予期しないエラー</translation>
    </message>
</context>
<context>
    <name>Finish</name>
    <message>
        <source>CONGRATULATIONS!<byte value="xd"/>Best Time for this grid!<byte value="xd"/><byte value="xd"/>Time: %1</source>
        <extracomment>%1 is the time the game took, as the clock shows it.</extracomment>
        <translation>おめでとうございます!<byte value="xd"/>このタイル数のベストタイムです!<byte value="xd"/><byte value="xd"/>タイム: %1</translation>
    </message>
    <message>
        <source>Well done!<byte value="xd"/><byte value="xd"/>Time: %1</source>
        <extracomment>%1 is the time the game took, as the clock shows it.</extracomment>
        <translation>よくできました!<byte value="xd"/><byte value="xd"/>タイム: %1</translation>
    </message>
</context>
<context>
    <name>Launcher</name>
    <message>
        <source>quilmo cannot tell where your home folder is, because HOME is not set.</source>
        <translation>HOME が設定されていないため、quilmo はホーム フォルダーの場所がわかりません。</translation>
    </message>
    <message>
        <source>quilmo cannot make the folder %1 for its settings and best times: %2.</source>
        <extracomment>%1 is the folder, %2 the system&apos;s reason.</extracomment>
        <translation>quilmo は設定とベストタイムを保存するフォルダー %1 を作成できません: %2。</translation>
    </message>
    <message>
        <source>quilmo cannot keep its settings and best times in %1, because it is not a folder.</source>
        <translation>%1 はフォルダーではないため、quilmo は設定とベストタイムをそこに保存できません。</translation>
    </message>
    <message>
        <source>quilmo cannot keep its settings and best times in %1: %2.</source>
        <extracomment>%1 is the folder, %2 the system&apos;s reason.</extracomment>
        <translation>quilmo は設定とベストタイムを %1 に保存できません: %2。</translation>
    </message>
    <message>
        <source>quilmo cannot write %1: %2.</source>
        <extracomment>%1 is the file, %2 the system&apos;s reason.</extracomment>
        <translation>quilmo は %1 に書き込めません: %2。</translation>
    </message>
    <message>
        <source>quilmo cannot tell which folder it was started in: %1.</source>
        <extracomment>%1 is the system&apos;s reason.</extracomment>
        <translation>quilmo は起動されたフォルダーがわかりません: %1。</translation>
    </message>
    <message>
        <source>quilmo cannot open the picture %1: %2.</source>
        <extracomment>%1 is the picture&apos;s path, %2 the system&apos;s reason.</extracomment>
        <translation>quilmo は画像 %1 を開けません: %2。</translation>
    </message>
    <message>
        <source>quilmo cannot open the picture %1, because it is not a file.</source>
        <translation>%1 はファイルではないため、quilmo はこの画像を開けません。</translation>
    </message>
    <message>
        <source>quilmo cannot find the game, because it cannot tell where it lies itself.</source>
        <translation>quilmo は自分自身の場所がわからないため、ゲーム本体を見つけられません。</translation>
    </message>
    <message>
        <source>quilmo takes at most one picture file, and was given %1.</source>
        <extracomment>%1 is how many pictures were named.</extracomment>
        <translation>quilmo に指定できる画像ファイルは 1 つまでですが、%1 個指定されました。</translation>
    </message>
    <message>
        <source>quilmo cannot enter the folder %1: %2.</source>
        <extracomment>%1 is the folder, %2 the system&apos;s reason.</extracomment>
        <translation>quilmo はフォルダー %1 に移動できません: %2。</translation>
    </message>
    <message>
        <source>quilmo cannot start the game %1: %2.</source>
        <extracomment>%1 is the game&apos;s path, %2 the system&apos;s reason.</extracomment>
        <translation>quilmo はゲーム %1 を起動できません: %2。</translation>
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
        <translation>使い方: quilmo [画像]
画像のスライドパズルです。JPEG または BMP の画像を指定すると、ゲームは
「オプション &gt; 画像ファイル」と同じようにその画像を開きます。ゲームがすでに
実行中の場合は、そのゲームが前面に出てその画像を開きます。

  --help     このヘルプを表示して終了します
  --version  バージョンを表示して終了します
</translation>
    </message>
    <message>
        <source>quilmo: unknown option &apos;%1&apos;
Try &apos;quilmo --help&apos; for more information.
</source>
        <extracomment>%1 is the option as given.</extracomment>
        <translation>quilmo: 不明なオプション &apos;%1&apos;
詳しくは &apos;quilmo --help&apos; を実行してください。
</translation>
    </message>
</context>
<context>
    <name>PictureName</name>
    <message>
        <source>quilmo cannot open a picture without a name.</source>
        <translation>quilmo は名前のない画像を開けません。</translation>
    </message>
    <message>
        <source>quilmo cannot open this picture, because its name ends with a folder and names no file.</source>
        <translation>この画像の名前はフォルダーで終わっていてファイルを指していないため、quilmo は開けません。</translation>
    </message>
    <message>
        <source>quilmo cannot open this picture, because its name holds a line break or a Ctrl+Z character, which the settings file cannot keep.</source>
        <translation>この画像の名前には設定ファイルに保存できない改行または Ctrl+Z 文字が含まれているため、quilmo は開けません。</translation>
    </message>
    <message>
        <source>quilmo cannot open this picture, because its name holds a NUL character, which no file name can hold.</source>
        <translation>この画像の名前にはファイル名に使えない NUL 文字が含まれているため、quilmo は開けません。</translation>
    </message>
</context>
<context>
    <name>Speech</name>
    <message>
        <source>%1, row %2, column %3</source>
        <translation>%1、%2 行目、%3 列目</translation>
    </message>
    <message>
        <source>%1, in place, row %2, column %3</source>
        <translation>%1、正しい位置、%2 行目、%3 列目</translation>
    </message>
    <message>
        <source>Gap, row %1, column %2</source>
        <translation>空きマス、%1 行目、%2 列目</translation>
    </message>
    <message>
        <source>gap</source>
        <extracomment>The empty cell, as a row or a column is read out.</extracomment>
        <translation>空きマス</translation>
    </message>
    <message>
        <source>, </source>
        <extracomment>Between two cells of a row or a column read out.</extracomment>
        <translation>、</translation>
    </message>
    <message>
        <source>Row %1: %2.</source>
        <extracomment>%1 is the row&apos;s number, %2 its cells.</extracomment>
        <translation>%1 行目: %2</translation>
    </message>
    <message>
        <source> </source>
        <extracomment>Between two rows of the board read out.</extracomment>
        <translation>。</translation>
    </message>
    <message>
        <source>Column %1: %2.</source>
        <extracomment>%1 is the column&apos;s number, %2 its cells.</extracomment>
        <translation>%1 列目: %2。</translation>
    </message>
    <message>
        <source>Edge at the left. %1</source>
        <translation>左端です。%1</translation>
    </message>
    <message>
        <source>Edge at the right. %1</source>
        <translation>右端です。%1</translation>
    </message>
    <message>
        <source>Edge at the top. %1</source>
        <translation>上端です。%1</translation>
    </message>
    <message>
        <source>Edge at the bottom. %1</source>
        <translation>下端です。%1</translation>
    </message>
    <message>
        <source>No timed game is running.</source>
        <translation>タイムを計っているゲームはありません。</translation>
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
        <translation>%1、停止中。</translation>
    </message>
    <message>
        <source>The gap itself cannot slide.</source>
        <translation>空きマスそのものはスライドできません。</translation>
    </message>
    <message>
        <source>%1 is not next to the gap.</source>
        <extracomment>%1 is the tile&apos;s number.</extracomment>
        <translation>%1 は空きマスの隣にありません。</translation>
    </message>
    <message>
        <source>There is no tile %1.</source>
        <extracomment>%1 is the number typed.</extracomment>
        <translation>タイル %1 はありません。</translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <translation>
            <numerusform>%n 分</numerusform>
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
        <translation>バージョン情報</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>バージョン %1</translation>
    </message>
    <message>
        <source>Copyright © Quilmo team</source>
        <translation>Copyright © Quilmo チーム</translation>
    </message>
    <message>
        <source>The Quilmo developers</source>
        <translation>Quilmo 開発者一同</translation>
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
        <translation>ベストタイム</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Number of Tiles in the grid</source>
        <translation>タイル数</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>コメント</translation>
    </message>
    <message>
        <source>Please click on a grid&apos;s tiles number to change it...</source>
        <translation>変更するタイル数をクリックしてください...</translation>
    </message>
</context>
<context>
    <name>quilmo::Board</name>
    <message>
        <source>%1 moved left. %2 of %3 tiles in place.</source>
        <translation>%1 が左へ移動しました。%3 枚中 %2 枚が正しい位置にあります。</translation>
    </message>
    <message>
        <source>%1 moved right. %2 of %3 tiles in place.</source>
        <translation>%1 が右へ移動しました。%3 枚中 %2 枚が正しい位置にあります。</translation>
    </message>
    <message>
        <source>%1 moved up. %2 of %3 tiles in place.</source>
        <translation>%1 が上へ移動しました。%3 枚中 %2 枚が正しい位置にあります。</translation>
    </message>
    <message>
        <source>%1 moved down. %2 of %3 tiles in place.</source>
        <translation>%1 が下へ移動しました。%3 枚中 %2 枚が正しい位置にあります。</translation>
    </message>
    <message>
        <source>Gap</source>
        <extracomment>A board cell&apos;s name: the empty cell the tiles slide into.</extracomment>
        <translation>空きマス</translation>
    </message>
    <message>
        <source>%1, in place</source>
        <extracomment>A board cell&apos;s name: the tile&apos;s number, when the tile is on its own cell.</extracomment>
        <translation>%1、正しい位置</translation>
    </message>
    <message>
        <source>%1 rows by %2 columns, %3 of %4 tiles in place. The arrow keys slide the tile next to the gap into it, as a click on that tile does.</source>
        <translation>%1 行 × %2 列、%4 枚中 %3 枚が正しい位置にあります。矢印キーで、空きマスの隣のタイルを空きマスへスライドします（そのタイルをクリックしたときと同じです）。</translation>
    </message>
</context>
<context>
    <name>quilmo::Dialogs</name>
    <message>
        <source>Information</source>
        <translation>情報</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>確認</translation>
    </message>
</context>
<context>
    <name>quilmo::HelpWindow</name>
    <message>
        <source>How to Play</source>
        <translation>遊び方</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>The picture is cut into tiles, and one cell, the gap, is empty. Slide the tiles back until the picture is whole. Only a tile next to the gap (above, below, left or right of it) can move, and it moves into the gap.</source>
        <translation>画像はタイルに分けられていて、1 つのマス（空きマス）だけが空いています。タイルをスライドさせて、画像を元どおりにしてください。動かせるのは空きマスの隣（上下左右）にあるタイルだけで、そのタイルは空きマスへ移動します。</translation>
    </message>
    <message>
        <source>Moving tiles</source>
        <translation>タイルの動かし方</translation>
    </message>
    <message>
        <source>Click a tile next to the gap (any mouse button).</source>
        <translation>空きマスの隣のタイルをクリックします（どのマウスボタンでもかまいません）。</translation>
    </message>
    <message>
        <source>Or use the arrow keys while the board has the keyboard (it has a frame round it then): Left slides the tile right of the gap to the left, Right the tile left of it to the right, Up the tile below it up, Down the tile above it down.</source>
        <translation>盤面にキーボード フォーカスがあるとき（盤面が枠で囲まれます）は、矢印キーも使えます。← キーは空きマスの右のタイルを左へ、→ キーは左のタイルを右へ、↑ キーは下のタイルを上へ、↓ キーは上のタイルを下へ動かします。</translation>
    </message>
    <message>
        <source>The speed bar sets how fast a tile slides: fastest at &lt;b&gt;max&lt;/b&gt;, on the left, slowest at &lt;b&gt;min&lt;/b&gt;. While the speed bar has the keyboard, the arrow keys change the speed instead.</source>
        <translation>速度バーでタイルがスライドする速さを設定します。左端の &lt;b&gt;速&lt;/b&gt; で最も速く、右端の &lt;b&gt;遅&lt;/b&gt; で最も遅くなります。速度バーにキーボード フォーカスがあるときは、矢印キーで速度が変わります。</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>キー操作</translation>
    </message>
    <message>
        <source>Tab goes from the speed bar to Start and to the board.</source>
        <translation>Tab キーで、速度バー、開始ボタン、盤面の順に移動します。</translation>
    </message>
    <message>
        <source>Space presses Start when it has the keyboard; a click on the board gives the board the keyboard.</source>
        <translation>開始ボタンにキーボード フォーカスがあるときは、スペースキーで押せます。盤面をクリックすると、盤面にキーボード フォーカスが移ります。</translation>
    </message>
    <message>
        <source>F10 or Alt takes you to the menus; Ctrl+N is New, Ctrl+Q is Exit, F1 is this help. Escape closes this window and the Show Image window.</source>
        <translation>F10 キーまたは Alt キーでメニューに移動します。Ctrl+N で「新規」、Ctrl+Q で「終了」、F1 キーでこのヘルプを表示します。Esc キーで、このウィンドウと「画像を表示」のウィンドウを閉じます。</translation>
    </message>
    <message>
        <source>With a screen reader</source>
        <translation>スクリーン リーダーを使う場合</translation>
    </message>
    <message>
        <source>The board is a table of cells, each named by its tile&apos;s number (&quot;in place&quot; when the tile is home) or &quot;Gap&quot;; after each move the screen reader says what moved and how many tiles are in place. While the board has the keyboard, a reading cursor walks the board without moving a tile:</source>
        <translation>盤面はマスの表で、各マスはタイルの番号（タイルが正しい位置にあるときは「正しい位置」付き）か「空きマス」で読み上げられます。タイルが動くたびに、スクリーン リーダーは何が動いたかと、正しい位置にあるタイルの数を読み上げます。盤面にキーボード フォーカスがあるときは、読み上げカーソルでタイルを動かさずに盤面を見て回れます:</translation>
    </message>
    <message>
        <source>Shift+arrow keys move the reading cursor one cell and say the cell: its tile or the gap, and its row and column. Home puts it on the gap.</source>
        <translation>Shift+矢印キーで読み上げカーソルを 1 マス動かし、そのマスのタイル（または空きマス）と、行と列を読み上げます。Home キーで読み上げカーソルを空きマスに置きます。</translation>
    </message>
    <message>
        <source>Space or Enter slides the tile under the reading cursor when it is next to the gap, as a click on it does, and otherwise says why nothing moved.</source>
        <translation>スペースキーまたは Enter キーを押すと、読み上げカーソルの位置のタイルが空きマスの隣にあれば、クリックしたときと同じようにスライドします。隣になければ、動かない理由を読み上げます。</translation>
    </message>
    <message>
        <source>R reads the whole board row by row, C the reading cursor&apos;s column, T the clock.</source>
        <translation>R キーで盤面全体を 1 行ずつ、C キーで読み上げカーソルのある列を、T キーでタイマーを読み上げます。</translation>
    </message>
    <message>
        <source>Type a tile&apos;s number and press Enter within two seconds: the reading cursor goes to that tile and says where it is.</source>
        <translation>タイルの番号を入力して 2 秒以内に Enter キーを押すと、読み上げカーソルがそのタイルに移り、その位置を読み上げます。</translation>
    </message>
    <message>
        <source>The plain arrow keys slide tiles as always, and the reading cursor goes back to the gap. Its cell has a frame round it only while you walk it.</source>
        <translation>矢印キーだけを押すと、いつもどおりタイルがスライドし、読み上げカーソルは空きマスに戻ります。読み上げカーソルのマスが枠で囲まれるのは、カーソルを動かしている間だけです。</translation>
    </message>
    <message>
        <source>F10 or Alt opens the menu bar on its first menu; Left and Right go round the menu bar; Alt with a menu&apos;s underlined letter opens that menu. Escape closes About and the table of best times.</source>
        <translation>F10 キーまたは Alt キーで、メニュー バーの最初のメニューが開きます。← キーと → キーでメニュー バーを順に移動します。Alt キーとメニューの下線付きの文字を押すと、そのメニューが開きます。Esc キーで「バージョン情報」とベストタイムの表を閉じます。</translation>
    </message>
    <message>
        <source>In this window the arrow keys move a caret through the text, so the screen reader&apos;s own keys read it line by line, word by word or letter by letter.</source>
        <translation>このウィンドウでは矢印キーでテキスト内のキャレットが動くので、スクリーン リーダー自身のキー操作で、1 行ずつ、1 単語ずつ、1 文字ずつ読み上げられます。</translation>
    </message>
    <message>
        <source>The clock</source>
        <translation>タイマー</translation>
    </message>
    <message>
        <source>&lt;b&gt;Start&lt;/b&gt; mixes the board and starts a timed game; the board then has the keyboard. The clock runs on the Start button, in minutes and seconds. Press Start again to pause: the game goes to the task bar and the clock stops until you bring the window back. Moves made without pressing Start are not timed.</source>
        <translation>&lt;b&gt;開始&lt;/b&gt; を押すと盤面が混ざり、タイムを計るゲームが始まります。そのあと盤面にキーボード フォーカスが移ります。タイマーは開始ボタンの上に分と秒で表示されます。もう一度開始ボタンを押すと一時停止します。ゲームはタスク バーに入り、ウィンドウを元に戻すまでタイマーは止まります。開始ボタンを押さずに動かした分は計時されません。</translation>
    </message>
    <message>
        <source>Best times</source>
        <translation>ベストタイム</translation>
    </message>
    <message>
        <source>When the picture of a timed game is whole, the clock stops, the white of the picture turns grey and the board takes no more moves until you choose New. The game keeps one best time for each of three numbers of tiles (at first 9, 16 and 25). A game at least as fast as the best time for its number of tiles is a new best time: the game asks for your name and a comment and shows the table of best times. &lt;b&gt;Tools &amp;gt; Show Best Time&lt;/b&gt; shows the table; &lt;b&gt;Options &amp;gt; Best Time&lt;/b&gt; chooses the numbers of tiles: press a number, confirm, and enter 4 to 900; that slot then starts empty.</source>
        <translation>タイムを計っているゲームで画像が完成すると、タイマーが止まり、画像の白い部分が灰色になって、「新規」を選ぶまで盤面は動かせなくなります。ベストタイムは 3 種類のタイル数（最初は 9、16、25）ごとに 1 つずつ記録されます。そのタイル数のベストタイムと同じか、より速いタイムなら新しいベストタイムです。名前とコメントを尋ねられ、ベストタイムの表が表示されます。&lt;b&gt;ツール &amp;gt; ベストタイムを表示&lt;/b&gt; で表を表示します。&lt;b&gt;オプション &amp;gt; ベストタイム&lt;/b&gt; ではタイル数を選べます。タイル数を押して確認し、4～900 の数を入力してください。その欄は空の状態から始まります。</translation>
    </message>
    <message>
        <source>Grid, pictures and the whole picture</source>
        <translation>マス目、画像、画像全体</translation>
    </message>
    <message>
        <source>&lt;b&gt;Options &amp;gt; Grid&lt;/b&gt; asks for the number of rows, then of columns, 2 to 30 each, and starts a fresh board.</source>
        <translation>&lt;b&gt;オプション &amp;gt; マス目&lt;/b&gt; では、行数と列数（それぞれ 2～30）を順に尋ね、新しい盤面で始めます。</translation>
    </message>
    <message>
        <source>&lt;b&gt;Options &amp;gt; Source&lt;/b&gt; chooses between a picture file and numbered tiles. &lt;b&gt;Options &amp;gt; Image&apos;s File&lt;/b&gt; chooses a JPEG or BMP picture; you can also drop one on the window.</source>
        <translation>&lt;b&gt;オプション &amp;gt; 素材&lt;/b&gt; では、画像ファイルと番号付きのタイルのどちらを使うかを選びます。&lt;b&gt;オプション &amp;gt; 画像ファイル&lt;/b&gt; で JPEG または BMP の画像を選びます。画像をウィンドウにドロップすることもできます。</translation>
    </message>
    <message>
        <source>&lt;b&gt;Tools &amp;gt; Show Image&lt;/b&gt; shows the whole picture in a window beside the board.</source>
        <translation>&lt;b&gt;ツール &amp;gt; 画像を表示&lt;/b&gt; で、盤面の横のウィンドウに画像全体を表示します。</translation>
    </message>
    <message>
        <source>&lt;b&gt;Tools &amp;gt; Mix again&lt;/b&gt; mixes the board again and ends a timed game without a result. &lt;b&gt;New&lt;/b&gt; starts over with a whole picture.</source>
        <translation>&lt;b&gt;ツール &amp;gt; もう一度混ぜる&lt;/b&gt; で盤面をもう一度混ぜます。タイムを計っているゲームは記録なしで終わります。&lt;b&gt;新規&lt;/b&gt; で、完成した画像からやり直します。</translation>
    </message>
    <message>
        <source>Solve</source>
        <translation>自動で解く</translation>
    </message>
    <message>
        <source>&lt;b&gt;Tools &amp;gt; Solve&lt;/b&gt; solves the board move by move and ends a timed game without a result. While it plays, the same item reads &lt;b&gt;Pause&lt;/b&gt;, and then &lt;b&gt;Continue&lt;/b&gt;. The board takes no moves during a solve; &lt;b&gt;New&lt;/b&gt; stops it.</source>
        <translation>&lt;b&gt;ツール &amp;gt; 自動で解く&lt;/b&gt; で、盤面を 1 手ずつ解いていきます。タイムを計っているゲームは記録なしで終わります。解いている間、同じ項目は &lt;b&gt;一時停止&lt;/b&gt; になり、一時停止すると &lt;b&gt;再開&lt;/b&gt; になります。自動で解いている間は盤面を動かせません。&lt;b&gt;新規&lt;/b&gt; で止まります。</translation>
    </message>
    <message>
        <source>Your files</source>
        <translation>データファイル</translation>
    </message>
    <message>
        <source>The game keeps your settings in &lt;tt&gt;quilmo.dat&lt;/tt&gt; (written when the game ends) and the best times in &lt;tt&gt;hs.dat&lt;/tt&gt;, in the folder %1</source>
        <translation>設定は &lt;tt&gt;quilmo.dat&lt;/tt&gt;（ゲームの終了時に書き込まれます）に、ベストタイムは &lt;tt&gt;hs.dat&lt;/tt&gt; に保存されます。保存先のフォルダー: %1</translation>
    </message>
</context>
<context>
    <name>quilmo::Main</name>
    <message>
        <source>quilmo: %1 needs the text to show</source>
        <translation>quilmo: %1 には表示するテキストが必要です</translation>
    </message>
    <message>
        <source>quilmo is a desktop game and needs a graphical display; none was found (DISPLAY is not set).</source>
        <translation>quilmo はデスクトップ ゲームなのでグラフィカル ディスプレイが必要ですが、見つかりませんでした (DISPLAY が設定されていません)。</translation>
    </message>
</context>
<context>
    <name>quilmo::MainWindow</name>
    <message>
        <source>Board of %1 rows and %2 columns</source>
        <translation>%1 行 %2 列の盤面</translation>
    </message>
    <message>
        <source>Start</source>
        <extracomment>The button that starts a timed game; it then shows the clock.</extracomment>
        <translation>開始</translation>
    </message>
    <message>
        <source>&amp;Solve</source>
        <translation>自動で解く(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <extracomment>The solver&apos;s playback, paused by this item.</extracomment>
        <translation>一時停止(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Continue</source>
        <extracomment>The solver&apos;s paused playback goes on.</extracomment>
        <translation>再開(&amp;C)</translation>
    </message>
    <message>
        <source>Are you sure you want to change the grid for which best time is stored?<byte value="xd"/>WARNING: Best time will be restored.</source>
        <translation>ベストタイムを記録するタイル数を変更してもよろしいですか?<byte value="xd"/>警告: ベストタイムはリセットされます。</translation>
    </message>
    <message>
        <source>Best Time Settings</source>
        <translation>ベストタイムの設定</translation>
    </message>
    <message>
        <source>How many tiles? (%1 to %2)</source>
        <translation>タイルは何枚にしますか? (%1～%2)</translation>
    </message>
    <message>
        <source>Best Time</source>
        <translation>ベストタイム</translation>
    </message>
    <message>
        <source>What&apos;s your name?</source>
        <translation>名前を入力してください:</translation>
    </message>
    <message>
        <source>Guest</source>
        <extracomment>The name offered for the best-time table until the player types theirs.</extracomment>
        <translation>ゲスト</translation>
    </message>
    <message>
        <source>Any comments you&apos;d like to store?</source>
        <translation>コメントがあれば入力してください:</translation>
    </message>
    <message numerus="yes">
        <source> out of %n moves</source>
        <extracomment>Follows the count of moves played so far: &quot;12 out of 40 moves&quot;.</extracomment>
        <translation>
            <numerusform> / %n 手</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>solved in %n moves</source>
        <translation>
            <numerusform>%n 手で解きました</numerusform>
        </translation>
    </message>
    <message>
        <source>Grid Settings</source>
        <translation>マス目の設定</translation>
    </message>
    <message>
        <source>How many lines? (2 to %1)</source>
        <translation>何行にしますか? (2～%1)</translation>
    </message>
    <message>
        <source>How many columns? (2 to %1)</source>
        <translation>何列にしますか? (2～%1)</translation>
    </message>
    <message>
        <source>Mix the board and start the clock; press again to pause</source>
        <translation>盤面を混ぜてタイマーを開始します。もう一度押すと一時停止します</translation>
    </message>
    <message>
        <source>Speed:  max</source>
        <extracomment>The speed bar&apos;s fast end, left of the bar; &quot;max&quot; is the top speed.</extracomment>
        <translation>速度:  速</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>速度</translation>
    </message>
    <message>
        <source>The left end is fastest, the right end slowest</source>
        <translation>左端が最も速く、右端が最も遅くなります</translation>
    </message>
    <message>
        <source>How fast a tile slides: fastest at the left, slowest at the right</source>
        <translation>タイルがスライドする速さ: 左端が最も速く、右端が最も遅くなります</translation>
    </message>
    <message>
        <source>min</source>
        <extracomment>The speed bar&apos;s slow end, right of the bar.</extracomment>
        <translation>遅</translation>
    </message>
    <message>
        <source>Best Time is stored</source>
        <translation>ベストタイムが記録されています</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>盤面</translation>
    </message>
    <message>
        <source>Click a tile next to the gap, or use the arrow keys</source>
        <translation>空きマスの隣のタイルをクリックするか、矢印キーを使います</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>新規(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>ツール(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Mix again</source>
        <translation>もう一度混ぜる(&amp;M)</translation>
    </message>
    <message>
        <source>Show &amp;Image</source>
        <translation>画像を表示(&amp;I)</translation>
    </message>
    <message>
        <source>Show &amp;Best Time</source>
        <translation>ベストタイムを表示(&amp;B)</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>オプション(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Source</source>
        <translation>素材(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>ファイル(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Numbers</source>
        <translation>数字(&amp;N)</translation>
    </message>
    <message>
        <source>Image&apos;s &amp;File</source>
        <translation>画像ファイル(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Grid</source>
        <translation>マス目(&amp;G)</translation>
    </message>
    <message>
        <source>&amp;Best Time</source>
        <translation>ベストタイム(&amp;B)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>ヘルプ(&amp;H)</translation>
    </message>
    <message>
        <source>How to &amp;Play</source>
        <translation>遊び方(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>バージョン情報(&amp;A)</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>終了(&amp;X)</translation>
    </message>
</context>
<context>
    <name>quilmo::PictureDialog</name>
    <message>
        <source>JPEG Image File (*.jpg; *.jpeg); Bitmaps (*.bmp)</source>
        <extracomment>The file dialog&apos;s one file type; keep the patterns in parentheses as they are.</extracomment>
        <translation>JPEG 画像ファイル (*.jpg; *.jpeg); ビットマップ (*.bmp)</translation>
    </message>
    <message>
        <source>No preview</source>
        <translation>プレビューなし</translation>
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
        <translation>画像全体</translation>
    </message>
</context>
<context>
    <name>quilmo::SingleGame</name>
    <message>
        <source>quilmo is already running on the settings and best times in %1, but it cannot be reached to come to the front. Switch to that game, or end it and start quilmo again.</source>
        <translation>quilmo は %1 にある設定とベストタイムを使ってすでに実行中ですが、応答がないため前面に表示できません。そのゲームに切り替えるか、終了してから quilmo を起動し直してください。</translation>
    </message>
</context>
</TS>
