#include "common/exedir.h"

#include "common/appid.h"

#include <QByteArray>
#include <QDir>
#include <QFileInfo>
#include <cerrno>
#include <mutex>
#include <sys/stat.h>
#include <unistd.h>

namespace {
std::mutex g_mutex;
QString g_overridden;
QString g_settingsDir; // decided; empty until then

bool writable(const QString &dir)
{
    // access() asks with the real user's rights, which is who owns the files.
    return ::access(QFile::encodeName(dir).constData(), W_OK | X_OK) == 0;
}

bool installedLayout(const QString &exeDir)
{
    return QFileInfo::exists(exeDir + QStringLiteral("/../share/applications/") + appId() +
                             QStringLiteral(".desktop"));
}

// Every missing folder of the path, made private to the user as the XDG rules ask
// of the folders they name; folders already there are left as they are.
void makePrivatePath(const QString &dir)
{
    const QString clean = QDir::cleanPath(dir);
    qsizetype from = 1;
    for (;;) {
        const qsizetype slash = clean.indexOf(QLatin1Char('/'), from);
        const QString part = slash < 0 ? clean : clean.left(slash);
        const QByteArray native = QFile::encodeName(part);
        if (::mkdir(native.constData(), 0700) != 0 && errno != EEXIST)
            return;
        if (slash < 0)
            return;
        from = slash + 1;
    }
}
} // namespace

void overrideExeDirectory(const QString &dir)
{
    std::lock_guard lock(g_mutex);
    g_overridden = dir;
    g_settingsDir.clear();
}

QString exeDirectory()
{
    {
        std::lock_guard lock(g_mutex);
        if (!g_overridden.isEmpty())
            return g_overridden;
    }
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

SettingsEnvironment SettingsEnvironment::current()
{
    return {qEnvironmentVariable("DAWNLARK_CONFIG_DIR"), qEnvironmentVariable("XDG_CONFIG_HOME"),
            QDir::homePath()};
}

QString chooseSettingsDirectory(const QString &exeDir, const SettingsEnvironment &env)
{
    if (QDir::isAbsolutePath(env.configDir))
        return QDir::cleanPath(env.configDir);
    if (!installedLayout(exeDir) && writable(exeDir))
        return exeDir;
    const QString config = QDir::isAbsolutePath(env.xdgConfigHome)
                               ? env.xdgConfigHome
                               : env.home + QStringLiteral("/.config");
    return QDir::cleanPath(config + QStringLiteral("/dawnlark"));
}

QString settingsDirectory()
{
    const QString exeDir = exeDirectory();
    std::lock_guard lock(g_mutex);
    if (g_settingsDir.isEmpty()) {
        g_settingsDir = chooseSettingsDirectory(exeDir, SettingsEnvironment::current());
        if (g_settingsDir != exeDir)
            makePrivatePath(g_settingsDir);
    }
    return g_settingsDir;
}

QString settingsFile(const QString &name)
{
    return settingsDirectory() + QLatin1Char('/') + name;
}

QString stateDirectory()
{
    // Qt 6.4 has no standard location for state, so it is read as the XDG rules give it.
    QString base = qEnvironmentVariable("XDG_STATE_HOME");
    if (!QDir::isAbsolutePath(base))
        base = QDir::homePath() + QStringLiteral("/.local/state");
    return QDir::cleanPath(base + QStringLiteral("/dawnlark"));
}
