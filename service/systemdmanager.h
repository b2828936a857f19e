#pragma once

#include <QString>

// The names under which the systemd user manager answers on the session bus.
namespace SystemdManager {
inline const QString kService = QStringLiteral("org.freedesktop.systemd1");
inline const QString kPath = QStringLiteral("/org/freedesktop/systemd1");
inline const QString kInterface = QStringLiteral("org.freedesktop.systemd1.Manager");
inline const QString kUnitInterface = QStringLiteral("org.freedesktop.systemd1.Unit");
} // namespace SystemdManager
