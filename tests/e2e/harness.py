"""Real desktop pieces for end-to-end tests, each started by the test in a
temporary folder and stopped at the end, also when the test fails.

Every start waits for its piece to answer and raises PieceError naming the piece
when it does not, so a missing sound server or a dead bus fails the test with a
message instead of hanging it.
"""

import array
import contextlib
import math
import os
import shutil
import signal
import socket
import struct
import subprocess
import tempfile
import time
import wave

PYTHON = "/usr/bin/python3"  # the one with dbusmock


class PieceError(RuntimeError):
    pass


def wait_for(predicate, timeout, what):
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        value = predicate()
        if value:
            return value
        time.sleep(0.05)
    raise PieceError(f"timed out after {timeout:g} s waiting for {what}")


class Desktop:
    """A stack of real processes for one test. Use as a context manager."""

    def __init__(self, name="e2e", programs=None):
        self.root = tempfile.mkdtemp(prefix=f"dawnlark-{name}-")
        # Program name -> what to run in its place (the harness's own tests point one
        # at a file that does not exist).
        self.programs = dict(programs or {})
        self.env = {
            k: v for k, v in os.environ.items()
            if not k.startswith(("DBUS_", "PULSE_", "DISPLAY", "WAYLAND_", "XDG_", "NOTIFY_SOCKET",
                                 "QT_QPA_PLATFORM", "DAWNLARK_AUDIO_SINK"))
        }
        self.home = self._dir("home")
        self.env.update(HOME=self.home, XDG_RUNTIME_DIR=self._dir("run", mode=0o700),
                        XDG_CONFIG_HOME=self._dir("home/.config"),
                        XDG_STATE_HOME=self._dir("home/.local/state"))
        self._procs = []  # (name, Popen), stopped last first
        self._pieces = []  # (what, log name, Popen) that must stay up during the test
        self._cleanups = []
        self._notify = None
        self.log_dir = self._dir("logs")

    # -- bookkeeping -------------------------------------------------------------

    def _dir(self, rel, mode=0o755):
        path = os.path.join(self.root, rel)
        os.makedirs(path, mode=mode, exist_ok=True)
        return path

    def path(self, *parts):
        return os.path.join(self.root, *parts)

    def spawn(self, name, argv, env=None, cwd=None, what=None, **kw):
        """Starts a process with its output in logs/<name>.log. With `what` (a
        description such as "the sound server (PulseAudio)") it is a piece of the
        desktop: its death fails every later wait with a message that names it."""
        argv = [self.programs.get(argv[0], argv[0]), *argv[1:]]
        log = open(os.path.join(self.log_dir, f"{name}.log"), "ab")
        try:
            p = subprocess.Popen(argv, env=env or self.env, cwd=cwd or self.root, stdout=log,
                                 stderr=subprocess.STDOUT, stdin=subprocess.DEVNULL,
                                 start_new_session=True, **kw)
        except OSError as e:
            raise PieceError(f"{what or name}: cannot start {argv[0]}: {e}") from e
        finally:
            log.close()
        self._procs.append((name, p))
        if what:
            self._pieces.append((what, name, p))
        return p

    def check_pieces(self):
        """Raises PieceError for the first piece of the desktop that has died."""
        for what, name, p in self._pieces:
            if p.poll() is not None:
                raise PieceError(f"{what} died (exit status {p.returncode}): "
                                 + self.log(name)[-600:].strip())

    def wait_for(self, predicate, timeout, what):
        """As the module's wait_for, but a dead piece ends the wait at once."""
        def check():
            self.check_pieces()
            return predicate()
        return wait_for(check, timeout, what)

    def log(self, name):
        with open(os.path.join(self.log_dir, f"{name}.log"), "rb") as f:
            return f.read().decode(errors="replace")

    def alive(self, p):
        return p.poll() is None

    def stop(self, p, sig=signal.SIGTERM, timeout=5):
        if p.poll() is None:
            with contextlib.suppress(ProcessLookupError):
                os.killpg(p.pid, sig)
            try:
                p.wait(timeout)
            except subprocess.TimeoutExpired:
                with contextlib.suppress(ProcessLookupError):
                    os.killpg(p.pid, signal.SIGKILL)
                p.wait(5)

    def close(self):
        for fn in reversed(self._cleanups):
            with contextlib.suppress(Exception):
                fn()
        # Programs that others started in sessions of their own (the service starts
        # the player with setsid): everything that runs from our folder goes.
        for pid, _ in self.processes_under(self.root):
            with contextlib.suppress(ProcessLookupError):
                os.kill(pid, signal.SIGKILL)
        for _, p in reversed(self._procs):
            self.stop(p)
        if os.environ.get("DAWNLARK_KEEP_E2E") != "1":
            shutil.rmtree(self.root, ignore_errors=True)

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.close()

    # -- X display and window manager ---------------------------------------------

    def start_x(self, size="1280x1024x24", window_manager=True, any_user=False):
        """With any_user, clients of every user may connect (no access control), as
        a program run as another user needs."""
        r, w = os.pipe()
        try:
            p = self.spawn("Xvfb", ["Xvfb", "-displayfd", str(w), "-screen", "0", size,
                                    "-nolisten", "tcp", "-noreset", *(["-ac"] if any_user else [])],
                           pass_fds=(w,),
                           what="the X server (Xvfb)")
        finally:
            os.close(w)
        number = b""
        deadline = time.monotonic() + 15
        os.set_blocking(r, False)
        while not number.endswith(b"\n"):
            if time.monotonic() > deadline or p.poll() is not None:
                raise PieceError("X server (Xvfb) did not start: " + self.log("Xvfb")[-500:])
            with contextlib.suppress(BlockingIOError):
                number += os.read(r, 16)
            time.sleep(0.02)
        os.close(r)
        self.env["DISPLAY"] = ":" + number.decode().strip()
        if window_manager:
            wm = self.spawn("openbox", ["openbox", "--sm-disable"],
                            what="the window manager (openbox)")
            wait_for(lambda: self._wm_running() or wm.poll() is not None, 10, "openbox")
            if wm.poll() is not None:
                raise PieceError("window manager (openbox) exited: " + self.log("openbox")[-500:])
        return self.env["DISPLAY"]

    def _wm_running(self):
        out = subprocess.run(["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"], env=self.env,
                             capture_output=True, text=True).stdout
        return "window id" in out

    def screenshot(self, dest, window=None):
        os.makedirs(os.path.dirname(dest) or ".", exist_ok=True)
        subprocess.run(["import", "-window", str(window or "root"), dest], env=self.env, check=True,
                       timeout=30)
        return dest

    def xdotool(self, *args):
        return subprocess.run(["xdotool", *map(str, args)], env=self.env, capture_output=True,
                              text=True, timeout=30).stdout.strip()

    def find_window(self, name, timeout=15):
        """The X id of the first visible window whose title is `name`."""
        return int(wait_for(lambda: self.xdotool("search", "--onlyvisible", "--name",
                                                 f"^{name}$").split("\n")[0], timeout,
                            f"a window titled {name!r}"))

    # -- D-Bus ----------------------------------------------------------------------

    def start_bus(self, kind, any_user=False, activatable=None):
        """A private bus; kind 'system' or 'session'. Returns its address. With
        any_user, processes of every user may connect to it (a session bus takes
        only its own user's otherwise). activatable: {bus name: program} that the
        bus starts when the name is asked for; with it the bus has no other
        activation files (the stock session bus has the system's)."""
        sock = self.path(f"{kind}.sock")
        argv = ["dbus-daemon", "--nofork", "--nopidfile"]
        if kind == "session" and not any_user and activatable is None:
            argv += ["--session", f"--address=unix:path={sock}"]
        else:
            argv += ["--config-file", self._bus_config(kind, sock, any_user, activatable or {})]
        p = self.spawn(f"dbus-{kind}", argv, what=f"the {kind} bus (dbus-daemon)")
        wait_for(lambda: os.path.exists(sock) or p.poll() is not None, 10, f"the {kind} bus")
        if p.poll() is not None:
            raise PieceError(f"{kind} bus (dbus-daemon) exited: " + self.log(f"dbus-{kind}")[-500:])
        address = f"unix:path={sock}"
        self.env["DBUS_SESSION_BUS_ADDRESS" if kind == "session" else "DBUS_SYSTEM_BUS_ADDRESS"] = address
        return address

    def _bus_config(self, kind, sock, any_user, activatable):
        # The session policy (anyone may own and call) on a socket of our own:
        # the stock system policy would refuse the mock its well-known name.
        servicedir = ""
        if activatable:
            services = self._dir(f"{kind}-bus-services")
            servicedir = f"<servicedir>{services}</servicedir>"
            for name, program in activatable.items():
                with open(os.path.join(services, f"{name}.service"), "w") as f:
                    f.write(f"[D-BUS Service]\nName={name}\nExec={program}\n")
        conf = self.path(f"{kind}-bus.conf")
        users = '<allow user="*"/>' if any_user else ""
        with open(conf, "w") as f:
            f.write(f"""<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>{kind}</type>
  <listen>unix:path={sock}</listen>
  <auth>EXTERNAL</auth>
  {servicedir}
  <policy context="default">
    {users}
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
""")
        return conf

    def start_accessibility(self):
        """The accessibility bus on the session bus (at-spi-bus-launcher with its
        registry), switched on as a screen reader (Orca) switches it on: the
        applications started after it join it."""
        self.spawn("at-spi-bus", ["/usr/libexec/at-spi-bus-launcher", "--launch-immediately",
                                  "--a11y=1", "--screen-reader=1"],
                   what="the accessibility bus (at-spi-bus-launcher)")
        self.wait_for(lambda: self._has_name("org.a11y.Bus", False), 15,
                      "the accessibility bus org.a11y.Bus on the session bus")

    def start_mock(self, template, system, parameters=None):
        """A python3-dbusmock service from one of its templates on our private bus."""
        args = [PYTHON, "-m", "dbusmock", "--template", template]
        args.append("--system" if system else "--session")
        if parameters:
            import json
            args += ["--parameters", json.dumps(parameters)]
        name = f"mock-{template}"
        kind = "system" if system else "session"
        if f"dbus-{kind}" not in (n for _, n, _ in self._pieces):
            raise PieceError(f"the {template} mock needs the {kind} bus, which was not started")
        self.check_pieces()
        p = self.spawn(name, args, what=f"the {template} mock (dbusmock) on the {kind} bus")
        bus_name = {"logind": "org.freedesktop.login1", "systemd": "org.freedesktop.systemd1",
                    "notification_daemon": "org.freedesktop.Notifications"}[template]
        self.wait_for(lambda: self._has_name(bus_name, system), 15,
                      f"the {template} mock on the {kind} bus")
        if p.poll() is not None:
            raise PieceError(f"{template} mock exited: " + self.log(name)[-800:])
        return p

    def _has_name(self, name, system):
        r = subprocess.run(["gdbus", "call", "--system" if system else "--session", "-d",
                            "org.freedesktop.DBus", "-o", "/org/freedesktop/DBus", "-m",
                            "org.freedesktop.DBus.NameHasOwner", name],
                           env=self.env, capture_output=True, text=True)
        return "(true,)" in r.stdout

    def mock_call(self, system, dest, obj, method, *args, iface="org.freedesktop.DBus.Mock"):
        r = subprocess.run(["gdbus", "call", "--system" if system else "--session", "-d", dest, "-o",
                            obj, "-m", f"{iface}.{method}", *args], env=self.env,
                           capture_output=True, text=True, timeout=30)
        if r.returncode != 0:
            raise PieceError(f"D-Bus call {method} to {dest} failed: {r.stderr.strip()}")
        return r.stdout.strip()

    def logind_calls(self):
        """Method names and arguments logind's mock has recorded, in order."""
        out = self.mock_call(True, "org.freedesktop.login1", "/org/freedesktop/login1", "GetCalls")
        return out

    def mock_calls(self, system, dest, obj):
        """The calls a dbusmock object has recorded: [(method, [args as Python values])]."""
        import dbus
        kind = "system" if system else "session"
        address = self.env.get("DBUS_SYSTEM_BUS_ADDRESS" if system else "DBUS_SESSION_BUS_ADDRESS")
        if not address:
            raise PieceError(f"no {kind} bus was started")
        try:
            bus = dbus.bus.BusConnection(address)
            try:
                mock = dbus.Interface(bus.get_object(dest, obj), "org.freedesktop.DBus.Mock")
                calls = mock.GetCalls(timeout=10)
            finally:
                bus.close()
        except dbus.exceptions.DBusException as e:
            self.check_pieces()
            raise PieceError(f"the {kind} bus: GetCalls of {dest} failed: {e}") from e
        return [(str(method), [_plain(a) for a in args]) for _, method, args in calls]

    # -- sound server -------------------------------------------------------------

    def start_pulse(self, announce=True):
        """The sound server with a null sink, running. With announce=False clients
        that look where they look without being told cannot find it yet: the test
        and its tools reach it on a socket of their own, and announce_pulse() opens
        the usual one once the sink is warm (a null sink that has just started holds
        its first streams for about 2 s, which no real sound card does)."""
        # Where clients look without being told: $XDG_RUNTIME_DIR/pulse/native.
        native = os.path.join(self._dir("run/pulse", mode=0o700), "native")
        own = self.path("pulse-test.sock")
        self.env["PULSE_SERVER"] = f"unix:{native if announce else own}"
        self._pulse_native = native
        p = self.spawn("pulseaudio", [
            "pulseaudio", "-n", "--daemonize=no", "--exit-idle-time=-1", "--disallow-exit=no",
            f"--log-target=stderr", "-L", "module-null-sink sink_name=nullsink rate=44100 channels=2",
            "-L", f"module-native-protocol-unix socket={native if announce else own} "
                  "auth-anonymous=1",
            "-L", "module-always-sink"], what="the sound server (PulseAudio)")
        socket_path = self.env["PULSE_SERVER"][len("unix:"):]
        self.wait_for(lambda: os.path.exists(socket_path) and subprocess.run(
            ["pactl", "info"], env=self.env, capture_output=True).returncode == 0,
                      15, "the sound server (PulseAudio)")
        subprocess.run(["pactl", "set-default-sink", "nullsink"], env=self.env, check=True)
        # Without a stream keeping the sink running the first real stream stalls.
        self.spawn("pacat-keepalive", ["pacat", "--playback", "--latency-msec=20", "/dev/zero"],
                   what="the sound server's keep-alive stream (pacat)")
        if not announce:
            time.sleep(2.5)
        return p

    def start_pipewire(self):
        """PipeWire as the sound server, with its session manager and its PulseAudio
        server (pipewire-pulse), and a null sink as the default, running. Needs the
        session bus. Its state folder is the test's own and fresh, so no volume of
        an earlier run is restored."""
        if "dbus-session" not in (n for _, n, _ in self._pieces):
            raise PieceError("PipeWire needs the session bus, which was not started")
        native = os.path.join(self._dir("run/pulse", mode=0o700), "native")
        self.env["PULSE_SERVER"] = f"unix:{native}"
        self.spawn("pipewire", ["pipewire"], what="the sound server (PipeWire)")
        self.spawn("wireplumber", ["wireplumber"], what="PipeWire's session manager (WirePlumber)")
        self.spawn("pipewire-pulse", ["pipewire-pulse"],
                   what="PipeWire's PulseAudio server (pipewire-pulse)")
        self.wait_for(lambda: os.path.exists(native) and subprocess.run(
            ["pactl", "info"], env=self.env, capture_output=True).returncode == 0,
                      15, "the sound server (pipewire-pulse)")
        subprocess.run(["pactl", "load-module", "module-null-sink", "sink_name=nullsink",
                        "rate=44100", "channels=2"], env=self.env, check=True, capture_output=True,
                       timeout=10)
        self.wait_for(lambda: "nullsink" in subprocess.run(
            ["pactl", "list", "sinks", "short"], env=self.env, capture_output=True,
            text=True).stdout, 10, "PipeWire's null sink")
        subprocess.run(["pactl", "set-default-sink", "nullsink"], env=self.env, check=True)
        self.spawn("pacat-keepalive", ["pacat", "--playback", "--latency-msec=20", "/dev/zero"],
                   what="the sound server's keep-alive stream (pacat)")

    def sink(self, name="nullsink"):
        """The sink's mute, volume (percent, first channel) and whether it is suspended."""
        def pactl(*args):
            return subprocess.run(["pactl", *args], env=self.env, capture_output=True, text=True,
                                  timeout=10).stdout
        muted = "yes" in pactl("get-sink-mute", name)
        volume = pactl("get-sink-volume", name).split("/")[1].strip().rstrip("%")
        state = next((line.split("\t")[-1] for line in pactl("list", "sinks", "short").splitlines()
                      if line.split("\t")[1:2] == [name]), "")
        return {"muted": muted, "volume": int(volume), "suspended": state == "SUSPENDED"}

    def set_sink(self, name="nullsink", muted=None, volume=None, suspended=None):
        for flag, args in ((muted, ["set-sink-mute", name, "1" if muted else "0"]),
                           (volume, ["set-sink-volume", name, f"{volume}%"]),
                           (suspended, ["suspend-sink", name, "1" if suspended else "0"])):
            if flag is not None:
                subprocess.run(["pactl", *args], env=self.env, check=True, capture_output=True,
                               timeout=10)

    def announce_pulse(self):
        """Opens the usual socket of a server started with announce=False; returns
        the time from which clients find it."""
        subprocess.run(["pactl", "load-module", "module-native-protocol-unix",
                        f"socket={self._pulse_native}", "auth-anonymous=1"], env=self.env,
                       check=True, capture_output=True, timeout=10)
        return time.time()

    def stop_pulse(self, sig=signal.SIGKILL):
        """Ends the sound server (by default as a crash would) and the keep-alive
        stream that hangs on it; stop recordings first, so their files are whole."""
        for name in ("pacat-keepalive", "pulseaudio"):
            for piece in [piece for piece in self._pieces if piece[1] == name]:
                self._pieces.remove(piece)
                self.stop(piece[2], sig)

    def sink_inputs(self):
        """The properties of each stream on the sound server: [{name: value}]."""
        out = subprocess.run(["pactl", "list", "sink-inputs"], env=self.env, capture_output=True,
                             text=True, timeout=10).stdout
        streams = []
        for line in out.splitlines():
            if line.startswith("Sink Input #"):
                streams.append({})
            elif streams and " = " in line:
                key, value = line.strip().split(" = ", 1)
                streams[-1][key] = value.strip('"')
        return streams

    def start_recording(self, dest):
        if not {"pulseaudio", "pipewire-pulse"} & {n for _, n, _ in self._pieces}:
            raise PieceError("the recording needs the sound server, which was not started")
        p = self.spawn("parec", ["parec", "--latency-msec=20", "-d", "nullsink.monitor",
                                 "--file-format=wav", dest], what="the recording (parec)")
        self.wait_for(lambda: os.path.exists(dest) and os.path.getsize(dest) > 44, 10,
                      "the recording (parec)")
        # Where the recording's time 0 lies, give or take the sound server's latency.
        p.started_at = time.time() - (os.path.getsize(dest) - 44) / (44100 * 4)
        return p

    def stop_recording(self, p):
        self._pieces = [piece for piece in self._pieces if piece[2] is not p]
        self.stop(p, signal.SIGINT)

    # -- service manager ----------------------------------------------------------

    def notify_socket(self):
        """A datagram socket that plays the service manager's side of sd_notify."""
        if self._notify:
            return self._notify
        path = self.path("notify.sock")
        s = socket.socket(socket.AF_UNIX, socket.SOCK_DGRAM)
        s.bind(path)
        self._cleanups.append(s.close)
        # Only the services get it (start_service), as only units do under systemd.
        self.notify_path = path
        self._notify = s
        return s

    # -- the programs under test --------------------------------------------------

    def install_app(self, auto_ini=None, list_ini=None, programs=("Pebbleplay", "Dawnlark")):
        """The programs copied into a folder of their own with the given auto.ini
        (text) and list.ini (a list of paths); returns the folder."""
        app = self._dir("app")
        for name in programs:
            shutil.copy2(os.path.join(os.environ["DAWNLARK_BIN_DIR"], name), app)
        if auto_ini is not None:
            with open(os.path.join(app, "auto.ini"), "w") as f:
                f.write(auto_ini)
        if list_ini is not None:
            with open(os.path.join(app, "list.ini"), "wb") as f:
                f.write(b"".join(os.fsencode(p) + b"\r\n" for p in list_ini))
        return app

    # What the desktop session adds to the user manager's environment after login,
    # so a service started at login does not have it.
    SESSION_VARIABLES = ("DISPLAY", "WAYLAND_DISPLAY", "XAUTHORITY", "PULSE_SERVER",
                         "QT_QPA_PLATFORM")

    def login_environment(self):
        return {k: v for k, v in self.env.items() if k not in self.SESSION_VARIABLES}

    def start_service(self, app, name="Dawnlark", timeout=10, env=None):
        """The real Dawnlark, started as the user manager starts a Type=notify unit
        (by default with the environment of the login, before the desktop session
        announced itself): returns once it has reported READY=1."""
        sock = self.notify_socket()
        env = dict(env if env is not None else self.login_environment(),
                   NOTIFY_SOCKET=self.notify_path)
        p = self.spawn(name, [os.path.join(app, "Dawnlark")], env=env, cwd=app)
        self.wait_notify(sock, "READY=1", timeout, p, f"the wake service ({name})")
        return p

    def wait_notify(self, sock, want, timeout, proc=None, what="the service"):
        """Datagrams from `sock` until one holds the line `want`; returns the time.
        Ends early when `proc` exits or a piece dies."""
        deadline = time.monotonic() + timeout
        while True:
            self.check_pieces()
            left = deadline - time.monotonic()
            if left <= 0:
                raise PieceError(f"{what} did not send {want} within {timeout:g} s")
            sock.settimeout(min(left, 0.2))
            try:
                data = sock.recv(4096).decode(errors="replace")
            except socket.timeout:
                if proc is not None and proc.poll() is not None:
                    raise PieceError(f"{what} exited with status {proc.returncode} before "
                                     f"sending {want}: " + self._tail_of(proc))
                continue
            if want in data.split("\n"):
                return time.monotonic()

    def _tail_of(self, proc):
        for name, p in self._procs:
            if p is proc:
                return self.log(name)[-600:].strip()
        return ""

    @staticmethod
    def processes_under(folder):
        """(pid, argv) of every process whose program lies in `folder`."""
        found = []
        prefix = os.path.join(folder, "")
        for entry in os.listdir("/proc"):
            if not entry.isdigit():
                continue
            try:
                with open(f"/proc/{entry}/cmdline", "rb") as f:
                    argv = [a.decode(errors="replace") for a in f.read().split(b"\0")[:-1]]
            except OSError:
                continue
            if argv and argv[0].startswith(prefix):
                found.append((int(entry), argv))
        return found

    @staticmethod
    def process_start_time(pid):
        """The wall-clock time at which process `pid` started, to 10 ms."""
        with open(f"/proc/{pid}/stat") as f:
            fields = f.read().rsplit(")", 1)[1].split()
        started_ticks = int(fields[19])  # field 22 of stat, counted after the name
        since_boot = time.clock_gettime(time.CLOCK_BOOTTIME)
        return time.time() - (since_boot - started_ticks / os.sysconf("SC_CLK_TCK"))

    # -- pictures -------------------------------------------------------------------

    def grab(self, dest, window=None):
        """A screenshot kept as a PNG at `dest`, returned as an Image to look into."""
        self.screenshot(dest, window)
        return Image.load(dest)


