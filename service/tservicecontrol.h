#pragma once

#include <QDBusConnection>
#include <QString>

// The player's side of the wake service: finds the user unit "dawnlark.service"
// through the systemd user manager (org.freedesktop.systemd1 on the session bus),
// installs it when it is missing, and restarts it so that it re-reads auto.ini.
//
// Every call runs on the player's user-interface thread. Nothing here throws and
// nothing is reported: a manager that cannot be reached or a request it refuses is
// skipped silently, as if the service were not there.
class TServiceControl
{
public:
    static constexpr const char *kUnitName = "dawnlark.service";

    // installerPath: the service program, by default "Dawnlark" beside the player.
    // bus: where the user manager is asked; the session bus unless a test says otherwise.
    explicit TServiceControl(QString installerPath = QString(),
                             QDBusConnection bus = QDBusConnection::sessionBus());

    // Called once, when the playlist window is created. Asks the manager for the unit
    // (GetUnit, then LoadUnit for a unit that is installed but not loaded). When the
    // manager cannot be reached or the unit is not installed, starts the installer
    // "<installerPath> -install" as a separate process and does not wait for it,
    // with DAWNLARK_CONFIG_DIR set to the player's settings folder. So it does, too,
    // when the unit file in the user's unit folder is not the one the installer would
    // write now (another copy's path or settings folder).
    void OpenAtStartup();

    // Called after the Auto Play settings are saved. A unit that OpenAtStartup() did
    // not find is asked for again (the installer has made it since); without one it
    // does nothing. Stops the unit, waits 1 s and polls every second while it is
    // "deactivating"; then starts it, waits 1 s and polls (briefly sleeping) while
    // it is "activating". Pending Qt events are handled between polls, so the
    // windows stay painted; each wait gives up after kPollLimitMs. A nested call
    // made from those events returns at once.
    void Restart();

    // True once the unit has been found.
    bool hasUnit() const { return !m_unitPath.isEmpty(); }

    static constexpr int kSettleMs = 1000;
    static constexpr int kStopPollMs = 1000;
    static constexpr int kStartPollMs = 20;
    static constexpr int kPollLimitMs = 30000;

private:
    bool findUnit();
    bool unitIsCurrent() const;
    QString property(const QString &name) const;
    bool request(const char *method);
    void waitWhile(const QString &state, int pauseMs);

    QString m_installerPath;
    QDBusConnection m_bus;
    QString m_unitPath;
    bool m_restarting = false;
};
