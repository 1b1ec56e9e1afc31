"""A private desktop for tests with real programs.

One DesktopSession is one Xvfb (scripts/private-xvfb) that takes the session's clients alone, one
session bus and one AT-SPI bus, with their own HOME and XDG directories in a temporary directory. Every process it starts runs in a
process group of its own and is stopped by that group's id when the session ends, also when the
test fails or is interrupted; nothing else on the machine is touched.

    with DesktopSession() as session:
        session.start_window_manager()
        window = session.start_program([program])
        edit = session.find(window, role="text", name="道路1：")
        session.key("Tab")
        session.wait_for(lambda: session.text(edit) == "中山路", "道路1 to read 中山路")

The AT-SPI calls run in this process, which takes the session's DISPLAY and session bus address
into its own environment once the session has started.
"""

import atexit
import os
import shutil
import signal
import subprocess
import tempfile
import time

_POLL_SECONDS = 0.02
_STOP_SECONDS = 5
# The project's one way to start an X server; it says why the display stays the session's alone.
_PRIVATE_XVFB = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "scripts",
                             "private-xvfb")

# Variables of the caller's desktop that would reach into it or change what the programs do.
_INHERITED_DESKTOP = (
    "DISPLAY", "XAUTHORITY", "WAYLAND_DISPLAY", "DBUS_SESSION_BUS_ADDRESS", "AT_SPI_BUS_ADDRESS",
    "XDG_RUNTIME_DIR", "XDG_SESSION_TYPE", "XDG_CURRENT_DESKTOP", "SESSION_MANAGER",
    "QT_QPA_PLATFORM", "QT_IM_MODULE", "GTK_IM_MODULE", "XMODIFIERS", "NO_AT_BRIDGE",
    "QT_ACCESSIBILITY", "QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "GTK_MODULES",
)


def program_under_test():
    """The program the desktop tests run: $ROADROUTE_PROGRAM, or the one in build/ beside tests/."""
    here = os.path.dirname(os.path.abspath(__file__))
    default = os.path.join(here, "..", "..", "build", "window", "roadroute")
    return os.path.abspath(os.environ.get("ROADROUTE_PROGRAM") or default)


class SessionError(RuntimeError):
    """A bounded wait ran out or a process of the session failed."""


