#!/usr/bin/env python3
"""Checks what a screen reader hears from the converter window.

The real program runs on a private X server and accessibility bus (set up by
atspi_session.py); it is driven from the keyboard, with keys typed through
the accessibility registry as the Tab walk types them, and its toggles pressed
through their AT-SPI actions; the events the program sends are recorded.
The support window the program opens after a result changes (always after
the first one) is closed with Escape wherever it comes. Each scenario is told
by name when it fails; the others still run.

Exit status: 0 passed, 1 failed, 77 skipped (no session bus, accessibility
bus or X server on this machine).
"""

import ctypes
import ctypes.util
import sys

from atspi_session import Failure, Session, key, main, say

HELP_TEXT = ("1. Enter a value. - 2. Select a measure of any category. - "
             "3. Select an output measure.")
# Roles whose children are rows: searched only when asked for.
ROW_HOLDERS = {"list", "list box", "table", "tree", "tree table"}
# Keysyms.
TAB, ESCAPE, BACKSPACE, END = 0xFF09, 0xFF1B, 0xFF08, 0xFF57
LEFT, UP, RIGHT, DOWN = 0xFF51, 0xFF52, 0xFF53, 0xFF54
SPACE, SHIFT_L, ALT_L = 0x0020, 0xFFE1, 0xFFE9
# More stops than the window has: a walk that goes round without finding its
# goal ends.
MAX_TABS = 40
CATEGORIES = ("Areas", "Distances", "Liquids", "Financial", "Weights", "Dry Measures",
              "Temperatures")


