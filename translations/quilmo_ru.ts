<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>Error</name>
    <message>
        <source>The damaged best-time file could not be kept as %1: %2</source>
        <extracomment>%1 is the copy&apos;s file name, %2 why it could not be made.</extracomment>
        <translation>Не удалось сохранить копию повреждённого файла лучшего времени под именем %1: %2</translation>
    </message>
    <message>
        <source>Cannot open file %1</source>
        <extracomment>%1 is the picture&apos;s path.</extracomment>
        <translation>Не удаётся открыть файл %1</translation>
    </message>
    <message>
        <source>JPEG error #%1</source>
        <extracomment>%1 is the JPEG library&apos;s message number.</extracomment>
        <translation>Ошибка JPEG № %1</translation>
    </message>
    <message>
        <source>Bitmap image is not valid</source>
        <translation>Недопустимый точечный рисунок</translation>
    </message>
    <message>
        <source>The picture is too small for a grid of this size</source>
        <translation>Картинка слишком мала для сетки такого размера</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>Файл не найден</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation>Слишком много открытых файлов</translation>
    </message>
    <message>
        <source>File access denied</source>
        <translation>Доступ к файлу запрещён</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>Диск заполнен</translation>
    </message>
    <message>
        <source>I/O error %1</source>
        <extracomment>%1 is the system&apos;s error number.</extracomment>
        <translation>Ошибка ввода-вывода %1</translation>
    </message>
    <message>
        <source>Invalid filename</source>
        <translation>Недопустимое имя файла</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <extracomment>%1 is a line of a file, as it stands there.</extracomment>
        <translation>«%1» не является допустимым целым числом</translation>
    </message>
    <message>
        <source>%1 holds the new content, followed by %2 bytes of the old that could not be cut off: %3</source>
        <extracomment>%1 is the file&apos;s path, %2 a number of bytes, %3 why they could not be cut off.</extracomment>
        <translation>Файл %1 содержит новые данные, а за ними — остаток старых, который не удалось отрезать (байт: %2): %3</translation>
    </message>
    <message>
        <source>%1 holds the new content in full, but the disk did not confirm it: %2</source>
        <extracomment>%1 is the file&apos;s path, %2 why the disk did not confirm the write.</extracomment>
        <translation>Файл %1 содержит новые данные полностью, но диск не подтвердил запись: %2</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid time</source>
        <extracomment>%1 is a line of the best-time file, as it stands there.</extracomment>
        <translation>«%1» не является допустимым значением времени</translation>
    </message>
    <message>
        <source>Unexpected error</source>
        <translation>Непредвиденная ошибка</translation>
    </message>
</context>
<context>
    <name>Finish</name>
    <message>
        <source>CONGRATULATIONS!<byte value="xd"/>Best Time for this grid!<byte value="xd"/><byte value="xd"/>Time: %1</source>
        <extracomment>%1 is the time the game took, as the clock shows it.</extracomment>
        <translation>ПОЗДРАВЛЯЕМ!<byte value="xd"/>Лучшее время для этой сетки!<byte value="xd"/><byte value="xd"/>Время: %1</translation>
    </message>
    <message>
        <source>Well done!<byte value="xd"/><byte value="xd"/>Time: %1</source>
        <extracomment>%1 is the time the game took, as the clock shows it.</extracomment>
        <translation>Отлично!<byte value="xd"/><byte value="xd"/>Время: %1</translation>
    </message>
