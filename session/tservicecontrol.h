#pragma once

#include "common/tuserunit.h"

#include <QDBusConnection>
#include <QObject>
#include <QString>
#include <functional>
#include <vector>

class QDBusMessage;

// The player's side of the wake service: finds the user unit "dawnlark.service"
// through the systemd user manager (org.freedesktop.systemd1 on the session bus),
// installs it when it is missing, and restarts it so that it re-reads auto.ini.
//
// Every call runs on the player's user-interface thread; the restart does not wait
// there, it goes on as the manager answers. Nothing here throws: a manager that
// cannot be reached or a request it refuses is skipped, as if the service were not
// there. That no manager is there at all is kept (managerAbsent()), so that the
// player can say no alarm will ring.
class TServiceControl : public QObject
{
    Q_OBJECT
public:
    static constexpr const char *kUnitName = TUserUnit::kName;

    // installerPath: the service program, by default "Dawnlark" beside the player.
    // bus: where the user manager is asked; the session bus unless a test says otherwise.
    explicit TServiceControl(QString installerPath = QString(),
                             QDBusConnection bus = QDBusConnection::sessionBus());
    ~TServiceControl() override;

    // Called once, when the playlist window is created; returns at once, and
    // startupLookDone() tells when what follows is done. Asks the manager for the unit
    // (GetUnit, then LoadUnit for a unit that is installed but not loaded). When the
    // manager cannot be reached or the unit is not installed, starts the installer
    // "<installerPath> -install" as a separate process and does not wait for it
    // (installerFinished() tells what it said),
    // with DAWNLARK_CONFIG_DIR set to the player's settings folder. So it does, too,
    // when the unit file in the user's unit folder is not the one the installer would
    // write now (another copy's path or settings folder), and for an installed player
    // when the unit its installation ships is not enabled as the installer enables it
    // (TServiceInstaller). It does not when that file
    // is the one it would write and only the manager does not know it (with no
    // manager, installing again would change nothing), nor in an alarm run (nobody
    // may be there to answer the installer's message box).
    void OpenAtStartup(bool alarmRun = false);
    // The look of OpenAtStartup() is under way.
    bool lookingAtStartup() const { return m_startupLook; }

    // Called after the Auto Play settings are saved; returns at once, and `done`
    // (may be empty) runs when the restart is over. A unit that OpenAtStartup() did
    // not find is asked for again (the installer has made it since); without one
    // nothing is requested. Stops the unit, 1 s later polls every second while it is
    // "deactivating"; then starts it, 1 s later polls every kStartPollMs while it is
    // "activating"; each wait gives up after kPollLimitMs. A call made while a
    // restart is under way restarts the unit once more after it, so that the service
    // reads the newest settings; every `done` then runs at the end of that one.
    void Restart(std::function<void()> done = {});
    bool restarting() const { return m_restarting; }

    // True once the unit has been found.
    bool hasUnit() const { return !m_unitPath.isEmpty(); }
    // True when the last look for the unit found no user manager on the bus (or no
    // bus): nothing will run the service, so no alarm rings.
    bool managerAbsent() const { return m_managerAbsent; }
    // What the player shows then where it would show the next alarm.
    static constexpr const char *kNoManagerLine =
        QT_TRANSLATE_NOOP("TServiceControl", "No alarm will ring: no systemd user manager");

    static constexpr int kSettleMs = 1000;
    static constexpr int kStopPollMs = 1000;
    static constexpr int kStartPollMs = 20;
    static constexpr int kPollLimitMs = 30000;

signals:
    // The look of OpenAtStartup() has its answer, and the installer has been
    // started when it was needed.
    void startupLookDone();
    // The installer has ended: its exit status (0 done, 1 failed, kNoManagerStatus
    // of common/tuserunit.h installed without a manager) and what it said
    // for the user, which the player shows in a box.
    void installerFinished(int status, const QString &said);

private:
    using Reply = std::function<void(const QDBusMessage &reply)>;
    // Sends `message`; `then` gets the reply (or the error) from the event loop.
    void send(const QDBusMessage &message, Reply then);
    // Looks for the unit (GetUnit, then LoadUnit), then tells `then` whether it found
    // it: at once when there is no bus, from the event loop otherwise.
    void lookForUnit(std::function<void(bool found)> then, size_t method = 0);
    // "<installerPath> -install", not waited for: installerFinished() follows.
    void runInstaller();
    // The restart's stop and start, once the unit is known.
    void restartUnit();
    // The unit file in the user's unit folder against the one the installer would
    // write now. A unit the manager found without such a file was made elsewhere or
    // by hand, and is not the player's to replace.
    enum class UnitFile
    {
        Missing,
        Current,
        Stale
    };
    UnitFile unitFile() const;
    // The same for an installed player, whose installation ships the unit.
    UnitFile packagedUnitFile(const QString &packaged) const;
    void property(const QString &name, std::function<void(const QString &)> then);
    // StopUnit or StartUnit, then `then` with whether the manager took it.
    void request(const char *method, std::function<void(bool)> then);
    // Polls ActiveState every pauseMs while it reads `state`, from kSettleMs on.
    void waitWhile(const QString &state, int pauseMs, std::function<void()> then);
    void startUnit();
    void finishRestart();

    QString m_installerPath;
    QDBusConnection m_bus;
    QString m_unitPath;
    bool m_restarting = false;
    bool m_restartAgain = false;
    std::vector<std::function<void()>> m_whenRestarted;
    bool m_managerAbsent = false;
    bool m_startupLook = false;
};
