"""The player as the desktop sees it: playerctl, a real MPRIS client, drives it
over the session bus; a second start hands its files, or its alarm, to the player
that runs; keys and the mouse wheel reach it through the X server. The sound
server's recording hears each change, and the window shows it."""

import os
import subprocess
import threading
import time
import unittest

import harness
from player_desk import (NO_TRACK, Player, alarm_settings, auto_ini, desktop, gain,
                         logind_calls, next_whole_second, pid_gone, report, shot_path, sine_rms,
                         tone)

BUS_NAME = "org.mpris.MediaPlayer2.dawnlark"
AMPLITUDE = 0.5
FULL = sine_rms(AMPLITUDE) * gain(200)
# Where to click, relative to the main window in normal mode.
FACE = (60, 8)
MORE_INFO = (293, 16)
LOOP_BUTTON = (206, 11, 9, 10)
SHUFFLE_BUTTON = (216, 11, 9, 10)
# The playlist's rows, relative to the playlist window.
LIST_ROW = lambda i: (60, 56 + 3 + 8 + 16 * i)  # noqa: E731


def playerctl(desk, *args, check=True):
    r = subprocess.run(["playerctl", "-p", "dawnlark", *map(str, args)], env=desk.env,
                       capture_output=True, text=True, timeout=15)
    if check and r.returncode != 0:
        raise AssertionError(f"playerctl {' '.join(map(str, args))} failed: {r.stderr.strip()}")
    return r.stdout.strip()


def read_ini(path):
    with open(path, encoding="latin-1") as f:
        return f.read()


def list_ini(app):
    with open(os.path.join(app, "list.ini"), "rb") as f:
        return [os.fsdecode(line) for line in f.read().split(b"\r\n") if line]


def players(desk, app):
    return [pid for pid, argv in desk.processes_under(app)
            if os.path.basename(argv[0]) == "Pebbleplay" and not pid_gone(pid)]


class Session:
    """One player on the test desktop with a recording of what it plays."""

    def __init__(self, desk, app, recording_name):
        self.desk, self.app = desk, app
        self.recording = desk.path(recording_name)
        self.parec = desk.start_recording(self.recording)
        self.marks = {}

    def start(self, *args, cwd=None):
        proc = self.desk.spawn("Pebbleplay", [os.path.join(self.app, "Pebbleplay"), *args],
                               cwd=cwd or self.app)
        self.desk.wait_for(lambda: self.desk._has_name(BUS_NAME, False), 15,
                           f"the player's name {BUS_NAME} on the session bus")
        return proc

    def mark(self, name):
        self.marks[name] = time.time() - self.parec.started_at

    def finish(self):
        self.desk.stop_recording(self.parec)
        return harness.Recording(self.recording)


def two_tracks(desk, recording_name):
    """A started player whose list is "rising" (440 Hz for 8 s, then 880 Hz) and
    "low" (300 Hz), recorded: (session, player, main window)."""
    desktop(desk)
    rising = tone(desk.path("rising.wav"), [(8, 440), (22, 880)], AMPLITUDE)
    low = tone(desk.path("low.wav"), [(30, 300)], AMPLITUDE)
    s = Session(desk, desk.install_app(auto_ini(), [rising, low]), recording_name)
    s.tracks = [rising, low]
    s.start()
    player = Player(desk)
    return s, player, player.main()


