# SPDX-License-Identifier: GPL-3.0-or-later
"""The real game on a German desktop (LANGUAGE=de): its menus, a message box with Qt's own buttons
and the file dialog all in German, as a screen reader finds them in the accessibility tree; the
menus open with the German letters.

Run under with-a11y.sh, with Debian's /usr/bin/python3 (the AT-SPI bindings live there):
    language_e2e.py path/to/quilmo output-folder
"""

import os
import shutil
import subprocess
import sys
import tempfile

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi  # noqa: E402,F401

from atspi_tree import (  # noqa: E402
    Failure,
    application,
    check,
    find,
    focused,
    poll,
    press,
    report,
    showing,
    walk,
)

GAME = os.path.realpath(sys.argv[1])
OUT = os.path.realpath(sys.argv[2])


def key(*keys):
    subprocess.run(["xdotool", "key", "--delay", "50", *keys], check=True, timeout=30)


def focus_window(title):
    subprocess.run(["xdotool", "search", "--name", f"^{title}$", "windowfocus", "--sync"],
                   check=False, timeout=30)


def focused_named(root, name):
    node = focused(root)
    return node if node is not None and node.get_name() == name else None


def named_window(app, name):
    for role in ("alert", "dialog", "frame"):
        node = find(app, role=role, name=name)
        if node is not None:
            return node
    return None


def scenario(app):
    frame = poll("the main window", lambda: find(app, role="frame", name="QUILMO"))
    # The menu bar and its menus, in German.
    for name in ("Neu", "Extras", "Optionen", "Hilfe", "Beenden", "Neu mischen", "Bild anzeigen",
                 "Lösen", "Bestzeit anzeigen", "Quelle", "Bilddatei", "Raster", "Spielanleitung",
                 "Über"):
        check(find(app, name=name, only_showing=False) is not None, f"a menu item {name!r}")
    check(find(app, name="New", only_showing=False) is None, "no menu item is left in English")
    check(find(frame, role="slider", name="Tempo") is not None, "the speed bar is named in German")
    check(find(frame, role="push button", name="Start") is not None, "the Start button")

    # A question with Qt's own buttons: Options > Best Time, a tile count pressed, then No.
    focus_window("QUILMO")
    key("alt+o")
    poll("the Options menu", lambda: find(app, role="menu item", name="Bilddatei"))
    key("b")
    table = poll("the best-time table", lambda: named_window(app, "Bestzeit"))
    check(find(table, name="Anzahl der Plättchen", only_showing=False) is not None,
          "the table's header in German")
    # The question is modal: the keys press the tile count, so that nothing waits on it.
    poll("OK to have the keyboard", lambda: focused_named(table, "OK"))
    key("Tab")
    poll("the first tile count", lambda: focused_named(table, "9"))
    key("Tab")
    poll("the second tile count", lambda: focused_named(table, "16"))
    key("space")
    confirm = poll("the question", lambda: named_window(app, "Bestätigen"))
    check(find(confirm, role="push button", name="Ja") is not None, "Qt's Yes button in German")
    press(poll("Qt's No button in German", lambda: find(confirm, role="push button", name="Nein")))
    poll("the question to close", lambda: not any(
        n.get_name() == "Bestätigen" and showing(n) for n in walk(app)))
    press(find(table, role="push button", name="OK", only_showing=False))
    poll("the table to close", lambda: named_window(app, "Bestzeit") is None)

    # The file dialog, opened with the German letters: Alt+O, D.
    focus_window("QUILMO")
    key("alt+o")
    poll("the Options menu", lambda: find(app, role="menu item", name="Bilddatei"))
    key("d")
    dialog = poll("the file dialog", lambda: next(
        (n for n in walk(app) if n.get_role_name() == "dialog" and showing(n) and
         find(n, role="push button", name="Abbrechen") is not None), None))
    check(find(dialog, role="push button", name="Öffnen") is not None, "the Open button in German")
    check(find(dialog, name="Suchen in:") is not None, "the folder's label in German")
    check(find(dialog, name="Dateiname:") is not None, "the file name's label in German")
    press(find(dialog, role="push button", name="Abbrechen"))
    poll("the file dialog to close", lambda: not showing(dialog))


def main():
    os.makedirs(OUT, exist_ok=True)
    work = tempfile.mkdtemp(prefix="quilmo-language-")
    game = None
    try:
        with open(os.path.join(work, "quilmo.dat"), "wb") as f:
            f.write(b"numbers\r\n\r\n3\r\n3\r\n10\r\n")
        with open(os.path.join(work, "hs.dat"), "wb") as f:
            f.write(b"9\r\n-\r\n-\r\n-\r\n16\r\n-\r\n-\r\n-\r\n25\r\n-\r\n-\r\n-\r\n")
        env = dict(os.environ)
        for name in ("LC_ALL", "LC_MESSAGES"):
            env.pop(name, None)
        env.update(LANGUAGE="de", LANG="de_DE.UTF-8")
        log = open(os.path.join(OUT, "game.log"), "wb")
        game = subprocess.Popen([GAME], cwd=work, env=env, stdout=log, stderr=subprocess.STDOUT)
        app = poll("the game in the accessibility tree", application)
        scenario(app)
        print("language e2e: all checks passed")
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
