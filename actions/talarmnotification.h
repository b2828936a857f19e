#pragma once

#include <QObject>
#include <QString>

// The desktop notification of a sounding alarm (org.freedesktop.Notifications on
// the session bus): summary "Alarm", critical urgency, and the actions "Stop" and
// "Snooze". There is one notification per object: every show() replaces the one
// shown before instead of stacking a new one. All calls are asynchronous, so a
// missing or slow notification server never holds the alarm up; without one
// nothing is shown and no action ever arrives.
class TAlarmNotification : public QObject
{
    Q_OBJECT
public:
    explicit TAlarmNotification(QObject *parent = nullptr);
    ~TAlarmNotification() override;

    // Shows (or replaces) the notification with `body`; with snoozeAction false it
    // offers "Stop" alone.
    void show(const QString &body, bool snoozeAction = true);
    // Closes the notification shown, if any.
    void close();
    // A line shown under every body from now on (what was done to make the alarm
    // heard); empty for none. A notification that is shown is shown again with it.
    void setNote(const QString &note);

signals:
    void stopInvoked();
    void snoozeInvoked();

private slots:
    void onActionInvoked(uint id, const QString &action);
    void onClosed(uint id, uint reason);

private:
    uint m_id = 0;          // the server's id of the notification shown, 0 for none
    bool m_pending = false; // a Notify whose id has not come back yet
    bool m_closeWhenKnown = false;
    // A show() made while the id was still unknown, made once it is known, so
    // that it replaces instead of stacking.
    bool m_showWhenKnown = false;
    QString m_nextBody;
    QString m_note;
    QString m_body; // the last body shown, without the note
    bool m_snooze = true;
    bool m_shown = false; // shown and not closed since
    bool m_nextSnooze = true;
    bool m_connected = false;
};
