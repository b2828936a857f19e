"""The real Pebbleplay started with -auto for an alarm that ends in a power action:
the playlist starts playing, the Auto Close count-down of 0 minutes opens the
power-off dialog, and when its 0 seconds of notice have run out the player has
asked logind (a dbusmock peer on a private system bus) to power off and has ended."""

import os
import shutil
import subprocess
import sys
import unittest

sys.path.insert(0, os.path.join(os.environ["DAWNLARK_SOURCE_DIR"], "tests", "e2e"))
import harness  # noqa: E402

BIN_DIR = os.environ["DAWNLARK_BIN_DIR"]

AUTO_INI = """[auto]
time=07:30:00
along=0
short=0
off=1
offt=0
vol1=0
volt=0
mode=0
"""


def peak_of_raw(path):
    """Peak (0..1) of 16-bit little-endian samples."""
    with open(path, "rb") as f:
        data = f.read()
    samples = memoryview(data[: len(data) // 2 * 2]).cast("h")
    return max((abs(s) for s in samples), default=0) / 32768.0


class AutoPowerOff(unittest.TestCase):
    def start_alarm(self, desk, **env):
        """Pebbleplay -auto beside a one-track playlist, with the variables env added
        to the desktop's; returns it and its recording."""
        desk.start_bus("session")
        desk.start_bus("system")
        desk.start_mock("logind", system=True)

        app = desk.path("app")
        os.makedirs(app)
        shutil.copy2(os.path.join(BIN_DIR, "Pebbleplay"), app)
        track = desk.path("Wake Up.wav")
        subprocess.run(["sox", "-n", "-r", "44100", "-c", "2", track, "synth", "20", "sine",
                        "440", "vol", "0.5"], check=True)
        with open(os.path.join(app, "list.ini"), "wb") as f:
            f.write(track.encode() + b"\r\n")
        with open(os.path.join(app, "auto.ini"), "w") as f:
            f.write(AUTO_INI)

        played = desk.path("played.raw")
        sink = f"audioconvert ! audio/x-raw,format=S16LE ! filesink sync=true location={played}"
        env = dict(desk.env, **env, DAWNLARK_AUDIO_SINK=sink)
        player = desk.spawn("Pebbleplay", [os.path.join(app, "Pebbleplay"), "-auto"],
                            env=env, cwd=app)
        return player, played

    def expect_powered_off_after_music(self, desk, player, played):
        player.wait(15)
        self.assertEqual(player.returncode, 0, desk.log("Pebbleplay")[-2000:])
        calls = desk.logind_calls()
        self.assertIn("'PowerOff', [<false>]", calls)
        # The music played (0.5 of full scale at the start-up volume, 200 of 256).
        self.assertGreater(peak_of_raw(played), 0.3)

    def test_alarm_plays_then_powers_off_and_ends(self):
        with harness.Desktop("auto-poweroff") as desk:
            desk.start_x("1280x1024x24")
            player, played = self.start_alarm(desk, QT_QPA_PLATFORM="xcb")

            desk.find_window("Auto Turn off", timeout=15)
            self.assertTrue(desk.alive(player), "the dialog warns before anything is done")
            self.assertNotIn("PowerOff", desk.logind_calls())
            self.expect_powered_off_after_music(desk, player, played)

    def test_alarm_sounds_without_a_display(self):
        # Started by the wake service in a session whose display it was never told:
        # the run goes on without windows rather than not at all.
        with harness.Desktop("auto-nodisplay") as desk:
            player, played = self.start_alarm(desk)
            self.expect_powered_off_after_music(desk, player, played)
            self.assertIn("no display", desk.log("Pebbleplay"))


if __name__ == "__main__":
    unittest.main()
