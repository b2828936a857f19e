"""Every task of the player done from the keyboard alone, as a user without a mouse
and with a screen reader does it: xdotool keys on a real X server with a window
manager, what has the focus and what the windows hold read over AT-SPI, and the
files the player writes (list.ini, auto.ini, a saved list). Open, play, pause and
the volume in the main window; in the playlist window its parts by F6, Add, Delete,
Save and Load through Qt's file dialogs, the three pages, an alarm set on the Auto
Play page, and an Auto Close whose power-off warning is dismissed by Escape with no
power action asked of logind."""

import configparser
import os
import time
import unittest

import harness
from atspi_reader import Tree
from player_desk import Player, desktop, logind_calls, report, tone

TAB = "page tab"
POWER_CALLS = {"PowerOff", "Reboot", "Suspend", "Hibernate", "HybridSleep",
               "SuspendThenHibernate"}


def selected_tab(nodes):
    return next((n["name"] for n in nodes or [] if n["role"] == TAB and "selected" in n["states"]),
                None)


def entries(nodes):
    return [n["name"] for n in nodes or [] if n["role"] == "list item"]


def outside(top, nodes):
    """The nodes reported showing that do not lie within their window `top`, when
    that is showing."""
    if "showing" not in top["states"]:
        return []
    x, y, w, h = top["extents"]
    bad = []
    for n in nodes:
        if "showing" not in n["states"] or "extents" not in n:
            continue
        nx, ny, nw, nh = n["extents"]
        if not (x <= nx and y <= ny and nx + nw <= x + w and ny + nh <= y + h):
            bad.append((n["name"], n["role"], n["extents"]))
    return bad


