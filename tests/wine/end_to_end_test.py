#!/usr/bin/python3
"""The Windows program under Wine, used as a user uses it, with real X input (xdotool through
XTEST: Wine takes no input sent to a window of its own): the typical use with the mouse, an accepted
and a refused road typed into the three fields, and Tab through the whole window in its tab order.
What the window shows is read from another process by window_reader.exe; every step waits for
what the window must show, within a bound. After the typical use the display's window is saved as
a picture.

Runs in the Windows session of make test-windows (tests/wine/in-session), which gives DISPLAY and
WINEPREFIX.

    end_to_end_test.py ROADROUTE.exe LAUNCHER.exe WINDOW_READER.exe PICTURE.png
"""

import json
import os
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from display_picture import grab, save_png  # noqa: E402

WAIT_SECONDS = 15  # a step's bound; each is seen within a fraction of a second
POLL_SECONDS = 0.05
CHARACTER_SECONDS = 2  # a typed character is seen within a fraction of a second, or never
TYPING_ATTEMPTS = 3

# The window's controls in its tab order, as the reader names them: a field or a box by the text
# before it, any other control by its own.
TAB_ORDER = [("edit", "道路1："), ("edit", "連接道路2："), ("edit", "距離為："), ("button", "新增道路"),
             ("memo", "路徑"), ("combo", "起點:"), ("combo", "目的地:"), ("button", "清除"),
             ("radio", "最佳路徑長度"), ("radio", "考慮車流量之最短路徑"),
             ("radio", "依時性虛擬最短路徑"), ("button", "顯示"), ("edit", "您要搜尋的總距離為："),
             ("button", "路網圖")]


# What the user types: a road connected to a new one, and a road the network has not.
ACCEPTED = ("中山路", "林森路", "15")
UNKNOWN_ROAD = "信義路"


class Failure(Exception):
    pass


def run(argv, timeout=30):
    return subprocess.run(argv, capture_output=True, text=True, timeout=timeout, check=True)