def _plain(value):
    """A dbus-python value as a plain Python one."""
    import dbus
    if isinstance(value, dbus.Boolean):
        return bool(value)
    if isinstance(value, (dbus.String, dbus.ObjectPath)):
        return str(value)
    if isinstance(value, (dbus.Array, dbus.Struct, list, tuple)):
        return [_plain(v) for v in value]
    if isinstance(value, (dbus.Byte, dbus.Int16, dbus.Int32, dbus.Int64, dbus.UInt16, dbus.UInt32,
                          dbus.UInt64)):
        return int(value)
    return value


class Image:
    """RGB pixels of a picture file (read through ImageMagick)."""

    def __init__(self, width, height, rgb):
        self.width, self.height, self.rgb = width, height, rgb

    @classmethod
    def load(cls, path):
        ppm = subprocess.run(["convert", path, "-depth", "8", "ppm:-"], capture_output=True,
                             check=True, timeout=30).stdout
        # P6 <w> <h> <max> then the pixels; the header has no comments from convert.
        magic, w, h, _maxval, pixels = ppm.split(maxsplit=4)
        assert magic == b"P6"
        return cls(int(w), int(h), pixels[: int(w) * int(h) * 3])

    def pixel(self, x, y):
        i = (y * self.width + x) * 3
        return tuple(self.rgb[i:i + 3])

    def crop(self, x, y, w, h):
        rows = [self.rgb[((y + r) * self.width + x) * 3:((y + r) * self.width + x + w) * 3]
                for r in range(h)]
        return Image(w, h, b"".join(rows))

    def lit(self, threshold=100):
        """How many pixels have a colour channel above `threshold`."""
        return sum(1 for i in range(0, len(self.rgb), 3) if max(self.rgb[i:i + 3]) > threshold)

    def __eq__(self, other):
        return (self.width, self.height, self.rgb) == (other.width, other.height, other.rgb)


