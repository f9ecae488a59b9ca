# SPDX-License-Identifier: GPL-3.0-or-later
"""Where the keyboard lands, under a real window manager (openbox): twenty rounds of Image's File
(a picture chosen, then the dialog cancelled), Grid, Show Best Time, Options' Best Time, Show Image
and About, each opened with its Alt+letter keys and closed with keys. After each, an arrow: the
board (or Start) has the keyboard every time, read from the accessibility tree, and the speed
never changes.

Run under with-a11y.sh, with Debian's /usr/bin/python3 (the AT-SPI bindings live there):
    keyboard_return_e2e.py path/to/quilmo output-folder [rounds]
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
    find,
    focused,
    has_state,
    poll,
    report,
)

GAME = os.path.realpath(sys.argv[1])
OUT = os.path.realpath(sys.argv[2])
ROUNDS = int(sys.argv[3]) if len(sys.argv) > 3 else 20


def key(*keys):
    subprocess.run(["xdotool", "key", "--delay", "40", *keys], check=True)


def type_text(text):
    subprocess.run(["xdotool", "type", "--delay", "10", text], check=True)


def start_openbox(work):
    wm = subprocess.Popen(["openbox", "--sm-disable"], stdout=subprocess.DEVNULL,
                          stderr=open(os.path.join(work, "openbox.log"), "wb"))
    poll("openbox", lambda: "window id" in subprocess.run(
        ["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"], capture_output=True, text=True).stdout)
    return wm


def active_window(app):
    """The game's window that the window manager has made the active one."""
    for window in children(app):
        try:
            if window is not None and has_state(window, Atspi.StateType.ACTIVE):
                return window
        except gi.repository.GLib.Error:
            continue
    return None


def active_other(app, frame):
    window = active_window(app)
    return window if window is not None and window != frame else None


def keyboard_on_play(frame):
    """The board, or Start (its caption "Start" or the clock), when it has the keyboard."""
    node = focused(frame)
    if node is None:
        return None
    if node.get_role_name() == "table" or (
            node.get_role_name() == "push button" and re.fullmatch(r"Start|\d\d:\d\d", node.get_name() or "")):
        return node
    return None


def speed_of(frame):
    return find(frame, role="slider", name="Speed").get_value_iface().get_current_value()


def scenario(app, picture):
    frame = poll("the main window", lambda: find(app, role="frame", name="QUILMO"))
    poll("the main window to be active", lambda: active_window(app) == frame)
    poll("the board to have the keyboard at start-up", lambda: keyboard_on_play(frame))
    speed = speed_of(frame)

    def through(what, open_keys, close, check_open=None):
        key(*open_keys)
        other = poll(f"{what} to open", lambda: active_other(app, frame))
        if check_open:
            check_open(other)
        close(other)
        poll(f"the main window to be active after {what}", lambda: active_window(app) == frame)
        key("Left")
        poll(f"the board or Start to have the keyboard after {what}", lambda: keyboard_on_play(frame))
        check(speed_of(frame) == speed, f"the speed is unchanged after {what}")

    def choose_picture(dialog):
        type_text(picture)
        key("Return")

    def answer_twice(dialog):
        key("Return")
        poll("the second Grid question", lambda: active_other(app, frame))
        key("Return")

    def escape(window):
        key("Escape")

    def enter(window):
        key("Return")

    def is_table(window):
        check(find(window, role="table") is not None, "the best-time table is a table")

    for number in range(1, ROUNDS + 1):
        through(f"Image's File, chosen (round {number})", ["alt+o", "f"], choose_picture)
        through(f"Image's File, cancelled (round {number})", ["alt+o", "f"], escape)
        through(f"Grid (round {number})", ["alt+o", "g"], answer_twice)
        through(f"Show Best Time (round {number})", ["alt+t", "b"], escape, is_table)
        through(f"Options' Best Time (round {number})", ["alt+o", "b"], enter, is_table)
        through(f"Show Image (round {number})", ["alt+t", "i"], escape)
        through(f"About (round {number})", ["alt+h", "a"], escape)


def main():
    os.makedirs(OUT, exist_ok=True)
    work = tempfile.mkdtemp(prefix="quilmo-keys-")
    game = wm = None
    try:
        with open(os.path.join(work, "quilmo.dat"), "wb") as f:
            f.write(b"numbers\r\n\r\n3\r\n3\r\n5\r\n")
        with open(os.path.join(work, "hs.dat"), "wb") as f:
            f.write(b"9\r\n-\r\n-\r\n-\r\n16\r\n-\r\n-\r\n-\r\n25\r\n-\r\n-\r\n-\r\n")
        picture = os.path.join(work, "sea.bmp")
        subprocess.run(["convert", "-size", "120x90", "gradient:blue-white", "-type", "TrueColor",
                        "BMP3:" + picture], check=True)
        wm = start_openbox(work)
        log = open(os.path.join(OUT, "game.log"), "wb")
        game = subprocess.Popen([GAME], cwd=work, stdout=log, stderr=subprocess.STDOUT)
        app = poll("the game in the accessibility tree", application)
        scenario(app, picture)
        print(f"keyboard return e2e: {ROUNDS} rounds, all checks passed")
        return 0
    except Failure as failure:
        report(failure, OUT)
        return 1
    finally:
        for process in (game, wm):
            if process:
                process.terminate()
                try:
                    process.wait(5)
                except subprocess.TimeoutExpired:
                    process.kill()
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
