#pragma once

#include <QDBusUnixFileDescriptor>
#include <QObject>

// A logind inhibitor that keeps the machine from sleeping, idle or asked to, while
// it is held: Inhibit("sleep:idle", ..., "block") on the system bus. logind keeps
// it as long as the file descriptor of its answer stays open, and drops it when the
// descriptor is closed, also when the process dies. No call waits: hold() returns
// at once and the descriptor arrives from the event loop; a release() before then
// closes it as soon as it comes. Without logind nothing is held, and the log says so.
// A closed lid is not covered: logind ignores inhibitors for it by default.
class TSleepInhibitor : public QObject
{
    Q_OBJECT
public:
    explicit TSleepInhibitor(QObject *parent = nullptr);

    // Takes the inhibitor unless it is held or on its way.
    virtual void hold();
    // Lets it go (closes the descriptor); nothing when none is held.
    virtual void release();
    // The descriptor has arrived and is open.
    bool held() const { return m_fd.isValid(); }

private:
    QDBusUnixFileDescriptor m_fd;
    bool m_asking = false; // an Inhibit call has not been answered yet
    bool m_wanted = false; // what the last hold() or release() asked for
};
