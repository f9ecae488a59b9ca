# SPDX-License-Identifier: GPL-3.0-or-later
"""A timed game paused by Start many times in a row, with each of the other windows open in turn
(the best-time table, Show Image's picture, About, How to Play), on X11 under openbox or on a
Wayland compositor (a headless Weston), whichever the session is.

Each round: Start pauses the game, on X11 clicked with the mouse while the other window has the
focus, as a player does (the click hands the focus to the main window just as the pause begins
to minimise the windows); the main window is minimised, the other window is off the
screen and the clock stands, and stays so a while; then the game is brought back (on X11 from
the task bar or by a second start, in turn; on Wayland, where a client cannot leave the
minimised state, by a second start), the other window is back and the clock goes on from where
it stopped.

Run under with-a11y.sh (X11) or with-weston.sh (Wayland), with Debian's /usr/bin/python3:
    pause_e2e.py path/to/staged/quilmo-command path/to/game output-folder [rounds [menu-item]]
(with a menu item, such as "About", only the window it opens; each window has a game of its own
either way, so that one run for each window checks what one run for them all does)
"""

import glob
import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi  # noqa: E402

import atspi_tree  # noqa: E402
from atspi_tree import (  # noqa: E402
    Failure,
    app_of,
    check,
    fail,
    find,
    poll,
    press,
    report,
)

LAUNCHER = os.path.realpath(sys.argv[1])
GAME = os.path.realpath(sys.argv[2])
OUT = os.path.realpath(sys.argv[3])
ROUNDS = int(sys.argv[4]) if len(sys.argv) > 4 else 20
WAYLAND = os.environ.get("QT_QPA_PLATFORM") == "wayland"
DEADLINE_S = 15.0
atspi_tree.DEADLINE_S = DEADLINE_S
# The most any one helper program (xdotool, xprop, the screenshooter, convert) may take.
TOOL_S = 30
# How long a pause is held before the game is brought back: a clock that kept counting would
# have moved on by then, and a break counted at the restore would show as a jump of three seconds
# or more. No synchronisation: the checks after it poll. The first, a middle and the last round
# of each window are held that long; the others, which look for windows that come back on their
# own while the pause is still minimising them, only long enough for that.
AWAY_S = 2.2
BRIEFLY_AWAY_S = 0.5

# The other windows: the menu item that opens each, and its title.
OTHERS = [
    ("Show Best Time", "Best Time"),
    ("Show Image", "sea.bmp"),
    ("About", "About"),
    ("How to Play", "How to Play"),
]
if len(sys.argv) > 5:
    OTHERS = [other for other in OTHERS if other[0] == sys.argv[5]]
    if not OTHERS:
        sys.exit(f"no window opens from a menu item {sys.argv[5]!r}")


def run(args, **options):
    """A helper program, within TOOL_S: one that hangs fails the test instead of holding it."""
    try:
        return subprocess.run(args, timeout=TOOL_S, **options)
    except subprocess.TimeoutExpired:
        fail(f"{args[0]} did not end within {TOOL_S} s")


def clock_seconds(button):
    match = re.fullmatch(r"(\d+):(\d+)", button.get_name() or "")
    return int(match.group(1)) * 60 + int(match.group(2)) if match else None


# ---- X11 ----

def xprop(window, name):
    return run(["xprop", "-id", window, name], capture_output=True, text=True).stdout


def managed_window(title):
    """The window manager's client window titled exactly `title`, mapped or not."""
    out = run(["xdotool", "search", "--name", f"^{re.escape(title)}$"],
                         capture_output=True, text=True).stdout.split()
    for window in out:
        # xdotool matches without regard to case: the title is checked again.
        if ("window state:" in xprop(window, "WM_STATE") and
                f'WM_NAME(STRING) = "{title}"' in xprop(window, "WM_NAME")):
            return window
    return None


def on_screen_x11(window):
    """Mapped and in the normal state: what the player sees."""
    viewable = "IsViewable" in run(["xwininfo", "-id", window], capture_output=True,
                                              text=True).stdout
    return viewable and "Iconic" not in xprop(window, "WM_STATE")


def active_window():
    out = run(["xprop", "-root", "_NET_ACTIVE_WINDOW"], capture_output=True,
                         text=True).stdout
    match = re.search(r"window id # (0x[0-9a-f]+)", out)
    return int(match.group(1), 16) if match else 0


def activate(window, what):
    run(["xdotool", "windowactivate", window], check=True, capture_output=True)
    poll(f"{what} to be the active window", lambda: active_window() == int(window))


