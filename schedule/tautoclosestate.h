#pragma once

#include <QObject>
#include <QString>
#include <QTime>
#include <algorithm>
#include <cstdint>
#include <limits>

class QTimer;

// The Auto Close state: whether it is armed, the trigger (mode, target, total,
// elapsed), the notice seconds and the power action. Held by the playlist window
// and shared with the Auto Play run and the Auto Close timing; the Auto Close page
// copies its controls into it at OK and shows it back when it changes. Everything
// is zero when the player starts (count-down mode, midnight, no count), and nothing
// of it is stored.
class TAutoCloseState : public QObject
{
    Q_OBJECT
public:
    explicit TAutoCloseState(QObject *parent = nullptr);

    // The one-second tick (the playlist window's Timer1); armed exactly while it runs.
    QTimer *timer() const { return m_timer; }
    bool armed() const;

    // True: fire when the clock reaches target() (specified time).
    // False: fire when elapsed() reaches total() (count-down).
    bool mode() const { return m_mode; }
    QTime target() const { return m_target; }
    // Count-down length in seconds (minutes of the count-down field times 60).
    int32_t total() const { return m_total; }
    // Seconds counted since the count-down was armed.
    int32_t elapsed() const { return m_elapsed; }
    // The notice seconds as the user typed them; converted when the power-off
    // dialog opens, so that a text that is no number fails there.
    const QString &notice() const { return m_notice; }
    // The text of the power action ("Turn off", "Hibernate", "Standby" or typed).
    const QString &action() const { return m_action; }

    void setTrigger(bool mode, QTime target, int32_t total);
    void setNotice(const QString &notice) { m_notice = notice; }
    void setAction(const QString &action) { m_action = action; }

    // Starts the tick with nothing counted; armedChanged(true).
    void arm();
    // Stops the tick; armedChanged(false).
    void disarm();
    // Stops the tick for a while, leaving everything else (the page still shows it
    // armed); arm() starts it again from the beginning.
    void suspend();
    // Stopped by suspend() and not armed or disarmed since.
    bool suspended() const { return m_suspended; }
    // One second of the count-down counted.
    void countSecond() { ++m_elapsed; }
    // A count-down tick has passed, counted or not; raises counted().
    void reportCount() { emit counted(); }
    // Minutes left of the count-down, the current one included.
    qint64 minutesLeft() const { return (qint64(m_total) - m_elapsed + 60) / 60; }

signals:
    void armedChanged(bool armed);
    // A count-down tick has passed; the page shows minutesLeft().
    void counted();

private:
    QTimer *m_timer;
    bool m_mode = false;
    QTime m_target{0, 0};
    int32_t m_total = 0;
    int32_t m_elapsed = 0;
    QString m_notice;
    QString m_action;
    bool m_suspended = false;
};

// Count-down minutes as the state's total in seconds, kept within 32 bits: a
// wrapped, negative total would fire at once.
inline int32_t countDownSeconds(qint64 minutes)
{
    return int32_t(std::clamp<qint64>(minutes * 60, std::numeric_limits<int32_t>::min(),
                                      std::numeric_limits<int32_t>::max()));
}
