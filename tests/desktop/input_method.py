"""Typing into the window through a real input-method framework, in a private desktop.

With Cangjie 5 on, a road name is typed into 道路1 and a distance into 距離為; with chewing (Zhuyin)
on, a new road's name into 連接道路2 and another distance into 距離為. 新增道路 adds the road; the
start road is chosen in 起點 with the arrow keys and 目的地 must then list the new road. Every
field is read back through AT-SPI; every key goes through the X server with xdotool, so it takes
the path a user's key takes: X, Qt's input-method plugin, the framework and its engine.

A framework is an object with: name, qt_im_module (the QT_IM_MODULE that loads Qt's plugin for
it), cangjie and chewing (its names for the two engines), start(session) (runs it in the session,
ready to list its engines), ready(session) (once the program's window has the focus) and
switch(session, engine).
"""

import time
import traceback

from desktop_session import DesktopSession, SessionError, program_under_test

WAIT_SECONDS = 10

# Each text is a sequence of xdotool key names and what the field reads once they are typed.
# Cangjie 5: 中 l, 山 u, 路 rmher, each chosen with Space.
CANGJIE_ROAD = (["l", "space", "u", "space", "r", "m", "h", "e", "r", "space"], "中山路")
# Chewing on the standard Zhuyin layout: ㄇㄧㄣˊ ㄕㄥ ㄌㄨˋ, committed with Return.
CHEWING_ROAD = (["a", "u", "p", "6", "g", "slash", "space", "x", "j", "4", "Return"], "民生路")
# As typed on the digit row, the keys that Cangjie takes for radicals (x 難, F 火) and chewing for
# Zhuyin (1 ㄅ, 5 ㄓ, 0 ㄢ) included.
HEX_DISTANCE = (["0", "x", "1", "F"], "0x1F")
DECIMAL_DISTANCE = (["1", "5"], "15")

# The start box's entries, in order: 中山路 is the sixth, a dead end until the test connects it.
START_ENTRIES = ["成功路", "自由路", "博愛路", "中正路", "仁愛路", "中山路"]


class Window:
    """The program's window as AT-SPI shows it, driven with keys."""

    def __init__(self, session, frame):
        self.session = session
        self.frame = frame
        self.road1 = session.find(frame, role="text", name="道路1：")
        self.road2 = session.find(frame, role="text", name="連接道路2：")
        self.distance = session.find(frame, role="text", name="距離為：")
        self.add_button = session.find(frame, role="push button", name="新增道路")
        self.start_box = self._box("起點:")
        self.destination_box = self._box("目的地:")

    # A box's accessible name is its text; its label names it.
    def _box(self, label):
        for node in self.session.descendants(self.frame):
            if self.session.has_role(node, "combo box") and _label_of(node) == label:
                return node
        raise SessionError(f"no combo box labelled {label}")

    def focus(self, field, what, keys):
        self.session.key(*keys)
        self.session.wait_for_focus(self.frame, field, what)

    def type_into(self, field, what, typed):
        keys, expected = typed
        self.session.key("ctrl+a", "BackSpace")
        self.session.wait_for(lambda: self.session.text(field) == "", f"{what} to be empty",
                              timeout=WAIT_SECONDS)
        self.session.key(*keys)
        try:
            self.session.wait_for(lambda: self.session.text(field) == expected,
                                  f"{what} to read {expected!r}", timeout=WAIT_SECONDS)
        except SessionError:
            raise SessionError(f"{what} reads {self.session.text(field)!r}, not {expected!r}, "
                               f"after the keys {' '.join(keys)}") from None

    def box_text(self, box):
        return self.session.text(_child_with_role(self.session, box, "text"))

    def box_entries(self, box):
        entries = _child_with_role(self.session, box, "list")
        return [entries.get_child_at_index(i).get_name() for i in range(entries.get_child_count())]


def _label_of(accessible):
    relations = accessible.get_relation_set()
    for relation in relations:
        if relation.get_relation_type().value_nick == "labelled-by":
            return relation.get_target(0).get_name()
    return None


def _child_with_role(session, accessible, role):
    for i in range(accessible.get_child_count()):
        child = accessible.get_child_at_index(i)
        if session.has_role(child, role):
            return child
    raise SessionError(f"{accessible.get_role_name()} has no {role}")


def type_a_road(framework, program):
    with DesktopSession(f"input-method-{framework.qt_im_module}") as session:
        session.start_window_manager()
        framework.start(session)
        window = Window(session, session.start_program(
            [program], env={"QT_IM_MODULE": framework.qt_im_module}))
        session.wait_for_focus(window.frame, window.road1, "道路1")
        framework.ready(session)

        framework.switch(session, framework.cangjie)
        window.type_into(window.road1, "道路1 (Cangjie)", CANGJIE_ROAD)
        window.focus(window.distance, "距離為", ["Tab", "Tab"])
        window.type_into(window.distance, "距離為 (Cangjie on)", HEX_DISTANCE)

        window.focus(window.road2, "連接道路2", ["shift+Tab"])
        framework.switch(session, framework.chewing)
        window.type_into(window.road2, "連接道路2 (chewing)", CHEWING_ROAD)
        window.focus(window.distance, "距離為", ["Tab"])
        window.type_into(window.distance, "距離為 (chewing on)", DECIMAL_DISTANCE)

        window.focus(window.add_button, "新增道路", ["Tab"])
        session.key("space")
        window.focus(window.start_box, "起點", ["Tab", "Tab"])
        session.key(*["Down"] * len(START_ENTRIES))
        session.wait_for(lambda: window.box_text(window.start_box) == "中山路",
                         "起點 to show 中山路", timeout=WAIT_SECONDS)
        try:
            session.wait_for(lambda: window.box_entries(window.destination_box) == ["民生路"],
                             "目的地 to list 民生路", timeout=WAIT_SECONDS)
        except SessionError:
            raise SessionError(f"目的地 lists {window.box_entries(window.destination_box)}, "
                               "not ['民生路']") from None


def main(framework):
    """Runs the test with the framework, prints one verdict line and returns the exit status."""
    began = time.monotonic()
    try:
        type_a_road(framework, program_under_test())
    except SessionError as error:
        print(f"{framework.name}: FAILED: {error}")
        return 1
    except Exception as error:  # a fault of the test's own: its trace says where
        traceback.print_exc()
        print(f"{framework.name}: FAILED: {type(error).__name__}: {error}")
        return 1
    print(f"{framework.name}: passed in {time.monotonic() - began:.1f} s: Cangjie and chewing "
          "names arrive whole, distances as typed, and the new road is a destination")
    return 0
