"""The player's side of the end-to-end tests: a desktop with everything the
player and the service talk to, the settings and the playlist they start from,
and the clicks a user makes on the player's windows."""

import math
import os
import signal
import subprocess
import sys
import time

import harness

SHOTS = os.environ.get("DAWNLARK_SCREENSHOTS") or os.path.join(os.getcwd(), "screenshots")
PANEL_GEOMETRY = os.environ.get("DAWNLARK_PANEL_GEOMETRY", "panel_geometry")
TITLE = "ROVAZOZAVOZIRI"
NO_TRACK = "No MP3 Playing..."
PANEL_ORIGIN = (11, 56)  # both schedule pages lie here in the playlist window

# ctest ends a test that runs too long with SIGTERM: unwind, so that the desktop's
# pieces are stopped by the context managers.
signal.signal(signal.SIGTERM, lambda *_: sys.exit("terminated"))


def report(scenario, text):
    """One line of the run log: the scenario's name and what was measured."""
    print(f"[{scenario}] {text}", flush=True)


def shot_path(name):
    os.makedirs(SHOTS, exist_ok=True)
    return os.path.join(SHOTS, name)


# -- settings and playlist ------------------------------------------------------------

def clock(t):
    """Time-of-day text of a wall-clock time, as auto.ini holds it."""
    return time.strftime("%H:%M:%S", time.localtime(t))


def next_whole_second(after):
    return float(int(after) + 1)


def auto_ini(auto=None, auto2=None, play=None):
    sections = {"play": {"rando": "0", "loop": "0", **(play or {})}}
    if auto is not None:
        sections["auto"] = auto
    if auto2 is not None:
        sections["auto2"] = auto2
    lines = []
    for name, keys in sections.items():
        lines.append(f"[{name}]")
        lines += [f"{k}={v}" for k, v in keys.items()]
    return "\n".join(lines) + "\n"


def alarm_settings(at, **overrides):
    """Section auto for an alarm every day at `at` (wall-clock seconds)."""
    keys = {"time": clock(at), "w0": "1", "w1": "0", "w2": "0", "w3": "0", "w4": "0", "w5": "0",
            "w6": "0", "w7": "0", "along": "0", "short": "1", "off": "0", "offt": "30",
            "vol1": "200", "volt": "0", "mode": "0"}
    keys.update({k: str(v) for k, v in overrides.items()})
    return keys


def tone(path, parts, amplitude, rate=44100):
    """A mono WAV of sine tones at a constant amplitude: parts is [(seconds, Hz)]."""
    pieces = []
    for i, (seconds, freq) in enumerate(parts):
        piece = f"{path}.{i}.wav"
        subprocess.run(["sox", "-n", "-r", str(rate), "-c", "1", "-b", "16", piece, "synth",
                        str(seconds), "sine", str(freq), "vol", str(amplitude)], check=True)
        pieces.append(piece)
    if len(pieces) == 1:
        os.replace(pieces[0], path)
    else:
        subprocess.run(["sox", *pieces, path], check=True)
        for piece in pieces:
            os.remove(piece)
    return path


def gain(level):
    """The player's linear gain at a volume level (both channels at level x 256)."""
    return level * 256 / 65535


def sine_rms(amplitude):
    return amplitude / 2 ** 0.5


