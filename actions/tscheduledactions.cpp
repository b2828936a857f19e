#include "actions/tscheduledactions.h"

#include "actions/tautoclosetiming.h"
#include "actions/tautoplayrun.h"
#include "actions/tpoweractions.h"
#include "session/tsession.h"

TScheduledActions::TScheduledActions(TSession &session, std::unique_ptr<TPowerActions> power,
                                     QObject *parent)
    : QObject(parent), m_power(power ? std::move(power) : std::make_unique<TPowerActions>()),
      m_autoCloseTiming(new TAutoCloseTiming(session, this)),
      m_autoPlay(new TAutoPlayRun(session, this))
{
    if (session.alarmRun())
        m_autoPlay->start();
}

TScheduledActions::~TScheduledActions()
{
    // The run and the timing go before the power actions they may still ask.
    delete m_autoPlay;
    delete m_autoCloseTiming;
}