class Hearing(Session):
    EVENTS = (
        "object:state-changed:focused", "focus:", "object:state-changed:showing",
        "object:state-changed:checked", "object:state-changed:selected",
        "object:property-change:accessible-name", "object:text-changed",
        "object:selection-changed", "object:text-caret-moved",
        "object:text-selection-changed",
        # What Qt 6.8 and newer send for a text said without being shown.
        "object:announcement",
    )
    # The object last told as focused.
    focused = None
    # Each support window closed: its description, and whether a focus in it
    # was told before Escape.
    supports_seen = []

    # ------------------------------------------------------------ helpers

    def find(self, root, role, name=None):
        """The first object of `role` (and `name`) below root, rows left out."""
        wanted = self.role(role)
        holders = {self.role(holder) for holder in ROW_HOLDERS}
        queue = [root]
        while queue:
            here = queue.pop(0)
            for index in range(here.get_child_count()):
                child = here.get_child_at_index(index)
                if child is None:
                    continue
                child_role = child.get_role()
                if child_role == wanted and (name is None or child.get_name() == name):
                    return child
                if child_role not in holders:
                    queue.append(child)
        raise Failure(f"no {role} {name!r} in the window" if name else f"no {role} in the window")

    def rows(self, holder):
        return [holder.get_child_at_index(i) for i in range(holder.get_child_count())]

    def selected_names(self, holder):
        return [row.get_name() for row in self.rows(holder)
                if row is not None and self.has_state(row, self.Atspi.StateType.SELECTED)]

    def text_of(self, field):
        return self.Atspi.Text.get_text(field, 0, -1)

    # ---- the keyboard, through the registry as a user's keys come (XTest)

    def keys(self, *symbols, held=()):
        """Presses and releases each keysym in turn, the `held` ones held down."""
        Synth = self.Atspi.KeySynthType
        # SYM types a keysym whole, press and release; a key held down is
        # pressed and released by its keycode.
        codes = [self.keycode(symbol) for symbol in held]
        for code in codes:
            self.Atspi.generate_keyboard_event(code, None, Synth.PRESS)
        try:
            for symbol in symbols:
                self.Atspi.generate_keyboard_event(symbol, None, Synth.SYM)
        finally:
            for code in reversed(codes):
                self.Atspi.generate_keyboard_event(code, None, Synth.RELEASE)

    def keycode(self, symbol):
        """The X server's keycode for a keysym."""
        if not hasattr(self, "x_library"):
            library = ctypes.CDLL(ctypes.util.find_library("X11") or "libX11.so.6")
            library.XOpenDisplay.restype = ctypes.c_void_p
            library.XOpenDisplay.argtypes = [ctypes.c_char_p]
            library.XKeysymToKeycode.restype = ctypes.c_ubyte
            library.XKeysymToKeycode.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
            library.XCloseDisplay.argtypes = [ctypes.c_void_p]
            self.x_library = library
        display = self.x_library.XOpenDisplay(None)
        if not display:
            raise Failure("cannot open the X display to look up a keycode")
        try:
            code = self.x_library.XKeysymToKeycode(display, symbol)
        finally:
            self.x_library.XCloseDisplay(display)
        if not code:
            raise Failure(f"the X server has no key for keysym {symbol:#x}")
        return code

    def alt(self, letter):
        self.keys(ord(letter), held=(ALT_L,))

    def type_text(self, text):
        # Latin-1 characters are their own keysyms.
        self.keys(*(ord(c) for c in text))

    # ---- where the keyboard focus is

    def on_event(self, event):
        super().on_event(event)
        if event.type == "object:state-changed:focused" and event.detail1 == 1:
            self.focused = event.source

    def window_of(self, accessible):
        """The top-level window holding accessible (None once it is gone)."""
        try:
            while accessible is not None:
                parent = accessible.get_parent()
                if parent is None or self.is_role(parent, "application"):
                    return accessible
                accessible = parent
        except self.GLib.Error:
            return None
        return None

    def focus_is(self, control):
        """Whether the last focus told is control or one of its rows."""
        here = self.focused
        if here is None:
            return False
        if key(here) == key(control):
            return True
        try:
            parent = here.get_parent()
        except self.GLib.Error:
            return False
        return parent is not None and key(parent) == key(control)

    def tab_to(self, control, backwards=False):
        """Moves the focus to control with Tab (or Shift+Tab), stop by stop."""
        what = "%s %r" % self.describe(control)
        for _ in range(MAX_TABS):
            if self.focus_is(control):
                return
            self.events.clear()
            if backwards:
                self.keys(TAB, held=(SHIFT_L,))
            else:
                self.keys(TAB)
            self.wait_for(lambda: self.focus_gains(self.events), 10,
                          f"a focus event after {'Shift+' if backwards else ''}Tab "
                          f"on the way to {what}")
            self.settle(self.window)
            if key(self.window_of(self.focused)) != key(self.window):
                self.close_support()
        raise Failure(f"{MAX_TABS} Tabs did not reach {what}")

    # ---- "A Call for Support", opened now and then after a result changes

    def support_window(self):
        for index in range(self.app.get_child_count()):
            other = self.app.get_child_at_index(index)
            if other is not None and key(other) != key(self.window) and self.has_state(
                    other, self.Atspi.StateType.SHOWING):
                return other
        return None

    def close_support(self):
        """Closes a side window the program opened with Escape; whether one was."""
        self.settle(self.window)
        dialog = self.support_window()
        if dialog is None:
            return False
        say("  (closing %s %r)" % self.describe(dialog))
        # It takes the keyboard focus as it opens; Escape typed before that
        # would go to the converter.
        self.wait_for(lambda: key(self.window_of(self.focused)) == key(dialog), 10,
                      "the focus in %s %r" % self.describe(dialog))
        self.supports_seen.append((dialog.get_description(), self.describe(self.focused)))
        self.events.clear()
        self.keys(ESCAPE)
        self.wait_for(lambda: not self.has_state(dialog, self.Atspi.StateType.SHOWING), 10,
                      "%s %r to close on Escape" % self.describe(dialog))
        # Back in the converter; without a window manager the X focus may go
        # nowhere, so it is handed back as a window manager would.
        back = lambda: key(self.window_of(self.focused)) == key(self.window)
        try:
            self.wait_for(back, 3, "the focus back in the converter")
        except Failure:
            self.give_keyboard_focus()
            self.wait_for(back, 10, "the focus back in the converter")
        self.settle(self.window)
        return True

    def result_shown(self, result, unlike=("",)):
        """Waits for a result other than `unlike`, then closes a side window
        the change opened."""
        self.wait_for(lambda: self.text_of(result) not in unlike, 10,
                      f'a result in "equals to:" other than {unlike!r}')
        self.close_support()
        return self.text_of(result)

    def select_next(self, holder, other_than=(), result=None):
        """Moves a focused list's selection down until it is a single row
        not named in other_than. With the other list's measure chosen, each
        move gives `result` a new value on the program's next tick."""
        for _ in range(5):
            before = self.selected_names(holder)
            old = self.text_of(result) if result else None
            self.keys(DOWN)
            self.wait_for(lambda: self.selected_names(holder) != before, 10,
                          "the selection to move in %r (it is %r)" % (holder.get_name(), before))
            chosen = self.selected_names(holder)
            # The new result may open the support window over the list.
            if result:
                self.result_shown(result, unlike=(old,))
                if not self.focus_is(holder):
                    self.tab_to(holder)
            if len(chosen) == 1 and chosen[0] not in other_than:
                return chosen
        raise Failure("Down did not give %r a measure other than %r" % (
            holder.get_name(), other_than))

    def emptied(self, field):
        """Empty, or holding the "1" the value field is given on the next
        tick when left empty, selected so that typing replaces it."""
        text = self.text_of(field)
        if text == "1" and self.Atspi.Text.get_n_selections(field) == 1:
            chosen = self.Atspi.Text.get_selection(field, 0)
            return (chosen.start_offset, chosen.end_offset) == (0, 1)
        return text == ""

    def type_into(self, field, text):
        """Replaces the field's text by typing, as a user does."""
        for _ in range(3):
            self.tab_to(field, backwards=True)
            # Emptied first: the field refuses a minus typed over a selected
            # text that has one.
            self.keys(END)
            self.keys(*[BACKSPACE] * len(self.text_of(field)))
            self.wait_for(lambda: self.emptied(field) or self.support_window(), 10,
                          f"{field.get_name()!r} to be emptied with BackSpace "
                          f"(it has {self.text_of(field)!r})")
            if self.close_support():
                continue
            self.type_text(text)
            self.wait_for(lambda: self.text_of(field) == text or self.support_window(), 10,
                          f"{text!r} in the field (it has {self.text_of(field)!r})")
            # Each key changes the value: the support window may come up
            # midway and take the rest; typed again once it is closed.
            if not self.close_support():
                return
        raise Failure(f"the support window came up each of three times {text!r} was typed")

    def said(self, kind, detail, source, data):
        """The text an event says without showing it, if it says one: a
        notification that becomes showing (Qt before 6.8) or an
        announcement (Qt 6.8 and newer)."""
        if kind == "object:announcement":
            return data if isinstance(data, str) else None
        if kind == "object:state-changed:showing" and detail == 1:
            try:
                if self.is_role(source, "notification"):
                    return source.get_name()
            except self.GLib.Error:
                pass
        return None

    def shown_notification(self, name):
        """Whether `name` was said as a notification or an announcement."""
        return any(self.said(*event) == name for event in self.events)

    def told_showing(self):
        found = []
        for kind, detail, source, data in self.events:
            if kind == "object:announcement":
                found.append(f"announcement {data!r}")
            elif kind == "object:state-changed:showing" and detail == 1:
                try:
                    found.append("%s %r" % self.describe(source))
                except self.GLib.Error:
                    found.append("(gone)")
        return ", ".join(found) or "nothing"

    # ------------------------------------------------------------ scenarios

    def choose_category(self, name):
        """Moves through the categories (one Tab stop) with the arrow keys to
        the one named, and checks it with Space."""
        category = self.find(self.window, "radio button", name)
        if self.has_state(category, self.Atspi.StateType.CHECKED):
            return
        # The group's one Tab stop is its checked button, or the first.
        stop = self.find(self.window, "radio button")
        for other in CATEGORIES:
            button = self.find(self.window, "radio button", other)
            if self.has_state(button, self.Atspi.StateType.CHECKED):
                stop = button
        self.tab_to(stop)
        # The arrow keys move to the neighbour on that side, stopping at the
        # group's edge: towards the goal by its place on the screen.
        goal = self.centre(category)
        for _ in range(MAX_TABS):
            if self.focus_is(category):
                break
            here = self.centre(self.focused)
            if goal[1] != here[1]:
                arrow = DOWN if goal[1] > here[1] else UP
            else:
                arrow = RIGHT if goal[0] > here[0] else LEFT
            self.events.clear()
            self.keys(arrow)
            self.wait_for(lambda: self.focus_gains(self.events), 10,
                          f"a focus event after an arrow key on the way to {name!r} "
                          f"(from %s %r)" % self.describe(self.focused))
            self.settle(self.window)
        else:
            raise Failure(f"the arrow keys did not reach the category {name!r}")
        self.keys(SPACE)
        self.wait_for(lambda: self.has_state(category, self.Atspi.StateType.CHECKED), 10,
                      f"{name} to be chosen")

    def centre(self, control):
        place = control.get_extents(self.Atspi.CoordType.SCREEN)
        return place.x + place.width // 2, place.y + place.height // 2

    def vice_versa_claims_no_focus(self, window):
        source = self.find(window, "list", "Measures to convert from")
        target = self.find(window, "list", "Measures to convert into")
        result = self.find(window, "text", "equals to:")
        self.choose_category("Distances")
        self.tab_to(source)
        chosen = self.select_next(source)
        self.tab_to(target)
        self.select_next(target, other_than=chosen, result=result)
        before = (self.selected_names(source), self.selected_names(target))
        # The result field takes the focus from the keyboard only; it lies
        # before the To list.
        self.tab_to(result, backwards=True)
        self.settle(window)
        for attempt in range(3):
            self.events.clear()
            self.alt("v")
            swapped = (before[1], before[0])
            self.wait_for(
                lambda: (self.selected_names(source), self.selected_names(target)) == swapped,
                10, f"the lists' selections {before} to be swapped (they are "
                f"{(self.selected_names(source), self.selected_names(target))})")
            # What must not come may still be on its way: a second to come.
            self.watch(1.0)
            self.settle(window)
            if self.support_window() is None:
                break
            # The swapped result drew the support window, whose focus says
            # nothing about Vice Versa's: closed, and swapped again.
            self.close_support()
            self.tab_to(result, backwards=True)
            before = swapped
        else:
            raise Failure("the support window opened on every one of three swaps")
        problems = []
        others = [g for g in self.focus_gains(self.events) if key(g) != key(result)]
        if others:
            problems.append("focused: true arrived for %s" % ", ".join(
                "%s %r" % self.describe(o) for o in others))
        if not self.has_state(result, self.Atspi.StateType.FOCUSED):
            problems.append('"equals to:" no longer has the focus')
        if problems:
            raise Failure("after Alt+V: " + "; ".join(problems))

    def fields_are_told_focused_first(self, window):
        """Tabbing into a field, its focus is told before its caret moves."""
        for name in ("equals to:", "Enter a Value:"):
            field = self.find(window, "text", name)
            self.tab_to(field)
            self.watch(0.3)  # what the field does once it has the focus
            self.settle(window)
            told = [kind for kind, detail, source, _ in self.events
                    if key(source) == key(field)
                    and (kind.startswith("object:text-") or
                         (kind == "object:state-changed:focused" and detail == 1))]
            # A screen reader keeps the last of two focus events for one
            # object; any caret news before it makes the focus old news.
            focus = "object:state-changed:focused"
            if focus not in told or any(kind != focus for kind in
                                        told[:len(told) - told[::-1].index(focus)]):
                raise Failure(f"{name!r} told {told} on entry: a screen reader hearing of "
                              "the caret first says nothing of the focus")

    def first_down_tells_its_measure(self, window):
        """In a list without a selection, the first Down selects the row the
        keyboard cursor is on; that row is told as focused."""
        source = self.find(window, "list", "Measures to convert from")
        self.choose_category("Liquids")
        if self.selected_names(source):
            raise Failure("a new category's From list should have no selection")
        self.tab_to(source)
        self.settle(window)
        self.events.clear()
        self.keys(DOWN)
        self.wait_for(lambda: self.selected_names(source), 10, "a row selected by Down")
        chosen = self.selected_names(source)[0]
        self.watch(0.5)
        self.settle(window)
        told = [g.get_name() for g in self.focus_gains(self.events)]
        if not told or told[-1] != chosen:
            raise Failure(f"Down selected {chosen!r} but the focus told was {told}")

    def entering_a_list_tells_its_measure(self, window):
        """Coming into a list, the last focus told is its selected row."""
        target = self.find(window, "list", "Measures to convert into")
        expected = self.selected_names(target)
        if len(expected) != 1:
            raise Failure(f"the To list should hold one selected measure, not {expected}")
        self.events.clear()
        self.tab_to(target)
        # The row is told after the list itself: wait for its event too.
        self.wait_for(
            lambda: any(g.get_name() == expected[0] for g in self.focus_gains(self.events)),
            5, f"the row {expected[0]!r} told as focused")
        self.watch(0.5)
        self.settle(window)
        last = self.focus_gains(self.events)[-1]
        if not self.is_role(last, "list item") or last.get_name() != expected[0]:
            raise Failure("the last focus told was %s %r, not the list item %r"
                          % (*self.describe(last), expected[0]))

    def whole_numbers_are_read_whole(self, window):
        value = self.find(window, "text", "Enter a Value:")
        result = self.find(window, "text", "equals to:")
        old = self.text_of(result)
        self.type_into(value, "-12.5")
        self.result_shown(result, unlike=("", old))
        problems = []
        for field in (value, result):
            # A tick may still bring the result of the whole number: read
            # again when it changed meanwhile.
            for _ in range(3):
                text = self.text_of(field)
                found = self.text_problems(field, text)
                if self.text_of(field) == text:
                    break
            problems += found
        if problems:
            raise Failure("; ".join(problems))

    def text_problems(self, field, text):
        """What a screen reader reading the field's text as `text` misses."""
        problems = []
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
        return problems

    def failure_message_is_announced(self, window):
        value = self.find(window, "text", "Enter a Value:")
        self.tab_to(value, backwards=True)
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
        old = self.text_of(result)
        self.type_into(value, "2")
        self.result_shown(result, unlike=("", old))
        self.events.clear()
        self.alt("c")
        try:
            self.wait_for(lambda: self.shown_notification("Copied"), 2,
                          "a notification 'Copied' to become showing")
        except Failure as failure:
            raise Failure(f"{failure}; told showing: {self.told_showing()}")

    def support_window_tells_its_text(self, window):
        """The support window, which the first result opened, described itself
        with its text, and its first focus was told."""
        if not self.supports_seen:
            raise Failure("the support window was never seen to open")
        description, focus = self.supports_seen[0]
        if not description.startswith("A Call for Support."):
            raise Failure(f"the support window's description is {description!r}, not its text")
        if focus[0] not in ("link", "push button", "button"):
            raise Failure("the support window's first focus told was %s %r" % focus)

    def told_results(self, text):
        """How often `text` was said."""
        return sum(1 for event in self.events if self.said(*event) == text)

    def a_new_result_is_told_once(self, window):
        """Picking another To measure: the new result is told once, whole."""
        source = self.find(window, "list", "Measures to convert from")
        target = self.find(window, "list", "Measures to convert into")
        result = self.find(window, "text", "equals to:")
        if not self.selected_names(source):
            self.tab_to(source)
            self.select_next(source)
        self.tab_to(target)
        if not self.selected_names(target):
            self.select_next(target, result=result)
        self.watch(1.5)  # what came before has been told
        self.settle(window)
        self.events.clear()
        old = self.text_of(result)
        self.keys(DOWN)
        # A support window the change opens is closed; the result is told
        # once the user is back.
        text = self.result_shown(result, unlike=(old,))
        self.watch(1.5)
        self.settle(window)
        told = self.told_results(text)
        if told != 1:
            raise Failure(f"the new result {text!r} was told {told} times; "
                          f"told showing: {self.told_showing()}")

    def a_list_without_a_selection_says_so(self, window):
        """Entering a list where nothing is selected, no row is told as if it
        were chosen, and the list says that nothing is selected."""
        target = self.find(window, "list", "Measures to convert into")
        self.choose_category("Weights")
        if self.selected_names(target):
            raise Failure("a new category's To list should have no selection")
        self.events.clear()
        self.tab_to(target)
        self.watch(0.5)
        self.settle(window)
        rows = [g for g in self.focus_gains(self.events) if self.is_role(g, "list item")]
        if rows:
            raise Failure("entering the list told the row %r as focused" % rows[-1].get_name())
        if not target.get_description().startswith("Nothing selected"):
            raise Failure(f"the list describes itself as {target.get_description()!r}")

    def categories_step_in_reading_order(self, window):
        """Down steps through the seven categories in their reading order."""
        self.choose_category(CATEGORIES[0])
        self.tab_to(self.find(window, "radio button", CATEGORIES[0]))
        walk = [self.focused.get_name()]
        for _ in CATEGORIES[1:]:
            self.events.clear()
            self.keys(DOWN)
            self.wait_for(lambda: self.focus_gains(self.events), 10,
                          f"a focus event after Down from {walk[-1]!r}")
            self.settle(window)
            walk.append(self.focused.get_name())
        if walk != list(CATEGORIES):
            raise Failure(f"Down went {' -> '.join(walk)}")

    def checked_told(self, button, detail):
        return any(kind == "object:state-changed:checked" and d == detail
                   and key(source) == key(button) for kind, d, source, _ in self.events)

    def toggles_report_checked(self, window, then=None):
        button = self.find(window, "check box", "Show Help")
        CHECKED = self.Atspi.StateType.CHECKED
        problems = []
        # Each toggle keeps its name while its caption names the next click.
        for name in ("Stay on Top", "Show About"):
            toggle = self.find(window, "check box", name)
            for turn in range(2):
                self.press(toggle)
                self.watch(0.3)
                if toggle.get_name() != name:
                    problems.append(f"{name!r} is called {toggle.get_name()!r} "
                                    f"after press {turn + 1}")
        for turn, (detail, on) in enumerate(((1, True), (0, False))):
            self.events.clear()
            self.press(button)
            self.wait_for(lambda: self.checked_told(button, detail), 5,
                          f"state-changed:checked {detail} for the help button "
                          f"(press {turn + 1})")
            if self.has_state(button, CHECKED) != on:
                problems.append(f"press {turn + 1}: CHECKED is "
                                f"{'not ' if on else ''}in its state set")
            if button.get_name() != "Show Help":
                problems.append(f"press {turn + 1}: the help button is called "
                                f"{button.get_name()!r}")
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
        self.window, self.app = window, window.get_parent()
        # The window has opened with the focus in the value field.
        self.wait_for(lambda: self.focused is not None, 30,
                      "a focused object once the window has the keyboard focus")
        self.settle(window)
        flood = []

        def help_running(window):
            try:
                self.help_does_not_flood(window)
            except Failure as failure:
                flood.append(str(failure))

        scenarios = [
            ("Fields are told focused first", self.fields_are_told_focused_first),
            ("Vice Versa claims no focus", self.vice_versa_claims_no_focus),
            ("Entering a list tells its measure", self.entering_a_list_tells_its_measure),
            ("Whole numbers are read whole", self.whole_numbers_are_read_whole),
            ("The failure message is announced", self.failure_message_is_announced),
            ("Copy says \"Copied\"", self.copy_says_copied),
            ("The first Down tells its measure", self.first_down_tells_its_measure),
            ("A new result is told once", self.a_new_result_is_told_once),
            ("The support window tells its text", self.support_window_tells_its_text),
            ("A list without a selection says so", self.a_list_without_a_selection_says_so),
            ("Categories step in reading order", self.categories_step_in_reading_order),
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
