#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Orvan's Dropla developers
#
# SPDX-License-Identifier: MIT

"""Reads the running game through AT-SPI, as a screen reader does.

  reader_client.py tree
      Prints the game's accessible tree once it is there.
  reader_client.py check <file the stand-in xdg-open writes>
      Prints the tree, then checks it and plays the game through the bus:
      the window, the controls and the painted labels; Tab between the focus
      holder and the speed buttons; a piece dropped with Down, which brings
      the score object to 10 with one event; a speed chosen by its action;
      a link's action, which opens the maker's address; P, which opens the
      Pause box, whose OK action closes it.

Exit status: 0 all held, 1 a check failed (each failure is printed), 2 no game.
"""

import sys
import time
import warnings

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402

# Atspi 2.46 marks get_action_name deprecated for a get_name its Python binding lacks.
warnings.simplefilter("ignore", DeprecationWarning)

APP_NAME = "dropla"
TITLE = "Orvan's D*opla"
BOX_TITLE = "Orvan's Dropla"
ADDRESS = "https://dropla.example.org/"
SPEEDS = ["Slow", "Normal", "Hard", "Novice"]  # in tab order
# Qt's message box reads as an alert, a kind of dialog.
BOX_ROLES = (Atspi.Role.ALERT, Atspi.Role.DIALOG)

failures = []


def check(condition, what):
    print(("ok   " if condition else "FAIL ") + what, flush=True)
    if not condition:
        failures.append(what)
    return condition


def pump(seconds, until=lambda: False):
    """Runs the GLib loop that delivers AT-SPI events, up to seconds or until holds."""
    end = time.monotonic() + seconds
    context = GLib.MainContext.default()
    while time.monotonic() < end:
        while context.pending():
            context.iteration(False)
        if until():
            return True
        time.sleep(0.02)
    return until()


def children(accessible):
    result = []
    for index in range(accessible.get_child_count()):
        child = accessible.get_child_at_index(index)
        if child is not None:
            result.append(child)
    return result


def find_app():
    desktop = Atspi.get_desktop(0)
    found = []

    def look():
        found[:] = [app for app in children(desktop) if app.get_name() == APP_NAME]
        return bool(found)

    return found[0] if pump(20, look) else None


def states(accessible):
    state_set = accessible.get_state_set()
    return [name for name, state in (("checked", Atspi.StateType.CHECKED),
                                     ("focusable", Atspi.StateType.FOCUSABLE),
                                     ("focused", Atspi.StateType.FOCUSED))
            if state_set.contains(state)]


def value_of(accessible):
    if "Value" not in accessible.get_interfaces():
        return None
    return Atspi.Value.get_current_value(accessible)


def action_names(accessible):
    if "Action" not in accessible.get_interfaces():
        return []
    return [Atspi.Action.get_action_name(accessible, index)
            for index in range(Atspi.Action.get_n_actions(accessible))]


def describe(accessible):
    words = ["[%s] %r" % (accessible.get_role_name(), accessible.get_name())]
    value = value_of(accessible)
    if value is not None:
        words.append("value %g" % value)
    words += states(accessible)
    actions = action_names(accessible)
    if actions:
        words.append("actions: " + ", ".join(actions))
    return "  ".join(words)


def print_tree(accessible, depth=0):
    print("  " * depth + describe(accessible), flush=True)
    for child in children(accessible):
        print_tree(child, depth + 1)


def window_of(app, name):
    for window in children(app):
        if window.get_name() == name:
            return window
    return None


def named(parent, name, role=None):
    for child in children(parent):
        if child.get_name() == name and (role is None or child.get_role() == role):
            return child
    return None


def do_action(accessible, name):
    names = action_names(accessible)
    return name in names and Atspi.Action.do_action(accessible, names.index(name))


def press(keysym):
    Atspi.generate_keyboard_event(keysym, None, Atspi.KeySynthType.SYM)


KEY_TAB, KEY_BACKTAB, KEY_DOWN, KEY_P = 0xFF09, 0xFE20, 0xFF54, 0x0070


class Events:
    """Every AT-SPI event of the given kinds, as (type, source name, detail1)."""

    def __init__(self, *kinds):
        self.seen = []
        self.listener = Atspi.EventListener.new(self.record)
        for kind in kinds:
            self.listener.register(kind)

    def record(self, event):
        self.seen.append((event.type, event.source.get_name() if event.source else None, event.detail1))

    def of(self, kind, name, detail1=None):
        return [seen for seen in self.seen
                if seen[0] == kind and seen[1] == name and (detail1 is None or seen[2] == detail1)]


