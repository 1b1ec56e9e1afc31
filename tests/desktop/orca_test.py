#!/usr/bin/python3
"""Orca reads the window, driven by the keyboard alone.

Debian's Orca speaks through speech-dispatcher's dummy output; what it says is read from its debug
log (the SPEECH OUTPUT lines). Every step waits for what Orca says, never for a fixed time.
"""

import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from desktop_session import DesktopSession, SessionError, program_under_test  # noqa: E402
from orca import orca_platform  # noqa: E402

SPOKEN_WITHIN = 10  # seconds; Orca answers a key within a fraction of that
MODES_GROUP = "模式 panel"
SPEECH_LINE = re.compile(r"SPEECH OUTPUT: '(.*)'\s*(\{.*\}|\[.*\])?\s*$")
ORCA_MAJOR = int(orca_platform.version.split(".")[0])
REFUSAL = "道路名稱不可空白"
# The steps of the search from 成功路 to 博愛路, 中山路 connected to Edit2 before it.
STEPS = [
    "1. 從成功路出發",
    "2. 成功路 → 自由路，距離 35，累計 35",
    "3. 自由路有兩條連接：走較短的中正路 30，記下博愛路（累計 80）",
    "4. 自由路 → 中正路，距離 30，累計 65",
    "5. 中正路有兩條連接：走較短的仁愛路 45，記下中山路（累計 195）",
    "6. 中正路 → 仁愛路，距離 45，累計 110",
    "7. 仁愛路 → 中山路，距離 100，累計 210",
    "8. 中山路 → Edit2，距離 15，累計 225",
    "9. Edit2沒有連接",
    "10. 回到自由路記下的博愛路，累計 80",
    "11. 到達博愛路，總距離 80",
]

# Where Orca's versions differ: what each says (or logs), by its major version.
SAID_BY_VERSION = {
    43: {
        "listening": "ORCA: Starting ATSPI registry.",
        "BackSpace over 中山路 selected": "Selection deleted",
        "Shift+Tab into the tree": ["道路與連接 tree", "成功路，1 條連接，在路徑上，起點 collapsed"],
        "Tab into the steps": ["搜尋過程", "List with 11 items"],
        "a step's place": "{} of {}",
        # A notice is a notification that appears: it names it so.
        "a step's notice": "notification {}",
    },
    48: {
        "listening": "ORCA: Starting Atspi main event loop",
        "BackSpace over 中山路 selected": "中山路",  # the text it deleted
        # It names no tree it enters as the item's ancestor; it says "道路與連接 tree" only when it
        # gets to the tree's own focus before the program moves it on to the item.
        "Shift+Tab into the tree": ["成功路，1 條連接，在路徑上，起點 collapsed"],
        # It reads the row the list is on, none selected yet.
        "Tab into the steps": ["搜尋過程", "1. 從成功路出發", "not selected"],
        # It counts a list's rows in view alone, where a row does not give its place (Qt 6.8's do
        # not): "1 of 8" in a list of 11 rows that shows 8. The place is not checked.
        "a step's place": None,
        # Qt 6.8 makes a notice an announcement, which it says as it is, as a second utterance of
        # the step after the row's own.
        "a step's notice": "{}",
    },
}
if ORCA_MAJOR not in SAID_BY_VERSION:
    sys.exit(f"Orca {orca_platform.version}: the test knows what Orca "
             f"{' and '.join(map(str, SAID_BY_VERSION))} say, not this one")
SAID = SAID_BY_VERSION[ORCA_MAJOR]


