"""The skin at the desktop's scale: with Xft.dpi set as a desktop sets it, the
main window is drawn at the nearest whole multiple of its pixels (1.25 as 1, 1.5
as 2, 2 and 3 as themselves), each skin pixel a square block of screen pixels; so
too with the factors a desktop writes for each screen, unless the user chose."""

import os
import subprocess
import time
import unittest

import harness
from player_desk import auto_ini, desktop, report, shot_path

# Xft.dpi, the multiple the skin is drawn at.
SCALES = [(120, 1), (144, 2), (192, 2), (288, 3)]
# The left part of the face: the name and the transport keys, no text of the fonts.
FACE_WIDTH = 135


def blocks_are_uniform(image, k, width, height):
    """The first block of k x k screen pixels that is not one colour, or None."""
    for by in range(0, height, k):
        for bx in range(0, width, k):
            first = image.pixel(bx, by)
            for y in range(by, by + k):
                for x in range(bx, bx + k):
                    if image.pixel(x, y) != first:
                        return bx // k, by // k
    return None


class Scale(unittest.TestCase):
    def test_skin_is_drawn_at_a_whole_multiple_with_square_pixels(self):
        with harness.Desktop("scale") as desk:
            desktop(desk, sound=False)
            app = desk.install_app(auto_ini())
            for dpi, k in SCALES:
                with self.subTest(dpi=dpi):
                    subprocess.run(["xprop", "-root", "-f", "RESOURCE_MANAGER", "8s", "-set",
                                    "RESOURCE_MANAGER", f"Xft.dpi:\t{dpi}\n"], env=desk.env,
                                   check=True, timeout=10)
                    proc = desk.spawn(f"Pebbleplay-{dpi}", [os.path.join(app, "Pebbleplay")],
                                      cwd=app)
                    try:
                        def main_window():
                            ids = desk.xdotool("search", "--onlyvisible", "--class",
                                               "Pebbleplay").split()
                            for wid in ids:
                                shell = desk.xdotool("getwindowgeometry", "--shell", wid)
                                v = dict(l.split("=", 1) for l in shell.splitlines() if "=" in l)
                                if v and int(v["HEIGHT"]) < 200:
                                    return int(wid), int(v["WIDTH"]), int(v["HEIGHT"])
                            return None
                        wid, w, h = desk.wait_for(main_window, 15, "the main window")
                        report("scale", f"Xft.dpi {dpi}: main window {w} x {h}")
                        self.assertEqual((w, h), (340 * k, 59 * k))
                        time.sleep(0.3)
                        image = desk.grab(shot_path(f"main-dpi{dpi}.png"), wid)
                        self.assertIsNone(blocks_are_uniform(image, k, FACE_WIDTH * k, 59 * k),
                                          "a skin pixel drawn unevenly")
                    finally:
                        desk.stop(proc)

    def test_screen_factors_are_rounded_unless_the_user_chose_otherwise(self):
        # What Plasma on X11 writes for 150 % and 125 %, and a user's own choices.
        cases = [({"QT_SCREEN_SCALE_FACTORS": "1.5"}, (680, 118)),
                 ({"QT_SCREEN_SCALE_FACTORS": "screen-0=1.25;"}, (340, 59)),
                 ({"QT_SCREEN_SCALE_FACTORS": "1.5",
                   "QT_SCALE_FACTOR_ROUNDING_POLICY": "PassThrough"}, (510, 88)),
                 ({"QT_SCALE_FACTOR": "1.5"}, (510, 88))]
        with harness.Desktop("scale-factors") as desk:
            desktop(desk, sound=False)
            app = desk.install_app(auto_ini())
            for n, (variables, size) in enumerate(cases):
                with self.subTest(**variables):
                    proc = desk.spawn(f"Pebbleplay-{n}", [os.path.join(app, "Pebbleplay")],
                                      env=dict(desk.env, **variables), cwd=app)
                    try:
                        def main_window():
                            for wid in desk.xdotool("search", "--onlyvisible", "--class",
                                                    "Pebbleplay").split():
                                shell = desk.xdotool("getwindowgeometry", "--shell", wid)
                                v = dict(l.split("=", 1) for l in shell.splitlines() if "=" in l)
                                if v and int(v["HEIGHT"]) < 200:
                                    return int(v["WIDTH"]), int(v["HEIGHT"])
                            return None
                        got = desk.wait_for(main_window, 15, "the main window")
                        report("scale", f"{variables}: main window {got[0]} x {got[1]}")
                        self.assertEqual(got, size)
                    finally:
                        desk.stop(proc)


if __name__ == "__main__":
    unittest.main()