def check_tree(window):
    check(window.get_role() == Atspi.Role.FRAME, "the window is a frame named %r" % TITLE)
    roles = {
        "D*opla": Atspi.Role.HEADING,
        "Next:": Atspi.Role.LABEL,
        "Speed:": Atspi.Role.LABEL,
        "Score": Atspi.Role.LABEL,
        "Next piece": Atspi.Role.IMAGE,
        ADDRESS: Atspi.Role.LINK,
        "Orvan's Dropla - puzzles & pastimes": Atspi.Role.LINK,
    }
    for name, role in roles.items():
        item = named(window, name)
        check(item is not None and item.get_role() == role,
              "%r is a %s" % (name, Atspi.role_get_name(role)))
    for name in SPEEDS:
        button = named(window, name)
        check(button is not None and button.get_role() == Atspi.Role.RADIO_BUTTON,
              "%s is a radio button" % name)
        if button is not None:
            check(("checked" in states(button)) == (name == "Novice"),
                  "%s is %s" % (name, "checked" if name == "Novice" else "not checked"))
    for child in children(window):
        if "focusable" in states(child):
            check(bool(child.get_name()), "focusable %s has a name" % child.get_role_name())
    score = named(window, "Score")
    check(score is not None and value_of(score) == 0, "the score reads 0 at the start")


def check_focus(window, events):
    holder = [child for child in children(window) if child.get_role() == Atspi.Role.FILLER]
    if not check(len(holder) == 1, "one focus holder"):
        return
    name = holder[0].get_name()
    check(pump(5, lambda: "focused" in states(holder[0])), "the focus holder %r has the focus" % name)
    events.seen.clear()
    press(KEY_TAB)
    check(pump(5, lambda: events.of("object:state-changed:focused", SPEEDS[0], 1)),
          "Tab: a focus event for %s" % SPEEDS[0])
    events.seen.clear()
    # The key that types ISO_Left_Tab, with the Shift it needs.
    press(KEY_BACKTAB)
    check(pump(5, lambda: events.of("object:state-changed:focused", name, 1)),
          "Shift+Tab: a focus event for the focus holder")
    check("focused" in states(holder[0]), "the focus holder has the focus again")


def check_speed(window):
    slow, novice = named(window, "Slow"), named(window, "Novice")
    if slow is None or novice is None:
        return
    check(do_action(slow, "Toggle"), "Slow's action is done")
    check(pump(5, lambda: "checked" in states(slow) and "checked" not in states(novice)),
          "after Slow's action, Slow is checked and Novice is not")


def check_score(window, events):
    score = named(window, "Score")
    if score is None:
        return
    # At Novice a piece takes about 6 s to land by itself; dropped, it lands
    # at the next tick. Down again only while it has not: the first press may
    # come before the first piece, which a slow start (a sanitizer build) delays.
    for _ in range(4):
        press(KEY_DOWN)
        if pump(1.5, lambda: value_of(score) == 10):
            break
    check(value_of(score) == 10, "Down: the score object reads 10")
    pump(0.5)
    changes = events.of("object:property-change:accessible-value", "Score")
    check(len(changes) == 1, "one value event for the score (got %d)" % len(changes))


def check_link(window, opened):
    link = named(window, ADDRESS)
    if link is None:
        return
    check(do_action(link, "Press"), "the link's action is done")

    def recorded():
        try:
            with open(opened, encoding="utf-8") as record:
                return record.read().strip() == ADDRESS
        except OSError:
            return False

    check(pump(10, recorded), "the link's action opened %s" % ADDRESS)


def check_pause_box(app):
    press(KEY_P)
    box = []

    def is_box(window):
        try:
            return window.get_role() in BOX_ROLES and window.get_name() == BOX_TITLE
        except GLib.Error:  # the box went away while it was read
            return False

    def opened():
        box[:] = [w for w in children(app) if is_box(w)]
        return bool(box)

    if not check(pump(10, opened), "P: the Pause box opens as an alert or dialog"):
        print_tree(app)
        return
    print_tree(box[0], 1)
    ok = []

    def find_ok(accessible):
        for child in children(accessible):
            if child.get_role() == Atspi.Role.PUSH_BUTTON and child.get_name() == "OK":
                ok.append(child)
            find_ok(child)

    find_ok(box[0])
    if not check(len(ok) == 1, "the box has an OK button"):
        return
    check(do_action(ok[0], "Press"), "OK's action is done")
    check(pump(10, lambda: not opened()), "OK's action closes the box")


def main():
    if len(sys.argv) not in (2, 3) or sys.argv[1] not in ("tree", "check"):
        print(__doc__, file=sys.stderr)
        return 2
    app = find_app()
    if app is None:
        print("reader_client: no application %r on the accessibility bus" % APP_NAME, file=sys.stderr)
        return 2
    window = []
    pump(10, lambda: window.append(window_of(app, TITLE)) or window[-1] is not None)
    print_tree(app)
    if sys.argv[1] == "tree":
        return 0
    window = window[-1]
    if not check(window is not None, "a window named %r" % TITLE):
        return 1
    events = Events("object:property-change:accessible-value", "object:state-changed:focused")
    check_tree(window)
    check_focus(window, events)
    check_score(window, events)
    check_speed(window)
    check_link(window, sys.argv[2])
    check_pause_box(app)
    print("reader_client: %d checks failed" % len(failures) if failures else "reader_client: all checks held")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
