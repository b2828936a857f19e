"""F1 in the real player opens its own manual, in a window of its own, from the
build folder's copy as from any other (the manual is inside the program)."""

import os
import unittest

import harness
from player_desk import Player, auto_ini, desktop


class Help(unittest.TestCase):
    def test_f1_opens_the_manual(self):
        with harness.Desktop("help") as desk:
            desktop(desk, sound=False)
            app = desk.install_app(auto_ini())
            proc = desk.spawn("Pebbleplay", [os.path.join(app, "Pebbleplay")], cwd=app)
            main = Player(desk).main()
            desk.xdotool("windowactivate", "--sync", main)
            desk.xdotool("key", "--window", main, "F1")
            help_window = desk.find_window("Dawnlark Player Help")
            out = desk.xdotool("getwindowgeometry", "--shell", help_window)
            size = dict(line.split("=", 1) for line in out.splitlines() if "=" in line)
            self.assertGreater(int(size["WIDTH"]), 400)
            self.assertGreater(int(size["HEIGHT"]), 400)
            self.assertTrue(desk.alive(proc))
            desk.stop(proc)


if __name__ == "__main__":
    unittest.main()
