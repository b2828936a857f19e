"""Playback by hand with real clicks on the main window: Play, Pause and Pause
again, a click on the position bar, a click on the volume slider, Next and Stop.
The sound server's recording hears each of them (the first track is 440 Hz for
10 s and then 880 Hz, so a seek into its second half changes the pitch; the
second track is 300 Hz at half the amplitude), and the status digit and the time
display follow on the screen. Then the playlist window, both window modes, and
Exit."""

import os
import time
import unittest

import harness
from player_desk import NO_TRACK, Player, auto_ini, desktop, gain, report, shot_path, sine_rms, tone

# Where to click, relative to the main window in normal mode.
PLAY, PAUSE, STOP, NEXT = (33, 40), (53, 40), (73, 41), (93, 43)
VOL_LEFT, VOL_WIDTH, BAR_LEFT, BAR_WIDTH, SLIDERS_Y = 145, 59, 219, 113, 52
MORE_INFO, SWITCH_MODE = (293, 16), (306, 16)
FACE = (60, 8)  # the name on the face, where no control lies
CLOSE_NORMAL, CLOSE_SMALL = (326, 16), (326, 12)
# The displays.
STATUS_DIGIT = (144, 13, 8, 13)
TIME_DISPLAY = (156, 11, 46, 17)

AMPLITUDE = 0.5


