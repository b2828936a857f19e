#pragma once

#include <QByteArray>
#include <QDBusConnection>
#include <QDBusObjectPath>
#include <QList>
#include <QObject>
#include <QStringList>
#include <QVariantMap>
#include <functional>
#include <optional>
#include <utility>

#include "player/ttakeover.h"

class TAutoPlayRun;
class TForm_main;
class TPlaybackCore;
class TScheduledActions;
class TSession;
class TMprisObject;

// The player on the session bus: MPRIS 2 (org.mpris.MediaPlayer2 and its .Player)
// under the name org.mpris.MediaPlayer2.dawnlark, which also keeps one player per
// user: a later start hands its command line to the holder of the name
// (org.dawnlark.Player1.HandOver) and ends. A start that has a display, finding the
// holder without one, takes over from it instead (org.dawnlark.Player1.TakeOver):
// the holder answers with what it has going, silences itself, lets the name go and
// ends, and the start goes on from there under its own window.
//
// Every method runs the main window's own handler through the guard; a failure of a
// call is answered to its caller as a D-Bus error (org.dawnlark.Player.Error with
// the message) instead of the error box. PropertiesChanged follows every change of a
// property, whoever made it: the window, the alarm run or a client.
class TMprisService : public QObject
{
    Q_OBJECT
public:
    static constexpr char kServiceName[] = "org.mpris.MediaPlayer2.dawnlark";
    static constexpr char kObjectPath[] = "/org/mpris/MediaPlayer2";
    static constexpr char kErrorName[] = "org.dawnlark.Player.Error";

    enum class Start
    {
        Alone,     // no session bus, or the running player did not answer
        First,     // this player holds the name
        HandedOver // another player has the command line now: end this one
    };

    explicit TMprisService(const QDBusConnection &bus, QObject *parent = nullptr);
    ~TMprisService() override;

    // Puts the objects on the bus and asks for the name; when another player holds
    // it, hands that one the alarm or the (absolute) paths. Objects first, so that a
    // call that finds the name also finds them; it waits in the event queue until
    // attach().
    Start claim(bool alarm, const QStringList &paths);
    // After a claim that took over (First, or Alone when the name did not come
    // free): what the player that gave way had going.
    const std::optional<TTakeOver> &takenOver() const { return m_takenOver; }

    // The window whose handlers the calls run, and the runs a handed-over alarm or a
    // take-over works on; changes are announced from now on.
    void attach(TSession &session, TScheduledActions &actions, TForm_main *form);

    // --- org.mpris.MediaPlayer2 ---
    void Raise();
    void Quit();

    // --- org.mpris.MediaPlayer2.Player ---
    void Next();
    void Previous();
    void Pause();
    void PlayPause();
    void Stop();
    void Play();
    void Seek(qlonglong offsetUs);
    void SetPosition(const QDBusObjectPath &trackId, qlonglong positionUs);
    // The file is taken in off the window's thread: true when the call is answered
    // later, through `answer` (with what was refused, empty for nothing), false when
    // it failed at once (the call's error is set).
    bool OpenUri(const QString &uri, std::function<void(const QString &refused)> answer);
    QString playbackStatus() const;
    QString loopStatus() const;
    void setLoopStatus(const QString &status);
    bool shuffle() const;
    void setShuffle(bool on);
    QVariantMap metadata() const;
    double volume() const;
    void setVolume(double volume);
    qlonglong position() const;
    bool canGoNext() const;
    bool canPause() const;
    bool canSeek() const;

    // --- org.dawnlark.Player1 ---
    // A later start's command line: "-auto" (alarm), files, or neither (raise).
    void HandOver(const QList<QByteArray> &paths, bool alarm);
    // A later start that has a display asks this player, when it has none, to give
    // way: the answer is what it has going; then it ends. A player with a display
    // refuses (the start hands over as usual).
    QVariantMap TakeOver();

    // A call from the bus is being answered between these two: a failure in it is
    // kept for the answer instead of shown. endCall returns the error's name and
    // message, both empty when the call succeeded.
    void beginCall();
    std::pair<QString, QString> endCall();
    // The call fails with this error (the first failure counts); outside a call the
    // error box shows the message.
    void fail(const QString &errorName, const QString &message);

private:
    // Runs a command of the window; its failure goes back to the caller.
    void command(const std::function<void()> &fn);
    bool ready();
    void runHandOver(const QStringList &paths, bool alarm);
    // Asks the bus for the player's well-known name, never queued; whether it is ours.
    bool registerName();
    // Asks the holder of the name to give way and waits for the name; false when
    // it refused. Taken over, the name may still not have come free.
    bool takeOver();
    void giveWay();
    QVariantMap playerProperties() const;
    void scheduleAnnounce();
    void announce();
    QDBusObjectPath trackId() const;

    QDBusConnection m_bus;
    TMprisObject *m_object;
    TSession *m_session = nullptr;
    TAutoPlayRun *m_autoPlay = nullptr; // the scheduled actions'
    TForm_main *m_form = nullptr;
    TPlaybackCore *m_core = nullptr; // the session's
    bool m_inCall = false;
    QString m_errorName;
    QString m_errorMessage;
    bool m_ownsName = false;
    bool m_announceQueued = false;
    QVariantMap m_announced; // the Player's properties as last announced
    // Hand-overs that came before the window was attached.
    QList<std::pair<QStringList, bool>> m_waiting;
    std::optional<TTakeOver> m_takenOver;
    bool m_givingWay = false;
    // The track: its file, a number that changes with it, its tags.
    mutable QString m_trackPath;
    mutable quint64 m_trackSerial = 0;
    mutable QString m_trackTitle;
    mutable QString m_trackArtist;
    mutable QString m_trackAlbum;
};
