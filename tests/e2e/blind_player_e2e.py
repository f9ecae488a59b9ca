# SPDX-License-Identifier: GPL-3.0-or-later
"""A timed 3 x 3 game played as a blind player plays it: the board is read only through the
accessibility tree (cell names, never pixels), the moves are planned from those names with the
project's planner, and only keys are pressed (xdotool). The game goes to a new best time; the name
and comment are typed into their boxes and found again in the best-time dialog through the tree.
Also: an arrow with the keyboard on the speed bar changes the speed, one on the board does not;
Alt takes the keyboard to the menu bar; F1 opens How to Play and Escape closes it.

Run under with-a11y.sh, with Debian's /usr/bin/python3 (the AT-SPI bindings live there):
    blind_player_e2e.py path/to/quilmo path/to/quilmo-plan output-folder
"""

import os
import re
import shutil
import subprocess
import sys
import tempfile

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi  # noqa: E402

from atspi_tree import (  # noqa: E402
    Failure,
    application,
    check,
    fail,
    find,
    focused,
    has_state,
    poll,
    report,
    showing,
    walk,
)

GAME = os.path.realpath(sys.argv[1])
PLANNER = os.path.realpath(sys.argv[2])
OUT = os.path.realpath(sys.argv[3])
DEADLINE_S = 10.0
NAME = "Blind Player"
COMMENT = "keys only"


def key(*keys):
    subprocess.run(["xdotool", "key", "--delay", "30", *keys], check=True)


def type_text(text):
    subprocess.run(["xdotool", "type", "--delay", "30", text], check=True)


def focus_window(title):
    """Gives the keyboard to the top-level window with this exact title (there is no window
    manager to do it)."""
    def found():
        result = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", f"^{re.escape(title)}$"],
                                capture_output=True, text=True)
        return result.stdout.split()
    windows = poll(f"the window {title!r}", found)
    subprocess.run(["xdotool", "windowfocus", "--sync", windows[-1]], check=False, timeout=DEADLINE_S)


# ---- The board, read from its cells ----

def cell_value(name):
    """A cell's name is the tile's number, with ", in place" when the tile is home, or "Gap"."""
    if name == "Gap":
        return 0
    match = re.fullmatch(r"(\d+)(, in place)?", name or "")
    if not match:
        fail(f"a cell named {name!r}")
    return int(match.group(1))


def read_board(table):
    table.clear_cache()
    grid = table.get_table_iface()
    rows, cols = grid.get_n_rows(), grid.get_n_columns()
    board = []
    for r in range(rows):
        row = []
        for c in range(cols):
            cell = grid.get_accessible_at(r, c)
            cell.clear_cache()
            name = cell.get_name()
            value = cell_value(name)
            home = value != 0 and value == r * cols + c + 1
            if value != 0 and home != name.endswith(", in place"):
                fail(f"cell {r + 1},{c + 1} named {name!r}")
            row.append(value)
        board.append(row)
    return board


def gap_of(board):
    for r, row in enumerate(board):
        for c, value in enumerate(row):
            if value == 0:
                return c + 1, r + 1
    fail("no gap on the board")


def plan(board):
    """The compacted moves of the project's planner: (fromCol, fromRow, toCol, toRow), from 1."""
    text = f"{len(board)} {len(board[0])}\n" + "".join(" ".join(map(str, row)) + "\n" for row in board)
    result = subprocess.run([PLANNER], input=text, capture_output=True, text=True, check=True)
    lines = result.stdout.splitlines()
    start = lines.index(next(line for line in lines if line.startswith("compact ")))
    count = int(lines[start].split()[1])
    return [tuple(map(int, line.split())) for line in lines[start + 1:start + 1 + count]]


def arrow_for(move):
    """The arrow that slides the tile at (fromCol, fromRow) into the gap at (toCol, toRow): it
    points the way the tile goes."""
    fc, fr, tc, tr = move
    return {(1, 0): "Left", (-1, 0): "Right", (0, 1): "Up", (0, -1): "Down"}[(fc - tc, fr - tr)]


