"""The player as a screen reader finds it: the accessibility tree read over AT-SPI
by pyatspi, as Orca reads it, on a desktop whose accessibility bus is switched on.
Every control of both windows has its name and role; pressing, toggling and
setting values through AT-SPI work the player as clicks do."""

import json
import os
import subprocess
import time
import unittest

import harness
from player_desk import NO_TRACK, TITLE, Player, desktop, report, tone

READER = os.path.join(os.path.dirname(os.path.abspath(__file__)), "atspi_reader.py")
# A title far wider than the strip, so that for most of its scroll it runs on past
# the strip and the window.
LONG = ("low, a title that runs on and on, far past the end of the strip that shows it, "
        "past the edge of the small window and then some more")

# The main window's controls, in the order a screen reader meets them.
MAIN_CONTROLS = [
    ("Previous Clip", "push button"), ("Play", "push button"), ("Puase", "push button"),
    ("Stop", "push button"), ("Next Clip", "push button"), ("Mute", "check box"),
    ("Volume", "slider"), ("Position", "slider"), ("00:00", "label"), ("Stopped", "label"),
    ("Continuous Play", "check box"), ("Shuffle Play", "check box"), ("Auto Close", "check box"),
    ("More Info", "push button"), ("Switch Mode", "push button"),
    ("Minimize", "push button"), ("Close", "push button"), (NO_TRACK, "label"),
]
LIST_CONTROLS = [
    # The list button shows the playlist page, whose caption is "MP3 List".
    ("MP3 List", "label"), ("Minimize", "push button"), ("Close", "push button"), ("Playlist", "page tab"),
    ("Auto Play", "page tab"), ("Auto Close", "page tab"),
    ("MP3 List", "list"), ("Load List From...", "push button"), ("Add Files", "push button"),
    ("Delete", "push button"), ("Save List To...", "push button"),
]


