#pragma once

#include <QByteArray>
#include <QString>

// Every file the programs read is opened here, so that a named pipe, a device, a
// socket or a folder in its place is refused at once: the open does not wait for
// a pipe's writer (O_NONBLOCK, O_NOCTTY) and what it opened must be a regular file.

enum class ReadStatus
{
    Read,
    Missing,    // nothing at the path
    NotRegular, // a folder, a pipe, a device, a socket
    Untrusted,  // a link or a folder that resolveOwnFile refuses
    TooLarge,   // beyond the reader's limit
    Failed,     // any other error of the system, in `error`
};

struct FileContent
{
    ReadStatus status = ReadStatus::Failed;
    int error = 0; // errno behind the status
    QByteArray bytes;

    bool ok() const { return status == ReadStatus::Read; }
    // Why the file was not read, as the end of a message: "Not a regular file."
    QString reason() const;
};

// A descriptor (close-on-exec, blocking again) of the regular file at `path`, or
// -1 with *status and *error set. `extraFlags` go to open(2), O_NOFOLLOW say.
int openRegularFile(const QByteArray &path, ReadStatus *status, int *error, int extraFlags = 0);

// The whole regular file; beyond `limit` bytes (when not negative) it is refused.
FileContent readWholeFile(const QByteArray &path, qint64 limit = -1, int extraFlags = 0);

// One of the programs' own files (auto.ini, list.ini, what they keep for
// themselves): read as readWholeFile after its links and folders passed
// resolveOwnFile (writetarget.h).
FileContent readOwnFile(const QByteArray &path, qint64 limit = -1);
