"""A new alarm set on the Auto Play page reaches the wake service: the user opens
the page from the main window's menu, types a new time and presses OK; the
player writes auto.ini and restarts dawnlark.service through the user manager
(StopUnit, then StartUnit). The test is that user manager for the real Dawnlark:
it stops the running service on StopUnit and starts a new one on StartUnit, and
the new one starts the player with -auto 5 s after the new time, which hands the
alarm to the player that runs."""

import configparser
import os
import signal
import time
import unittest

import harness
from player_desk import (Player, alarm_settings, auto_ini, clock, desktop, next_whole_second,
                         report, shot_path, systemd_calls, tone)

PAGE = "Panel1"
UNIT_CALLS = ("StopUnit", "StartUnit")


class Settings(unittest.TestCase):
    def test_auto_play_ok_restarts_the_service_which_arms_the_new_time(self):
        with harness.Desktop("settings") as desk:
            desktop(desk, sound=False)
            track = tone(desk.path("wake.wav"), [(30, 440)], 0.5)
            old_due = time.time() + 3600
            app = desk.install_app(auto_ini(alarm_settings(old_due, along=1)), [track])
            sock = desk.notify_socket()
            first_service = desk.start_service(app, "Dawnlark-1")

            proc = desk.spawn("Pebbleplay", [os.path.join(app, "Pebbleplay")], cwd=app)
            player = Player(desk)
            player.main()
            player.tools_menu(0)  # Auto Play Settings(P)
            page = player.list_window()
            time.sleep(0.3)
            desk.grab(shot_path("list-autoplay-tab.png"), page)

            # The new alarm lies beyond the typing and the restart (at least 2 s).
            new_due = next_whole_second(time.time() + 12)
            player.click_control(page, PAGE, "DateTimePicker1", at=(10, 10))
            player.keys("Home", "shift+Right", "shift+Right")  # the hours, then on by itself
            player.type(clock(new_due).replace(":", ""))
            player.set_field(page, PAGE, "et4", "12")  # Snooze: 12 mins
            desk.grab(shot_path("list-autoplay-set.png"), page)
            pressed = time.time()
            player.click_control(page, PAGE, "SpeedButton1")

            # The user manager's side of the restart.
            desk.wait_for(lambda: "StopUnit" in [m for m, _ in systemd_calls(desk)], 10,
                          "StopUnit from the player")
            os.kill(first_service.pid, signal.SIGTERM)
            desk.wait_notify(sock, "STOPPING=1", 5, first_service, "the wake service (Dawnlark-1)")
            first_service.wait(5)
            self.assertEqual(first_service.returncode, 0, desk.log("Dawnlark-1"))
            desk.wait_for(lambda: "StartUnit" in [m for m, _ in systemd_calls(desk)], 10,
                          "StartUnit from the player")
            desk.start_service(app, "Dawnlark-2")
            desk.wait_for(lambda: page not in player.windows(), 10,
                          "the playlist window to close after the restart")
            took = time.time() - pressed
            report("settings", f"the Auto Play OK took {took:.2f} s with the restart of the "
                               "service")
            self.assertGreater(took, 2.0, "a second after the stop and after the start")

            calls = [(m, args) for m, args in systemd_calls(desk) if m in UNIT_CALLS]
            self.assertEqual(calls, [("StopUnit", ["dawnlark.service", "replace"]),
                                     ("StartUnit", ["dawnlark.service", "replace"])])
            ini = configparser.ConfigParser(interpolation=None)
            ini.read(os.path.join(app, "auto.ini"), encoding="latin-1")
            self.assertEqual(ini["auto"]["time"], clock(new_due))
            self.assertEqual(list(ini["auto"]), ["time", "w0", "w1", "w2", "w3", "w4", "w5", "w6",
                                                 "w7", "along", "short", "off", "offt", "vol1",
                                                 "volt", "mode", "snooze"])
            self.assertEqual(ini["auto"]["snooze"], "12")

            # The new service has armed the new time. Its "Pebbleplay -auto" hands the
            # alarm to the user's player, which starts the run half a second later.
            player.wait_title("1. wake", new_due - time.time() + 12)
            delay = time.time() - new_due
            report("settings", f"the alarm of the restarted service began in the user's player "
                               f"{delay:.2f} s after the new time {clock(new_due)}")
            self.assertGreaterEqual(delay, 5.4)
            self.assertLess(delay, 7.5)
            self.assertTrue(desk.alive(proc), "the user's player runs the alarm")
            self.assertEqual([pid for pid, argv in desk.processes_under(app)
                              if os.path.basename(argv[0]) == "Pebbleplay"], [proc.pid])


if __name__ == "__main__":
    unittest.main()