</context>
<context>
    <name>Launcher</name>
    <message>
        <source>quilmo cannot tell where your home folder is, because HOME is not set.</source>
        <translation>Программа quilmo не может определить, где ваша домашняя папка, так как переменная HOME не задана.</translation>
    </message>
    <message>
        <source>quilmo cannot make the folder %1 for its settings and best times: %2.</source>
        <extracomment>%1 is the folder, %2 the system&apos;s reason.</extracomment>
        <translation>Программа quilmo не может создать папку %1 для своих настроек и лучшего времени: %2.</translation>
    </message>
    <message>
        <source>quilmo cannot keep its settings and best times in %1, because it is not a folder.</source>
        <translation>Программа quilmo не может хранить настройки и лучшее время в %1, так как это не папка.</translation>
    </message>
    <message>
        <source>quilmo cannot keep its settings and best times in %1: %2.</source>
        <extracomment>%1 is the folder, %2 the system&apos;s reason.</extracomment>
        <translation>Программа quilmo не может хранить настройки и лучшее время в %1: %2.</translation>
    </message>
    <message>
        <source>quilmo cannot write %1: %2.</source>
        <extracomment>%1 is the file, %2 the system&apos;s reason.</extracomment>
        <translation>Программа quilmo не может записать файл %1: %2.</translation>
    </message>
    <message>
        <source>quilmo cannot tell which folder it was started in: %1.</source>
        <extracomment>%1 is the system&apos;s reason.</extracomment>
        <translation>Программа quilmo не может определить, из какой папки её запустили: %1.</translation>
    </message>
    <message>
        <source>quilmo cannot open the picture %1: %2.</source>
        <extracomment>%1 is the picture&apos;s path, %2 the system&apos;s reason.</extracomment>
        <translation>Программа quilmo не может открыть картинку %1: %2.</translation>
    </message>
    <message>
        <source>quilmo cannot open the picture %1, because it is not a file.</source>
        <translation>Программа quilmo не может открыть картинку %1, так как это не файл.</translation>
    </message>
    <message>
        <source>quilmo cannot find the game, because it cannot tell where it lies itself.</source>
        <translation>Программа quilmo не может найти игру, так как не может определить, где находится сама.</translation>
    </message>
    <message>
        <source>quilmo takes at most one picture file, and was given %1.</source>
        <extracomment>%1 is how many pictures were named.</extracomment>
        <translation>Программа quilmo принимает не больше одного файла картинки, а получила их %1.</translation>
    </message>
    <message>
        <source>quilmo cannot enter the folder %1: %2.</source>
        <extracomment>%1 is the folder, %2 the system&apos;s reason.</extracomment>
        <translation>Программа quilmo не может перейти в папку %1: %2.</translation>
    </message>
    <message>
        <source>quilmo cannot start the game %1: %2.</source>
        <extracomment>%1 is the game&apos;s path, %2 the system&apos;s reason.</extracomment>
        <translation>Программа quilmo не может запустить игру %1: %2.</translation>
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
        <translation>Использование: quilmo [КАРТИНКА]
Головоломка из сдвигаемых фишек картинки. Картинку JPEG или BMP игра открывает
так же, как команда Параметры &gt; Файл картинки; если игра уже запущена, она
выходит на передний план и открывает картинку.

  --help     показать эту справку и выйти
  --version  показать версию и выйти
</translation>
    </message>
    <message>
        <source>quilmo: unknown option &apos;%1&apos;
Try &apos;quilmo --help&apos; for more information.
</source>
        <extracomment>%1 is the option as given.</extracomment>
        <translation>quilmo: неизвестный параметр «%1»
По команде «quilmo --help» можно получить дополнительную информацию.
</translation>
    </message>
</context>
<context>
    <name>PictureName</name>
    <message>
        <source>quilmo cannot open a picture without a name.</source>
        <translation>Программа quilmo не может открыть картинку без имени.</translation>
    </message>
    <message>
        <source>quilmo cannot open this picture, because its name ends with a folder and names no file.</source>
        <translation>Программа quilmo не может открыть эту картинку, так как её имя оканчивается папкой и не указывает ни на какой файл.</translation>
    </message>
    <message>
        <source>quilmo cannot open this picture, because its name holds a line break or a Ctrl+Z character, which the settings file cannot keep.</source>
        <translation>Программа quilmo не может открыть эту картинку, так как её имя содержит перевод строки или символ Ctrl+Z, которые нельзя сохранить в файле настроек.</translation>
    </message>
    <message>
        <source>quilmo cannot open this picture, because its name holds a NUL character, which no file name can hold.</source>
        <translation>Программа quilmo не может открыть эту картинку, так как её имя содержит символ NUL, который не может входить ни в одно имя файла.</translation>
    </message>
