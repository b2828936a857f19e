#pragma once

#include "session/trackinfo.h"

#include <QByteArray>
#include <QIODevice>
#include <QList>
#include <QString>
#include <QStringList>

// XSPF ("http://xspf.org/ns/0/"), the XML playlist Audacious and others export.
//
// Reading takes each playlist/trackList/track's first <location> that names a local
// file: a file: URI (percent-decoded to the path's bytes, host empty or localhost),
// or a URI reference without a scheme, taken from the playlist's folder when it is
// relative; each is a clean absolute path (cleanAbsolutePath). Locations of other
// schemes name no file and are passed over.
//
// A track's first <title>, <creator> (its artist), <album> and <duration> (in
// milliseconds) are its fields.
//
// Writing gives each path as a file:// URI of its own bytes and the fields beside it.

// The entries of an XSPF document, read as it comes from `device`; `folder` is the
// folder relative locations start from. A document that is not well-formed XML (a
// UTF-8 one that holds a byte that is not UTF-8 included) sets *error (line and
// reason) and gives the entries before the fault. *tracks, when given, gets the
// fields of each entry, at the same index.
QStringList parseXspf(QIODevice *device, const QString &folder, QString *error = nullptr,
                      QList<TTrackInfo> *tracks = nullptr);
QStringList parseXspf(const QByteArray &bytes, const QString &folder, QString *error = nullptr,
                      QList<TTrackInfo> *tracks = nullptr);
// The document of `paths` with the fields of `tracks` (at the same index; an empty
// one, or a length of -1, is left out). Gives nothing and sets *error when it would
// not be well-formed XML: a field holding a lone surrogate cannot be written (a path
// can: it is written as its bytes).
QByteArray formatXspf(const QStringList &paths, const QList<TTrackInfo> &tracks,
                      QString *error = nullptr);
