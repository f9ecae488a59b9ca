# SPDX-License-Identifier: GPL-3.0-or-later
"""A blind player wins a timed 3 x 3 game with the Orca screen reader, hearing nothing but what Orca
says. The script reads only the lines "SPEECH OUTPUT: '...'" of Orca's debug file and presses only
keys (xdotool key): it finds Start, learns the whole mixed board by ear (R, the reading cursor, a
typed tile number, a column), solves it itself from what it heard, slides the tiles with the
reading cursor and the arrows, hears each move, and then hears the win, answers the name and
comment questions and hears its line in the table of best times. The speech of the whole game is
kept in the output folder (speech.log).

The last part, the finish, is spoken by the message box, the questions and the best-time table
themselves: hear_the_finish() holds those checks apart from the board's.

Run under with-a11y.sh, with Debian's /usr/bin/python3:
    orca_player_e2e.py path/to/quilmo output-folder [--board-only]
--board-only stops once the board is solved, leaving the dialogs' speech unchecked.
"""

import collections
import os
import pty
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import threading
import time
import tty

GAME = os.path.realpath(sys.argv[1])
OUT = os.path.realpath(sys.argv[2])
BOARD_ONLY = "--board-only" in sys.argv[3:]
# Orca takes a while to speak after a key, longer while it is starting: generous deadlines, polled.
DEADLINE_S = 15.0
NAME = "Orca Player"
COMMENT = "by ear"


class Failure(Exception):
    pass


def check(condition, message):
    if not condition:
        raise Failure(message)


# ---- What Orca says ----

# An utterance starts on the line of its time stamp; one whose text has line breaks (a message
# box's) goes on over the next lines, which carry no time stamp, until its closing quote and the
# voice Orca used ({...}, or a list of them).
STAMP = re.compile(r"^\d\d:\d\d:\d\d\.\d+ - ")
SPEECH_START = re.compile(r"^\d\d:\d\d:\d\d\.\d+ - SPEECH OUTPUT: '(.*)$")
SPEECH_END = re.compile(r"^(.*)'\s*(\[?\{.*\}\]?)?\s*$")


class Ear:
    """What Orca says, in order, each utterance heard once. Orca writes its debug file through
    Python's buffer, which a plain file would pass on only in blocks of several kilobytes, late;
    given a terminal instead, it writes every line at once. So Orca's debug file is the far end
    of a pseudo-terminal, which a thread drains into a copy of the file and the utterances."""

    def __init__(self, copy_path):
        self.master, slave = pty.openpty()
        tty.setraw(slave)
        self.path = os.ttyname(slave)
        self._slave = slave  # kept open, so the terminal outlives Orca's opening and closing it
        self.heard = []  # everything said so far
        self.unread = collections.deque()
        self._lock = threading.Lock()
        self._copy = open(copy_path, "wb")
        threading.Thread(target=self._drain, daemon=True).start()

    def _drain(self):
        partial = b""
        pending = None  # the lines so far of an utterance whose closing quote is still to come
        while True:
            try:
                data = os.read(self.master, 65536)
            except OSError:
                return
            if not data:
                return
            self._copy.write(data)
            lines = (partial + data).split(b"\n")
            partial = lines.pop()  # a line still being written
            for raw in lines:
                line = raw.decode("utf-8", "replace").rstrip("\r")
                if pending is not None and STAMP.match(line):
                    # A new entry of the log: the utterance ended without its closing quote.
                    self._said("\n".join(pending))
                    pending = None
                if pending is None:
                    start = SPEECH_START.match(line)
                    if not start:
                        continue
                    pending, line = [], start.group(1)
                end = SPEECH_END.match(line)
                if not end:
                    pending.append(line)
                    continue
                self._said("\n".join(pending + [end.group(1)]))
                pending = None

    def _said(self, utterance):
        with self._lock:
            self.heard.append(utterance)
            self.unread.append(utterance)

    def skip(self):
        """Forgets what was said so far: the next hear() waits for something new."""
        with self._lock:
            self.unread.clear()

    def hear(self, what, pattern, deadline_s=DEADLINE_S):
        """Waits for an utterance matching the regular expression; returns its match. Utterances
        before it are passed over."""
        regex = re.compile(pattern)
        end = time.monotonic() + deadline_s
        while True:
            with self._lock:
                while self.unread:
                    match = regex.search(self.unread.popleft())
                    if match:
                        return match
                recent = " | ".join(self.heard[-8:])
            if time.monotonic() > end:
                raise Failure(f"never heard {what} (/{pattern}/); last heard: {recent}")
            time.sleep(0.05)

    def close(self):
        for fd in (self._slave, self.master):
            try:
                os.close(fd)
            except OSError:
                pass
        self._copy.close()


