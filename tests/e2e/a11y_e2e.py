# SPDX-License-Identifier: GPL-3.0-or-later
"""The real game as a screen reader and a keyboard user meet it: names and roles in the
accessibility tree, the keyboard path through the best-time dialog, and F10 to the menus.

Run under with-a11y.sh, with Debian's /usr/bin/python3 (the AT-SPI bindings live there):
    a11y_e2e.py path/to/quilmo output-folder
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
    children,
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
OUT = os.path.realpath(sys.argv[2])


def press(node):
    """Runs a node's first action: Press for a button, Click for a menu item. None of the actions
    used here opens a modal box, so the call can wait for its reply."""
    if not has_state(node, Atspi.StateType.ENABLED):
        fail(f"{node.get_role_name()} {node.get_name()!r} is disabled")
    action = node.get_action_iface()
    if action is None or not action.do_action(0):
        fail(f"{node.get_role_name()} {node.get_name()!r} did not act")


def key(*keys):
    subprocess.run(["xdotool", "key", "--delay", "50", *keys], check=True)


def focused_named(root, name):
    node = focused(root)
    return node if node is not None and node.get_name() == name else None


def scenario(app):
    frame = poll("the main window", lambda: find(app, role="frame", name="QUILMO"))

    speed = poll("the speed bar", lambda: find(frame, role="slider", name="Speed"))
    check("left end is fastest" in speed.get_description(), "the speed bar says which end is fast")
    check(speed.get_value_iface() is not None, "the speed bar has a value")
    check(speed.get_value_iface().get_current_value() == 33, "the speed bar shows the settings' speed")

    board = find(frame, role="table", name="Board of 4 rows and 4 columns")
    check(board is not None, "the board is a table named with its grid")
    check("next to the gap" in board.get_description(), "the board says how a tile moves")
    check(find(frame, role="image", name="Best Time is stored") is not None,
          "the best-time indicator has its name")
    for node in walk(frame):
        if node.get_role_name() == "filler" and has_state(node, Atspi.StateType.FOCUSABLE):
            fail("an unnamed filler is a stop in the Tab chain")

    # A solve, paused: the solver's line is one text, and no stray number is in the tree. During
    # playback the tree answers only between two slides, so only the one item is asked meanwhile.
    press(find(app, role="menu item", name="Mix again", only_showing=False))
    solve = find(app, role="menu item", name="Solve", only_showing=False)
    press(solve)
    poll("Pause", lambda: solve.get_name() == "Pause")
    press(solve)
    poll("Continue", lambda: solve.get_name() == "Continue")
    line = poll("the solver's line", lambda: find(frame, role="label", pattern=r"\d+ out of \d+ moves"))
    for node in walk(frame):
        if node.get_role_name() == "label" and re.fullmatch(r"\d+", node.get_name() or ""):
            fail(f"the move counter {node.get_name()!r} reads on its own beside {line.get_name()!r}")
    press(find(app, role="menu item", name="New", only_showing=False))
    poll("a new game", lambda: find(app, role="menu item", name="Solve", only_showing=False))

    # The Show Image window is a window (a frame, to AT-SPI), not a filler.
    press(find(app, role="menu item", name="Show Image", only_showing=False))
    shown = poll("the Show Image window", lambda: find(app, role="frame", name="picture.bmp"))
    check(find(shown, role="image", name="The whole picture") is not None,
          "the Show Image window's picture has a name")

    # The best-time dialog opened for editing: Tab from OK reaches the tile-count buttons, and
    # Space presses one as a click would.
    press(find(app, role="menu item", name="Best Time", only_showing=False))
    dialog = poll("the best-time dialog", lambda: find(app, role="dialog", name="Best Time"))
    poll("OK to have the keyboard", lambda: focused_named(dialog, "OK"))
    key("Tab")
    cell = poll("the first tile-count cell to have the keyboard", lambda: focused_named(dialog, "9"))
    check(cell.get_role_name() == "push button", "a tile-count cell is a button while editing")
    key("Tab")
    poll("the second tile-count cell", lambda: focused_named(dialog, "16"))
    key("space")
    confirm = poll("the confirmation", lambda: find(app, role="alert", name="Confirm") or
                   find(app, role="dialog", name="Confirm"))
    press(poll("No", lambda: find(confirm, role="push button", name="No")))
    poll("the confirmation to close", lambda: not any(
        n.get_name() == "Confirm" and showing(n) for n in walk(app)))
    key("Escape")  # no effect in the edit look: the warning covers OK
    press(find(dialog, role="push button", name="OK", only_showing=False))
    poll("the best-time dialog to close", lambda: find(app, role="dialog", name="Best Time") is None)

    # F10 takes the keyboard to the menu bar on its first item; Right and Down open Tools.
    subprocess.run(["xdotool", "search", "--name", "^QUILMO$", "windowfocus", "--sync"], check=False)
    key("F10")
    poll("the menu bar to have the keyboard", lambda: (lambda n: n if n is not None and n.get_role_name() == "menu bar" else None)(focused(frame)))
    key("Right", "Down")
    poll("the Tools menu", lambda: any(
        n.get_role_name() == "popup menu" and showing(n) and
        any(c.get_name() == "Mix again" for c in children(n)) for n in walk(app)))
    key("Escape")


def main():
    os.makedirs(OUT, exist_ok=True)
    work = tempfile.mkdtemp(prefix="quilmo-a11y-")
    game = None
    try:
        picture = os.path.join(work, "picture.bmp")
        subprocess.run(["convert", "-size", "300x200", "gradient:teal-white", "-type", "TrueColor",
                        "BMP3:" + picture], check=True)
        with open(os.path.join(work, "quilmo.dat"), "wb") as f:
            f.write(b"file\r\n" + picture.encode() + b"\r\n4\r\n4\r\n33\r\n")
        with open(os.path.join(work, "hs.dat"), "wb") as f:
            f.write(b"9\r\n-\r\n-\r\n-\r\n16\r\n-\r\n-\r\n-\r\n25\r\n-\r\n-\r\n-\r\n")
        log = open(os.path.join(OUT, "game.log"), "wb")
        game = subprocess.Popen([GAME], cwd=work, stdout=log, stderr=subprocess.STDOUT)
        app = poll("the game in the accessibility tree", application)
        scenario(app)
        print("a11y e2e: all checks passed")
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
