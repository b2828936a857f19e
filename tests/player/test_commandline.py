"""Both real programs asked for --help, --version or an option they do not know: they
answer on the terminal, with no display, and touch no file."""

import os
import re
import shutil
import subprocess
import tempfile
import unittest

BIN_DIR = os.environ["DAWNLARK_BIN_DIR"]


def files_below(root):
    return sorted(os.path.relpath(os.path.join(d, f), root)
                  for d, _, names in os.walk(root) for f in names)


class Options(unittest.TestCase):
    def setUp(self):
        self.root = tempfile.mkdtemp(prefix="dawnlark-options-")
        self.addCleanup(shutil.rmtree, self.root, ignore_errors=True)
        # A copy in a folder of its own keeps its settings beside it: any file it
        # wrote would show there or in the home folder.
        self.app = os.path.join(self.root, "app")
        os.makedirs(self.app)
        for program in ("Pebbleplay", "Dawnlark"):
            shutil.copy2(os.path.join(BIN_DIR, program), self.app)
        home = os.path.join(self.root, "home")
        run = os.path.join(self.root, "run")
        os.makedirs(home)
        os.makedirs(run, mode=0o700)
        # No display and no bus: a program that tried to open a window or to claim
        # its name would fail, not answer.
        self.env = {"PATH": os.environ["PATH"], "HOME": home, "XDG_RUNTIME_DIR": run,
                    "LANG": "C.UTF-8"}
        self.before = files_below(self.root)

    def run_program(self, program, *args):
        r = subprocess.run([os.path.join(self.app, program), *args], env=self.env, cwd=self.app,
                           capture_output=True, text=True, timeout=30)
        self.assertEqual(files_below(self.root), self.before, f"{program} {args} wrote a file")
        return r

    def test_help_prints_the_usage_on_standard_output(self):
        for program in ("Pebbleplay", "Dawnlark"):
            for option in ("--help", "-h"):
                with self.subTest(program=program, option=option):
                    r = self.run_program(program, option)
                    self.assertEqual((r.returncode, r.stderr), (0, ""))
                    self.assertTrue(r.stdout.startswith(f"Usage: {program} "), r.stdout)
                    for word in ("-auto", "-install", "-uninstall", "-silent", "-h, --help",
                                 "-v, --version"):
                        self.assertIn(word, r.stdout)
        self.assertIn("FILE", self.run_program("Pebbleplay", "--help").stdout)

    def test_version_prints_one_line(self):
        for program in ("Pebbleplay", "Dawnlark"):
            for option in ("--version", "-v"):
                with self.subTest(program=program, option=option):
                    r = self.run_program(program, option)
                    self.assertEqual((r.returncode, r.stderr), (0, ""))
                    self.assertRegex(r.stdout,
                                     rf"^{program} \(Dawnlark Player\) \d+\.\d+\S*\n$")

    def test_a_file_named_like_the_short_options_is_still_a_file(self):
        # Past "--", as "./-h", or as the value of a Qt option: the player goes on to
        # start, which without a display ends in its own words, not in the usage.
        for args in (["--", "-h"], ["./-h"], ["-qwindowtitle", "-v"]):
            with self.subTest(args=args):
                r = self.run_program("Pebbleplay", *args)
                self.assertEqual(r.returncode, 1, r.stdout + r.stderr)
                self.assertNotIn("Usage:", r.stdout)
                self.assertIn("X display", r.stderr)

    def test_help_wins_wherever_it_stands_before_the_end_of_options(self):
        r = self.run_program("Pebbleplay", "a.mp3", "--help")
        self.assertEqual(r.returncode, 0)
        self.assertIn("Usage:", r.stdout)
        r = self.run_program("Dawnlark", "-silent", "--version")
        self.assertEqual(r.returncode, 0)
        self.assertIn("Dawnlark (Dawnlark Player)", r.stdout)

    def test_an_unknown_option_is_an_error_not_a_file(self):
        for program, args in (("Pebbleplay", ["--frobnicate"]),
                              ("Pebbleplay", ["song.mp3", "--shuffle=1"]),
                              ("Dawnlark", ["--install"]),
                              ("Dawnlark", ["-silent", "--bogus"])):
            with self.subTest(program=program, args=args):
                r = self.run_program(program, *args)
                self.assertEqual((r.returncode, r.stdout), (2, ""))
                bad = next(a for a in args if a.startswith("--"))
                self.assertIn(f"unknown option {bad}", r.stderr)
                self.assertIn("--help", r.stderr)


class ManualPages(unittest.TestCase):
    def test_both_pages_read_without_a_warning(self):
        source = os.path.join(os.environ["DAWNLARK_SOURCE_DIR"], "data", "man")
        for program in ("Pebbleplay", "Dawnlark"):
            with self.subTest(program):
                r = subprocess.run(["man", "--warnings", "-l", "-Tutf8",
                                    os.path.join(source, f"{program}.1")],
                                   capture_output=True, text=True,
                                   env=dict(os.environ, MANWIDTH="80"), timeout=30)
                self.assertEqual((r.returncode, r.stderr), (0, ""))
                text = re.sub(".\b", "", r.stdout)
                self.assertIn(f"{program} - ", text)
                for word in ("-install", "-uninstall", "-silent", "-auto", "-h, --help",
                             "-v, --version"):
                    self.assertIn(word, text)


if __name__ == "__main__":
    unittest.main()