class Accessibility(unittest.TestCase):
    def read(self, *steps):
        """The player's tree after `steps` (see atspi_reader.py): its windows, each
        a list of the nodes under it."""
        r = subprocess.run(["/usr/bin/python3", READER, "Pebbleplay", *steps], env=self.desk.env,
                           capture_output=True, text=True, timeout=60)
        if r.returncode != 0:
            raise harness.PieceError(f"atspi_reader {' '.join(steps)}: {r.stderr.strip()[-800:]}")
        windows = []
        for node in json.loads(r.stdout):
            if node["depth"] == 0:
                windows.append((node, []))
            else:
                windows[-1][1].append(node)
        return windows

    @staticmethod
    def main_window(windows):
        """The main window's nodes (its title is the playing entry's while one plays)."""
        return next((nodes for _, nodes in windows
                     if any(n["name"] == "Switch Mode" for n in nodes)), None)

    @staticmethod
    def list_window(windows):
        return next((nodes for _, nodes in windows
                     if any(n["role"] == "list" for n in nodes)), None)

    def wait(self, what, predicate, timeout=10):
        """Reads the tree until `predicate(windows)` holds (actions run as the
        player's event loop reaches them)."""
        last = []

        def check():
            last[:] = self.read()
            return predicate(last)
        try:
            return self.desk.wait_for(check, timeout, what)
        except harness.PieceError as e:
            seen = [[(n["name"], n["role"], n.get("value"), n["states"]) for n in nodes
                     if n["name"]] for _, nodes in last]
            raise AssertionError(f"{e}; the tree read last: {seen}") from e

    @staticmethod
    def node(nodes, name, role):
        return next(n for n in nodes if (n["name"], n["role"]) == (name, role))

    @staticmethod
    def named(nodes, roles=("push button", "check box", "slider", "label", "list", "page tab")):
        """The controls a screen reader presents (those showing), with their roles;
        the two labels that the main window places below its face left out."""
        return [(n["name"], n["role"]) for n in nodes
                if n["role"] in roles and "showing" in n["states"]]

    def test_a_screen_reader_names_and_works_every_control(self):
        with harness.Desktop("a11y") as desk:
            self.desk = desk
            desktop(desk)
            desk.start_accessibility()
            tracks = [tone(desk.path("rising.wav"), [(20, 440)], 0.3),
                      tone(desk.path(f"{LONG}.wav"), [(20, 300)], 0.3)]
            app = desk.install_app(list_ini=tracks)
            desk.spawn("Pebbleplay", [os.path.join(app, "Pebbleplay")], cwd=app)
            player = Player(desk)
            player.main()

            windows = self.wait("the player on the accessibility bus",
                                lambda w: self.main_window(w) and w)
            tops = [top for top, _ in windows]
            self.assertEqual([(t["name"], t["role"]) for t in tops], [(TITLE, "frame")])
            main = self.main_window(windows)
            self.assertEqual(self.named(main), MAIN_CONTROLS)
            # The volume as a percentage, as the window shows the level.
            self.assertEqual(self.node(main, "Volume", "slider")["maximum"], 100)
            self.assertEqual(self.node(main, "Volume", "slider")["value"], 100)
            self.assertEqual(self.node(main, "Position", "slider")["maximum"], 1000)
            self.assertNotIn("showing", self.node(main, "MP3 List", "push button")["states"])
            report("accessibility", f"main window: {len(MAIN_CONTROLS)} controls named")

            # Toggle, set a value, press: each acts as the click does, and the tree
            # follows the player's state.
            self.read("Mute:Toggle", "Volume=50", "Play:Press")
            main = self.wait(
                "Mute checked, the volume at 50 % and the first entry playing",
                lambda w: (m := self.main_window(w))
                and "checked" in self.node(m, "Mute", "check box")["states"]
                and self.node(m, "Volume", "slider")["value"] == 50
                and any(n["name"] == "Playing" for n in m)
                and any(top["name"] == "1. rising" for top, _ in w) and m)
            # The title strip and the window's title name the entry.
            self.assertIn(("1. rising", "label"), self.named(main))
            self.read("Position=500")
            self.wait("the position bar moved to the middle",
                      lambda w: any(n["name"] == "00:10" for n in self.main_window(w)), 5)

            # The playlist window, opened by its button, with its entries.
            self.read("More Info:Press")
            windows = self.wait("the playlist window on the accessibility bus",
                                lambda w: self.list_window(w) and w)
            listing = self.list_window(windows)
            self.assertEqual([t["role"] for t, _ in windows], ["frame", "frame"])
            self.assertEqual(self.named(listing), LIST_CONTROLS)
            self.assertEqual([n["name"] for n in listing if n["role"] == "list item"],
                             ["1. rising", f"2. {LONG}"])
            self.assertIn("selected", self.node(listing, "Playlist", "page tab")["states"])
            self.assertEqual([t["name"] for t, _ in windows][1], "MP3 List")
            tabs = next(i for i, n in enumerate(listing) if n["role"] == "page tab list")
            self.assertEqual([n["name"] for n in listing[tabs + 1:tabs + 4]
                              if n["depth"] == listing[tabs]["depth"] + 1],
                             ["Playlist", "Auto Play", "Auto Close"])
            self.assertEqual([n for n in listing if "focusable" in n["states"] and not n["name"]],
                             [])
            report("accessibility", "playlist window: tabs, buttons and both entries named")

            # A tab through its action.
            self.read("Auto Play:Press")
            windows = self.wait(
                "the Auto Play tab chosen",
                lambda w: "selected" in self.node(self.list_window(w), "Auto Play",
                                                  "page tab")["states"] and w)

            # The page's fields under their captions; the keyboard walks them with Tab
            # (in the time field the first two Tabs move between its three parts).
            page = [(n["name"], n["role"]) for n in self.list_window(windows)
                    if "showing" in n["states"]]
            for field in [("PlayTime", "spin button"), ("Notice:", "text"), ("Snooze:", "text"),
                          ("Volume", "slider"), ("TEST", "push button"), ("OK", "push button")]:
                self.assertIn(field, page)
            desk.xdotool("windowactivate", "--sync", player.list_window())
            # The hidden list's current entry keeps its focused state: only the page counts.
            focused = lambda w: [n["name"] for n in self.list_window(w)  # noqa: E731
                                 if "focused" in n["states"] and n["role"] != "list item"]
            self.wait("the time field focused", lambda w: focused(w) == ["PlayTime"])
            player.keys("Tab", "Tab", "Tab")
            self.wait("the next field, All, focused by Tab", lambda w: focused(w) == ["All"])
            player.keys("Tab")
            self.wait("then Mon", lambda w: focused(w) == ["Mon"])
            report("accessibility", "Auto Play page: fields named, Tab walks them")

            self.read("Next Clip:Press", "Switch Mode:Press")
            desk.wait_for(lambda: any(g[2:] == (340, 30) for g in player.windows().values()), 5,
                          "the small mode")
            # Nothing of the main window is reported showing outside it, in the small
            # face too, while the long title scrolls through the strip: it is read
            # over longer than the title takes to cross from the window's edge out of
            # the strip, so some read meets it running on past the edge.
            windows = self.wait(
                "the small face on the bus, playing the long title",
                lambda w: any(t["extents"][3] == 30 for t, _ in w)
                and any(n["name"] == f"2. {LONG}" for n in self.main_window(w) or []) and w)
            started = time.monotonic()
            while True:
                self.assert_nothing_showing_outside(windows)
                if time.monotonic() - started > 12:
                    break
                windows = self.read()

    def assert_nothing_showing_outside(self, windows):
        for top, nodes in windows:
            x, y, width, height = top["extents"]
            if nodes is not self.main_window(windows):
                continue
            for n in nodes:
                if "showing" not in n["states"] or "extents" not in n:
                    continue
                nx, ny, nw, nh = n["extents"]
                self.assertTrue(x <= nx and y <= ny and nx + nw <= x + width
                                and ny + nh <= y + height,
                                f"{n['name']!r} ({n['role']}) at {n['extents']} showing "
                                f"outside {top['name']!r} at {top['extents']}")


if __name__ == "__main__":
    unittest.main()