class Desktop(unittest.TestCase):
    def test_playerctl_controls_what_is_heard_and_shown(self):
        with harness.Desktop("mpris") as desk:
            s, player, main = two_tracks(desk, "mpris.wav")
            rising = s.tracks[0]
            self.assertEqual(playerctl(desk, "status"), "Stopped")

            def act(name, *command, title=None, settle=2.0):
                s.mark(name)
                playerctl(desk, *command)
                if title:
                    player.wait_title(title, 5)
                time.sleep(settle)

            act("play", "play", title="1. rising")
            self.assertEqual(playerctl(desk, "status"), "Playing")
            act("pause", "pause", settle=1.2)
            self.assertEqual(playerctl(desk, "status"), "Paused")
            act("resume", "play", settle=1.5)
            act("position", "position", 10)
            self.assertAlmostEqual(float(playerctl(desk, "position")), 12, delta=1.0)
            act("volume", "volume", 0.5)
            self.assertEqual(playerctl(desk, "volume"), "0.500000")
            act("next", "next", title="2. low")
            act("previous", "previous", title="1. rising", settle=1.5)

            before = desk.grab(shot_path("mpris-modes-off.png"), main)
            playerctl(desk, "loop", "Playlist")
            playerctl(desk, "shuffle", "On")
            time.sleep(0.5)
            after = desk.grab(shot_path("mpris-modes-on.png"), main)
            self.assertEqual((playerctl(desk, "loop"), playerctl(desk, "shuffle")),
                             ("Playlist", "On"))
            settings = read_ini(os.path.join(s.app, "auto.ini"))
            self.assertIn("loop=1", settings)
            self.assertIn("rando=1", settings)
            for box in (LOOP_BUTTON, SHUFFLE_BUTTON):
                self.assertNotEqual(after.crop(*box), before.crop(*box),
                                    f"the play-mode button at {box[:2]} is lit")
            # Track repeat is none of the player's modes: refused, and nothing changes.
            r = subprocess.run(["playerctl", "-p", "dawnlark", "loop", "Track"], env=desk.env,
                               capture_output=True, text=True, timeout=15)
            self.assertNotEqual(r.returncode, 0)
            self.assertIn("NotSupported", r.stderr)
            self.assertEqual(playerctl(desk, "loop"), "Playlist")
            playerctl(desk, "shuffle", "Off")

            meta = playerctl(desk, "metadata", "--format",
                             "{{xesam:title}}|{{xesam:url}}|{{mpris:length}}|{{mpris:trackid}}")
            title, url, length, track = meta.split("|")
            self.assertEqual((title, url, length), ("rising", "file://" + rising, "30000000"))
            self.assertTrue(track.strip("'").startswith("/org/dawnlark/Player/Track/"), track)

            act("stop", "stop", title=NO_TRACK, settle=1.0)
            self.assertEqual(playerctl(desk, "status"), "Stopped")

            # The player moves on by itself: a follower sees the next title.
            follow = subprocess.Popen(["playerctl", "-p", "dawnlark", "metadata", "--follow",
                                       "--format", "{{xesam:title}}"], env=desk.env,
                                      stdout=subprocess.PIPE, text=True)
            seen = []
            reader = threading.Thread(target=lambda: seen.extend(follow.stdout), daemon=True)
            reader.start()
            try:
                playerctl(desk, "next")  # from the first entry to the second
                player.wait_title("2. low", 5)
                time.sleep(0.5)
                playerctl(desk, "position", 28.5)
                player.wait_title("1. rising", 6)  # continuous play: round to the first
                time.sleep(0.7)
            finally:
                follow.terminate()
                follow.wait(5)
                reader.join(5)
            titles = [t.strip() for t in seen if t.strip()]
            report("mpris", f"metadata --follow saw {titles}")
            self.assertIn("low", titles)
            self.assertEqual(titles[-1], "rising")
            self.assertLess(titles.index("low"), len(titles) - 1)
            playerctl(desk, "stop")
            time.sleep(0.5)
            rec = s.finish()

            m = s.marks

            def span(a, b, margin=0.6):
                return m[a] + margin, m[b] - 0.1

            heard = {
                "playing": (rec.rms(*span("play", "pause")), rec.frequency(*span("play", "pause"))),
                "paused": (rec.rms(*span("pause", "resume")), None),
                "resumed": (rec.rms(*span("resume", "position")),
                            rec.frequency(*span("resume", "position"))),
                "after position 10": (rec.rms(*span("position", "volume")),
                                      rec.frequency(*span("position", "volume"))),
                "after volume 0.5": (rec.rms(*span("volume", "next")),
                                     rec.frequency(*span("volume", "next"))),
                "next": (rec.rms(*span("next", "previous")), rec.frequency(*span("next", "previous"))),
                "previous": (rec.rms(m["previous"] + 0.6, m["previous"] + 1.4),
                             rec.frequency(m["previous"] + 0.6, m["previous"] + 1.4)),
                "stopped": (rec.rms(m["stop"] + 0.5, m["stop"] + 1.0), None),
            }
            for what, (level, hz) in heard.items():
                report("mpris", f"{what}: RMS {level:.4f}" + (f", {hz:.0f} Hz" if hz else ""))
            self.assertAlmostEqual(heard["playing"][0] / FULL, 1.0, delta=0.05)
            self.assertAlmostEqual(heard["playing"][1], 440, delta=5)
            self.assertLess(heard["paused"][0], 0.001)
            self.assertAlmostEqual(heard["resumed"][1], 440, delta=5)
            self.assertAlmostEqual(heard["after position 10"][1], 880, delta=8)
            self.assertAlmostEqual(heard["after position 10"][0] / FULL, 1.0, delta=0.05)
            self.assertAlmostEqual(heard["after volume 0.5"][0] / FULL, 0.5, delta=0.03)
            self.assertAlmostEqual(heard["next"][1], 300, delta=5)
            self.assertAlmostEqual(heard["previous"][1], 440, delta=5)
            self.assertLess(heard["stopped"][0], 0.001)

    def test_a_second_start_hands_its_file_to_the_running_player(self):
        with harness.Desktop("second-start") as desk:
            desktop(desk)
            first = tone(desk.path("first.wav"), [(30, 440)], AMPLITUDE)
            tone(desk.path("second track.wav"), [(30, 300)], AMPLITUDE)
            app = desk.install_app(auto_ini(), [first])
            s = Session(desk, app, "second.wav")
            proc = s.start()
            player = Player(desk)
            main = player.main()
            playerctl(desk, "play")
            player.wait_title("1. first", 5)
            time.sleep(1.5)

            # From the folder of the file, by a relative path, as a file manager does.
            s.mark("second start")
            begun = time.monotonic()
            second = subprocess.run([os.path.join(app, "Pebbleplay"), "second track.wav"],
                                    env=desk.env, cwd=desk.root, capture_output=True,
                                    timeout=30)
            took = time.monotonic() - begun
            report("second-start", f"the second start ended after {took * 1000:.0f} ms "
                                   f"with status {second.returncode}")
            self.assertEqual(second.returncode, 0, second.stderr[-1000:])
            self.assertLess(took, 1.0)
            player.wait_title("2. second track", 5)
            time.sleep(2)
            self.assertEqual(players(desk, app), [proc.pid])
            self.assertEqual(list(player.windows()), [main], "one window, the first player's")
            self.assertEqual(list_ini(app), [first, desk.path("second track.wav")])

            # Without files a second start brings the running window back.
            desk.xdotool("windowminimize", "--sync", main)
            desk.wait_for(lambda: main not in player.windows(), 5, "the window minimized")
            third = subprocess.run([os.path.join(app, "Pebbleplay")], env=desk.env, cwd=desk.root,
                                   capture_output=True, timeout=30)
            self.assertEqual(third.returncode, 0, third.stderr[-1000:])
            player.main(timeout=5)
            self.assertEqual(players(desk, app), [proc.pid])
            rec = s.finish()
            m = s.marks["second start"]
            self.assertAlmostEqual(rec.frequency(m - 1.0, m - 0.1), 440, delta=5)
            self.assertAlmostEqual(rec.frequency(m + took + 0.8, m + took + 2.0), 300, delta=5)
            self.assertAlmostEqual(rec.rms(m + took + 0.8, m + took + 2.0) / FULL, 1.0, delta=0.05)

    def test_an_alarm_due_while_the_player_plays_runs_in_that_player(self):
        with harness.Desktop("alarm-handover") as desk:
            desktop(desk)
            by_hand = tone(desk.path("by hand.wav"), [(60, 880)], AMPLITUDE)
            morning = tone(desk.path("morning.wav"), [(60, 440)], AMPLITUDE)
            due = next_whole_second(time.time() + 3)
            # A fade over one minute to full (steps of 33 every 10 s), then the power
            # action after the count-down of 0 minutes and a 12-s warning.
            app = desk.install_app(auto_ini(alarm_settings(due, short=0, off=1, offt=12, mode=0,
                                                           volt=1, vol1=200)), [morning])
            s = Session(desk, app, "alarm-handover.wav")
            proc = s.start(by_hand)
            player = Player(desk)
            player.wait_title("2. by hand", 5)
            service = desk.start_service(app)
            # The service starts "Pebbleplay -auto" 5 s after the alarm; it hands over.
            player.wait_title("1. morning", due - time.time() + 15)
            s.mark("alarm")
            self.assertEqual(players(desk, app), [proc.pid], "one player, the one that ran")
            report("alarm-handover", f"the alarm started in the running player "
                                     f"{time.time() - due:.2f} s after its due time")
            dialog = desk.wait_for(
                lambda: desk.xdotool("search", "--onlyvisible", "--name", "^Auto Turn off"), 10,
                "the power-off dialog").split()[0]
            s.mark("dialog")
            desk.grab(shot_path("alarm-handover-dialog.png"), int(dialog))
            desk.wait_for(lambda: pid_gone(proc.pid), 20, "the player to end after the action")
            s.mark("ended")
            self.assertEqual([(m, a) for m, a in logind_calls(desk) if m == "PowerOff"],
                             [("PowerOff", [False])])
            self.assertTrue(desk.alive(service))
            time.sleep(0.5)
            rec = s.finish()

            m = s.marks
            before = rec.frequency(m["alarm"] - 3, m["alarm"] - 1.5)
            start = rec.rms(m["alarm"] + 0.2, m["alarm"] + 0.7)
            first_step = rec.rms(m["alarm"] + 9.5, m["alarm"] + 10.5)
            report("alarm-handover", f"before: {before:.0f} Hz; the alarm's first 0.5 s: RMS "
                                     f"{start:.4f}; at its first fade step: "
                                     f"{first_step / FULL:.3f} of full")
            self.assertAlmostEqual(before, 880, delta=8)
            self.assertLess(start, sine_rms(AMPLITUDE) * gain(5), "the fade starts from silence")
            self.assertAlmostEqual(first_step / (sine_rms(AMPLITUDE) * gain(33)), 1.0, delta=0.1)
            self.assertAlmostEqual(rec.frequency(m["alarm"] + 11, m["alarm"] + 12.5), 440, delta=5)
            self.assertLess(rec.rms(m["ended"] + 0.3, rec.duration), 0.001)

    def test_an_alarm_in_a_muted_quiet_player_is_heard_and_gives_them_back(self):
        with harness.Desktop("alarm-level") as desk:
            desktop(desk)
            by_hand = tone(desk.path("by hand.wav"), [(60, 880)], AMPLITUDE)
            morning = tone(desk.path("morning.wav"), [(60, 440)], AMPLITUDE)
            due = next_whole_second(time.time() + 4)
            app = desk.install_app(auto_ini(alarm_settings(due, short=5, volt=0)), [morning])
            s = Session(desk, app, "alarm-level.wav")
            s.start(by_hand)
            player = Player(desk)
            player.wait_title("2. by hand", 5)
            playerctl(desk, "volume", 0.3)
            main = player.main()
            desk.xdotool("windowactivate", "--sync", main)
            player.keys("shift+F9")  # Mute
            s.mark("muted")
            desk.start_service(app)
            player.wait_title("1. morning", due - time.time() + 15)
            s.mark("alarm")
            time.sleep(3)
            playerctl(desk, "stop")
            player.wait_title(NO_TRACK, 5)
            self.assertEqual(playerctl(desk, "volume"), "0.300000", "the user's volume is back")
            playerctl(desk, "play")
            player.wait_title("1. morning", 5)
            s.mark("played")
            time.sleep(2)
            rec = s.finish()

            m = s.marks
            muted = rec.rms(m["muted"] + 0.5, m["alarm"] - 1)
            alarm = rec.rms(m["alarm"] + 0.3, m["alarm"] + 2.0)
            after = rec.rms(m["played"] + 0.3, m["played"] + 1.8)
            report("alarm-level", f"muted at 0.3: RMS {muted:.4f}; the alarm: {alarm / FULL:.3f} "
                                  f"of full; played after it: RMS {after:.4f}")
            self.assertLess(muted, 0.001)
            self.assertAlmostEqual(alarm / FULL, 1.0, delta=0.05,
                                   msg="the alarm sounds at the start-up volume, unmuted")
            self.assertAlmostEqual(rec.frequency(m["alarm"] + 0.3, m["alarm"] + 2.0), 440, delta=5)
            self.assertLess(after, 0.001, "the user's mute is back")

    def test_each_mode_comes_back_where_it_was_put(self):
        with harness.Desktop("places") as desk:
            desktop(desk, sound=False)
            app = desk.install_app(auto_ini())
            start = lambda: desk.spawn("Pebbleplay", [os.path.join(app, "Pebbleplay")],  # noqa
                                       cwd=app)
            proc = start()
            player = Player(desk)
            main = player.main()
            desk.xdotool("windowmove", "--sync", main, 400, 300)
            normal = desk.wait_for(lambda: player.windows()[player.main()][:2] != (221, 131)
                                   and player.windows()[player.main()][:2], 5, "the move")
            # Switch Mode twice: the small place, then normal mode where the small one was.
            for size in ((340, 30), (340, 59)):
                main = player.main()
                desk.xdotool("windowactivate", "--sync", main)
                player.keys("w")
                desk.wait_for(lambda: any(g[2:] == size for g in player.windows().values()), 5,
                              f"the window at {size}")
            small = player.windows()[player.main()][:2]
            self.assertNotEqual(small, normal)
            time.sleep(1.0)  # the places are written a moment after the last change
            desk.stop(proc)
            with open(os.path.join(desk.env["XDG_STATE_HOME"], "dawnlark", "window.ini")) as f:
                kept = dict(line.strip().split("=", 1) for line in f if "=" in line)
            self.assertNotEqual(kept["normal"], kept["small"])

            # The next start, in normal mode, is where the user put the normal window.
            proc = start()
            desk.wait_for(lambda: player.windows().get(player.main(), (0, 0))[:2] == normal, 10,
                          f"the normal window back at {normal}")
            desk.xdotool("windowactivate", "--sync", player.main())
            player.keys("w")
            desk.wait_for(lambda: player.windows().get(player.main(), (0, 0))[:2] == small, 5,
                          f"the small window back at {small}")
            desk.stop(proc)

    def test_keys_and_the_wheel(self):
        with harness.Desktop("keys") as desk:
            s, player, main = two_tracks(desk, "keys.wav")
            desk.xdotool("windowactivate", "--sync", main)
            player.keys("ctrl+p")
            player.wait_title("1. rising", 5)
            time.sleep(1.5)

            def key(name, *keys, settle=1.5):
                s.mark(name)
                desk.xdotool("key", "--window", main, "--delay", "60", *keys)
                time.sleep(settle)

            key("space", "space")
            self.assertEqual(playerctl(desk, "status"), "Paused")
            key("space again", "space")
            self.assertEqual(playerctl(desk, "status"), "Playing")
            position = float(playerctl(desk, "position"))
            key("right", "Right", "Right")
            self.assertAlmostEqual(float(playerctl(desk, "position")), position + 11.5, delta=1.0)
            key("left", "Left", settle=1.0)
            self.assertAlmostEqual(float(playerctl(desk, "position")), position + 7.5, delta=1.0)

            s.mark("wheel")
            for _ in range(4):
                player.click(main, *FACE, button=5)  # wheel down: Volume Down
            time.sleep(1.0)
            self.assertEqual(playerctl(desk, "volume"), "0.900000")
            player.click(main, *FACE, button=4)
            self.assertEqual(playerctl(desk, "volume"), "0.925000")
            time.sleep(1.0)

            player.click(main, *MORE_INFO)
            listing = player.list_window()
            player.click(listing, *LIST_ROW(1))
            s.mark("enter")
            desk.xdotool("key", "--window", listing, "Return")
            player.wait_title("2. low", 5)
            time.sleep(1.5)
            rec = s.finish()

            # + and - as the menu names them, with and without Shift and on the keypad.
            desk.xdotool("windowactivate", "--sync", main)
            for keys, volume in ((["plus"], "0.950000"), (["KP_Subtract"], "0.925000"),
                                 (["equal", "equal"], "0.975000"), (["minus"], "0.950000"),
                                 (["KP_Add"], "0.975000")):
                desk.xdotool("key", "--window", main, "--delay", "60", *keys)
                desk.wait_for(lambda: playerctl(desk, "volume") == volume, 5,
                              f"the volume at {volume} after {keys}")

            m = s.marks
            self.assertLess(rec.rms(m["space"] + 0.5, m["space again"] - 0.1), 0.001)
            self.assertAlmostEqual(rec.frequency(m["space again"] + 0.5, m["right"] - 0.1), 440,
                                   delta=5)
            self.assertAlmostEqual(rec.frequency(m["right"] + 0.7, m["left"] - 0.1), 880, delta=8)
            self.assertAlmostEqual(rec.rms(m["wheel"] + 1.5, m["enter"] - 0.3) / FULL, 0.925,
                                   delta=0.03)
            self.assertAlmostEqual(rec.frequency(m["enter"] + 0.6, m["enter"] + 1.4), 300, delta=5)


if __name__ == "__main__":
    unittest.main()
