"""The Debian package that `cpack -G DEB` makes: its contents, its dependencies,
lintian's verdict, and its postinst, which grants the wake right and lets the
installation go on when it cannot."""

import os
import shutil
import subprocess
import tempfile
import unittest

from installed import BUILD, expected_files


class Package(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.root = tempfile.mkdtemp(prefix="dawnlark-package-")
        r = subprocess.run(["cpack", "-G", "DEB", "-B", cls.root,
                            "--config", os.path.join(BUILD, "CPackConfig.cmake")],
                           capture_output=True, text=True, timeout=120)
        debs = [f for f in os.listdir(cls.root) if f.endswith(".deb")]
        if r.returncode != 0 or len(debs) != 1:
            raise AssertionError("cpack failed: " + r.stdout[-1000:] + r.stderr[-1000:])
        cls.deb = os.path.join(cls.root, debs[0])

    @classmethod
    def tearDownClass(cls):
        shutil.rmtree(cls.root, ignore_errors=True)

    def dpkg_deb(self, *args):
        return subprocess.run(["dpkg-deb", *args, self.deb], capture_output=True, text=True,
                              check=True).stdout

    def test_contents_are_the_installed_files_under_usr(self):
        files = []
        for line in self.dpkg_deb("--contents").splitlines():
            mode, owner, _size, _date, _time, path = line.split(maxsplit=5)
            self.assertEqual(owner, "root/root", path)
            if not mode.startswith("d"):
                files.append(path.removeprefix("./usr/"))
        self.assertEqual(sorted(files), expected_files())

    def test_the_user_unit_is_shipped_for_the_installed_service(self):
        # Where Debian's user units lie; -install enables it, so that after removal
        # no unit of the user's is left to run a program that is gone.
        tree = os.path.join(self.root, "tree")
        subprocess.run(["dpkg-deb", "-x", self.deb, tree], check=True)
        with open(os.path.join(tree, "usr/lib/systemd/user/dawnlark.service")) as f:
            unit = f.read()
        self.assertIn("\nExecStart=/usr/bin/Dawnlark\n", unit)
        self.assertIn('\nEnvironment="DAWNLARK_CONFIG_DIR=%E/dawnlark"\n', unit)
        self.assertIn("\nWantedBy=default.target\n", unit)

    def test_control_names_the_libraries_shlibdeps_found(self):
        control = self.dpkg_deb("--field")
        depends = next(line for line in control.splitlines() if line.startswith("Depends:"))
        for package in ("libqt6widgets6", "libqt6dbus6", "libgstreamer1.0-0", "libsystemd0",
                        "gstreamer1.0-plugins-good", "qt6-translations-l10n"):
            self.assertIn(package, depends)

    def test_lintian_finds_no_error(self):
        r = subprocess.run(["lintian", "--no-tag-display-limit", self.deb], capture_output=True,
                           text=True, timeout=120)
        errors = [line for line in r.stdout.splitlines() if line.startswith("E:")]
        self.assertEqual(errors, [], r.stdout)
        # Both programs have a manual page that man reads without a complaint.
        pages = [line for line in r.stdout.splitlines()
                 if "manual-page" in line or "manpage" in line]
        self.assertEqual(pages, [], r.stdout)

    def test_postinst_grants_the_wake_right_and_never_fails_the_installation(self):
        control = os.path.join(self.root, "control")
        subprocess.run(["dpkg-deb", "--control", self.deb, control], check=True)
        postinst = os.path.join(control, "postinst")
        self.assertTrue(os.access(postinst, os.X_OK))
        tools = os.path.join(self.root, "tools")
        os.makedirs(tools)
        calls = os.path.join(self.root, "setcap-calls")
        for name, status in (("works", 0), ("fails", 1)):
            os.makedirs(os.path.join(tools, name))
            with open(os.path.join(tools, name, "setcap"), "w") as f:
                f.write(f'#!/bin/sh\necho "$*" >> {calls}\nexit {status}\n')
            os.chmod(os.path.join(tools, name, "setcap"), 0o755)
        cases = [("setcap works", "works", ""), ("setcap fails", "fails", "could not grant"),
                 ("no setcap", "none", "could not grant")]
        for what, tool, message in cases:
            with self.subTest(what):
                path = os.path.join(tools, tool) + ":/usr/bin:/bin"
                r = subprocess.run(["/bin/sh", postinst, "configure"], capture_output=True,
                                   text=True, env={"PATH": path})
                self.assertEqual(r.returncode, 0, r.stderr)
                self.assertIn(message, r.stderr)
        with open(calls) as f:
            self.assertEqual(f.read().splitlines(), ["cap_wake_alarm+ep /usr/bin/Dawnlark"] * 2)


if __name__ == "__main__":
    unittest.main()
