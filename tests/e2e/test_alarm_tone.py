"""An alarm with nothing to play sounds the built-in beep through the desktop's
sound server, at the player's volume: the gain is applied once, whichever element
of the output carries it."""

import os
import time
import unittest

import harness
from player_desk import alarm_settings, auto_ini, desktop, gain, report

TONE_AMPLITUDE = 0.8  # the beep's own level
PLAYER_LEVEL = 200  # the volume a first start takes over


class AlarmTone(unittest.TestCase):
    def test_beep_of_an_empty_playlist_is_heard_at_the_players_volume(self):
        with harness.Desktop("alarm-tone") as desk:
            desktop(desk)
            app = desk.install_app(auto_ini(alarm_settings(time.time(), volt=0)), [])
            recording = desk.path("tone.wav")
            parec = desk.start_recording(recording)
            started = time.time()
            desk.spawn("Pebbleplay", [os.path.join(app, "Pebbleplay"), "-auto"], cwd=app)
            time.sleep(4)
            desk.stop_recording(parec)

            rec = harness.Recording(recording)
            onset = rec.onset(after=started - parec.started_at, level=0.01)
            self.assertIsNotNone(onset, "the beep was never heard")
            # Inside the first 500-ms beep, clear of its edges.
            level = rec.rms(onset + 0.1, onset + 0.4)
            expected = TONE_AMPLITUDE / 2 ** 0.5 * gain(PLAYER_LEVEL)
            report("alarm-tone", f"beep RMS {level:.4f}, expected {expected:.4f}")
            self.assertAlmostEqual(level / expected, 1.0, delta=0.05)
            self.assertLess(rec.rms(onset + 0.6, onset + 0.9), 0.001, "the beep's pause is silent")
            self.assertAlmostEqual(rec.frequency(onset + 0.1, onset + 0.4), 880, delta=8)


if __name__ == "__main__":
    unittest.main()
