"""A read-only pass-through file system whose files stop delivering after their
first 64 KiB, as a network share that stalls: a read past that point waits until
the file RELEASE exists (or 10 minutes). The last 4 KiB of each file read at
once, so that a tag reader looking at the end does not wait. With --eio in place
of RELEASE such a read fails at once with EIO, as a disk with a bad sector.

    /usr/bin/python3 stallfs.py SOURCE MOUNTPOINT RELEASE|--eio
"""

import errno
import os
import sys
import time

from fusepy import FUSE, FuseOSError, Operations

STALL_AFTER = 64 * 1024
TAIL = 4096



class StallFS(Operations):
    def __init__(self, root, release):
        self.root = root
        self.release_path = release

    def _wait(self):
        until = time.monotonic() + 600
        while not os.path.exists(self.release_path) and time.monotonic() < until:
            time.sleep(0.1)

    def _full(self, path):
        return os.path.join(self.root, path.lstrip("/"))

    def getattr(self, path, fh=None):
        try:
            st = os.lstat(self._full(path))
        except OSError as e:
            raise FuseOSError(e.errno)
        return {k: getattr(st, k) for k in ("st_mode", "st_nlink", "st_size", "st_uid",
                                             "st_gid", "st_atime", "st_mtime", "st_ctime")}

    def readdir(self, path, fh):
        return [".", ".."] + os.listdir(self._full(path))

    def open(self, path, flags):
        if flags & (os.O_WRONLY | os.O_RDWR):
            raise FuseOSError(errno.EROFS)
        return os.open(self._full(path), os.O_RDONLY)

    def read(self, path, size, offset, fh):
        total = os.fstat(fh).st_size
        if offset + size > STALL_AFTER and offset < total - TAIL:
            if offset < STALL_AFTER:
                size = STALL_AFTER - offset  # what there is before the stall
            elif self.release_path == "--eio":
                raise FuseOSError(errno.EIO)
            else:
                self._wait()
        return os.pread(fh, size, offset)

    def release(self, path, fh):
        os.close(fh)
        return 0


def main():
    source, mountpoint, release = sys.argv[1:4]
    # direct_io: every read of the player reaches this process as it is made,
    # not as the page cache's read-ahead.
    FUSE(StallFS(source, release), mountpoint, foreground=True, ro=True, direct_io=True)


if __name__ == "__main__":
    main()
