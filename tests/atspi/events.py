#!/usr/bin/env python3
"""Checks what a screen reader hears from the converter window.

The real program runs on a private X server and accessibility bus (set up by
atspi_session.py); keys are typed with xdotool and buttons pressed through
their AT-SPI actions, and the events the program sends are recorded. Each
scenario is told by name when it fails; the others still run.

Exit status: 0 passed, 1 failed, 77 skipped (no session bus, accessibility
bus or X server on this machine).
"""

import subprocess
import sys

from atspi_session import Failure, Session, key, main, say

HELP_TEXT = ("1. Enter a value. - 2. Select a measure of any category. - "
             "3. Select an output measure.")
# Roles whose children are rows: searched only when asked for.
ROW_HOLDERS = {"list", "list box", "table", "tree", "tree table"}


class Hearing(Session):
    EVENTS = (
        "object:state-changed:focused", "focus:", "object:state-changed:showing",
        "object:state-changed:checked", "object:state-changed:selected",
        "object:property-change:accessible-name", "object:text-changed",
        "object:selection-changed",
    )

    # ------------------------------------------------------------ helpers

    def find(self, root, role, name=None):
        """The first object of `role` (and `name`) below root, rows left out."""
        queue = [root]
        while queue:
            here = queue.pop(0)
            for index in range(here.get_child_count()):
                child = here.get_child_at_index(index)
                if child is None:
                    continue
                child_role = child.get_role_name()
                if child_role == role and (name is None or child.get_name() == name):
                    return child
                if child_role not in ROW_HOLDERS:
                    queue.append(child)
        raise Failure(f"no {role} {name!r} in the window" if name else f"no {role} in the window")

    def rows(self, holder):
        return [holder.get_child_at_index(i) for i in range(holder.get_child_count())]

    def selected_names(self, holder):
        return [row.get_name() for row in self.rows(holder)
                if row is not None and self.has_state(row, self.Atspi.StateType.SELECTED)]

    def text_of(self, field):
        return self.Atspi.Text.get_text(field, 0, -1)

    def xdotool(self, *arguments):
        subprocess.run(["xdotool", *arguments], timeout=15, check=True,
                       stdin=subprocess.DEVNULL)

    def click(self, control):
        place = control.get_extents(self.Atspi.CoordType.SCREEN)
        # No --sync: it waits for a move that never comes when already there.
        self.xdotool("mousemove", str(place.x + place.width // 2),
                     str(place.y + place.height // 2), "click", "1")
        # Without a window manager the click may leave the keyboard elsewhere.
        self.give_keyboard_focus()

    def focus(self, control):
        """Gives control the keyboard focus and waits until it says so."""
        if self.has_state(control, self.Atspi.StateType.FOCUSED):
            return
        self.events.clear()
        # Clicked, as a user does: grabbing the focus over the bus does not
        # reach these fields on every Qt.
        self.click(control)
        # A list gives the focus on to its current row.
        self.wait_for(lambda: any(key(s) == key(control) or key(s.get_parent()) == key(control)
                                  for s in self.focus_gains(self.events)),
                      10, "the focus in %s %r" % self.describe(control))

    def type_into(self, field, text):
        """Replaces the field's text by typing, as a user does."""
        self.focus(field)
        # Emptied first: the field refuses a minus typed over one it has.
        self.xdotool("key", "--clearmodifiers", "Home", "shift+End", "BackSpace")
        self.xdotool("type", "--delay", "20", "--", text)
        self.wait_for(lambda: self.text_of(field) == text, 10,
                      f"{text!r} in the field (it has {self.text_of(field)!r})")

    def shown_notification(self, name):
        """The notification named `name` told as becoming showing, if one was."""
        for kind, detail, source, _ in self.events:
            if kind == "object:state-changed:showing" and detail == 1:
                try:
                    if source.get_role_name() == "notification" and source.get_name() == name:
                        return source
                except self.GLib.Error:
                    pass
        return None

    def told_showing(self):
        found = []
        for kind, detail, source, _ in self.events:
            if kind == "object:state-changed:showing" and detail == 1:
                try:
                    found.append("%s %r" % self.describe(source))
                except self.GLib.Error:
                    found.append("(gone)")
        return ", ".join(found) or "nothing"

    # ------------------------------------------------------------ scenarios

    def vice_versa_claims_no_focus(self, window):
        distances = self.find(window, "radio button", "Distances")
        self.press(distances)
        self.wait_for(lambda: self.has_state(distances, self.Atspi.StateType.CHECKED), 10,
                      "Distances to be chosen")
        source = self.find(window, "list", "Measures to convert from")
        target = self.find(window, "list", "Measures to convert into")
        # The first and the third measure, clicked (a list offers no action to
        # take the focus with).
        for holder, row in ((source, 0), (target, 2)):
            self.click(self.rows(holder)[row])
            self.wait_for(lambda h=holder: len(self.selected_names(h)) == 1, 10,
                          "one selected measure in %r" % holder.get_name())
        before = (self.selected_names(source), self.selected_names(target))
        if before[0] == before[1]:
            raise Failure(f"setup: both lists have {before[0]} selected")
        result = self.find(window, "text", "equals to:")
        self.wait_for(lambda: self.text_of(result), 10, 'a result in "equals to:"')
        # The result field takes the focus from the keyboard only: Tab from
        # the list before it.
        self.click(self.rows(source)[0])
        self.events.clear()
        self.xdotool("key", "--clearmodifiers", "Tab")
        self.wait_for(lambda: any(key(g) == key(result) for g in self.focus_gains(self.events)),
                      10, 'the focus in "equals to:" after Tab from the list')
        self.settle(window)
        self.events.clear()
        self.xdotool("key", "--clearmodifiers", "alt+v")
        swapped = (before[1], before[0])
        self.wait_for(
            lambda: (self.selected_names(source), self.selected_names(target)) == swapped, 10,
            f"the lists' selections {before} to be swapped (they are "
            f"{(self.selected_names(source), self.selected_names(target))})")
        # What must not come may still be on its way: a second to come.
        self.watch(1.0)
        self.settle(window)
        problems = []
        others = [g for g in self.focus_gains(self.events) if key(g) != key(result)]
        if others:
            problems.append("focused: true arrived for %s" % ", ".join(
                "%s %r" % self.describe(o) for o in others))
        if not self.has_state(result, self.Atspi.StateType.FOCUSED):
            problems.append('"equals to:" no longer has the focus')
        if problems:
            raise Failure("after Alt+V: " + "; ".join(problems))

    def whole_numbers_are_read_whole(self, window):
        value = self.find(window, "text", "Enter a Value:")
        result = self.find(window, "text", "equals to:")
        old = self.text_of(result)
        self.type_into(value, "-12.5")
        self.wait_for(lambda: self.text_of(result) not in ("", old), 10,
                      f"the result of -12.5 (still {old!r})")
        problems = []
        for field in (value, result):
            text = self.text_of(field)
            count = self.Atspi.Text.get_character_count(field)
            if count != len(text):
                problems.append(f"{field.get_name()!r}: {count} characters for {text!r}")
            if text != self.Atspi.Text.get_text(field, 0, count):
                problems.append(f"{field.get_name()!r}: get_text(0, -1) gives {text!r}, "
                                f"not the whole {self.Atspi.Text.get_text(field, 0, count)!r}")
            for offset in range(len(text)):
                _, start, end = self.Atspi.Text.get_attribute_run(field, offset, False)
                if (start, end) != (0, len(text)):
                    problems.append(f"{field.get_name()!r} {text!r}: the run at {offset} is "
                                    f"{start}..{end}, not 0..{len(text)}")
                    break
        if problems:
            raise Failure("; ".join(problems))

    def failure_message_is_announced(self, window):
        value = self.find(window, "text", "Enter a Value:")
        self.focus(value)
        self.events.clear()
        self.type_into(value, "-")
        message = "'-' is not a valid floating point value"
        try:
            self.wait_for(lambda: self.shown_notification(message), 2,
                          f"a notification {message!r} to become showing")
        except Failure as failure:
            raise Failure(f"{failure}; told showing: {self.told_showing()}")

    def copy_says_copied(self, window):
        value = self.find(window, "text", "Enter a Value:")
        result = self.find(window, "text", "equals to:")
        self.type_into(value, "2")
        self.wait_for(lambda: self.text_of(result), 10, 'a result in "equals to:"')
        self.events.clear()
        self.xdotool("key", "--clearmodifiers", "alt+c")
        try:
            self.wait_for(lambda: self.shown_notification("Copied"), 2,
                          "a notification 'Copied' to become showing")
        except Failure as failure:
            raise Failure(f"{failure}; told showing: {self.told_showing()}")

    def checked_told(self, button, detail):
        return any(kind == "object:state-changed:checked" and d == detail
                   and key(source) == key(button) for kind, d, source, _ in self.events)

    def toggles_report_checked(self, window, then=None):
        button = self.find(window, "check box", "Show Help")
        CHECKED = self.Atspi.StateType.CHECKED
        problems = []
        for turn, (detail, on) in enumerate(((1, True), (0, False))):
            self.events.clear()
            self.press(button)
            self.wait_for(lambda: self.checked_told(button, detail), 5,
                          f"state-changed:checked {detail} for the help button "
                          f"(press {turn + 1})")
            if self.has_state(button, CHECKED) != on:
                problems.append(f"press {turn + 1}: CHECKED is "
                                f"{'not ' if on else ''}in its state set")
            if on and then:
                then(window)
        if problems:
            raise Failure("; ".join(problems))

    def help_does_not_flood(self, window):
        self.help_label = self.find(window, "label", HELP_TEXT)
        self.settle(window)
        self.events.clear()
        self.watch(2.0)
        self.settle(window)
        names = [self.name_told(source, data) for kind, _, source, data in self.events
                 if kind == "object:property-change:accessible-name"]
        names = [n for n in names if n[0] or "Select an output measure" in n[1]]
        if names:
            raise Failure(f"{len(names)} accessible-name events for the help label in 2 s, "
                          f"the last {names[-1][1]!r}")

    def name_told(self, source, data):
        """Whether an accessible-name event is the help label's, and the name."""
        try:
            name = data if isinstance(data, str) else source.get_name()
        except self.GLib.Error:
            name = ""
        return key(source) == key(self.help_label), name

    # ------------------------------------------------------------ the check

    def check(self, window):
        # The window has opened with the focus in the value field.
        self.wait_for(lambda: self.focus_gains(self.events), 30,
                      "a focused object once the window has the keyboard focus")
        flood = []

        def help_running(window):
            try:
                self.help_does_not_flood(window)
            except Failure as failure:
                flood.append(str(failure))

        scenarios = [
            ("Vice Versa claims no focus", self.vice_versa_claims_no_focus),
            ("Whole numbers are read whole", self.whole_numbers_are_read_whole),
            ("The failure message is announced", self.failure_message_is_announced),
            ("Copy says \"Copied\"", self.copy_says_copied),
            ("Toggles report checked",
             lambda window: self.toggles_report_checked(window, then=help_running)),
        ]
        problems = []
        for name, scenario in scenarios:
            try:
                scenario(window)
                say(f"ok: {name}")
            except (Failure, self.GLib.Error) as failure:
                say(f"FAILED: {name}: {failure}")
                problems.append(f"{name}: {failure}")
            if name == "Toggles report checked":
                name = "The help does not flood"
                if flood:
                    say(f"FAILED: {name}: {flood[0]}")
                    problems.append(f"{name}: {flood[0]}")
                else:
                    say(f"ok: {name}")
        return self.find(window, "push button", "Exit"), problems


if __name__ == "__main__":
    sys.exit(main(__file__, __doc__.splitlines()[0], Hearing))
