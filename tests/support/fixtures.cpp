#include "tests/support/fixtures.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>

namespace fixtures {

int run(const QString &program, const QStringList &args, QByteArray *out, int timeoutMs)
{
    QProcess p;
    p.setProcessChannelMode(out ? QProcess::SeparateChannels : QProcess::MergedChannels);
    p.start(program, args);
    if (!p.waitForStarted(10000))
        return -1;
    if (!p.waitForFinished(timeoutMs)) {
        p.kill();
        p.waitForFinished();
        return -1;
    }
    if (out)
        *out = p.readAllStandardOutput() + p.readAllStandardError();
    return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
}

static void mustRun(const QString &program, const QStringList &args)
{
    QByteArray out;
    if (run(program, args, &out) != 0)
        throw std::runtime_error(
            QStringLiteral("%1 %2 failed: %3")
                .arg(program, args.join(QLatin1Char(' ')), QString::fromLocal8Bit(out))
                .toStdString());
}

void makeWav(const QString &path, int milliseconds, int frequencyHz, double amplitude)
{
    mustRun(QStringLiteral("sox"),
            {QStringLiteral("-n"), QStringLiteral("-r"), QStringLiteral("44100"),
             QStringLiteral("-c"), QStringLiteral("2"), QStringLiteral("-b"), QStringLiteral("16"),
             path, QStringLiteral("synth"), QString::number(milliseconds / 1000.0, 'f', 3),
             QStringLiteral("sine"), QString::number(frequencyHz), QStringLiteral("vol"),
             QString::number(amplitude, 'f', 4)});
}

void makeMp3(const QString &path, int milliseconds, const QString &title, const QString &artist,
             int frequencyHz)
{
    const QString wav = path + QStringLiteral(".src.wav");
    makeWav(wav, milliseconds, frequencyHz, 0.5);
    QStringList args{QStringLiteral("--quiet"), QStringLiteral("-b"), QStringLiteral("128")};
    if (!title.isEmpty() || !artist.isEmpty()) {
        args << QStringLiteral("--id3v1-only");
        if (!title.isEmpty())
            args << QStringLiteral("--tt") << title;
        if (!artist.isEmpty())
            args << QStringLiteral("--ta") << artist;
    }
    args << wav << path;
    mustRun(QStringLiteral("lame"), args);
    QFile::remove(wav);
}

void appendId3v1(const QString &path, const QByteArray &title, const QByteArray &artist, char pad)
{
    QByteArray tag("TAG");
    tag += title.leftJustified(30, pad, true);
    tag += artist.leftJustified(30, pad, true);
    tag += QByteArray(128 - tag.size(), '\0');
    QFile f(path);
    if (!f.open(QIODevice::Append))
        throw std::runtime_error("cannot append tag");
    f.write(tag);
}

void makeSharedFolder(const QString &path)
{
    const QByteArray native = QFile::encodeName(path);
    if (::mkdir(native.constData(), 0777) != 0 || ::chmod(native.constData(), 01777) != 0)
        throw std::runtime_error("cannot make the shared folder " + native.toStdString());
}

void makeLink(const QByteArray &target, const QString &link, bool byNobody)
{
    const QByteArray native = QFile::encodeName(link);
    if (::symlink(target.constData(), native.constData()) != 0 ||
        (byNobody && ::lchown(native.constData(), 65534, 65534) != 0))
        throw std::runtime_error("cannot make the link " + native.toStdString());
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw std::runtime_error(QString(QStringLiteral("cannot write ") + path).toStdString());
    f.write(bytes);
}

QByteArray readFile(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

WavStats wavStats(const QString &path)
{
    QByteArray out;
    run(QStringLiteral("sox"), {path, QStringLiteral("-n"), QStringLiteral("stat")}, &out);
    WavStats s;
    const QString text = QString::fromLocal8Bit(out);
    auto value = [&](const QString &label) {
        QRegularExpression re(QRegularExpression::escape(label) + QStringLiteral(":\\s*(\\S+)"));
        auto m = re.match(text);
        return m.hasMatch() ? m.captured(1).toDouble() : 0.0;
    };
    s.peak = value(QStringLiteral("Maximum amplitude"));
    s.rms = value(QStringLiteral("RMS     amplitude"));
    s.seconds = value(QStringLiteral("Length (seconds)"));
    return s;
}

} // namespace fixtures
