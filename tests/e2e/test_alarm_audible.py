"""The alarm is heard whatever state the sound output was left in: with the sound
server's sink muted, at 0 % or suspended, the alarm reaches the sink's monitor
within 2 s of the run's start and its notification says what was done; logind's
mock lists our sleep inhibitor while the alarm rings and while it is snoozed; after
Stop, and after SIGTERM, the sink is as the user left it and the inhibitor is gone.
Under PulseAudio, and once under PipeWire."""

import os
import signal
import time
import unittest

import harness
from player_desk import (alarm_settings, auto_ini, desktop, next_whole_second, pid_gone, report,
                         tone, wait_for_process)
from test_alarm_notification import invoke, notify_calls

AMPLITUDE = 0.5
TIMER3_S = 0.5  # the run starts on Timer3's tick
HEARD_WITHIN_S = 2.0
MUTED_NOTE = "The sound was muted; it is on for the alarm."


def our_inhibitors(desk):
    """logind's inhibitors that the player holds, as their listed text."""
    out = desk.mock_call(True, "org.freedesktop.login1", "/org/freedesktop/login1",
                         "ListInhibitors", iface="org.freedesktop.login1.Manager")
    return [item for item in out.split("), (") if "Dawnlark Player" in item]


class Scenario:
    def ring(self, desk, name, sink):
        """Sets the sink as a user left it, lets the alarm ring and checks that it is
        heard in time; returns the player's pid and the sink as the user had it."""
        desk.start_mock("notification_daemon", system=False,
                        parameters={"capabilities": "body actions"})
        # Recording first: the monitor of a suspended sink gives nothing to start on.
        rec_path = desk.path(f"{name}.wav")
        parec = desk.start_recording(rec_path)
        desk.set_sink(**sink)
        user = desk.sink()
        track = tone(desk.path("morning.wav"), [(120, 440)], AMPLITUDE)
        due = next_whole_second(time.time() + 2)
        app = desk.install_app(
            auto_ini(alarm_settings(due, short=5, volt=0, vol1=200, snooze=1)), [track])
        desk.start_service(app)
        pid = wait_for_process(desk, [os.path.join(app, "Pebbleplay"), "-auto"],
                               due - time.time() + 15)
        run_start = desk.process_start_time(pid) + TIMER3_S
        # Whatever the monitor has by then was heard within the time: before the run
        # the sink gave silence.
        time.sleep(max(0.0, run_start + HEARD_WITHIN_S - time.time()))
        desk.stop_recording(parec)
        rec = harness.Recording(rec_path)
        # The floor is 50 %, a cubic gain of 1/8: the tone comes at about 0.04 RMS.
        onset = rec.onset(level=0.01)
        self.assertIsNotNone(onset, f"{name}: the alarm was not heard within "
                                    f"{HEARD_WITHIN_S:g} s of the run's start")
        report("alarm-audible", f"{name}: heard at {rec.rms(onset, rec.duration):.3f} RMS "
                                f"before {HEARD_WITHIN_S:g} s were up")
        self.assertEqual(desk.sink()["muted"], False)
        self.assertGreaterEqual(desk.sink()["volume"], 50)
        desk.wait_for(lambda: our_inhibitors(desk), 5, "our sleep inhibitor")
        self.assertIn("'sleep:idle'", our_inhibitors(desk)[0])
        self.assertIn("'block'", our_inhibitors(desk)[0])
        return pid, user

    def assert_put_back(self, desk, user):
        desk.wait_for(lambda: desk.sink() == user, 5, f"the sink as the user left it: {user}")
        desk.wait_for(lambda: not our_inhibitors(desk), 5, "the sleep inhibitor to go")


class AlarmAudible(Scenario, unittest.TestCase):
    def test_muted_sink_is_on_for_the_alarm_through_a_snooze_and_muted_after_stop(self):
        with harness.Desktop("alarm-audible-muted") as desk:
            desktop(desk)
            pid, user = self.ring(desk, "muted", {"muted": True, "volume": 70})
            self.assertEqual(user, {"muted": True, "volume": 70, "suspended": False})
            desk.wait_for(lambda: [a for m, a in notify_calls(desk)
                                   if m == "Notify" and MUTED_NOTE in a[4]], 5,
                          "the notification's word on the sound")
            invoke(desk, 1, "snooze")
            desk.wait_for(lambda: any("Snoozed until" in a[4] for m, a in notify_calls(desk)
                                      if m == "Notify"), 5, "the snoozed notification")
            self.assertTrue(our_inhibitors(desk), "the machine stays awake during the snooze")
            self.assertEqual(desk.sink()["muted"], False, "the sink stays on for the re-ring")
            invoke(desk, 1, "stop")
            self.assert_put_back(desk, user)
            self.assertFalse(pid_gone(pid))
            self.assertIn("was muted; unmuted", desk.log("Dawnlark"))

    def test_silent_and_suspended_sink_is_put_back_after_sigterm(self):
        with harness.Desktop("alarm-audible-sigterm") as desk:
            desktop(desk)
            pid, user = self.ring(desk, "silent", {"volume": 0, "suspended": True})
            self.assertEqual(user, {"muted": False, "volume": 0, "suspended": True})
            self.assertEqual(desk.sink()["suspended"], False)
            os.kill(pid, signal.SIGTERM)
            desk.wait_for(lambda: pid_gone(pid), 10, "the player to end")
            # Put back before the process ended, not later.
            self.assertEqual(desk.sink(), user)
            self.assertFalse(our_inhibitors(desk))


class AlarmAudiblePipeWire(Scenario, unittest.TestCase):
    def test_muted_quiet_sink_under_pipewire_is_on_and_put_back_after_stop(self):
        with harness.Desktop("alarm-audible-pipewire") as desk:
            desktop(desk, sound="pipewire")
            pid, user = self.ring(desk, "pipewire", {"muted": True, "volume": 10})
            self.assertEqual(desk.sink()["volume"], 50)
            invoke(desk, 1, "stop")
            self.assert_put_back(desk, user)
            self.assertFalse(pid_gone(pid))


if __name__ == "__main__":
    unittest.main()
