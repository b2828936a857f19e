"""The real player and the session's QT_QPA_PLATFORM: "wayland" there, with an X
display, still gives the player's X11 window; with no X display at all the player
says why and ends with status 1, and an alarm still plays without a window."""

import os
import unittest

import harness
from player_desk import Player, auto_ini, desktop

WAYLAND = {"QT_QPA_PLATFORM": "wayland", "WAYLAND_DISPLAY": "wayland-0"}


class Platform(unittest.TestCase):
    def test_wayland_in_the_session_still_opens_the_x11_window(self):
        with harness.Desktop("platform-x") as desk:
            desktop(desk, sound=False)
            app = desk.install_app(auto_ini())
            proc = desk.spawn("Pebbleplay", [os.path.join(app, "Pebbleplay")],
                              env=dict(desk.env, **WAYLAND), cwd=app)
            Player(desk).main()
            self.assertTrue(desk.alive(proc), desk.log("Pebbleplay")[-800:])
            desk.stop(proc)

    def test_without_an_x_display_it_says_so_and_an_alarm_plays_without_a_window(self):
        with harness.Desktop("platform-none") as desk:
            desk.start_bus("session")
            app = desk.install_app(auto_ini())
            env = dict(desk.env, DAWNLARK_AUDIO_SINK="fakesink", **WAYLAND)
            for what, extra in (("wayland", {}), ("unset", {"QT_QPA_PLATFORM": ""}),
                                ("xcb, display gone", {"QT_QPA_PLATFORM": "xcb",
                                                       "DISPLAY": ":97"})):
                with self.subTest(what):
                    name = "Pebbleplay-" + what.split(",")[0]
                    proc = desk.spawn(name, [os.path.join(app, "Pebbleplay")],
                                      env=dict(env, **extra), cwd=app)
                    proc.wait(20)
                    log = desk.log(name)
                    self.assertEqual(proc.returncode, 1, log[-800:])
                    self.assertIn("Pebbleplay needs an X display", log)
                    self.assertIn("xwayland", log)
                    self.assertNotIn("qt.qpa", log)
            self.assertFalse(os.path.exists(os.path.join(app, "list.ini")))

            alarm = desk.spawn("alarm", [os.path.join(app, "Pebbleplay"), "-auto"], env=env,
                               cwd=app)
            desk.wait_for(lambda: "the alarm plays without a window" in desk.log("alarm"), 15,
                          "the alarm's start without a display")
            self.assertTrue(desk.alive(alarm), desk.log("alarm")[-800:])
            desk.stop(alarm)


if __name__ == "__main__":
    unittest.main()
