"""A session without a systemd user manager, as Debian leaves it: the session bus
has the activation file of org.freedesktop.systemd1, which runs /bin/false, so
every call to the manager ends in org.freedesktop.DBus.Error.Spawn.ChildExited.
The first start of the player installs the service, and the player says once,
plainly, what the installer found: that nothing will run it. Later starts, alarm starts among them, leave
no installer behind."""

import os
import time
import unittest

import harness
from player_desk import Player, alarm_settings, auto_ini, shot_path


class NoManager(unittest.TestCase):
    def test_installer_says_so_once_and_no_start_leaves_one_behind(self):
        with harness.Desktop("no-manager") as desk:
            desk.start_x("1280x1024x24")
            # As Debian's systemd package installs it for sessions without a manager.
            desk.start_bus("session", activatable={"org.freedesktop.systemd1": "/bin/false"})
            desk.env["QT_QPA_PLATFORM"] = "xcb"
            app = desk.install_app(auto_ini(alarm_settings(time.time() + 3600)), [])
            player_path = os.path.join(app, "Pebbleplay")
            unit = os.path.join(desk.env["XDG_CONFIG_HOME"], "systemd", "user",
                                "dawnlark.service")

            first = desk.spawn("Pebbleplay-first", [player_path], cwd=app)
            # The player shows what the installer said, once it has ended.
            box = desk.find_window("Dawnlark", 15)
            self.assertEqual([args for _, args in desk.processes_under(app)
                              if os.path.basename(args[0]) == "Dawnlark"], [],
                             "the installer ended before its box")
            desk.grab(shot_path("no-manager-installer.png"), box)
            self.assertTrue(os.path.isfile(unit), "the unit is written all the same")
            self.assertTrue(os.path.islink(os.path.join(os.path.dirname(unit),
                                                        "default.target.wants",
                                                        "dawnlark.service")))
            desk.xdotool("windowactivate", "--sync", box)
            desk.xdotool("key", "Return")
            desk.stop(first)

            def start_and_look(name, argv):
                p = desk.spawn(name, argv, cwd=app)
                Player(desk).main()
                time.sleep(1.5)  # the start-up's look at the service is long over
                left = [args for _, args in desk.processes_under(app)
                        if os.path.basename(args[0]) == "Dawnlark"]
                desk.stop(p)
                return left

            # The unit is in place: nothing to install again, alarm or not.
            for i, argv in enumerate([[player_path], [player_path, "-auto"], [player_path]]):
                self.assertEqual(start_and_look(f"Pebbleplay-{i}", argv), [], argv)
            # No unit at all, but an alarm run: no installer waiting behind a box.
            os.remove(unit)
            self.assertEqual(start_and_look("Pebbleplay-alarm", [player_path, "-auto"]), [])


if __name__ == "__main__":
    unittest.main()
