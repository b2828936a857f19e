#pragma once

#include "common/tuserunit.h"
#include "service/tdawnlark.h"

#include <QDBusConnection>
#include <QString>

// Registers the service program as the systemd user unit "dawnlark.service"
// (Description=Dawnlark Task, Type=notify, started with the user's session through
// default.target) and removes it again.
//
// A copy run from its build folder writes its own unit file (TUserUnit::text) into
// the user's unit folder, $XDG_CONFIG_HOME/systemd/user (~/.config/systemd/user by
// default), naming the program at its own path and the settings folder that the
// program resolves (settingsDirectory()), which the player hands over in
// DAWNLARK_CONFIG_DIR when it starts the installer. An installed program enables
// the unit its installation ships (TUserUnit::packagedUnit) instead, removes a unit
// of the user's by the same name that would hide it, and names the settings folder
// in a drop-in; "-uninstall" removes what either wrote.
//
// The unit is enabled and disabled through the user manager on the bus; when no
// manager answers there (no session bus, no systemd on it, or an activation file
// for it that fails), the links are made or removed by hand, for a later login
// that has a manager.
class TServiceInstaller
{
public:
    // What "-install" says instead of its success when no user manager answered.
    static constexpr const char *kNoManagerMessage = QT_TRANSLATE_NOOP(
        "TServiceInstaller",
        "Service installed, but no systemd user manager is running for you, so nothing "
        "runs it and no alarm will ring. It starts at your next login to a session with a "
        "systemd user manager.");

    explicit TServiceInstaller(QString executable,
                               QDBusConnection bus = QDBusConnection::sessionBus());

    // Both throw EDawnlarkError with the reason when they fail.
    void Install();
    void Uninstall();

    // False when the last Install() or Uninstall() had to do without the manager.
    bool managerReached() const { return m_managerReached; }

private:
    // Enables unit (a name, or a unit file's path) through the manager; without one,
    // by hand: the link in default.target.wants to wantsTarget and, with linkedUnit,
    // the link to it in the user's unit folder.
    void enable(const QString &unit, const QString &wantsTarget, const QString &linkedUnit);
    // The manager's answer; false when it cannot be reached. Throws when it refuses.
    bool callManager(const char *method, const QVariantList &args);

    QString m_executable;
    QDBusConnection m_bus;
    bool m_managerReached = false;
};

// The "-install" / "-uninstall" command of the service program: does it and tells
// the user on the terminal, the success on standard output and a failure or
// kNoManagerMessage on standard error. The player, which starts it, shows that in
// a box. "-silent" leaves out the success message, but not kNoManagerMessage. Returns the
// exit code: 0 done, 1 failed, kNoManagerStatus (common/tuserunit.h) when the unit
// was installed but no user manager answered.
int RunInstaller(int &argc, char **argv, const TServiceSwitches &switches);
