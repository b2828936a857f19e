#pragma once

// Whole, not declared: callers that take the default power actions destroy them.
#include "actions/tpoweractions.h"

#include <QObject>
#include <memory>

class TAutoCloseTiming;
class TAutoPlayRun;
class TSession;

// What carries out the schedules, below the windows: the Auto Play run, the Auto
// Close timing and the power actions (logind). main() builds it on the session
// before any window; the windows take its parts by reference, show what they do
// and give the timing the power-off warning, the one dialog it needs.
//
// When the session was started for an alarm the run starts here, on Timer3's single
// tick 500 ms on.
class TScheduledActions : public QObject
{
    Q_OBJECT
public:
    // `power`: the power actions; nullptr is logind on the system bus.
    explicit TScheduledActions(TSession &session, std::unique_ptr<TPowerActions> power = nullptr,
                               QObject *parent = nullptr);
    ~TScheduledActions() override;

    TAutoPlayRun &autoPlay() const { return *m_autoPlay; }
    TAutoCloseTiming &autoCloseTiming() const { return *m_autoCloseTiming; }
    TPowerActions &power() const { return *m_power; }

private:
    std::unique_ptr<TPowerActions> m_power;
    TAutoCloseTiming *m_autoCloseTiming; // a child
    TAutoPlayRun *m_autoPlay;            // a child
};
