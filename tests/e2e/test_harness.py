"""A piece of the desktop that is missing or dies makes a test fail at once with a
message that names the piece, instead of hanging until the test's time is up."""

import os
import signal
import time
import unittest

import harness

MISSING = "/nonexistent/program"


def kill_piece(desk, name):
    for _, n, p in desk._pieces:
        if n == name:
            os.killpg(p.pid, signal.SIGKILL)
            p.wait(5)
            return
    raise AssertionError(f"no piece {name}")


def dead_sound_server(desk):
    desk.start_pulse()
    kill_piece(desk, "pulseaudio")
    desk.wait_for(lambda: False, 30, "something that never comes")


def dead_system_bus(desk):
    desk.start_bus("system")
    kill_piece(desk, "dbus-system")
    desk.start_mock("logind", system=True)


def bus_dies_under_a_call(desk):
    desk.start_bus("session")
    desk.start_mock("systemd", system=False)
    kill_piece(desk, "dbus-session")
    desk.mock_calls(False, "org.freedesktop.systemd1", "/org/freedesktop/systemd1")


def service_that_never_gets_ready(desk):
    app = desk.path("app")
    os.makedirs(app)
    with open(os.path.join(app, "Dawnlark"), "w") as f:
        f.write("#!/bin/sh\necho cannot read the settings >&2\nexit 3\n")
    os.chmod(os.path.join(app, "Dawnlark"), 0o755)
    desk.start_service(app)


CASES = [
    # (what, programs to replace, steps, words the message must hold)
    ("no X server", {"Xvfb": MISSING}, lambda d: d.start_x(), "X server (Xvfb)"),
    ("no sound server", {"pulseaudio": MISSING}, lambda d: d.start_pulse(),
     "sound server (PulseAudio)"),
    ("the sound server dies", {}, dead_sound_server, "the sound server (PulseAudio) died"),
    ("no D-Bus daemon", {"dbus-daemon": MISSING}, lambda d: d.start_bus("session"),
     "session bus (dbus-daemon)"),
    ("a dead system bus", {}, dead_system_bus, "the system bus (dbus-daemon) died"),
    ("the bus dies under a call", {}, bus_dies_under_a_call, "the session bus (dbus-daemon) died"),
    ("no recording without a sound server", {}, lambda d: d.start_recording(d.path("x.wav")),
     "needs the sound server"),
    ("a service that fails before READY=1", {}, service_that_never_gets_ready,
     "wake service (Dawnlark) exited with status 3 before sending READY=1: cannot read"),
]


class Harness(unittest.TestCase):
    def test_a_missing_or_dead_piece_is_named_at_once(self):
        for what, programs, steps, words in CASES:
            with self.subTest(what):
                with harness.Desktop("harness", programs=programs) as desk:
                    began = time.monotonic()
                    with self.assertRaises(harness.PieceError) as caught:
                        steps(desk)
                    self.assertIn(words, str(caught.exception))
                    self.assertLess(time.monotonic() - began, 10, "it fails, not hangs")
                    print(f"[harness] {what}: {str(caught.exception)[:140]!r}", flush=True)

    def test_pieces_stop_with_the_desktop(self):
        with harness.Desktop("harness") as desk:
            desk.start_bus("session")
            desk.start_pulse()
            procs = [p for _, p in desk._procs]
            root = desk.root
        self.assertTrue(all(p.poll() is not None for p in procs))
        self.assertFalse(os.path.exists(root))


if __name__ == "__main__":
    unittest.main()
