#pragma once

#include <QByteArray>
#include <sys/types.h>

// Where a write to `path` lands: the path itself, or, when it is a symbolic link,
// the file it leads to, followed link by link (also when the last one dangles, so
// that the file is made where the link points). A link is followed only when the
// running user or root owns it, as the kernel's protected links reason: a link
// somebody else planted must not turn our write (as root, say) into one over a
// file of theirs or of ours. Returns false with errno set (EACCES for such a link,
// ELOOP for a chain that does not end) when the write must not go ahead.
bool resolveWriteTarget(const QByteArray &path, QByteArray *target);

// The same for the programs' own files (the settings folder's, what they keep for
// themselves), for reading and writing: besides, every folder on the way, the
// target's included, must belong to the running user or root, and one that
// everyone may write to must be sticky (EACCES), so that nobody else can swap
// what we are about to read or replace.
bool resolveOwnFile(const QByteArray &path, QByteArray *target);

// Whether a folder with this owner and mode may hold our own files.
bool isTrustedFolder(uid_t owner, mode_t mode);
