"""Stop and Snooze from the desktop notification of a sounding alarm, with
dbusmock's notification daemon as the desktop's notification server: the alarm
shows one critical notification with both actions, replaced and not stacked;
Snooze silences it and it sounds again after the snooze minutes, fading in from
silence as at the start; Stop ends it, and the power action that the run had
armed never comes."""

import os
import time
import unittest

import harness
from player_desk import (NO_TRACK, Player, alarm_settings, auto_ini, desktop, gain, logind_calls,
                         next_whole_second, report, sine_rms, tone, wait_for_process)

AMPLITUDE = 0.5
NOTIFY = ("org.freedesktop.Notifications", "/org/freedesktop/Notifications")
POWER_CALLS = {"PowerOff", "Reboot", "Suspend", "Hibernate", "HybridSleep",
               "SuspendThenHibernate"}


def notification_desktop(desk):
    desktop(desk)
    desk.start_mock("notification_daemon", system=False,
                    parameters={"capabilities": "body actions"})


def notify_calls(desk):
    return [(m, args) for m, args in desk.mock_calls(False, *NOTIFY)
            if m in ("Notify", "CloseNotification")]


def invoke(desk, nid, action):
    """The user clicks an action of notification `nid`."""
    desk.mock_call(False, *NOTIFY, "EmitSignal", "org.freedesktop.Notifications",
                   "ActionInvoked", "us", f"[<uint32 {nid}>, <'{action}'>]")


def start_alarm(desk, tracks=(("morning", 300),), **settings):
    paths = [tone(desk.path(f"{name}.wav"), [(seconds, 440)], AMPLITUDE)
             for name, seconds in tracks]
    due = next_whole_second(time.time() + 2)
    app = desk.install_app(auto_ini(alarm_settings(due, **settings)), paths)
    desk.start_service(app)
    pid = wait_for_process(desk, [os.path.join(app, "Pebbleplay"), "-auto"],
                           due - time.time() + 15)
    player = Player(desk)
    player.wait_title("1. morning", 15)
    return pid, player


class AlarmNotification(unittest.TestCase):
    def first_notification(self, desk):
        calls = desk.wait_for(lambda: [a for m, a in notify_calls(desk) if m == "Notify"], 10,
                              "the alarm's notification")
        _app, replaces, _icon, summary, body, actions, hints, timeout = calls[0]
        self.assertEqual((replaces, summary), (0, "Alarm"))
        self.assertIn("1. morning", body)
        self.assertRegex(body, r"\b\d\d:\d\d\b", "the body has the time")
        self.assertEqual(actions, ["stop", "Stop", "snooze", "Snooze"])
        self.assertEqual(hints["urgency"], 2)
        self.assertEqual(timeout, 0)
        return 1  # the mock's first id

    def test_snooze_silences_and_the_alarm_sounds_again_with_its_fade(self):
        with harness.Desktop("alarm-snooze") as desk:
            notification_desktop(desk)
            parec = desk.start_recording(desk.path("snooze.wav"))
            pid, player = start_alarm(desk, short=5, volt=1, vol1=200, off=0, snooze=1)
            nid = self.first_notification(desk)
            # Snooze once the first fade step (10 s into the run) is heard.
            time.sleep(max(0.0, desk.process_start_time(pid) + 13 - time.time()))
            invoke(desk, nid, "snooze")
            snoozed = time.time()
            player.wait_title(NO_TRACK, 5)
            player.wait_title("1. morning", 75)
            again = time.time()
            report("alarm-snooze", f"the alarm sounded again {again - snoozed:.2f} s after Snooze")
            time.sleep(14)
            desk.stop_recording(parec)

            rec = harness.Recording(desk.path("snooze.wav"))
            at = snoozed - parec.started_at
            self.assertGreater(rec.rms(at - 2.5, at - 0.5), 0.01, "it sounded before Snooze")
            self.assertLess(rec.rms(at + 0.5, again - parec.started_at), 0.001,
                            "silent while snoozed")
            self.assertAlmostEqual(again - snoozed, 60.0, delta=1.5)
            # The fade starts from silence again and rises from there at once, to
            # the first step's level 10 s on.
            first_heard = rec.onset(after=at + 1, level=0.002)
            self.assertIsNotNone(first_heard)
            resounded = again - parec.started_at
            report("alarm-snooze", f"its fade was first heard {first_heard - resounded:.2f} s "
                                   "after it sounded again")
            self.assertLess(first_heard - resounded, 3.0)
            measured = rec.rms(resounded + 9.5, resounded + 10.5)
            self.assertAlmostEqual(measured / (sine_rms(AMPLITUDE) * gain(33)), 1.0, delta=0.1)

            # One notification all along: every later Notify replaces the first,
            # and the snoozed one offers Stop alone.
            shows = [a for m, a in notify_calls(desk) if m == "Notify"]
            self.assertGreaterEqual(len(shows), 3)
            self.assertTrue(all(a[1] == nid for a in shows[1:]), shows)
            self.assertIn("Snoozed until", shows[1][4])
            self.assertEqual(shows[1][5], ["stop", "Stop"])
            self.assertEqual(shows[-1][5], ["stop", "Stop", "snooze", "Snooze"])

    def test_stop_ends_the_alarm_and_its_power_action(self):
        with harness.Desktop("alarm-stop") as desk:
            notification_desktop(desk)
            parec = desk.start_recording(desk.path("stop.wav"))
            # Without Stop, Auto Close would power off 1 min + 2 s into the run.
            pid, player = start_alarm(desk, (("morning", 3), ("second", 300)), short=1, volt=0,
                                      vol1=200, off=1, offt=2, mode=0)
            nid = self.first_notification(desk)
            # The notification follows the title, in place.
            player.wait_title("2. second", 10)
            shows = desk.wait_for(
                lambda: [a for m, a in notify_calls(desk) if m == "Notify" and "2. second" in a[4]],
                5, "the notification to name the second track")
            self.assertEqual(shows[0][1], nid)
            time.sleep(1)
            invoke(desk, nid, "stop")
            stopped = time.time()
            player.wait_title(NO_TRACK, 5)
            desk.wait_for(lambda: any(m == "CloseNotification" for m, _ in notify_calls(desk)), 5,
                          "the notification to close")
            # Past the moment the power-off would have come.
            time.sleep(max(0.0, desk.process_start_time(pid) + 68 - time.time()))
            desk.stop_recording(parec)
            self.assertEqual([m for m, _ in logind_calls(desk) if m in POWER_CALLS], [])
            self.assertEqual(desk.xdotool("search", "--onlyvisible", "--name", "^Auto Turn off"), "",
                             "no power-off dialog")
            self.assertTrue(os.path.exists(f"/proc/{pid}"), "the player stays open")
            rec = harness.Recording(desk.path("stop.wav"))
            at = stopped - parec.started_at
            self.assertGreater(rec.rms(at - 1.5, at - 0.2), 0.1)
            self.assertLess(rec.rms(at + 0.5, rec.duration), 0.001)


if __name__ == "__main__":
    unittest.main()
