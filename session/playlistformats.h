#pragma once

#include "session/trackinfo.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

// The playlist files users trade between players, beside the one-path-per-line
// format of list.ini (playlistfile.h). The format follows the file's extension;
// any other extension is the one-path-per-line format.
//
// M3U and M3U8: "#EXTM3U", then for each entry an "#EXTINF:<seconds>,<name>" line
// (-1 seconds when the length is not known) and the path. On reading every "#" line is a comment,
// relative paths are taken from the playlist's folder and file:// URIs are decoded; URIs of other
// schemes name no file and are passed over. An .m3u8 is UTF-8; in an .m3u a line that is not UTF-8
// is Windows-1252 text, unless its bytes as they stand name a file.
//
// PLS: "[playlist]", "FileN=", "TitleN=", "LengthN=", "NumberOfEntries=",
// "Version=2"; read in the order of N, with the paths read as in an .m3u.
//
// XSPF: as xspf.h says.
enum class PlaylistFormat
{
    Plain,
    M3u,
    M3u8,
    Pls,
    Xspf
};

PlaylistFormat playlistFormatOf(const QString &fileName);
// True for the extensions .m3u, .m3u8, .pls and .xspf (any case).
bool isPlaylistFileName(const QString &fileName);

// The entries of a playlist file's bytes; `folder` is the folder relative paths
// start from.
QStringList parsePlaylistAs(PlaylistFormat format, const QByteArray &bytes, const QString &folder);
// The bytes of a playlist of `paths`, each path's own bytes; `shownNames` (at the
// same index) give the names written beside them, without their numbers, and
// `tracks` the lengths and, for XSPF, the fields of the tags behind those names (an
// entry without a title there is written by its name alone). Gives nothing and sets
// *error when the format cannot hold them (formatXspf).
QByteArray formatPlaylistAs(PlaylistFormat format, const QStringList &paths,
                            const QStringList &shownNames, const QList<TTrackInfo> &tracks,
                            QString *error = nullptr);

// The largest playlist file that is read: far beyond any playlist people keep
// (some 250,000 entries as XSPF), far below what would make the player swap.
constexpr qint64 kMaxPlaylistFileBytes = qint64(64) << 20;

// Reads a playlist in the format of its extension, or as M3U when its first line is
// "#EXTM3U"; every entry is a clean absolute path, relative ones taken from the
// playlist's folder (a plain list's empty lines stay empty entries). Throws as
// readPlaylistFile does, for a file larger than kMaxPlaylistFileBytes and for an
// XSPF file that is not well-formed XML.
QStringList readPlaylistAnyFormat(const QString &fileName);
// Writes it in the format of its extension, replacing it as writePlaylistFile does;
// throws EDawnlarkError, and writes nothing, when the format cannot hold it.
void writePlaylistAs(const QString &fileName, const QStringList &paths,
                     const QStringList &shownNames, const QList<TTrackInfo> &tracks = {});
