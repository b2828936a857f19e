#include "common/exedir.h"

#include <QFileInfo>

namespace {
QString &overridden()
{
    static QString dir;
    return dir;
}
} // namespace

void overrideExeDirectory(const QString &dir)
{
    overridden() = dir;
}

QString exeDirectory()
{
    if (!overridden().isEmpty())
        return overridden();
    // Resolved once: the folder of a running program does not change, and the
    // symlink still names the original path if the file is replaced meanwhile.
    static const QString dir = [] {
        QFileInfo exe(QStringLiteral("/proc/self/exe"));
        QString target = exe.symLinkTarget();
        if (target.isEmpty())
            target = exe.canonicalFilePath();
        return QFileInfo(target).absolutePath();
    }();
    return dir;
}

QString besideExe(const QString &name)
{
    return exeDirectory() + QLatin1Char('/') + name;
}