def key(*keys):
    subprocess.run(["xdotool", "key", "--delay", "40", *keys], check=True)


def type_keys(text):
    """Types a text as single key presses."""
    names = {" ": "space"}
    key(*[names.get(c, c) for c in text])


# ---- The board, from what was heard ----

def board_from_rows(text):
    """ "Row 1: 5, 4, gap. Row 2: ..." -> [[5, 4, 0], ...]."""
    rows = re.findall(r"Row (\d+): ([^.]*)\.", text)
    check([int(n) for n, _ in rows] == list(range(1, len(rows) + 1)), f"rows in order: {text!r}")
    return [[0 if v == "gap" else int(v) for v in cells.split(", ")] for _, cells in rows]


def where(board, value):
    for r, row in enumerate(board):
        for c, v in enumerate(row):
            if v == value:
                return r, c
    raise Failure(f"no {value} on {board}")


GOAL = ((1, 2, 3), (4, 5, 6), (7, 8, 0))
# A step of the gap and the arrow that makes it: the arrow slides the tile on the other side of the
# gap towards it, so Left takes the tile right of the gap.
STEPS = {"Left": (0, 1), "Right": (0, -1), "Up": (1, 0), "Down": (-1, 0)}
DIRECTION = {"Left": "left", "Right": "right", "Up": "up", "Down": "down"}


def solve(board):
    """The shortest list of arrows that solves a 3 x 3 board (breadth-first search)."""
    start = tuple(tuple(row) for row in board)
    before = {start: None}
    queue = collections.deque([start])
    while queue:
        state = queue.popleft()
        if state == GOAL:
            arrows = []
            while before[state]:
                state, arrow = before[state]
                arrows.append(arrow)
            return arrows[::-1]
        r, c = where(state, 0)
        for arrow, (dr, dc) in STEPS.items():
            tr, tc = r + dr, c + dc
            if 0 <= tr < 3 and 0 <= tc < 3:
                cells = [list(row) for row in state]
                cells[r][c], cells[tr][tc] = cells[tr][tc], 0
                after = tuple(tuple(row) for row in cells)
                if after not in before:
                    before[after] = (state, arrow)
                    queue.append(after)
    raise Failure(f"the heard board cannot be solved: {board}")


def slide(board, arrow):
    """The board after the arrow, and the tile that moved."""
    r, c = where(board, 0)
    dr, dc = STEPS[arrow]
    after = [row[:] for row in board]
    tile = board[r + dr][c + dc]
    after[r][c], after[r + dr][c + dc] = tile, 0
    return after, tile


def said(words):
    """The board's own words as Orca speaks them: as a notification, ending in a full stop."""
    return "^notification " + re.escape(words.rstrip(".")) + r"\.?$"


def cell_words(board, r, c):
    v = board[r][c]
    if v == 0:
        return f"Gap, row {r + 1}, column {c + 1}"
    home = v == r * 3 + c + 1
    return f"{v}{', in place' if home else ''}, row {r + 1}, column {c + 1}"


# ---- The game ----

