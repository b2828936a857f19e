"""Failures from outside the windows, against the real player on a private desktop:
a storm of MPRIS commands over a playlist whose entries do not open leaves one
error box, and the player keeps answering while it is open; a play mode that
auto.ini cannot take keeps its old value; a folder without audio is named."""

import os
import subprocess
import time
import unittest
import urllib.parse

import harness
from player_desk import Player, auto_ini, desktop

BUS_NAME = "org.mpris.MediaPlayer2.dawnlark"
OBJECT = "/org/mpris/MediaPlayer2"
PLAYER = "org.mpris.MediaPlayer2.Player"
MAIN_SIZES = {(340, 59), (340, 30)}
LIST_SIZE = (317, 300)


def mpris(desk, method, *args):
    """Calls a method of the player's MPRIS object: (seconds taken, result)."""
    started = time.monotonic()
    r = subprocess.run(["gdbus", "call", "--session", "-d", BUS_NAME, "-o", OBJECT, "-m",
                        method, *args], env=desk.env, capture_output=True, text=True, timeout=30)
    return time.monotonic() - started, r


def get(desk, prop):
    _, r = mpris(desk, "org.freedesktop.DBus.Properties.Get", PLAYER, prop)
    return r.stdout.strip()


def boxes(player):
    """The player's visible windows that are neither the main nor the playlist window."""
    return [w for w, (_, _, width, height) in player.windows().items()
            if (width, height) not in MAIN_SIZES and (width, height) != LIST_SIZE]


class ErrorBoxes(unittest.TestCase):
    def test_a_storm_of_failures_leaves_one_box_and_the_player_answers(self):
        with harness.Desktop("error-boxes") as desk:
            desktop(desk)
            broken = []
            for i in range(4):
                path = desk.path(f"broken{i}.mp3")
                with open(path, "wb") as f:
                    f.write(b"not audio at all " * 64)
                broken.append(path)
            app = desk.install_app(auto_ini(), broken)
            desk.spawn("Pebbleplay", [os.path.join(app, "Pebbleplay")], cwd=app)
            desk.wait_for(lambda: desk._has_name(BUS_NAME, False), 15,
                          f"the player's name {BUS_NAME} on the session bus")
            player = Player(desk)
            main = player.main()

            uri = "file://" + urllib.parse.quote(broken[1])
            storm = [("Next",), ("Play",), ("Previous",), ("OpenUri", uri)] * 8
            for method, *args in storm:
                mpris(desk, f"{PLAYER}.{method}", *args)
            # The failures come in as the device gives up on each entry.
            desk.wait_for(lambda: boxes(player), 15, "the error box")
            time.sleep(3)
            self.assertEqual(len(boxes(player)), 1, player.windows())
            # The box holds nothing up: commands and properties are answered at once.
            for method, *args in [("org.freedesktop.DBus.Properties.Get", PLAYER,
                                   "PlaybackStatus"), (f"{PLAYER}.Next",)]:
                took, r = mpris(desk, method, *args)
                self.assertEqual(r.returncode, 0, r.stderr)
                self.assertLess(took, 3.0, method)
            time.sleep(2)
            self.assertEqual(len(boxes(player)), 1, player.windows())

            box = boxes(player)[0]
            desk.xdotool("windowactivate", "--sync", str(box))
            player.keys("Return")
            desk.wait_for(lambda: not boxes(player), 5, "the error box to close")
            self.assertIn(main, player.windows())

            # A mode auto.ini cannot take stays as it was (a pipe in its place is
            # never written).
            ini = os.path.join(app, "auto.ini")
            os.remove(ini)
            os.mkfifo(ini)
            for prop, value, old in [("Shuffle", "<true>", "<false>"),
                                     ("LoopStatus", "<'Playlist'>", "<'None'>")]:
                with self.subTest(prop=prop):
                    _, r = mpris(desk, "org.freedesktop.DBus.Properties.Set", PLAYER, prop,
                                 value)
                    self.assertNotEqual(r.returncode, 0)
                    self.assertIn("Unable to write to " + ini, r.stderr)
                    self.assertEqual(get(desk, prop), f"({old},)")
            os.remove(ini)

            # A folder without audio is named to the caller.
            empty = desk.path("Empty")
            os.mkdir(empty)
            _, r = mpris(desk, f"{PLAYER}.OpenUri", "file://" + urllib.parse.quote(empty))
            self.assertNotEqual(r.returncode, 0)
            self.assertIn(f'The folder "{empty}" holds no audio file to add.', r.stderr)
            self.assertFalse(boxes(player))


if __name__ == "__main__":
    unittest.main()
