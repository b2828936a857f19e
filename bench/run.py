#!/usr/bin/env python3
"""The player against the floor of its stack and against its peers, in one run.

    python3 bench/run.py [--build build] [--runs 5] [--seconds 30] [--only playing,start,...]

Needs a build (scripts/test.sh or `cmake --build build`) and the end-to-end pieces
(Xvfb, openbox, PulseAudio, xdotool, sox, lame). Every program plays into the same
real-time PulseAudio null sink under the same private X server and session bus, on
which a mock user manager knows the wake service's unit (the player as users run it
once the service is installed). Audacious (its skinned Qt interface), Qmmp (its
skinned interface) and gst-play-1.0 are measured when they are installed; the project
does not require them.

Groups (all by default):
  playing   CPU seconds and peak RSS playing a 30-s 128 kbit/s MP3 to its end, with
            the window shown: Pebbleplay, bare_playbin, gst-play-1.0, bare_qt_window
            for the same time, bare_qt_playbin (that window and playbin in one process,
            the floor of a player on this stack), Audacious and Qmmp (skinned). Beside
            each program's own CPU the rows give what the lane's sound server and X
            server spent during its run (read from /proc before and after) and the
            sum, the desktop's cost.
            No recorder is on the sink during these runs: a recording stream holds the
            sink at its own small latency and so changes what everybody costs.
  idle      Pebbleplay with nothing playing: CPU over 30 s with its window shown, and
            its wake-ups (context switches of all its threads) per second over 30 s,
            shown and then minimised; the toolkit floor's for reference. The wake
            service waiting for an alarm hours away is counted over 60-s windows for
            the whole run.
  start     exec to first paint (DAWNLARK_TRACE_STARTUP) and to the first map of a
            window (MapNotify on the root), `-auto` exec to the first sound at the
            sink with the fade-in off, with playlists of 1, 1,000 and 100,000 entries;
            Qmmp's start with 100,000 entries; how soon a mute and an unmute are heard.
  gap       the join of two entries: one 440 Hz tone split into two files at a sample
            boundary (WAV, and MP3 halves from `lame --nogap --nogaptags`, whose LAME
            header holds the encoder delay and padding), played from the list and
            recorded at the sink's monitor; the longest run of 5-ms windows below half
            the tone's level between its first and last sound.
  answers   MPRIS answers while an entry opens on a slow file system (bench/slowfs.py,
            FUSE, each open() and read() answered after 0.5 s, the page cache kept):
            the slowest PlaybackStatus over the 4 s after an OpenUri of it, a Play of
            it already in the list, a Next onto it from a playing entry, and a drop of
            two such files onto the window. Each measure has files of its own, so that
            none is read from the page cache.
  cache     the tag store: a cold fill of 100,000 files (exec until the store holds
            their rows; wall and CPU), then the peak RSS of a 1,000-entry start whose
            store also holds those 100,000, against the same start with a store of
            its own 1,000 only.
  playlist  bench/playlist_bench (Google Benchmark), medians of its repetitions.
  skin      bench/skin_bench, the same way.

Figures are medians over the runs; ratios are to the reference named in the table.
This is run by hand, never by ctest: its times depend on the machine.
"""

import argparse
import contextlib
import json
import os
import re
import shutil
import signal
import sqlite3
import statistics
import subprocess
import sys
import tempfile
import threading
import time

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
DROP_1K = "BM_Drop/files:1000/onto:0"
DROP_10K = "BM_Drop/files:10000/onto:0"
DROP_10K_ONTO_10K = "BM_Drop/files:10000/onto:10000"
sys.path.insert(0, os.path.join(ROOT, "tests", "e2e"))
import harness  # noqa: E402

GROUPS = ("playing", "idle", "start", "gap", "answers", "cache", "playlist", "skin")
BUS_NAME = "org.mpris.MediaPlayer2.dawnlark"
MPRIS_PATH = "/org/mpris/MediaPlayer2"
TITLE_IDLE = "No MP3 Playing..."
RATE, CHANNELS = 44100, 2

def log(*args):
    print(*args, file=sys.stderr, flush=True)


# -- one measured process ----------------------------------------------------------

class Result:
    def __init__(self, cpu, rss_mib, wall, status, lines):
        self.cpu, self.rss_mib, self.wall, self.status, self.lines = cpu, rss_mib, wall, status, lines

    def line_time(self, prefix):
        """(seconds after exec, text after the prefix) of the first stdout line with it."""
        for t, text in self.lines:
            if text.startswith(prefix):
                return t, text[len(prefix):].strip()
        return None


SETTLE = None  # called before every run that counts its lane's servers


def measure(argv, env, cwd, *, stop_after=None, stop_when=None, timeout=120, started=None,
            lane=None):
    """Runs argv to its end, or ends it with SIGTERM after `stop_after` seconds or once
    stop_when(elapsed, lines) is true, and returns its resource use from wait4, which
    counts every thread of the process from exec to exit (the peak RSS is its VmHWM,
    read every 5 ms). `lines` are (seconds after
    exec, text) of its standard output so far. started(pid) is called once it runs;
    lane ({name: pid} of the desktop's servers) gets the CPU each spent meanwhile."""
    lines = []
    if lane and SETTLE:
        SETTLE()
    lane_before = {k: cpu_of(pid) for k, pid in (lane or {}).items()}
    t0 = time.monotonic()
    p = subprocess.Popen(argv, env=env, cwd=cwd, stdin=subprocess.DEVNULL, stdout=subprocess.PIPE,
                         stderr=subprocess.DEVNULL, start_new_session=True)
    if started:
        started(p.pid)

    def reader():
        for raw in p.stdout:
            lines.append((time.monotonic() - t0, raw.decode(errors="replace").rstrip("\n")))

    th = threading.Thread(target=reader, daemon=True)
    th.start()
    status = ru = None
    peak_kib = 0
    try:
        while True:
            # The peak RSS of the program's own image: wait4's ru_maxrss would start
            # from this (forking) process's peak, which the 100,000-entry lists raise.
            with contextlib.suppress(OSError, ValueError):
                with open(f"/proc/{p.pid}/status") as f:
                    for line in f:
                        if line.startswith("VmHWM:"):
                            peak_kib = max(peak_kib, int(line.split()[1]))
            pid, st, r = os.wait4(p.pid, os.WNOHANG)
            if pid:
                status, ru = st, r
                break
            elapsed = time.monotonic() - t0
            if elapsed > timeout:
                raise harness.PieceError(f"{os.path.basename(argv[0])} still running after {timeout} s")
            if (stop_after is not None and elapsed >= stop_after) or (
                    stop_when and stop_when(elapsed, lines)):
                with contextlib.suppress(ProcessLookupError):
                    os.kill(p.pid, signal.SIGTERM)
                _, status, ru = os.wait4(p.pid, 0)
                break
            time.sleep(0.005)
    finally:
        if ru is None:
            with contextlib.suppress(ProcessLookupError):
                os.killpg(p.pid, signal.SIGKILL)
            os.wait4(p.pid, 0)
        p.returncode = 0  # reaped here; keeps Popen from waiting again
        with contextlib.suppress(ProcessLookupError):
            os.killpg(p.pid, signal.SIGKILL)  # anything it left behind
    wall = time.monotonic() - t0
    r = Result(ru.ru_utime + ru.ru_stime, (peak_kib or ru.ru_maxrss) / 1024.0, wall, status,
               lines)
    r.lane = {k: cpu_of(pid) - lane_before[k] for k, pid in (lane or {}).items()}
    th.join(2)
    return r


def x_clients(env):
    """(name, pid or None) of every client of the display but the one asking (xrestop)."""
    out = subprocess.run(["xrestop", "-b", "-m", "1"], env=env, capture_output=True, text=True,
                         timeout=10).stdout
    found = []
    for m in re.finditer(r"^\d+ - (.*) \( PID:\s*(\d+|\?)\s*\):$", out, flags=re.M):
        if m.group(1) not in ("xrestop", "<unknown>"):  # <unknown>: the server's own
            found.append((m.group(1), int(m.group(2)) if m.group(2).isdigit() else None))
    return found


