#pragma once

#include "session/shufflepick.h"
#include "session/tplayback.h"

#include <QElapsedTimer>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>

class QTimer;
class TMediaPlayer;
class TPlaylist;

// The one owner of what plays: the audio device, the entry it plays, the play modes
// (continuous, shuffle with its pool in the playlist), volume and mute, and the
// rules of every command. It knows no widget: the windows, MPRIS, the Auto Play run
// and the command line call it and follow its signals.
//
// States: stopped (nothing runs) -> a start -> running: an entry plays or is
// paused, or the advance is about to start the next. Stop, or the end of the list
// at the end of an entry, -> stopped. The end of an entry is the device's notice,
// not a poll.
//
// The advance is chosen as soon as an entry starts (again when a mode changes) and
// queued on the device, which plays it on without a gap; the playlist's current
// entry, the pool and entryStarted move when it is heard. An entry that fails
// there is passed over as at any advance.
class TPlaybackCore : public TPlayback
{
    Q_OBJECT
public:
    enum class Status
    {
        Stopped,
        Playing,
        Paused
    };

    explicit TPlaybackCore(QObject *parent = nullptr);
    ~TPlaybackCore() override;

    // The playlist the commands play from; set once, before the first command.
    void attachPlaylist(TPlaylist *playlist) { m_list = playlist; }
    TMediaPlayer &device() const { return *m_device; }

    // Continuous and shuffle play from [play] of auto.ini.
    void readModes();
    // With an empty playlist Play calls this (the window's file dialog).
    void setEmptyPlayHandler(std::function<void()> handler) { m_emptyPlay = std::move(handler); }
    // Play with an empty playlist, once the file has been chosen (none: a cancel):
    // it is appended and started as every entry is. Open File(s): the chosen files
    // replace the playlist and play from the first. Both throw EDawnlarkError for
    // the files that one line of list.ini cannot hold, after the rest has started.
    void playChosenFile(const QStringList &chosen);
    void replaceAndPlay(const QStringList &chosen);
    // The draw of shuffle_pick (default: clockDraw).
    void setShuffleDraw(ShuffleDraw draw);
    // The entry queued to follow the playing one, taken by the device or not (-1:
    // none).
    int queuedEntry() const { return m_taken.isEmpty() ? m_queued.k : m_taken.first().k; }

    // --- TPlayback ---
    void Play() override;
    void Stop() override;
    void startEntry(int k) override;
    void startEntryAt(int k, int32_t ms) override;
    void startFile(const QString &path, const QString &name) override;
    bool shuffle() const override { return m_shuffle; }
    int volume() const override { return m_volume; }
    void setVolume(int level) override;
    void glideVolume(int level, int ms) override;
    void setAlarmSounding(bool on) override;
    void setPassingOver(bool on) override;
    void passOverFrom(int failed, const QString &reason) override;

    // Pause: playing <-> paused; nothing with an empty playlist.
    void Pause();
    // What a remote control means: Pause only pauses what plays, and Play-Pause
    // toggles an open entry and otherwise plays.
    void pausePlaying();
    void playPause();
    // Next (+1) and Previous (-1): wrap round the ends, continuous play off too.
    void Next() { step(+1); }
    void Previous() { step(-1); }
    // Closes the device for the end of the program.
    void close();

    bool continuous() const { return m_continuous; }
    // Each is written to auto.ini. Shuffle switched on by its box fills the pool;
    // from the menu it does not.
    void setContinuous(bool on);
    void setShuffle(bool on, bool fillPool);
    // Draws the next shuffle entry from the pool; count() when it is used up.
    int shuffle_pick();

    bool muted() const override { return m_muted; }
    void setMuted(bool on) override;
    // How long an entry may play without its position moving before it counts as
    // failed, while entries are passed over.
    static constexpr int kStallMs = 5000;
    static constexpr int kStallTickMs = 250;

    // Moves to `ms` in the open file keeping it playing or paused. Throws "No MCI
    // device open".
    void seekTo(int32_t ms);
    // By `ms` within the open file, short of its very end; nothing while none is open.
    void seekBy(int ms);
    // By `ms` from the position (back: not before the start); at or past the end the
    // next entry plays, as Next. Nothing while none is open or it has no length.
    void seekOrNext(qint64 ms);
    // The position slider: held (the device stops), moved, let go (plays from there).
    void holdPosition();
    void dragPosition(int32_t ms);
    void releasePosition(int32_t ms);

    Status status() const;
    // An entry plays, is paused, or the next one is about to start.
    bool running() const { return m_running; }
    bool active() const override;
    // The entry the device has open (-1: none, or a source outside the list).
    int entry() const { return m_entry; }
    QString entryName() const override { return m_name; }
    // The path the device has open, empty while it is closed.
    QString openFileName() const override;
    int32_t position() const;
    int32_t length() const; // 0 while nothing is open

