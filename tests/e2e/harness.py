"""Real desktop pieces for end-to-end tests, each started by the test in a
temporary folder and stopped at the end, also when the test fails.

Every start waits for its piece to answer and raises PieceError naming the piece
when it does not, so a missing sound server or a dead bus fails the test with a
message instead of hanging it.
"""

import contextlib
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

    def __init__(self, name="e2e"):
        self.root = tempfile.mkdtemp(prefix=f"dawnlark-{name}-")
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
        self._cleanups = []
        self.log_dir = self._dir("logs")

    # -- bookkeeping -------------------------------------------------------------

    def _dir(self, rel, mode=0o755):
        path = os.path.join(self.root, rel)
        os.makedirs(path, mode=mode, exist_ok=True)
        return path

    def path(self, *parts):
        return os.path.join(self.root, *parts)

    def spawn(self, name, argv, env=None, cwd=None, **kw):
        log = open(os.path.join(self.log_dir, f"{name}.log"), "wb")
        try:
            p = subprocess.Popen(argv, env=env or self.env, cwd=cwd or self.root, stdout=log,
                                 stderr=subprocess.STDOUT, stdin=subprocess.DEVNULL,
                                 start_new_session=True, **kw)
        except OSError as e:
            raise PieceError(f"{name}: cannot start {argv[0]}: {e}") from e
        self._procs.append((name, p))
        return p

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
        for _, p in reversed(self._procs):
            self.stop(p)
        if os.environ.get("DAWNLARK_KEEP_E2E") != "1":
            shutil.rmtree(self.root, ignore_errors=True)

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.close()

    # -- X display and window manager ---------------------------------------------

    def start_x(self, size="1280x1024x24", window_manager=True):
        r, w = os.pipe()
        p = self.spawn("Xvfb", ["Xvfb", "-displayfd", str(w), "-screen", "0", size,
                                "-nolisten", "tcp", "-noreset"], pass_fds=(w,))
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
            wm = self.spawn("openbox", ["openbox", "--sm-disable"])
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
        subprocess.run(["import", "-window", window or "root", dest], env=self.env, check=True,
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

    def start_bus(self, kind):
        """A private bus; kind 'system' or 'session'. Returns its address."""
        sock = self.path(f"{kind}.sock")
        p = self.spawn(f"dbus-{kind}", ["dbus-daemon", f"--{'session' if kind == 'session' else 'system'}",
                                        "--nofork", "--nopidfile", f"--address=unix:path={sock}"]
                       if kind == "session" else
                       ["dbus-daemon", "--config-file", self._system_bus_config(sock), "--nofork",
                        "--nopidfile"])
        wait_for(lambda: os.path.exists(sock) or p.poll() is not None, 10, f"the {kind} bus")
        if p.poll() is not None:
            raise PieceError(f"{kind} bus (dbus-daemon) exited: " + self.log(f"dbus-{kind}")[-500:])
        address = f"unix:path={sock}"
        self.env["DBUS_SESSION_BUS_ADDRESS" if kind == "session" else "DBUS_SYSTEM_BUS_ADDRESS"] = address
        return address

    def _system_bus_config(self, sock):
        # The session policy (anyone may own and call) on a socket of our own:
        # the stock system policy would refuse the mock its well-known name.
        conf = self.path("system-bus.conf")
        with open(conf, "w") as f:
            f.write(f"""<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>system</type>
  <listen>unix:path={sock}</listen>
  <auth>EXTERNAL</auth>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
""")
        return conf

    def start_mock(self, template, system, parameters=None):
        """A python3-dbusmock service from one of its templates on our private bus."""
        args = [PYTHON, "-m", "dbusmock", "--template", template]
        args.append("--system" if system else "--session")
        if parameters:
            import json
            args += ["--parameters", json.dumps(parameters)]
        name = f"mock-{template}"
        p = self.spawn(name, args)
        bus_name = {"logind": "org.freedesktop.login1", "systemd": "org.freedesktop.systemd1"}[template]
        wait_for(lambda: self._has_name(bus_name, system) or p.poll() is not None, 15,
                 f"the {template} mock on the {'system' if system else 'session'} bus")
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

    # -- sound server -------------------------------------------------------------

    def start_pulse(self):
        native = self.path("pulse-native")
        self.env["PULSE_SERVER"] = f"unix:{native}"
        p = self.spawn("pulseaudio", [
            "pulseaudio", "-n", "--daemonize=no", "--exit-idle-time=-1", "--disallow-exit=no",
            f"--log-target=stderr", "-L", "module-null-sink sink_name=nullsink rate=44100 channels=2",
            "-L", f"module-native-protocol-unix socket={native} auth-anonymous=1",
            "-L", "module-always-sink"])
        wait_for(lambda: (os.path.exists(native) and subprocess.run(
            ["pactl", "info"], env=self.env, capture_output=True).returncode == 0) or p.poll() is not None,
                 15, "the sound server (PulseAudio)")
        if p.poll() is not None:
            raise PieceError("sound server (PulseAudio) exited: " + self.log("pulseaudio")[-800:])
        subprocess.run(["pactl", "set-default-sink", "nullsink"], env=self.env, check=True)
        # Without a stream keeping the sink running the first real stream stalls.
        self.spawn("pacat-keepalive", ["pacat", "--playback", "--latency-msec=20", "/dev/zero"])
        return p

    def start_recording(self, dest):
        p = self.spawn("parec", ["parec", "--latency-msec=20", "-d", "nullsink.monitor",
                                 "--file-format=wav", dest])
        wait_for(lambda: os.path.exists(dest) and os.path.getsize(dest) > 44 or p.poll() is not None,
                 10, "the recording (parec)")
        if p.poll() is not None:
            raise PieceError("recording (parec) exited: " + self.log("parec")[-500:])
        return p

    def stop_recording(self, p):
        self.stop(p, signal.SIGINT)

    # -- service manager ----------------------------------------------------------

    def notify_socket(self):
        """A datagram socket that plays the service manager's side of sd_notify."""
        path = self.path("notify.sock")
        s = socket.socket(socket.AF_UNIX, socket.SOCK_DGRAM)
        s.bind(path)
        self._cleanups.append(s.close)
        self.env["NOTIFY_SOCKET"] = path
        return s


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
