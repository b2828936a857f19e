"""The alarm keeps sounding for its play time: a list shorter than it plays on
past its end (continuous play off, and left off), and an entry whose source
stalls is passed over for the next."""

import os
import subprocess
import time
import unittest

import harness
from player_desk import (NO_TRACK, Player, alarm_settings, auto_ini, desktop, gain,
                         next_whole_second, report, sine_rms, tone, wait_for_process)

AMPLITUDE = 0.5
FULL = sine_rms(AMPLITUDE) * gain(200)
STALLFS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "stallfs.py")


def start_alarm(desk, entries, **settings):
    due = next_whole_second(time.time() + 2)
    app = desk.install_app(auto_ini(alarm_settings(due, **settings)), entries)
    desk.start_service(app)
    pid = wait_for_process(desk, [os.path.join(app, "Pebbleplay"), "-auto"],
                           due - time.time() + 15)
    return app, pid, Player(desk)


class AlarmPlaysOn(unittest.TestCase):
    def test_a_short_list_sounds_for_the_whole_play_time(self):
        with harness.Desktop("alarm-short-list") as desk:
            desktop(desk)
            short = tone(desk.path("short.wav"), [(3, 440)], AMPLITUDE)
            parec = desk.start_recording(desk.path("short-list.wav"))
            app, pid, player = start_alarm(desk, [short], short=1, volt=0, along=0, off=0)
            player.wait_title("1. short", 15)
            player.wait_title(NO_TRACK, 75)
            stopped = time.time()
            time.sleep(1)
            desk.stop_recording(parec)

            rec = harness.Recording(desk.path("short-list.wav"))
            heard = rec.onset(after=desk.process_start_time(pid) - parec.started_at, level=0.05)
            self.assertIsNotNone(heard)
            quiet = rec.silence_from(heard)
            report("alarm-short-list", f"a 3-s list sounded for {quiet - heard:.2f} s "
                                       "(play time 60 s)")
            self.assertAlmostEqual(quiet - heard, 60.0, delta=1.5)
            # Round and round without a hole: no half second falls below the level.
            quietest = min(rec.rms(t, t + 0.5)
                           for t in [heard + 0.5 * i for i in range(1, int((quiet - heard) * 2) - 1)])
            self.assertGreater(quietest / FULL, 0.9)
            self.assertLess(abs(stopped - parec.started_at - quiet), 1.5)
            with open(os.path.join(app, "auto.ini")) as f:
                self.assertIn("loop=0", f.read().split(), "the user's setting stays")

    def test_an_entry_whose_source_stalls_is_passed_over(self):
        with harness.Desktop("alarm-stall") as desk:
            desktop(desk)
            share = desk.path("share")
            mount = desk.path("mnt")
            os.makedirs(share)
            os.makedirs(mount)
            tone(os.path.join(share, "stalls.wav"), [(30, 440)], AMPLITUDE)
            good = tone(desk.path("good.wav"), [(60, 660)], AMPLITUDE)
            release = desk.path("release")
            fs = subprocess.Popen(["/usr/bin/python3", STALLFS, share, mount, release])
            try:
                desk.wait_for(lambda: os.path.ismount(mount), 10, "the stalling file system")
                parec = desk.start_recording(desk.path("stall.wav"))
                _app, pid, player = start_alarm(desk, [os.path.join(mount, "stalls.wav"), good],
                                                short=5, volt=0, along=0, off=0)
                player.wait_title("1. stalls", 15)
                opened = time.time()
                player.wait_title("2. good", 15)
                time.sleep(2)
                desk.stop_recording(parec)

                # What there is before the stall is less than the sound server buffers
                # before it starts a stream: the entry never moves from 0.
                rec = harness.Recording(desk.path("stall.wav"))
                t = opened - parec.started_at
                while t < rec.duration - 0.2 and not (
                        rec.rms(t, t + 0.1) > 0.05 and
                        abs(rec.frequency(t, t + 0.1) - 660) < 30):
                    t += 0.05
                passed = t - (opened - parec.started_at)
                report("alarm-stall", f"the next entry was heard {passed:.2f} s after the "
                                      "stalling one opened")
                self.assertLess(passed, 6.0)
                self.assertGreater(passed, 4.5, "5 s without moving is a stall")
                self.assertGreater(rec.rms(t + 0.2, rec.duration - 0.2) / FULL, 0.9)
                self.assertIn("has not moved for 5 s", desk.log("Dawnlark"))
            finally:
                open(release, "w").close()
                subprocess.run(["fusermount3", "-u", "-z", mount], check=False)
                fs.terminate()
                fs.wait(10)


if __name__ == "__main__":
    unittest.main()
