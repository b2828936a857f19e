#pragma once

#include <QByteArray>
#include <QList>
#include <sys/types.h>

// Replaces the file at `path` (a native path whose links the caller has followed,
// see writetarget.h) by `bytes`, so that a reader, a crash or a kill at any moment
// finds the old content or the new, and a kill leaves nothing behind: the content is
// written to a file without a name in the target's folder (O_TMPFILE), flushed to
// the disk, and named ".<name>.dawnlark-write.<16 hex digits>" only for the rename
// over the target. Where the file system has no such files, the temporary is named
// from the start.
//
// The writer holds a lock on its temporary until the rename, so a named temporary
// that nobody holds is a killed write's; every replacement first removes those of
// its own target (removeKilledTemporaries).
//
// An existing target keeps its permissions; a new one gets `mode` less the umask.
// One that is no regular file (a pipe, a device, a folder) is left alone: EINVAL,
// EISDIR. Returns false with errno set, and the target as it was.
bool replaceFileAtomically(const QByteArray &path, const QByteArray &bytes, mode_t mode = 0666);

// Removes the temporaries of `path` that no running write holds and that were
// last written at least `olderThanSeconds` ago: only names of the form above that
// are regular files of the running user, with no other name, are looked at.
// Returns the names removed.
QList<QByteArray> removeKilledTemporaries(const QByteArray &path, int olderThanSeconds = 0);
