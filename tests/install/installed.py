"""An installation of the build into a temporary prefix, as `cmake --install` makes it."""

import os
import shutil
import subprocess
import tempfile

BUILD = os.environ["DAWNLARK_BUILD_DIR"]
APP_ID = os.environ["DAWNLARK_APP_ID"]
ICON_SIZES = [int(s) for s in os.environ["DAWNLARK_ICON_SIZES"].split(",")]
# The pictures of the windows that the AppStream metadata shows, the first its default.
SCREENSHOTS = ["main-window", "playlist-window", "auto-play"]


def install(prefix):
    """Installs the build into `prefix`; raises with cmake's output when it fails."""
    r = subprocess.run(["cmake", "--install", BUILD, "--prefix", prefix], capture_output=True,
                       text=True, timeout=120)
    if r.returncode != 0:
        raise AssertionError("cmake --install failed: " + r.stdout[-800:] + r.stderr[-800:])


def installed_files(prefix):
    """Every file below prefix, as paths relative to it."""
    out = []
    for root, _, files in os.walk(prefix):
        out += [os.path.relpath(os.path.join(root, f), prefix) for f in files]
    return sorted(out)


def expected_files():
    """The files an installation holds, relative to its prefix."""
    return sorted(["bin/Pebbleplay", "bin/Dawnlark", "lib/systemd/user/dawnlark.service",
                   f"share/applications/{APP_ID}.desktop",
                   f"share/metainfo/{APP_ID}.metainfo.xml",
                   "share/doc/dawnlark-player/copyright",
                   "share/doc/dawnlark-player/changelog.gz",
                   "share/man/man1/Pebbleplay.1.gz", "share/man/man1/Dawnlark.1.gz"]
                  + [f"share/dawnlark-player/screenshots/{n}.png" for n in SCREENSHOTS]
                  + [f"share/icons/hicolor/{s}x{s}/apps/{APP_ID}.png" for s in ICON_SIZES])


class TempPrefix:
    def __enter__(self):
        self.root = tempfile.mkdtemp(prefix="dawnlark-install-")
        self.prefix = os.path.join(self.root, "usr")
        install(self.prefix)
        return self.prefix

    def __exit__(self, *exc):
        shutil.rmtree(self.root, ignore_errors=True)
