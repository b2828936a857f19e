#include "session/tservicecontrol.h"

#include "common/exedir.h"
#include "common/logging.h"
#include "common/readfile.h"
#include "common/systemdmanager.h"
#include "common/tuserunit.h"

#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusVariant>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTimer>
#include <iterator>
#include <memory>
#include <utility>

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

TServiceControl::~TServiceControl() = default;

void TServiceControl::OpenAtStartup(bool alarmRun)
{
    // Asked in the background: a manager that does not answer would otherwise hold
    // up the window, and an alarm's first sound, for a timeout per call.
    m_startupLook = true;
    lookForUnit([this, alarmRun](bool found) {
        const UnitFile file = unitFile();
        if (!(found && file != UnitFile::Stale) && !alarmRun &&
            !(!found && file == UnitFile::Current))
            runInstaller();
        m_startupLook = false;
        emit startupLookDone();
    });
}

void TServiceControl::runInstaller()
{
    // The installer runs in the player's environment, but the folder is handed over
    // as decided here, so the unit's service reads the auto.ini this player writes.
    auto *installer = new QProcess(this);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DAWNLARK_CONFIG_DIR"), settingsDirectory());
    installer->setProcessEnvironment(env);
    installer->setProgram(m_installerPath);
    installer->setArguments({QStringLiteral("-install")});
    // The installer writes for a terminal: its success on standard output, what went
    // wrong on standard error, as its last line. The player shows that line to the
    // user; what the installer logged before it, a peer's raw error among it, goes
    // to the player's log.
    connect(installer, &QProcess::finished, this, [this, installer](int status) {
        installer->deleteLater();
        const QByteArray out =
            status == 0 ? installer->readAllStandardOutput() : installer->readAllStandardError();
        const QString said = QString::fromLocal8Bit(out).trimmed();
        const qsizetype cut = said.lastIndexOf(QLatin1Char('\n'));
        if (cut >= 0)
            qCWarning(lcPlaylist).noquote() << "the service installer logged:" << said.left(cut);
        emit installerFinished(status, said.mid(cut + 1).trimmed());
    });
    connect(installer, &QProcess::errorOccurred, this, [installer](QProcess::ProcessError e) {
        if (e == QProcess::FailedToStart)
            installer->deleteLater();
    });
    installer->start();
}

TServiceControl::UnitFile TServiceControl::unitFile() const
{
    const QString packaged = TUserUnit::packagedUnit(m_installerPath);
    if (!packaged.isEmpty())
        return packagedUnitFile(packaged);
    // A unit written by another copy of the programs (a build folder, an older
    // install) would start that copy's service on that copy's settings.
    const FileContent file = readWholeFile(QFile::encodeName(TUserUnit::path()));
    if (!file.ok())
        return UnitFile::Missing;
    try {
        return QString::fromUtf8(file.bytes) ==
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
    const FileContent dropIn = readWholeFile(QFile::encodeName(TUserUnit::dropInPath()));
    try {
        return dropIn.ok() &&
                       QString::fromUtf8(dropIn.bytes) == TUserUnit::dropInText(settingsDirectory())
                   ? UnitFile::Current
                   : UnitFile::Stale;
    } catch (const std::exception &) {
        return UnitFile::Current; // the installer could not write a better one
    }
}

void TServiceControl::send(const QDBusMessage &message, Reply then)
{
    auto *watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(message, kCallTimeoutMs), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [watcher, then = std::move(then)] {
        watcher->deleteLater();
        then(watcher->reply());
    });
}

