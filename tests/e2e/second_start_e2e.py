# SPDX-License-Identifier: GPL-3.0-or-later
"""The `quilmo` command started again while the game runs, as the desktop entry, a terminal and a
file manager's Open With do: one game, which comes to the front (restored from a pause) and opens
the picture; a start from another environment, a PNG, a folder, a socket left by a killed game,
and two first starts at once.

Run under with-a11y.sh, with Debian's /usr/bin/python3 (the AT-SPI bindings live there); it
starts openbox on the display, so that minimising and restoring are real:
    second_start_e2e.py path/to/staged/quilmo-command path/to/game output-folder
"""

import glob
import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi  # noqa: E402

import atspi_tree  # noqa: E402
from atspi_tree import (  # noqa: E402
    Failure,
    app_of,
    check,
    children,
    fail,
    find,
    poll,
    press,
    report,
    walk,
)

LAUNCHER = os.path.realpath(sys.argv[1])
GAME = os.path.realpath(sys.argv[2])
OUT = os.path.realpath(sys.argv[3])
DEADLINE_S = 15.0
atspi_tree.DEADLINE_S = DEADLINE_S
NEW_SETTINGS = b"numbers\r\n\r\n4\r\n4\r\n10\r\n"
NEW_BEST_TIMES = b"9\r\n-\r\n-\r\n-\r\n16\r\n-\r\n-\r\n-\r\n25\r\n-\r\n-\r\n-\r\n"


def window_of(pid):
    app = app_of(pid)
    return find(app, role="frame", name="QUILMO") if app is not None else None


class Player:
    """One player's home, and the `quilmo` command started in it."""

    def __init__(self, work, name):
        self.home = os.path.join(work, name)
        os.makedirs(self.home)
        self.data = os.path.join(self.home, ".local/share/quilmo")
        self.env = dict(os.environ, HOME=self.home)
        self.env.pop("XDG_DATA_HOME", None)
        self.logs = os.path.join(work, name + "-logs")
        os.makedirs(self.logs)
        self.count = 0

    def start(self, *args, env=None):
        self.count += 1
        out = open(os.path.join(self.logs, f"{self.count}.out"), "wb")
        err = open(os.path.join(self.logs, f"{self.count}.err"), "wb")
        process = subprocess.Popen([LAUNCHER, *args], env=env or self.env, stdout=out, stderr=err)
        process.err_path = err.name
        return process

    def games(self):
        """The game processes running on this player's files."""
        found = []
        for exe in glob.glob("/proc/[0-9]*/exe"):
            pid = int(exe.split("/")[2])
            try:
                if os.path.realpath(exe) != GAME:
                    continue
                with open(f"/proc/{pid}/environ", "rb") as f:
                    if b"HOME=" + self.home.encode() + b"\0" not in f.read():
                        continue
                with open(f"/proc/{pid}/stat") as f:
                    if f.read().rsplit(")", 1)[1].split()[0] == "Z":
                        continue
            except OSError:
                continue
            found.append(pid)
        return found

    def read(self, name):
        with open(os.path.join(self.data, name), "rb") as f:
            return f.read()


def ended(process, deadline_s=DEADLINE_S):
    try:
        return process.wait(deadline_s)
    except subprocess.TimeoutExpired:
        fail(f"{process.args} did not end")


def xprop(window, name):
    return subprocess.run(["xprop", "-id", window, name], capture_output=True, text=True).stdout


def active_window():
    out = subprocess.run(["xprop", "-root", "_NET_ACTIVE_WINDOW"], capture_output=True, text=True).stdout
    match = re.search(r"window id # (0x[0-9a-f]+)", out)
    return int(match.group(1), 16) if match else 0


def main_window():
    out = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "^QUILMO$"],
                         capture_output=True, text=True).stdout.split()
    for window in out:
        if "WM_STATE" in xprop(window, "WM_STATE"):
            return window
    return None


def iconic(window):
    return "Iconic" in xprop(window, "WM_STATE")


