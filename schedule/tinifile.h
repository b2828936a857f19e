#pragma once

#include <QString>

// The settings file: an INI text file read and written one value at a time.
//
// Reading opens the file, finds the section and the key (both without regard to
// case, first match wins), and returns the value with leading and trailing
// blanks removed, or the default when the file, the section or the key is missing.
//
// Writing replaces an existing key where it stands, adds a new key after the last
// line of its section, adds a new section at the end, and creates a missing file.
// Every write replaces the whole file atomically (a temporary file in the same
// folder, then a rename), so another process never reads a half-written file. A
// write that cannot be made throws EIniFileException "Unable to write to <path>"
// and leaves the old file as it was.
class TIniFile
{
public:
    explicit TIniFile(QString fileName);

    const QString &FileName() const { return m_fileName; }

    QString ReadString(const QString &section, const QString &key,
                       const QString &defaultValue) const;
    // Whether the section holds the key, with any value, also an empty one.
    bool ValueExists(const QString &section, const QString &key) const;
    void WriteString(const QString &section, const QString &key, const QString &value);

private:
    QString m_fileName;
};