class DesktopSession:
    def __init__(self, name="desktop", width=1280, height=1024):
        self.name = name
        self.size = (width, height)
        self.dir = tempfile.mkdtemp(prefix=f"roadroute-{name}-")
        self.env = {}
        self._processes = []  # (label, Popen, log file), in starting order
        self._atspi = None
        self._ended = False

    # -- starting and stopping -------------------------------------------------------------------

    def __enter__(self):
        atexit.register(self.stop)
        for signum in (signal.SIGTERM, signal.SIGINT, signal.SIGHUP):
            signal.signal(signum, _exit_on_signal)
        try:
            self.start()
        except BaseException:
            self.stop(keep_dir=True)
            raise
        return self

    def __exit__(self, kind, value, traceback):
        self.stop(keep_dir=kind is not None)
        return False

    def start(self):
        """Xvfb, the session bus and the AT-SPI bus, and this process's environment pointing at them."""
        home = self.path("home")
        runtime = self.path("runtime")
        for directory in (home, runtime):
            os.makedirs(directory, mode=0o700, exist_ok=True)
        env = {k: v for k, v in os.environ.items() if k not in _INHERITED_DESKTOP}
        env.update(
            HOME=home,
            XDG_CONFIG_HOME=os.path.join(home, ".config"),
            XDG_DATA_HOME=os.path.join(home, ".local", "share"),
            XDG_CACHE_HOME=os.path.join(home, ".cache"),
            XDG_STATE_HOME=os.path.join(home, ".local", "state"),
            XDG_RUNTIME_DIR=runtime,
            GSETTINGS_BACKEND="memory",  # no dconf service, no settings kept
            LANG="C.UTF-8",  # the same on every machine; a test passes its own to a process
        )
        for key in [k for k in env if k.startswith("LC_") or k == "LANGUAGE"]:
            del env[key]
        for key in ("XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME"):
            os.makedirs(env[key], exist_ok=True)
        self.env = env
        self._start_display()
        self._start_session_bus()
        self._start_accessibility_bus()
        os.environ.update(
            DBUS_SESSION_BUS_ADDRESS=self.env["DBUS_SESSION_BUS_ADDRESS"],
            XDG_RUNTIME_DIR=runtime,
        )
        # The session's X display or none: AT-SPI here would find another desktop's bus through it.
        for key in ("DISPLAY", "XAUTHORITY"):
            if key in self.env:
                os.environ[key] = self.env[key]
            else:
                os.environ.pop(key, None)

    def stop(self, keep_dir=False):
        """Stops every process the session started, newest first, by its process group."""
        if self._ended:
            return
        self._ended = True
        detached = self._accessibility_bus_processes()
        for label, process, log in reversed(self._processes):
            _stop_group(process)
            log.close()
        self._processes.clear()
        for pid, started in detached:
            _stop_detached(pid, started)
        if keep_dir:
            print(f"{self.name}: logs kept in {self.dir}", flush=True)
        else:
            shutil.rmtree(self.dir, ignore_errors=True)

    def path(self, *parts):
        return os.path.join(self.dir, *parts)

    def log_path(self, label):
        return self.path(f"{label}.log")

    def spawn(self, label, argv, env=None, **popen):
        """Starts a process of the session in a group of its own; its output goes to log_path(label)."""
        log = open(self.log_path(label), "wb")
        process = subprocess.Popen(
            argv, env={**self.env, **(env or {})}, stdin=subprocess.DEVNULL,
            stdout=popen.pop("stdout", log), stderr=log, start_new_session=True, **popen)
        self._processes.append((label, process, log))
        return process

    def check_running(self, process, label):
        if process.poll() is not None:
            raise SessionError(f"{label} exited with status {process.returncode}; "
                               f"see {self.log_path(label)}, which ends:\n{self.log_tail(label)}")

    def log_tail(self, label, lines=10):
        """The last lines of a process's log, for a failure to name its cause where the log itself
        is out of reach (a test run inside another root)."""
        try:
            with open(self.log_path(label), errors="replace") as log:
                return "".join(log.readlines()[-lines:])
        except OSError:
            return ""

    # -- the desktop's processes -----------------------------------------------------------------

    def _start_display(self):
        """The session's display, which its programs find through self.env: an X server here."""
        self._start_xvfb()

    def _start_xvfb(self):
        """The session's X server, which takes only clients with the cookie it writes to the
        session's XAUTHORITY."""
        self.env["XAUTHORITY"] = self.path("xauthority")
        read_end, write_end = os.pipe()
        width, height = self.size
        xvfb = self.spawn("xvfb", [_PRIVATE_XVFB], env={"XVFB_SCREEN": f"{width}x{height}x24"},
                          stdout=write_end)
        os.close(write_end)
        number = _read_line(read_end, 15, "Xvfb to report its display", xvfb)
        self.env["DISPLAY"] = f":{number}"

    def _start_session_bus(self):
        read_end, write_end = os.pipe()
        bus = self.spawn("session-bus", ["dbus-daemon", "--session", "--nofork", "--nopidfile",
                                         f"--print-address={write_end}"], pass_fds=(write_end,))
        os.close(write_end)
        self.env["DBUS_SESSION_BUS_ADDRESS"] = _read_line(read_end, 10, "the session bus", bus)

    def _start_accessibility_bus(self):
        launcher = self.spawn("atspi-bus", ["/usr/libexec/at-spi-bus-launcher",
                                            "--launch-immediately", "--a11y=1"])
        self.wait_for_bus_name("org.a11y.Bus", 10, launcher, "at-spi-bus")
        self.set_accessibility_enabled(True)

    def _accessibility_bus_processes(self):
        """The accessibility bus's daemon and registry, as (pid, start time): the launcher's bus
        daemon forks into a session of its own, so the launcher's group does not hold them."""
        if "DBUS_SESSION_BUS_ADDRESS" not in self.env:
            return []
        from gi.repository import GLib, Gio
        try:
            address = self._bus().call_sync(
                "org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus", "GetAddress", None, None,
                Gio.DBusCallFlags.NONE, 2000, None).unpack()[0]
            bus = Gio.DBusConnection.new_for_address_sync(
                address, Gio.DBusConnectionFlags.AUTHENTICATION_CLIENT
                | Gio.DBusConnectionFlags.MESSAGE_BUS_CONNECTION, None, None)
        except GLib.Error:
            return []
        found = []
        for name in ("org.freedesktop.DBus", "org.a11y.atspi.Registry"):
            try:
                pid = bus.call_sync("org.freedesktop.DBus", "/org/freedesktop/DBus",
                                    "org.freedesktop.DBus", "GetConnectionUnixProcessID",
                                    GLib.Variant("(s)", (name,)), None, Gio.DBusCallFlags.NONE,
                                    2000, None).unpack()[0]
            except GLib.Error:
                continue
            started = _start_time(pid)
            if started is not None:
                found.append((pid, started))
        bus.close_sync(None)
        return found

    def start_window_manager(self):
        """Openbox: it gives a new window the focus and tells the screen reader so."""
        openbox = self.spawn("openbox", ["openbox", "--sm-disable", "--config-file",
                                         self._openbox_config()])
        # Openbox owns the screen's window-manager selection once it manages the display.
        self.wait_for(lambda: self._window_manager_running(openbox), "openbox to manage the display",
                      timeout=10)
        return openbox

    def _openbox_config(self):
        config = self.path("openbox.xml")
        with open(config, "w") as file:
            file.write('<?xml version="1.0"?>\n'
                       '<openbox_config xmlns="http://openbox.org/3.4/rc">'
                       '<focus><focusNew>yes</focusNew><followMouse>no</followMouse></focus>'
                       '<desktops><number>1</number></desktops></openbox_config>\n')
        return config

    def _window_manager_running(self, openbox):
        self.check_running(openbox, "openbox")
        result = self.run(["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"], check=False)
        return "window id" in result.stdout

    def start_program(self, argv, label=None, env=None, timeout=15):
        """Starts a windowed program and waits until its window is mapped and its accessible
        application is on the AT-SPI bus; returns that application's frame."""
        label = label or os.path.basename(argv[0])
        program = self.spawn(label, argv, env=env)
        self.wait_for(lambda: self._mapped_window(program, label), f"{label}'s window to be mapped",
                      timeout=timeout)
        return self.wait_for(lambda: self._frame(program, label),
                             f"{label} on the accessibility bus", timeout=timeout)

    def _mapped_window(self, program, label):
        self.check_running(program, label)
        result = self.run(["xdotool", "search", "--onlyvisible", "--pid", str(program.pid)],
                          check=False)
        return result.stdout.split()[0] if result.returncode == 0 and result.stdout else None

    def _frame(self, program, label):
        self.check_running(program, label)
        Atspi = self.atspi()
        desktop = Atspi.get_desktop(0)
        for i in range(desktop.get_child_count()):
            app = desktop.get_child_at_index(i)
            if app is None or app.get_process_id() != program.pid:
                continue
            for j in range(app.get_child_count()):
                frame = app.get_child_at_index(j)
                if frame is not None and frame.get_state_set().contains(Atspi.StateType.SHOWING):
                    return frame
        return None

    # -- D-Bus -----------------------------------------------------------------------------------

    def _bus(self):
        from gi.repository import Gio
        return Gio.DBusConnection.new_for_address_sync(
            self.env["DBUS_SESSION_BUS_ADDRESS"],
            Gio.DBusConnectionFlags.AUTHENTICATION_CLIENT
            | Gio.DBusConnectionFlags.MESSAGE_BUS_CONNECTION, None, None)

    def bus_name_has_owner(self, name):
        from gi.repository import GLib, Gio
        reply = self._bus().call_sync("org.freedesktop.DBus", "/org/freedesktop/DBus",
                                      "org.freedesktop.DBus", "NameHasOwner",
                                      GLib.Variant("(s)", (name,)), None,
                                      Gio.DBusCallFlags.NONE, 5000, None)
        return reply.unpack()[0]

    def wait_for_bus_name(self, name, timeout, process=None, label=None):
        def owned():
            if process is not None:
                self.check_running(process, label)
            return self.bus_name_has_owner(name)
        self.wait_for(owned, f"{name} on the session bus", timeout=timeout)

    def set_accessibility_enabled(self, enabled):
        """org.a11y.Status IsEnabled: what a desktop sets when assistive technologies are on."""
        from gi.repository import GLib, Gio
        self._bus().call_sync("org.a11y.Bus", "/org/a11y/bus", "org.freedesktop.DBus.Properties",
                              "Set", GLib.Variant("(ssv)", ("org.a11y.Status", "IsEnabled",
                                                            GLib.Variant("b", enabled))),
                              None, Gio.DBusCallFlags.NONE, 5000, None)

    # -- waiting ---------------------------------------------------------------------------------

    def wait_for(self, condition, what, timeout=10):
        """Polls condition until it returns something true, and returns that; fails after timeout
        seconds with a message that names what was awaited."""
        deadline = time.monotonic() + timeout
        while True:
            value = condition()
            if value:
                return value
            if time.monotonic() > deadline:
                raise SessionError(f"timed out after {timeout} s waiting for {what}")
            time.sleep(_POLL_SECONDS)

    # -- the keyboard ----------------------------------------------------------------------------

    def run(self, argv, check=True):
        """Runs a short command in the session, such as xdotool, and returns its result."""
        return subprocess.run(argv, env=self.env, capture_output=True, text=True, check=check,
                              timeout=30)

    def key(self, *keys):
        """Presses keys with XTest, each an xdotool key name ("Tab", "shift+Tab", "space")."""
        self.run(["xdotool", "key", "--delay", "30", *keys])

    def type_text(self, text):
        self.run(["xdotool", "type", "--delay", "30", text])

    # -- AT-SPI ----------------------------------------------------------------------------------

    def atspi(self):
        """The Atspi module, initialised against this session's accessibility bus."""
        if self._atspi is None:
            import gi
            gi.require_version("Atspi", "2.0")
            from gi.repository import Atspi
            Atspi.init()
            self._atspi = Atspi
        return self._atspi

    def descendants(self, root, leave_out=None):
        """Root and what is under it, in order; leave_out(node) true leaves out node and all
        under it."""
        stack = [root]
        while stack:
            node = stack.pop()
            if node is None or (leave_out is not None and leave_out(node)):
                continue
            yield node
            count = node.get_child_count()
            stack.extend(node.get_child_at_index(i) for i in reversed(range(count)))

    def role(self, name):
        """The AT-SPI role of that name as at-spi 2.46 spells it ("push button", "table cell").
        At-spi 2.56 calls the push button "button", in get_role_name() and in its enum, and keeps
        PUSH_BUTTON as another name of the same value."""
        return getattr(self.atspi().Role, name.upper().replace(" ", "_"))

    def has_role(self, accessible, name):
        return accessible.get_role() == self.role(name)

    def find(self, root, role=None, name=None, timeout=5):
        """The first accessible under root with that role (a name for role(), such as "text",
        "push button", "combo box") and accessible name; waits for it to appear."""
        def match():
            for node in self.descendants(root):
                if role is not None and not self.has_role(node, role):
                    continue
                if name is not None and node.get_name() != name:
                    continue
                return node
            return None
        return self.wait_for(match, f"an accessible {role or ''} named {name!r}", timeout=timeout)

    def focused(self, root):
        """The accessible under root that has the keyboard focus, or None. What is not showing
        has no focus: Qt 6.8 keeps a closed combo box's chosen item focused in its hidden list."""
        states = self.atspi().StateType

        def hidden(node):
            return not node.get_state_set().contains(states.SHOWING)
        for node in self.descendants(root, leave_out=hidden):
            if node.get_state_set().contains(states.FOCUSED):
                return node
        return None

    def wait_for_focus(self, root, accessible, what, timeout=5):
        self.wait_for(lambda: self.focused(root) == accessible, f"the focus on {what}",
                      timeout=timeout)

    def text(self, accessible):
        """The whole text of an accessible with a text interface."""
        if accessible.get_text_iface() is None:
            raise SessionError(f"{accessible.get_role_name()} {accessible.get_name()!r} has no text")
        # Through Atspi.Text itself: at-spi 2.56 gives the accessible a get_text() of its own, a
        # deprecated name of get_text_iface(), which the interface's method resolves to.
        Text = self.atspi().Text
        return Text.get_text(accessible, 0, Text.get_character_count(accessible))


