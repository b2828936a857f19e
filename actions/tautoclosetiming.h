#pragma once

#include "actions/tform3.h"

#include <QDateTime>
#include <QObject>
#include <functional>

class TForm_list;
class TPlayerHost;
class TPowerActions;

// The Auto Close timing: the playlist window's one-second Timer1 while Auto Close
// is armed, in both modes, the end routine that opens the power-off dialog, and the
// blinking of the main window's Auto Close indicator.
//
// Count-down mode fires on the tick after the elapsed count has reached the total
// (total + 1 seconds after arming). Specified-time mode fires on the first tick at
// or after the target second, counted from the previous tick (from the arming for
// the first one), so a late tick does not put the shutdown off by a day.
class TAutoCloseTiming : public QObject
{
    Q_OBJECT
public:
    using Clock = std::function<QDateTime()>;
    // Shows the new dialog; the default runs it modally (exec).
    using DialogRunner = std::function<void(TForm3 &)>;

    // Attaches to the Auto Close state's tick (list.Timer1) and to the Auto Close OK.
    TAutoCloseTiming(TForm_list &list, TPlayerHost &host, TPowerActions &power,
                     TForm3::Terminate terminate = {}, QObject *parent = nullptr);

    // One tick of the playlist window's Timer1.
    void Timer1Timer();
    // Disarms, converts the state's notice seconds, sets the indicator and runs the
    // power-off dialog for the state's action. Throws EConvertError when the notice
    // is no whole number (Auto Close is then already off and no dialog opens).
    void AutoCloseEnd();

    // The moment Auto Close was armed: the start of the first specified-time span.
    // The Auto Close OK is seen through its button; other arming paths call this.
    void markArmed();

    void setClock(Clock clock) { m_clock = std::move(clock); }
    void setDialogRunner(DialogRunner runner) { m_runDialog = std::move(runner); }

private:
    QDateTime now() const { return m_clock ? m_clock() : QDateTime::currentDateTime(); }
    void flipIndicator();

    TForm_list &m_list;
    TPlayerHost &m_host;
    TPowerActions &m_power;
    TForm3::Terminate m_terminate;
    Clock m_clock;
    DialogRunner m_runDialog;
    QDateTime m_previousTick;
};
