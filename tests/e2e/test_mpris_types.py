"""What the real player tells MPRIS clients it opens (SupportedMimeTypes) is what its
desktop entry offers it for: every type of the audio and playlist files it reads."""

import ast
import configparser
import os
import subprocess
import unittest

import harness
from player_desk import Player, auto_ini, desktop

ENTRY = os.path.join(os.environ["DAWNLARK_BUILD_DIR"], "data", "org.dawnlark.Player.desktop")


class MprisTypes(unittest.TestCase):
    def test_supported_mime_types_are_the_desktop_entrys(self):
        ini = configparser.ConfigParser(interpolation=None)
        ini.optionxform = str
        ini.read(ENTRY, encoding="utf-8")
        offered = [t for t in ini["Desktop Entry"]["MimeType"].split(";") if t]
        with harness.Desktop("mpris-types") as desk:
            desktop(desk, sound=False)
            app = desk.install_app(auto_ini())
            desk.spawn("Pebbleplay", [os.path.join(app, "Pebbleplay")], cwd=app)
            Player(desk).main()
            r = subprocess.run(["gdbus", "call", "--session", "-d",
                                "org.mpris.MediaPlayer2.dawnlark", "-o", "/org/mpris/MediaPlayer2",
                                "-m", "org.freedesktop.DBus.Properties.Get",
                                "org.mpris.MediaPlayer2", "SupportedMimeTypes"],
                               env=desk.env, capture_output=True, text=True, timeout=10)
            self.assertEqual(r.returncode, 0, r.stderr)
            # "(<['audio/mpeg', ...]>,)"
            types = ast.literal_eval(r.stdout.strip()[2:-3])
            self.assertEqual(types, offered)
            for t in ("audio/x-vorbis+ogg", "audio/x-mpegurl", "audio/mpegurl", "audio/x-scpls",
                      "application/xspf+xml"):
                self.assertIn(t, types)


if __name__ == "__main__":
    unittest.main()
