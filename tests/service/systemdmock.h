#pragma once

#include <QDBusConnection>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>

// A private session bus (dbus-daemon) for one test, optionally with a
// python3-dbusmock systemd user manager on it. Everything is stopped with the
// object.
class SystemdMock
{
public:
    enum Kind
    {
        Manager,   // the dbusmock manager owns org.freedesktop.systemd1
        NoManager, // nobody owns the name and nothing can start it
        // Debian's activation file for the name, which runs /bin/false: asking the
        // name fails with org.freedesktop.DBus.Error.Spawn.ChildExited.
        FailingActivation,
    };
    explicit SystemdMock(Kind kind = Manager);
    ~SystemdMock();

    // Empty when the bus or the manager did not come up; the reason is in error().
    const QString &address() const { return m_address; }
    const QString &error() const { return m_error; }
    // A connection of the test's own to the bus.
    QDBusConnection connection() const;

    // Calls org.freedesktop.DBus.Mock.<method> on the manager object.
    bool mock(const char *method, const QVariantList &args);
    void addUnit(const QString &name) { mock("AddMockUnit", {name}); }
    // Replaces or adds a manager method; code is the mock's Python snippet.
    void addManagerMethod(const char *name, const char *in, const char *out, const char *code);

    // The manager's calls so far, each as "Method arg arg", the args as dbusmock
    // prints them ("dawnlark.service" with quotes).
    QStringList calls() const;

private:
    QTemporaryDir m_dir;
    QProcess m_daemon;
    QProcess m_manager;
    QString m_address;
    QString m_error;
    QString m_connectionName;
};
