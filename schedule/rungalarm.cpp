#include "schedule/rungalarm.h"

#include "common/exedir.h"
#include "common/readfile.h"
#include "common/replacefile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace {
const QString kFormat = QStringLiteral("yyyy-MM-dd HH:mm:ss");
} // namespace

QString RungAlarmFile()
{
    return stateDirectory() + QStringLiteral("/last-alarm");
}

AlarmInstant ReadRungAlarm(const QString &file)
{
    const FileContent f = readOwnFile(QFile::encodeName(file), 4096);
    if (!f.ok())
        return {};
    const QDateTime at =
        QDateTime::fromString(QString::fromLatin1(f.bytes.left(64)).trimmed(), kFormat);
    if (!at.isValid())
        return {};
    return {at.date(), at.time()};
}

bool WriteRungAlarm(const AlarmInstant &rung, const QString &file)
{
    if (!QDir().mkpath(QFileInfo(file).absolutePath()))
        return false;
    const QByteArray text = QDateTime(rung.date, rung.time).toString(kFormat).toLatin1() + '\n';
    return replaceFileAtomically(QFile::encodeName(file), text, 0600);
}