class Orca:
    """Orca with speech-dispatcher, in the session; what it has said, in order."""

    def __init__(self, session):
        self.session = session
        self.log = session.path("orca-debug.log")
        self._start_speech_dispatcher()
        # Orca starts with its defaults when it finds no settings of the user: speech on, through
        # speech-dispatcher's default output module. Its customizations turn on what users turn on
        # to hear where they are in a group ("2 of 3").
        prefs = os.path.join(session.env["XDG_DATA_HOME"], "orca")
        os.makedirs(prefs, exist_ok=True)
        with open(os.path.join(prefs, "orca-customizations.py"), "w") as file:
            file.write("import orca.settings\norca.settings.enablePositionSpeaking = True\n")
        launcher = os.path.join(os.path.dirname(os.path.abspath(__file__)), "orca_launcher.py")
        self.process = session.spawn("orca", ["/usr/bin/python3", launcher,
                                              f"--debug-file={self.log}"])
        self._wait_until_listening()

    def _wait_until_listening(self):
        """Until Orca has its event listeners, which it says it has as it enters its main loop.
        A program that starts after that is told of them as it joins the accessibility bus; one
        that was running before hears of them in a while, and what it does meanwhile is not sent
        to Orca. Orca 48 reads the focus before it takes its listeners, so Orca reading it is no
        sign of them."""
        line = SAID["listening"]

        def listening():
            self.session.check_running(self.process, "orca")
            if not os.path.exists(self.log):
                return False
            with open(self.log, encoding="utf-8", errors="replace") as file:
                return any(line in logged for logged in file)
        self.session.wait_for(listening, "Orca to take its event listeners", timeout=30)

    def _start_speech_dispatcher(self):
        config = self.session.path("speech-dispatcher")
        os.makedirs(config, exist_ok=True)
        with open(os.path.join(config, "speechd.conf"), "w") as file:
            file.write(f'LogDir "{self.session.dir}"\n'
                       'AddModule "dummy" "sd_dummy" ""\n'
                       'DefaultModule dummy\n'
                       'AudioOutputMethod "libao"\n'  # into libao's null driver: no sound card
                       'DisableAutoSpawn\n')
        with open(os.path.join(self.session.env["HOME"], ".libao"), "w") as file:
            file.write("default_driver=null\n")
        speechd = self.session.spawn("speech-dispatcher", ["speech-dispatcher", "--run-single",
                                                           "--timeout", "0", "--config-dir", config])
        socket = os.path.join(self.session.env["XDG_RUNTIME_DIR"], "speech-dispatcher",
                              "speechd.sock")

        def listening():
            self.session.check_running(speechd, "speech-dispatcher")
            return os.path.exists(socket)
        self.session.wait_for(listening, "speech-dispatcher's socket")

    def utterances(self):
        if not os.path.exists(self.log):
            return []
        with open(self.log, encoding="utf-8", errors="replace") as file:
            return [m.group(1) for m in map(SPEECH_LINE.search, file) if m]

    def mark(self):
        return len(self.utterances())

    def said_since(self, mark):
        return self.utterances()[mark:]

    def wait_for(self, text, mark, what, timeout=SPOKEN_WITHIN):
        """Waits until Orca has said text (a substring of one utterance) since the mark."""
        self.wait_for_each([text], mark, what, timeout)

    def wait_for_each(self, texts, mark, what, timeout=SPOKEN_WITHIN):
        """Waits until Orca has said each text since the mark, in that order, each in an utterance
        after the one before."""
        def spoken():
            self.session.check_running(self.process, "orca")
            said = iter(self.said_since(mark))
            return all(any(text in utterance for utterance in said) for text in texts)
        try:
            self.session.wait_for(spoken, what, timeout=timeout)
        except SessionError as error:
            raise SessionError(f"{error}; Orca said {self.said_since(mark)}") from None


class Window:
    """The window as the user reaches it: keys in, Orca's speech and the focus out."""

    def __init__(self, session, orca, frame):
        self.session, self.orca, self.frame = session, orca, frame

    def press(self, key, then_says, what=None):
        """Presses key and waits for Orca to say then_says, or each of a list of texts in turn."""
        mark = self.orca.mark()
        self.session.key(key)
        self.orca.wait_for_each([then_says] if isinstance(then_says, str) else then_says, mark,
                                what or f"{then_says!r} after {key}")
        return mark

    def press_each(self, key, then_say):
        """Presses key once for each text, waiting each time for Orca to say that text."""
        for text in then_say:
            self.press(key, text)

    def check_value_after(self, field, value, mark):
        """Orca presents a field that gets the focus as its label and role ("道路1： text."), then
        its value."""
        def presented():
            said = self.orca.said_since(mark)
            starts = [i for i, utterance in enumerate(said) if utterance.startswith(field)]
            return said[starts[0] + 1:][:1] if starts else None
        value_said = self.session.wait_for(presented, f"the value of {field}", SPOKEN_WITHIN)[0]
        check(value_said.startswith(value), f"{field} read as {value_said!r}, not {value!r}")

    def focused(self):
        node = self.session.focused(self.frame)
        return (node.get_role(), node.get_name()) if node else None

    def row_at_focus(self, rows):
        """The name of the row the focus is on in a list that has the focus, else None."""
        states = self.session.atspi().StateType
        if not rows.get_state_set().contains(states.FOCUSED):
            return None
        for i in range(rows.get_child_count()):
            row = rows.get_child_at_index(i)
            if row is not None and row.get_state_set().contains(states.FOCUSED):
                return row.get_name()
        return None

    def other_frame(self, name):
        """A window of the program other than the main one, by its title."""
        app = self.frame.get_parent()

        def found():
            for i in range(app.get_child_count()):
                frame = app.get_child_at_index(i)
                if frame is not None and frame.get_name() == name:
                    return frame
            return None
        return self.session.wait_for(found, f"the window {name}")

    def wait_until_open(self, frame, item, is_open):
        """Waits until the tree's item is open (or closed): Qt 6.4 and 6.8 tell Orca nothing of
        it."""
        node = self.session.find(frame, role="table cell", name=item)
        expanded = self.session.atspi().StateType.EXPANDED
        self.session.wait_for(lambda: node.get_state_set().contains(expanded) == is_open,
                              f"{item} {'opened' if is_open else 'closed'}")


