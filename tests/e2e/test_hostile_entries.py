"""Playlist files with a NUL, a CR or an LF inside an entry, handed to the real
player the two ways that come from outside its windows: a second start with the
file on its command line, and MPRIS OpenUri. The player refuses those entries (in
its error box, or in the D-Bus error to the caller), takes the rest, and list.ini
holds exactly what it took."""

import os
import subprocess
import time
import unittest
import urllib.parse

import harness
from player_desk import Player, auto_ini, desktop, tone

BUS_NAME = "org.mpris.MediaPlayer2.dawnlark"


def list_ini_bytes(app):
    with open(os.path.join(app, "list.ini"), "rb") as f:
        return f.read()


class HostileEntries(unittest.TestCase):
    def test_command_line_and_open_uri_refuse_them_and_keep_the_rest(self):
        with harness.Desktop("hostile-entries") as desk:
            desktop(desk)
            a = tone(desk.path("a.wav"), [(30, 440)], 0.5)
            c = tone(desk.path("c.wav"), [(30, 300)], 0.5)
            ea, ec = os.fsencode(a), os.fsencode(c)
            cases = [
                ("x.m3u", b"#EXTM3U\n" + ea + b"\n/m/b.mp3\0junk\n" + ec + b"\n",
                 "/m/b.mp3\\0junk"),
                ("y.pls", b"[playlist]\nFile1=" + ea + b"\nFile2=/m/b\rEVIL.mp3\nFile3=" + ec +
                 b"\nNumberOfEntries=3\nVersion=2\n", "/m/b\\rEVIL.mp3"),
                ("z.m3u8", b"#EXTM3U\r\n" + ea + b"\r\nfile:///m/b%0Ax.mp3\r\n" + ec + b"\r\n",
                 "/m/b\\nx.mp3"),
            ]
            refusal = ("Cannot add this file to the playlist: its name holds a line break or "
                       "a NUL byte.\n")
            app = desk.install_app(auto_ini(), [])
            desk.spawn("Pebbleplay", [os.path.join(app, "Pebbleplay")], cwd=app)
            desk.wait_for(lambda: desk._has_name(BUS_NAME, False), 15,
                          f"the player's name {BUS_NAME} on the session bus")
            player = Player(desk)
            main = player.main()
            expected = b""
            for name, content, shown in cases:
                path = desk.path(name)
                with open(path, "wb") as f:
                    f.write(content)
                for way in ("command line", "OpenUri"):
                    with self.subTest(file=name, way=way):
                        known = set(player.windows())
                        expected += ea + b"\r\n" + ec + b"\r\n"
                        if way == "command line":
                            r = subprocess.run([os.path.join(app, "Pebbleplay"), path],
                                               env=desk.env, capture_output=True, timeout=30)
                            self.assertEqual(r.returncode, 0, r.stderr[-1000:])
                            # The box that names the refused entry; the rest went in.
                            box, _ = player.popup(known, "the box naming the refused entry", 10)
                            self.assertEqual(list_ini_bytes(app), expected)
                            desk.xdotool("windowactivate", "--sync", str(box))
                            player.keys("Return")
                            desk.wait_for(lambda: box not in player.windows(), 5,
                                          "the error box to close")
                        else:
                            uri = "file://" + urllib.parse.quote(path)
                            r = subprocess.run(
                                ["gdbus", "call", "--session", "-d", BUS_NAME, "-o",
                                 "/org/mpris/MediaPlayer2", "-m",
                                 "org.mpris.MediaPlayer2.Player.OpenUri", uri],
                                env=desk.env, capture_output=True, text=True, timeout=30)
                            self.assertNotEqual(r.returncode, 0)
                            self.assertIn(refusal + shown, r.stderr)
                            self.assertEqual(list_ini_bytes(app), expected)
            self.assertIn(main, player.windows())


if __name__ == "__main__":
    unittest.main()