def start_timed_game(ear):
    # The keyboard goes round the window until Orca names the Start button.
    for _ in range(6):
        ear.skip()
        key("Tab")
        try:
            ear.hear("Start", r"^Start push button", 8)
            break
        except Failure:
            continue
    else:
        raise Failure("Tab never reached Start")
    ear.skip()
    key("space")
    ear.hear("the board taking the keyboard", r"Board of 3 rows and 3 columns|table with 3 rows")


def learn_the_board(ear):
    """The whole position by ear, and the reading cursor checked against it."""
    ear.skip()
    key("t")
    ear.hear("the clock", r"^notification (\d+ seconds?|1 minute.*)\.$")
    ear.skip()
    key("r")
    board = board_from_rows(ear.hear("the board read out", r"^notification (Row 1: .*)$").group(1))
    check(len(board) == 3 and all(len(row) == 3 for row in board), f"a 3 x 3 board: {board}")
    check(sorted(v for row in board for v in row) == list(range(9)), f"tiles 0..8: {board}")

    gr, gc = where(board, 0)
    ear.skip()
    key("Home")
    ear.hear("the cursor on the gap", said(cell_words(board, gr, gc)))
    # A step that leaves the grid is said and the cursor stays.
    edge = "Up" if gr == 0 else "Down" if gr == 2 else None
    if edge:
        ear.skip()
        key(f"shift+{edge}")
        side = "top" if edge == "Up" else "bottom"
        ear.hear("the edge", said(f"Edge at the {side}. " + cell_words(board, gr, gc)))
    # A tile found by its number, and its column read out.
    r, c = where(board, 5)
    ear.skip()
    key("5", "Return")
    ear.hear("tile 5 found", said(cell_words(board, r, c)))
    ear.skip()
    key("c")
    column = ", ".join("gap" if board[i][c] == 0 else str(board[i][c]) for i in range(3))
    ear.hear("the column of 5", said(f"Column {c + 1}: {column}."))
    return board


def play(ear, board):
    arrows = solve(board)
    check(arrows, f"the heard board is already solved: {board}")
    for number, arrow in enumerate(arrows, 1):
        after, tile = slide(board, arrow)
        ear.skip()
        if number == 1:
            # The first move with the reading cursor: onto the tile beside the gap, then Space.
            dr, dc = STEPS[arrow]
            towards = {(0, 1): "Right", (0, -1): "Left", (1, 0): "Down", (-1, 0): "Up"}[(dr, dc)]
            gr, gc = where(board, 0)
            key("Home", f"shift+{towards}")
            ear.hear("the tile beside the gap", said(cell_words(board, gr + dr, gc + dc)))
            key("space")
        else:
            key(arrow)
        if number < len(arrows):
            ear.hear(f"move {number} of {len(arrows)}",
                     rf"^{tile} moved {DIRECTION[arrow]}\. \d of 8 tiles in place\.$")
        board = after
    check(board == [list(row) for row in GOAL], "the plan solves the board")
    return len(arrows)


def hear_the_finish(ear):
    """What the game's dialogs say once the board is solved: the win, the two questions and the
    new line of the best-time table."""
    ear.hear("the win", r"CONGRATULATIONS!")
    key("Return")
    ear.hear("the name question", r"What's your name\?")
    type_keys(NAME)
    key("Return")
    ear.hear("the comment question", r"Any comments you'd like to store\?")
    type_keys(COMMENT)
    ear.skip()
    key("Return")
    ear.hear("the new line of the best-time table", re.escape(NAME))


# ---- Processes ----

def wait_for(what, condition, deadline_s=DEADLINE_S):
    end = time.monotonic() + deadline_s
    while not condition():
        if time.monotonic() > end:
            raise Failure(f"timed out waiting for {what}")
        time.sleep(0.05)


def output_of(*command):
    return subprocess.run(command, capture_output=True, text=True).stdout


