"""A private Wayland desktop for tests with real programs: DesktopSession's buses and directories,
with weston's headless backend and its pixman renderer as the display instead of an X server.

    with WaylandSession() as session:
        frame = session.start_program([program])    # a native Wayland window, mapped by weston
        session.screenshot("window.png")            # what weston's output shows

Weston listens on a socket in the session's own XDG_RUNTIME_DIR, so no other compositor's clients
reach it; with no X server in the session, a program that opens a window there talks Wayland.
"""

import glob
import os
import re
import shutil
import socket
import subprocess

from desktop_session import DesktopSession, SessionError

_SOCKET = "wayland-roadroute"  # in the session's runtime directory, so it is the session's alone
_TOOL_SECONDS = 30

# A plain background with no panel, whose clock would change every picture; windows that show at
# once, with no animation for a picture to catch halfway; no screen lock and no on-screen keyboard,
# which a test neither needs nor waits for.
_CONFIG = """[core]
idle-time=0
[shell]
panel-position=none
background-color=0xff5a6470
animation=none
close-animation=none
startup-animation=none
focus-animation=none
locking=false
[input-method]
path=
"""

# The scene graph's line for a mapped top-level window, e.g.
#   View 0 (role xdg_toplevel, PID 42, surface ID 7, top-level window 'Form1' of org.example.app, …
_TOPLEVEL = re.compile(r"\(role xdg_toplevel, PID (\d+), .*?top-level window '(.*?)' of ([^,]*),")


def weston_options():
    """The headless backend and the pixman renderer by the names this weston's --help gives them:
    weston 10 takes --backend=headless-backend.so and --use-pixman, weston 14 names the backend
    headless and the renderer with --renderer=pixman, keeping the old names only as aliases."""
    usage = subprocess.run(["weston", "--help"], capture_output=True, text=True,
                           timeout=_TOOL_SECONDS).stdout
    backend = "headless" if re.search(r"^\s+headless$", usage, re.M) else "headless-backend.so"
    renderer = "--renderer=pixman" if "--renderer=NAME" in usage else "--use-pixman"
    return [f"--backend={backend}", renderer]


class WaylandSession(DesktopSession):
    def __init__(self, name="wayland", width=1280, height=1024):
        super().__init__(name, width, height)
        self._shots = 0

    def _start_display(self):
        config = self.path("weston.ini")
        with open(config, "w") as file:
            file.write(_CONFIG)
        width, height = self.size
        # --debug opens weston's debug and capture protocols to the session's clients: the scene
        # graph tells when a window is mapped, and weston-screenshooter takes the output's picture.
        weston = self.spawn("weston", ["weston", *weston_options(), f"--socket={_SOCKET}",
                                       f"--width={width}", f"--height={height}", "--debug",
                                       f"--config={config}"])
        address = os.path.join(self.env["XDG_RUNTIME_DIR"], _SOCKET)
        self.wait_for(lambda: self._serving(weston, address), "weston to listen on its socket",
                      timeout=15)
        self.env.update(WAYLAND_DISPLAY=_SOCKET, XDG_SESSION_TYPE="wayland",
                        QT_QPA_PLATFORM="wayland")
        self._weston = weston

    def _serving(self, weston, address):
        self.check_running(weston, "weston")
        with socket.socket(socket.AF_UNIX, socket.SOCK_STREAM) as probe:
            try:
                probe.connect(address)
            except (FileNotFoundError, ConnectionRefusedError):
                return False
        return True

    def toplevels(self):
        """The mapped top-level windows, as (pid, title, app id), from weston's scene graph."""
        self.check_running(self._weston, "weston")
        graph = self.run(["weston-debug", "scene-graph"]).stdout
        return [(int(pid), title, app) for pid, title, app in _TOPLEVEL.findall(graph)]

    def _mapped_window(self, program, label):
        self.check_running(program, label)
        return any(pid == program.pid for pid, _, _ in self.toplevels())

    def wait_for_toplevel(self, pid, title, timeout=10):
        self.wait_for(lambda: any(window[:2] == (pid, title) for window in self.toplevels()),
                      f"weston to map the window {title!r}", timeout=timeout)

    def screenshot(self, output):
        """Saves weston's output as the PNG output. weston-screenshooter writes its picture, named
        after the time, into its working directory, and ends once it is written."""
        self._shots += 1
        folder = self.path(f"screenshot-{self._shots}")
        os.mkdir(folder)
        shooter = subprocess.run(["weston-screenshooter"], env=self.env, cwd=folder,
                                 capture_output=True, text=True, timeout=_TOOL_SECONDS)
        pictures = glob.glob(os.path.join(folder, "*.png"))
        if shooter.returncode != 0 or len(pictures) != 1:
            raise SessionError(f"weston-screenshooter (status {shooter.returncode}) wrote "
                               f"{pictures}: {shooter.stderr.strip()}")
        shutil.move(pictures[0], output)
