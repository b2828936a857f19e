#pragma once

#include "service/tdawnlark.h"

#include <QDBusConnection>
#include <QString>

// Registers the service program as the systemd user unit "dawnlark.service"
// (Description=Dawnlark Task, Type=notify, started with the user's session through
// default.target) and removes it again.
//
// The unit file goes into the user's unit folder, $XDG_CONFIG_HOME/systemd/user
// (~/.config/systemd/user by default). It is enabled and disabled through the
// user manager on bus; when no manager answers there (no session bus, no systemd
// on it, or an activation file for it that fails), the link in
// default.target.wants is made or removed by hand, for a later login that has a
// manager. The unit names the program at its own path and the settings folder that
// the program resolves (settingsDirectory()), which the player hands over in
// DAWNLARK_CONFIG_DIR when it starts the installer.
class TServiceInstaller
{
public:
    static constexpr const char *kUnitName = "dawnlark.service";
    static constexpr const char *kDisplayName = "Dawnlark Task";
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

    static QString unitFolder();
    // The unit file's text for the executable at its absolute path; with settingsDir,
    // the unit hands it to the service as DAWNLARK_CONFIG_DIR. Throws for a path that
    // cannot stand on one line.
    static QString unitText(const QString &executable, const QString &settingsDir = QString());

private:
    // The manager's answer; false when it cannot be reached. Throws when it refuses.
    bool callManager(const char *method, const QVariantList &args);

    QString m_executable;
    QDBusConnection m_bus;
    bool m_managerReached = false;
};

// The "-install" / "-uninstall" command of the service program: does it and tells
// the user in a message box when a display is there, on the terminal otherwise.
// "-silent" leaves out the success message, but not kNoManagerMessage. Returns the
// exit code.
int RunInstaller(int &argc, char **argv, const TServiceSwitches &switches);
