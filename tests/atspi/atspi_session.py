"""The built program on a real accessibility bus, for the checks beside this file.

The outer part starts a private X server (Xvfb) and a private session bus and
runs the check again inside that bus; the inner part (Session) starts the
AT-SPI bus and the program with a throwaway home, waits for its window, gives
it the keyboard focus, runs the check and ends the program by pressing "Exit"
through AT-SPI, so that what it does at exit runs and a sanitizer build checks
it. Every process started below the outer part is ended when it leaves.

Exit status of a check: 0 passed, 1 failed, 77 skipped (no session bus,
accessibility bus or X server on this machine).
"""

import argparse
import ctypes
import os
import select
import shutil
import signal
import subprocess
import sys
import tempfile
import time
import warnings

SKIP = 77
LAUNCHER_PLACES = (
    "/usr/libexec/at-spi-bus-launcher",
    "/usr/lib/at-spi2-core/at-spi-bus-launcher",
    "/usr/lib/at-spi2/at-spi-bus-launcher",
)
# Whole run, inside CTest's own limit so that the check, not CTest, ends what
# it started.
RUN_SECONDS = 100


class Failure(Exception):
    pass


class Skip(Exception):
    pass


def say(*parts):
    print(*parts, flush=True)


# ---------------------------------------------------------------- outer part
# Starts the X server and the session bus, runs the check inside the bus, and
# ends every process left below it, whatever happened.

def find_launcher():
    for place in LAUNCHER_PLACES:
        if os.access(place, os.X_OK):
            return place
    return None


def become_subreaper():
    # Daemons started through the buses are orphaned to us, so we can end them.
    PR_SET_CHILD_SUBREAPER = 36
    libc = ctypes.CDLL(None, use_errno=True)
    libc.prctl(PR_SET_CHILD_SUBREAPER, 1, 0, 0, 0)


def descendants(root):
    children = {}
    for entry in os.listdir("/proc"):
        if not entry.isdigit():
            continue
        try:
            with open(f"/proc/{entry}/stat", "rb") as f:
                stat = f.read().decode("ascii", "replace")
        except OSError:
            continue
        # The command name may hold blanks and brackets: the fields after it
        # start at the last ')'.
        fields = stat[stat.rfind(")") + 2:].split()
        children.setdefault(int(fields[1]), []).append(int(entry))
    found, queue = [], [root]
    while queue:
        for child in children.get(queue.pop(), []):
            found.append(child)
            queue.append(child)
    return found


def end_everything_below_us():
    me = os.getpid()
    for sig, grace in ((signal.SIGTERM, 5.0), (signal.SIGKILL, 5.0)):
        pids = descendants(me)
        if not pids:
            break
        for pid in pids:
            try:
                os.kill(pid, sig)
            except ProcessLookupError:
                pass
        deadline = time.monotonic() + grace
        while time.monotonic() < deadline and descendants(me):
            reap()
            time.sleep(0.05)
    reap()


def reap():
    while True:
        try:
            pid, _ = os.waitpid(-1, os.WNOHANG)
        except ChildProcessError:
            return
        if pid == 0:
            return


def start_xvfb(runtime):
    read_end, write_end = os.pipe()
    log = open(os.path.join(runtime, "xvfb.log"), "wb")
    # -displayfd: the server takes the first free display itself and tells
    # us which, so parallel runs never race for a number.
    server = subprocess.Popen(
        ["Xvfb", "-displayfd", str(write_end), "-nolisten", "tcp",
         "-screen", "0", "1280x1024x24", "-noreset"],
        pass_fds=(write_end,), stdout=log, stderr=subprocess.STDOUT,
        stdin=subprocess.DEVNULL)
    os.close(write_end)
    number = b""
    deadline = time.monotonic() + 30
    while not number.endswith(b"\n"):
        left = deadline - time.monotonic()
        if left <= 0 or not select.select([read_end], [], [], left)[0]:
            raise Failure("Xvfb did not tell its display within 30 s")
        chunk = os.read(read_end, 64)
        if not chunk:
            with open(os.path.join(runtime, "xvfb.log"), "rb") as f:
                raise Failure("Xvfb did not start:\n" + f.read().decode(errors="replace"))
        number += chunk
    os.close(read_end)
    return server, ":" + number.decode().strip()


