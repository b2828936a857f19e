#!/usr/bin/env python3
"""The player against the floor of its stack and against its peers, in one run.

    python3 bench/run.py [--build build] [--runs 5] [--seconds 30] [--only playing,start,...]

Needs a build (scripts/test.sh or `cmake --build build`) and the end-to-end pieces
(Xvfb, openbox, PulseAudio, xdotool, sox, lame). Every program plays into the same
real-time PulseAudio null sink under the same private X server and session bus, on
which a mock user manager knows the wake service's unit (the player as users run it
once the service is installed). Audacious is measured with its skinned Qt interface
when it is installed; the project does not require it.

Groups (all by default):
  playing   CPU seconds and peak RSS playing a 30-s 128 kbit/s MP3 to its end, with
            the window shown: Pebbleplay, bare_playbin, bare_qt_window for the same
            time, Audacious.
  idle      CPU seconds of Pebbleplay over 30 s with its window shown, nothing playing,
            against bare_qt_window.
  start     exec to first paint (DAWNLARK_TRACE_STARTUP) and `-auto` exec to the first
            sound at the sink, with playlists of 1 and 1,000 entries.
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
import statistics
import subprocess
import sys
import threading
import time

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
DROP_1K = "BM_Drop/files:1000/onto:0"
DROP_10K = "BM_Drop/files:10000/onto:0"
DROP_10K_ONTO_10K = "BM_Drop/files:10000/onto:10000"
sys.path.insert(0, os.path.join(ROOT, "tests", "e2e"))
import harness  # noqa: E402

GROUPS = ("playing", "idle", "start", "playlist", "skin")
TITLE_IDLE = "No MP3 Playing..."
RATE, CHANNELS = 44100, 2

# Figures others measured on their machine (30-s MP3, real-time null sink).
ANCHOR = {
    "playbin_cpu": 0.32, "playbin_rss": 13, "qt_cpu": 0.32, "qt_rss": 28, "qt_paint_ms": 41,
    "audacious_cpu": 0.64, "audacious_rss": 89, "qmmp_cpu": 1.26, "qmmp_rss": 114,
}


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


def measure(argv, env, cwd, *, stop_after=None, stop_when=None, timeout=120):
    """Runs argv to its end, or ends it with SIGTERM after `stop_after` seconds or once
    stop_when(elapsed, lines) is true, and returns its resource use from wait4, which
    counts every thread of the process from exec to exit. `lines` are (seconds after
    exec, text) of its standard output so far."""
    lines = []
    t0 = time.monotonic()
    p = subprocess.Popen(argv, env=env, cwd=cwd, stdin=subprocess.DEVNULL, stdout=subprocess.PIPE,
                         stderr=subprocess.DEVNULL, start_new_session=True)

    def reader():
        for raw in p.stdout:
            lines.append((time.monotonic() - t0, raw.decode(errors="replace").rstrip("\n")))

    th = threading.Thread(target=reader, daemon=True)
    th.start()
    status = ru = None
    try:
        while True:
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
    th.join(2)
    return Result(ru.ru_utime + ru.ru_stime, ru.ru_maxrss / 1024.0, wall, status, lines)


def has_line(prefix):
    return lambda elapsed, lines: any(text.startswith(prefix) for _, text in lines)


# -- the first sound at the sink --------------------------------------------------

class SinkWatch:
    """Records the null sink's monitor and tells when sound, not silence, first reaches
    the sink after arm(). A sample's time is the arrival of its chunk less the samples
    that followed it in the chunk."""

    THRESHOLD = 1000  # of 32767: the fixture's tone is far above it, the keep-alive is zero

    def __init__(self, env):
        self._p = subprocess.Popen(["parec", "--raw", "--latency-msec=10", "-d", "nullsink.monitor",
                                    "--format=s16le", f"--rate={RATE}", f"--channels={CHANNELS}"],
                                   env=env, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL,
                                   stdin=subprocess.DEVNULL, start_new_session=True)
        self._armed_at = None
        self._onset = None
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
            samples = memoryview(data[:usable]).cast("h")
            if max(samples) <= self.THRESHOLD and min(samples) >= -self.THRESHOLD:
                continue
            first = next(i for i, v in enumerate(samples) if abs(v) > self.THRESHOLD)
            onset = now - (usable - 2 * first) / bytes_per_second
            with self._cond:
                if self._armed_at is not None and self._onset is None and onset >= self._armed_at:
                    self._onset = onset
                    self._cond.notify_all()

    def arm(self):
        with self._cond:
            self._armed_at = time.monotonic()
            self._onset = None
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
        for exe in (self.player, self.floor_playbin, self.floor_qt):
            if not os.access(exe, os.X_OK):
                sys.exit(f"missing {exe}: build first (cmake --build {args.build})")
        self.audacious = shutil.which("audacious")
        self.audacious_home = None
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
        # The first GStreamer and Qt programs of a fresh home build their caches (the
        # plugin registry, fonts): done once here, so that no measured run pays for it.
        measure([self.floor_playbin, self.mp3], self.env, d.root, stop_after=1, timeout=30)
        measure([self.floor_qt, "1"], self.x_env(), d.root, timeout=30)
        app, exe = self.player_dir([self.mp3])
        measure([exe], self.x_env(), app, stop_after=1, timeout=30)
        if self.audacious and {"playing"} & self.args.only:
            self._prepare_audacious()
        elif not self.audacious:
            self.notes.append("Audacious is not installed: its row is left out, and the playing "
                              "target is its anchor figure scaled by this machine's floors.")

    def close(self):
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

    # -- one run of each group -----------------------------------------------------------

    def run_qt_floor(self):
        r = measure([self.floor_qt, str(self.args.seconds)], self.x_env(), self.desk.root,
                    timeout=self.args.seconds + 30)
        self.add("qt.cpu", r.cpu)
        self.add("qt.rss", r.rss_mib)

    def run_playing(self):
        r = measure([self.floor_playbin, self.mp3], self.env, self.desk.root, timeout=90)
        self.add("play.playbin.cpu", r.cpu)
        self.add("play.playbin.rss", r.rss_mib)
        self.add("play.playbin.wall", r.wall)

        if self.audacious_home:
            env, home = self.audacious_env()
            r = measure([self.audacious, "--qt", "-q", "-p", self.mp3], env, home, timeout=90)
            self.add("play.audacious.cpu", r.cpu)
            self.add("play.audacious.rss", r.rss_mib)
            self.add("play.audacious.wall", r.wall)

        # -auto with a time set and along=1 plays the one entry; once it has ended the
        # window's title is the idle text again, and the player is ended.
        app, exe = self.player_dir([self.mp3], auto_time="07:30:00")
        idle_title = "^" + re.escape(TITLE_IDLE) + "$"
        last_poll = [0.0]

        def ended(elapsed, _lines):
            if elapsed < 29 or elapsed - last_poll[0] < 0.1:
                return False
            last_poll[0] = elapsed
            return self.has_window(idle_title)

        r = measure([exe, "-auto"], self.x_env(), app, stop_when=ended, timeout=90)
        if r.wall < 29.5:
            raise harness.PieceError(f"Pebbleplay ended after {r.wall:.1f} s: it did not play")
        self.add("play.pebbleplay.cpu", r.cpu)
        self.add("play.pebbleplay.rss", r.rss_mib)
        self.add("play.pebbleplay.wall", r.wall)

    def run_idle(self):
        app, exe = self.player_dir([self.mp3])
        r = measure([exe], self.x_env(), app, stop_after=self.args.seconds,
                    timeout=self.args.seconds + 30)
        self.add("idle.pebbleplay.cpu", r.cpu)
        self.add("idle.pebbleplay.rss", r.rss_mib)

    def run_start(self, watch):
        trace = self.x_env(DAWNLARK_TRACE_STARTUP="1")
        painted = has_line("first-paint-ms")
        r = measure([self.floor_qt, "5"], self.x_env(), self.desk.root, stop_when=painted, timeout=30)
        t = r.line_time("first-paint-ms")
        if t:
            self.add("start.qt.paint_main", float(t[1]))
            self.add("start.qt.paint_exec", t[0] * 1000)

        armed = watch.arm()
        measure([self.floor_playbin, self.mp3], self.env, self.desk.root, timeout=30,
                stop_when=lambda e, _: watch.heard() or e > 10)
        onset = watch.onset(1)
        if onset:
            self.add("start.playbin.sound", (onset - armed) * 1000)
        time.sleep(0.3)

        for n, entries in (("1", [self.mp3]), ("1000", self.thousand)):
            app, exe = self.player_dir(entries)
            r = measure([exe], trace, app, stop_when=painted, timeout=30)
            t = r.line_time("first-paint-ms")
            if t:
                self.add(f"start.paint_main.{n}", float(t[1]))
                self.add(f"start.paint_exec.{n}", t[0] * 1000)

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
        watch = SinkWatch(self.env) if "start" in only else None
        try:
            for i in range(self.args.runs):
                log(f"run {i + 1} of {self.args.runs}")
                if {"playing", "idle"} & only:
                    self.run_qt_floor()
                if "playing" in only:
                    self.run_playing()
                if "idle" in only:
                    self.run_idle()
                if "start" in only:
                    self.run_start(watch)
        finally:
            if watch:
                watch.close()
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
                met = (ratio if "×" in target else value) <= limit
            out.append((what, unit_fmt.format(value), ref_name or "",
                        unit_fmt.format(ref) if ref is not None else "",
                        f"{ratio:.2f}" if ratio is not None else "", target or "",
                        "" if met is None else ("yes" if met else "NO")))

        cpu = m("play.pebbleplay.cpu")
        rss = m("play.pebbleplay.rss")
        row("Playing: CPU s", cpu, "bare_playbin", m("play.playbin.cpu"))
        row("Playing: CPU s", cpu, f"bare_qt_window {self.args.seconds} s", m("qt.cpu"))
        aud = m("play.audacious.cpu")
        if aud is not None:
            row("Playing: CPU s", cpu, "Audacious, skinned Qt", aud, "≤ 0.8 ×", 0.8)
        elif cpu is not None and m("play.playbin.cpu") and m("qt.cpu"):
            scale = statistics.geometric_mean([m("play.playbin.cpu") / ANCHOR["playbin_cpu"],
                                               m("qt.cpu") / ANCHOR["qt_cpu"]])
            row("Playing: CPU s", cpu, "Audacious anchor × floors", ANCHOR["audacious_cpu"] * scale,
                "≤ 0.8 ×", 0.8)
        row("Playing: peak RSS MiB", rss, "bare_playbin", m("play.playbin.rss"), "≤ 40 MiB", 40,
            "{:.1f}")
        row("Playing: peak RSS MiB", rss, "bare_qt_window", m("qt.rss"), unit_fmt="{:.1f}")
        if m("play.audacious.rss") is not None:
            row("Playing: peak RSS MiB", rss, "Audacious, skinned Qt", m("play.audacious.rss"),
                unit_fmt="{:.1f}")
        row(f"Idle {self.args.seconds} s: CPU s", m("idle.pebbleplay.cpu"),
            f"bare_qt_window {self.args.seconds} s", m("qt.cpu"), "≤ 1 ×", 1.0)
        for n in ("1", "1000"):
            row(f"Start, {n} entries: exec to first paint ms", m(f"start.paint_exec.{n}"),
                "bare_qt_window", m("start.qt.paint_exec"), "≤ 1.5 ×", 1.5, "{:.0f}")
            row(f"Start, {n} entries: main to first paint ms", m(f"start.paint_main.{n}"),
                "bare_qt_window", m("start.qt.paint_main"), unit_fmt="{:.0f}")
        for n in ("1", "1000"):
            sound = m(f"start.auto_sound.{n}")
            row(f"-auto, {n} entries: exec to first sound ms", sound, "bare_playbin",
                m("start.playbin.sound"), "≤ 600 ms" if n == "1000" else None,
                600 if n == "1000" else None, "{:.0f}")
            if sound is not None:
                row(f"-auto, {n} entries: the same less its 500-ms Timer3", sound - 500,
                    "bare_playbin", m("start.playbin.sound"), unit_fmt="{:.0f}")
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
        return out

    def table(self):
        head = ("Measure", "Pebbleplay", "Reference", "Ref. value", "Ratio", "Target", "Met")
        lines = ["| " + " | ".join(head) + " |", "|" + "---|" * len(head)]
        lines += ["| " + " | ".join(r) + " |" for r in self.rows()]
        return "\n".join(lines)

    def others(self):
        """Figures of the references that no row of the player names."""
        m = self.median
        out = []
        for key, what in (("play.playbin.wall", "bare_playbin wall s"),
                          ("play.pebbleplay.wall", "Pebbleplay playing wall s"),
                          ("play.audacious.wall", "Audacious wall s"),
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
    try:
        bench.set_up()
        bench.run()
    finally:
        bench.close()
    print(f"Medians of {args.runs} runs (`python3 bench/run.py {' '.join(sys.argv[1:])}`".rstrip()
          + f"), {os.cpu_count()} CPUs, {time.strftime('%Y-%m-%d')}:\n")
    print(bench.table())
    for line in bench.others() + bench.notes:
        print(f"\n- {line}", end="")
    print()
    if args.json:
        with open(args.json, "w") as f:
            json.dump({"figures": bench.figures, "micro": bench.micro, "notes": bench.notes}, f,
                      indent=1)


if __name__ == "__main__":
    main()