</context>
<context>
    <name>Speech</name>
    <message>
        <source>%1, row %2, column %3</source>
        <translation>%1, строка %2, столбец %3</translation>
    </message>
    <message>
        <source>%1, in place, row %2, column %3</source>
        <translation>%1, на месте, строка %2, столбец %3</translation>
    </message>
    <message>
        <source>Gap, row %1, column %2</source>
        <translation>Пустая клетка, строка %1, столбец %2</translation>
    </message>
    <message>
        <source>gap</source>
        <extracomment>The empty cell, as a row or a column is read out.</extracomment>
        <translation>пустая клетка</translation>
    </message>
    <message>
        <source>, </source>
        <extracomment>Between two cells of a row or a column read out.</extracomment>
        <translation>, </translation>
    </message>
    <message>
        <source>Row %1: %2.</source>
        <extracomment>%1 is the row&apos;s number, %2 its cells.</extracomment>
        <translation>Строка %1: %2.</translation>
    </message>
    <message>
        <source> </source>
        <extracomment>Between two rows of the board read out.</extracomment>
        <translation> </translation>
    </message>
    <message>
        <source>Column %1: %2.</source>
        <extracomment>%1 is the column&apos;s number, %2 its cells.</extracomment>
        <translation>Столбец %1: %2.</translation>
    </message>
    <message>
        <source>Edge at the left. %1</source>
        <translation>Левый край. %1</translation>
    </message>
    <message>
        <source>Edge at the right. %1</source>
        <translation>Правый край. %1</translation>
    </message>
    <message>
        <source>Edge at the top. %1</source>
        <translation>Верхний край. %1</translation>
    </message>
    <message>
        <source>Edge at the bottom. %1</source>
        <translation>Нижний край. %1</translation>
    </message>
    <message>
        <source>No timed game is running.</source>
        <translation>Игра на время не идёт.</translation>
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
        <translation>%1, секундомер остановлен.</translation>
    </message>
    <message>
        <source>The gap itself cannot slide.</source>
        <translation>Саму пустую клетку сдвинуть нельзя.</translation>
    </message>
    <message>
        <source>%1 is not next to the gap.</source>
        <extracomment>%1 is the tile&apos;s number.</extracomment>
        <translation>Фишка %1 не рядом с пустой клеткой.</translation>
    </message>
    <message>
        <source>There is no tile %1.</source>
        <extracomment>%1 is the number typed.</extracomment>
        <translation>Фишки %1 нет.</translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <translation>
            <numerusform>%n минута</numerusform>
            <numerusform>%n минуты</numerusform>
            <numerusform>%n минут</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n second(s)</source>
        <translation>
            <numerusform>%n секунда</numerusform>
            <numerusform>%n секунды</numerusform>
            <numerusform>%n секунд</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>quilmo::AboutBox</name>
    <message>
        <source>About</source>
        <translation>О программе</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Версия %1</translation>
    </message>
    <message>
        <source>Copyright © Quilmo team</source>
        <translation>© Команда Quilmo</translation>
    </message>
    <message>
        <source>The Quilmo developers</source>
        <translation>Разработчики Quilmo</translation>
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
        <translation>Лучшее время</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Number of Tiles in the grid</source>
        <translation>Число фишек в&#xa0;сетке</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Комментарий</translation>
    </message>
    <message>
        <source>Please click on a grid&apos;s tiles number to change it...</source>
        <translation>Щёлкните число фишек сетки, чтобы изменить его...</translation>
    </message>