def check(condition, message):
    if not condition:
        raise AssertionError(message)


def main():
    with DesktopSession("orca") as session:
        session.start_window_manager()
        orca = Orca(session)
        frame = session.start_program([program_under_test()])
        window = Window(session, orca, frame)
        orca.wait_for("道路1：", 0, "Orca to present the focused field")

        # A field is read whole when it gets the focus.
        window.press("Tab", "連接道路2：")
        mark = window.press("shift+Tab", "道路1：")
        window.check_value_after("道路1：", "中山路", mark)

        # The start by the keys, each change spoken, then the destination: the destinations in
        # the network's order.
        window.press_each("Tab", ["連接道路2：", "距離為：", "新增道路", "路徑", "起點:"])
        window.press("Down", "成功路")
        window.press("Down", "自由路")
        window.press("Up", "成功路")
        window.press("Tab", "目的地:")
        window.press_each("Down", ["自由路", "博愛路"])

        # The modes are one group, named as the focus enters it and not again as it moves among
        # them by the arrows or Tab. Then the second mode, and show: the route and its total, the
        # focus staying on the button.
        window.press("Tab", "清除")
        entered = window.press("Tab", "最佳路徑長度")
        window.press("Right", "考慮車流量之最短路徑")
        window.press("Left", "最佳路徑長度")
        mark = window.press("Tab", "考慮車流量之最短路徑")
        orca.wait_for("2 of 3", mark, "the second mode's place among the three")
        window.press("space", "selected", "the second mode selected")
        window.press("Tab", "依時性虛擬最短路徑")
        window.press("Tab", "顯示")
        said = orca.said_since(entered)
        named = [i for i, utterance in enumerate(said) if utterance.startswith(MODES_GROUP)]
        first = next(i for i, utterance in enumerate(said) if utterance.startswith("最佳路徑長度"))
        check(len(named) == 1 and named[0] < first,
              f"the modes' group not named once as the focus entered it: Orca said {said}")
        mark = window.press("space", "從成功路－＞自由路－＞博愛路", "the route after 顯示")
        orca.wait_for("80", mark, "the total after 顯示")
        check(window.focused() == (session.role("push button"), "顯示"),
              f"the focus left 顯示 for {window.focused()}")

        # The total, reached by Tab.
        mark = window.press("Tab", "您要搜尋的總距離為：")
        window.check_value_after("您要搜尋的總距離為：", "80", mark)
        check(window.focused() == (session.role("text"), "您要搜尋的總距離為："),
              f"Tab from 顯示 reached {window.focused()}")

        # The same result again is said again.
        window.press("shift+Tab", "顯示")
        window.press("space", "從成功路－＞自由路－＞博愛路", "the route said again")
        window.press("Tab", "您要搜尋的總距離為：")

        # An accepted road and a refused one, past the button that opens the road network's window.
        window.press_each("Tab", ["路網圖", "道路1：", "連接道路2：", "距離為："])
        session.type_text("15")
        window.press("Tab", "新增道路")
        window.press("space", "「中山路」已連到「Edit2」，距離 15", "the accepted road")
        window.press_each("shift+Tab", ["距離為：", "連接道路2：", "道路1："])
        window.press("BackSpace", SAID["BackSpace over 中山路 selected"], "道路1's name deleted")
        window.press_each("Tab", ["連接道路2：", "距離為：", "新增道路"])
        mark = window.press("space", ["alert 錯誤", REFUSAL], "the refusal")
        window.press("Return", "新增道路", "the focus back on 新增道路")
        said = orca.said_since(mark)
        check(sum(REFUSAL in utterance for utterance in said) == 1,
              f"the refusal not said once: Orca said {said}")

        # The road added since the search keeps its steps from being recorded as the road network's
        # window is made: the search is no longer the latest command. The same destination again
        # makes it so.
        window.press_each("Tab", ["路徑", "起點:", "目的地:"])
        window.press("Up", "自由路")
        window.press("Down", "博愛路")

        # F2 opens the road network's window on its picture, named and described in one line.
        mark = window.press("F2", "路網圖 image", "the picture after F2")
        orca.wait_for("7 條道路，8 條連接，路徑：成功路－＞自由路－＞博愛路，總距離 80", mark,
                      "the picture's description")
        # Its tree, last in the window's tab order: a road an item, its connections under it; Enter
        # on a connection goes to the road it leads to.
        window.press("shift+Tab", SAID["Shift+Tab into the tree"], "the tree's first road")
        window.press("Down", "自由路，2 條連接，在路徑上 collapsed")
        map_frame = window.other_frame("路網圖")
        session.key("Right")
        window.wait_until_open(map_frame, "自由路，2 條連接，在路徑上", True)
        window.press("Down", "→ 博愛路，距離 45，路徑")
        window.press("Up", "自由路，2 條連接，在路徑上 expanded")
        window.press("Down", "→ 博愛路，距離 45，路徑")
        window.press("Down", "→ 中正路，距離 30")
        window.press("Return", "中正路，2 條連接 collapsed", "Enter on the connection to 中正路")
        window.press("Up", "博愛路，1 條連接，在路徑上，終點 collapsed")
        window.press("Up", "→ 中正路，距離 30")
        window.press("Left", "自由路，2 條連接，在路徑上 expanded")
        session.key("Left")
        window.wait_until_open(map_frame, "自由路，2 條連接，在路徑上", False)

        # The search's steps, a list after the picture: each step read with its place as the arrows
        # select it.
        window.press("Tab", "路網圖 image", "the picture after the tree")
        window.press("Tab", SAID["Tab into the steps"], "the steps' list")
        steps = session.find(map_frame, role="list", name="搜尋過程")
        place = SAID["a step's place"]
        for key, step in [("Down", 1), ("Down", 2), ("Down", 3), ("Up", 2), ("Up", 1)]:
            said = [STEPS[step - 1]] + ([place.format(step, len(STEPS))] if place else [])
            window.press(key, said, f"step {step} after {key}")

        # Space plays on from the step selected: each step after it is selected and read as the
        # row, the focus staying on the list; the playing stops after the last.
        mark = window.press("space", STEPS[1], "the second step played")
        session.find(map_frame, role="push button", name="暫停")
        heard = []
        for played, step in enumerate(STEPS[1:], start=1):
            heard.append(step)
            orca.wait_for_each(heard, mark, f"{step!r} read")
            # The timer may have gone on to the next step as Orca spoke.
            check(window.row_at_focus(steps) in STEPS[played:],
                  f"the focus in the steps' list on {window.row_at_focus(steps)!r}, not {step!r}")
        session.find(map_frame, role="push button", name="播放")
        notice = SAID["a step's notice"]
        if notice != "{}":  # where a notice is said as it is, it cannot be told from the row
            told = [said for said in orca.said_since(mark)
                    if any(notice.format(step) in said for step in STEPS)]
            check(not told, f"steps told as well as read at the focus: {told}")

        # On the picture, which reads no step, each step played is told as a notice: played from
        # the first, as the last is selected; Space again pauses.
        window.press("shift+Tab", "路網圖 image", "the picture before the steps")
        mark = window.press("space", notice.format(STEPS[0]), "the first step told")
        orca.wait_for(notice.format(STEPS[1]), mark, "the second step told")
        session.key("space")
        session.find(map_frame, role="push button", name="播放")
    return 0


if __name__ == "__main__":
    sys.exit(main())
