#pragma once

#include <QByteArray>
#include <QString>

// Paths are bytes on Linux and need not be valid UTF-8. The playlist holds them as
// QString: valid UTF-8 is decoded as such and every byte that is not part of a
// valid sequence becomes a lone surrogate U+DC80..U+DCFF, so that encodePath()
// gives back exactly the bytes that decodePath() was given.
QString decodePath(const QByteArray &bytes);
QByteArray encodePath(const QString &path);

// The absolute, clean form of a path: a relative one is taken from `folder` (when
// there is one), "." and ".." are resolved as text and doubled slashes go; ".."
// above the root stays at the root, as it does for the file system.
QString cleanAbsolutePath(const QString &path, const QString &folder = QString());