</context>
<context>
    <name>quilmo::Board</name>
    <message>
        <source>%1 moved left. %2 of %3 tiles in place.</source>
        <translation>Фишка %1 сдвинута влево. На своих местах: %2 из %3.</translation>
    </message>
    <message>
        <source>%1 moved right. %2 of %3 tiles in place.</source>
        <translation>Фишка %1 сдвинута вправо. На своих местах: %2 из %3.</translation>
    </message>
    <message>
        <source>%1 moved up. %2 of %3 tiles in place.</source>
        <translation>Фишка %1 сдвинута вверх. На своих местах: %2 из %3.</translation>
    </message>
    <message>
        <source>%1 moved down. %2 of %3 tiles in place.</source>
        <translation>Фишка %1 сдвинута вниз. На своих местах: %2 из %3.</translation>
    </message>
    <message>
        <source>Gap</source>
        <extracomment>A board cell&apos;s name: the empty cell the tiles slide into.</extracomment>
        <translation>Пустая клетка</translation>
    </message>
    <message>
        <source>%1, in place</source>
        <extracomment>A board cell&apos;s name: the tile&apos;s number, when the tile is on its own cell.</extracomment>
        <translation>%1, на месте</translation>
    </message>
    <message>
        <source>%1 rows by %2 columns, %3 of %4 tiles in place. The arrow keys slide the tile next to the gap into it, as a click on that tile does.</source>
        <translation>Строк: %1, столбцов: %2; фишек на своих местах: %3 из %4. Клавиши со стрелками сдвигают фишку, соседнюю с пустой клеткой, в эту клетку — так же, как щелчок по этой фишке.</translation>
    </message>
</context>
<context>
    <name>quilmo::Dialogs</name>
    <message>
        <source>Information</source>
        <translation>Информация</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Подтверждение</translation>
    </message>