class Window:
    """The program's window as a user reaches it: the mouse and the keyboard in, what it shows
    out."""

    def __init__(self, program, launcher, reader, scratch):
        self.reader = reader
        self.output = os.path.join(scratch, "launcher.log")
        with open(self.output, "w") as log:
            self.launcher = subprocess.Popen(["wine", launcher, program], stdout=log,
                                             stderr=subprocess.STDOUT, stdin=subprocess.DEVNULL)
        self.wait_for(self._idle, "the program to wait for input")
        # Under Wine a program can wait for input before its first window exists.
        self.wait_for(lambda: (self._read_state() or {}).get("foreground"),
                      "the window shown in front")

    def _idle(self):
        if self.launcher.poll() is not None:
            raise Failure(f"the program ended before its window was up: {self._log()}")
        return self._log().startswith("idle")

    def _log(self):
        with open(self.output, encoding="utf-8", errors="replace") as log:
            return log.read().replace("\r", "")

    def _read_state(self):
        return json.loads(run(["wine", self.reader, "state"]).stdout)

    def state(self):
        state = self._read_state()
        if state is None:
            raise Failure("the window is gone")
        return state

    def wait_for(self, condition, what):
        deadline = time.monotonic() + WAIT_SECONDS
        while True:
            value = condition()
            if value:
                return value
            if time.monotonic() > deadline:
                raise Failure(f"no {what} within {WAIT_SECONDS} s")
            time.sleep(POLL_SECONDS)

    def wait_for_state(self, check, what):
        """Waits until check(state) holds; the failure shows the last state seen."""
        seen = {}

        def holds():
            seen["state"] = self.state()
            return check(seen["state"])
        try:
            return self.wait_for(holds, what) and seen["state"]
        except Failure as failure:
            raise Failure(f"{failure}; the window showed:\n{describe(seen.get('state'))}") from None

    # -- the user's hands --------------------------------------------------------------------------

    def click(self, x, y):
        run(["xdotool", "mousemove", str(x), str(y), "click", "1"])

    def click_control(self, kind, name):
        left, top, right, bottom = control(self.state(), kind, name)["rect"]
        self.click((left + right) // 2, (top + bottom) // 2)

    def key(self, *keys):
        run(["xdotool", "key", "--delay", "30", *keys])

    def type_into(self, name, text):
        """Clicks the field, selects its text and types over it, as a user does, a character at a
        time: each is seen in the field before the next is typed."""
        self.click_control("edit", name)
        self.wait_for_state(lambda s: focused(s) == ("edit", name), f"the focus on {name}")
        before = control(self.state(), "edit", name)["text"]
        self.key("ctrl+a")
        for end in range(1, len(text) + 1):
            self._type_character(name, text[:end], text[:end - 1] if end > 1 else before)

    def _type_character(self, name, typed, shown_before):
        """xdotool types a character that the keymap lacks by mapping it onto a spare keycode for
        the moment of the key; Wine, when busy, looks the key up after that moment and the
        character never arrives. So a character not seen in the field soon is typed again; the
        field shows what it showed before or the character added, nothing else."""
        for attempt in range(TYPING_ATTEMPTS):
            if attempt:
                print(f"{typed[-1]} typed again into {name}", flush=True)
            run(["xdotool", "type", "--delay", "100", typed[-1]])
            deadline = time.monotonic() + CHARACTER_SECONDS
            while time.monotonic() < deadline:
                state = self.state()
                shown = control(state, "edit", name)["text"]
                if shown == typed:
                    return
                if shown != shown_before:
                    raise Failure(f"{name} reading {shown!r} while {typed!r} was typed; the window "
                                  f"showed:\n{describe(state)}")
                time.sleep(POLL_SECONDS)
        raise Failure(f"{typed[-1]} never arrived in {name} in {TYPING_ATTEMPTS} attempts")

    def choose(self, box, entry):
        """Opens the box's list with a click on its arrow and clicks the entry."""
        left, top, right, bottom = control(self.state(), "combo", box)["rect"]
        self.click(right - 8, (top + bottom) // 2)
        listed = self.wait_for_state(lambda s: s["list"] and entry_rect(s, entry),
                                     f"the list of {box} open with {entry}")
        left, top, right, bottom = entry_rect(listed, entry)
        self.click((left + right) // 2, (top + bottom) // 2)
        self.wait_for_state(lambda s: s["list"] is None and
                            control(s, "combo", box)["text"] == entry, f"{entry} chosen in {box}")

    # -- what the window shows ---------------------------------------------------------------------

    def save_picture(self, path):
        """The window with the frame the window manager draws around it."""
        window = run(["xdotool", "search", "--onlyvisible", "--name", "^Form1$"]).stdout.split()[0]
        info = run(["xwininfo", "-id", window]).stdout
        x, y, width, height = (int(line.split(":")[1]) for line in info.splitlines()
                               if line.strip().startswith(("Absolute upper-left X",
                                                           "Absolute upper-left Y", "Width",
                                                           "Height")))
        extents = run(["xprop", "-id", window, "_NET_FRAME_EXTENTS"]).stdout
        left, right, top, bottom = (int(v) for v in extents.split("=")[1].split(","))
        save_png(path, *grab((x - left, y - top, width + left + right, height + top + bottom)))

    def close(self):
        """Alt+F4, as a user closes it; the program is ended if it does not go. Returns whether it
        went by itself."""
        if self.launcher.poll() is not None:
            return True
        self.key("alt+F4")
        try:
            self.launcher.wait(timeout=WAIT_SECONDS)
            return True
        except subprocess.TimeoutExpired:
            run(["wine", self.reader, "end"])
            self.launcher.wait(timeout=WAIT_SECONDS)
            return False


def control(state, kind, name):
    for found in state["controls"]:
        if found["kind"] == kind and found["name"] == name:
            return found
    raise Failure(f"no {kind} named {name}; the window showed:\n{describe(state)}")


def focused(state):
    if state["focus"] < 0:
        return None
    found = state["controls"][state["focus"]]
    return found["kind"], found["name"]


def entry_rect(state, entry):
    for listed in state["list"]["entries"]:
        if listed["text"] == entry:
            return listed["rect"]
    return None


def describe(state):
    if not state:
        return "(nothing)"
    lines = [f"  {c['kind']} {c['name']!r}: {c['text']!r}" + (" (checked)" if c["checked"] else "")
             for c in state["controls"] if c["kind"] != "label"]
    lines.append(f"  focus: {focused(state)}, boxes: {state['boxes']}, list open: "
                 f"{state['list'] is not None}")
    return "\n".join(lines)


def typical_use(window, picture):
    """成功路 to 博愛路 in the second mode, all with the mouse: the route and its total."""
    window.choose("起點:", "成功路")
    window.wait_for_state(lambda s: "博愛路" in control(s, "combo", "目的地:")["entries"],
                          "目的地 listing 博愛路")
    window.choose("目的地:", "博愛路")
    window.click_control("radio", "考慮車流量之最短路徑")
    window.wait_for_state(lambda s: control(s, "radio", "考慮車流量之最短路徑")["checked"],
                          "考慮車流量之最短路徑 checked")
    window.click_control("button", "顯示")
    window.wait_for_state(
        lambda s: control(s, "memo", "路徑")["text"] == "從成功路－＞自由路－＞博愛路" and
        control(s, "edit", "您要搜尋的總距離為：")["text"] == "80", "the route and its total")
    window.save_picture(picture)


def accepted_road(window):
    """中山路 connected to a new road 林森路 by 15: the new road is a destination from 中山路."""
    road, target, distance = ACCEPTED
    window.type_into("道路1：", road)
    window.type_into("連接道路2：", target)
    window.type_into("距離為：", distance)
    window.click_control("button", "新增道路")
    window.choose("起點:", road)
    window.wait_for_state(lambda s: target in control(s, "combo", "目的地:")["entries"] and
                          not s["boxes"], "林森路 among the destinations from 中山路")


def refused_road(window):
    """A road the network has not: the refusal in a box titled 錯誤; Enter closes it and the focus
    is back on 新增道路."""
    window.type_into("道路1：", UNKNOWN_ROAD)
    window.click_control("button", "新增道路")
    window.wait_for_state(lambda s: s["boxes"] == [{"title": "錯誤", "text": "找不到道路「信義路」"}],
                          "the box 錯誤 saying 找不到道路「信義路」")
    window.key("Return")
    window.wait_for_state(lambda s: not s["boxes"] and focused(s) == ("button", "新增道路"),
                          "the box closed and the focus on 新增道路")


def tab_through(window):
    """From 道路1 round the whole tab order and back to 道路1; Shift+Tab goes back to 路網圖."""
    window.click_control("edit", "道路1：")
    window.wait_for_state(lambda s: focused(s) == TAB_ORDER[0], "the focus on 道路1")
    for expected in TAB_ORDER[1:] + TAB_ORDER[:1]:
        window.key("Tab")
        window.wait_for_state(lambda s, expected=expected: focused(s) == expected,
                              f"Tab to {expected[1]}")
    window.key("shift+Tab")
    window.wait_for_state(lambda s: focused(s) == TAB_ORDER[-1], "Shift+Tab back to 路網圖")


def main():
    if len(sys.argv) != 5:
        print(__doc__.strip().splitlines()[-1].strip(), file=sys.stderr)
        return 2
    if not os.environ.get("ROADROUTE_WINE_SESSION"):
        print(f"{sys.argv[0]}: no Windows session here: run it with make test-windows",
              file=sys.stderr)
        return 2
    program, launcher, reader, picture = sys.argv[1:]
    steps = [("the typical use", lambda w: typical_use(w, picture)),
             ("an accepted road", accepted_road), ("a refused road", refused_road),
             ("Tab through the window", tab_through)]
    scratch_parent = os.path.join(os.environ["ROADROUTE_WINE_SESSION"], "tmp")
    with tempfile.TemporaryDirectory(dir=scratch_parent) as scratch:
        started = time.monotonic()
        window = Window(program, launcher, reader, scratch)
        print(f"the window up: {time.monotonic() - started:.1f} s", flush=True)
        failed = None
        try:
            for name, step in steps:
                started = time.monotonic()
                step(window)
                print(f"{name}: {time.monotonic() - started:.1f} s", flush=True)
        except Failure as failure:
            failed = f"{name}: {failure}"
        if not window.close() and not failed:
            failed = "the window did not close on Alt+F4"
    if failed:
        print(f"FAIL: {failed}", file=sys.stderr)
        return 1
    print(f"the window after the typical use saved in {picture}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
