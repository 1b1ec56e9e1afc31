#!/usr/bin/python3
"""The window on Wayland, natively through qt6-wayland: weston's headless backend with its pixman
renderer, no X server at all. It maps with the program's app id, a user's typical search is made
through AT-SPI's actions alone (a headless compositor has no keyboard or pointer to drive it
with), the road network's window opens from its button, and weston's output is saved as a PNG,
window-wayland.png in the program's build folder.

    ROADROUTE_PROGRAM=PATH wayland_test.py    runs PATH, build/window/roadroute by default
"""

import os
import struct
import sys
import warnings

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from desktop_session import SessionError, program_under_test  # noqa: E402
from wayland_session import WaylandSession  # noqa: E402

WAIT_SECONDS = 10
APP_ID = "org.example.roadroute"


def check(condition, message):
    if not condition:
        raise AssertionError(message)


class Window:
    """The main window read and driven through AT-SPI."""

    def __init__(self, session, frame):
        self.session = session
        self.frame = frame
        self.Atspi = session.atspi()

    def act(self, accessible, name):
        """Does the accessible's action of that name, as an assistive technology does."""
        Action = self.Atspi.Action
        with warnings.catch_warnings():  # get_action_name, the one call both releases' AT-SPI have
            warnings.simplefilter("ignore", DeprecationWarning)
            names = [Action.get_action_name(accessible, i)
                     for i in range(Action.get_n_actions(accessible))]
        check(name in names, f"{accessible.get_role_name()} {accessible.get_name()!r} offers only "
                             f"the actions {names}")
        Action.do_action(accessible, names.index(name))

    def box(self, label):
        """The combo box that the label names."""
        for node in self.session.descendants(self.frame):
            if node.get_role() != self.Atspi.Role.COMBO_BOX:
                continue
            for relation in node.get_relation_set():
                if (relation.get_relation_type().value_nick == "labelled-by"
                        and relation.get_target(0).get_name() == label):
                    return node
        raise SessionError(f"no combo box labelled {label}")

    def box_text(self, box):
        return next((self.session.text(node) for node in self.session.descendants(box)
                     if node.get_role() == self.Atspi.Role.TEXT), "")

    def choose(self, label, entry):
        """Toggles the entry's item in the box's closed list, and waits for the box to show it."""
        box = self.box(label)
        self.act(self.session.find(box, "list item", entry, WAIT_SECONDS), "Toggle")
        self.session.wait_for(lambda: self.box_text(box) == entry, f"{label} to show {entry}",
                              WAIT_SECONDS)

    def other_frame(self, name):
        """The program's other showing window of that name, or None."""
        app = self.frame.get_parent()
        showing = self.Atspi.StateType.SHOWING
        return next((frame for frame in (app.get_child_at_index(i)
                                         for i in range(app.get_child_count()))
                     if frame is not None and frame.get_name() == name
                     and frame.get_state_set().contains(showing)), None)

    def field(self, name):
        return self.session.find(self.frame, "text", name, WAIT_SECONDS)

    def button(self, name):
        return self.session.find(self.frame, "push button", name, WAIT_SECONDS)


def picture_size(path):
    """A PNG's width and height, from its header."""
    with open(path, "rb") as file:
        header = file.read(24)
    check(header[:8] == b"\x89PNG\r\n\x1a\n" and header[12:16] == b"IHDR", f"{path} is no PNG")
    return struct.unpack(">II", header[16:24])


def main():
    program = program_under_test()
    picture = os.path.join(os.path.dirname(os.path.dirname(program)), "window-wayland.png")
    # Weston's desktop shell puts each new window at a place drawn from random(), which it never
    # seeds: the same places on every run. At this size the main window and 路網圖 come out one above
    # the other, both whole in the picture; the verdict does not rest on where they are.
    with WaylandSession("wayland", width=1280, height=1360) as session:
        frame = session.start_program([program])
        pid = frame.get_process_id()
        check([(owner, app) for owner, _, app in session.toplevels()] == [(pid, APP_ID)],
              f"weston maps {session.toplevels()}, not one window of {APP_ID}")
        window = Window(session, frame)

        window.choose("起點:", "成功路")
        window.choose("目的地:", "博愛路")
        window.act(session.find(frame, "radio button", "考慮車流量之最短路徑", WAIT_SECONDS),
                   "Toggle")
        window.act(window.button("顯示"), "Press")
        route, total = window.field("路徑"), window.field("您要搜尋的總距離為：")
        session.wait_for(lambda: session.text(total), "the total after 顯示", WAIT_SECONDS)
        check((session.text(route), session.text(total)) == ("從成功路－＞自由路－＞博愛路", "80"),
              f"the route reads {session.text(route)!r} and its total {session.text(total)!r}")

        window.act(window.button("路網圖"), "Press")
        session.wait_for_toplevel(pid, "路網圖")
        session.wait_for(lambda: window.other_frame("路網圖"), "路網圖 on the accessibility bus",
                         WAIT_SECONDS)
        session.screenshot(picture)
        check(picture_size(picture) == session.size,
              f"the picture is {picture_size(picture)}, weston's output {session.size}")
    print(f"on Wayland: 成功路 to 博愛路 reads 從成功路－＞自由路－＞博愛路, 80; 路網圖 mapped; "
          f"weston's output in {picture}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
