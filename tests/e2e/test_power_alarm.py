"""An alarm that ends in a power action: with a play time of 0 and "Auto" on, the
run hands its end to the Auto Close count-down, whose end opens the power-off
dialog on the display; when its 2 s of notice have run out the player stops
playback, asks logind to power off and ends. The service keeps running."""

import os
import time
import unittest

import harness
from player_desk import (Player, alarm_settings, auto_ini, desktop, logind_calls,
                         next_whole_second, pid_gone, report, shot_path, tone, wait_for_process)

POWER_CALLS = {"PowerOff", "Reboot", "Suspend", "Hibernate", "HybridSleep",
               "SuspendThenHibernate"}


class PowerAlarm(unittest.TestCase):
    def test_alarm_warns_on_screen_then_powers_off_and_ends(self):
        with harness.Desktop("power-alarm") as desk:
            desktop(desk)
            track = tone(desk.path("morning.wav"), [(60, 440)], 0.5)
            recording = desk.path("power.wav")
            parec = desk.start_recording(recording)
            due = next_whole_second(time.time() + 2)
            app = desk.install_app(
                auto_ini(alarm_settings(due, short=0, off=1, offt=2, mode=0, volt=0)), [track])
            service = desk.start_service(app)
            self.assertLess(time.time(), due - 0.3, "the service was ready before the alarm")

            pid = wait_for_process(desk, [os.path.join(app, "Pebbleplay"), "-auto"],
                                   due - time.time() + 15)
            started = desk.process_start_time(pid)
            report("power-alarm", f"the player started {started - due:.2f} s after the due time")

            player = Player(desk)
            dialog = desk.wait_for(
                lambda: desk.xdotool("search", "--onlyvisible", "--name", "^Auto Turn off"), 15,
                "the power-off dialog").split()[0]
            opened = time.time()
            report("power-alarm", f"the power-off dialog opened {opened - started:.2f} s after "
                                  "the player started")
            _, _, w, h = player.windows()[int(dialog)]
            self.assertEqual((w, h), (302, 63))
            self.assertEqual(player.shown_title(dialog), "Auto Turn off",
                             "the title bar names the action alone")
            self.assertNotIn("PowerOff", [m for m, _ in logind_calls(desk)],
                             "the dialog warns before anything is done")

            # The count-down runs on the display: within a second the line changes
            # while the buttons stay.
            first = desk.grab(shot_path("poweroff-dialog.png"), dialog)
            desk.screenshot(shot_path("poweroff-dialog-screen.png"))
            line = lambda image: image.crop(0, 0, 302, 28)  # noqa: E731
            second = desk.wait_for(
                lambda: (lambda g: g if line(g) != line(first) else None)(
                    desk.grab(shot_path("poweroff-dialog-later.png"), dialog)),
                1.5, "the dialog's count-down to change")
            self.assertEqual(first.crop(0, 30, 302, 26), second.crop(0, 30, 302, 26))

            desk.wait_for(lambda: pid_gone(pid), 10, "the player to end after the action")
            ended = time.time()
            report("power-alarm", f"the player ended {ended - opened:.2f} s after the dialog "
                                  "opened (2 s of notice, the action on the third tick)")
            self.assertGreater(ended - opened, 1.5)
            self.assertLess(ended - opened, 4.5)
            calls = [(m, args) for m, args in logind_calls(desk) if m in POWER_CALLS]
            self.assertEqual(calls, [("PowerOff", [False])])
            time.sleep(1.0)
            desk.stop_recording(parec)
            self.assertTrue(desk.alive(service), "the service waits for tomorrow's alarm")
            desk.wait_for(lambda: not os.path.exists(f"/proc/{pid}"), 3,
                          "the service to reap the player it started")

            # The music played through the warning and stopped before the player ended.
            rec = harness.Recording(recording)
            self.assertGreater(rec.rms(opened - parec.started_at, opened - parec.started_at + 1),
                               0.2)
            quiet = rec.silence_from(opened - parec.started_at)
            self.assertLess(quiet, ended - parec.started_at + 0.3)
            self.assertLess(rec.rms(ended - parec.started_at + 0.3, ended - parec.started_at + 0.8),
                            0.001)


if __name__ == "__main__":
    unittest.main()
