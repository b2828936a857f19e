#include "common/tuserunit.h"

#include "common/errors.h"
#include "common/readfile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {
// The program word of a systemd command line: "%" doubled so that it is no
// specifier (variables are not expanded in this word, so "$" stays), quoted when
// it holds blanks. systemd takes no quotes, backslashes or control characters in
// it at all; unitText() refuses those.
QString execWord(const QString &path)
{
    QString word;
    bool quote = false;
    for (const QChar c : path) {
        if (c == QLatin1Char('%'))
            word += c;
        else if (c.isSpace() || c == QLatin1Char(';'))
            quote = true;
        word += c;
    }
    return quote ? QLatin1Char('"') + word + QLatin1Char('"') : word;
}

// One assignment of Environment=, quoted whole so that blanks stay in the value;
// "%" doubled, since specifiers are expanded there too (variables are not).
QString environmentWord(const char *name, const QString &value)
{
    QString word = QLatin1String(name) + QLatin1Char('=');
    for (const QChar c : value) {
        if (c == QLatin1Char('%'))
            word += c;
        word += c;
    }
    return QLatin1Char('"') + word + QLatin1Char('"');
}

bool fitsSystemd(const QString &path)
{
    for (const QChar c : path) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7f || c == QLatin1Char('"') ||
            c == QLatin1Char('\'') || c == QLatin1Char('\\'))
            return false;
    }
    return true;
}
} // namespace

QString TUserUnit::folder()
{
    QString config = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (config.isEmpty() || !QDir::isAbsolutePath(config))
        config = QDir::homePath() + QStringLiteral("/.config");
    return config + QStringLiteral("/systemd/user");
}

QString TUserUnit::path()
{
    return folder() + QLatin1Char('/') + QLatin1String(kName);
}

QString TUserUnit::wantsLink()
{
    return folder() + QStringLiteral("/default.target.wants/") + QLatin1String(kName);
}

namespace {
void checkPaths(const QString &executable, const QString &settingsDir)
{
    for (const QString &path : {executable, settingsDir}) {
        if (!fitsSystemd(path))
            throw EDawnlarkError(
                QCoreApplication::translate("TServiceInstaller",
                                            "The path %1 holds a quote, a backslash or a "
                                            "control character, which systemd does not "
                                            "accept")
                    .arg(path));
    }
    if (!QDir::isAbsolutePath(executable))
        throw EDawnlarkError(QCoreApplication::translate(
                                 "TServiceInstaller", "The path of the program is not absolute: %1")
                                 .arg(executable));
}

QString unitBody(const QString &executable, const QString &environment)
{
    return QStringLiteral("[Unit]\n"
                          "Description=%1\n"
                          "\n"
                          "[Service]\n"
                          "Type=notify\n"
                          "%3"
                          "ExecStart=%2\n"
                          // The player that an alarm starts runs in this unit's
                          // group; stopping the service must not end it.
                          "KillMode=process\n"
                          // A crash must not end the alarms until the next login.
                          "Restart=on-abnormal\n"
                          "\n"
                          "[Install]\n"
                          "WantedBy=default.target\n")
        .arg(QLatin1String(TUserUnit::kDisplayName), execWord(executable), environment);
}

QString environmentLine(const QString &settingsDir)
{
    return QStringLiteral("Environment=") + environmentWord("DAWNLARK_CONFIG_DIR", settingsDir) +
           QLatin1Char('\n');
}
} // namespace

QString TUserUnit::text(const QString &executable, const QString &settingsDir)
{
    checkPaths(executable, settingsDir);
    // The user manager often lacks the session's XDG_CONFIG_HOME, so the service is
    // told where the player keeps auto.ini.
    return unitBody(executable, settingsDir.isEmpty() ? QString() : environmentLine(settingsDir));
}

QString TUserUnit::packagedText(const QString &executable)
{
    checkPaths(executable, QString());
    return unitBody(executable,
                    QStringLiteral("Environment=\"DAWNLARK_CONFIG_DIR=%E/dawnlark\"\n"));
}

QString TUserUnit::packagedUnit(const QString &executable)
{
    const QString unit =
        QDir::cleanPath(QFileInfo(executable).absolutePath() +
                        QStringLiteral("/../lib/systemd/user/") + QLatin1String(kName));
    const FileContent file = readWholeFile(QFile::encodeName(unit));
    if (!file.ok())
        return QString();
    try {
        // Another copy's unit, or one the user changed, is not this program's to enable.
        return QString::fromUtf8(file.bytes) == packagedText(executable) ? unit : QString();
    } catch (const std::exception &) {
        return QString();
    }
}

bool TUserUnit::managerSearches(const QString &unitPath)
{
    QString dataHome = qEnvironmentVariable("XDG_DATA_HOME");
    if (dataHome.isEmpty() || !QDir::isAbsolutePath(dataHome))
        dataHome = QDir::homePath() + QStringLiteral("/.local/share");
    const QString folder = QFileInfo(QFileInfo(unitPath).absolutePath()).canonicalFilePath();
    for (const QString &searched :
         {QStringLiteral("/etc/systemd/user"), QStringLiteral("/usr/local/share/systemd/user"),
          QStringLiteral("/usr/share/systemd/user"), QStringLiteral("/usr/local/lib/systemd/user"),
          QStringLiteral("/usr/lib/systemd/user"),
          QString(dataHome + QStringLiteral("/systemd/user"))}) {
        const QString canonical = QFileInfo(searched).canonicalFilePath();
        if (!canonical.isEmpty() && canonical == folder)
            return true;
    }
    return false;
}

QString TUserUnit::dropInPath()
{
    return folder() + QLatin1Char('/') + QLatin1String(kName) +
           QStringLiteral(".d/settings-folder.conf");
}

QString TUserUnit::dropInText(const QString &settingsDir)
{
    checkPaths(QStringLiteral("/"), settingsDir);
    return QStringLiteral("# Written by Dawnlark -install: the folder of the player's auto.ini.\n"
                          "[Service]\n") +
           environmentLine(settingsDir);
}
