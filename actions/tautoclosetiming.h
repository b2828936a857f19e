#pragma once

#include <QDateTime>
#include <QObject>
#include <QString>
#include <functional>

class TSession;

// The Auto Close timing: the one-second tick of the session's Auto Close state while
// it is armed, in both modes, the end routine that asks for the power-off warning,
// and the blinking of the Auto Close indicator (the session's; the main window shows
// it).
//
// Count-down mode fires on the tick after the elapsed count has reached the total
// (total + 1 seconds after arming). Specified-time mode fires on the first tick at
// or after the target second, counted from the previous tick (from the arming for
// the first one), so a late tick does not put the shutdown off by a day.
//
// The warning is a dialog, which the window layer shows: it hands the timing a
// Warning, which returns once the dialog has closed (or, when it acts, once the
// player is ending).
class TAutoCloseTiming : public QObject
{
    Q_OBJECT
public:
    using Clock = std::function<QDateTime()>;
    // Warns that `action` ("Turn off", "Hibernate", "Standby" or a typed text)
    // follows in `warningSeconds`, then carries it out unless cancelled.
    using Warning = std::function<void(const QString &action, int warningSeconds)>;

    // Follows the session's Auto Close state: its tick, and its arming (the start
    // of the first specified-time span), by whichever path it is armed.
    explicit TAutoCloseTiming(TSession &session, QObject *parent = nullptr);

    // One tick of the state's Timer1.
    void Timer1Timer();
    // Disarms, converts the state's notice seconds, sets the indicator and asks for
    // the warning of the state's action. Throws EConvertError when the notice is no
    // whole number (Auto Close is then already off and no warning comes).
    void AutoCloseEnd();

    // The moment Auto Close was armed: the start of the first specified-time span.
    void markArmed();

    void setClock(Clock clock) { m_clock = std::move(clock); }
    // Without one, the end routine only logs that it would have warned.
    void setWarning(Warning warning) { m_warning = std::move(warning); }

private:
    QDateTime now() const { return m_clock ? m_clock() : QDateTime::currentDateTime(); }
    void flipIndicator();

    TSession &m_session;
    Clock m_clock;
    Warning m_warning;
    QDateTime m_previousTick;
};
