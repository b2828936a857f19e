#include "actions/tautoclosetiming.h"

#include "actions/targettime.h"
#include "actions/tpoweractions.h"
#include "common/guard.h"
#include "playlist/tform_list.h"
#include "schedule/convert.h"
#include "schedule/tautoclosestate.h"
#include "session/tplayerhost.h"

#include <QTimer>

TAutoCloseTiming::TAutoCloseTiming(TForm_list &list, TPlayerHost &host, TPowerActions &power,
                                   TForm3::Terminate terminate, QObject *parent)
    : QObject(parent), m_list(list), m_host(host), m_power(power), m_terminate(std::move(terminate))
{
    connect(m_list.autoClose().timer(), &QTimer::timeout, this, guarded([this] { Timer1Timer(); }));
    // Connected after the playlist window's own handler, so this runs once the OK
    // has armed or disarmed.
    connect(&m_list, &TForm_list::autoCloseOkClicked, this, guarded([this] { markArmed(); }));
}

void TAutoCloseTiming::markArmed()
{
    m_previousTick = now();
}

void TAutoCloseTiming::flipIndicator()
{
    m_host.setAutoCloseIndicator(!m_host.autoCloseIndicator());
}

void TAutoCloseTiming::Timer1Timer()
{
    TAutoCloseState &state = m_list.autoClose();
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
    TAutoCloseState &state = m_list.autoClose();
    state.disarm();
    m_previousTick = QDateTime();
    const int warningSeconds = StrToInt(state.notice());
    m_host.setAutoCloseIndicator(true);

    auto *dialog =
        new TForm3(&m_list, m_host, state.action(), warningSeconds, m_power, m_terminate);
    if (m_runDialog)
        m_runDialog(*dialog);
    else
        dialog->exec();
    dialog->deleteLater();
}