def click(node):
    """A click of the mouse in the middle of the node, where the screen shows it."""
    box = node.get_extents(Atspi.CoordType.SCREEN)
    # No --sync: it waits for the pointer to move, and a pointer already there (Start, the round
    # before) never does, which held each such click for 15 s. The server takes the move and the
    # click in order all the same.
    run(["xdotool", "mousemove", str(box.x + box.width // 2),
                    str(box.y + box.height // 2), "click", "1"], check=True)


def start_openbox(work):
    wm = subprocess.Popen(["openbox", "--sm-disable"], stdout=subprocess.DEVNULL,
                          stderr=open(os.path.join(work, "openbox.log"), "wb"))
    poll("openbox", lambda: "window id" in run(
        ["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"], capture_output=True, text=True).stdout)
    return wm


# ---- Wayland ----

class Output:
    """The compositor's output, as Weston's debug screenshooter takes it, below the panel (whose
    clock changes): the empty desktop as it was before the game started, or windows on it."""

    PANEL_H = 40

    def __init__(self, work):
        self.work = work
        self.desktop = None

    def shot(self):
        """The pixels below the panel, as a PPM image held in memory. Compared byte for byte, two
        shots are alike when every pixel is: no cropped PNG to write and no `compare` to run,
        which together took three times as long as the shot itself. The whole output is kept as
        now.png, the picture a failure leaves."""
        folder = tempfile.mkdtemp(dir=self.work)
        try:
            run(["weston-screenshooter"], cwd=folder, check=True, capture_output=True)
            shots = os.listdir(folder)
            check(len(shots) == 1, f"weston-screenshooter left {shots}")
            now = os.path.join(self.work, "now.png")
            os.replace(os.path.join(folder, shots[0]), now)
            return run(["convert", now, "-crop", f"+0+{self.PANEL_H}", "+repage", "ppm:-"],
                       check=True, capture_output=True).stdout
        finally:
            shutil.rmtree(folder, ignore_errors=True)

    def take_empty_desktop(self):
        """The desktop once its background has faded in: two shots in a row alike."""
        previous = self.shot()

        def settled():
            nonlocal previous
            self.desktop = self.shot()
            if self.desktop == previous:
                return True
            previous = self.desktop
            return False

        poll("the desktop's background to settle", settled)

    def empty(self):
        return self.shot() == self.desktop


# ---- The game ----

class Game:
    """The game in a home of its own, started with the `quilmo` command."""

    def __init__(self, work, name):
        self.home = os.path.join(work, name)
        data = os.path.join(self.home, ".local/share/quilmo")
        os.makedirs(data)
        sea = os.path.join(work, "sea.bmp")
        if not os.path.exists(sea):
            run(["convert", "-size", "200x150", "gradient:teal-white", "-type", "TrueColor",
                 "BMP3:" + sea], check=True)
        # A picture file, for Show Image; the fastest slide.
        with open(os.path.join(data, "quilmo.dat"), "wb") as f:
            f.write(b"file\r\n" + sea.encode() + b"\r\n3\r\n3\r\n0\r\n")
        self.env = dict(os.environ, HOME=self.home)
        self.env.pop("XDG_DATA_HOME", None)
        self.log = open(os.path.join(OUT, name + ".log"), "wb")
        self.process = self.start()

    def end(self):
        self.process.terminate()
        try:
            self.process.wait(DEADLINE_S)
        except subprocess.TimeoutExpired:
            self.process.kill()
            self.process.wait()

    def start(self):
        return subprocess.Popen([LAUNCHER], env=self.env, stdout=self.log,
                                stderr=subprocess.STDOUT)

    def second_start(self):
        second = self.start()
        try:
            check(second.wait(DEADLINE_S) == 0, "the second start did not hand over")
        except subprocess.TimeoutExpired:
            fail("the second start did not end")


def scenario(work):
    output = Output(work) if WAYLAND else None
    if WAYLAND:
        check("DISPLAY" not in os.environ, "not a Wayland-only session")
        output.take_empty_desktop()
    # A game of its own for each other window: the order in which the pause minimises the windows
    # differs from one start of the game to the next.
    for number, (item, title) in enumerate(OTHERS):
        game = Game(work, f"game{number}")
        try:
            pauses(game, output, item, title)
        finally:
            game.end()
        if WAYLAND:
            poll("the game's windows gone from the screen", output.empty)


def pauses(game, output, item, title):
    app = poll("the game in the accessibility tree", lambda: app_of(game.process.pid))
    frame = poll("the main window", lambda: find(app, role="frame", name="QUILMO"))
    main = None if WAYLAND else poll("the main window on the display",
                                     lambda: managed_window("QUILMO"))
    start = poll("Start", lambda: find(frame, role="push button", name="Start"))
    press(start)
    poll("the clock to run", lambda: (clock_seconds(start) or 0) >= 1)

    def later_than(seconds):
        shown = clock_seconds(start)
        return shown if shown is not None and shown > seconds else None

    def menu_item(name):
        return find(app, role="menu item", name=name, only_showing=False)

    press(poll(item, lambda: menu_item(item)))
    other = None
    if not WAYLAND:
        other = poll(f"the {title} window", lambda: managed_window(title))
        poll(f"the {title} window on the screen", lambda: on_screen_x11(other))

    if WAYLAND:
        # Each round after the first begins where the one before ended: with the windows back.
        poll(f"{title}: the windows on the screen",
             lambda: not output.empty())
    for round in range(ROUNDS):
        where = f"{title}, round {round + 1}"
        print(where, flush=True)
        before = clock_seconds(start)
        if WAYLAND:
            press(start)
        else:
            activate(other, f"{where}: the {title} window")
            click(start)
        if WAYLAND:
            poll(f"{where}: every window off the screen", output.empty)
        else:
            poll(f"{where}: the main window minimised",
                 lambda: "Iconic" in xprop(main, "WM_STATE"))
            poll(f"{where}: the {title} window off the screen",
                 lambda: not on_screen_x11(other))
        paused_at = clock_seconds(start)
        check(paused_at is not None and paused_at >= before,
              f"{where}: the clock read {paused_at} after {before}")
        held = round in (0, ROUNDS // 2, ROUNDS - 1)
        time.sleep(AWAY_S if held else BRIEFLY_AWAY_S)
        if WAYLAND:
            check(output.empty(), f"{where}: a window came back on its own")
        else:
            check("Iconic" in xprop(main, "WM_STATE"),
                  f"{where}: the main window came back on its own")
            check(not on_screen_x11(other), f"{where}: the {title} window came back on its own")
        check(clock_seconds(start) == paused_at,
              f"{where}: the clock ran on during the pause: {paused_at} s, then "
              f"{clock_seconds(start)} s")

        # Brought back: from the task bar, or by another start of the game.
        if WAYLAND or round % 2 == 1:
            game.second_start()
        else:
            # As a task bar does; the focus may then go on to a window in front of it.
            run(["xdotool", "windowactivate", main], check=True,
                           capture_output=True)
        # Read at once, the first second after the restore shows the clock went on from
        # where it stopped.
        windows_back = False

        def clock_went_on():
            nonlocal windows_back
            shown = later_than(paused_at)
            if WAYLAND and not shown and not windows_back:
                # A restored clock first ticks a second after the restore: until then the
                # windows are looked for, a screenshot between two readings. A reading late
                # by a screenshot is still well within the tick after.
                windows_back = not output.empty()
            return shown

        went_on = poll(f"{where}: the clock to go on", clock_went_on)
        # One tick on: the second it shows may be the next but one when the time at the
        # pause was just short of a whole second.
        check(went_on <= paused_at + 2,
              f"{where}: the clock went on from {paused_at} s to {went_on} s: the pause was "
              "counted")
        if WAYLAND:
            if not windows_back:
                poll(f"{where}: the windows back on the screen", lambda: not output.empty())
        else:
            poll(f"{where}: the main window restored",
                 lambda: "Iconic" not in xprop(main, "WM_STATE"))
            poll(f"{where}: the {title} window back", lambda: on_screen_x11(other))
    print(f"{title}: {ROUNDS} pauses held", flush=True)
    check(game.process.poll() is None, "the game ended")


def main():
    os.makedirs(OUT, exist_ok=True)
    work = tempfile.mkdtemp(prefix="quilmo-pause-")
    wm = None
    try:
        if not WAYLAND:
            wm = start_openbox(work)
        scenario(work)
        print(f"pause e2e ({'Wayland' if WAYLAND else 'X11'}): all checks passed")
        return 0
    except Failure as failure:
        if WAYLAND:
            print(f"FAIL: {failure}", file=sys.stderr)
            last = os.path.join(work, "now.png")
            if os.path.exists(last):
                shutil.copy(last, os.path.join(OUT, "failure.png"))
                print(f"screenshot: {os.path.join(OUT, 'failure.png')}", file=sys.stderr)
        else:
            report(failure, OUT)
        return 1
    finally:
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