def fade_positions(vol1, volt):
    """The volume slider's positions at the fade's 10-s ticks, from 0 at the start
    of the run to the first not below the target."""
    step = max(1, vol1 // (volt * 6))
    positions = [0]
    while positions[-1] < vol1:
        positions.append(min(positions[-1] + step, 200))
    return positions


def fade_level(t, vol1, volt):
    """The level heard t s into the run's fade: it rises evenly from each tick's
    slider position to the next one's, from the start of the run on."""
    positions = fade_positions(vol1, volt)
    k = int(max(t, 0.0) // 10)
    if k >= len(positions) - 1:
        return positions[-1]
    return positions[k] + (positions[k + 1] - positions[k]) * (t - 10 * k) / 10


def level_steps_db(rec, t0, t1, window=0.1):
    """The changes in dB between the RMS of successive `window`s from t0 to t1."""
    levels = [rec.rms(t0 + i * window, t0 + (i + 1) * window)
              for i in range(int((t1 - t0) / window))]
    return [20 * math.log10(b / a) for a, b in zip(levels, levels[1:])]


# -- the desktop --------------------------------------------------------------------

def desktop(desk, logind=None, sound=True, screen="1280x1024x24"):
    """Everything a session has that the player and the service use: a display
    (of `screen`, Xvfb's size) with a window manager, the session bus with the
    user manager (dawnlark.service installed), the system bus with logind, and a
    sound server (PulseAudio, or PipeWire with sound="pipewire")."""
    desk.start_x(screen)
    desk.start_bus("session")
    desk.start_mock("systemd", system=False)
    desk.mock_call(False, "org.freedesktop.systemd1", "/org/freedesktop/systemd1", "AddMockUnit",
                   "dawnlark.service")
    # The session announces its display to the user manager, as a desktop does
    # (systemctl --user import-environment DISPLAY ...).
    announced = [f"{k}={desk.env[k]}" for k in ("DISPLAY",) if k in desk.env]
    desk.mock_call(False, "org.freedesktop.systemd1", "/org/freedesktop/systemd1", "AddProperty",
                   "org.freedesktop.systemd1.Manager", "Environment", f"<{announced!r}>")
    desk.start_bus("system")
    desk.start_mock("logind", system=True, parameters=logind)
    if sound == "pipewire":
        desk.start_pipewire()
    elif sound:
        desk.start_pulse()
    desk.env["QT_QPA_PLATFORM"] = "xcb"


def systemd_calls(desk):
    return desk.mock_calls(False, "org.freedesktop.systemd1", "/org/freedesktop/systemd1")


def logind_calls(desk):
    return desk.mock_calls(True, "org.freedesktop.login1", "/org/freedesktop/login1")


def wait_for_process(desk, argv, timeout):
    """Waits for a process started with exactly `argv`; returns its pid."""
    def found():
        for pid, args in desk.processes_under(desk.root):
            if args == argv:
                return pid
        return None
    return desk.wait_for(found, timeout, "a process " + " ".join(argv))


def pid_gone(pid):
    try:
        with open(f"/proc/{pid}/stat") as f:
            return f.read().rsplit(")", 1)[1].split()[0] == "Z"
    except OSError:
        return True


# -- the player's windows -------------------------------------------------------------

class Player:
    """The windows of one running Pebbleplay on the test's display."""

    def __init__(self, desk):
        self.desk = desk
        self._geometry = None

    def windows(self):
        """{X id: (x, y, width, height)} of the player's visible windows."""
        ids = self.desk.xdotool("search", "--onlyvisible", "--class", "Pebbleplay").split()
        out = {}
        for wid in ids:
            shell = self.desk.xdotool("getwindowgeometry", "--shell", wid)
            v = dict(line.split("=", 1) for line in shell.splitlines() if "=" in line)
            if v:
                out[int(wid)] = (int(v["X"]), int(v["Y"]), int(v["WIDTH"]), int(v["HEIGHT"]))
        return out

    def _window_of_size(self, sizes, what, timeout=15):
        def find():
            for wid, (_, _, w, h) in self.windows().items():
                if (w, h) in sizes:
                    return wid
            return None
        return self.desk.wait_for(find, timeout, what)

    def main(self, timeout=15):
        """The main window, in either mode (its X window changes with stay-on-top)."""
        return self._window_of_size({(340, 59), (340, 30)}, "the player's main window", timeout)

    def list_window(self, timeout=10):
        return self._window_of_size({(317, 300)}, "the playlist window", timeout)

    def title(self):
        return self.desk.xdotool("getwindowname", self.main())

    def wm_state(self, window):
        """The window manager's _NET_WM_STATE of a window, as text."""
        return subprocess.run(["xprop", "-id", str(window), "_NET_WM_STATE"], env=self.desk.env,
                              capture_output=True, text=True, timeout=10).stdout

    def shown_title(self, window):
        """The title the window manager shows: _NET_WM_NAME, which Qt fills."""
        out = subprocess.run(["xprop", "-id", str(window), "-notype", "_NET_WM_NAME"],
                             env=self.desk.env, capture_output=True, text=True, timeout=10).stdout
        return out[out.find('"') + 1:out.rfind('"')] if '"' in out else None

    def wait_title(self, title, timeout):
        return self.desk.wait_for(lambda: self.title() == title, timeout,
                                  f"the main window's title {title!r} (now {self.title()!r})")

    def click(self, window, x, y, button=1):
        self.desk.xdotool("mousemove", "--window", window, x, y, "click", button)
        time.sleep(0.15)

    def press(self, window, x, y, steps, release=True):
        """A drag with the left button from (x, y) through `steps` [(x, y)]."""
        self.desk.xdotool("mousemove", "--window", window, x, y, "mousedown", 1)
        for sx, sy in steps:
            time.sleep(0.15)
            self.desk.xdotool("mousemove", "--window", window, sx, sy)
        if release:
            time.sleep(0.15)
            self.desk.xdotool("mouseup", 1)

    def keys(self, *keys):
        self.desk.xdotool("key", "--delay", "40", *keys)
        time.sleep(0.1)

    def type(self, text):
        self.desk.xdotool("type", "--delay", "40", text)
        time.sleep(0.1)

    def popup(self, known, what, timeout=5):
        """The newest of the player's windows not in `known`: (id, geometry)."""
        def find():
            new = {w: g for w, g in self.windows().items() if w not in known}
            if new:
                wid = max(new, key=lambda w: (new[w][0], w))
                return wid, new[wid]
            return None
        return self.desk.wait_for(find, timeout, what)

    def tools_menu(self, item):
        """The main window's right-click menu, Tools, then item 0 (Auto Play
        Settings) or 1 (Auto Close Settings), clicked."""
        main = self.main()
        known = set(self.windows())
        self.click(main, 60, 8, button=3)
        self.popup(known, "the main window's menu")
        known = set(self.windows())
        self.keys("t")  # Tools(&T)
        _, (x, y, w, h) = self.popup(known, "the Tools submenu")
        self.desk.xdotool("mousemove", x + w // 2, y + h * (2 * item + 1) // 4, "click", 1)
        time.sleep(0.3)

    # The schedule pages: their controls lie wherever the fonts have put them.
    def control(self, panel, name):
        if self._geometry is None:
            out = subprocess.run([PANEL_GEOMETRY], env=self.desk.env, capture_output=True,
                                 text=True, timeout=30)
            if out.returncode != 0:
                raise harness.PieceError("panel_geometry failed: " + out.stderr[-500:])
            self._geometry = {}
            for line in out.stdout.splitlines():
                p, n, *box = line.split()
                self._geometry[(p, n)] = tuple(map(int, box))
        x, y, w, h = self._geometry[(panel, name)]
        return x + PANEL_ORIGIN[0], y + PANEL_ORIGIN[1], w, h

    def click_control(self, window, panel, name, at=None):
        """Clicks a control of a page: at its middle, or at (dx, dy) inside it (a
        negative dx counts from its right edge)."""
        x, y, w, h = self.control(panel, name)
        dx, dy = at if at else (w // 2, h // 2)
        self.click(window, x + (dx if dx >= 0 else w + dx), y + dy)

    def set_field(self, window, panel, name, text):
        self.click_control(window, panel, name)
        self.keys("ctrl+a")
        self.type(text)

    def choose(self, window, panel, name, index, count=3):
        """Opens a drop-down by its arrow and clicks item `index` of its list."""
        known = set(self.windows())
        self.click_control(window, panel, name, at=(-8, 10))
        _, (x, y, w, h) = self.popup(known, f"the list of {name}")
        self.desk.xdotool("mousemove", x + w // 2, y + h * (2 * index + 1) // (2 * count),
                          "click", 1)
        time.sleep(0.2)
