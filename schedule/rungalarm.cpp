#include "schedule/rungalarm.h"

#include "common/exedir.h"
#include "common/readfile.h"
#include "common/replacefile.h"
#include "schedule/nextalarm.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <ctime>

namespace {
const QString kDateFormat = QStringLiteral("yyyy-MM-dd");
const QString kTimeFormat = QStringLiteral("HH:mm:ss");
constexpr QLatin1String kClockKey{"clock"};
constexpr QLatin1String kBootKey{"boot"};
constexpr QLatin1String kBootTimeKey{"boottime"};

// Date and time apart: as one local date-time, a time that the clock skips that
// night (the spring change) is invalid and would be lost.
AlarmInstant parseInstant(const QString &line)
{
    const QStringList parts = line.trimmed().split(QLatin1Char(' '));
    if (parts.size() != 2)
        return {};
    AlarmInstant instant{QDate::fromString(parts[0], kDateFormat),
                         QTime::fromString(parts[1], kTimeFormat)};
    return instant.isValid() ? instant : AlarmInstant{};
}
} // namespace

QByteArray CurrentBootId()
{
    QFile f(QStringLiteral("/proc/sys/kernel/random/boot_id"));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll().trimmed();
}

qint64 BootTimeMs()
{
    timespec t{};
    ::clock_gettime(CLOCK_BOOTTIME, &t);
    return qint64(t.tv_sec) * 1000 + t.tv_nsec / 1000000;
}

RungAlarm RungAlarm::now(const AlarmInstant &due)
{
    return {due, QDateTime::currentMSecsSinceEpoch(), CurrentBootId(), BootTimeMs()};
}

std::optional<qint64> RungAlarm::rangAt(qint64 nowMs) const
{
    if (bootId.isEmpty())
        return clockMs;
    const qint64 sinceBoot = BootTimeMs();
    if (bootId == CurrentBootId())
        return nowMs - (sinceBoot - bootMs);
    if (clockMs <= nowMs - sinceBoot)
        return clockMs;
    return std::nullopt;
}

bool RungAlarm::isRingOf(const AlarmInstant &instant, qint64 dueMs, qint64 nowMs) const
{
    if (!(instant == due))
        return false;
    const std::optional<qint64> rang = rangAt(nowMs);
    return rang && dueMs - *rang < kSameRingMs;
}

QString RungAlarmFile()
{
    return stateDirectory() + QStringLiteral("/last-alarm");
}

RungAlarm ReadRungAlarm(const QString &file)
{
    const FileContent f = readOwnFile(QFile::encodeName(file), 4096);
    if (!f.ok())
        return {};
    const QStringList lines = QString::fromLatin1(f.bytes).split(QLatin1Char('\n'));
    RungAlarm rung;
    rung.due = parseInstant(lines.value(0));
    if (!rung.isValid())
        return {};

    bool clockRead = false;
    bool bootTimeRead = false;
    for (const QString &line : lines.mid(1)) {
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        if (eq < 0)
            continue;
        const QString key = line.left(eq);
        const QString value = line.mid(eq + 1).trimmed();
        if (key == kClockKey)
            rung.clockMs = value.toLongLong(&clockRead);
        else if (key == kBootKey)
            rung.bootId = value.toLatin1();
        else if (key == kBootTimeKey)
            rung.bootMs = value.toLongLong(&bootTimeRead);
    }
    // Without its real time the instant alone stands for the ring, as it always did.
    if (!clockRead)
        rung.clockMs = FirstLocalInstant(rung.due.date, rung.due.time);
    if (!bootTimeRead)
        rung.bootId.clear();
    return rung;
}

bool WriteRungAlarm(const RungAlarm &rung, const QString &file)
{
    if (!QDir().mkpath(QFileInfo(file).absolutePath()))
        return false;
    QByteArray text = (rung.due.date.toString(kDateFormat) + QLatin1Char(' ') +
                       rung.due.time.toString(kTimeFormat))
                          .toLatin1() +
                      '\n';
    text += QByteArray(kClockKey.data()) + '=' + QByteArray::number(rung.clockMs) + '\n';
    if (!rung.bootId.isEmpty()) {
        text += QByteArray(kBootKey.data()) + '=' + rung.bootId + '\n';
        text += QByteArray(kBootTimeKey.data()) + '=' + QByteArray::number(rung.bootMs) + '\n';
    }
    return replaceFileAtomically(QFile::encodeName(file), text, 0600);
}
