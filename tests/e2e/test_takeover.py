"""An alarm that started where the user manager had no display (the player on the
offscreen platform, no window to stop it) moves to a later start from the desktop:
the start takes the alarm over, its window shows, the alarm plays on in the same
entry from about where it was, still as an alarm, and the player with no display
ends. A player that has a display keeps what it has and is handed the start."""

import os
import subprocess
import time
import unittest

import harness
from player_desk import Player, alarm_settings, auto_ini, desktop, pid_gone, report, tone

BUS_NAME = "org.mpris.MediaPlayer2.dawnlark"
AMPLITUDE = 0.5


def playerctl(desk, *args):
    r = subprocess.run(["playerctl", "-p", "dawnlark", *args], env=desk.env,
                       capture_output=True, text=True, timeout=15)
    if r.returncode != 0:
        raise AssertionError(f"playerctl {' '.join(args)} failed: {r.stderr.strip()}")
    return r.stdout.strip()


def player_streams(desk):
    return [s for s in desk.sink_inputs() if s.get("application.name") != "pacat"]


class TakeOver(unittest.TestCase):
    def test_a_start_with_a_display_takes_the_alarm_over(self):
        with harness.Desktop("takeover") as desk:
            desktop(desk)
            other = tone(desk.path("other.wav"), [(60, 300)], AMPLITUDE)
            steps = tone(desk.path("steps.wav"), [(60, 440)], AMPLITUDE)
            app = desk.install_app(
                auto_ini(alarm_settings(time.time(), short=5, volt=0, vol1=200)), [steps, other])
            program = os.path.join(app, "Pebbleplay")
            desk.set_sink(muted=True, volume=30)
            user = desk.sink()
            headless = {k: v for k, v in desk.env.items() if k not in ("DISPLAY", "XAUTHORITY")}
            headless["QT_QPA_PLATFORM"] = "offscreen"
            old = desk.spawn("Pebbleplay-auto", [program, "-auto"], env=headless, cwd=app)
            desk.wait_for(lambda: any(s.get("media.role") == "alarm"
                                      for s in player_streams(desk)), 15,
                          "the alarm's stream of the player with no display")
            time.sleep(4)
            before = float(playerctl(desk, "position"))
            new = desk.spawn("Pebbleplay", [program], cwd=app)
            started = time.time()
            desk.wait_for(lambda: pid_gone(old.pid), 15, "the player with no display to end")
            player = Player(desk)
            player.wait_title("1. steps", 15)
            took = time.time() - started
            self.assertFalse(pid_gone(new.pid), "the start runs on")
            desk.wait_for(lambda: playerctl(desk, "status") == "Playing", 10, "playing")
            after = float(playerctl(desk, "position"))
            streams = desk.wait_for(lambda: player_streams(desk) or None, 10, "the new stream")
            report("takeover", f"taken over in {took:.2f} s; at {before:.2f} s before, "
                               f"{after:.2f} s after")
            self.assertEqual([s.get("media.role") for s in streams], ["alarm"])
            self.assertGreaterEqual(after, before, "on from where it was, not from the start")
            self.assertLess(after, before + took + 3)
            self.assertIn("steps.wav", playerctl(desk, "metadata", "xesam:url"))
            # The player that gave way left the sink to the one that took over, which
            # puts back what the user had when the alarm ends.
            self.assertEqual(desk.sink(), {"muted": False, "volume": 50, "suspended": False})
            playerctl(desk, "stop")
            desk.wait_for(lambda: desk.sink() == user, 5, f"the sink as the user left it: {user}")

    def test_a_start_with_a_file_takes_over_then_adds_its_file(self):
        with harness.Desktop("takeover-file") as desk:
            desktop(desk)
            steps = tone(desk.path("steps.wav"), [(60, 440)], AMPLITUDE)
            other = tone(desk.path("other.wav"), [(60, 300)], AMPLITUDE)
            app = desk.install_app(
                auto_ini(alarm_settings(time.time(), short=5, volt=0, vol1=200)), [steps])
            program = os.path.join(app, "Pebbleplay")
            headless = {k: v for k, v in desk.env.items() if k not in ("DISPLAY", "XAUTHORITY")}
            headless["QT_QPA_PLATFORM"] = "offscreen"
            old = desk.spawn("Pebbleplay-auto", [program, "-auto"], env=headless, cwd=app)
            desk.wait_for(lambda: player_streams(desk) or None, 15, "the alarm's stream")
            new = desk.spawn("Pebbleplay", [program, other], cwd=app)
            desk.wait_for(lambda: pid_gone(old.pid), 15, "the player with no display to end")
            Player(desk).wait_title("2. other", 15)
            self.assertFalse(pid_gone(new.pid))
            self.assertIn("other.wav", playerctl(desk, "metadata", "xesam:url"))

    def test_a_player_with_a_display_is_handed_the_start(self):
        with harness.Desktop("takeover-refused") as desk:
            desktop(desk)
            steps = tone(desk.path("steps.wav"), [(60, 440)], AMPLITUDE)
            app = desk.install_app(
                auto_ini(alarm_settings(time.time(), short=5, volt=0, vol1=200)), [steps])
            program = os.path.join(app, "Pebbleplay")
            old = desk.spawn("Pebbleplay-auto", [program, "-auto"], cwd=app)
            player = Player(desk)
            player.wait_title("1. steps", 15)
            second = subprocess.run([program], env=desk.env, cwd=app, capture_output=True,
                                    text=True, timeout=30)
            self.assertEqual(second.returncode, 0, second.stderr[-1000:])
            self.assertFalse(pid_gone(old.pid), "the running player keeps the alarm")
            self.assertEqual(playerctl(desk, "status"), "Playing")


if __name__ == "__main__":
    unittest.main()