def _read_line(fd, timeout, what, process):
    """Reads one line that a starting process writes to fd, within timeout seconds."""
    import selectors
    data = b""
    deadline = time.monotonic() + timeout
    with os.fdopen(fd, "rb", buffering=0) as pipe, selectors.DefaultSelector() as selector:
        selector.register(pipe, selectors.EVENT_READ)
        while b"\n" not in data:
            left = deadline - time.monotonic()
            if left <= 0 or not selector.select(left):
                raise SessionError(f"timed out after {timeout} s waiting for {what}")
            chunk = pipe.read(4096)
            if not chunk:
                raise SessionError(f"{what}: the process ended (status {process.poll()})")
            data += chunk
    return data.decode().strip()


def _stop_group(process):
    """SIGTERM to the process's own group, then SIGKILL to whatever is left of it."""
    try:
        os.killpg(process.pid, signal.SIGTERM)
    except ProcessLookupError:
        pass
    try:
        process.wait(timeout=_STOP_SECONDS)
    except subprocess.TimeoutExpired:
        pass
    try:
        os.killpg(process.pid, signal.SIGKILL)
    except ProcessLookupError:
        pass
    process.wait()


def _start_time(pid):
    """The process's start time in clock ticks since boot, which tells it from a later process
    that gets the same pid; None when it is gone."""
    try:
        with open(f"/proc/{pid}/stat") as stat:
            return int(stat.read().rsplit(")", 1)[1].split()[19])
    except (OSError, IndexError, ValueError):
        return None


def _stop_detached(pid, started):
    """Stops a process that the session started through another one, by its pid and only while the
    pid is still that process: SIGTERM, then SIGKILL."""
    for signum in (signal.SIGTERM, signal.SIGKILL):
        if _start_time(pid) != started:
            return
        try:
            os.kill(pid, signum)
        except ProcessLookupError:
            return
        deadline = time.monotonic() + _STOP_SECONDS
        while time.monotonic() < deadline:
            if _start_time(pid) != started:
                return
            time.sleep(_POLL_SECONDS)


def _exit_on_signal(signum, frame):
    raise SystemExit(128 + signum)
