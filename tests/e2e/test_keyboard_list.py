"""The playlist window worked from the keyboard alone, as a screen reader's user
works it: xdotool keys on a real X server, what has the focus and what each page
holds read over AT-SPI (atspi_reader.Tree). The pages' tabs, the list's keys and
buttons, a time typed into the Auto Play page and its OK by Enter."""

import configparser
import os
import re
import unittest

import harness
from atspi_reader import Tree
from player_desk import Player, desktop, report, tone

TAB = "page tab"


def selected_tab(nodes):
    return next((n["name"] for n in nodes or [] if n["role"] == TAB and "selected" in n["states"]),
                None)


class KeyboardList(unittest.TestCase):
    def test_the_playlist_window_from_the_keyboard_alone(self):
        with harness.Desktop("keys-list") as desk:
            desktop(desk)
            desk.start_accessibility()
            tracks = [tone(desk.path(f"{name}.wav"), [(20, hz)], 0.3)
                      for name, hz in (("ash", 440), ("birch", 330), ("cedar", 550))]
            app = desk.install_app(list_ini=tracks)
            desk.spawn("Pebbleplay", [os.path.join(app, "Pebbleplay")], cwd=app)
            player = Player(desk)
            main = player.main()
            tree = Tree(desk, "Pebbleplay")
            tree.wait("the player on the accessibility bus",
                      lambda w: Tree.window_with(w, "push button", "Switch Mode"))

            def listing(what, predicate, timeout=10):
                return tree.wait(what, lambda w: (n := Tree.window_with(w, "page tab list"))
                                 and predicate(n) and n, timeout)

            def focus_is(name, role, what=None):
                return listing(what or f"{name} ({role}) focused",
                               lambda n: Tree.focused(n) == [(name, role)])

            # Ctrl+L shows the window on its list, which has the keyboard.
            desk.xdotool("windowactivate", "--sync", main)
            player.keys("ctrl+l")
            window = player.list_window()
            desk.xdotool("windowactivate", "--sync", window)
            nodes = focus_is("MP3 List", "list", "the list focused on the playlist page")
            self.assertEqual(selected_tab(nodes), "Playlist")
            self.assertEqual([n for n in nodes if "focusable" in n["states"] and not n["name"]], [])

            # Enter plays the entry the keyboard is on; Del takes the selected one out.
            player.keys("Home", "Return")
            tree.wait("the first entry playing", lambda w: any(t["name"] == "1. ash" for t, _ in w))
            player.keys("Down", "Delete")
            listing("the second entry deleted",
                    lambda n: [x["name"] for x in n if x["role"] == "list item"]
                    == ["1. ash", "2. cedar"])
            report("keyboard", "list: Enter played, Del deleted")

            # Tab walks the list's buttons and comes back to the chosen tab.
            for name in ("Load List From...", "Add Files", "Delete", "Save List To..."):
                player.keys("Tab")
                focus_is(name, "push button")
            player.keys("Tab")
            focus_is("Playlist", TAB)

            # Arrows on the tabs, and Ctrl+Tab and its kin from anywhere, change pages.
            player.keys("Right")
            nodes = focus_is("Auto Play", TAB)
            self.assertEqual(selected_tab(nodes), "Auto Play")
            for key, page in (("ctrl+Next", "Auto Close"), ("ctrl+Prior", "Auto Play"),
                              ("ctrl+Tab", "Auto Close"),
                              ("ctrl+shift+Tab", "Auto Play")):
                player.keys(key)
                listing(f"{page} chosen by {key}", lambda n, p=page: selected_tab(n) == p)
            report("keyboard", "tabs: arrows, Ctrl+Tab, Ctrl+Shift+Tab, Ctrl+PgUp/PgDn")

            # The page's first field has the keyboard; digits replace its sections.
            focus_is("PlayTime", "spin button")
            player.type("11")
            listing("11 typed into the hour",
                    lambda n: Tree.node(n, "PlayTime", "spin button")["text"].startswith("11:30:00"))
            player.keys("ctrl+a")
            player.type("06:45:00")
            listing("06:45:00 typed over the whole time",
                    lambda n: re.match(r"0?6:45:00", Tree.node(n, "PlayTime", "spin button")["text"]))

            # Enter on OK stores the page and closes the window.
            for _ in range(30):
                player.keys("Tab")
                if Tree.focused(Tree.window_with(tree.read(), "page tab list")) == [("OK", "push button")]:
                    break
            else:
                self.fail("Tab never reached the page's OK")
            player.keys("Return")
            desk.wait_for(lambda: window not in player.windows(), 10,
                          "the playlist window closed by OK")
            ini = configparser.ConfigParser(interpolation=None)
            ini.read(os.path.join(app, "auto.ini"), encoding="latin-1")
            self.assertEqual(ini["auto"]["time"], "06:45:00")
            report("keyboard", "Auto Play page: time typed, OK by Enter")

            # The list window comes back on its list, not on the page it was left on.
            desk.xdotool("windowactivate", "--sync", main)
            player.keys("ctrl+l")
            nodes = listing("the window shown again", lambda n: selected_tab(n))
            self.assertEqual(selected_tab(nodes), "Playlist")


if __name__ == "__main__":
    unittest.main()
