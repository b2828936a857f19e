"""One alarm from the settings file to the end, on a real desktop: the wake
service, started the way the user manager starts it, starts the player with
-auto 5 s after the alarm; the player fades the volume in, heard as an even rise
from its start with the slider's steps 10 s apart, plays the list on and stops
after its play time of 2 minutes (short minutes after the run started). The test
hears all of it on the sound server."""

import os
import time
import unittest

import harness
from player_desk import (NO_TRACK, Player, alarm_settings, auto_ini, desktop, fade_level, gain,
                         level_steps_db, next_whole_second, pid_gone, report, shot_path,
                         sine_rms, tone, wait_for_process)

AMPLITUDE = 0.5
FIRST_HZ, SECOND_HZ = 440, 660
TOLERANCE = 0.05  # of the expected loudness


class Alarm(unittest.TestCase):
    def test_alarm_fades_in_smoothly_and_stops_after_its_play_time(self):
        with harness.Desktop("alarm") as desk:
            desktop(desk)
            # The first track outlasts the fade; the second is reached by the list.
            first = tone(desk.path("first.wav"), [(90, FIRST_HZ)], AMPLITUDE)
            second = tone(desk.path("second.wav"), [(60, SECOND_HZ)], AMPLITUDE)
            recording = desk.path("alarm.wav")
            parec = desk.start_recording(recording)
            # A few seconds ahead of the service's start, which computes the next alarm.
            due = next_whole_second(time.time() + 3)
            app = desk.install_app(
                auto_ini(alarm_settings(due, short=2, volt=1, vol1=200, off=0, along=0)),
                [first, second])
            service = desk.start_service(app)
            self.assertLess(time.time(), due - 0.5, "the service was ready before the alarm")

            player_pid = wait_for_process(desk, [os.path.join(app, "Pebbleplay"), "-auto"],
                                          due - time.time() + 15)
            started = desk.process_start_time(player_pid)
            delay = started - due
            report("alarm", f"the player started {delay:.2f} s after the due time")
            self.assertGreaterEqual(delay, 4.9, "the service waits 5 s after the alarm")
            self.assertLess(delay, 7.0)

            player = Player(desk)
            player.wait_title("1. first", 15)
            time.sleep(31)  # in the middle of the fade
            desk.grab(shot_path("alarm-fading.png"), player.main())
            player.wait_title("2. second", 70)
            player.wait_title(NO_TRACK, 50)
            stopped = time.time()
            time.sleep(2)
            desk.stop_recording(parec)
            self.assertFalse(pid_gone(player_pid), "after a timed stop the player stays open")
            self.assertTrue(desk.alive(service), "the service waits for tomorrow's alarm")

            rec = harness.Recording(recording)
            at_start = started - parec.started_at
            heard = rec.onset(after=at_start, level=0.002)
            self.assertIsNotNone(heard, "the fade never became audible")
            report("alarm", f"first heard {heard - at_start:.2f} s after the player started")
            self.assertLess(heard - at_start, 3.0, "the fade is heard from its start")

            # The fade to 200 in a minute rises by 33 every 10 s, evenly: the level
            # heard is a straight line from 0 at the start of the run, which gives
            # the run's start.
            full = sine_rms(AMPLITUDE) * gain(1)
            ts = [heard + 0.5 + 0.25 * i for i in range(22)]
            levels = [rec.rms(t, t + 0.25) / full for t in ts]
            mean_t, mean_l = sum(ts) / len(ts) + 0.125, sum(levels) / len(levels)
            slope = (sum((t + 0.125 - mean_t) * (l - mean_l) for t, l in zip(ts, levels))
                     / sum((t + 0.125 - mean_t) ** 2 for t in ts))
            run_start = mean_t - mean_l / slope
            report("alarm", f"the fade rises by {slope:.2f} levels a second from "
                            f"{run_start - at_start:.2f} s after the player started")
            self.assertAlmostEqual(slope / 3.3, 1.0, delta=TOLERANCE)
            self.assertGreater(run_start - at_start, 0.3)
            self.assertLess(run_start - at_start, 2.0)

            report("alarm", "   t  level  expected  measured  ratio  (RMS of full scale)")
            for t in range(10, 90, 10):
                level = fade_level(t, 200, 1)
                expected = sine_rms(AMPLITUDE) * gain(level)
                measured = rec.rms(run_start + t - 0.25, run_start + t + 0.25)
                report("alarm", f"{t:4d}  {level:5.0f}  {expected:8.4f}  {measured:8.4f}"
                                f"  {measured / expected:5.3f}")
                self.assertAlmostEqual(measured / expected, 1.0, delta=TOLERANCE,
                                       msg=f"{t} s into the run")
            # No step: from a second after it is first heard to the next track.
            steps = level_steps_db(rec, heard + 1.0, run_start + 88)
            report("alarm", f"largest change between 100-ms windows: {max(map(abs, steps)):.2f} dB")
            self.assertLess(max(map(abs, steps)), 1.0)
            self.assertAlmostEqual(rec.frequency(run_start + 20, run_start + 80), FIRST_HZ,
                                   delta=5)
            self.assertAlmostEqual(rec.frequency(run_start + 92, run_start + 118), SECOND_HZ,
                                   delta=5)

            # Timer5 ticks every 30 s from the run's start, armed with the fade and
            # before the output opens, so a slow sound server does not put the stop
            # off; the fourth tick stops, heard at once.
            quiet = rec.silence_from(run_start + 100)
            report("alarm", f"playback stopped {quiet - run_start:.2f} s after the run started "
                            "(due 120 s)")
            self.assertAlmostEqual(quiet - run_start, 120.0, delta=1.0)
            self.assertLess(rec.rms(quiet + 0.2, rec.duration), 0.001)
            self.assertLess(abs((stopped - parec.started_at) - quiet), 1.5,
                            "the title strip shows the stop when the sound ends")


if __name__ == "__main__":
    unittest.main()
