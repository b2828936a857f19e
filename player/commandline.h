#pragma once

#include <QByteArray>
#include <QList>
#include <QStringList>

// What a start of the player asks for, read from the bytes of its arguments (the
// program's name not included), so that a path that is not UTF-8 keeps its bytes.
struct TCommandLine
{
    bool alarm = false;  // "-auto", exactly, as the first argument; the rest is ignored then
    QStringList paths;   // the files to append and play, absolute, in the order given;
                         // a first "--" is left out and ends the options
    QStringList refused; // arguments naming no local file (a URI of another scheme)

    // `cwd` is the folder that relative paths are taken from.
    static TCommandLine parse(const QList<QByteArray> &arguments, const QByteArray &cwd);
    // From main's argv and the process's working folder.
    static TCommandLine fromArgv(int argc, char **argv);
};

// What "Pebbleplay --help" prints after "Usage: Pebbleplay ".
extern const char *const kPlayerUsage;

// A file:// URI as the path it names (its bytes, percent-decoded); empty for a URI of
// any other scheme or with a host other than this one.
QString localPathOfUri(const QByteArray &uri);
