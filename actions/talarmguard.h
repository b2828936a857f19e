#pragma once

#include <QObject>
#include <QString>

class TAlarmNotification;
class TAudibleOutput;
class TSleepInhibitor;

// What keeps an alarm run heard and the machine awake while it rings: the sound
// server's sink made audible (at the start, at a take-over and at each re-ring
// after a snooze) and put back at the end, and a logind sleep inhibitor held from
// the start to the end, through snooze waits. The alarm's notification says what
// was done to the sink. Every call returns at once.
class TAlarmGuard : public QObject
{
    Q_OBJECT
public:
    explicit TAlarmGuard(TAlarmNotification *notification, QObject *parent = nullptr);

    // The pieces used from now on, in place of the real ones (owned from now on).
    void setPieces(TAudibleOutput *output, TSleepInhibitor *inhibitor);

    // The alarm sounds (at the start, a re-ring or a take-over): the inhibitor is
    // held and the sink checked. The first call of a run reads the output floor of
    // section [auto]; the run keeps it to its end.
    void ringing();
    // Silent, but the run goes on (a snooze taken over): the inhibitor is held.
    void holdAwake();
    // The run is over: the inhibitor goes and the sink is put back. Nothing when
    // no run is on. Also before the run's own power action, which comes after it.
    void ended();
    bool active() const { return m_active; }

    // A take-over: what the sink is to be put back to, for the player that takes
    // over; giveWay() then forgets it here and lets the inhibitor go, and the
    // other player's inherit() takes it.
    QString outputState() const;
    void giveWay();
    void inherit(const QString &outputState);

    TAudibleOutput *output() const { return m_output; }
    TSleepInhibitor *inhibitor() const { return m_inhibitor; }

    // The output floor in percent of the sink's normal volume: [auto] `floor`.
    static int readFloor();

private:
    TAudibleOutput *m_output;
    TSleepInhibitor *m_inhibitor;
    TAlarmNotification *m_notification;
    bool m_active = false;
    int m_floor = 0;
};
