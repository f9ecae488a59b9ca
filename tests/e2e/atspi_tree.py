# SPDX-License-Identifier: GPL-3.0-or-later
"""The accessibility tree as the end-to-end tests read it: finding nodes by role, name and state,
waiting for them with a deadline, and pressing them, as a screen reader does."""

import os
import re
import subprocess
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi  # noqa: E402

# How long poll() waits by default; a test whose steps take longer sets its own.
DEADLINE_S = 10.0


class Failure(Exception):
    pass


def fail(message):
    raise Failure(message)


def check(condition, message):
    if not condition:
        fail(message)


def poll(what, find, deadline_s=None):
    """Calls find() until it returns something true, or fails after the deadline. A node that
    vanishes while find() reads it counts as not found yet."""
    end = time.monotonic() + (DEADLINE_S if deadline_s is None else deadline_s)
    while True:
        try:
            found = find()
        except gi.repository.GLib.Error:
            found = None
        if found:
            return found
        if time.monotonic() > end:
            fail(f"timed out waiting for {what}")
        time.sleep(0.02)


def children(node):
    try:
        return [node.get_child_at_index(i) for i in range(node.get_child_count())]
    except gi.repository.GLib.Error:
        return []


def walk(node):
    yield node
    for child in children(node):
        if child is not None:
            yield from walk(child)


def has_state(node, state):
    return node.get_state_set().contains(state)


def showing(node):
    return has_state(node, Atspi.StateType.SHOWING)


def find(root, role=None, name=None, pattern=None, only_showing=True):
    """The first node below root (root included) of that role, with that name or a name the
    pattern matches whole, and showing unless only_showing is false."""
    for node in walk(root):
        try:
            if role and node.get_role_name() != role:
                continue
            if name is not None and node.get_name() != name:
                continue
            if pattern and not re.fullmatch(pattern, node.get_name() or "", re.S):
                continue
            if only_showing and not showing(node):
                continue
            return node
        except gi.repository.GLib.Error:
            continue
    return None


def focused(root):
    for node in walk(root):
        try:
            if has_state(node, Atspi.StateType.FOCUSED) and showing(node):
                return node
        except gi.repository.GLib.Error:
            continue
    return None


def application(name="quilmo"):
    for app in children(Atspi.get_desktop(0)):
        if app is not None and app.get_name() == name:
            return app
    return None


def app_of(pid):
    for app in children(Atspi.get_desktop(0)):
        try:
            if app is not None and app.get_process_id() == pid:
                return app
        except gi.repository.GLib.Error:
            continue
    return None


def press(node):
    """Runs the node's first action: Press for a button or a cell, Click for a menu item."""
    action = node.get_action_iface()
    if action is None or not action.do_action(0):
        fail(f"{node.get_role_name()} {node.get_name()!r} did not act")


def report(failure, out):
    """Says why a test failed and leaves a screenshot of the whole screen in its output folder."""
    print(f"FAIL: {failure}", file=sys.stderr)
    shot = os.path.join(out, "failure.png")
    subprocess.run(["import", "-window", "root", shot], check=False)
    print(f"screenshot: {shot}", file=sys.stderr)
