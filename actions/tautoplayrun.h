#pragma once

#include "schedule/autoplaysettings.h"

#include <QObject>
#include <QString>
#include <QTimer>
#include <cstdint>

class TAlarmGuard;
class TAlarmNotification;
class TAutoCloseState;
class TPlayback;
class TPlaylist;
class TSession;

// The Auto Play run of a player started with "-auto", and the TEST of the Auto Play
// panel. The run reads section [auto] once, on the single tick of Timer3: it may
// silence the volume for a fade-in (Timer4, every 10 s), starts the playlist, and
// then either plays on, stops `short` minutes after its start (Timer5, every 30 s)
// or hands the end over to the Auto Close count-down. The run owns these timers and
// the TEST's Timer2; nothing else starts or stops them.
//
// An alarm must be heard: at the start of the run (never when playing by hand) an
// entry that cannot be opened is passed over for the next one, once round the list
// (the core's pass-over in list order), and when the playlist is empty or nothing in
// it plays the built-in alarm tone
// plays instead of a file dialog; the reason is then shown in the error box. At the
// end-of-track advance playback passes over such entries itself; when none of them
// opens while the alarm sounds, it tells the run, which plays the tone.
//
// While the alarm sounds a desktop notification offers Stop and Snooze (so does the
// main window's menu). Stop ends the alarm with its timed stop or the Auto Close it
// armed. Snooze silences it for `snooze` minutes, the timed stop and that Auto Close
// suspended, then sounds it again as at the start of the run (fade included) and
// restarts both at full length.
//
// The alarm sounds as in a fresh player, whatever the user left the player at: at
// the start-up volume (or from 0 for a fade), not muted, and the list goes on past
// its end. When the alarm is over (not at a snooze) the user's volume and mute
// come back. A fade is heard as an even rise from one 10-s step to the next, while
// the slider shows the steps.
class TAutoPlayRun : public QObject
{
    Q_OBJECT
public:
    // The run settings of section [auto], as read at the start of the run.
    using Settings = TAutoPlaySettings;

    // Plays the session's playlist through its playback and arms its Auto Close
    // state; what the face shows (the title, the time display, the Auto Close
    // indicator) it sets in the session. The run waits for start().
    explicit TAutoPlayRun(TSession &session, QObject *parent = nullptr);

    // A player started with "-auto": the run starts on Timer3's single tick, 500 ms on.
    void start();
    // The run of an alarm that another player had going, taken over from it: the
    // settings are read as at the start of a run; a sounding alarm plays on at
    // `entry` from `positionMs` (or as at the start, when that entry does not open)
    // at `volume`, a fade going on from there, its end armed at full length; a
    // snoozed one sounds again after `snoozeLeftMs`. Throws as Timer3Timer.
    void resume(int entry, int32_t positionMs, int volume, bool snoozed, int snoozeLeftMs);
    // The run goes on in the player that took it over: its snooze and its timed
    // stop rest here, its notice closes, and the sink is left for the other to
    // put back.
    void giveWay();
    // An alarm handed over by a later "-auto" start: cancel(), playback stops, and
    // the run starts anew at the list's first entry, as a fresh player would (it
    // reads this same list from list.ini).
    void restart();
    // Ends what a run and a TEST have going (the alarm as its Stop does, the fade,
    // the timed stop, a start not yet made), so that start() begins anew.
    void cancel();

    // Start of the run (one shot). Throws EConvertError for a `time` that is no time
    // (nothing plays then) and, once the run is armed, for numbers that are no whole
    // numbers (each is taken as missing, a fade as none); EMCIDeviceError, carrying
    // those too, after the alarm tone has started in place of the playlist.
    void Timer3Timer();
    void Timer4Timer(); // fade-in step
    void Timer5Timer(); // timed stop
    // TEST / STOP. The TEST fades in to the page's settings, unsaved, which the
    // playlist window hands over; a STOP needs none. testChanged follows.
    void SpeedButton2Click(const TAutoPlaySettings &page = {});
    void Timer2Timer(); // fade-in step of the TEST
    // Ends a TEST that is going, as its STOP does; nothing otherwise.
    void stopTest();
    bool testing() const { return m_testing; }

    const Settings &settings() const { return m_settings; }
    // Half minutes of the timed stop gone by.
    int halfMinutes() const { return m_halfMinutes; }