def outer(script, argv, args):
    for tool in ("dbus-run-session", "Xvfb"):
        if not shutil.which(tool):
            raise Skip(f"{tool} is not installed (Debian: make deps)")
    launcher = find_launcher()
    if not launcher:
        raise Skip("at-spi-bus-launcher is not installed (Debian package at-spi2-core)")
    try:
        import gi
        gi.require_version("Atspi", "2.0")
        from gi.repository import Atspi  # noqa: F401
    except (ImportError, ValueError) as error:
        raise Failure(f"{sys.executable} cannot use AT-SPI ({error}); "
                      "install python3-gi and gir1.2-atspi-2.0 (make deps)")
    if not shutil.which("xdotool"):
        raise Failure("xdotool is not installed (make deps)")
    if not os.access(args.program, os.X_OK):
        raise Failure(f"no program at {args.program}")

    become_subreaper()
    scratch = tempfile.mkdtemp(prefix="mensor-atspi-")
    try:
        runtime = os.path.join(scratch, "runtime")
        os.mkdir(runtime, 0o700)
        _, display = start_xvfb(runtime)
        environment = dict(os.environ)
        for name in ("WAYLAND_DISPLAY", "DBUS_SESSION_BUS_ADDRESS", "AT_SPI_BUS_ADDRESS",
                     "QT_QPA_PLATFORM", "QT_QPA_PLATFORMTHEME", "QT_STYLE_OVERRIDE",
                     "XAUTHORITY", "SESSION_MANAGER", "NO_AT_BRIDGE"):
            environment.pop(name, None)
        environment.update(DISPLAY=display, XDG_RUNTIME_DIR=runtime,
                           HOME=os.path.join(scratch, "home"),
                           XDG_CONFIG_HOME=os.path.join(scratch, "home", ".config"),
                           XDG_DATA_HOME=os.path.join(scratch, "home", ".local", "share"),
                           XDG_CACHE_HOME=os.path.join(scratch, "home", ".cache"),
                           LC_ALL="C.UTF-8")
        os.makedirs(environment["XDG_CONFIG_HOME"])
        # The same check again, with the same arguments, inside the bus.
        command = ["dbus-run-session", "--", sys.executable, os.path.abspath(script),
                   *argv, "--inner", "--launcher", launcher, "--scratch", scratch]
        inside = subprocess.Popen(command, env=environment, stdin=subprocess.DEVNULL)
        try:
            return inside.wait(timeout=RUN_SECONDS)
        except subprocess.TimeoutExpired:
            raise Failure(f"the check did not end within {RUN_SECONDS} s")
    finally:
        end_everything_below_us()
        shutil.rmtree(scratch, ignore_errors=True)


# ---------------------------------------------------------------- inner part
# Runs inside the private session bus, with DISPLAY set.

