#pragma once

#include <QString>

struct TTagRead;

// The name under which an entry is listed and shown in the title strip.

// "n. " and the tag text when the tags gave one; otherwise "n. " and the file name
// without its extension. Trimmed of blanks and control characters.
QString shownNameFromTags(int n, const QString &path, const TTagRead &tags);

// The file-name form alone, which needs no read: what an entry shows until its
// tags have been read.
QString fileNameForm(int n, const QString &path);

// Reads the tags and names the entry; an unreadable file gets the fallback name:
// the number followed directly by `fallbackSuffix`.
QString ShownName(int n, const QString &path, const QString &fallbackSuffix);

// The suffix the fallback name carries: the title strip's text from its first "."
// (without a "." the text minus its last character).
QString titleSuffix(const QString &titleStrip);

// Removes every leading and trailing character up to and including the blank.
QString trimControls(const QString &text);