class KeyboardWalk(unittest.TestCase):
    def test_every_task_from_the_keyboard(self):
        with harness.Desktop("keys-walk") as desk:
            desktop(desk)
            desk.start_accessibility()
            music = os.path.dirname(desk.path("ash.wav"))
            ash, birch, cedar = [tone(desk.path(f"{name}.wav"), [(30, hz)], 0.3)
                                 for name, hz in (("ash", 440), ("birch", 330), ("cedar", 550))]
            app = desk.install_app()
            desk.spawn("Pebbleplay", [os.path.join(app, "Pebbleplay")], cwd=app)
            player = Player(desk)
            main = player.main()
            tree = Tree(desk, "Pebbleplay")
            list_ini = os.path.join(app, "list.ini")

            def read_list_ini():
                try:
                    with open(list_ini, "rb") as f:
                        return [os.fsdecode(line) for line in f.read().splitlines() if line]
                except FileNotFoundError:
                    return None

            def main_nodes(w):
                return Tree.window_with(w, "push button", "Switch Mode")

            def main_has(what, predicate, timeout=20):
                return tree.wait(what, lambda w: (m := main_nodes(w)) and predicate(m) and m,
                                 timeout)

            def listing(what, predicate, timeout=20):
                return tree.wait(what, lambda w: (n := Tree.window_with(w, "page tab list"))
                                 and predicate(n) and n, timeout)

            def focus_is(name, role, what=None):
                return listing(what or f"{name} ({role}) focused",
                               lambda n: Tree.focused(n) == [(name, role)])

            def active(wid, what):
                """Waits for the window manager to give `wid` the keyboard."""
                desk.wait_for(lambda: desk.xdotool("getactivewindow") == str(wid), 15,
                              f"{what} active")

            def through_dialog(keys, text, what):
                """Opens a file dialog by `keys`, types `text` into its name field and
                confirms it with Enter; returns when the dialog has gone."""
                known = set(player.windows())
                player.keys(*keys)
                dialog, _ = player.popup(known, what, timeout=20)
                active(dialog, what)
                player.type(text)
                player.keys("Return")
                desk.wait_for(lambda: dialog not in player.windows(), 20, f"{what} closed")

            def read():
                """The tree as it is now; a read that meets an object going away (the
                tree changes while it is walked) is read again."""
                for attempt in range(5):
                    try:
                        return tree.read()
                    except AssertionError:
                        if attempt == 4:
                            raise
                        time.sleep(0.3)

            def playlist_window_inside():
                for top, nodes in read():
                    if any(n["role"] == "page tab list" for n in nodes):
                        self.assertEqual(outside(top, nodes), [], top["name"])

            tree.wait("the player on the accessibility bus", main_nodes)

            # -- The main window: open, play, pause, the volume -----------------------
            desk.xdotool("windowactivate", "--sync", main)
            active(main, "the main window")
            # Continuous play keeps something playing to the end of the walk.
            player.keys("ctrl+r")
            main_has("continuous play on",
                     lambda m: "checked" in Tree.node(m, "Continuous Play", "check box")["states"])
            through_dialog(["ctrl+o"], ash, "the Open dialog")
            main_has("the opened file playing", lambda m: Tree.node(m, "Playing", "label"))
            self.assertEqual(read_list_ini(), [ash])
            player.keys("space")
            main_has("paused by Space", lambda m: Tree.node(m, "Paused", "label"))
            player.keys("space")
            main_has("playing again by Space", lambda m: Tree.node(m, "Playing", "label"))
            volume = lambda m: Tree.node(m, "Volume", "slider")["value"]  # noqa: E731
            start = volume(main_has("the volume", lambda m: True))
            player.keys("minus")
            main_has("the volume down by -", lambda m: volume(m) < start)
            player.keys("plus")
            main_has("the volume back up by +", lambda m: volume(m) == start)
            report("walk", f"main window: Open, Play, Space, - and + (volume {start} %)")

            # -- The playlist window: its parts, Add, Delete, Save, Load ----------------
            player.keys("ctrl+l")
            window = player.list_window()
            desk.xdotool("windowactivate", "--sync", window)
            focus_is("MP3 List", "list", "the list focused")
            for name, role in (("Load List From...", "push button"), ("Playlist", TAB),
                               ("MP3 List", "list")):
                player.keys("F6")
                focus_is(name, role, f"{name} reached by F6")
            player.keys("shift+F6")
            focus_is("Playlist", TAB, "the tabs reached back by Shift+F6")
            player.keys("shift+F6")
            focus_is("Load List From...", "push button", "the buttons reached back by Shift+F6")

            player.keys("Tab")
            focus_is("Add Files", "push button")
            through_dialog(["Return"], f'"{birch}" "{cedar}"', "the Add dialog")
            listing("two entries added", lambda n: entries(n) == ["1. ash", "2. birch", "3. cedar"])
            desk.wait_for(lambda: read_list_ini() == [ash, birch, cedar], 10, "list.ini of three")

            # The list's parts keep their place: F6 twice is the list again, where the
            # keyboard chooses the second entry, and F6 the buttons, at Add.
            player.keys("F6", "F6")
            focus_is("MP3 List", "list", "the list again")
            player.keys("Home", "Down", "F6")
            focus_is("Add Files", "push button", "the buttons at Add again")
            player.keys("Tab")
            focus_is("Delete", "push button")
            player.keys("Return")
            listing("the second entry deleted", lambda n: entries(n) == ["1. ash", "2. cedar"])
            desk.wait_for(lambda: read_list_ini() == [ash, cedar], 10, "list.ini without birch")

            player.keys("Tab")
            focus_is("Save List To...", "push button")
            saved = os.path.join(music, "mine.m3u8")
            through_dialog(["Return"], saved, "the Save dialog")

            def saved_paths():
                try:
                    with open(saved, encoding="utf-8") as f:
                        return [line.strip() for line in f if line.strip() and line[0] != "#"]
                except FileNotFoundError:
                    return None
            desk.wait_for(lambda: saved_paths() == [ash, cedar], 15, "the list saved")

            # Del on the list, then Load brings the saved list back.
            player.keys("F6", "F6")
            focus_is("MP3 List", "list", "the list for Del")
            player.keys("End", "Home", "Delete")
            listing("the first entry deleted by Del", lambda n: entries(n) == ["1. cedar"])
            player.keys("F6")
            focus_is("Save List To...", "push button", "the buttons at Save again")
            player.keys("shift+Tab", "shift+Tab", "shift+Tab")
            focus_is("Load List From...", "push button")
            through_dialog(["Return"], saved, "the Load dialog")
            listing("the saved list loaded", lambda n: entries(n) == ["1. ash", "2. cedar"])
            desk.wait_for(lambda: read_list_ini() == [ash, cedar], 10, "list.ini as loaded")
            report("walk", "playlist window: F6, Add, Delete, Save, Del, Load by keys")

            # -- The three pages; an alarm set on the Auto Play page --------------------
            for key, page in (("ctrl+Tab", "Auto Play"), ("ctrl+Tab", "Auto Close"),
                              ("ctrl+Prior", "Auto Play")):
                player.keys(key)
                listing(f"{page} chosen by {key}", lambda n, p=page: selected_tab(n) == p)
            # The captions' letters take the keyboard to their fields.
            for key, field in (("alt+n", ("Notice:", "text")), ("alt+s", ("Snooze:", "text")),
                               ("alt+v", ("Volume", "slider")),
                               ("alt+p", ("PlayTime", "spin button"))):
                player.keys(key)
                focus_is(*field, f"{field[0]} reached by {key}")
            player.keys("F6")
            focus_is("Auto Play", TAB, "the tabs by F6")
            player.keys("F6")
            focus_is("PlayTime", "spin button", "the time field again by F6")
            # Nothing of the window, the drop-down's closed list included, is said to
            # show outside it.
            playlist_window_inside()

            player.keys("ctrl+a")
            player.type("06:45:00")
            listing("06:45:00 typed into the time",
                    lambda n: Tree.node(n, "PlayTime", "spin button")["text"].startswith("06:45:00")
                    or Tree.node(n, "PlayTime", "spin button")["text"].startswith("6:45:00"))

            def focused_now():
                return Tree.focused(Tree.window_with(read(), "page tab list"))

            def tab_to(name, role):
                now = focused_now()
                for _ in range(60):
                    player.keys("Tab")
                    # The focus moves when the player has read the key (in the time
                    # field a Tab only moves between its parts).
                    deadline = time.monotonic() + 3
                    while (after := focused_now()) == now and time.monotonic() < deadline:
                        time.sleep(0.2)
                    if after == [(name, role)]:
                        return
                    now = after
                self.fail(f"Tab never reached {name} ({role})")
            tab_to("Mon", "check box")
            player.keys("space")
            tab_to("Auto", "check box")
            player.keys("space")
            listing("Mon and Auto checked",
                    lambda n: "checked" in Tree.node(n, "Mon", "check box")["states"]
                    and "checked" in Tree.node(n, "Auto", "check box")["states"])
            tab_to("OK", "push button")
            player.keys("Return")
            desk.wait_for(lambda: window not in player.windows(), 15, "the window closed by OK")
            ini = configparser.ConfigParser(interpolation=None)
            ini.read(os.path.join(app, "auto.ini"), encoding="latin-1")
            self.assertEqual((ini["auto"]["time"], ini["auto"]["w2"], ini["auto"]["off"]),
                             ("06:45:00", "1", "1"))
            report("walk", "Auto Play page: time, Mon and Auto set, OK by Enter")

            # -- Auto Close armed for now; its warning dismissed by Escape --------------
            desk.xdotool("windowactivate", "--sync", main)
            active(main, "the main window again")
            player.keys("ctrl+l")
            window = player.list_window()
            desk.xdotool("windowactivate", "--sync", window)
            listing("the playlist page again", lambda n: selected_tab(n) == "Playlist")
            player.keys("ctrl+Prior")
            listing("Auto Close chosen by Ctrl+PgUp", lambda n: selected_tab(n) == "Auto Close")
            focus_is("Allows auto", "check box", "the page's first control focused")
            player.keys("space")
            tab_to("Specified time:", "radio button")
            player.keys("Down")
            focus_is("Count down:", "radio button", "Count down chosen by the arrow")
            player.keys("Tab")
            focus_is("Count down:", "text", "its minutes")
            player.keys("ctrl+a")
            player.type("0")
            player.keys("alt+n")
            focus_is("Notice:", "text", "the notice by Alt+N")
            player.keys("ctrl+a")
            player.type("30")
            listing("the page set", lambda n: "checked" in Tree.node(
                n, "Allows auto", "check box")["states"] and "checked" in Tree.node(
                n, "Count down:", "radio button")["states"])
            playlist_window_inside()
            tab_to("OK", "push button")
            known = set(player.windows())
            player.keys("Return")
            warning, _ = player.popup(known, "the power-off warning", timeout=20)
            self.assertTrue(desk.xdotool("getwindowname", warning).startswith("Auto "))
            active(warning, "the power-off warning")
            player.keys("Escape")
            desk.wait_for(lambda: warning not in player.windows(), 10, "the warning dismissed")
            main_has("still playing after the warning", lambda m: Tree.node(m, "Playing", "label"))
            self.assertEqual([m for m, _ in logind_calls(desk) if m in POWER_CALLS], [])
            report("walk", "Auto Close: set, OK by Enter, warning dismissed by Escape")


if __name__ == "__main__":
    unittest.main()