</context>
<context>
    <name>quilmo::HelpWindow</name>
    <message>
        <source>How to Play</source>
        <translation>Как играть</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>The picture is cut into tiles, and one cell, the gap, is empty. Slide the tiles back until the picture is whole. Only a tile next to the gap (above, below, left or right of it) can move, and it moves into the gap.</source>
        <translation>Картинка разрезана на фишки, а одна клетка — пустая клетка — свободна. Передвигайте фишки, пока картинка снова не станет целой. Двигаться может только фишка рядом с пустой клеткой (над ней, под ней, слева или справа от неё), и она сдвигается в пустую клетку.</translation>
    </message>
    <message>
        <source>Moving tiles</source>
        <translation>Как двигать фишки</translation>
    </message>
    <message>
        <source>Click a tile next to the gap (any mouse button).</source>
        <translation>Щёлкните фишку рядом с пустой клеткой (любой кнопкой мыши).</translation>
    </message>
    <message>
        <source>Or use the arrow keys while the board has the keyboard (it has a frame round it then): Left slides the tile right of the gap to the left, Right the tile left of it to the right, Up the tile below it up, Down the tile above it down.</source>
        <translation>Или используйте клавиши со стрелками, когда поле в фокусе клавиатуры (тогда вокруг него видна рамка): стрелка влево сдвигает влево фишку справа от пустой клетки, стрелка вправо — фишку слева от неё вправо, стрелка вверх — фишку под ней вверх, стрелка вниз — фишку над ней вниз.</translation>
    </message>
    <message>
        <source>The speed bar sets how fast a tile slides: fastest at &lt;b&gt;max&lt;/b&gt;, on the left, slowest at &lt;b&gt;min&lt;/b&gt;. While the speed bar has the keyboard, the arrow keys change the speed instead.</source>
        <translation>Ползунок скорости задаёт, как быстро скользит фишка: быстрее всего на &lt;b&gt;макс&lt;/b&gt;, слева, медленнее всего на &lt;b&gt;мин&lt;/b&gt;. Когда ползунок скорости в фокусе клавиатуры, клавиши со стрелками вместо этого меняют скорость.</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Клавиши</translation>
    </message>
    <message>
        <source>Tab goes from the speed bar to Start and to the board.</source>
        <translation>Tab переводит фокус с ползунка скорости на кнопку «Пуск» и на поле.</translation>
    </message>
    <message>
        <source>Space presses Start when it has the keyboard; a click on the board gives the board the keyboard.</source>
        <translation>Пробел нажимает «Пуск», когда эта кнопка в фокусе клавиатуры; щелчок по полю переводит фокус клавиатуры на поле.</translation>
    </message>
    <message>
        <source>F10 or Alt takes you to the menus; Ctrl+N is New, Ctrl+Q is Exit, F1 is this help. Escape closes this window and the Show Image window.</source>
        <translation>F10 или Alt переводят в меню; Ctrl+N — «Новая игра», Ctrl+Q — «Выход», F1 — эта справка. Esc закрывает это окно и окно «Показать картинку».</translation>
    </message>
    <message>
        <source>With a screen reader</source>
        <translation>С программой чтения с экрана</translation>
    </message>
    <message>
        <source>The board is a table of cells, each named by its tile&apos;s number (&quot;in place&quot; when the tile is home) or &quot;Gap&quot;; after each move the screen reader says what moved and how many tiles are in place. While the board has the keyboard, a reading cursor walks the board without moving a tile:</source>
        <translation>Поле — это таблица клеток, каждая названа по номеру своей фишки («на месте», когда фишка стоит на своём месте) или «Пустая клетка»; после каждого хода программа чтения с экрана сообщает, что сдвинулось и сколько фишек на своих местах. Когда поле в фокусе клавиатуры, курсор чтения ходит по полю, не сдвигая фишек:</translation>
    </message>
    <message>
        <source>Shift+arrow keys move the reading cursor one cell and say the cell: its tile or the gap, and its row and column. Home puts it on the gap.</source>
        <translation>Shift+стрелки перемещают курсор чтения на одну клетку и называют эту клетку: её фишку или пустую клетку, а также её строку и столбец. Home ставит курсор на пустую клетку.</translation>
    </message>
    <message>
        <source>Space or Enter slides the tile under the reading cursor when it is next to the gap, as a click on it does, and otherwise says why nothing moved.</source>
        <translation>Пробел или Enter сдвигает фишку под курсором чтения, если она рядом с пустой клеткой, — так же, как щелчок по ней, а иначе сообщает, почему ничего не сдвинулось.</translation>
    </message>
    <message>
        <source>R reads the whole board row by row, C the reading cursor&apos;s column, T the clock.</source>
        <translation>R читает всё поле строка за строкой, C — столбец курсора чтения, T — секундомер.</translation>
    </message>
    <message>
        <source>Type a tile&apos;s number and press Enter within two seconds: the reading cursor goes to that tile and says where it is.</source>
        <translation>Наберите номер фишки и в течение двух секунд нажмите Enter: курсор чтения перейдёт к этой фишке и сообщит, где она.</translation>
    </message>
    <message>
        <source>The plain arrow keys slide tiles as always, and the reading cursor goes back to the gap. Its cell has a frame round it only while you walk it.</source>
        <translation>Простые клавиши со стрелками, как всегда, сдвигают фишки, а курсор чтения возвращается на пустую клетку. Его клетка обведена рамкой, только пока вы ходите им по полю.</translation>
    </message>
    <message>
        <source>F10 or Alt opens the menu bar on its first menu; Left and Right go round the menu bar; Alt with a menu&apos;s underlined letter opens that menu. Escape closes About and the table of best times.</source>
        <translation>F10 или Alt открывают первое меню в строке меню; стрелки влево и вправо ходят по строке меню по кругу; Alt с подчёркнутой буквой меню открывает это меню. Esc закрывает окно «О программе» и таблицу лучшего времени.</translation>
    </message>
    <message>
        <source>In this window the arrow keys move a caret through the text, so the screen reader&apos;s own keys read it line by line, word by word or letter by letter.</source>
        <translation>В этом окне клавиши со стрелками перемещают текстовый курсор по тексту, так что собственные клавиши программы чтения с экрана читают его по строкам, по словам или по буквам.</translation>
    </message>
    <message>
        <source>The clock</source>
        <translation>Секундомер</translation>
    </message>
    <message>
        <source>&lt;b&gt;Start&lt;/b&gt; mixes the board and starts a timed game; the board then has the keyboard. The clock runs on the Start button, in minutes and seconds. Press Start again to pause: the game goes to the task bar and the clock stops until you bring the window back. Moves made without pressing Start are not timed.</source>
        <translation>&lt;b&gt;Пуск&lt;/b&gt; перемешивает поле и начинает игру на время; фокус клавиатуры переходит на поле. Секундомер идёт на кнопке «Пуск», в минутах и секундах. Нажмите «Пуск» ещё раз, чтобы поставить игру на паузу: игра сворачивается на панель задач, а секундомер стоит, пока вы не вернёте окно. Ходы, сделанные без нажатия «Пуск», на время не засчитываются.</translation>
    </message>
    <message>
        <source>Best times</source>
        <translation>Лучшее время</translation>
    </message>
    <message>
        <source>When the picture of a timed game is whole, the clock stops, the white of the picture turns grey and the board takes no more moves until you choose New. The game keeps one best time for each of three numbers of tiles (at first 9, 16 and 25). A game at least as fast as the best time for its number of tiles is a new best time: the game asks for your name and a comment and shows the table of best times. &lt;b&gt;Tools &amp;gt; Show Best Time&lt;/b&gt; shows the table; &lt;b&gt;Options &amp;gt; Best Time&lt;/b&gt; chooses the numbers of tiles: press a number, confirm, and enter 4 to 900; that slot then starts empty.</source>
        <translation>Когда картинка в игре на время собрана, секундомер останавливается, белый цвет картинки становится серым, и поле не принимает ходов, пока вы не выберете «Новая игра». Игра хранит одно лучшее время для каждого из трёх чисел фишек (сначала 9, 16 и 25). Игра, пройденная не медленнее лучшего времени для своего числа фишек, даёт новое лучшее время: игра спрашивает ваше имя и комментарий и показывает таблицу лучшего времени. &lt;b&gt;Инструменты &amp;gt; Показать лучшее время&lt;/b&gt; показывает таблицу; &lt;b&gt;Параметры &amp;gt; Лучшее время&lt;/b&gt; выбирает числа фишек: нажмите на число, подтвердите и введите от 4 до 900; эта строка таблицы после этого пуста.</translation>
    </message>
    <message>
        <source>Grid, pictures and the whole picture</source>
        <translation>Сетка, картинки и вся картинка</translation>
    </message>
    <message>
        <source>&lt;b&gt;Options &amp;gt; Grid&lt;/b&gt; asks for the number of rows, then of columns, 2 to 30 each, and starts a fresh board.</source>
        <translation>&lt;b&gt;Параметры &amp;gt; Сетка&lt;/b&gt; спрашивает число строк, затем столбцов, от 2 до 30 каждое, и начинает игру на новом поле.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Options &amp;gt; Source&lt;/b&gt; chooses between a picture file and numbered tiles. &lt;b&gt;Options &amp;gt; Image&apos;s File&lt;/b&gt; chooses a JPEG or BMP picture; you can also drop one on the window.</source>
        <translation>&lt;b&gt;Параметры &amp;gt; Источник&lt;/b&gt; выбирает между файлом картинки и фишками с числами. &lt;b&gt;Параметры &amp;gt; Файл картинки&lt;/b&gt; выбирает картинку JPEG или BMP; её можно также перетащить в окно.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Tools &amp;gt; Show Image&lt;/b&gt; shows the whole picture in a window beside the board.</source>
        <translation>&lt;b&gt;Инструменты &amp;gt; Показать картинку&lt;/b&gt; показывает всю картинку в окне рядом с полем.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Tools &amp;gt; Mix again&lt;/b&gt; mixes the board again and ends a timed game without a result. &lt;b&gt;New&lt;/b&gt; starts over with a whole picture.</source>
        <translation>&lt;b&gt;Инструменты &amp;gt; Перемешать снова&lt;/b&gt; снова перемешивает поле и завершает игру на время без результата. &lt;b&gt;Новая игра&lt;/b&gt; начинает заново с целой картинкой.</translation>
    </message>
    <message>
        <source>Solve</source>
        <translation>Решение</translation>
    </message>
    <message>
        <source>&lt;b&gt;Tools &amp;gt; Solve&lt;/b&gt; solves the board move by move and ends a timed game without a result. While it plays, the same item reads &lt;b&gt;Pause&lt;/b&gt;, and then &lt;b&gt;Continue&lt;/b&gt;. The board takes no moves during a solve; &lt;b&gt;New&lt;/b&gt; stops it.</source>
        <translation>&lt;b&gt;Инструменты &amp;gt; Решить&lt;/b&gt; решает головоломку ход за ходом и завершает игру на время без результата. Пока идёт показ решения, тот же пункт называется &lt;b&gt;Пауза&lt;/b&gt;, а затем &lt;b&gt;Продолжить&lt;/b&gt;. Во время решения поле не принимает ходов; &lt;b&gt;Новая игра&lt;/b&gt; останавливает решение.</translation>
    </message>
    <message>
        <source>Your files</source>
        <translation>Ваши файлы</translation>
    </message>
    <message>
        <source>The game keeps your settings in &lt;tt&gt;quilmo.dat&lt;/tt&gt; (written when the game ends) and the best times in &lt;tt&gt;hs.dat&lt;/tt&gt;, in the folder %1</source>
        <translation>Игра хранит настройки в &lt;tt&gt;quilmo.dat&lt;/tt&gt; (файл записывается при выходе из игры), а лучшее время — в &lt;tt&gt;hs.dat&lt;/tt&gt;, в папке %1</translation>
    </message>
