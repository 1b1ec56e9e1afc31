#!/usr/bin/python3
"""The window with real Fcitx5 through fcitx5-frontend-qt6, Cangjie 5 from Rime
(fcitx5-rime, rime-data-cangjie5) and chewing from fcitx5-chewing.

    ROADROUTE_PROGRAM=PATH fcitx5_test.py    runs PATH, build/window/roadroute by default
"""

import ast
import os
import sys

from input_method import WAIT_SECONDS, main


class Fcitx5:
    name = "Fcitx5"
    qt_im_module = "fcitx"
    cangjie = "rime"  # with Rime's Cangjie 5 as its only schema; Fcitx5's own table is Simplified
    chewing = "chewing"

    PROFILE = ("[Groups/0]\nName=Default\nDefault Layout=us\nDefaultIM=chewing\n\n"
               "[Groups/0/Items/0]\nName=keyboard-us\nLayout=\n\n"
               "[Groups/0/Items/1]\nName=chewing\nLayout=\n\n"
               "[Groups/0/Items/2]\nName=rime\nLayout=\n\n"
               "[GroupOrder]\n0=Default\n")
    RIME_SCHEMAS = "patch:\n  schema_list:\n    - schema: cangjie5\n"

    def start(self, session):
        config = os.path.join(session.env["XDG_CONFIG_HOME"], "fcitx5")
        rime = os.path.join(session.env["XDG_DATA_HOME"], "fcitx5", "rime")
        os.makedirs(config)
        # Rime 1.8.5 makes its build folder from two threads at once when it is missing, and the
        # one that loses the race fails the deployment: "error creating directory", no schema.
        os.makedirs(os.path.join(rime, "build"))
        _write(os.path.join(config, "profile"), self.PROFILE)
        _write(os.path.join(rime, "default.custom.yaml"), self.RIME_SCHEMAS)
        self.daemon = session.spawn("fcitx5", [
            "fcitx5", "--disable=all",
            "--enable=dbus,dbusfrontend,xcb,keyboard,chewing,rime"])
        session.wait_for_bus_name("org.fcitx.Fcitx5", WAIT_SECONDS, self.daemon, "fcitx5")

    def ready(self, session):
        # The program's input context reaches Fcitx5 after the window has the focus: until then
        # there is nothing to switch.
        session.wait_for(lambda: self._remote(session) in ("1", "2"),
                         "Fcitx5 to have the program's input context in focus", timeout=WAIT_SECONDS)

    def switch(self, session, engine):
        session.run(["fcitx5-remote", "-s", engine])
        session.wait_for(lambda: self._remote(session, "-n") == engine,
                         f"Fcitx5 to switch to {engine}", timeout=WAIT_SECONDS)
        if engine == "rime":
            # Rime builds its data the first time it is switched on, and names its schema once
            # that is done and its session has loaded it.
            session.wait_for(lambda: self._rime_schema(session) == "cangjie5",
                             "Rime to load its Cangjie 5 schema", timeout=30)

    def _rime_schema(self, session):
        session.check_running(self.daemon, "fcitx5")
        reply = session.run(["gdbus", "call", "--session", "--dest", "org.fcitx.Fcitx5",
                             "--object-path", "/rime",
                             "--method", "org.fcitx.Fcitx.Rime1.GetCurrentSchema"], check=False)
        return ast.literal_eval(reply.stdout)[0] if reply.returncode == 0 else None

    def _remote(self, session, *flags):
        session.check_running(self.daemon, "fcitx5")
        return session.run(["fcitx5-remote", *flags], check=False).stdout.strip()


def _write(path, text):
    with open(path, "w") as file:
        file.write(text)


if __name__ == "__main__":
    sys.exit(main(Fcitx5()))