class Recording:
    """A 16-bit WAV recording, its first channel, to measure over spans of time."""

    def __init__(self, path):
        with wave.open(path, "rb") as w:
            self.rate, channels = w.getframerate(), w.getnchannels()
            assert w.getsampwidth() == 2, "16-bit recordings only"
            frames = w.readframes(w.getnframes())
        samples = array.array("h")
        samples.frombytes(frames[: len(frames) // 2 * 2])
        self.samples = samples[::channels]
        self.duration = len(self.samples) / self.rate

    def _span(self, t0, t1):
        a = max(0, int(t0 * self.rate))
        b = min(len(self.samples), int(t1 * self.rate))
        return self.samples[a:b]

    def rms(self, t0, t1):
        """RMS level (0..1 of full scale) from t0 to t1 seconds."""
        span = self._span(t0, t1)
        if not span:
            raise AssertionError(f"the recording ({self.duration:.1f} s) has nothing at "
                                 f"{t0:.1f}..{t1:.1f} s")
        return math.sqrt(math.fsum(s * s for s in span) / len(span)) / 32768.0

    def frequency(self, t0, t1):
        """The tone's frequency from t0 to t1 by its rising zero crossings."""
        span = self._span(t0, t1)
        crossings = sum(1 for a, b in zip(span, span[1:]) if a < 0 <= b)
        return crossings * self.rate / max(1, len(span))

    def onset(self, after=0.0, level=0.01, step=0.05):
        """The first time after `after` at which a 50-ms window is louder than
        `level`, or None."""
        t = after
        while t + step <= self.duration:
            if self.rms(t, t + step) > level:
                return t
            t += step
        return None

    def silence_from(self, after, level=0.002, step=0.05):
        """The first time after `after` from which the rest is quieter than `level`."""
        t = self.duration - step
        last_loud = None
        while t >= after:
            if self.rms(t, t + step) > level:
                last_loud = t + step
                break
            t -= step
        return after if last_loud is None else last_loud


def read_notify(sock, want, timeout):
    """Datagrams from the service until one holds the line `want`; returns the time."""
    deadline = time.monotonic() + timeout
    while True:
        left = deadline - time.monotonic()
        if left <= 0:
            raise PieceError(f"the service did not send {want} within {timeout:g} s")
        sock.settimeout(left)
        try:
            data = sock.recv(4096).decode(errors="replace")
        except socket.timeout:
            continue
        if want in data.split("\n"):
            return time.monotonic()


def wav_windows(path, window_s):
    """RMS level (0..1 of full scale) of each window of a 16-bit WAV."""
    with wave.open(path, "rb") as w:
        rate, channels, width = w.getframerate(), w.getnchannels(), w.getsampwidth()
        assert width == 2, "16-bit recordings only"
        frames = w.readframes(w.getnframes())
    step = int(rate * window_s) * channels
    samples = struct.unpack(f"<{len(frames) // 2}h", frames[: len(frames) // 2 * 2])
    out = []
    for i in range(0, len(samples) - step + 1, step):
        chunk = samples[i:i + step]
        out.append((sum(s * s for s in chunk) / len(chunk)) ** 0.5 / 32768.0)
    return out
