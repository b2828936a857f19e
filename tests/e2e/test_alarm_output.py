"""The alarm is heard when the sound server is late or restarts: the sound
server stops before the alarm is due and comes up again 3 s after the player has
started, and the alarm must sound within 1 s of it; then the server crashes
mid-alarm and comes back, and the alarm must sound again within 2 s, at the place
in the track where it fell silent. The stream says it is an alarm."""

import os
import signal
import time
import unittest

import harness
from player_desk import (Player, alarm_settings, auto_ini, desktop, next_whole_second, report,
                         tone, wait_for_process)

AMPLITUDE = 0.5
SEGMENT_S = 6.0  # the track changes its pitch every 6 s, so the pitch tells the place
PITCHES = [440, 550, 660, 770, 880, 990]


def alarm_stream(desk):
    """The properties of the player's stream on the sound server, or None."""
    for stream in desk.sink_inputs():
        if stream.get("application.name") != "pacat" and "media.role" in stream:
            return stream
    return None


def pitch_change(rec, low, high, after):
    """The recording's time at which the tone first moves from `low` Hz to `high`
    Hz after `after`, to about 50 ms, or None."""
    t, window = after, 0.1
    while t + window <= rec.duration:
        if rec.rms(t, t + window) > 0.05 and rec.frequency(t, t + window) > (low + high) / 2:
            return t + window / 2
        t += 0.02
    return None


def resumed_at(log, nth):
    """The place (s) that the player's log gives for its nth return of the output."""
    lines = [l for l in log.splitlines() if "the audio output answers after" in l]
    return int(lines[nth].split("going on at ")[1].split(" ms")[0]) / 1000.0


class AlarmOutput(unittest.TestCase):
    def test_alarm_sounds_when_the_sound_server_comes_late_and_after_it_restarts(self):
        with harness.Desktop("alarm-output") as desk:
            desktop(desk)
            desk.stop_pulse(signal.SIGTERM)  # before the alarm is due
            track = tone(desk.path("steps.wav"), [(SEGMENT_S, hz) for hz in PITCHES], AMPLITUDE)
            due = next_whole_second(time.time() + 2)
            app = desk.install_app(
                auto_ini(alarm_settings(due, short=5, volt=0, vol1=200, off=0, along=0)), [track])
            desk.start_service(app)
            pid = wait_for_process(desk, [os.path.join(app, "Pebbleplay"), "-auto"],
                                   due - time.time() + 15)
            player = Player(desk)
            player.wait_title("1. steps", 15)
            time.sleep(max(0.0, desk.process_start_time(pid) + 0.5 - time.time()))

            # The server comes late. The pitch changes of the track tell when the
            # track started to sound.
            desk.start_pulse(announce=False)
            parec = desk.start_recording(desk.path("late.wav"))
            ready = desk.announce_pulse()
            stream = desk.wait_for(lambda: alarm_stream(desk), 3, "the alarm's stream")
            self.assertEqual(stream["media.role"], "alarm")
            time.sleep(max(0.0, ready + SEGMENT_S + 3 - time.time()))
            desk.stop_recording(parec)
            rec = harness.Recording(desk.path("late.wav"))
            self.assertIsNotNone(rec.onset(after=0, level=0.05),
                                 "the alarm was not heard after the server came")
            self.assertEqual(resumed_at(desk.log("Dawnlark"), 0), 0.0,
                             "nothing was played into the void meanwhile")
            change = pitch_change(rec, PITCHES[0], PITCHES[1], 0)
            self.assertIsNotNone(change, "the first pitch change was not heard")
            began = parec.started_at + change - SEGMENT_S
            report("alarm-output", f"the alarm sounded {began - ready:.2f} s after the sound "
                                   "server answered")
            self.assertLess(began - ready, 1.0)

            # The server crashes 1.5 s into the second segment and is back 2 s later.
            time.sleep(max(0.0, began + SEGMENT_S + 1.5 - time.time()))
            place = time.time() - began
            desk.stop_pulse(signal.SIGKILL)
            desk.start_pulse(announce=False)  # 2.5 s
            parec = desk.start_recording(desk.path("back.wav"))
            ready = desk.announce_pulse()
            time.sleep(max(0.0, ready + 2 * SEGMENT_S - place + 2.5 - time.time()))
            desk.stop_recording(parec)
            rec = harness.Recording(desk.path("back.wav"))
            onset = rec.onset(after=0, level=0.05)
            self.assertIsNotNone(onset, "the alarm was not heard after the server came back")
            self.assertAlmostEqual(rec.frequency(onset + 0.05, onset + 0.25), PITCHES[1], delta=25,
                                   msg="it goes on in the segment where it fell silent")
            resumed = resumed_at(desk.log("Dawnlark"), 1)
            change = pitch_change(rec, PITCHES[1], PITCHES[2], onset)
            self.assertIsNotNone(change, "the second pitch change was not heard")
            began = parec.started_at + change - (2 * SEGMENT_S - resumed)
            report("alarm-output", f"the server crashed {place:.2f} s into the track; the alarm "
                                   f"went on at {resumed:.2f} s, {began - ready:.2f} s after the "
                                   "server answered again")
            # The sound that was on its way to the crashed server is heard again.
            self.assertGreater(resumed, place - 1.5)
            self.assertLess(resumed, place + 0.3)
            self.assertLess(began - ready, 2.0)
            self.assertGreater(began - ready, -0.2, "the track went on at the place it says")
            self.assertEqual(alarm_stream(desk)["media.role"], "alarm")
            self.assertIn("no audio output answers", desk.log("Dawnlark"))


if __name__ == "__main__":
    unittest.main()