def start_orca(work, debug_file):
    """Orca with an empty private profile. Orca refuses to start beside another of the same user
    (it looks for the name "orca" among the user's processes), so, where a process namespace can
    be made (as root), Orca gets one of its own; ending it also ends the speech server it
    starts."""
    prefs = os.path.join(work, "orca-prefs")
    os.makedirs(prefs)
    command = ["orca", f"--debug-file={debug_file}", "-u", prefs]
    check(shutil.which("orca"), "Orca is not installed (scripts/install-deps.sh --test)")
    namespace = ["unshare", "--pid", "--fork", "--mount-proc", "--kill-child"]
    if shutil.which("unshare") and subprocess.run(namespace + ["true"], capture_output=True).returncode == 0:
        command = namespace + command
    elif output_of("pgrep", "-u", str(os.getuid()), "-x", "orca").split():
        raise Failure("another Orca of this user runs, and Orca would not start beside it")
    return subprocess.Popen(command, stdout=open(os.path.join(OUT, "orca.out"), "wb"),
                            stderr=subprocess.STDOUT, start_new_session=True)


def stop(process):
    if process and process.poll() is None:
        process.terminate()
        try:
            process.wait(5)
        except subprocess.TimeoutExpired:
            process.kill()
            process.wait()


def stop_speech_server():
    """The speech server Orca started outside a namespace of its own, found by its pid file in
    this session's private runtime folder."""
    pid_file = os.path.join(os.environ.get("XDG_RUNTIME_DIR", "/nonexistent"),
                            "speech-dispatcher", "pid", "speech-dispatcher.pid")
    try:
        with open(pid_file) as f:
            os.kill(int(f.read().strip()), signal.SIGTERM)
    except (OSError, ValueError):
        pass


def main():
    os.makedirs(OUT, exist_ok=True)
    work = tempfile.mkdtemp(prefix="quilmo-orca-")
    debug_copy = os.path.join(work, "orca-debug.log")
    ear = Ear(debug_copy)
    openbox = orca = game = None
    started = time.monotonic()
    try:
        openbox = subprocess.Popen(["openbox"], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        wait_for("the window manager",
                 lambda: "window id" in output_of("xprop", "-root", "_NET_SUPPORTING_WM_CHECK"))
        orca = start_orca(work, ear.path)
        ear.hear("Orca starting", r"^Screen reader on\.$", 30)

        game_dir = os.path.join(work, "game")
        os.makedirs(game_dir)
        with open(os.path.join(game_dir, "quilmo.dat"), "wb") as f:
            f.write(b"numbers\r\n\r\n3\r\n3\r\n5\r\n")
        with open(os.path.join(game_dir, "hs.dat"), "wb") as f:
            f.write(b"9\r\n-\r\n-\r\n-\r\n16\r\n-\r\n-\r\n-\r\n25\r\n-\r\n-\r\n-\r\n")
        game = subprocess.Popen([GAME], cwd=game_dir, stdout=open(os.path.join(OUT, "game.log"), "wb"),
                                stderr=subprocess.STDOUT)
        # Orca names the game's window once the window manager makes it active.
        ear.hear("the game's window", r"^QUILMO frame")

        start_timed_game(ear)
        board = learn_the_board(ear)
        moves = play(ear, board)
        if BOARD_ONLY:
            ear.hear("the message box of the win", r"Information")
        else:
            hear_the_finish(ear)
            with open(os.path.join(game_dir, "hs.dat"), "rb") as f:
                stored = f.read().split(b"\r\n")
            check(stored[2] == NAME.encode() and stored[3] == COMMENT.encode(),
                  f"the answers are stored: {stored[:4]}")
        print(f"orca player e2e: won in {moves} moves, {time.monotonic() - started:.1f} s")
        return 0
    except Failure as failure:
        print(f"FAILED: {failure}", file=sys.stderr)
        subprocess.run(["import", "-window", "root", os.path.join(OUT, "failure.png")], check=False)
        shutil.copy(debug_copy, os.path.join(OUT, "orca-debug.log"))
        return 1
    finally:
        with open(os.path.join(OUT, "speech.log"), "w") as f:
            f.write("".join(t + "\n" for t in ear.heard))
        stop(game)
        stop(orca)
        stop_speech_server()
        stop(openbox)
        ear.close()
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
