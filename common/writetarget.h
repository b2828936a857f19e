#pragma once

#include <QByteArray>

// Where a write to `path` lands: the path itself, or, when it is a symbolic link,
// the file it leads to, followed link by link (also when the last one dangles, so
// that the file is made where the link points). A link is followed only when the
// writing user owns it, the owner of its folder owns it, or nobody else may write
// to that folder: a link planted in a shared folder must not turn a write into
// one over somebody else's file. Returns false with errno set (EACCES for such a
// link, ELOOP for a chain that does not end) when the write must not go ahead.
bool resolveWriteTarget(const QByteArray &path, QByteArray *target);
