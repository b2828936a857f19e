#pragma once

#include <QDBusMessage>
#include <QString>

// The names under which the systemd user manager answers on the session bus.
namespace SystemdManager {
inline const QString kService = QStringLiteral("org.freedesktop.systemd1");
inline const QString kPath = QStringLiteral("/org/freedesktop/systemd1");
inline const QString kInterface = QStringLiteral("org.freedesktop.systemd1.Manager");
inline const QString kUnitInterface = QStringLiteral("org.freedesktop.systemd1.Unit");

// Whether an error reply says that no manager is there, as opposed to one that
// refuses. Debian's systemd package installs an activation file for the name that
// runs /bin/false, so on a session without a user manager the bus answers with
// its Spawn errors ("Process org.freedesktop.systemd1 exited with status 1").
inline bool isAbsent(const QDBusMessage &reply)
{
    if (reply.type() != QDBusMessage::ErrorMessage)
        return false;
    const QString name = reply.errorName();
    return name == QLatin1String("org.freedesktop.DBus.Error.ServiceUnknown") ||
           name == QLatin1String("org.freedesktop.DBus.Error.NameHasNoOwner") ||
           name == QLatin1String("org.freedesktop.DBus.Error.NoServer") ||
           name == QLatin1String("org.freedesktop.DBus.Error.Disconnected") ||
           name.startsWith(QLatin1String("org.freedesktop.DBus.Error.Spawn."));
}
} // namespace SystemdManager