class Session:
    """The program on the bus; a check derives from it and fills in check()."""

    # The events recorded in self.events, as (type, detail1, source, any_data).
    EVENTS = ("object:state-changed:focused", "focus:")

    def __init__(self, args):
        import gi
        gi.require_version("Atspi", "2.0")
        from gi.repository import Atspi, GLib
        self.Atspi, self.GLib = Atspi, GLib
        self.args = args
        self.context = GLib.MainContext.default()
        self.events = []
        self.program = None
        self.log_path = os.path.join(args.scratch, "program.log")

    # Waits for a condition, looking again on every event we listen to and
    # every 50 ms (questions over the bus wake the loop themselves, so asking
    # on every wake-up would spin), never longer than `seconds`.
    def wait_for(self, condition, seconds, what):
        deadline = time.monotonic() + seconds
        tick = self.GLib.timeout_add(50, lambda: True)
        try:
            seen, next_look = -1, 0.0
            while True:
                while self.context.iteration(False):
                    pass
                now = time.monotonic()
                if len(self.events) != seen or now >= next_look:
                    seen, next_look = len(self.events), now + 0.05
                    result = condition()
                    if result:
                        return result
                if now > deadline:
                    raise Failure(f"waited {seconds} s for {what}")
                self.check_running(what)
                self.context.iteration(True)
        finally:
            self.GLib.source_remove(tick)

    # Records events for `seconds` whatever arrives: for what must NOT come.
    def watch(self, seconds):
        deadline = time.monotonic() + seconds
        tick = self.GLib.timeout_add(50, lambda: True)
        try:
            while time.monotonic() < deadline:
                self.check_running("events")
                self.context.iteration(True)
        finally:
            self.GLib.source_remove(tick)

    def check_running(self, what):
        if self.program and self.program.poll() is not None:
            raise Failure(f"the program ended (status {self.program.returncode}) "
                          f"while waiting for {what}")

    def start_bus(self):
        from gi.repository import Gio
        self.bus_log = open(os.path.join(self.args.scratch, "bus.log"), "wb")
        self.launcher = subprocess.Popen([self.args.launcher, "--launch-immediately"],
                                         stdin=subprocess.DEVNULL, stdout=self.bus_log,
                                         stderr=subprocess.STDOUT)
        session = Gio.bus_get_sync(Gio.BusType.SESSION, None)

        def owned():
            reply = session.call_sync("org.freedesktop.DBus", "/org/freedesktop/DBus",
                                      "org.freedesktop.DBus", "NameHasOwner",
                                      self.GLib.Variant("(s)", ("org.a11y.Bus",)),
                                      None, Gio.DBusCallFlags.NONE, 5000, None)
            return reply.unpack()[0]

        deadline = time.monotonic() + 30
        while not owned():
            if self.launcher.poll() is not None:
                with open(self.bus_log.name, "rb") as f:
                    said = f.read().decode(errors="replace")
                raise Skip(f"the accessibility bus could not start (at-spi-bus-launcher "
                           f"ended with status {self.launcher.returncode}):\n{said}")
            if time.monotonic() > deadline:
                raise Skip("the accessibility bus did not start within 30 s")
            time.sleep(0.05)
        self.Atspi.init()
        # A call the program does not answer fails after this, not never.
        self.Atspi.set_timeout(15000, 30000)
        # Registered before the program starts: its bridge sends only the
        # kinds of event someone listens to.
        self.listener = self.Atspi.EventListener.new(self.on_event)
        for kind in self.EVENTS:
            self.listener.register(kind)

    def on_event(self, event):
        self.events.append((event.type, event.detail1, event.source, event.any_data))

    def start_program(self):
        folder = os.path.join(self.args.scratch, "program")
        os.mkdir(folder)
        # A copy of its own, so the settings it reads and writes beside itself
        # are a fresh file in a throwaway folder.
        program = os.path.join(folder, "Mensor2")
        shutil.copy2(self.args.program, program)
        installation = self.args.installation or os.path.join(
            os.path.dirname(self.args.program), "Mensor2-installation.ini")
        if os.path.isfile(installation):
            shutil.copy2(installation, os.path.join(folder, "Mensor2-installation.ini"))
        environment = dict(os.environ, QT_QPA_PLATFORM="xcb",
                           QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_ACCESSIBILITY="1")
        if self.args.suppressions:
            given = environment.get("LSAN_OPTIONS", "")
            leaks = "suppressions=" + self.args.suppressions
            environment["LSAN_OPTIONS"] = given + ":" + leaks if given else leaks
        self.log = open(self.log_path, "wb")
        self.program = subprocess.Popen([program], cwd=folder, env=environment,
                                        stdin=subprocess.DEVNULL, stdout=self.log,
                                        stderr=subprocess.STDOUT)

    def program_output(self):
        self.log.flush()
        with open(self.log_path, "rb") as f:
            return f.read().decode(errors="replace")

    def find_application(self):
        desktop = self.Atspi.get_desktop(0)
        for index in range(desktop.get_child_count()):
            app = desktop.get_child_at_index(index)
            try:
                if app is not None and app.get_process_id() == self.program.pid:
                    return app
            except self.GLib.Error:
                pass
        return None

    def showing_window(self, app):
        for index in range(app.get_child_count()):
            window = app.get_child_at_index(index)
            if window is not None and window.get_state_set().contains(
                    self.Atspi.StateType.SHOWING):
                return window
        return None

    def x_windows(self):
        found = subprocess.run(
            ["xdotool", "search", "--onlyvisible", "--pid", str(self.program.pid),
             "--classname", "^Mensor2$"],
            capture_output=True, text=True, timeout=15, stdin=subprocess.DEVNULL)
        return found.stdout.split()

    def give_keyboard_focus(self):
        # There is no window manager to activate the window, so the X focus
        # is given to it as a window manager would.
        windows = self.wait_for(self.x_windows, 30, "the program's X window")
        for window in windows:
            subprocess.run(["xdotool", "windowfocus", "--sync", window], timeout=15,
                           check=True, stdin=subprocess.DEVNULL)

    def focus_gains(self, events):
        return [source for kind, detail, source, _ in events
                if kind == "object:state-changed:focused" and detail == 1]

    # Everything the program sent before it answers this call has been
    # delivered once it returns: its messages keep their order on the bus.
    def settle(self, window):
        window.get_extents(self.Atspi.CoordType.SCREEN)
        while self.context.iteration(False):
            pass

    # Roles are compared by their AT-SPI value: the names the library gives
    # them change between versions (at-spi2-core 2.56 calls a push button
    # "button"), the values do not. A role is written as its enum member in
    # words ("push button" for PUSH_BUTTON), whatever the library calls it;
    # a member renamed since keeps its old name, which every version knows.
    RENAMED = {"button": "push button"}

    def role(self, name):
        """The AT-SPI role value of a role written in words."""
        value = getattr(self.Atspi.Role, name.upper().replace(" ", "_"), None)
        if not isinstance(value, self.Atspi.Role):
            raise Failure(f"no AT-SPI role is called {name!r}")
        return value

    def role_words(self, role):
        words = role.value_nick.replace("-", " ")
        return self.RENAMED.get(words, words)

    def is_role(self, accessible, name):
        return accessible.get_role() == self.role(name)

    def describe(self, accessible):
        return self.role_words(accessible.get_role()), accessible.get_name()

    def has_state(self, accessible, state):
        return accessible.get_state_set().contains(state)

    def press(self, button):
        """Presses a button through its action, as a screen reader does."""
        Action = self.Atspi.Action
        with warnings.catch_warnings():
            # The bindings mark the name getter deprecated for a renamed one
            # this version does not bind.
            warnings.simplefilter("ignore", DeprecationWarning)
            names = [Action.get_action_name(button, i)
                     for i in range(Action.get_n_actions(button))]
        if not names:
            raise Failure("%s %r offers no action to press it with" % self.describe(button))
        chosen = next((i for i, n in enumerate(names)
                       if n.lower() in ("press", "click", "toggle")), 0)
        Action.do_action(button, chosen)

    def close(self, exit_button):
        # Ended the way a user ends it, so that what it does at exit (saving,
        # freeing) runs and a sanitizer build checks it.
        self.press(exit_button)
        try:
            status = self.program.wait(timeout=30)
        except subprocess.TimeoutExpired:
            raise Failure('the program did not end within 30 s of "Exit"')
        output = self.program_output()
        if status != 0:
            raise Failure(f"the program ended with status {status} after \"Exit\"")
        for mark in ("ERROR: AddressSanitizer", "ERROR: LeakSanitizer", "runtime error:"):
            if mark in output:
                raise Failure("the sanitizers reported a finding")

    def check(self, window):
        """The check itself; returns the "Exit" button to end the program with."""
        raise NotImplementedError

    def run(self):
        self.start_bus()
        self.start_program()
        try:
            app = self.wait_for(self.find_application, 60, "the program on the accessibility bus")
            window = self.wait_for(lambda: self.showing_window(app), 30,
                                   "the program's window on the accessibility bus")
            self.give_keyboard_focus()
            exit_button, problems = self.check(window)
            self.close(exit_button)
            if problems:
                raise Failure("\n".join(problems))
        except Failure:
            say("--- program output ---\n" + self.program_output())
            raise
        if self.args.verbose:
            say("--- program output ---\n" + self.program_output())
        return 0


