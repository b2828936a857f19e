"""`cmake --install` into a prefix: the programs, the desktop entry, the AppStream
file and the icons, each where the desktop looks for it and accepted by its
validator."""

import configparser
import os
import subprocess
import unittest
from xml.etree import ElementTree

from installed import (APP_ID, ICON_SIZES, SCREENSHOTS, TempPrefix, expected_files,
                       installed_files)

LANGUAGES = [l for l in os.environ.get("DAWNLARK_LANGUAGES", "").split(",") if l]


class Installed(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls._prefix = TempPrefix()
        cls.prefix = cls._prefix.__enter__()

    @classmethod
    def tearDownClass(cls):
        cls._prefix.__exit__(None, None, None)

    def path(self, rel):
        return os.path.join(self.prefix, rel)

    def test_every_file_where_the_desktop_looks(self):
        self.assertEqual(installed_files(self.prefix), expected_files())
        for program in ("bin/Pebbleplay", "bin/Dawnlark"):
            self.assertTrue(os.access(self.path(program), os.X_OK), program)

    def test_desktop_entry_is_valid_and_opens_the_audio_types(self):
        entry = self.path(f"share/applications/{APP_ID}.desktop")
        r = subprocess.run(["desktop-file-validate", entry], capture_output=True, text=True)
        self.assertEqual((r.returncode, r.stdout + r.stderr), (0, ""))
        ini = configparser.ConfigParser(interpolation=None, strict=True)
        ini.optionxform = str
        ini.read(entry, encoding="utf-8")
        e = ini["Desktop Entry"]
        self.assertEqual(e["Type"], "Application")
        self.assertEqual(e["Name"], "Dawnlark Player")
        self.assertEqual(e["Exec"], "Pebbleplay %F")
        self.assertEqual(e["Icon"], APP_ID)
        self.assertEqual(e["Categories"], "AudioVideo;Audio;Player;")
        keywords = e["Keywords"].split(";")
        self.assertIn("alarm", keywords)
        self.assertIn("sleep timer", keywords)
        mime = e["MimeType"].split(";")
        self.assertEqual(mime[-1], "")
        for t in ("audio/mpeg", "audio/x-wav", "audio/flac", "audio/ogg", "application/ogg"):
            self.assertIn(t, mime)
        self.assertEqual(len(mime), len(set(mime)), "each type once")
        # Every language the player speaks has its entry texts.
        for lang in LANGUAGES:
            for key in ("Name", "GenericName", "Comment", "Keywords"):
                self.assertTrue(e.get(f"{key}[{lang}]", "").strip(), f"{key}[{lang}]")
            self.assertNotEqual(e[f"Comment[{lang}]"], e["Comment"], lang)

    def test_the_desktop_offers_it_for_every_type_of_every_extension_it_opens(self):
        # shared-mime-info's own globs for each extension the player opens (audio and
        # playlists); its video types are not the player's to claim.
        globs = {}
        with open("/usr/share/mime/globs2", encoding="utf-8") as f:
            for line in f:
                if line.startswith("#"):
                    continue
                _weight, mime, glob = line.rstrip("\n").split(":")[:3]
                if glob.startswith("*.") and not mime.startswith("video/"):
                    globs.setdefault(glob[2:].lower(), set()).add(mime)
        extensions = ("mp3", "wav", "flac", "ogg", "oga", "opus", "m4a", "aac", "wma",
                      "m3u", "m3u8", "pls", "xspf")
        wanted = set().union(*(globs[e] for e in extensions))
        self.assertIn("audio/x-vorbis+ogg", wanted)
        entry = self.path(f"share/applications/{APP_ID}.desktop")
        ini = configparser.ConfigParser(interpolation=None, strict=True)
        ini.optionxform = str
        ini.read(entry, encoding="utf-8")
        mime = ini["Desktop Entry"]["MimeType"].split(";")
        self.assertEqual(sorted(wanted - set(mime)), [])
        for alias in ("audio/mpegurl", "audio/x-flac", "audio/x-mp3"):
            self.assertIn(alias, mime)

        # xdg-mime, as a desktop without its own database asks it, names the player
        # for each of them.
        home = os.path.join(os.path.dirname(self.prefix), "home")
        os.makedirs(home, exist_ok=True)
        subprocess.run(["update-desktop-database", self.path("share/applications")], check=True)
        env = {"PATH": os.environ["PATH"], "HOME": home,
               "XDG_CONFIG_HOME": os.path.join(home, ".config"),
               "XDG_DATA_HOME": os.path.join(home, ".local/share"),
               "XDG_DATA_DIRS": self.path("share"), "XDG_CONFIG_DIRS": home}
        try:
            for t in sorted(wanted):
                with self.subTest(t):
                    r = subprocess.run(["xdg-mime", "query", "default", t], env=env,
                                       capture_output=True, text=True, timeout=30)
                    self.assertEqual(r.stdout.strip(), f"{APP_ID}.desktop", r.stderr)
        finally:
            os.remove(self.path("share/applications/mimeinfo.cache"))

    def test_appstream_file_is_valid(self):
        meta = self.path(f"share/metainfo/{APP_ID}.metainfo.xml")
        r = subprocess.run(["appstreamcli", "validate", "--no-net", "--no-color", meta],
                           capture_output=True, text=True)
        self.assertEqual(r.returncode, 0, r.stdout + r.stderr)
        # Pedantic hints are allowed; errors, warnings and infos are not.
        for line in r.stdout.splitlines():
            self.assertFalse(line.startswith(("E:", "W:", "I:")), r.stdout)
        with open(meta, encoding="utf-8") as f:
            text = f.read()
        self.assertIn(f"<launchable type=\"desktop-id\">{APP_ID}.desktop</launchable>", text)
        self.assertIn("alarm", text)
        self.assertIn("sleep timer", text)
        root = ElementTree.fromstring(text)
        lang_of = "{http://www.w3.org/XML/1998/namespace}lang"
        for lang in LANGUAGES:
            for path in ("name", "summary", "description/p", "keywords/keyword"):
                found = [e for e in root.findall(path) if e.get(lang_of) == lang]
                self.assertTrue(found and all((e.text or "").strip() for e in found),
                                f"{path} in {lang}")
            self.assertEqual(len([p for p in root.findall("description/p")
                                  if p.get(lang_of) == lang]),
                             len([p for p in root.findall("description/p")
                                  if p.get(lang_of) is None]), lang)

    def test_appstream_names_the_homepage_and_the_screenshots_the_package_ships(self):
        meta = self.path(f"share/metainfo/{APP_ID}.metainfo.xml")
        root = ElementTree.parse(meta).getroot()
        self.assertEqual(root.find("url[@type='homepage']").text,
                         "https://github.com/dawnlark/dawnlark-player")
        shots = root.findall("screenshots/screenshot")
        self.assertEqual(shots[0].get("type"), "default")
        names = [s.find("image").text.rsplit("/", 1) for s in shots]
        self.assertEqual([n for _, n in names], [f"{n}.png" for n in SCREENSHOTS])
        for (url, name), shot in zip(names, shots):
            with self.subTest(name):
                self.assertTrue(url.startswith("https://"), url)
                self.assertTrue(shot.find("caption").text.strip())
                # The window as drawn: a picture of some size and many colours.
                png = self.path(f"share/dawnlark-player/screenshots/{name}")
                r = subprocess.run(["convert", png, "-format", "%w %h %k", "info:"],
                                   capture_output=True, text=True, check=True)
                w, h, colours = map(int, r.stdout.split())
                self.assertGreaterEqual(w, 600)
                self.assertGreaterEqual(h, 100)
                self.assertGreater(colours, 50)

    def test_icon_at_every_size(self):
        for size in ICON_SIZES:
            png = self.path(f"share/icons/hicolor/{size}x{size}/apps/{APP_ID}.png")
            # width, height, colours; then the alpha channel's mean and top-left pixel
            r = subprocess.run(["convert", png, "-format", "%w %h %k ", "-write", "info:",
                                "-alpha", "extract", "-format", "%[fx:mean] %[fx:p{0,0}]",
                                "info:"], capture_output=True, text=True, check=True)
            w, h, colours, opaque, corner = r.stdout.split()
            with self.subTest(size=size):
                self.assertEqual((int(w), int(h)), (size, size))
                self.assertGreater(int(colours), 4, "not blank")
                self.assertGreater(float(opaque), 0.5, "mostly covered by the tile")
                self.assertEqual(float(corner), 0.0, "a transparent corner around the tile")


if __name__ == "__main__":
    unittest.main()