def apply(board, move):
    fc, fr, tc, tr = move
    after = [row[:] for row in board]
    after[tr - 1][tc - 1], after[fr - 1][fc - 1] = board[fr - 1][fc - 1], 0
    return after


# ---- The game ----

def speed_of(slider):
    return slider.get_value_iface().get_current_value()


def scenario(app, work):
    frame = poll("the main window", lambda: find(app, role="frame", name="QUILMO"))
    focus_window("QUILMO")
    slider = poll("the speed bar", lambda: find(frame, role="slider", name="Speed"))
    table = poll("the board", lambda: find(frame, role="table"))
    check(table.get_table_iface().get_n_rows() == 3, "a board of 3 rows")

    # The board has the keyboard at start-up; Tab goes round to the speed bar, which keeps its own
    # arrows.
    poll("the board to have the keyboard at start-up", lambda: has_state(table, Atspi.StateType.FOCUSED))
    key("Tab")
    poll("the speed bar to have the keyboard", lambda: focused(frame) and focused(frame).get_name() == "Speed")
    speed = speed_of(slider)
    before = read_board(table)
    key("Right")
    poll("the speed to change", lambda: speed_of(slider) == speed + 1)
    key("Left")
    poll("the speed to change back", lambda: speed_of(slider) == speed)
    check(read_board(table) == before, "the speed bar's arrows move no tile")

    # Tab to Start, Space: a timed game, and the board has the keyboard.
    key("Tab")
    start = poll("Start to have the keyboard",
                 lambda: (lambda n: n if n is not None and n.get_name() == "Start" else None)(focused(frame)))
    check("start the clock" in (start.get_description() or ""), "Start says what it does")
    key("space")
    poll("the clock on the Start button",
         lambda: find(frame, role="push button", pattern=r"^\d\d:\d\d$"))
    poll("the board to have the keyboard", lambda: has_state(table, Atspi.StateType.FOCUSED))
    board = poll("a mixed board", lambda: (lambda b: b if b != before else None)(read_board(table)))
    check(sorted(v for row in board for v in row) == list(range(9)), f"the board holds 0..8: {board}")
    gap = table.get_table_iface().get_accessible_at(gap_of(board)[1] - 1, gap_of(board)[0] - 1)
    check(has_state(gap, Atspi.StateType.FOCUSED), "the gap is the current cell")

    moves = plan(board)
    check(moves, "the mixed board needs moves")
    for number, move in enumerate(moves, 1):
        expected = apply(board, move)
        key(arrow_for(move))
        if number == len(moves):
            break  # the last move finishes the game: a message box comes up over the board
        board = poll(f"move {number} of {len(moves)} ({arrow_for(move)}) on the board",
                     lambda: (lambda b: b if b == expected else None)(read_board(table)))
        if number == 1:
            check(speed_of(slider) == speed, "the board's arrows never change the speed")
            gap = table.get_table_iface().get_accessible_at(move[1] - 1, move[0] - 1)
            told = gap.get_description() or ""
            check(re.fullmatch(r"\d moved (left|right|up|down)\. \d of 8 tiles in place\.", told),
                  f"the gap tells the move: {told!r}")

    # The finish, read from the tree and answered with keys.
    box = poll("the finishing message", lambda: find(app, role="alert", name="Information") or
               find(app, role="dialog", name="Information"))
    poll("the congratulation", lambda: find(box, pattern=r"CONGRATULATIONS!.*"))
    check(find(box, pattern=r".*Time: \d\d:\d\d:\d\d.*") is not None, "the message gives the time")
    focus_window("Information")
    key("Return")
    name_box = poll("the name box", lambda: find(app, role="label", name="What's your name?"))
    focus_window("Best Time")
    type_text(NAME)
    poll("the typed name", lambda: find(app, role="text", name=None) and any(
        n.get_role_name() == "text" and showing(n) and
        n.get_text_iface().get_text(0, -1) == NAME for n in walk(app)))
    key("Return")
    poll("the name box to close", lambda: find(app, role="label", name="What's your name?") is None)
    del name_box
    poll("the comment box", lambda: find(app, role="label", name="Any comments you'd like to store?"))
    focus_window("Best Time")
    type_text(COMMENT)
    poll("the typed comment", lambda: any(
        n.get_role_name() == "text" and showing(n) and
        n.get_text_iface().get_text(0, -1) == COMMENT for n in walk(app)))
    key("Return")

    dialog = poll("the best-time dialog", lambda: find(app, role="dialog", name="Best Time"))
    poll("the name in the best-time dialog", lambda: find(dialog, name=NAME))
    check(find(dialog, name=COMMENT) is not None, "the comment in the best-time dialog")
    with open(os.path.join(work, "hs.dat"), "rb") as f:
        stored = f.read().split(b"\r\n")
    check(stored[0] == b"9" and stored[2] == NAME.encode() and stored[3] == COMMENT.encode(),
          f"the best time is stored: {stored[:4]}")
    focus_window("Best Time")
    poll("OK to have the keyboard", lambda: (lambda n: n if n is not None and n.get_name() == "OK" else None)(focused(dialog)))
    key("Return")
    poll("the best-time dialog to close", lambda: find(app, role="dialog", name="Best Time") is None)
    # The finished board and Start take no keys; the arrows reach no other control either.
    focus_window("QUILMO")
    key("Left", "Right", "Right")
    check(speed_of(slider) == speed, "after the finish the arrows never change the speed")

    # Alt takes the keyboard to the menu bar; Escape gives it back.
    focus_window("QUILMO")
    key("alt")
    poll("the menu bar to have the keyboard", lambda: (lambda n: n if n is not None and n.get_role_name() == "menu bar" else None)(focused(frame)))
    key("Escape")
    poll("the menu bar to let the keyboard go", lambda: (lambda n: n is not None and n.get_role_name() != "menu bar")(focused(frame)))

    # How to Play, from the keyboard.
    key("F1")
    help_window = poll("How to Play", lambda: find(app, role="dialog", name="How to Play"))
    text = poll("the help text", lambda: next((n for n in walk(help_window) if n.get_text_iface() is not None
                                                and "arrow keys" in n.get_text_iface().get_text(0, -1)), None))
    check("Left slides the tile right of the gap" in text.get_text_iface().get_text(0, -1),
          "the help tells the keys")
    focus_window("How to Play")
    key("Escape")
    poll("How to Play to close", lambda: find(app, role="dialog", name="How to Play") is None)


def main():
    os.makedirs(OUT, exist_ok=True)
    work = tempfile.mkdtemp(prefix="quilmo-blind-")
    game = None
    try:
        with open(os.path.join(work, "quilmo.dat"), "wb") as f:
            f.write(b"numbers\r\n\r\n3\r\n3\r\n5\r\n")
        with open(os.path.join(work, "hs.dat"), "wb") as f:
            f.write(b"9\r\n-\r\n-\r\n-\r\n16\r\n-\r\n-\r\n-\r\n25\r\n-\r\n-\r\n-\r\n")
        log = open(os.path.join(OUT, "game.log"), "wb")
        game = subprocess.Popen([GAME], cwd=work, stdout=log, stderr=subprocess.STDOUT)
        app = poll("the game in the accessibility tree", application)
        scenario(app, work)
        print("blind player e2e: all checks passed")
        return 0
    except Failure as failure:
        report(failure, OUT)
        return 1
    finally:
        if game:
            game.terminate()
            try:
                game.wait(5)
            except subprocess.TimeoutExpired:
                game.kill()
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
