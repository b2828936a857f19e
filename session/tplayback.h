#pragma once

#include "common/volumescale.h"

#include <QObject>
#include <QString>
#include <cstdint>

// What the schedules and the playlist window ask of playback: the commands and the
// play modes they read. The player's TPlaybackCore is the one implementation users
// run; it is an interface so that the Auto Play run can be tested against a
// recording stand-in, as Strawberry's Player sits behind its PlayerInterface.
//
// Commands may throw EDawnlarkError (an entry that cannot be opened).
class TPlayback : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    // Play: the shown list's current entry (drawn afresh in shuffle play); with an
    // empty playlist the player asks for a file.
    virtual void Play() = 0;
    // Stop: closes what plays; the alarm that sounded is over.
    virtual void Stop() = 0;
    // Starts entry k of the playlist (the path list's), made current by the caller.
    virtual void startEntry(int k) = 0;
    // Starts a source that is no entry of the playlist (the alarm tone).
    virtual void startFile(const QString &path, const QString &name) = 0;
    // startEntry, heard from `ms` in (a position another player had reached).
    virtual void startEntryAt(int k, int32_t ms) = 0;

    // An entry or source is open, starting, playing or paused.
    virtual bool active() const = 0;
    // The name of what plays or is starting; empty when nothing is.
    virtual QString entryName() const = 0;
    // The path the device has open (playing, paused or stopped on it), empty while
    // it is closed.
    virtual QString openFileName() const { return {}; }
    virtual bool shuffle() const = 0;
    // The volume slider's level 0..kVolumeTop; setting clamps.
    virtual int volume() const = 0;
    virtual void setVolume(int level) = 0;
    // The level heard moves evenly from volume() to `level` over `ms`, while
    // volume() and the slider stay; setVolume and setMuted end the glide.
    virtual void glideVolume(int level, int ms) = 0;
    virtual bool muted() const = 0;
    virtual void setMuted(bool on) = 0;
    // The level a player starts at: the top byte of a volume word that nothing has
    // written yet (0xFF), clamped to the slider's top.
    static constexpr int kStartUpVolume = kVolumeTop;

    // While the alarm sounds, what starts plays as an alarm (its stream role and
    // output rules), and an advance whose entries all fail reports nothingOpens
    // instead of ending.
    // While it sounds the list also plays on past its end, as with continuous play,
    // and an entry that plays and stalls counts as failed.
    virtual void setAlarmSounding(bool on) = 0;
    // The TEST of the alarm: entries that fail are passed over as while the alarm
    // sounds, without being an alarm otherwise.
    virtual void setPassingOver(bool on) = 0;
    // Entry `failed` did not open, for `reason`: the entries after it start in list
    // order, each at most once round the list (drawn from the pool in shuffle play),
    // until one opens; when none does, nothingOpens with the last reason (at once
    // when the failures come at once). `failed` -1: from the first entry.
    virtual void passOverFrom(int failed, const QString &reason) = 0;

signals:
    // An entry (k, or -1 for a source outside the playlist) is heard under `name`:
    // it has opened, or joined the one before it.
    void entryStarted(int k, const QString &name);
    // Playback stopped or came to the end of the list.
    void stopped();
    // Every entry an advance tried while the alarm sounded failed; the last reason.
    void nothingOpens(const QString &reason);
};