    QTimer *Timer2; // 10000 ms: fade-in step of the TEST
    QTimer *Timer3; // 500 ms, one shot: start of the run
    QTimer *Timer4; // 10000 ms: fade-in step
    QTimer *Timer5; // 30000 ms: timed stop

    // The alarm of the run sounds from the run's start of play until playback is
    // stopped or has come to its end; the main window ends it then.
    bool alarmSounding() const { return m_alarmSounding; }
    // Playback was stopped or came to its end: the alarm is over, unless it was the
    // run's own snooze that silenced it.
    void alarmEnded();
    // The main window has started an entry: while the alarm sounds the notification
    // follows the title.
    void entryStarted();
    // Snoozed: silent until the alarm sounds again.
    bool alarmSnoozed() const { return m_snoozed; }

    // Stop: ends a sounding or snoozed alarm; cancels the timed stop, the Auto Close
    // the run armed, the fade and a pending snooze. Nothing when no alarm is on.
    void StopAlarm();
    // Snooze: stops the sound of a sounding alarm and sounds it again after the
    // snooze minutes. Nothing when the alarm does not sound.
    void Snooze();
    // The end of a snooze: the alarm sounds again (as Timer3Timer's errors).
    void SnoozeTimer();
    QTimer *snoozeTimer() { return &m_snoozeTimer; }
    TAlarmNotification *notification() const { return m_notification; }
    // Keeps the sounding alarm heard and the machine awake from the start to the end.
    TAlarmGuard *alarmGuard() const { return m_guard; }

signals:
    // The alarm started or stopped sounding, or was snoozed.
    void alarmStateChanged();
    // A TEST started or ended (the page's button says "STOP" while it runs).
    void testChanged(bool running);

private:
    // The snooze minutes of a `snooze` text: 1..60, 9 for one that is no number.
    static int snoozeMinutes(const QString &text);
    // Reads section [auto] into the settings and arms Auto Close when they ask for
    // it; false when no alarm time is set. Numbers that do not read are left in
    // `problems`.
    bool readSettings(QStringList &problems);
    // Plays the playlist for the alarm; returns the reason when the tone plays instead.
    QString playAlarm();
    // Starts the alarm tone; returns `reason` followed by what became of it.
    QString playTone(QString reason);
    // Sounds the alarm: the fade from 0, the playlist (or the tone), the notification.
    QString soundAlarm();
    // Arms the end of the alarm as the settings ask: the timed stop or Auto Close.
    void armStop();
    void showNotification();

    // The alarm sounds (or no longer): playback plays what starts as an alarm.
    void setSounding(bool on);
    // The alarm takes the level at `volume`, unmuted, keeping the user's; and gives
    // it back when it is over.
    void holdLevel(int volume);
    void giveLevelBack();
    // The level heard rises on to where the next step of `fade` puts the slider,
    // over the `interval` until then.
    void glideOn(const TFadeIn &fade, int interval);
    // The same for the TEST's fade, from the panel's values.
    void glideOnTest();

    TSession &m_session;
    TPlayback &m_playback;
    TPlaylist &m_playlist;
    TAutoCloseState &m_autoClose;
    Settings m_settings;
    int m_halfMinutes = 0;
    bool m_testing = false;
    TAutoPlaySettings m_test; // what the TEST fades in to
    bool m_alarmSounding = false;
    bool m_snoozed = false;
    bool m_silencing = false;      // the snooze's own Stop is running
    bool m_sounding = false;       // soundAlarm is starting the sound
    bool m_armedAutoClose = false; // the run armed Auto Close and has not let it go
    bool m_stopSuspended = false;  // the timed stop waits for the end of the snooze
    bool m_closeSuspended = false; // so does the Auto Close the run armed
    bool m_holdsLevel = false;     // the alarm has the level; the user's waits
    bool m_passingOver = false;    // playAlarm has handed a failed start to the core
    bool m_nothingOpened = false;  // and the core has found that nothing opens
    QString m_lastFailure;         // why, for the tone's report
    int m_userVolume = 0;
    bool m_userMuted = false;
    QTimer m_snoozeTimer;
    QString m_noticeTitle; // the title the notification shows
    TAlarmNotification *m_notification;
    TAlarmGuard *m_guard;
};
