"""One alarm from the settings file to the end, on a real desktop: the wake
service, started the way the user manager starts it, starts the player with
-auto 5 s after the alarm; the player fades the volume in, in steps 10 s apart,
plays the list on and stops after its play time of 2 minutes (short minutes
after the run started). The test hears all of it on the sound server."""

import os
import time
import unittest

import harness
from player_desk import (NO_TRACK, Player, alarm_settings, auto_ini, desktop, gain,
                         next_whole_second, pid_gone, report, shot_path, sine_rms, tone,
                         wait_for_process)

AMPLITUDE = 0.5
FIRST_HZ, SECOND_HZ = 440, 660
STEP_S = 10.0
EDGE_S = 0.5  # the volume changes within this much of a step's tick
TOLERANCE = 0.05  # of the expected loudness


class Alarm(unittest.TestCase):
    def test_alarm_fades_in_in_steps_and_stops_after_its_play_time(self):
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
            first_step = rec.onset(after=at_start, level=0.01)
            self.assertIsNotNone(first_step, "the fade never became audible")
            report("alarm", f"silent for {first_step - at_start:.2f} s after the player "
                            "started (0.5 s to the run, then the first 10-s step)")
            self.assertLess(rec.rms(max(0, at_start - 1), first_step - 0.2), 0.001,
                            "the recording is silent before the first step")
            self.assertGreater(first_step - at_start, 10.0)
            self.assertLess(first_step - at_start, 12.5)

            # The run starts 10 s before the first step; each step 10 s later raises
            # the slider by 200 div 6 = 33 until it is not below 200.
            run_start = first_step - STEP_S
            report("alarm", "step  position  expected  measured  ratio  (RMS of full scale)")
            for k in range(11):
                position = min(33 * (k + 1), 200)
                t0, t1 = first_step + k * STEP_S + EDGE_S, first_step + (k + 1) * STEP_S - EDGE_S
                if t0 < run_start + 91.5 and t1 > run_start + 89.7:  # the next track starts
                    t0 = run_start + 91.5
                expected = sine_rms(AMPLITUDE) * gain(position)
                measured = rec.rms(t0, t1)
                report("alarm", f"{k + 1:4d}  {position:8d}  {expected:8.4f}  {measured:8.4f}"
                                f"  {measured / expected:5.3f}")
                self.assertAlmostEqual(measured / expected, 1.0, delta=TOLERANCE,
                                       msg=f"step {k + 1} at {t0:.1f}..{t1:.1f} s")
                # A step, not a ramp: both halves of the span are equally loud.
                middle = (t0 + t1) / 2
                self.assertAlmostEqual(rec.rms(t0, middle) / rec.rms(middle, t1), 1.0, delta=0.02)
            self.assertAlmostEqual(rec.frequency(run_start + 20, run_start + 80), FIRST_HZ,
                                   delta=5)
            self.assertAlmostEqual(rec.frequency(run_start + 92, run_start + 118), SECOND_HZ,
                                   delta=5)

            # Timer5 ticks every 30 s from the run's start, armed with the fade and
            # before the output opens, so a slow sound server does not put the stop
            # off; the fourth tick stops. The first step is heard through the
            # stream's buffer (about 0.2 s late), the stop at once.
            quiet = rec.silence_from(run_start + 100)
            report("alarm", f"playback stopped {quiet - run_start:.2f} s after the run started "
                            "(due 120 s)")
            self.assertAlmostEqual(quiet - run_start, 120.0, delta=1.0)
            self.assertLess(rec.rms(quiet + 0.2, rec.duration), 0.001)
            self.assertLess(abs((stopped - parec.started_at) - quiet), 1.5,
                            "the title strip shows the stop when the sound ends")


if __name__ == "__main__":
    unittest.main()
