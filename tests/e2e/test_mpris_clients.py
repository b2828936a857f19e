"""The player's MPRIS object as clients that build their proxies from introspection
see it: gdbus introspect, a python-dbus proxy that learns each method's signature
from the document, playerctl reading the track's tags, and a bus monitor counting
how often Metadata is announced while a VBR MP3 without a Xing header plays (its
length is an estimate that moves)."""

import os
import re
import subprocess
import time
import unittest

import harness
from player_desk import auto_ini, report

BUS_NAME = "org.mpris.MediaPlayer2.dawnlark"
OBJECT = "/org/mpris/MediaPlayer2"
PLAYER = "org.mpris.MediaPlayer2.Player"
PYTHON = "/usr/bin/python3"

# Run by the system's python3 with python-dbus: the proxy introspects the object and
# sends Seek's offset as the 'x' the document gives (without it, an 'i').
PROXY_CLIENT = r"""
import sys, time, dbus
bus = dbus.SessionBus()
obj = bus.get_object(sys.argv[1], sys.argv[2])
player = dbus.Interface(obj, "org.mpris.MediaPlayer2.Player")
props = dbus.Interface(obj, "org.freedesktop.DBus.Properties")
deadline = time.monotonic() + 10
while not props.Get("org.mpris.MediaPlayer2.Player", "CanSeek") and time.monotonic() < deadline:
    time.sleep(0.1)
before = int(props.Get("org.mpris.MediaPlayer2.Player", "Position"))
player.Seek(3000000)
after = int(props.Get("org.mpris.MediaPlayer2.Player", "Position"))
print(props.Get("org.mpris.MediaPlayer2", "Identity"))
print(before, after)
"""


def vbr_without_xing(path, seconds=20):
    """An MP3 whose frames vary in size and that carries no Xing/Info frame, so
    that a player can only estimate its length from the frames seen so far."""
    wav = path + ".wav"
    subprocess.run(["sox", "-n", "-r", "44100", "-c", "2", wav, "synth", str(seconds),
                    "pinknoise", "vol", "0.3", "tremolo", "0.5", "60"], check=True)
    subprocess.run(["lame", "--quiet", "-V", "4", "-t", "--ta", "Mötley Crüe", "--tt",
                    "Größe & Ärger", "--tl", "Dr. Feelgood", wav, path], check=True)
    os.remove(wav)
    return path


class MprisClients(unittest.TestCase):
    def test_introspection_and_metadata_announcements(self):
        with harness.Desktop("mpris-clients") as desk:
            desk.start_x(window_manager=False)
            desk.start_bus("session")
            track = vbr_without_xing(desk.path("estimated.mp3"))
            app = desk.install_app(auto_ini(), [], programs=("Pebbleplay",))
            env = dict(desk.env, QT_QPA_PLATFORM="xcb", DAWNLARK_AUDIO_SINK="fakesink sync=true")
            monitor = desk.spawn("monitor", [
                "dbus-monitor", "--session",
                "type='signal',interface='org.freedesktop.DBus.Properties',"
                "member='PropertiesChanged',path='/org/mpris/MediaPlayer2'"])
            desk.spawn("Pebbleplay", [os.path.join(app, "Pebbleplay"), track], env=env, cwd=app)
            desk.wait_for(lambda: desk._has_name(BUS_NAME, False), 15, "the player's bus name")

            # gdbus: the document names both MPRIS interfaces with their members and
            # the standard ones beside them.
            r = subprocess.run(["gdbus", "introspect", "--session", "--dest", BUS_NAME,
                                "--object-path", OBJECT], env=desk.env, capture_output=True,
                               text=True, timeout=15)
            self.assertEqual(r.returncode, 0, r.stderr)
            doc = r.stdout
            for interface in ("org.mpris.MediaPlayer2", PLAYER, "org.dawnlark.Player1",
                              "org.freedesktop.DBus.Properties",
                              "org.freedesktop.DBus.Introspectable",
                              "org.freedesktop.DBus.Peer"):
                self.assertIn(f"interface {interface} {{", doc)
            for member in ("Raise();", "Quit();", "PlayPause();", "Seek(in  x Offset);",
                           "SetPosition(in  o TrackId,", "OpenUri(in  s Uri);",
                           "signals:\n      Seeked(x Position);",
                           "readonly a{sv} Metadata =", "readwrite d Volume =",
                           "readwrite s LoopStatus =", "readonly as SupportedMimeTypes =",
                           "readonly x Position ="):
                self.assertIn(member, doc)
            ping = subprocess.run(["gdbus", "call", "--session", "--dest", BUS_NAME,
                                   "--object-path", OBJECT, "--method",
                                   "org.freedesktop.DBus.Peer.Ping"], env=desk.env,
                                  capture_output=True, text=True, timeout=15)
            self.assertEqual(ping.returncode, 0, ping.stderr)

            # The track's own tags, as a sound menu shows them.
            desk.wait_for(lambda: "Dr. Feelgood" in subprocess.run(
                ["playerctl", "-p", "dawnlark", "metadata", "xesam:album"], env=desk.env,
                capture_output=True, text=True, timeout=15).stdout, 10, "the album")
            r = subprocess.run(["playerctl", "-p", "dawnlark", "metadata", "--format",
                                "{{xesam:artist}}|{{xesam:title}}|{{xesam:album}}"],
                               env=desk.env, capture_output=True, text=True, timeout=15)
            self.assertEqual(r.stdout.strip(), "Mötley Crüe|Größe & Ärger|Dr. Feelgood")

            # A python-dbus proxy: its Seek goes through as the document's 'x'.
            desk.wait_for(lambda: "Playing" in subprocess.run(
                ["playerctl", "-p", "dawnlark", "status"], env=desk.env, capture_output=True,
                text=True, timeout=15).stdout, 10, "the track to play")
            played_from = time.monotonic()
            r = subprocess.run([PYTHON, "-c", PROXY_CLIENT, BUS_NAME, OBJECT], env=desk.env,
                               capture_output=True, text=True, timeout=30)
            self.assertEqual(r.returncode, 0, r.stderr)
            identity, positions = r.stdout.splitlines()
            self.assertEqual(identity, "Dawnlark Player")
            before, after = map(int, positions.split())
            self.assertGreater(after - before, 2500000, "Seek moved the position by 3 s")

            # Ten seconds of play: the estimate moves every second or two, by less
            # than a second each time; the track's first announcement and at most a
            # move of a whole second may follow.
            time.sleep(max(0.0, 10 - (time.monotonic() - played_from)))
            desk.stop(monitor, timeout=5)
            lengths = [int(m) for m in re.findall(
                r'string "mpris:length"\s+variant\s+int64 (\d+)', desk.log("monitor"))]
            report("mpris-clients", f"announced lengths: {lengths}")
            self.assertTrue(lengths, "the length was announced")
            self.assertLessEqual(len(lengths), 3, f"announced lengths {lengths}")
            for a, b in zip(lengths, lengths[1:]):
                self.assertGreaterEqual(abs(b - a), 1000000, f"announced lengths {lengths}")


if __name__ == "__main__":
    unittest.main()
