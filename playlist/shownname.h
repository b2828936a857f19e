#pragma once

#include <QByteArray>
#include <QString>

// The name under which an entry is listed and shown in the title strip.

// The last 128 bytes of a file. Unreadable: the file cannot be opened. NoTag: it
// opens but holds no block (shorter than 128 bytes, a folder, a device).
struct TTagBlock
{
    enum Status
    {
        Ok,
        NoTag,
        Unreadable
    };
    Status status = Unreadable;
    QByteArray bytes; // 128 bytes when Ok
};
TTagBlock readTagBlock(const QString &path);

// "n. artist - title" from a block whose artist field ends within 16 bytes and title
// field within 21 bytes and whose artist is not empty; otherwise "n. " and the file
// name minus its last four characters. Trimmed of blanks and control characters.
QString shownNameFromBlock(int n, const QString &path, const TTagBlock &block);

// Reads the block and names the entry; an unreadable file gets the fallback name:
// the number followed directly by `fallbackSuffix`.
QString ShownName(int n, const QString &path, const QString &fallbackSuffix);

// The suffix the fallback name carries: the title strip's text from its first "."
// (without a "." the text minus its last character).
QString titleSuffix(const QString &titleStrip);

// Removes every leading and trailing character up to and including the blank.
QString trimControls(const QString &text);
