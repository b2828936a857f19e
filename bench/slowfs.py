#!/usr/bin/env python3
"""A folder mirrored read-only through FUSE, each open() and read() answered after a delay.

    python3 bench/slowfs.py SOURCE MOUNTPOINT [--delay 0.5]

Runs in the foreground until unmounted (fusermount3 -u MOUNTPOINT) or killed. Used by
bench/run.py and the tests for an entry on a slow file system (a network share, a
sleeping disk). The page cache is kept, as on such a disk: a second reader of a part
still being read waits behind the first.
"""

import argparse
import errno
import os
import time

try:
    from fusepy import FUSE, FuseOSError, Operations, fuse_get_context  # Debian's python3-fusepy
except ImportError:
    from fuse import FUSE, FuseOSError, Operations, fuse_get_context


class Slow(Operations):
    def __init__(self, source, delay):
        self.source, self.delay = source, delay

    def _full(self, path):
        return os.path.join(self.source, path.lstrip("/"))

    def getattr(self, path, fh=None):
        try:
            st = os.lstat(self._full(path))
        except OSError as e:
            raise FuseOSError(e.errno)
        return {k: getattr(st, k) for k in ("st_atime", "st_ctime", "st_gid", "st_mode",
                                            "st_mtime", "st_nlink", "st_size", "st_uid")}

    def readdir(self, path, fh):
        return [".", ".."] + os.listdir(self._full(path))

    def open(self, path, flags):
        if flags & (os.O_WRONLY | os.O_RDWR):
            raise FuseOSError(errno.EROFS)
        self._log("open", path)
        time.sleep(self.delay)
        return os.open(self._full(path), os.O_RDONLY)

    def _log(self, what, path):
        if os.environ.get("SLOWFS_LOG"):  # which thread opens and reads what, for a look
            _, _, tid = fuse_get_context()
            with open(os.environ["SLOWFS_LOG"], "a") as f:
                f.write(f"{time.monotonic():.3f} {what} {path} by {tid}\n")

    def read(self, path, size, offset, fh):
        self._log(f"read {offset}+{size}", path)
        time.sleep(self.delay)
        return os.pread(fh, size, offset)

    def release(self, path, fh):
        os.close(fh)


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("source")
    ap.add_argument("mountpoint")
    ap.add_argument("--delay", type=float, default=0.5)
    a = ap.parse_args()
    FUSE(Slow(os.path.abspath(a.source), a.delay), a.mountpoint, foreground=True, ro=True,
         nothreads=False)


if __name__ == "__main__":
    main()