</context>
<context>
    <name>quilmo::Main</name>
    <message>
        <source>quilmo: %1 needs the text to show</source>
        <translation>quilmo: параметру %1 нужен текст для показа</translation>
    </message>
    <message>
        <source>quilmo is a desktop game and needs a graphical display; none was found (DISPLAY is not set).</source>
        <translation>quilmo — оконная игра, ей нужен графический дисплей; он не найден (переменная DISPLAY не задана).</translation>
    </message>
</context>
<context>
    <name>quilmo::MainWindow</name>
    <message>
        <source>Board of %1 rows and %2 columns</source>
        <translation>Поле: строк — %1, столбцов — %2</translation>
    </message>
    <message>
        <source>Start</source>
        <extracomment>The button that starts a timed game; it then shows the clock.</extracomment>
        <translation>Пуск</translation>
    </message>
    <message>
        <source>&amp;Solve</source>
        <translation>&amp;Решить</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <extracomment>The solver&apos;s playback, paused by this item.</extracomment>
        <translation>&amp;Пауза</translation>
    </message>
    <message>
        <source>&amp;Continue</source>
        <extracomment>The solver&apos;s paused playback goes on.</extracomment>
        <translation>&amp;Продолжить</translation>
    </message>
    <message>
        <source>Are you sure you want to change the grid for which best time is stored?<byte value="xd"/>WARNING: Best time will be restored.</source>
        <translation>Вы уверены, что хотите изменить сетку, для которой хранится лучшее время?<byte value="xd"/>ВНИМАНИЕ: лучшее время будет сброшено.</translation>
    </message>
    <message>
        <source>Best Time Settings</source>
        <translation>Настройка лучшего времени</translation>
    </message>
    <message>
        <source>How many tiles? (%1 to %2)</source>
        <translation>Сколько фишек? (от %1 до %2)</translation>
    </message>
    <message>
        <source>Best Time</source>
        <translation>Лучшее время</translation>
    </message>
    <message>
        <source>What&apos;s your name?</source>
        <translation>Как вас зовут?</translation>
    </message>
    <message>
        <source>Guest</source>
        <extracomment>The name offered for the best-time table until the player types theirs.</extracomment>
        <translation>Гость</translation>
    </message>
    <message>
        <source>Any comments you&apos;d like to store?</source>
        <translation>Хотите сохранить комментарий?</translation>
    </message>
    <message numerus="yes">
        <source> out of %n moves</source>
        <extracomment>Follows the count of moves played so far: &quot;12 out of 40 moves&quot;.</extracomment>
        <translation>
            <numerusform> из %n хода</numerusform>
            <numerusform> из %n ходов</numerusform>
            <numerusform> из %n ходов</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>solved in %n moves</source>
        <translation>
            <numerusform>решено за %n ход</numerusform>
            <numerusform>решено за %n хода</numerusform>
            <numerusform>решено за %n ходов</numerusform>
        </translation>
    </message>
    <message>
        <source>Grid Settings</source>
        <translation>Настройка сетки</translation>
    </message>
    <message>
        <source>How many lines? (2 to %1)</source>
        <translation>Сколько строк? (от 2 до %1)</translation>
    </message>
    <message>
        <source>How many columns? (2 to %1)</source>
        <translation>Сколько столбцов? (от 2 до %1)</translation>
    </message>
    <message>
        <source>Mix the board and start the clock; press again to pause</source>
        <translation>Перемешать поле и запустить секундомер; нажмите ещё раз для паузы</translation>
    </message>
    <message>
        <source>Speed:  max</source>
        <extracomment>The speed bar&apos;s fast end, left of the bar; &quot;max&quot; is the top speed.</extracomment>
        <translation>Скор.: макс</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Скорость</translation>
    </message>
    <message>
        <source>The left end is fastest, the right end slowest</source>
        <translation>Левый край — самая высокая скорость, правый — самая низкая</translation>
    </message>
    <message>
        <source>How fast a tile slides: fastest at the left, slowest at the right</source>
        <translation>Как быстро скользит фишка: быстрее всего слева, медленнее всего справа</translation>
    </message>
    <message>
        <source>min</source>
        <extracomment>The speed bar&apos;s slow end, right of the bar.</extracomment>
        <translation>мин</translation>
    </message>
    <message>
        <source>Best Time is stored</source>
        <translation>Лучшее время сохранено</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Поле</translation>
    </message>
    <message>
        <source>Click a tile next to the gap, or use the arrow keys</source>
        <translation>Щёлкните фишку рядом с пустой клеткой или используйте клавиши со стрелками</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Новая игра</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Инструменты</translation>
    </message>
    <message>
        <source>&amp;Mix again</source>
        <translation>Пере&amp;мешать снова</translation>
    </message>
    <message>
        <source>Show &amp;Image</source>
        <translation>Показать &amp;картинку</translation>
    </message>
    <message>
        <source>Show &amp;Best Time</source>
        <translation>Показать &amp;лучшее время</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Параметры</translation>
    </message>
    <message>
        <source>&amp;Source</source>
        <translation>&amp;Источник</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Файл</translation>
    </message>
    <message>
        <source>&amp;Numbers</source>
        <translation>&amp;Числа</translation>
    </message>
    <message>
        <source>Image&apos;s &amp;File</source>
        <translation>&amp;Файл картинки</translation>
    </message>
    <message>
        <source>&amp;Grid</source>
        <translation>&amp;Сетка</translation>
    </message>
    <message>
        <source>&amp;Best Time</source>
        <translation>&amp;Лучшее время</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Справка</translation>
    </message>
    <message>
        <source>How to &amp;Play</source>
        <translation>&amp;Как играть</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;О программе</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Выход</translation>
    </message>
</context>
<context>
    <name>quilmo::PictureDialog</name>
    <message>
        <source>JPEG Image File (*.jpg; *.jpeg); Bitmaps (*.bmp)</source>
        <extracomment>The file dialog&apos;s one file type; keep the patterns in parentheses as they are.</extracomment>
        <translation>Файл картинки JPEG (*.jpg; *.jpeg); Точечные рисунки (*.bmp)</translation>
    </message>
    <message>
        <source>No preview</source>
        <translation>Нет предпросмотра</translation>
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
        <translation>Вся картинка</translation>
    </message>
</context>
<context>
    <name>quilmo::SingleGame</name>
    <message>
        <source>quilmo is already running on the settings and best times in %1, but it cannot be reached to come to the front. Switch to that game, or end it and start quilmo again.</source>
        <translation>Игра quilmo уже запущена с настройками и лучшим временем из %1, но её не удаётся вывести на передний план. Переключитесь на ту игру или закройте её и снова запустите quilmo.</translation>
    </message>
</context>
</TS>
