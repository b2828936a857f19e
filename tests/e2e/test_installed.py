"""The programs installed with `cmake --install` into a prefix owned by root and
run by an unprivileged user (nobody) on the test desktop: the settings and the
playlist go to the user's $XDG_CONFIG_HOME/dawnlark/, survive a restart, and
nothing is written into the prefix; the wake service that the user manager would
start from the unit the installation ships, which the player had enabled, reads the
same auto.ini and starts the installed player."""

import os
import pwd
import re
import subprocess
import time
import unittest

import harness
from player_desk import (Player, alarm_settings, desktop, report, shot_path, tone,
                         wait_for_process)

USER = "nobody"
PLAY, NEXT = (33, 40), (93, 43)
CONTINUOUS = (206, 11, 9, 9)  # Botton_CH in the normal face
EXIT = (326, 16)


def as_user(argv):
    return ["setpriv", f"--reuid={USER}", "--regid=nogroup", "--clear-groups", *argv]


def files_under(folder):
    return sorted(os.path.relpath(os.path.join(r, f), folder)
                  for r, _, fs in os.walk(folder) for f in fs)


class Installed(unittest.TestCase):
    def test_settings_live_in_the_users_folder_and_reach_the_service(self):
        with harness.Desktop("installed") as desk:
            os.chmod(desk.root, 0o755)  # the user reaches the prefix and the music
            prefix = desk.path("prefix")
            subprocess.run(["cmake", "--install", os.environ["DAWNLARK_BUILD_DIR"], "--prefix",
                            prefix], check=True, capture_output=True, timeout=120)
            installed = files_under(prefix)

            desk.start_x(any_user=True)
            desk.start_bus("session", any_user=True)
            desk.env["QT_QPA_PLATFORM"] = "xcb"
            music = desk._dir("music")
            tracks = [tone(os.path.join(music, f"{name}.wav"), [(20, hz)], 0.3)
                      for name, hz in (("first", 440), ("second", 660))]

            user = pwd.getpwnam(USER)
            home = desk._dir("user")
            runtime = desk._dir("user/run", mode=0o700)
            for d in (home, runtime):
                os.chown(d, user.pw_uid, user.pw_gid)
            config = os.path.join(home, ".config")  # made by the player
            env = dict(desk.env, HOME=home, XDG_CONFIG_HOME=config, XDG_RUNTIME_DIR=runtime,
                       DAWNLARK_AUDIO_SINK="fakesink sync=true")
            settings = os.path.join(config, "dawnlark")

            def start_player(name):
                proc = desk.spawn(name, as_user([os.path.join(prefix, "bin", "Pebbleplay")]),
                                  env=env, cwd=home)
                return proc, Player(desk).main()

            def exit_player(proc, main, name):
                Player(desk).click(main, *EXIT)
                proc.wait(10)
                self.assertEqual(proc.returncode, 0, desk.log(name)[-1500:])

            # First start: drop two files, switch continuous play on, exit.
            proc, main = start_player("Pebbleplay-1")
            player = Player(desk)
            # The window carries the program's icon, and its class is the one the
            # desktop entry matches it by (StartupWMClass).
            props = subprocess.run(["xprop", "-id", str(main), "WM_CLASS", "_NET_WM_ICON"],
                                   env=desk.env, capture_output=True, text=True,
                                   timeout=10).stdout
            self.assertIn('WM_CLASS(STRING) = "Pebbleplay", "Pebbleplay"', props)
            for size in (16, 22, 24, 32, 48, 64):
                self.assertIn(f"Icon ({size} x {size})", props)
            with open(os.path.join(prefix, "share", "applications",
                                   "org.dawnlark.Player.desktop")) as f:
                self.assertIn("\nStartupWMClass=Pebbleplay\n", f.read())
            time.sleep(0.5)
            off = desk.grab(shot_path("installed-first.png"), main).crop(*CONTINUOUS)
            source = desk.spawn("dragsource", [os.environ["DAWNLARK_DRAG_SOURCE"], *tracks])
            drag = desk.find_window("dragsource")
            desk.xdotool("mousemove", "--window", drag, 60, 40, "mousedown", 1)
            for x, y in ((70, 30), (100, 20), (150, 20), (200, 20), (250, 20)):
                time.sleep(0.15)
                desk.xdotool("mousemove", "--window", main, x, y)
            time.sleep(0.2)
            desk.xdotool("mouseup", 1)
            list_ini = os.path.join(settings, "list.ini")
            desk.wait_for(lambda: os.path.exists(list_ini) and open(list_ini, "rb").read()
                          .count(b"\n") == 2, 10, "both dropped files in the user's list.ini")
            desk.stop(source)
            player.click(main, CONTINUOUS[0] + 4, CONTINUOUS[1] + 4)
            auto_ini = os.path.join(settings, "auto.ini")
            desk.wait_for(lambda: os.path.exists(auto_ini) and "loop=1" in open(auto_ini).read(),
                          5, "continuous play saved in the user's auto.ini")
            on = desk.grab(shot_path("installed-continuous.png"), main).crop(*CONTINUOUS)
            self.assertNotEqual(on, off, "the button shows continuous play")
            exit_player(proc, main, "Pebbleplay-1")

            self.assertEqual(os.stat(settings).st_mode & 0o777, 0o700)
            self.assertEqual(os.stat(settings).st_uid, user.pw_uid)
            with open(list_ini, "rb") as f:
                self.assertEqual(f.read(), b"".join(os.fsencode(t) + b"\r\n" for t in tracks))

            # Second start: both entries and the play mode are back.
            proc, main = start_player("Pebbleplay-2")
            time.sleep(0.5)
            again = desk.grab(shot_path("installed-again.png"), main).crop(*CONTINUOUS)
            self.assertEqual(again, on, "continuous play is on again")
            player.click(main, *PLAY)
            player.wait_title("1. first", 5)
            player.click(main, *NEXT)
            player.wait_title("2. second", 5)
            exit_player(proc, main, "Pebbleplay-2")
            self.assertEqual(files_under(prefix), installed, "nothing written into the prefix")

            # The unit the player had enabled is the one the installation ships, for
            # the installed service; a drop-in names the user's folder, which the
            # user manager's environment would not tell it.
            units = os.path.join(config, "systemd", "user")
            unit_file = os.path.join(units, "dawnlark.service")
            shipped = os.path.join(prefix, "lib", "systemd", "user", "dawnlark.service")
            desk.wait_for(lambda: os.path.islink(os.path.join(units, "default.target.wants",
                                                              "dawnlark.service")),
                          10, "the unit enabled by Dawnlark -install")
            self.assertEqual(os.readlink(unit_file), shipped)
            with open(unit_file) as f:
                unit = f.read()
            exec_start = re.search(r"^ExecStart=(.*)$", unit, re.M).group(1)
            self.assertEqual(exec_start, os.path.join(prefix, "bin", "Dawnlark"))
            with open(os.path.join(units, "dawnlark.service.d", "settings-folder.conf")) as f:
                self.assertIn(f'\nEnvironment="DAWNLARK_CONFIG_DIR={settings}"\n', f.read())

            # An alarm in the same auto.ini, and the service started as the user
            # manager starts the unit: its environment lacks XDG_CONFIG_HOME.
            due = time.time() + 3
            with open(auto_ini, "a") as f:
                f.write("[auto]\n" + "".join(f"{k}={v}\n"
                                             for k, v in alarm_settings(due).items()))
            sock = desk.notify_socket()
            os.chmod(desk.notify_path, 0o777)
            manager_env = {"HOME": home, "XDG_RUNTIME_DIR": runtime, "PATH": env["PATH"],
                           "DBUS_SESSION_BUS_ADDRESS": env["DBUS_SESSION_BUS_ADDRESS"],
                           "DAWNLARK_CONFIG_DIR": settings, "NOTIFY_SOCKET": desk.notify_path}
            service = desk.spawn("Dawnlark", as_user([exec_start]), env=manager_env, cwd="/")
            desk.wait_notify(sock, "READY=1", 10, service, "the installed wake service")
            pid = wait_for_process(desk, [os.path.join(prefix, "bin", "Pebbleplay"), "-auto"], 20)
            with open(f"/proc/{pid}/status") as f:
                uid = re.search(r"^Uid:\s+(\d+)", f.read(), re.M).group(1)
            self.assertEqual(int(uid), user.pw_uid)
            report("installed", f"the installed service started the installed player "
                                f"{desk.process_start_time(pid) - due:.2f} s after the alarm")
            self.assertEqual(files_under(prefix), installed, "nothing written into the prefix")


if __name__ == "__main__":
    unittest.main()
