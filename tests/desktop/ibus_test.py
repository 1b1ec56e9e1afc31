#!/usr/bin/python3
"""The window with real IBus, Cangjie 5 from ibus-table-cangjie5 and chewing from ibus-chewing.

    ROADROUTE_PROGRAM=PATH ibus_test.py      runs PATH, build/window/roadroute by default
"""

import sys

from input_method import WAIT_SECONDS, main


class IBus:
    name = "IBus"
    qt_im_module = "ibus"
    cangjie = "table:cangjie5"
    chewing = "chewing"

    def start(self, session):
        # Its own address; Qt's plugin finds it through the address file under XDG_CONFIG_HOME.
        self.daemon = session.spawn("ibus-daemon", [
            "ibus-daemon", "--panel=disable", "--emoji-extension=disable", "--config=disable",
            "--cache=none", "--address=unix:tmpdir=" + session.path("runtime")])
        session.wait_for(lambda: self._lists_engines(session), "ibus to list its engines",
                         timeout=WAIT_SECONDS)

    def _lists_engines(self, session):
        session.check_running(self.daemon, "ibus-daemon")
        listed = session.run(["ibus", "list-engine", "--name-only"], check=False).stdout.split()
        return self.cangjie in listed and self.chewing in listed

    def ready(self, session):
        """Qt's plugin has made its input context before the window shows: nothing to wait for."""

    def switch(self, session, engine):
        session.run(["ibus", "engine", engine])
        session.wait_for(lambda: session.run(["ibus", "engine"], check=False).stdout.strip()
                         == engine, f"ibus to switch to {engine}", timeout=WAIT_SECONDS)


if __name__ == "__main__":
    sys.exit(main(IBus()))
