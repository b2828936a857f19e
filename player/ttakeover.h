#pragma once

#include <QVariantMap>
#include <cstdint>

class TAutoPlayRun;
class TSession;

// A player with no display (an alarm started where the user manager has no DISPLAY)
// gives way to a later start that has one, so that the alarm rings under a window
// that can stop it. What moves across the bus (org.dawnlark.Player1.TakeOver): the
// alarm's state, the list position and the playing position.
struct TTakeOver
{
    bool alarmSounding = false;
    bool alarmSnoozed = false;
    int snoozeLeftMs = 0;
    bool playing = false; // an entry plays, alarm or not
    int entry = -1;       // the playlist's current entry
    int32_t positionMs = 0;
    int volume = 0; // the level the fade of a sounding alarm has reached
    // What the alarm changed on the sound server's sinks, to be put back at its end.
    QString outputState;

    QVariantMap toMap() const;
    // Missing or mistyped values keep their defaults: nothing plays then.
    static TTakeOver fromMap(const QVariantMap &map);

    // In the player that gives way: what it has going.
    static TTakeOver of(TSession &session, TAutoPlayRun &run);
    // In the player that gives way, after the answer: silent, the notification gone.
    static void silence(TSession &session, TAutoPlayRun &run);
    // In the player that took over, its windows started: goes on where the other
    // left off. Throws as the Auto Play run's start.
    void resumeIn(TSession &session, TAutoPlayRun &run) const;
    // In a player that took over and starts an alarm of its own: it puts back at
    // its end what the other player's alarm changed on the sound server.
    void inheritOutput(TAutoPlayRun &run) const;
};

// An alarm handed over by a later "-auto" start: open dialogs and menus are
// cancelled, and the run starts afresh on Timer3 (stopping what plays and a run
// already going), as in a player started with "-auto".
void restartHandedOverAlarm(TAutoPlayRun &run);
