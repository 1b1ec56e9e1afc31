#!/usr/bin/python3
"""Every writer that AT-SPI gives any program on the desktop's bus, on the window's fields: the
read-only total (您要搜尋的總距離為) refuses each and keeps its text, and an editable field
(連接道路2) takes each. The total is filled first by a real search, through the window's own
controls.

    ROADROUTE_PROGRAM=PATH editable_text_test.py    runs PATH, build/window/roadroute by default
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from desktop_session import DesktopSession, SessionError, program_under_test  # noqa: E402

WAIT_SECONDS = 10


def check(condition, message):
    if not condition:
        raise AssertionError(message)


def show_a_route(session, frame):
    """成功路 in 起點 and the first destination by the keyboard, then the second mode and 顯示 by
    their actions; returns the total the window shows."""
    road1 = session.find(frame, role="text", name="道路1：")
    session.wait_for_focus(frame, road1, "道路1")
    keys = ["Tab"] * 5  # 道路1 to 連接道路2, 距離為, 新增道路, 路徑 and 起點
    for label in ("起點:", "目的地:"):
        box = _box(session, frame, label)
        session.key(*keys)
        session.wait_for_focus(frame, box, label)
        before = _box_text(session, box)  # 起點 starts with its text 請選擇起始道路
        session.key("Down")
        session.wait_for(lambda: _box_text(session, box) != before, f"a road chosen in {label}",
                         WAIT_SECONDS)
        keys = ["Tab"]
    Atspi = session.atspi()
    Atspi.Action.do_action(session.find(frame, role="radio button", name="考慮車流量之最短路徑"), 0)
    Atspi.Action.do_action(session.find(frame, role="push button", name="顯示"), 0)
    total = session.find(frame, role="text", name="您要搜尋的總距離為：")
    return session.wait_for(lambda: session.text(total), "the total after 顯示", WAIT_SECONDS)


def _box(session, frame, label):
    for node in session.descendants(frame):
        if session.has_role(node, "combo box"):
            for relation in node.get_relation_set():
                if (relation.get_relation_type().value_nick == "labelled-by"
                        and relation.get_target(0).get_name() == label):
                    return node
    raise SessionError(f"no combo box labelled {label}")


def _box_text(session, box):
    for i in range(box.get_child_count()):
        child = box.get_child_at_index(i)
        if session.has_role(child, "text"):
            return session.text(child)
    return ""


def main():
    with DesktopSession("editable-text") as session:
        session.start_window_manager()
        frame = session.start_program([program_under_test()])
        Atspi = session.atspi()
        editable = Atspi.EditableText
        total_text = show_a_route(session, frame)
        total = session.find(frame, role="text", name="您要搜尋的總距離為：")
        road2 = session.find(frame, role="text", name="連接道路2：")

        def paste_the_total(field):
            # A copy from the read-only total is no write: it fills the clipboard to paste.
            editable.copy_text(total, 0, -1)
            editable.paste_text(field, 0)

        # Each writer: its call, and what it makes of a field's text when the field takes it.
        writers = [
            ("SetTextContents", lambda field: editable.set_text_contents(field, "777"),
             lambda text: "777"),
            ("InsertText", lambda field: editable.insert_text(field, 0, "1", 1),
             lambda text: "1" + text),
            ("DeleteText", lambda field: editable.delete_text(field, 0, 1), lambda text: text[1:]),
            ("CutText", lambda field: editable.cut_text(field, 0, 1), lambda text: text[1:]),
            ("PasteText", paste_the_total, lambda text: session.text(total) + text),
        ]
        wrong = []
        for name, write, _ in writers:
            before = session.text(total)
            write(total)
            if session.text(total) != before:
                wrong.append(f"{name} changed the read-only total from {before!r} to "
                             f"{session.text(total)!r}")
        for name, write, taken in writers:
            before = session.text(road2)
            expected = taken(before)
            write(road2)
            if session.text(road2) != expected:
                wrong.append(f"{name} made 連接道路2 read {session.text(road2)!r} from "
                             f"{before!r}, not {expected!r}")
        check(not wrong, "; ".join(wrong))

        # The total says it takes no edits: it offers no EditableText, as it is read-only.
        check("EditableText" not in total.get_interfaces(),
              f"the read-only total offers {total.get_interfaces()}")
        check("EditableText" in road2.get_interfaces(),
              f"連接道路2 offers only {road2.get_interfaces()}")
    print(f"the total ({total_text}) refuses the five writers; 連接道路2 takes each")
    return 0


if __name__ == "__main__":
    sys.exit(main())