def key(accessible):
    # One object, one proxy: the library keeps a proxy per bus path.
    return id(accessible)


def main(script, description, session_class, add_arguments=lambda parser: None):
    parser = argparse.ArgumentParser(description=description)
    parser.add_argument("--program", required=True, help="the built Mensor2")
    parser.add_argument("--installation", help="Mensor2-installation.ini to put beside it")
    parser.add_argument("--suppressions", help="leak suppressions for a sanitizer build")
    parser.add_argument("--verbose", action="store_true")
    parser.add_argument("--inner", action="store_true", help=argparse.SUPPRESS)
    parser.add_argument("--launcher", help=argparse.SUPPRESS)
    parser.add_argument("--scratch", help=argparse.SUPPRESS)
    add_arguments(parser)
    argv = sys.argv[1:]
    args = parser.parse_args(argv)
    args.program = os.path.abspath(args.program)

    # CTest's or a user's end: leave through the cleanup, not around it.
    def interrupted(number, _):
        raise Failure(f"interrupted by signal {number}")
    signal.signal(signal.SIGTERM, interrupted)
    signal.signal(signal.SIGHUP, interrupted)

    try:
        if args.inner:
            session = session_class(args)
            try:
                return session.run()
            finally:
                if session.program and session.program.poll() is None:
                    session.program.kill()
                    session.program.wait()
        # The inner part runs in the same folder: relative paths still hold.
        return outer(script, argv, args)
    except Skip as reason:
        say(f"SKIPPED: {reason}")
        return SKIP
    except Failure as reason:
        say(f"FAILED: {reason}")
        return 1