def start_openbox(work):
    wm = subprocess.Popen(["openbox", "--sm-disable"], stdout=subprocess.DEVNULL,
                          stderr=open(os.path.join(work, "openbox.log"), "wb"))
    poll("openbox", lambda: "window id" in subprocess.run(
        ["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"], capture_output=True, text=True).stdout)
    return wm


def clock_seconds(button):
    name = button.get_name() or ""
    match = re.fullmatch(r"(\d+):(\d+)", name)
    return int(match.group(1)) * 60 + int(match.group(2)) if match else None


def error_box(app, text):
    """The game's error box in `app` showing `text`."""
    box = find(app, role="alert", name="quilmo") or find(app, role="dialog", name="quilmo")
    if box is None:
        return None
    return box if any(n.get_name() == text for n in walk(box)) else None


def scenario(work):
    # The command answers its options itself.
    version = subprocess.run([LAUNCHER, "--version"], capture_output=True, text=True)
    check(version.returncode == 0 and version.stdout == "quilmo 2.3\n", f"--version: {version!r}")

    sea = os.path.join(work, "pictures", "sea.bmp")
    os.makedirs(os.path.dirname(sea))
    subprocess.run(["convert", "-size", "200x150", "gradient:teal-white", "-type", "TrueColor",
                    "BMP3:" + sea], check=True)
    shot = os.path.join(work, "pictures", "shot.png")
    subprocess.run(["convert", "-size", "60x40", "xc:red", "PNG:" + shot], check=True)

    ann = Player(work, "ann")
    first = ann.start()
    app = poll("the first game", lambda: app_of(first.pid))
    frame = poll("the main window", lambda: find(app, role="frame", name="QUILMO"))
    check(ann.read("quilmo.dat") == NEW_SETTINGS, "a new player's settings")
    check(ann.read("hs.dat") == NEW_BEST_TIMES, "a new player's best times")
    window = poll("the main window on the display", main_window)

    # A timed game, paused by Start: the program goes to the task bar.
    start = poll("Start", lambda: find(frame, role="push button", name="Start"))
    press(start)
    poll("the clock to count", lambda: (clock_seconds(start) or 0) >= 1)
    press(start)
    poll("the pause to minimise the window", lambda: iconic(window))
    paused_at = clock_seconds(start)

    # A second start without a picture: it ends at once, and the game comes back and goes on.
    second = ann.start()
    check(ended(second) == 0, "the second start did not end with 0")
    poll("the window to be restored", lambda: not iconic(window))
    try:
        poll("the window to be the active one", lambda: active_window() == int(window))
    except Failure:
        fail(f"the active window is {active_window():#x}, not the game's {int(window):#x}")
    poll("the clock to go on after the restore", lambda: (clock_seconds(start) or 0) > paused_at)
    check(ann.games() == [first.pid], f"games running: {ann.games()}, want only {first.pid}")

    # A start from an environment without a runtime folder (or with another one) finds the same
    # game: the data folder itself says where the game listens.
    for runtime in (None, os.path.join(work, "other-runtime")):
        env = dict(ann.env)
        env.pop("XDG_RUNTIME_DIR", None)
        if runtime:
            os.makedirs(runtime, mode=0o700)
            env["XDG_RUNTIME_DIR"] = runtime
        elsewhere = ann.start(env=env)
        check(ended(elsewhere) == 0, f"a start with XDG_RUNTIME_DIR={runtime} did not hand over")
        check(ann.games() == [first.pid], f"games after a start with XDG_RUNTIME_DIR={runtime}")

    # Open With on a picture: the running game opens it as Image's File does.
    opened = ann.start(sea)
    check(ended(opened) == 0, "the start with a picture did not end with 0")
    poll("the picture's name under the board", lambda: find(frame, role="label", name="sea.bmp"))
    check(find(frame, role="push button", name="Start") is not None, "a fresh board after the picture")
    check(ann.games() == [first.pid], "one game after the picture")
    check(ann.read("quilmo.dat") == NEW_SETTINGS, "the settings change only when the game ends")

    # A PNG: the game says what it cannot read, once, and keeps its picture.
    png = ann.start(shot)
    check(ended(png) == 0, "the start with a PNG did not end with 0")
    box = poll("the error box for the PNG", lambda: error_box(app, "Bitmap image is not valid."))
    press(poll("OK", lambda: find(box, role="push button", name="OK")))
    poll("the error box to close", lambda: error_box(app, "Bitmap image is not valid.") is None)
    check(find(frame, role="label", name="sea.bmp") is not None, "the old picture's name stays")
    check(ann.games() == [first.pid], "one game after the PNG")

    # A folder is refused by the command: one line on stderr and the game's error box.
    folder = ann.start(os.path.dirname(sea))
    refusal = f"quilmo cannot open the picture {os.path.dirname(sea)}, because it is not a file."
    boxed = poll("the refusal's error box", lambda: next(
        (b for a in children(Atspi.get_desktop(0)) if a is not None and a.get_process_id() != first.pid
         for b in [error_box(a, refusal)] if b is not None), None))
    press(poll("OK", lambda: find(boxed, role="push button", name="OK")))
    check(ended(folder) == 1, "a refused folder did not end with 1")
    with open(folder.err_path) as f:
        check(f.read() == refusal + "\n", "the refusal's line on stderr")
    check(ann.games() == [first.pid], "one game after the folder")

    # Exit writes the settings: the picture that opened, never the PNG.
    press(find(app, role="menu item", name="Exit") or fail("no Exit"))
    check(first.wait(DEADLINE_S) == 0, "Exit did not end the game")
    check(ann.read("quilmo.dat") == b"file\r\n" + sea.encode() + b"\r\n4\r\n4\r\n10\r\n",
          f"settings after Exit: {ann.read('quilmo.dat')!r}")

    # A game killed outright leaves its socket; the next start finds nobody there and plays.
    killed = ann.start()
    poll("the game before the kill", lambda: app_of(killed.pid))
    poll("its socket", lambda: glob.glob(os.path.join(os.environ["XDG_RUNTIME_DIR"], "quilmo-*")))
    os.kill(killed.pid, signal.SIGKILL)
    killed.wait()
    check(glob.glob(os.path.join(os.environ["XDG_RUNTIME_DIR"], "quilmo-*")), "the killed game left no socket")
    after = ann.start()
    poll("a new game after the stale socket", lambda: window_of(after.pid))
    again = ann.start()
    check(ended(again) == 0, "a start after that did not hand over")
    check(ann.games() == [after.pid], "one game after the stale socket")
    after.terminate()
    after.wait()

    # Two first starts at the same moment on a fresh home: one game, both files whole.
    for round in range(3):
        bob = Player(work, f"bob{round}")
        both = [bob.start(), bob.start()]
        poll("one of the two to hand over", lambda: any(p.poll() is not None for p in both))
        done = [p for p in both if p.poll() is not None]
        left = [p for p in both if p.poll() is None]
        check(len(done) == 1 and done[0].returncode == 0 and len(left) == 1,
              f"round {round}: exits {[p.poll() for p in both]}")
        poll("the remaining game's window", lambda: window_of(left[0].pid))
        check(bob.games() == [left[0].pid], f"round {round}: games {bob.games()}")
        check(bob.read("quilmo.dat") == NEW_SETTINGS, f"round {round}: settings not whole")
        check(bob.read("hs.dat") == NEW_BEST_TIMES, f"round {round}: best times not whole")
        left[0].terminate()
        left[0].wait()


def main():
    os.makedirs(OUT, exist_ok=True)
    work = tempfile.mkdtemp(prefix="quilmo-second-")
    wm = None
    try:
        wm = start_openbox(work)
        scenario(work)
        print("second start e2e: all checks passed")
        return 0
    except Failure as failure:
        report(failure, OUT)
        return 1
    finally:
        # Whatever is left of the games this test started, then the window manager.
        for pid in [int(p.split("/")[2]) for p in glob.glob("/proc/[0-9]*/exe")]:
            try:
                if os.path.realpath(f"/proc/{pid}/exe") in (GAME, LAUNCHER):
                    with open(f"/proc/{pid}/environ", "rb") as f:
                        if work.encode() in f.read():
                            os.kill(pid, signal.SIGKILL)
            except OSError:
                pass
        if wm:
            wm.terminate()
            wm.wait()
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
