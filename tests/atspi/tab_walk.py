#!/usr/bin/env python3
"""Walks the converter window with the Tab key as a screen reader hears it.

The real program runs on a private X server (Xvfb) and a private session bus
with its own accessibility bus; Tab is typed through the accessibility
registry (XTest), and every focus event the program sends is recorded. The
walk must give one focused object per Tab, come back to where it started, and
match expected_tab_stops.txt (expected_tab_stops_de.txt for the walk in
German); each stop must be a control with a spoken name.

The bus, the server and the program are set up by atspi_session.py. Exit
status: 0 passed, 1 failed, 77 skipped (no session bus, accessibility bus or
X server on this machine).
"""

import difflib
import os
import re
import sys

from atspi_session import Failure, Session, key, main, say

HERE = os.path.dirname(os.path.abspath(__file__))

# Roles a keyboard user can act on; a window, a grouping box or an unnamed
# region is nothing to stop at. Roles are written as AT-SPI's enum members in
# words and compared by value (Session.role).
CONTROL_ROLES = {
    "push button", "toggle button", "check box", "radio button", "combo box",
    "text", "entry", "password text", "spin button", "slider", "scroll bar",
    "link", "list", "list box", "list item", "menu item", "check menu item",
    "radio menu item", "page tab", "tree", "tree item", "table", "table cell",
    "tree table", "dial", "editbar",
}
# A name made only of these is a drawing, not a word a screen reader can say.
SYMBOLS = set("^<>-–—Xx×+*=/\\|_.,:;~!?#()[]{}'\"`") | {" ", "\t", "\n"}


class Walker(Session):
    def press_tab(self):
        TAB = 0xFF09
        # The synthesis types are not flags: SYM alone presses and releases
        # the key of a keysym.
        self.Atspi.generate_keyboard_event(TAB, None, self.Atspi.KeySynthType.SYM)

    def walk(self, window):
        self.wait_for(lambda: self.focus_gains(self.events), 30,
                      "a focused object once the window has the keyboard focus")
        self.settle(window)
        # While the window comes up the focus may be set more than once; the
        # walk starts where it rests.
        stops = [self.focus_gains(self.events)[-1]]
        problems = []
        if not stops[0].get_state_set().contains(self.Atspi.StateType.FOCUSED):
            problems.append("at start, the object told as focused is not")
        self.events.clear()
        for _ in range(self.args.max_stops):
            self.press_tab()
            self.wait_for(lambda: self.focus_gains(self.events), 20,
                          f"a focus event after Tab {len(stops)}")
            self.settle(window)
            gains = self.focus_gains(self.events)
            focus_events = [source for kind, _, source, _ in self.events
                            if kind == "focus:"]
            this = gains[-1]
            where = "Tab %d (to %s %r)" % (len(stops), *self.describe(this))
            # A field may be told twice (before its caret moves, and by Qt
            # after): one object, said once by a screen reader.
            if any(key(gain) != key(this) for gain in gains):
                problems.append("%s: %d objects told as focused: %s" % (
                    where, len(gains), ", ".join("%s %r" % self.describe(g) for g in gains)))
            if any(key(other) != key(this) for other in focus_events):
                problems.append("%s: another object had the focus: event" % where)
            if not this.get_state_set().contains(self.Atspi.StateType.FOCUSED):
                problems.append("%s: the object told as focused is not" % where)
            if key(this) == key(stops[-1]):
                problems.append("%s: the focus did not move" % where)
            self.events.clear()
            if key(this) == key(stops[0]):
                return stops, problems
            if any(key(this) == key(stop) for stop in stops):
                problems.append("%s: came back to a stop other than the first" % where)
                return stops + [this], problems
            stops.append(this)
        problems.append(f"the walk did not come back to its start within "
                        f"{self.args.max_stops} Tabs")
        return stops, problems

    def check(self, window):
        stops, problems = self.walk(window)
        walk = [(stop.get_role(), stop.get_name()) for stop in stops]
        lines = self.lines_of(walk)
        say("The Tab walk (role, name), %d stops:" % len(stops))
        for number, line in enumerate(lines):
            say("  %2d  %s" % (number, line))
        problems += self.stop_problems(walk)
        if self.args.update:
            write_expected(self.args.expected, lines)
            say(f"written to {self.args.expected}")
        else:
            expected = [self.stop_of(line) for line in read_expected(self.args.expected)]
            if expected != walk:
                problems.append("the walk differs from " + self.args.expected)
                say("".join(difflib.unified_diff(
                    [l + "\n" for l in self.lines_of(expected)], [l + "\n" for l in lines],
                    "expected", "actual")))
        exits = [s for s in stops
                 if self.is_role(s, "push button") and s.get_name().strip() == self.args.exit]
        if not exits:
            raise Failure(f'no "{self.args.exit}" push button on the walk to end the program with')
        return exits[0], problems

    def stop_problems(self, walk):
        """What a screen reader user would miss at each (role, name) stop."""
        controls = {self.role(words) for words in CONTROL_ROLES}
        problems = []
        for number, (role, name) in enumerate(walk):
            words = self.role_words(role)
            if role not in controls:
                problems.append(f"stop {number}: role {words!r} is not a control's")
            if not name.strip():
                problems.append(f"stop {number} ({words}): no name")
            elif all(c in SYMBOLS for c in name):
                problems.append(f"stop {number} ({words}): name {name!r} is only symbols")
        return problems

    def lines_of(self, walk):
        return [line_of(self.role_words(role), name) for role, name in walk]

    def stop_of(self, line):
        """A line of the expected file as (role value, name)."""
        words, _, name = line.partition("\t")
        return self.role(unescape(words)), unescape(name)


ESCAPES = {"\\": "\\\\", "\t": "\\t", "\n": "\\n"}


def line_of(role_words, name):
    escape = str.maketrans(ESCAPES)
    return role_words.translate(escape) + "\t" + name.translate(escape)


def unescape(text):
    return re.sub(r"\\(.)", lambda m: {"\\": "\\", "t": "\t", "n": "\n"}.get(m[1], m[0]), text)


def read_expected(path):
    with open(path, encoding="utf-8") as f:
        return [line.rstrip("\n") for line in f
                if line.strip() and not line.startswith("#")]


def write_expected(path, lines):
    header = []
    if os.path.isfile(path):
        with open(path, encoding="utf-8") as f:
            header = [l.rstrip("\n") for l in f if l.startswith("#")]
    with open(path, "w", encoding="utf-8") as f:
        f.write("".join(l + "\n" for l in header + lines))


def add_arguments(parser):
    parser.add_argument("--expected", default=os.path.join(HERE, "expected_tab_stops.txt"),
                        type=os.path.abspath)
    parser.add_argument("--update", action="store_true",
                        help="write the walk into the expected file instead of comparing")
    parser.add_argument("--max-stops", type=int, default=60)
    parser.add_argument("--exit", default="Exit",
                        help="the name of the button that ends the program, in the walk's language")


if __name__ == "__main__":
    sys.exit(main(__file__, __doc__.splitlines()[0], Walker, add_arguments))
