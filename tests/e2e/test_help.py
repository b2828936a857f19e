"""F1 in the real player opens its own manual, in a window of its own, from the
build folder's copy as from any other (the manual is inside the program)."""

import json
import os
import subprocess
import unittest

import harness
from player_desk import Player, auto_ini, desktop, report

READER = os.path.join(os.path.dirname(os.path.abspath(__file__)), "atspi_reader.py")


class Help(unittest.TestCase):
    def test_f1_opens_the_manual(self):
        with harness.Desktop("help") as desk:
            desktop(desk, sound=False)
            app = desk.install_app(auto_ini())
            proc = desk.spawn("Pebbleplay", [os.path.join(app, "Pebbleplay")], cwd=app)
            main = Player(desk).main()
            desk.xdotool("windowactivate", "--sync", main)
            desk.xdotool("key", "--window", main, "F1")
            help_window = desk.find_window("Dawnlark Player Help")
            size = geometry(desk, help_window)
            self.assertGreater(size["WIDTH"], 400)
            self.assertGreater(size["HEIGHT"], 400)
            self.assertTrue(desk.alive(proc))
            desk.stop(proc)

    def test_a_screen_reader_finds_the_manual_a_document_with_links(self):
        with harness.Desktop("help-a11y") as desk:
            desktop(desk, sound=False)
            desk.start_accessibility()
            app = desk.install_app(auto_ini())
            proc = desk.spawn("Pebbleplay", [os.path.join(app, "Pebbleplay")], cwd=app)
            main = Player(desk).main()
            desk.xdotool("windowactivate", "--sync", main)
            desk.xdotool("key", "--window", main, "F1")
            desk.find_window("Dawnlark Player Help")

            def manual(*steps):
                r = subprocess.run(["/usr/bin/python3", READER, "Pebbleplay", *steps],
                                   env=desk.env, capture_output=True, text=True, timeout=60)
                if r.returncode != 0:
                    return None
                tree = json.loads(r.stdout)
                top = [i for i, n in enumerate(tree) if n["depth"] == 0] + [len(tree)]
                for a, b in zip(top, top[1:]):
                    if tree[a]["name"] == "Dawnlark Player Help":
                        return tree[a + 1:b]
                return None

            nodes = desk.wait_for(manual, 15, "the manual on the accessibility bus")
            documents = [n for n in nodes if n["role"].startswith("document")]
            self.assertEqual(len(documents), 1, [(n["name"], n["role"]) for n in nodes])
            self.assertEqual(documents[0]["name"], "Dawnlark Player Help")
            self.assertGreater(documents[0]["characters"], 2000)
            self.assertNotIn("label", [n["role"] for n in nodes])
            links = [n for n in nodes if n["role"] == "link"]
            self.assertEqual([n["name"] for n in links[:4]],
                             ["The windows", "Menu and keys", "Auto Play", "Auto Close"])
            self.assertGreaterEqual(len(links), 8)
            for link in links:
                self.assertIn("Press", link["actions"], link["name"])
            report("help", f"the manual: a document of {documents[0]['characters']} "
                           f"characters with {len(links)} links")
            top_link = lambda ns: next(n for n in ns if n["name"] == "The windows")  # noqa: E731
            self.assertIn("showing", top_link(nodes)["states"])
            # Pressing a link follows it: the page moves on, the contents out of view.
            manual("When no alarm rings:Press")
            desk.wait_for(lambda: "showing" not in top_link(manual())["states"], 5,
                          "the page moved to the link's section")
            self.assertTrue(desk.alive(proc))
            desk.stop(proc)

    def test_the_manual_fits_a_small_screen_at_any_scale(self):
        # A 1080-line screen at a scale of 2 has 540 lines for the page's 720; a
        # 768-line screen at 1 just too few.
        for screen, scale in (("1920x1080x24", "2"), ("1366x768x24", "1")):
            with self.subTest(screen=screen, scale=scale), harness.Desktop("help-fit") as desk:
                desktop(desk, sound=False, screen=screen)
                desk.env["QT_SCALE_FACTOR"] = scale
                app = desk.install_app(auto_ini())
                proc = desk.spawn("Pebbleplay", [os.path.join(app, "Pebbleplay")], cwd=app)
                k = int(scale)
                main = Player(desk)._window_of_size({(340 * k, 59 * k)}, "the main window", 15)
                desk.xdotool("windowactivate", "--sync", main)
                desk.xdotool("key", "--window", main, "F1")
                help_window = desk.find_window("Dawnlark Player Help")
                width, height = (int(n) for n in screen.split("x")[:2])

                def settled():
                    g = geometry(desk, help_window)
                    return g if g["WIDTH"] > 100 and g["HEIGHT"] > 100 else None
                g = desk.wait_for(settled, 10, "the help window mapped")
                report("help", f"{screen} at {scale}: help window {g['WIDTH']} x {g['HEIGHT']}"
                               f" at {g['X']},{g['Y']}")
                self.assertLessEqual(g["WIDTH"], width * 0.9 + 2)
                self.assertLessEqual(g["HEIGHT"], height * 0.9 + 2)
                self.assertGreaterEqual(g["X"], 0)
                self.assertGreaterEqual(g["Y"], 0)
                self.assertLessEqual(g["X"] + g["WIDTH"], width)
                self.assertLessEqual(g["Y"] + g["HEIGHT"], height)
                desk.stop(proc)


def geometry(desk, window):
    """X, Y, WIDTH and HEIGHT of a window on the screen, in the screen's pixels."""
    out = desk.xdotool("getwindowgeometry", "--shell", window)
    return {k: int(v) for k, v in (line.split("=", 1) for line in out.splitlines() if "=" in line)
            if k in ("X", "Y", "WIDTH", "HEIGHT")}


if __name__ == "__main__":
    unittest.main()
