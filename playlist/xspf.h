#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// XSPF ("http://xspf.org/ns/0/"), the XML playlist Audacious and others export.
//
// Reading takes each playlist/trackList/track's first <location> that names a local
// file: a file: URI (percent-decoded to the path's bytes, host empty or localhost),
// or a URI reference without a scheme, taken from the playlist's folder when it is
// relative. Locations of other schemes name no file and are passed over.
//
// Writing gives each path as a file:// URI of its own bytes and the title beside it.

// The entries of an XSPF document; `folder` is the folder relative locations start
// from. A document that is not well-formed XML sets *error (line and reason) and
// gives the entries before the fault.
QStringList parseXspf(const QByteArray &bytes, const QString &folder, QString *error = nullptr);
// The document of `paths` with `titles` (at the same index; an empty one is left out).
QByteArray formatXspf(const QStringList &paths, const QStringList &titles);
