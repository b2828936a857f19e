#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// Fixture files are made at test time with sox and lame; nothing is downloaded.
namespace fixtures {

// Runs a program with arguments and waits; returns its exit code, -1 when it
// could not start. Standard output is returned in *out when given.
int run(const QString &program, const QStringList &args, QByteArray *out = nullptr,
        int timeoutMs = 60000);

// A 16-bit stereo 44.1 kHz WAV of a sine tone (amplitude 0..1 of full scale).
void makeWav(const QString &path, int milliseconds, int frequencyHz = 440, double amplitude = 0.5);

// An MP3 (128 kbit/s) of a sine tone, with an ID3v1 tag when title or artist is given.
void makeMp3(const QString &path, int milliseconds, const QString &title = {},
             const QString &artist = {}, int frequencyHz = 440);

// Appends a raw 128-byte ID3v1 block: "TAG", then title and artist as given,
// each padded to 30 bytes with `pad` (NUL or blank).
void appendId3v1(const QString &path, const QByteArray &title, const QByteArray &artist,
                 char pad = '\0');

void writeFile(const QString &path, const QByteArray &bytes);
QByteArray readFile(const QString &path);

// A folder that anyone may write to and that is sticky, as /tmp is.
void makeSharedFolder(const QString &path);
// A symbolic link at `link` holding `target`; with `byNobody` it belongs to the user
// nobody, as if someone else had planted it (only root can make that).
void makeLink(const QByteArray &target, const QString &link, bool byNobody = false);

// Peak amplitude (0..1) and RMS of a WAV file, measured by sox.
struct WavStats
{
    double peak = 0;
    double rms = 0;
    double seconds = 0;
};
WavStats wavStats(const QString &path);

} // namespace fixtures
