#include "actions/tautoclosetiming.h"

#include "actions/targettime.h"
#include "common/guard.h"
#include "common/logging.h"
#include "schedule/convert.h"
#include "schedule/tautoclosestate.h"
#include "session/tsession.h"

#include <QTimer>

TAutoCloseTiming::TAutoCloseTiming(TSession &session, QObject *parent)
    : QObject(parent), m_session(session)
{
    TAutoCloseState &state = m_session.autoClose();
    connect(state.timer(), &QTimer::timeout, this, guarded([this] { Timer1Timer(); }));
    connect(&state, &TAutoCloseState::armedChanged, this, [this](bool armed) {
        if (armed)
            markArmed();
    });
}

void TAutoCloseTiming::markArmed()
{
    m_previousTick = now();
}

void TAutoCloseTiming::flipIndicator()
{
    m_session.setAutoCloseIndicator(!m_session.autoCloseIndicator());
}

void TAutoCloseTiming::Timer1Timer()
{
    TAutoCloseState &state = m_session.autoClose();
    if (state.mode()) {
        flipIndicator();
        const QDateTime tick = now();
        // Without a known arming moment the span is the tick's own second.
        const QDateTime previous = m_previousTick.isValid() ? m_previousTick : tick.addSecs(-1);
        m_previousTick = tick;
        if (targetTimeReached(previous, tick, state.target()))
            AutoCloseEnd();
        return;
    }
    // A negative total (a count field of "-5") would otherwise never be reached.
    if (state.elapsed() >= state.total())
        AutoCloseEnd();
    else
        state.countSecond();
    state.reportCount();
    flipIndicator();
}

void TAutoCloseTiming::AutoCloseEnd()
{
    TAutoCloseState &state = m_session.autoClose();
    state.disarm();
    m_previousTick = QDateTime();
    const int warningSeconds = StrToInt(state.notice());
    m_session.setAutoCloseIndicator(true);
    if (m_warning)
        m_warning(state.action(), warningSeconds);
    else
        qCWarning(lcActions) << "Auto Close: no window to warn of" << state.action();
}
