"""Playlist entries that are no regular file: a named pipe without a writer, an
endless device, a folder. Opening one must fail at once like any file that cannot
be played, never block the player: in an alarm run they are passed over and the
next entry is heard; played by hand the error box comes within 5 s and the window
goes on working. The same pipe in place of a file of the programs' own holds up
neither program's start."""

import os
import stat
import time
import unittest

import harness
from player_desk import (Player, alarm_settings, auto_ini, desktop, next_whole_second, report,
                         tone, wait_for_process)

NEXT = (93, 43)
PLAY = (33, 40)


def odd_entries(desk):
    fifo = desk.path("pipe.mp3")
    os.mkfifo(fifo)
    folder = desk.path("folder.wav")
    os.mkdir(folder)
    return [fifo, "/dev/zero", folder]


class SpecialFiles(unittest.TestCase):
    def test_an_alarm_passes_over_them_and_plays_the_next_entry(self):
        with harness.Desktop("special-alarm") as desk:
            desktop(desk)
            good = tone(desk.path("good.wav"), [(30, 440)], 0.5)
            recording = desk.path("alarm.wav")
            parec = desk.start_recording(recording)
            due = next_whole_second(time.time() + 2)
            app = desk.install_app(auto_ini(alarm_settings(due, short=1, volt=0)),
                                   odd_entries(desk) + [good])
            desk.start_service(app)
            pid = wait_for_process(desk, [os.path.join(app, "Pebbleplay"), "-auto"],
                                   due - time.time() + 15)
            started = desk.process_start_time(pid)
            Player(desk).wait_title("4. good", 10)
            time.sleep(2)
            desk.stop_recording(parec)
            rec = harness.Recording(recording)
            heard = rec.onset(after=started - parec.started_at, level=0.05)
            self.assertIsNotNone(heard, "the good entry was never heard")
            report("special-alarm", f"the good entry was heard {heard - (started - parec.started_at):.2f} s "
                                    "after the player started")
            self.assertLess(heard - (started - parec.started_at), 5.0)

    def test_played_by_hand_each_gives_an_error_box_and_the_window_goes_on(self):
        with harness.Desktop("special-play") as desk:
            desktop(desk)
            good = tone(desk.path("good.wav"), [(30, 440)], 0.5)
            odd = odd_entries(desk)
            app = desk.install_app(auto_ini(), odd + [good])
            desk.spawn("Pebbleplay", [os.path.join(app, "Pebbleplay")], cwd=app)
            player = Player(desk)
            main = player.main()
            time.sleep(0.5)
            for k, entry in enumerate(odd):
                known = set(player.windows())
                clicked = time.time()
                player.click(main, *(PLAY if k == 0 else NEXT))
                box, _ = player.popup(known, f"the error box for {entry}", timeout=5)
                report("special-play", f"{entry}: error box after {time.time() - clicked:.2f} s")
                self.assertLess(time.time() - clicked, 5.0)
                desk.xdotool("windowactivate", "--sync", str(box))
                player.keys("Return")
                desk.wait_for(lambda: box not in player.windows(), 5, "the error box to close")
            player.click(main, *NEXT)
            player.wait_title("4. good", 5)

    def test_a_pipe_as_a_file_of_their_own_holds_up_neither_program(self):
        with harness.Desktop("special-own") as desk:
            desktop(desk)
            good = tone(desk.path("good.wav"), [(30, 440)], 0.5)
            app = desk.install_app(auto_ini())
            state = os.path.join(desk.env["XDG_STATE_HOME"], "dawnlark")
            os.makedirs(state, exist_ok=True)
            list_ini = os.path.join(app, "list.ini")
            for fifo in (os.path.join(state, "window.ini"), os.path.join(state, "last-alarm"),
                         list_ini):
                os.mkfifo(fifo)
            desk.start_service(app)

            desk.spawn("Pebbleplay", [os.path.join(app, "Pebbleplay")], cwd=app)
            player = Player(desk)
            player.main()  # up, whatever window.ini is
            windows = {(340, 59), (340, 30), (317, 300)}

            def refusal(what):
                box = desk.wait_for(lambda: next((w for w, g in player.windows().items()
                                                  if g[2:] not in windows), None), 10, what)
                desk.xdotool("windowactivate", "--sync", str(box))
                player.keys("Return")
                desk.wait_for(lambda: box not in player.windows(), 5, "the error box to close")

            # list.ini cannot be read: said at once, and an add does not replace it.
            refusal("the error box for list.ini at the start")
            desk.spawn("Pebbleplay-add", [os.path.join(app, "Pebbleplay"), good], cwd=app)
            refusal("the error box for the add to list.ini")
            self.assertTrue(stat.S_ISFIFO(os.lstat(list_ini).st_mode))


if __name__ == "__main__":
    unittest.main()