void TServiceControl::lookForUnit(std::function<void(bool found)> then, size_t method)
{
    // GetUnit knows only loaded units; LoadUnit also reads one from disk.
    static const char *const kMethods[] = {"GetUnit", "LoadUnit"};
    if (method == 0) {
        m_unitPath.clear();
        m_managerAbsent = !m_bus.isConnected();
        if (m_managerAbsent)
            return then(false);
    }
    if (method == std::size(kMethods))
        return then(false);
    QDBusMessage call =
        QDBusMessage::createMethodCall(SystemdManager::kService, SystemdManager::kPath,
                                       SystemdManager::kInterface, QLatin1String(kMethods[method]));
    call << QLatin1String(kUnitName);
    send(call, [this, then, method](const QDBusMessage &reply) {
        m_managerAbsent = SystemdManager::isAbsent(reply);
        if (m_managerAbsent)
            return then(false);
        if (reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty())
            m_unitPath = reply.arguments().constFirst().value<QDBusObjectPath>().path();
        if (m_unitPath.isEmpty())
            return lookForUnit(then, method + 1);
        // LoadUnit answers for a unit without a file too, as "not-found".
        property(QStringLiteral("LoadState"), [this, then](const QString &state) {
            if (state == QLatin1String("not-found"))
                m_unitPath.clear();
            then(!m_unitPath.isEmpty());
        });
    });
}

void TServiceControl::property(const QString &name, std::function<void(const QString &)> then)
{
    QDBusMessage call = QDBusMessage::createMethodCall(
        SystemdManager::kService, m_unitPath, QStringLiteral("org.freedesktop.DBus.Properties"),
        QStringLiteral("Get"));
    call << SystemdManager::kUnitInterface << name;
    send(call, [then = std::move(then)](const QDBusMessage &reply) {
        if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
            return then(QString());
        then(reply.arguments().constFirst().value<QDBusVariant>().variant().toString());
    });
}

void TServiceControl::request(const char *method, std::function<void(bool)> then)
{
    QDBusMessage call =
        QDBusMessage::createMethodCall(SystemdManager::kService, SystemdManager::kPath,
                                       SystemdManager::kInterface, QLatin1String(method));
    call << QLatin1String(kUnitName) << QStringLiteral("replace");
    send(call, [then = std::move(then)](const QDBusMessage &reply) {
        then(reply.type() == QDBusMessage::ReplyMessage);
    });
}

void TServiceControl::waitWhile(const QString &state, int pauseMs, std::function<void()> then)
{
    auto waited = std::make_shared<QElapsedTimer>();
    auto poll = std::make_shared<std::function<void()>>();
    // The poll holds itself only through the pending call or timer, so that it ends
    // with the last of them.
    *poll = [this, state, pauseMs, then, waited, weak = std::weak_ptr(poll)] {
        property(QStringLiteral("ActiveState"),
                 [this, state, pauseMs, then, waited, poll = weak.lock()](const QString &current) {
                     if (current.isEmpty() || current != state || waited->elapsed() >= kPollLimitMs)
                         return then();
                     QTimer::singleShot(pauseMs, this, [poll] { (*poll)(); });
                 });
    };
    QTimer::singleShot(kSettleMs, this, [waited, poll] {
        waited->start();
        (*poll)();
    });
}

void TServiceControl::Restart(std::function<void()> done)
{
    if (done)
        m_whenRestarted.push_back(std::move(done));
    if (m_restarting) {
        m_restartAgain = true;
        return;
    }
    m_restarting = true;
    // The unit the start-up look is finding is not looked for twice at once.
    if (m_startupLook) {
        connect(
            this, &TServiceControl::startupLookDone, this, [this] { restartUnit(); },
            Qt::SingleShotConnection);
        return;
    }
    restartUnit();
}

void TServiceControl::restartUnit()
{
    const auto stopUnit = [this] {
        request("StopUnit", [this](bool taken) {
            if (taken)
                waitWhile(QStringLiteral("deactivating"), kStopPollMs, [this] { startUnit(); });
            else
                startUnit();
        });
    };
    if (hasUnit())
        return stopUnit();
    // On a first start the installer made the unit after the look at start-up; an
    // alarm saved in this run must not wait for the next login to be armed.
    lookForUnit([this, stopUnit](bool found) {
        if (found)
            stopUnit();
        else
            finishRestart();
    });
}

void TServiceControl::startUnit()
{
    request("StartUnit", [this](bool taken) {
        if (taken)
            waitWhile(QStringLiteral("activating"), kStartPollMs, [this] { finishRestart(); });
        else
            finishRestart();
    });
}

void TServiceControl::finishRestart()
{
    m_restarting = false;
    if (std::exchange(m_restartAgain, false))
        return Restart();
    for (const auto &done : std::exchange(m_whenRestarted, {}))
        done();
}
