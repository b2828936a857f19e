#pragma once

#include <QString>

// What a file's tags give its shown name and the playlist files of other players,
// read through TagLib (its fast reading of the audio properties gives the length)
// and from an ID3v1 block at its end.
struct TTagRead
{
    // False when the file cannot be opened (missing, no permission): the caller
    // names it by the fallback of the refresh.
    bool readable = false;
    // The part of the shown name after "n. ": "artist - title", or the title alone
    // when the tag has no artist. Empty: the file-name form applies.
    QString tagText;
    // The tag's own fields behind tagText, for callers that show them apart.
    QString artist;
    QString title;
    QString album;
    // As the file's header says it, without decoding the stream; -1 when not known.
    qint64 lengthMs = -1;
    // The file as it was read, so that a cache can tell when it changed; only set
    // for a regular file.
    bool regular = false;
    qint64 size = 0;
    qint64 mtimeNs = 0;
};

// Never blocks on a named pipe or a device: only regular files are read.
TTagRead readTags(const QString &path);

// The tag text of a 128-byte block at a file's end: only a block that starts with
// "TAG", whose artist is not empty and ends (at its first NUL) within 16 bytes and
// whose title ends within 21 bytes. Text that is not valid UTF-8 is Windows-1252.
QString id3v1TagText(const QByteArray &block);
