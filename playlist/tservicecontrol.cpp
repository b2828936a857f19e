#include "playlist/tservicecontrol.h"

#include "common/exedir.h"
#include "common/systemdmanager.h"
#include "common/tuserunit.h"

#include <QCoreApplication>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QThread>

namespace {
// A manager that does not answer within this is treated as absent.
constexpr int kCallTimeoutMs = 5000;
} // namespace

TServiceControl::TServiceControl(QString installerPath, QDBusConnection bus)
    : m_installerPath(installerPath.isEmpty() ? besideExe(QStringLiteral("Dawnlark"))
                                              : std::move(installerPath)),
      m_bus(std::move(bus))
{
}

void TServiceControl::OpenAtStartup(bool alarmRun)
{
    const bool found = findUnit();
    const UnitFile file = unitFile();
    if (found && file != UnitFile::Stale)
        return;
    if (alarmRun || (!found && file == UnitFile::Current))
        return;
    // The installer runs in the player's environment, but the folder is handed over
    // as decided here, so the unit's service reads the auto.ini this player writes.
    QProcess installer;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DAWNLARK_CONFIG_DIR"), settingsDirectory());
    installer.setProcessEnvironment(env);
    installer.setProgram(m_installerPath);
    installer.setArguments({QStringLiteral("-install")});
    installer.startDetached();
}

TServiceControl::UnitFile TServiceControl::unitFile() const
{
    const QString packaged = TUserUnit::packagedUnit(m_installerPath);
    if (!packaged.isEmpty())
        return packagedUnitFile(packaged);
    // A unit written by another copy of the programs (a build folder, an older
    // install) would start that copy's service on that copy's settings.
    QFile file(TUserUnit::path());
    if (!file.open(QIODevice::ReadOnly))
        return UnitFile::Missing;
    try {
        return QString::fromUtf8(file.readAll()) ==
                       TUserUnit::text(m_installerPath, settingsDirectory())
                   ? UnitFile::Current
                   : UnitFile::Stale;
    } catch (const std::exception &) {
        return UnitFile::Current; // the installer could not write a better one
    }
}

TServiceControl::UnitFile TServiceControl::packagedUnitFile(const QString &packaged) const
{
    // Enabled by the installer: no unit of the user's hides the shipped one (a link
    // to it is how one outside the manager's folders is enabled), the link in
    // default.target.wants, and the drop-in that names this player's settings folder.
    const QFileInfo own(TUserUnit::path());
    if ((own.isSymLink() && own.symLinkTarget() != packaged) || (!own.isSymLink() && own.exists()))
        return UnitFile::Stale;
    // The manager finds the shipped unit whether it is enabled or not.
    if (!QFileInfo(TUserUnit::wantsLink()).isSymLink())
        return UnitFile::Stale;
    QFile dropIn(TUserUnit::dropInPath());
    try {
        return dropIn.open(QIODevice::ReadOnly) && QString::fromUtf8(dropIn.readAll()) ==
                                                       TUserUnit::dropInText(settingsDirectory())
                   ? UnitFile::Current
                   : UnitFile::Stale;
    } catch (const std::exception &) {
        return UnitFile::Current; // the installer could not write a better one
    }
}

bool TServiceControl::findUnit()
{
    m_unitPath.clear();
    m_managerAbsent = !m_bus.isConnected();
    if (m_managerAbsent)
        return false;
    // GetUnit knows only loaded units; LoadUnit also reads one from disk.
    for (const char *method : {"GetUnit", "LoadUnit"}) {
        QDBusMessage call =
            QDBusMessage::createMethodCall(SystemdManager::kService, SystemdManager::kPath,
                                           SystemdManager::kInterface, QLatin1String(method));
        call << QLatin1String(kUnitName);
        const QDBusMessage reply = m_bus.call(call, QDBus::Block, kCallTimeoutMs);
        m_managerAbsent = SystemdManager::isAbsent(reply);
        if (m_managerAbsent)
            return false;
        if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
            continue;
        m_unitPath = reply.arguments().constFirst().value<QDBusObjectPath>().path();
        if (m_unitPath.isEmpty())
            continue;
        // LoadUnit answers for a unit without a file too, as "not-found".
        if (property(QStringLiteral("LoadState")) == QLatin1String("not-found")) {
            m_unitPath.clear();
            return false;
        }
        return true;
    }
    return false;
}

QString TServiceControl::property(const QString &name) const
{
    QDBusMessage call = QDBusMessage::createMethodCall(
        SystemdManager::kService, m_unitPath, QStringLiteral("org.freedesktop.DBus.Properties"),
        QStringLiteral("Get"));
    call << SystemdManager::kUnitInterface << name;
    const QDBusMessage reply = m_bus.call(call, QDBus::Block, kCallTimeoutMs);
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
        return QString();
    return reply.arguments().constFirst().value<QDBusVariant>().variant().toString();
}

bool TServiceControl::request(const char *method)
{
    QDBusMessage call =
        QDBusMessage::createMethodCall(SystemdManager::kService, SystemdManager::kPath,
                                       SystemdManager::kInterface, QLatin1String(method));
    call << QLatin1String(kUnitName) << QStringLiteral("replace");
    return m_bus.call(call, QDBus::Block, kCallTimeoutMs).type() == QDBusMessage::ReplyMessage;
}

void TServiceControl::waitWhile(const QString &state, int pauseMs)
{
    QElapsedTimer waited;
    waited.start();
    for (;;) {
        const QString current = property(QStringLiteral("ActiveState"));
        if (current.isEmpty())
            return;
        QCoreApplication::processEvents();
        if (current != state || waited.elapsed() >= kPollLimitMs)
            return;
        QThread::msleep(pauseMs);
    }
}

void TServiceControl::Restart()
{
    if (m_restarting)
        return;
    // On a first start the installer made the unit after the look at start-up; an
    // alarm saved in this run must not wait for the next login to be armed.
    if (!hasUnit() && !findUnit())
        return;
    m_restarting = true;
    if (request("StopUnit")) {
        QThread::msleep(kSettleMs);
        waitWhile(QStringLiteral("deactivating"), kStopPollMs);
    }
    if (request("StartUnit")) {
        QThread::msleep(kSettleMs);
        waitWhile(QStringLiteral("activating"), kStartPollMs);
    }
    m_restarting = false;
}
