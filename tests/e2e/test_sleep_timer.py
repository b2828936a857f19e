"""The sleep timer set by hand: while music plays, the user opens the Auto Close
page (by the main window's Auto Close button, or by its right-click menu), sets a
count-down of 0 minutes with 1 second of notice and "Hibernate", ticks "Allows
auto" and presses OK. The power-off dialog opens a second later; when its notice
has run out the player hibernates the machine through logind, if logind allows
it, or else only stops playback, and ends either way."""

import configparser
import os
import time
import unittest

import harness
from player_desk import Player, auto_ini, desktop, logind_calls, report, shot_path, tone

POWER_CALLS = {"PowerOff", "Reboot", "Suspend", "Hibernate", "HybridSleep",
               "SuspendThenHibernate"}
PLAY_BUTTON = (33, 40)
ACLOSE_BUTTON = (234, 16)
PAGE = "Panel2"


def read_ini(path):
    ini = configparser.ConfigParser(interpolation=None)
    ini.read(path, encoding="latin-1")
    return ini


class SleepTimer(unittest.TestCase):
    def run_sleep_timer(self, name, can_hibernate, open_page):
        with harness.Desktop(name) as desk:
            desktop(desk, logind={"CanHibernate": can_hibernate})
            track = tone(desk.path("evening.wav"), [(60, 440)], 0.5)
            app = desk.install_app(auto_ini(auto2={"mode": "0", "rb": "rb1", "time": "12:00:00",
                                                   "count": "30", "not": "30"}), [track])
            recording = desk.path("sleep.wav")
            parec = desk.start_recording(recording)
            proc = desk.spawn("Pebbleplay", [os.path.join(app, "Pebbleplay")], cwd=app)
            player = Player(desk)
            player.click(player.main(), *PLAY_BUTTON)
            player.wait_title("1. evening", 10)

            open_page(player)
            page = player.list_window()
            time.sleep(0.3)
            desk.grab(shot_path(f"{name}-list-autoclose-tab.png"), page)
            player.click_control(page, PAGE, "RadioButton2", at=(8, 10))
            player.set_field(page, PAGE, "suiEdit1", "0")
            player.set_field(page, PAGE, "Edit1", "1")
            player.choose(page, PAGE, "sdbox2", 1)
            player.click_control(page, PAGE, "CheckBox1", at=(8, 10))
            desk.grab(shot_path(f"{name}-list-autoclose-set.png"), page)
            self.assertTrue(desk.alive(proc))
            pressed = time.time()
            player.click_control(page, PAGE, "SpeedButton3")

            dialog = desk.wait_for(
                lambda: desk.xdotool("search", "--onlyvisible", "--name", "^Auto Hibernate"), 5,
                "the power-off dialog").split()[0]
            opened = time.time()
            desk.grab(shot_path(f"{name}-dialog.png"), dialog)
            auto2 = read_ini(os.path.join(app, "auto.ini"))["auto2"]
            self.assertEqual(dict(auto2), {"mode": "1", "rb": "rb2", "time": "12:00:00",
                                           "count": "0", "not": "1"})
            proc.wait(6)
            ended = time.time()
            report(name, f"the dialog opened {opened - pressed:.2f} s after OK; the player ended "
                         f"{ended - opened:.2f} s after that (exit status {proc.returncode})")
            self.assertEqual(proc.returncode, 0, desk.log("Pebbleplay")[-2000:])
            self.assertGreater(opened - pressed, 0.8, "the count-down of 0 ends on the first tick")
            self.assertLess(opened - pressed, 2.5)
            self.assertGreater(ended - opened, 1.0)
            self.assertLess(ended - opened, 3.5)
            time.sleep(1.0)
            desk.stop_recording(parec)

            rec = harness.Recording(recording)
            self.assertGreater(rec.rms(pressed - parec.started_at - 1, pressed - parec.started_at),
                               0.2, "the music played until OK")
            self.assertLess(rec.rms(ended - parec.started_at + 0.3, ended - parec.started_at + 0.8),
                            0.001)
            calls = logind_calls(desk)
            report(name, "logind was called with " + ", ".join(f"{m}{tuple(a)}" for m, a in calls))
            self.assertIn("CanHibernate", [m for m, _ in calls])
            return [(m, args) for m, args in calls if m in POWER_CALLS]

    def test_hibernates_when_logind_allows_it(self):
        def by_button(player):
            player.click(player.main(), *ACLOSE_BUTTON)
        calls = self.run_sleep_timer("sleep-timer-yes", "yes", by_button)
        self.assertEqual(calls, [("Hibernate", [False])])

    def test_only_stops_and_ends_when_logind_refuses(self):
        def by_menu(player):
            player.tools_menu(1)  # Auto Close Settings(C)
        calls = self.run_sleep_timer("sleep-timer-no", "no", by_menu)
        self.assertEqual(calls, [])


if __name__ == "__main__":
    unittest.main()
