"""The libraries depend on each other one way, downwards, as the architecture draws
them: no folder includes a header of, or links, a library above it or beside it, and
the wake service as built loads no Qt library beyond Core and D-Bus."""

import os
import re
import subprocess
import unittest

SOURCE = os.environ["DAWNLARK_SOURCE_DIR"]
BIN = os.environ["DAWNLARK_BIN_DIR"]
BELOW = {
    "common": set(),
    # The translations and their loading, for the programs to install at their start.
    "translations": set(),
    "audio": {"common"},
    "skin": {"common"},
    "schedule": {"common"},
    "data": {"common", "skin"},
    # The model below every window.
    "session": {"common", "audio", "schedule"},
    # The runs of the schedules, below the windows.
    "actions": {"common", "audio", "schedule", "session"},
    "playlist": {"common", "audio", "skin", "schedule", "session", "actions"},
    "player": {"common", "audio", "skin", "schedule", "session", "playlist", "actions", "data",
               "translations"},
    # The wake service is a program of its own beside the player.
    "service": {"common", "schedule", "translations"},
}


class Layering(unittest.TestCase):
    def test_includes_and_links_point_downwards(self):
        for folder, allowed in BELOW.items():
            allowed = allowed | {folder}
            root = os.path.join(SOURCE, folder)
            for name in sorted(os.listdir(root)):
                if not name.endswith((".h", ".cpp")):
                    continue
                with open(os.path.join(root, name), encoding="utf-8") as f:
                    used = set(re.findall(r'^#include "([a-z]+)/', f.read(), re.M))
                with self.subTest(file=f"{folder}/{name}"):
                    self.assertEqual(used - allowed, set())
            with open(os.path.join(root, "CMakeLists.txt"), encoding="utf-8") as f:
                links = set(re.findall(r"\bdawnlark_([a-z]+)\b", " ".join(
                    re.findall(r"target_link_libraries\(([^)]*)\)", f.read()))))
            # dawnlark_skinart is data's own drawing library; dawnlark_errorbox is the
            # part of common with widgets, which only the programs with windows link.
            links = {"common" if link == "errorbox" else link for link in links} - {"skinart"}
            with self.subTest(links=folder):
                self.assertEqual(links - allowed, set())


    def test_the_wake_service_links_qt_core_and_dbus_only(self):
        dynamic = subprocess.run(["readelf", "-d", os.path.join(BIN, "Dawnlark")],
                                 capture_output=True, text=True, check=True).stdout
        needed = set(re.findall(r"\(NEEDED\)\s+Shared library: \[(libQt6\w+)\.so", dynamic))
        self.assertEqual(needed, {"libQt6Core", "libQt6DBus"})

    def test_the_model_is_driven_without_a_window(self):
        # The test program that holds the session, the core and the schedules' runs.
        program = os.environ["DAWNLARK_MODEL_TEST"]
        dynamic = subprocess.run(["readelf", "-d", program],
                                 capture_output=True, text=True, check=True).stdout
        needed = set(re.findall(r"\(NEEDED\)\s+Shared library: \[(libQt6\w+)\.so", dynamic))
        self.assertEqual(needed - {"libQt6Core", "libQt6DBus"}, set())
        defined = subprocess.run(["nm", "-C", "--defined-only", program],
                                 capture_output=True, text=True, check=True).stdout
        for held in ("TPlaybackCore::passOverFrom", "TAutoPlayRun::Timer3Timer",
                     "TAutoCloseTiming::Timer1Timer", "TScheduledActions::TScheduledActions"):
            with self.subTest(held=held):
                self.assertIn(held, defined)

    def test_the_runs_of_the_schedules_use_no_widget(self):
        # The library of the Auto Play run and the Auto Close timing, as built: what
        # it leaves to be linked names nothing of Qt Widgets or Gui.
        undefined = subprocess.run(["nm", "-C", "-u", os.environ["DAWNLARK_ACTIONS_LIB"]],
                                   capture_output=True, text=True, check=True).stdout
        self.assertEqual(re.findall(r"\b(Q(?:Widget|Dialog|Gui\w*|Application|Window)\b)",
                                    undefined), [])


if __name__ == "__main__":
    unittest.main()
