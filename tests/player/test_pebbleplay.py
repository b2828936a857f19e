"""The real Pebbleplay under an X server: its shaped window, a two-entry playlist
played to the end, a play mode toggled by a click and kept in auto.ini, both window
modes (with screenshots for a person to look at), and Exit."""

import os
import shutil
import subprocess
import sys
import time
import unittest

sys.path.insert(0, os.path.join(os.environ["DAWNLARK_SOURCE_DIR"], "tests", "e2e"))
import harness  # noqa: E402

BIN_DIR = os.environ["DAWNLARK_BIN_DIR"]
XSHAPE = os.environ["DAWNLARK_XSHAPE"]
SHOTS = os.environ.get("DAWNLARK_SCREENSHOTS")
TITLE = "ROVAZOZAVOZIRI"


def shape_rects(desk, window):
    out = subprocess.run([XSHAPE, str(window)], env=desk.env, capture_output=True, text=True,
                         check=True, timeout=10).stdout
    return [tuple(map(int, line.split())) for line in out.splitlines() if line.strip()]


def inside(rects, x, y):
    return any(rx <= x < rx + w and ry <= y < ry + h for rx, ry, w, h in rects)


def rows(rects):
    """The rows of the window that the outline touches (the server merges equal rows)."""
    return {y + i for _, y, _, h in rects for i in range(h)}


def geometry(desk, window):
    out = desk.xdotool("getwindowgeometry", "--shell", window)
    values = dict(line.split("=", 1) for line in out.splitlines() if "=" in line)
    return int(values["X"]), int(values["Y"]), int(values["WIDTH"]), int(values["HEIGHT"])


def read_ini(path):
    with open(path, "rb") as f:
        return f.read().decode("latin-1")


class PebbleplayEndToEnd(unittest.TestCase):
    def test_plays_the_list_keeps_the_mode_and_switches_shape(self):
        with harness.Desktop("pebbleplay") as desk:
            desk.start_x("1280x1024x24")
            desk.start_bus("session")
            app = desk.path("app")
            os.makedirs(app)
            shutil.copy2(os.path.join(BIN_DIR, "Pebbleplay"), app)
            tracks = []
            # Long names, so that the title strip still shows one in the screenshot.
            names = ("A Morning Birdsong at First Light", "Evening Song")
            for name, freq in zip(names, (440, 660)):
                track = desk.path(f"{name}.wav")
                subprocess.run(["sox", "-n", "-r", "22050", "-c", "1", track, "synth", "4",
                                "sine", str(freq), "vol", "0.3"], check=True)
                tracks.append(track)
            with open(os.path.join(app, "list.ini"), "wb") as f:
                f.write(b"".join(t.encode() + b"\r\n" for t in tracks))

            env = dict(desk.env, QT_QPA_PLATFORM="xcb",
                       DAWNLARK_AUDIO_SINK="fakesink sync=true")
            player = desk.spawn("Pebbleplay", [os.path.join(app, "Pebbleplay")], env=env, cwd=app)
            window = desk.find_window(TITLE)

            # The window is cut to the face's outline.
            harness.wait_for(lambda: shape_rects(desk, window), 10, "the window's shape")
            rects = shape_rects(desk, window)
            self.assertTrue(inside(rects, 170, 30))
            self.assertFalse(inside(rects, 0, 0), "the rounded corner lies outside")
            self.assertEqual(max(x + w for x, _, w, _ in rects), 340)
            self.assertEqual(rows(rects), set(range(59)))
            self.assertEqual(geometry(desk, window)[2:], (340, 59))

            # Continuous play on by its button; the setting is written at once.
            desk.xdotool("mousemove", "--window", window, 211, 15, "click", "1")
            ini = os.path.join(app, "auto.ini")
            harness.wait_for(lambda: os.path.exists(ini) and "loop=1" in read_ini(ini), 10,
                             "loop=1 in auto.ini")
            self.assertIn("[play]", read_ini(ini))
            # And off again, so that the list ends after its last entry.
            desk.xdotool("mousemove", "--window", window, 211, 15, "click", "1")
            harness.wait_for(lambda: "loop=0" in read_ini(ini), 10, "loop=0 in auto.ini")

            # Play both entries to the end.
            desk.xdotool("mousemove", "--window", window, 34, 41, "click", "1")
            shown = lambda: desk.xdotool("getwindowname", window)  # noqa: E731
            harness.wait_for(lambda: shown() == f"1. {names[0]}", 10, "the first entry to start")
            if SHOTS:
                time.sleep(2.3)  # after the status poll has ticked twice
                desk.screenshot(os.path.join(SHOTS, "normal-playing.png"))
            harness.wait_for(lambda: shown() == f"2. {names[1]}", 15, "the second entry to start")
            harness.wait_for(lambda: shown() == "No MP3 Playing...", 15, "the end of the list")

            # Switch Mode by its key: small, at the top, 490 pixels left of the right edge.
            desk.xdotool("windowactivate", "--sync", window)
            desk.xdotool("key", "--window", window, "w")
            # Staying on top gives the window a new X window.
            window = desk.find_window("No MP3 Playing...")
            harness.wait_for(lambda: geometry(desk, window)[2:] == (340, 30), 10, "the small mode")
            harness.wait_for(lambda: geometry(desk, window)[:2] == (1280 - 490, 0), 10,
                             "the small window's place")
            harness.wait_for(lambda: len(rows(shape_rects(desk, window))) == 28, 10,
                             "the small outline")
            self.assertFalse(inside(shape_rects(desk, window), 0, 0))
            if SHOTS:
                time.sleep(0.3)
                desk.screenshot(os.path.join(SHOTS, "small.png"))

            # Exit by the close button, which stays at the same left in the small face.
            desk.xdotool("mousemove", "--window", window, 326, 12, "click", "1")
            player.wait(10)
            self.assertEqual(player.returncode, 0, desk.log("Pebbleplay")[-2000:])
            self.assertNotIn("loop=1", read_ini(ini))


if __name__ == "__main__":
    unittest.main()
