#pragma once

#include <QByteArrayList>
#include <QStringList>

// The environment block of the systemd user manager ("NAME=value" each), which is
// what a unit started now would get. A desktop session adds DISPLAY,
// WAYLAND_DISPLAY, XAUTHORITY and the like to it after the service has started at
// login, so the service's own environment lacks them. Empty when the manager on
// the user bus does not answer within timeoutMs.
QStringList ManagerEnvironment(int timeoutMs = 3000);

// The environment of a program the service starts: the service's own (own, as
// environ), each variable of manager added or put in place of its own, and
// without the variables that address the service itself (NOTIFY_SOCKET).
QByteArrayList ProgramEnvironment(const char *const *own, const QStringList &manager);
