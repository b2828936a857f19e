"""SIGTERM, SIGINT and SIGHUP to the real player end it as Exit does: the tag
cache of a fill under way is saved, the alarm's notification closed, the bus name
released, and the status is 0."""

import os
import signal
import sqlite3
import subprocess
import time
import unittest

import harness
from player_desk import Player, alarm_settings, auto_ini, desktop, tone

NOTIFY = ("org.freedesktop.Notifications", "/org/freedesktop/Notifications")
MPRIS = "org.mpris.MediaPlayer2.dawnlark"
ENTRIES = 40000


def cached_rows(store):
    """Rows committed to the tag store: none while the first fill still runs (a fill
    that has spilled its transaction into the file holds it locked)."""
    if not os.path.exists(store):
        return 0
    try:
        with sqlite3.connect(f"file:{store}?mode=ro", uri=True, timeout=5) as db:
            return db.execute("SELECT count(*) FROM tags").fetchone()[0]
    except sqlite3.OperationalError as e:
        if "locked" in str(e):
            return 0
        raise


def has_owner(desk, name):
    r = subprocess.run(["gdbus", "call", "--session", "-d", "org.freedesktop.DBus", "-o",
                        "/org/freedesktop/DBus", "-m", "org.freedesktop.DBus.NameHasOwner", name],
                       env=desk.env, capture_output=True, text=True, timeout=10)
    return r.stdout.strip() == "(true,)"


class QuitSignals(unittest.TestCase):
    def test_each_signal_saves_the_tag_cache_of_a_fill_under_way(self):
        with harness.Desktop("quit-cache") as desk:
            desktop(desk, sound=False)
            # One tagged file under many names: a list that takes seconds to fill, as
            # each name's ID3v2 tag is parsed (an ID3v1 block alone is read at once).
            wav = tone(desk.path("t.wav"), [(0.2, 440)], 0.3)
            mp3 = desk.path("t.mp3")
            subprocess.run(["lame", "--quiet", "--tt", "Song", "--ta", "Band", "--add-id3v2",
                            wav, mp3], check=True, timeout=30)
            music = desk.path("music")
            os.makedirs(music)
            paths = []
            for i in range(ENTRIES):
                path = os.path.join(music, f"{i:05d}.mp3")
                os.link(mp3, path)
                paths.append(path)
            app = desk.install_app(auto_ini(), paths)
            cache = os.path.join(desk.home, ".cache", "dawnlark", "tags.sqlite")
            env = dict(desk.env, DAWNLARK_AUDIO_SINK="fakesink")
            for sig in (signal.SIGTERM, signal.SIGINT, signal.SIGHUP):
                with self.subTest(sig.name):
                    if os.path.exists(cache):
                        os.remove(cache)
                    proc = desk.spawn(f"Pebbleplay-{sig.name}", [os.path.join(app, "Pebbleplay")],
                                      env=env, cwd=app)
                    Player(desk).main()
                    self.assertEqual(cached_rows(cache), 0, "the fill ended before the signal")
                    os.kill(proc.pid, sig)
                    self.assertEqual(proc.wait(30), 0, desk.log(f"Pebbleplay-{sig.name}")[-800:])
                    self.assertGreater(cached_rows(cache), 0)
                    self.assertFalse(has_owner(desk, MPRIS))

    def test_sigterm_during_an_alarm_closes_its_notification(self):
        with harness.Desktop("quit-alarm") as desk:
            desktop(desk, sound=False)
            desk.start_mock("notification_daemon", system=False,
                            parameters={"capabilities": "body actions"})
            track = tone(desk.path("morning.wav"), [(120, 440)], 0.3)
            app = desk.install_app(auto_ini(alarm_settings(time.time(), short=5)), [track])
            proc = desk.spawn("Pebbleplay", [os.path.join(app, "Pebbleplay"), "-auto"],
                              env=dict(desk.env, DAWNLARK_AUDIO_SINK="fakesink sync=true"),
                              cwd=app)

            def calls(method):
                return [a for m, a in desk.mock_calls(False, *NOTIFY) if m == method]
            desk.wait_for(lambda: calls("Notify"), 20, "the alarm's notification")
            self.assertTrue(has_owner(desk, MPRIS))
            os.kill(proc.pid, signal.SIGTERM)
            self.assertEqual(proc.wait(30), 0, desk.log("Pebbleplay")[-800:])
            self.assertEqual(calls("CloseNotification"), [[1]])
            self.assertFalse(has_owner(desk, MPRIS))


if __name__ == "__main__":
    unittest.main()
