#!/usr/bin/env python3
"""Runs the canary qt_focus_order with a live accessibility bridge.

The canary (qt_focus_order.cpp) checks the order in which Qt tells of a field
entered with Tab. Its bridge is only active with an accessibility bus, so it
runs here on the private X server and buses of atspi_session.py. Exit status:
0 passed, 1 failed, 77 skipped.
"""

import os
import subprocess
import sys

from atspi_session import Failure, Session, main, say


class FocusOrder(Session):
    def run(self):
        self.start_bus()
        environment = dict(os.environ, QT_QPA_PLATFORM="xcb",
                           QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_ACCESSIBILITY="1")
        canary = subprocess.run([self.args.program], env=environment,
                                stdin=subprocess.DEVNULL, stdout=subprocess.PIPE,
                                stderr=subprocess.STDOUT, timeout=60)
        say(canary.stdout.decode(errors="replace").rstrip())
        if canary.returncode == 77:
            return 77
        if canary.returncode != 0:
            raise Failure(f"the canary ended with status {canary.returncode}")
        return 0


if __name__ == "__main__":
    sys.exit(main(__file__, __doc__.splitlines()[0], FocusOrder))
