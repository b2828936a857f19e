#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QStringList>
#include <optional>

// The playlist file format of list.ini and of the user's saved playlists: one path
// per line, each followed by CR LF; no header.

// Splits the text at CR, LF or CR LF (an LF CR pair is two breaks), stopping at the
// first NUL byte; every line is an entry, empty lines included, and a last line
// without a break counts.
QStringList parsePlaylist(const QByteArray &bytes);

// A path holding a CR or an LF, which would split its line of list.ini, or a NUL,
// where reading the file ends: it is never added.
bool holdsLineBreakOrNul(const QString &path);
// The error box's text that names such paths, one a line, their breaks written \n
// and \r and a NUL \0, so that each stays on its line and is seen whole.
QString lineBreakRefusal(const QStringList &paths);
QByteArray formatPlaylist(const QStringList &paths);

// Throws EDawnlarkError "Cannot open file "<path>". <reason>" when it cannot be read or
// is no regular file (a folder, a named pipe, a device).
QStringList readPlaylistFile(const QString &fileName);
// The bytes of a regular file; throws as readPlaylistFile does.
QByteArray readRegularFile(const QString &fileName);
// list.ini, one of the programs' own files: its links and folders are trusted only
// as resolveOwnFile (common/writetarget.h) allows, and the same reason ends the
// message when they are not. Nothing when it is missing; throws as readPlaylistFile.
std::optional<QStringList> readOwnPlaylistFile(const QString &fileName);
// readRegularFile in two steps, for a reader that looks at the file before it takes
// its bytes: opens `file` (named already) for reading, then reads the rest of it.
void openRegularFile(QFile &file);
QByteArray readOpenFile(QFile &file);
// Replaces the file atomically (a new file beside it, one write, a rename).
// Throws EFCreateError "Cannot create file "<path>". <reason>" and leaves an existing
// file as it was.
void writePlaylistFile(const QString &fileName, const QStringList &paths);
// The same for list.ini, trusted as readOwnPlaylistFile trusts it.
void writeOwnPlaylistFile(const QString &fileName, const QStringList &paths);
// The same atomic replacement for bytes of any format; flushed to the disk before
// the rename. A pipe, a device or a folder in the file's place is not replaced.
void replaceFile(const QString &fileName, const QByteArray &bytes, bool ownFile = false);