class Playback(unittest.TestCase):
    def test_clicks_on_the_main_window_change_what_is_heard_and_shown(self):
        with harness.Desktop("playback") as desk:
            self.desk = desk
            self.start_the_player()
            shots, actions = self.click_through_the_transport()
            self.check_the_displays(shots)
            self.drag_the_face()
            self.open_the_list_then_the_small_mode_and_exit()
            desk.stop_recording(self.parec)
            self.check_what_was_heard(harness.Recording(self.recording), actions)

    def start_the_player(self):
        desk = self.desk
        desktop(desk)
        first = tone(desk.path("rising.wav"), [(10, 440), (20, 880)], AMPLITUDE)
        second = tone(desk.path("low.wav"), [(30, 300)], AMPLITUDE / 2)
        app = desk.install_app(auto_ini(), [first, second])
        self.recording = desk.path("playback.wav")
        self.parec = desk.start_recording(self.recording)
        self.proc = desk.spawn("Pebbleplay", [os.path.join(app, "Pebbleplay")], cwd=app)
        self.player = Player(desk)
        self.main = self.player.main()
        time.sleep(0.5)

    def click_through_the_transport(self):
        """Play, Pause, Pause again, the bar, the volume, Next and Stop. Returns the
        displays seen on the way and when each click was made on the recording's clock."""
        desk, player, main = self.desk, self.player, self.main
        shots = {}

        def look(name):
            image = desk.grab(shot_path(f"main-{name}.png"), main)
            shots[name] = (image.crop(*STATUS_DIGIT), image.crop(*TIME_DISPLAY))
            return shots[name]

        look("stopped")
        actions = {}

        def act(name, where, settle=2.5):
            actions[name] = time.time() - self.parec.started_at
            player.click(main, *where)
            time.sleep(settle)

        act("play", PLAY, 0)
        player.wait_title("1. rising", 5)
        time.sleep(2.2)
        look("playing")
        time.sleep(1.1)
        look("playing-later")
        act("pause", PAUSE, 1.3)
        look("paused")
        time.sleep(1.1)
        look("paused-later")
        act("resume", PAUSE, 1.3)
        look("resumed")
        time.sleep(1.0)
        act("seek", (BAR_LEFT + BAR_WIDTH // 2, SLIDERS_Y))
        act("volume", (VOL_LEFT + 15, SLIDERS_Y))
        act("next", NEXT, 0)
        player.wait_title("2. low", 5)
        time.sleep(2.5)
        act("stop", STOP, 1.5)
        look("stopped-again")
        self.assertEqual(player.title(), NO_TRACK)
        return shots, actions

    def check_the_displays(self, shots):
        # The digit: 3 stopped, 1 playing, 2 paused; the time runs only while playing.
        self.assertNotEqual(shots["playing"][0], shots["stopped"][0])
        self.assertNotEqual(shots["paused"][0], shots["playing"][0])
        self.assertNotEqual(shots["paused"][0], shots["stopped"][0])
        self.assertEqual(shots["resumed"][0], shots["playing"][0])
        self.assertEqual(shots["stopped-again"][0], shots["stopped"][0])
        self.assertNotEqual(shots["playing"][1], shots["stopped"][1])
        self.assertNotEqual(shots["playing-later"][1], shots["playing"][1])
        self.assertEqual(shots["paused-later"][1], shots["paused"][1])
        self.assertEqual(shots["stopped-again"][1], shots["stopped"][1], "back at 00:00")

    def drag_the_face(self):
        """The face drags the window through the window manager."""
        player, main = self.player, self.main
        x0, y0, _, _ = player.windows()[main]
        player.press(main, *FACE, [(FACE[0] + 40, FACE[1] + 20), (FACE[0] + 100, FACE[1] + 60)])
        self.desk.wait_for(lambda: player.windows()[main][:2] == (x0 + 100, y0 + 60), 5,
                           f"the main window dragged from {x0},{y0} by 100,60 "
                           f"(now at {player.windows()[main][:2]})")

    def open_the_list_then_the_small_mode_and_exit(self):
        """The playlist window on its list tab, then the small mode, on top, then Exit."""
        desk, player, main = self.desk, self.player, self.main
        player.click(main, *MORE_INFO)
        time.sleep(0.5)
        desk.grab(shot_path("list-playlist-tab.png"), player.list_window())
        player.click(main, *SWITCH_MODE)
        small = desk.wait_for(lambda: [w for w, g in player.windows().items()
                                       if g[2:] == (340, 30)], 5, "the small mode")[0]
        self.assertEqual(player.windows()[small][:2], (1280 - 490, 0))
        desk.wait_for(lambda: "_NET_WM_STATE_ABOVE" in player.wm_state(small), 5,
                      "the small window to stay on top")
        time.sleep(0.5)
        desk.grab(shot_path("main-small.png"), small)
        player.click(small, *CLOSE_SMALL)
        self.proc.wait(10)
        self.assertEqual(self.proc.returncode, 0, desk.log("Pebbleplay")[-2000:])

    def check_what_was_heard(self, rec, a):
        """Loudness and pitch between the clicks `a` (seconds into the recording)."""
        full = sine_rms(AMPLITUDE) * gain(200)

        def span(start, end, margin=0.7):
            return a[start] + margin, a[end] - 0.1

        measured = {
            "playing": rec.rms(*span("play", "pause", 1.0)),
            "paused": rec.rms(*span("pause", "resume")),
            "resumed": rec.rms(*span("resume", "seek")),
            "after the seek": rec.rms(*span("seek", "volume")),
            "after the volume click": rec.rms(*span("volume", "next")),
            "next track": rec.rms(*span("next", "stop", 1.0)),
            "stopped": rec.rms(a["stop"] + 0.5, rec.duration),
        }
        pitch = {
            "playing": rec.frequency(*span("play", "pause", 1.0)),
            "resumed": rec.frequency(*span("resume", "seek")),
            "after the seek": rec.frequency(*span("seek", "volume")),
            "after the volume click": rec.frequency(*span("volume", "next")),
            "next track": rec.frequency(*span("next", "stop", 1.0)),
        }
        for what, level in measured.items():
            hz = f", {pitch[what]:.0f} Hz" if what in pitch else ""
            report("playback", f"{what}: RMS {level:.4f}{hz}")
        self.assertAlmostEqual(measured["playing"] / full, 1.0, delta=0.05)
        self.assertLess(measured["paused"], 0.001, "a paused player is silent")
        self.assertAlmostEqual(measured["resumed"] / full, 1.0, delta=0.05)
        self.assertAlmostEqual(pitch["playing"], 440, delta=5)
        self.assertAlmostEqual(pitch["resumed"], 440, delta=5)
        self.assertAlmostEqual(pitch["after the seek"], 880, delta=8,
                               msg="the click on the bar's middle seeks into the 880-Hz half")
        self.assertAlmostEqual(measured["after the seek"] / full, 1.0, delta=0.05)
        # The volume click near the slider's left end: much quieter, not silent.
        quieter = measured["after the volume click"] / full
        report("playback", f"the volume click left {quieter:.3f} of the loudness "
                           f"(level {round(quieter * 200)})")
        self.assertGreater(quieter, 0.05)
        self.assertLess(quieter, 0.5)
        self.assertAlmostEqual(pitch["after the volume click"], 880, delta=8)
        # Next plays the second track at the same volume: half the amplitude.
        self.assertAlmostEqual(pitch["next track"], 300, delta=5)
        self.assertAlmostEqual(measured["next track"] / measured["after the volume click"],
                               0.5, delta=0.03)
        self.assertLess(measured["stopped"], 0.001)

if __name__ == "__main__":
    unittest.main()