def has_line(prefix):
    return lambda elapsed, lines: any(text.startswith(prefix) for _, text in lines)


CLOCK_TICKS = os.sysconf("SC_CLK_TCK")


def cpu_of(pid):
    """User plus system seconds of a running process, all its threads."""
    with open(f"/proc/{pid}/stat") as f:
        fields = f.read().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / CLOCK_TICKS


def wakeups_of(pid):
    """Voluntary context switches of all the threads a process has now: a thread
    that sleeps and is woken again makes one. The involuntary ones are left out:
    they are the thread put off the CPU by other work, which on a shared machine
    says more about the machine than about the program."""
    total = 0
    for tid in os.listdir(f"/proc/{pid}/task"):
        with contextlib.suppress(FileNotFoundError, ProcessLookupError):
            with open(f"/proc/{pid}/task/{tid}/status") as f:
                for line in f:
                    if line.startswith("voluntary_ctxt_switches"):
                        total += int(line.split()[1])
    return total


class MapWatch:
    """The first window mapped on the display after arm(): `xev -root` reports every
    MapNotify of the root's children as it happens."""

    def __init__(self, env):
        self._p = subprocess.Popen(["stdbuf", "-oL", "xev", "-root", "-event", "substructure"],
                                   env=env, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL,
                                   stdin=subprocess.DEVNULL, start_new_session=True)
        self._cond = threading.Condition()
        self._armed_at = self._mapped = None
        threading.Thread(target=self._read, daemon=True).start()

    def _read(self):
        for raw in self._p.stdout:
            now = time.monotonic()
            if raw.startswith(b"MapNotify"):
                with self._cond:
                    if self._armed_at is not None and self._mapped is None:
                        self._mapped = now
                        self._cond.notify_all()

    def arm(self):
        with self._cond:
            self._armed_at, self._mapped = time.monotonic(), None
            return self._armed_at

    def mapped(self, *_):
        with self._cond:
            return self._mapped is not None

    def at(self, timeout):
        with self._cond:
            self._cond.wait_for(lambda: self._mapped is not None, timeout)
            return self._mapped

    def close(self):
        with contextlib.suppress(ProcessLookupError):
            os.killpg(self._p.pid, signal.SIGKILL)
        self._p.wait()


# -- the first sound at the sink --------------------------------------------------

class SinkWatch:
    """Records the null sink's monitor and tells when sound, not silence, first reaches
    the sink after arm() (or, armed for silence, when the sound stops for 20 ms). A
    sample's time is the arrival of its chunk less the samples that followed it in the
    chunk. Only the rows that need sound have it running: its stream holds the sink at
    10 ms of latency, which changes what the sound server costs everybody."""

    THRESHOLD = 1000  # of 32767: the fixture's tone is far above it, the keep-alive is zero
    QUIET_S = 0.02

    def __init__(self, env):
        self._p = subprocess.Popen(["parec", "--raw", "--latency-msec=10", "-d", "nullsink.monitor",
                                    "--format=s16le", f"--rate={RATE}", f"--channels={CHANNELS}"],
                                   env=env, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL,
                                   stdin=subprocess.DEVNULL, start_new_session=True)
        self._armed_at = None
        self._onset = None
        self._silence = False
        self._quiet_since = None
        self._cond = threading.Condition()
        threading.Thread(target=self._read, daemon=True).start()

    def _read(self):
        fd = self._p.stdout.fileno()
        pending = b""
        bytes_per_second = 2 * CHANNELS * RATE
        while True:
            data = os.read(fd, 4096)
            now = time.monotonic()
            if not data:
                return
            data = pending + data
            usable = len(data) // 2 * 2
            pending = data[usable:]
            with self._cond:
                if self._armed_at is None or self._onset is not None:
                    continue
                silence = self._silence
            samples = memoryview(data[:usable]).cast("h")
            quiet = max(samples) <= self.THRESHOLD and min(samples) >= -self.THRESHOLD
            if silence:
                if quiet:
                    if self._quiet_since is None:
                        self._quiet_since = now - usable / bytes_per_second
                else:
                    last = max(i for i, v in enumerate(samples) if abs(v) > self.THRESHOLD)
                    self._quiet_since = now - (usable - 2 * (last + 1)) / bytes_per_second
                if now - self._quiet_since < self.QUIET_S:
                    continue
                onset = self._quiet_since
            else:
                if quiet:
                    continue
                first = next(i for i, v in enumerate(samples) if abs(v) > self.THRESHOLD)
                onset = now - (usable - 2 * first) / bytes_per_second
            with self._cond:
                if self._armed_at is not None and self._onset is None and onset >= self._armed_at:
                    self._onset = onset
                    self._cond.notify_all()

    def arm(self, silence=False):
        with self._cond:
            self._armed_at = time.monotonic()
            self._onset = None
            self._silence = silence
            self._quiet_since = None
            return self._armed_at

    def heard(self, *_):
        with self._cond:
            return self._onset is not None

    def onset(self, timeout):
        with self._cond:
            self._cond.wait_for(lambda: self._onset is not None, timeout)
            return self._onset

    def close(self):
        with contextlib.suppress(ProcessLookupError):
            os.killpg(self._p.pid, signal.SIGKILL)
        self._p.wait()


# -- the measurements ----------------------------------------------------------------