    // The volume word for a level: both channels at level x 256.
    static uint32_t volumeWord(int level);

signals:
    // Playing, paused, stopped, or the position jumped.
    void stateChanged();
    void modesChanged();
    void volumeChanged(int level);
    void muteChanged(bool on);
    // The position jumped (a seek), in ms.
    void seeked(int32_t ms);

private:
    // What the advance goes on with: entry k (-1: playback ends), the pool
    // refilled first in shuffle play.
    struct Advance
    {
        int k = -1;
        bool refill = false;
        QString path;
    };
    // The advance from the path list's current entry, leaving the playlist as it is;
    // past entries taken and not yet heard, from the last of them as if each had
    // been heard (none when the list has changed under them).
    Advance peekAdvance(const QList<Advance> &taken = {}) const;
    // Makes the advance's entry current (drawn from the pool in shuffle play).
    void commitAdvance(const Advance &a);
    // Queues the advance from the last entry taken, or from the entry that plays.
    void queueNext();
    // The device has taken the queued entry; the one after it is queued.
    void accepted();
    void forgetQueue();
    // Makes the entry that failed at the join current, and goes on after it once
    // the entry playing has ended.
    void passOver(const Advance &failed);
    void waitForTheStall();
    // The queued entry is heard now.
    void joined();
    // The entry that played has ended (or failed): the advance.
    void deviceEnded();
    // The queued entry cannot be played where it was to be heard.
    void nextFailed(const QString &reason);
    // What a start that fails while the device opens goes on with: the error box
    // (a source outside the list), the next entry of the advance, or the next in
    // list order (the alarm's).
    enum class OnFailure
    {
        Report,
        Advance,
        ListOrder
    };
    void start(int k, OnFailure how);
    void start(int k, const QString &path, const QString &name, OnFailure how);
    void opened();
    void openFailed(const QString &reason);
    // The alarm's: the entries after `failed` in list order, each once, then
    // nothingOpens.
    void passOverInListOrder(int failed);
    // A start of entry k by the user: one that does not open is passed over for the
    // entry the advance plays after it, each entry once at most, and the box names
    // what failed once something plays or playback ends.
    void startOrPassOver(int k);
    // The advance on from entry `failed` (at `path`) that did not play.
    void advancePastFailure(int failed, const QString &path);
    // The line the box shows for an entry that cannot be played: its shown name, its
    // path and the device's reason.
    static QString cannotPlay(const QString &name, const QString &path, const QString &reason);
    void step(int direction);
    // The end of the entry that played: the next one by the advance rules.
    void advance();
    // The advance made current in the path list; -1 when playback ends there.
    int nextAdvanceEntry();
    // Goes on from the current entry, passing over those that do not open; the
    // failures so far (m_failures) are reported with those it meets.
    void advanceFrom();
    // The end of playback at the last entry or the used-up pool.
    void finish();
    void writeMode(const QString &key, bool on);
    void applyVolume();
    void stopGlide();
    void glideStep();
    // Entries that fail give way to the next: while the alarm sounds or is tried.
    bool passesOver() const { return m_alarm || m_passingOver; }
    // Plays on past the end of the list: by the user's setting or the alarm's.
    bool playsOn() const { return m_continuous || m_alarm; }
    void watchForStall();
    // The entry that plays has not moved for kStallMs: it is passed over.
    void stalled();

    TMediaPlayer *m_device;
    TPlaylist *m_list = nullptr;
    std::function<void()> m_emptyPlay;
    ShuffleDraw m_draw;
    bool m_continuous = false;
    bool m_shuffle = false;
    int m_volume = 0;
    bool m_muted = false;
    bool m_alarm = false;
    bool m_passingOver = false;
    bool m_running = false;
    int m_entry = -1;
    int32_t m_startAt = 0; // where the entry that opens is heard from (0: its start)
    QString m_name;
    Advance m_queued;           // given to the device, not yet taken
    QList<Advance> m_taken;     // taken by the device, not yet heard, in order
    Advance m_failedNext;       // failed after m_taken, passed over once they are heard
    QStringList m_joinFailures; // reported with the next advance
    QStringList m_failures;     // of the run of failures going on
    OnFailure m_onFailure = OnFailure::Report;
    quint64 m_serial = 0; // counts the starts and joins
    // The glide of the level heard, from m_volume to m_glideTo.
    QTimer *m_glide;
    QElapsedTimer m_glideClock;
    int m_glideTo = 0;
    int m_glideMs = 0;
    // The watch over the position of the entry that plays, while entries are passed
    // over; the entries that stalled since one last played to its end.
    QTimer *m_stallWatch;
    QElapsedTimer m_stillFor;
    int32_t m_watchedAt = -1;
    quint64 m_watchedSerial = 0;
    QStringList m_stalls;
};
