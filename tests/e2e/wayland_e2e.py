# SPDX-License-Identifier: GPL-3.0-or-later
"""The game on a Wayland compositor: a headless Weston, Qt's Wayland platform plugin. The window
maps and shows in the accessibility tree, a move is made, and a pause by Start (which asks the
compositor to minimise the window) holds the clock until the window is back; a second start
brings it back, and the clock goes on.

Weston, as Debian 12 ships it, hides a minimised window and never tells the window anything about
it, neither the minimising nor a restore; the game then takes the window's being shown again, or
its next activation, as the restore.

Run under with-weston.sh, with Debian's /usr/bin/python3 (the AT-SPI bindings live there):
    wayland_e2e.py path/to/staged/quilmo-command output-folder
"""

import os
import re
import shutil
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
    has_state,
    poll,
    press,
)

LAUNCHER = os.path.realpath(sys.argv[1])
OUT = os.path.realpath(sys.argv[2])
DEADLINE_S = 15.0
atspi_tree.DEADLINE_S = DEADLINE_S


def teal_on_screen(work):
    """Whether the compositor's output shows the numbered tiles' teal now: a screenshot taken
    through Weston's debug screenshooter."""
    folder = tempfile.mkdtemp(dir=work)
    try:
        subprocess.run(["weston-screenshooter"], cwd=folder, check=True, capture_output=True)
        shots = os.listdir(folder)
        check(len(shots) == 1, f"weston-screenshooter left {shots}")
        histogram = subprocess.run(["convert", os.path.join(folder, shots[0]), "-format", "%c",
                                    "histogram:info:-"], capture_output=True, text=True).stdout
        return "#008080" in histogram.upper()
    finally:
        shutil.rmtree(folder, ignore_errors=True)


def clock_seconds(button):
    match = re.fullmatch(r"(\d+):(\d+)", button.get_name() or "")
    return int(match.group(1)) * 60 + int(match.group(2)) if match else None


def cells_of(table):
    """The board's cells by (row, column), where the board is a table."""
    cells = {}
    table_iface = table.get_table_iface()
    for row in range(table_iface.get_n_rows()):
        for col in range(table_iface.get_n_columns()):
            cells[(row, col)] = table_iface.get_accessible_at(row, col)
    return cells


def gap_of(table):
    for place, cell in cells_of(table).items():
        if cell is not None and cell.get_name() == "Gap":
            return place
    return None


def move_on_the_table(frame):
    """One press on a cell next to the gap, where the board is an accessible table: the gap
    moves to that cell. Returns what was done, for the log."""
    table = find(frame, role="table")
    if table is None or table.get_table_iface() is None:
        return "the board is no table here: no cell press"
    gap = poll("the gap among the cells", lambda: gap_of(table))
    cells = cells_of(table)
    for (row, col) in [(gap[0], gap[1] - 1), (gap[0] - 1, gap[1]), (gap[0], gap[1] + 1), (gap[0] + 1, gap[1])]:
        cell = cells.get((row, col))
        if cell is None:
            continue
        action = cell.get_action_iface()
        if action is None or action.get_n_actions() == 0 or action.get_action_name(0) != "Press":
            continue
        tile = cell.get_name()
        check(action.do_action(0), f"the press on tile {tile} did not act")
        poll(f"tile {tile} to slide into the gap", lambda: gap_of(table) == (row, col))
        return f"tile {tile} pressed: the gap moved from {gap} to {(row, col)}"
    fail(f"no cell next to the gap at {gap} can be pressed")


def scenario(work):
    home = os.path.join(work, "home")
    os.makedirs(home)
    env = dict(os.environ, HOME=home)
    env.pop("XDG_DATA_HOME", None)
    log = open(os.path.join(OUT, "game.log"), "wb")
    game = subprocess.Popen([LAUNCHER], env=env, stdout=log, stderr=subprocess.STDOUT)
    try:
        check(os.environ.get("QT_QPA_PLATFORM") == "wayland" and "DISPLAY" not in os.environ,
              "not a Wayland-only session")
        app = poll("the game in the accessibility tree", lambda: app_of(game.pid))
        frame = poll("the main window to map", lambda: find(app, role="frame", name="QUILMO"))
        check(has_state(frame, Atspi.StateType.VISIBLE), "the main window is not visible")
        poll("the board on the compositor's output", lambda: teal_on_screen(work))
        with open(f"/proc/{game.pid}/maps") as maps:
            check("libqwayland" in maps.read(), "the game did not load Qt's Wayland plugin")

        start = poll("Start", lambda: find(frame, role="push button", name="Start"))
        press(start)
        poll("the clock to run", lambda: (clock_seconds(start) or 0) >= 1)
        print(move_on_the_table(frame))

        # Pause: the compositor is asked to minimise the window. The clock stands: this wait is
        # no synchronisation but the time in which a running clock would have moved on (one tick
        # and a half).
        press(start)
        poll("the pause", lambda: clock_seconds(start) is not None)
        paused_at = clock_seconds(start)
        poll("Weston to hide the minimised window", lambda: not teal_on_screen(work))
        time.sleep(1.5)
        check(clock_seconds(start) == paused_at,
              f"the clock ran on while minimised: {paused_at} s, then {clock_seconds(start)} s")

        # A second start brings the window back, and with it the game.
        second = subprocess.Popen([LAUNCHER], env=env, stdout=log, stderr=subprocess.STDOUT)
        check(second.wait(DEADLINE_S) == 0, "the second start did not hand over")
        poll("the clock to go on once the window is back", lambda: (clock_seconds(start) or 0) > paused_at)
        poll("the window back on the compositor's output", lambda: teal_on_screen(work))
        check(game.poll() is None, "the game ended")
    finally:
        game.terminate()
        try:
            game.wait(5)
        except subprocess.TimeoutExpired:
            game.kill()


def main():
    os.makedirs(OUT, exist_ok=True)
    work = tempfile.mkdtemp(prefix="quilmo-wayland-")
    try:
        scenario(work)
        print("wayland e2e: all checks passed")
        return 0
    except Failure as failure:
        print(f"FAIL: {failure}", file=sys.stderr)
        return 1
    finally:
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