class Bench:
    def __init__(self, args):
        self.args = args
        self.build = os.path.abspath(args.build)
        self.player = os.path.join(self.build, "bin", "Pebbleplay")
        self.floor_playbin = os.path.join(self.build, "bench", "bare_playbin")
        self.floor_qt = os.path.join(self.build, "bench", "bare_qt_window")
        self.floor_both = os.path.join(self.build, "bench", "bare_qt_playbin")
        for exe in (self.player, self.floor_playbin, self.floor_qt, self.floor_both):
            if not os.access(exe, os.X_OK):
                sys.exit(f"missing {exe}: build first (cmake --build {args.build})")
        self.audacious = shutil.which("audacious")
        self.audacious_home = None
        self.qmmp = shutil.which("qmmp")
        self.qmmp_home = None
        self.qmmp_skipped = None
        if self.qmmp and os.geteuid() != 0:
            self.qmmp = None
            self.qmmp_skipped = "Qmmp needs a private /tmp, which takes root: its rows are left out."
        self.gst_play = shutil.which("gst-play-1.0")
        # Outside /tmp, which Qmmp's runs cover with a tmpfs of their own.
        tempfile.tempdir = "/var/tmp"
        self.desk = harness.Desktop("bench")
        self.figures = {}  # name -> one value per run
        self.micro = {}  # benchmark name -> (median ms, label)
        self.notes = []

    def add(self, name, value):
        self.figures.setdefault(name, []).append(value)

    def median(self, name):
        values = self.figures.get(name)
        return statistics.median(values) if values else None

    def set_up(self):
        d = self.desk
        d.start_x("1280x1024x24")
        d.start_bus("session")
        d.start_pulse()
        # The wake service as a user has it once installed: the player finds its unit
        # at start-up instead of starting the installer every time.
        d.start_mock("systemd", system=False)
        d.mock_call(False, "org.freedesktop.systemd1", "/org/freedesktop/systemd1", "AddMockUnit",
                    "dawnlark.service")
        # The harness's keep-alive stream asks for 20 ms of latency, which would hold the
        # sink there for every program measured; one that asks for 2 s leaves the sink
        # to the program's own stream.
        for name, p in list(d._procs):
            if name == "pacat-keepalive":
                d._pieces = [piece for piece in d._pieces if piece[2] is not p]
                d.stop(p)
        d.spawn("pacat-keepalive-2s", ["pacat", "--playback", "--latency-msec=2000", "/dev/zero"],
                what="the sound server's keep-alive stream (pacat)")
        self.lane = {name: p.pid for name, p in d._procs if name in ("pulseaudio", "Xvfb")}
        self.env = dict(d.env)
        self.mp3 = d.path("tone-30s.mp3")
        wav = d.path("tone-30s.wav")
        subprocess.run(["sox", "-n", "-r", str(RATE), "-c", str(CHANNELS), wav, "synth", "30",
                        "sine", "330", "sine", "495", "vol", "0.5"], check=True)
        subprocess.run(["lame", "--quiet", "--cbr", "-b", "128", wav, self.mp3], check=True)
        os.remove(wav)
        # 1,000 playlist entries: links to the one file, each its own path.
        lib = d.path("library")
        os.makedirs(lib)
        self.thousand = []
        for i in range(1000):
            path = os.path.join(lib, f"track{i:04d}.mp3")
            os.link(self.mp3, path)
            self.thousand.append(path)
        if {"start", "cache"} & self.args.only:
            # 100,000 entries, in folders of 1,000 as a music library has them; each
            # folder links to a copy of its own (a file takes some 65,000 links).
            self.hundred_k = []
            for i in range(100):
                folder = os.path.join(lib, f"album{i:03d}")
                os.makedirs(folder)
                first = os.path.join(folder, "track0000.mp3")
                shutil.copyfile(self.mp3, first)
                self.hundred_k.append(first)
                for j in range(1, 1000):
                    path = os.path.join(folder, f"track{j:04d}.mp3")
                    os.link(first, path)
                    self.hundred_k.append(path)
        # The first GStreamer and Qt programs of a fresh home build their caches (the
        # plugin registry, fonts): done once here, so that no measured run pays for it.
        measure([self.floor_playbin, self.mp3], self.env, d.root, stop_after=1, timeout=30)
        measure([self.floor_qt, "1"], self.x_env(), d.root, timeout=30)
        app, exe = self.player_dir([self.mp3])
        measure([exe], self.x_env(), app, stop_after=1, timeout=30)
        if self.audacious and {"playing"} & self.args.only:
            self._prepare_audacious()
        if self.qmmp and {"playing", "start"} & self.args.only:
            self._prepare_qmmp()
        if "idle" in self.args.only:
            self._start_service()
        elif not self.audacious:
            self.notes.append("Audacious is not installed: its rows are left out.")
        if not self.qmmp:
            self.notes.append(self.qmmp_skipped or "Qmmp is not installed: its rows are left out.")

    def close(self):
        if getattr(self, "_service_stop", None):
            self._service_stop.set()
        if getattr(self, "slow_file", None):
            subprocess.run(["fusermount3", "-u", "-z", os.path.dirname(self.slow_file)],
                           stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.desk.close()

    # A fresh folder with the player beside its two files, as users install it.
    def player_dir(self, entries, auto_time=None):
        app = self.desk.path(f"app-{time.monotonic_ns()}")
        os.makedirs(app)
        exe = os.path.join(app, "Pebbleplay")
        shutil.copy2(self.player, exe)
        with open(os.path.join(app, "list.ini"), "wb") as f:
            f.write(b"".join(p.encode() + b"\r\n" for p in entries))
        if auto_time:
            with open(os.path.join(app, "auto.ini"), "w", newline="") as f:
                f.write(f"[auto]\r\ntime={auto_time}\r\nalong=1\r\nvolt=0\r\n")
        return app, exe

    def x_env(self, **extra):
        return dict(self.env, QT_QPA_PLATFORM="xcb", **extra)

    def has_window(self, pattern):
        return self.desk.xdotool("search", "--onlyvisible", "--name", pattern) != ""

    # -- Audacious ---------------------------------------------------------------------

    def _prepare_audacious(self):
        """A configuration with the skinned Qt interface: one start lets Audacious write
        its plugin registry, in which the skinned interface is then switched on."""
        home = self.desk.path("audacious-home")
        os.makedirs(home)
        env = dict(self.x_env(), HOME=home, XDG_CONFIG_HOME=os.path.join(home, ".config"))
        p = subprocess.Popen([self.audacious, "--qt"], env=env, stdout=subprocess.DEVNULL,
                             stderr=subprocess.DEVNULL, stdin=subprocess.DEVNULL,
                             start_new_session=True)
        reg = os.path.join(home, ".config", "audacious", "plugin-registry")
        try:
            harness.wait_for(lambda: self.has_window("Audacious"), 20, "Audacious's window")
        finally:
            os.killpg(p.pid, signal.SIGTERM)
            p.wait(10)
        harness.wait_for(lambda: os.path.exists(reg), 10, "Audacious's plugin registry")
        with open(reg) as f:
            text = f.read()
        if "/skins-qt.so" not in text:
            self.notes.append("Audacious has no skinned Qt interface here: measured with its default.")
        blocks = []
        for block in re.split(r"\n(?=[a-z]+ /)", text):
            head = block.split("\n", 1)[0]
            if head.startswith("iface ") and head.endswith(("/qtui.so", "/skins-qt.so")):
                on = 1 if head.endswith("/skins-qt.so") else 0
                block = re.sub(r"^enabled \d", f"enabled {on}", block, flags=re.M)
            blocks.append(block)
        with open(reg, "w") as f:
            f.write("\n".join(blocks))
        self.audacious_home = home

    def audacious_env(self):
        home = self.desk.path(f"aud-{time.monotonic_ns()}")
        shutil.copytree(self.audacious_home, home, symlinks=True)
        return dict(self.x_env(), HOME=home, XDG_CONFIG_HOME=os.path.join(home, ".config")), home

    # -- Qmmp --------------------------------------------------------------------------

    # Qmmp 1.6 keeps its one-instance socket at /tmp/qmmp.sock.N whatever TMPDIR says,
    # so any other Qmmp on the machine would take a run over: each of its runs gets a
    # /tmp of its own, a tmpfs in a mount namespace of its own (which needs root). The
    # desktop's folder lies outside /tmp for it.
    PRIVATE_TMP = "mount -t tmpfs -o mode=1777 qmmp-tmp /tmp || exit 125; "

    def qmmp_argv(self, *args):
        return ["unshare", "--mount", "--propagation", "private", "sh", "-c",
                self.PRIVATE_TMP + 'exec "$@"', "qmmp", self.qmmp, *args]

    def _prepare_qmmp(self):
        """Qmmp's configuration after one clean quit, its output switched to PulseAudio
        (it picks ALSA by itself). The start, the wait for its window and the quit run
        in one private /tmp, where the quit finds the running Qmmp."""
        home = self.desk.path("qmmp-home")
        os.makedirs(home)
        env, _ = self._qmmp_env(home)
        script = (self.PRIVATE_TMP + '"$1" "$2" & pid=$!; i=0; '
                  'until xdotool search --onlyvisible --name "^Playlist$" >/dev/null 2>&1; do '
                  'i=$((i + 1)); [ $i -gt 100 ] && break; sleep 0.2; done; '
                  'sleep 1; "$1" --quit; wait $pid')
        p = subprocess.Popen(["unshare", "--mount", "--propagation", "private", "sh", "-c",
                              script, "qmmp", self.qmmp, self.mp3], env=env,
                             stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                             stdin=subprocess.DEVNULL, start_new_session=True)
        try:
            p.wait(60)
        finally:
            with contextlib.suppress(ProcessLookupError):
                os.killpg(p.pid, signal.SIGKILL)
        rc = os.path.join(home, ".qmmp", "qmmprc")
        playlist = os.path.join(home, ".qmmp", "playlist.txt")
        if p.returncode != 0 or not os.path.exists(rc):
            raise harness.PieceError(f"Qmmp's first start and quit failed (status {p.returncode})")
        with open(rc) as f:
            text = f.read()
        if "[Output]" not in text:
            text += "\n[Output]\n"
        text = re.sub(r"^current_plugin=.*\n", "", text, flags=re.M)
        text = text.replace("[Output]\n", "[Output]\ncurrent_plugin=pulse\n", 1)
        with open(rc, "w") as f:
            f.write(text)
        with open(playlist) as f:
            head = f.read().split("file=", 1)[0]
        os.remove(playlist)
        self.qmmp_home = home
        if "start" in self.args.only:
            # As Qmmp saves a playlist of its own: its header, then a file= line each.
            self.qmmp_home_100k = self.desk.path("qmmp-home-100k")
            shutil.copytree(home, self.qmmp_home_100k, symlinks=True)
            with open(os.path.join(self.qmmp_home_100k, ".qmmp", "playlist.txt"), "w") as f:
                f.write(head + "".join(f"file={path}\n" for path in self.hundred_k))

    def _qmmp_env(self, home):
        tmp = os.path.join(home, "tmp")
        os.makedirs(tmp, exist_ok=True)
        return dict(self.x_env(), HOME=home, XDG_CONFIG_HOME=os.path.join(home, ".config"),
                    TMPDIR=tmp), tmp

    def qmmp_env(self, template):
        home = self.desk.path(f"qmmp-{time.monotonic_ns()}")
        shutil.copytree(template, home, symlinks=True)
        return self._qmmp_env(home)[0], home

    # -- the wake service ------------------------------------------------------------------

    def _start_service(self):
        """Dawnlark as the user manager starts it, waiting for an alarm hours away; a
        thread counts its wake-ups over every 60 s of the whole run."""
        app = self.desk.path("service-app")
        os.makedirs(app)
        for name in ("Pebbleplay", "Dawnlark"):
            shutil.copy2(os.path.join(self.build, "bin", name), app)
        due = time.strftime("%H:%M:%S", time.localtime(time.time() + 6 * 3600))
        with open(os.path.join(app, "auto.ini"), "w", newline="") as f:
            f.write(f"[auto]\r\ntime={due}\r\nw0=1\r\nalong=0\r\nvolt=0\r\n")
        service = self.desk.start_service(app)
        self._service_stop = threading.Event()

        def count():
            time.sleep(5)  # past its start
            while not self._service_stop.is_set():
                before = wakeups_of(service.pid)
                if self._service_stop.wait(60):
                    return
                self.add("service.wakeups", wakeups_of(service.pid) - before)

        threading.Thread(target=count, daemon=True).start()

    # -- one run of each group -----------------------------------------------------------

    def settle(self):
        """Every measured run starts from a quiet desktop: nothing of an earlier run
        left (a program of ours still running, a client still on the display), and
        the X server and the sound server idle. What had to be ended is noted."""
        keep = {p.pid for _, p in self.desk._procs if p.poll() is None}
        for pid, argv in self.desk.processes_under(self.desk.root):
            if pid not in keep:
                self.notes.append(f"left running by an earlier run, ended: {' '.join(argv)[:120]}")
                with contextlib.suppress(ProcessLookupError):
                    os.kill(pid, signal.SIGKILL)
        if shutil.which("xrestop"):
            pieces = {p.pid for _, p in self.desk._procs}
            for name, pid in x_clients(self.env):
                if name != "Openbox" and pid not in pieces:
                    self.notes.append(f"still on the display before a run: {name} (pid {pid})")
        deadline = time.monotonic() + 10
        while time.monotonic() < deadline:
            before = {k: cpu_of(pid) for k, pid in self.lane.items()}
            time.sleep(0.5)
            if all(cpu_of(pid) == before[k] for k, pid in self.lane.items()):
                return
        self.notes.append("the lane's servers did not come to rest within 10 s before a run")

    def add_cpu(self, key, r):
        """A CPU run's figures: the program's own, its lane's servers' and their sum."""
        self.add(f"{key}.cpu", r.cpu)
        self.add(f"{key}.rss", r.rss_mib)
        self.add(f"{key}.wall", r.wall)
        self.add(f"{key}.server", r.lane["pulseaudio"])
        self.add(f"{key}.x", r.lane["Xvfb"])
        self.add(f"{key}.desk", r.cpu + r.lane["pulseaudio"] + r.lane["Xvfb"])

    def run_qt_floor(self):
        pid = []
        marks = {}

        def at(elapsed, _lines):
            # Its wake-ups over the middle of its run, as the player's are counted.
            if "from" not in marks and elapsed >= 3:
                marks["from"] = (elapsed, wakeups_of(pid[0]))
            if "to" not in marks and elapsed >= self.args.seconds - 2:
                marks["to"] = (elapsed, wakeups_of(pid[0]))
            return False

        r = measure([self.floor_qt, str(self.args.seconds)], self.x_env(), self.desk.root,
                    timeout=self.args.seconds + 30, started=pid.append, stop_when=at,
                    lane=self.lane)
        self.add_cpu("qt", r)
        if "to" in marks:
            (t0, w0), (t1, w1) = marks["from"], marks["to"]
            self.add("qt.wakeups", (w1 - w0) / (t1 - t0))

    def run_playing(self):
        r = measure([self.floor_playbin, self.mp3], self.env, self.desk.root, timeout=90,
                    lane=self.lane)
        self.add_cpu("play.playbin", r)

        r = measure([self.floor_both, self.mp3], self.x_env(), self.desk.root, timeout=90,
                    lane=self.lane)
        self.add_cpu("play.both", r)

        if self.gst_play:
            r = measure([self.gst_play, "--no-interactive", "-q", self.mp3], self.env,
                        self.desk.root, timeout=90, lane=self.lane)
            self.add_cpu("play.gstplay", r)

        if self.audacious_home:
            env, home = self.audacious_env()
            r = measure([self.audacious, "--qt", "-q", "-p", self.mp3], env, home, timeout=90,
                        lane=self.lane)
            self.add_cpu("play.audacious", r)

        if self.qmmp_home:
            # Qmmp does not end by itself: it is ended once the file has played.
            env, home = self.qmmp_env(self.qmmp_home)
            r = measure(self.qmmp_argv(self.mp3), env, home, stop_after=31.5, timeout=90,
                        lane=self.lane)
            self.add_cpu("play.qmmp", r)

        # Given the file on its command line, with continuous play off, the player plays
        # it once (an alarm would go on past its end); once it has ended the window's
        # title is the idle text again, and the player is ended.
        app, exe = self.player_dir([])
        idle_title = "^" + re.escape(TITLE_IDLE) + "$"
        last_poll = [0.0]

        def ended(elapsed, _lines):
            if elapsed < 29 or elapsed - last_poll[0] < 0.25:
                return False
            last_poll[0] = elapsed
            return self.has_window(idle_title)

        r = measure([exe, self.mp3], self.x_env(), app, stop_when=ended, timeout=90,
                    lane=self.lane)
        if r.wall < 29.5:
            raise harness.PieceError(f"Pebbleplay ended after {r.wall:.1f} s: it did not play")
        self.add_cpu("play.pebbleplay", r)

    def run_idle(self):
        """Shown for 30 s (its CPU from exec, its wake-ups from 3 s on), then covered
        whole by another window for 30 s, then minimised for 30 s more."""
        app, exe = self.player_dir([self.mp3])
        pid = []
        span = self.args.seconds
        state = {"phase": "shown"}

        def step(elapsed, _lines):
            phase = state["phase"]
            if phase == "shown" and elapsed >= 3:
                state.update(phase="count-shown", t=elapsed, w=wakeups_of(pid[0]))
            if phase == "count-shown" and elapsed >= span and "cpu" not in state:
                state["cpu"] = cpu_of(pid[0])
                self.add("idle.pebbleplay.cpu", state["cpu"])
            if phase == "count-shown" and elapsed >= state["t"] + span:
                self.add("idle.pebbleplay.wakeups", (wakeups_of(pid[0]) - state["w"]) /
                         (elapsed - state["t"]))
                window = self.desk.xdotool("search", "--onlyvisible", "--class",
                                           "Pebbleplay").split()
                if not window:
                    self.notes.append("idle: the main window was not found")
                    return True
                # Another program's window over the whole screen, raised above it.
                cover = self.desk.spawn(f"cover-{time.monotonic_ns()}",
                                        [os.path.join(self.build, "tests", "dragsource")],
                                        env=self.x_env())
                cover_window = self.desk.find_window("dragsource")
                self.desk.xdotool("windowmove", cover_window, 0, 0, "windowsize", cover_window,
                                  "100%", "100%", "windowraise", cover_window)
                state.update(phase="covered", t=elapsed, window=window[0], cover=cover)
            elif phase == "covered" and elapsed >= state["t"] + 2:
                state.update(phase="count-covered", t=elapsed, w=wakeups_of(pid[0]))
            elif phase == "count-covered" and elapsed >= state["t"] + span:
                self.add("idle.covered.wakeups", (wakeups_of(pid[0]) - state["w"]) /
                         (elapsed - state["t"]))
                self.desk.stop(state["cover"])
                self.desk.xdotool("windowminimize", state["window"])
                state.update(phase="minimised", t=elapsed)
            elif phase == "minimised" and elapsed >= state["t"] + 2:
                state.update(phase="count-minimised", t=elapsed, w=wakeups_of(pid[0]))
            elif phase == "count-minimised" and elapsed >= state["t"] + span:
                self.add("idle.minimised.wakeups", (wakeups_of(pid[0]) - state["w"]) /
                         (elapsed - state["t"]))
                return True
            return False

        measure([exe], self.x_env(), app, stop_when=step, started=pid.append,
                timeout=4 * span + 30)

    def first_map(self, maps, argv, env, cwd, painted=None):
        """Exec to the first window mapped, ms; with `painted` also the player's own
        trace of its first paint (exec, main) in ms."""
        armed = maps.arm()
        r = measure(argv, env, cwd, timeout=60, stop_when=lambda e, lines: maps.mapped() and (
            painted is None or painted(e, lines)) or e > 50)
        at = maps.at(1)
        t = r.line_time("first-paint-ms") if painted else None
        return ((at - armed) * 1000 if at else None,
                (t[0] * 1000, float(t[1])) if t else None)

    def run_start(self):
        trace = self.x_env(DAWNLARK_TRACE_STARTUP="1")
        painted = has_line("first-paint-ms")
        maps = MapWatch(self.env)
        try:
            mapped, t = self.first_map(maps, [self.floor_qt, "5"], self.x_env(), self.desk.root,
                                       painted)
            if t:
                self.add("start.qt.paint_main", t[1])
                self.add("start.qt.paint_exec", t[0])
            if mapped:
                self.add("start.qt.map", mapped)
            sizes = [("1", [self.mp3]), ("1000", self.thousand), ("100000", self.hundred_k)]
            for n, entries in sizes:
                app, exe = self.player_dir(entries)
                mapped, t = self.first_map(maps, [exe], trace, app, painted)
                if t:
                    self.add(f"start.paint_main.{n}", t[1])
                    self.add(f"start.paint_exec.{n}", t[0])
                if mapped:
                    self.add(f"start.map.{n}", mapped)
            if self.qmmp_home:
                env, home = self.qmmp_env(self.qmmp_home_100k)
                mapped, _ = self.first_map(maps, self.qmmp_argv(), env, home)
                if mapped:
                    self.add("start.qmmp.map.100000", mapped)
        finally:
            maps.close()

        # The rows that need sound: the recorder runs only for these.
        watch = SinkWatch(self.env)
        try:
            time.sleep(0.5)
            # The first stream heard after the recorder starts comes some 300 ms late
            # (later ones 45 ms), whoever plays it: one unmeasured play takes that.
            watch.arm()
            measure([self.floor_playbin, self.mp3], self.env, self.desk.root, timeout=30,
                    stop_when=lambda e, _: watch.heard() or e > 10)
            time.sleep(0.3)
            armed = watch.arm()
            measure([self.floor_playbin, self.mp3], self.env, self.desk.root, timeout=30,
                    stop_when=lambda e, _: watch.heard() or e > 10)
            onset = watch.onset(1)
            if onset:
                self.add("start.playbin.sound", (onset - armed) * 1000)
            time.sleep(0.3)
            for n, entries in sizes:
                app, exe = self.player_dir(entries, auto_time="07:30:00")
                armed = watch.arm()
                measure([exe, "-auto"], trace, app, timeout=30,
                        stop_when=lambda e, _: watch.heard() or e > 10)
                onset = watch.onset(1)
                if onset:
                    self.add(f"start.auto_sound.{n}", (onset - armed) * 1000)
                else:
                    self.notes.append(f"-auto with {n} entries: no sound at the sink within 10 s")
                time.sleep(0.3)
            self.run_mute(watch)
        finally:
            watch.close()

    def run_mute(self, watch):
        """Mute (Shift+F9) and unmute while playing: from the key to silence, and back
        to sound, at the sink."""
        app, exe = self.player_dir([self.mp3], auto_time="07:30:00")
        result = {}

        def step(elapsed, _lines):
            if "window" not in result:
                if not watch.heard():
                    return elapsed > 10
                window = self.desk.xdotool("search", "--onlyvisible", "--class", "Pebbleplay")
                if not window:
                    return elapsed > 10
                result["window"] = window.split()[0]
                time.sleep(1.0)
                for what, silence in (("mute", True), ("unmute", False)):
                    armed = watch.arm(silence=silence)
                    self.desk.xdotool("key", "--window", result["window"], "shift+F9")
                    onset = watch.onset(3)
                    if onset:
                        self.add(f"volume.{what}", (onset - armed) * 1000)
                    else:
                        self.notes.append(f"{what}: not heard at the sink within 3 s")
                    time.sleep(1.0)
                return True
            return False

        watch.arm()
        measure([exe, "-auto"], self.x_env(), app, timeout=40, stop_when=step)

    # -- joins and answers ---------------------------------------------------------------

    def _gap_files(self):
        d = self.desk
        whole = d.path("gap-whole.wav")
        subprocess.run(["sox", "-n", "-r", str(RATE), "-c", str(CHANNELS), "-b", "16", whole,
                        "synth", "3", "sine", "440", "vol", "0.5"], check=True)
        # A boundary that is no multiple of any packet or frame size.
        split = RATE * 3 // 2 + 7
        a, b = d.path("gap-a.wav"), d.path("gap-b.wav")
        subprocess.run(["sox", whole, a, "trim", "0", f"{split}s"], check=True)
        subprocess.run(["sox", whole, b, "trim", f"{split}s"], check=True)
        mp3 = d.path("gap-mp3")
        os.makedirs(mp3)
        subprocess.run(["lame", "--quiet", "-b", "128", "--nogapout", mp3, "--nogaptags", "--nogap",
                        a, b], check=True)
        self.gap_files = {"wav": (a, b), "mp3": (os.path.join(mp3, "gap-a.mp3"),
                                                 os.path.join(mp3, "gap-b.mp3"))}

    @staticmethod
    def longest_hole_ms(raw):
        """The longest run of 5-ms windows below half the tone's level between the
        first and the last window at that level, in ms (left channel)."""
        import array
        samples = array.array("h")
        samples.frombytes(raw[:len(raw) // 4 * 4])
        left = samples[0::CHANNELS]
        w = RATE // 200
        rms = []
        for i in range(0, len(left) - w + 1, w):
            chunk = left[i:i + w]
            rms.append((sum(x * x for x in chunk) / w) ** 0.5)
        if not rms or max(rms) < 1000:
            return None
        loud = sorted(r for r in rms if r >= max(rms) / 4)
        half = loud[len(loud) // 2] / 2
        at = [i for i, r in enumerate(rms) if r >= half]
        longest = run = 0
        for r in rms[at[0]:at[-1] + 1]:
            run = run + 1 if r < half else 0
            longest = max(longest, run)
        return longest * 1000.0 * w / RATE

    def run_gap(self):
        if not hasattr(self, "gap_files"):
            self._gap_files()
        for kind, (a, b) in self.gap_files.items():
            app, exe = self.player_dir([])
            rec = self.desk.path(f"gap-{kind}-{time.monotonic_ns()}.raw")
            with open(rec, "wb") as out:
                parec = subprocess.Popen(
                    ["parec", "--raw", "--latency-msec=10", "-d", "nullsink.monitor",
                     "--format=s16le", f"--rate={RATE}", f"--channels={CHANNELS}"],
                    env=self.env, stdout=out, stderr=subprocess.DEVNULL, stdin=subprocess.DEVNULL,
                    start_new_session=True)
                try:
                    time.sleep(0.5)
                    # The command line adds both to the (empty) list and plays the first.
                    measure([exe, a, b], self.x_env(), app, stop_after=6, timeout=30)
                finally:
                    os.killpg(parec.pid, signal.SIGKILL)
                    parec.wait()
            with open(rec, "rb") as f:
                hole = self.longest_hole_ms(f.read())
            os.remove(rec)
            if hole is None:
                self.notes.append(f"join of {kind} halves: no tone at the sink")
            else:
                self.add(f"gap.{kind}", hole)

    def _slow_fs(self):
        d = self.desk
        self.slow_source = d.path("slow-source")
        os.makedirs(self.slow_source)
        self.slow_tone = d.path("slow-tone.wav")
        subprocess.run(["sox", "-n", "-r", str(RATE), "-c", str(CHANNELS), "-b", "16",
                        self.slow_tone, "synth", "10", "sine", "440", "vol", "0.5"], check=True)
        self.slow_mount = d.path("slow")
        os.makedirs(self.slow_mount)
        d.spawn("slowfs", [sys.executable, os.path.join(ROOT, "bench", "slowfs.py"),
                           self.slow_source, self.slow_mount, "--delay", "0.5"],
                what="the slow file system (FUSE)",
                env=dict(os.environ, SLOWFS_LOG=os.environ.get("SLOWFS_LOG", "")))
        deadline = time.monotonic() + 10
        while not os.path.ismount(self.slow_mount):
            if time.monotonic() > deadline:
                raise harness.PieceError("the slow file system did not mount")
            time.sleep(0.05)

    def _slow_file(self):
        """A file on the slow file system that nothing has read yet: the page cache
        holds none of it."""
        name = f"tone-{time.monotonic_ns()}.wav"
        shutil.copyfile(self.slow_tone, os.path.join(self.slow_source, name))
        return os.path.join(self.slow_mount, name)

    def run_answers(self):
        if not hasattr(self, "slow_mount"):
            self._slow_fs()
        # A new entry by OpenUri (the playlist takes it in and names it, then it
        # starts); an entry already in the list started by Play, which is the start
        # alone; Next from an entry that plays onto a slow one; and a drop.
        slow = self._slow_file()
        self._answers("answers.status", [], lambda call, *_: call("OpenUri", "file://" + slow))
        self._answers("answers.status_play", [self._slow_file()], lambda call, *_: call("Play"),
                      settle=12)
        fast = self.desk.path("fast-tone.wav")
        if not os.path.exists(fast):
            shutil.copyfile(self.slow_tone, fast)

        def before_next(call):
            call("Play")
            time.sleep(1)
        self._answers("answers.status_next", [fast, self._slow_file()],
                      lambda call, *_: call("Next"), settle=12, before=before_next)
        # A drop onto the main window adds the files to the list; it starts nothing.
        dropped = [self._slow_file(), self._slow_file()]
        self._answers("answers.status_drop", [],
                      lambda _, window, app: self._drop(dropped, window, app), playing=False)

    def _drop(self, files, window, app):
        """Drags `files` from a file manager's stand-in onto the main window."""
        d = self.desk
        source = d.spawn(f"dragsource-{time.monotonic_ns()}",
                         [os.path.join(self.build, "tests", "dragsource"), *files])
        try:
            drag = d.find_window("dragsource")
            d.xdotool("mousemove", "--window", drag, 60, 40, "mousedown", 1)
            for x, y in ((70, 30), (100, 20), (150, 20), (200, 20), (250, 20)):
                time.sleep(0.15)
                d.xdotool("mousemove", "--window", window, x, y)
            time.sleep(0.2)
            d.xdotool("mouseup", 1)
            list_ini = os.path.join(app, "list.ini")
            try:
                harness.wait_for(lambda: open(list_ini, "rb").read().count(b"\n") == len(files),
                                 3, "the dropped files in list.ini")
            except harness.PieceError:
                self.notes.append("drop: the files did not reach the list")
        finally:
            d.stop(source)

    def _answers(self, key, entries, act, settle=1, before=None, playing=True):
        """The slowest PlaybackStatus answer over the 4 s after `act(call, window, app)`,
        where `call(method, *args)` makes an MPRIS Player call without waiting for it."""
        import dbus
        bus = dbus.bus.BusConnection(self.env["DBUS_SESSION_BUS_ADDRESS"])
        app, exe = self.player_dir(entries)
        p = subprocess.Popen([exe], env=self.x_env(), cwd=app, stdin=subprocess.DEVNULL,
                             stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                             start_new_session=True)
        if os.environ.get("SLOWFS_LOG"):
            log(f"player pid {p.pid}")
        callers = []

        def call(method, *args):
            # The call is answered once the player has taken it; the asking does not wait.
            callers.append(subprocess.Popen(
                ["gdbus", "call", "--session", "-d", BUS_NAME, "-o", MPRIS_PATH, "-m",
                 f"org.mpris.MediaPlayer2.Player.{method}", *args],
                env=self.env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL))
        try:
            deadline = time.monotonic() + 15
            while not bus.name_has_owner(BUS_NAME):
                if time.monotonic() > deadline:
                    raise harness.PieceError("the player did not take its bus name")
                time.sleep(0.05)
            time.sleep(settle)  # its start-up done (it names the slow entries, if listed)
            window = self.desk.xdotool("search", "--onlyvisible", "--class",
                                       "Pebbleplay").split()[0]
            props = dbus.Interface(bus.get_object(BUS_NAME, MPRIS_PATH, introspect=False),
                                   "org.freedesktop.DBus.Properties")
            if before:
                before(call)
            actor = threading.Thread(target=act, args=(call, window, app))
            actor.start()
            t0 = time.monotonic()
            slowest, status = 0.0, None
            while time.monotonic() - t0 < 4:
                t = time.monotonic()
                status = str(props.Get("org.mpris.MediaPlayer2.Player", "PlaybackStatus",
                                       timeout=30))
                slowest = max(slowest, time.monotonic() - t)
                time.sleep(0.02)
            actor.join(30)
            for c in callers:
                c.wait(30)
            self.add(key, slowest * 1000)
            if playing and status != "Playing":
                self.notes.append(f"{key}: PlaybackStatus {status} after 4 s")
        finally:
            with contextlib.suppress(ProcessLookupError):
                os.killpg(p.pid, signal.SIGTERM)
            p.wait(10)

    @staticmethod
    def stored(cache_home, path):
        """Whether the player's tag store holds the row of `path` (a cache written whole
        holds every row). A look-up by key that never waits for the writer's lock,
        so that the poll neither delays the answer nor slows the fill."""
        folder = os.path.join(cache_home, "dawnlark")
        if os.path.exists(os.path.join(folder, "tags.cache")):
            return True
        store = os.path.join(folder, "tags.sqlite")
        if not os.path.exists(store):
            return False
        try:
            with contextlib.closing(sqlite3.connect(f"file:{store}?mode=ro", uri=True,
                                                    timeout=0)) as db:
                return db.execute("SELECT 1 FROM tags WHERE path = ?",
                                  (path.encode(),)).fetchone() is not None
        except sqlite3.Error:
            return False

    def run_cache(self):
        stamp = time.monotonic_ns()
        small, big = self.desk.path(f"cache-small-{stamp}"), self.desk.path(f"cache-big-{stamp}")
        last_poll = [0.0]

        def start(entries, home, at_least=0.0):
            # Until the store holds the last entry's row, which the fill commits with
            # the rest once it has read them all; looked at every 20 ms.
            def filled(elapsed, _lines):
                if elapsed < at_least or elapsed - last_poll[0] < 0.02:
                    return False
                last_poll[0] = elapsed
                return self.stored(home, entries[-1])

            last_poll[0] = 0.0
            app, exe = self.player_dir(entries)
            return measure([exe], self.x_env(XDG_CACHE_HOME=home), app, timeout=600,
                           stop_when=filled)

        cold = start(self.hundred_k, big)
        self.add("cache.cold.wall", cold.wall)
        self.add("cache.cold.cpu", cold.cpu)
        # Each store learns the 1,000 once; then the two starts are measured in turn,
        # each given the same 3 s in which its names are long since filled in.
        start(self.thousand, big)
        start(self.thousand, small)
        self.add("cache.small.rss", start(self.thousand, small, 3.0).rss_mib)
        self.add("cache.big.rss", start(self.thousand, big, 3.0).rss_mib)

    def run_micro(self, name, wanted):
        exe = os.path.join(self.build, "bench", name)
        if not os.access(exe, os.X_OK):
            self.notes.append(f"{name} is not built: its rows are left out")
            return
        out = subprocess.run([exe, "--benchmark_format=json",
                              f"--benchmark_repetitions={max(5, self.args.runs)}",
                              "--benchmark_report_aggregates_only=true",
                              f"--benchmark_filter=^({'|'.join(wanted)})$"],
                             env=dict(os.environ, QT_QPA_PLATFORM="offscreen"), cwd=self.desk.root,
                             capture_output=True, text=True, timeout=1800)
        if out.returncode != 0:
            self.notes.append(f"{name} failed: {out.stderr.strip()[-300:]}")
            return
        scale = {"ns": 1e-6, "us": 1e-3, "ms": 1.0, "s": 1e3}
        for b in json.loads(out.stdout)["benchmarks"]:
            if b.get("aggregate_name") == "median":
                self.micro[b["run_name"]] = (b["real_time"] * scale[b["time_unit"]],
                                             b.get("label", ""))

    def run(self):
        only = self.args.only
        for i in range(self.args.runs):
            log(f"run {i + 1} of {self.args.runs}")
            if {"playing", "idle"} & only:
                self.run_qt_floor()
            if "playing" in only:
                self.run_playing()
            if "idle" in only:
                self.run_idle()
            if "start" in only:
                self.run_start()
            if "gap" in only:
                self.run_gap()
            if "answers" in only:
                self.run_answers()
            if "cache" in only:
                self.run_cache()
        if "playlist" in only:
            log("playlist_bench")
            self.run_micro("playlist_bench", ["BM_Refresh/1000", "BM_Refresh/10000", "BM_Add/1000",
                                              DROP_1K, DROP_10K, DROP_10K_ONTO_10K, "BM_Load"])
        if "skin" in only:
            log("skin_bench")
            self.run_micro("skin_bench", ["BM_LoadDeliveredStore", "BM_MaskScanDelivered/0",
                                          "BM_MaskScanDelivered/1", "BM_MaskScanDelivered/2"])

    # -- the table -------------------------------------------------------------------------

    def rows(self):
        """(measure, Pebbleplay, reference, reference value, ratio, target, met)."""
        out = []
        m = self.median

        def row(what, value, ref_name=None, ref=None, target=None, limit=None, unit_fmt="{:.2f}"):
            if value is None:
                return
            ratio = value / ref if ref else None
            met = None
            if limit is not None:
                met = (ratio if "×" in target else value) <= limit if (
                    ratio is not None or "×" not in target) else None
            out.append((what, unit_fmt.format(value), ref_name or "",
                        unit_fmt.format(ref) if ref is not None else "",
                        f"{ratio:.2f}" if ratio is not None else "", target or "",
                        "" if met is None else ("yes" if met else "NO")))

        def worst(name):
            values = self.figures.get(name)
            return max(values) if values else None

        refs = [("bare_playbin", "play.playbin"), ("gst-play-1.0", "play.gstplay"),
                (f"bare_qt_window {self.args.seconds} s", "qt"),
                ("bare_qt_playbin", "play.both"),
                ("Audacious, skinned Qt", "play.audacious"), ("Qmmp, skinned", "play.qmmp")]
        cpu_target = {"Audacious, skinned Qt": ("≤ 0.8 ×", 0.8)}
        for what, part in (("Playing: player CPU s", "cpu"),
                           ("Playing: sound server CPU s", "server"),
                           ("Playing: X server CPU s", "x"),
                           ("Playing: player + sound server + X server CPU s", "desk")):
            value = m(f"play.pebbleplay.{part}")
            for ref_name, key in refs:
                target, limit = None, None
                if part in ("cpu", "desk"):
                    target, limit = cpu_target.get(ref_name, (None, None))
                if part == "server" and ref_name == "gst-play-1.0":
                    target, limit = "≤ 1.5 ×", 1.5
                row(what, value, ref_name, m(f"{key}.{part}"), target, limit)
        rss = m("play.pebbleplay.rss")
        row("Playing: peak RSS MiB", rss, "bare_playbin", m("play.playbin.rss"), "≤ 40 MiB", 40,
            "{:.1f}")
        for ref_name, key in refs[1:]:
            row("Playing: peak RSS MiB", rss, ref_name, m(f"{key}.rss"), unit_fmt="{:.1f}")
        row(f"Idle {self.args.seconds} s: CPU s", m("idle.pebbleplay.cpu"),
            f"bare_qt_window {self.args.seconds} s", m("qt.cpu"), "≤ 1 ×", 1.0)
        row("Idle, window shown: wake-ups per s", m("idle.pebbleplay.wakeups"),
            "bare_qt_window", m("qt.wakeups"), "≤ 25 /s", 25, "{:.1f}")
        row("Idle, window covered by another window: wake-ups per s", m("idle.covered.wakeups"),
            target="≤ 1 /s", limit=1, unit_fmt="{:.1f}")
        row("Idle, window minimised: wake-ups per s", m("idle.minimised.wakeups"),
            target="≤ 1 /s", limit=1, unit_fmt="{:.1f}")
        row("Dawnlark waiting hours: wake-ups per 60 s (median)", m("service.wakeups"),
            target="0", limit=0, unit_fmt="{:.0f}")
        row("Dawnlark waiting hours: wake-ups per 60 s (most)", worst("service.wakeups"),
            target="0", limit=0, unit_fmt="{:.0f}")
        for n, label in (("1", "1"), ("1000", "1,000"), ("100000", "100,000")):
            row(f"Start, {label} entries: exec to first map ms", m(f"start.map.{n}"),
                "bare_qt_window", m("start.qt.map"), unit_fmt="{:.0f}")
            if n == "100000":
                row(f"Start, {label} entries: exec to first map ms", m(f"start.map.{n}"),
                    "Qmmp, skinned, 100,000 entries", m("start.qmmp.map.100000"), "≤ 0.8 ×", 0.8,
                    "{:.0f}")
            limit = 1.5 if n != "100000" else None
            row(f"Start, {label} entries: exec to first paint ms", m(f"start.paint_exec.{n}"),
                "bare_qt_window", m("start.qt.paint_exec"), "≤ 1.5 ×" if limit else None, limit,
                "{:.0f}")
            row(f"Start, {label} entries: main to first paint ms", m(f"start.paint_main.{n}"),
                "bare_qt_window", m("start.qt.paint_main"), unit_fmt="{:.0f}")
        for n, label in (("1", "1"), ("1000", "1,000"), ("100000", "100,000")):
            median_limit, worst_limit = (650, 700) if n == "100000" else (600, 650)
            sound = m(f"start.auto_sound.{n}")
            row(f"-auto, {label} entries, fade off: exec to first sound ms (median)", sound,
                "bare_playbin", m("start.playbin.sound"), f"≤ {median_limit} ms", median_limit,
                "{:.0f}")
            row(f"-auto, {label} entries, fade off: exec to first sound ms (slowest)",
                worst(f"start.auto_sound.{n}"), target=f"≤ {worst_limit} ms", limit=worst_limit,
                unit_fmt="{:.0f}")
            if sound is not None:
                row(f"-auto, {label} entries: the same less its 500-ms Timer3", sound - 500,
                    "bare_playbin", m("start.playbin.sound"), unit_fmt="{:.0f}")
        for kind, label, limit in (("wav", "two WAV halves", 5), ("mp3", "two LAME MP3 halves", 30)):
            row(f"Join of {label}: longest hole ms (median)", m(f"gap.{kind}"),
                target=f"≤ {limit} ms", limit=limit, unit_fmt="{:.0f}")
            row(f"Join of {label}: longest hole ms (worst)", worst(f"gap.{kind}"),
                target=f"≤ {limit} ms", limit=limit, unit_fmt="{:.0f}")
        for key, label in (("status", "Slow file opening (OpenUri)"),
                           ("status_play", "Slow listed entry started by Play"),
                           ("status_next", "Next onto a slow listed entry"),
                           ("status_drop", "Drop of two slow files")):
            row(f"{label}: slowest MPRIS Status ms (median)", m(f"answers.{key}"),
                target="≤ 20 ms", limit=20, unit_fmt="{:.0f}")
            row(f"{label}: slowest MPRIS Status ms (worst)", worst(f"answers.{key}"),
                target="≤ 20 ms", limit=20, unit_fmt="{:.0f}")
        for what in ("mute", "unmute"):
            row(f"Playing: {what} (Shift+F9) heard at the sink ms (median)", m(f"volume.{what}"),
                target="≤ 250 ms", limit=250, unit_fmt="{:.0f}")
            row(f"Playing: {what} (Shift+F9) heard at the sink ms (slowest)",
                worst(f"volume.{what}"), target="≤ 250 ms", limit=250, unit_fmt="{:.0f}")
        micro = [("Refresh, 1,000 entries (warm) ms", "BM_Refresh/1000", None),
                 ("Refresh, 10,000 entries (warm) ms", "BM_Refresh/10000", 50),
                 ("Add, 1,000 files ms", "BM_Add/1000", None),
                 ("Drop, 1,000 files ms", DROP_1K, None),
                 ("Drop, 10,000 files ms", DROP_10K, 200),
                 ("Drop, 10,000 files onto 10,000 entries ms", DROP_10K_ONTO_10K, 250),
                 ("Load, 10,000 lines ms", "BM_Load", 100),
                 ("Skin: load the delivered store ms", "BM_LoadDeliveredStore", None),
                 ("Skin: mask scan maincopy.bmp ms", "BM_MaskScanDelivered/0", None),
                 ("Skin: mask scan maincopyMin.bmp ms", "BM_MaskScanDelivered/1", None),
                 ("Skin: mask scan main_list.bmp ms", "BM_MaskScanDelivered/2", None)]
        for what, key, limit in micro:
            if key in self.micro:
                row(what, self.micro[key][0], target=f"≤ {limit} ms" if limit else None,
                    limit=limit, unit_fmt="{:.3f}")
        if DROP_1K in self.micro and DROP_10K in self.micro:
            # A drop costs in proportion to its files, not to the square of the list.
            row("Drop, 10,000 files ms", self.micro[DROP_10K][0], "Drop, 1,000 files",
                self.micro[DROP_1K][0], "≤ 12 ×", 12, "{:.3f}")
        row("Cold fill of 100,000 tagged files: wall s", m("cache.cold.wall"))
        row("Cold fill of 100,000 tagged files: CPU s", m("cache.cold.cpu"))
        row("Start, 1,000 entries, store of 101,000: peak RSS MiB", m("cache.big.rss"),
            "store of its own 1,000", m("cache.small.rss"), "≤ 1.05 ×", 1.05, "{:.1f}")
        return out

    def table(self):
        head = ("Measure", "Pebbleplay", "Reference", "Ref. value", "Ratio", "Target", "Met")
        lines = ["| " + " | ".join(head) + " |", "|" + "---|" * len(head)]
        lines += ["| " + " | ".join(r) + " |" for r in self.rows()]
        return "\n".join(lines)

    # The rows the README keeps: (measure, reference), each with its goal.
    HEADLINE = (
        ("Playing: player CPU s", "Audacious, skinned Qt"),
        ("Playing: player + sound server + X server CPU s", "Audacious, skinned Qt"),
        ("Playing: sound server CPU s", "gst-play-1.0"),
        ("Playing: peak RSS MiB", "bare_playbin"),
        ("Idle 30 s: CPU s", "bare_qt_window 30 s"),
        ("Idle, window shown: wake-ups per s", "bare_qt_window"),
        ("Idle, window minimised: wake-ups per s", ""),
        ("Dawnlark waiting hours: wake-ups per 60 s (most)", ""),
        ("Start, 1 entries: exec to first paint ms", "bare_qt_window"),
        ("Start, 100,000 entries: exec to first map ms", "Qmmp, skinned, 100,000 entries"),
        ("-auto, 100,000 entries, fade off: exec to first sound ms (slowest)", ""),
        ("Playing: mute (Shift+F9) heard at the sink ms (slowest)", ""),
        ("Drop, 10,000 files onto 10,000 entries ms", ""),
    )

    def headline(self):
        head = ("Measure", "Pebbleplay", "Reference", "Ref. value", "Ratio", "Target", "Met")
        rows = {(r[0], r[2]): r for r in self.rows()}
        lines = ["| " + " | ".join(head) + " |", "|" + "---|" * len(head)]
        lines += ["| " + " | ".join(rows[k]) + " |" for k in self.HEADLINE if k in rows]
        return "\n".join(lines)

    def others(self):
        """Figures of the references that no row of the player names."""
        m = self.median
        out = []
        for key, what in (("play.playbin.wall", "bare_playbin wall s"),
                          ("play.pebbleplay.wall", "Pebbleplay playing wall s"),
                          ("play.audacious.wall", "Audacious wall s"),
                          ("play.qmmp.wall", "Qmmp wall s (ended after 31.5 s)"),
                          ("idle.pebbleplay.rss", "Pebbleplay idle peak RSS MiB")):
            if m(key) is not None:
                out.append(f"{what} {m(key):.2f}")
        return out


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    ap.add_argument("--build", default=os.path.join(ROOT, "build"), help="build folder (build)")
    ap.add_argument("--runs", type=int, default=5, help="runs of each program, at least 5 for "
                    "the table (5)")
    ap.add_argument("--seconds", type=int, default=30, help="length of the idle and toolkit runs (30)")
    ap.add_argument("--only", default=",".join(GROUPS), help="groups to run, comma-separated")
    ap.add_argument("--json", help="write every run's figures to this file")
    args = ap.parse_args()
    args.only = set(filter(None, args.only.split(",")))
    unknown = args.only - set(GROUPS)
    if unknown:
        ap.error(f"unknown groups: {', '.join(sorted(unknown))}")

    bench = Bench(args)
    global SETTLE
    SETTLE = bench.settle
    try:
        bench.set_up()
        bench.run()
    finally:
        bench.close()
    print(f"Medians of {args.runs} runs (`python3 bench/run.py {' '.join(sys.argv[1:])}`".rstrip()
          + f"), {os.cpu_count()} CPUs, {time.strftime('%Y-%m-%d')}:\n")
    print(bench.table())
    counted = {}
    for note in bench.notes:
        counted[note] = counted.get(note, 0) + 1
    notes = [n if k == 1 else f"{n} ({k} times)" for n, k in counted.items()]
    for line in bench.others() + notes:
        print(f"\n- {line}", end="")
    print("\n\nThe headline rows (README.md):\n")
    print(bench.headline())
    if args.json:
        with open(args.json, "w") as f:
            json.dump({"figures": bench.figures, "micro": bench.micro, "notes": bench.notes}, f,
                      indent=1)


if __name__ == "__main__":
    main()
