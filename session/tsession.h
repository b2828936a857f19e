#pragma once

// Whole, not declared: callers that take the default control destroy it.
#include "session/tservicecontrol.h"

#include <QObject>
#include <QStringList>
#include <functional>
#include <memory>

class TFileWorker;
class TPlayback;
class TPlaybackCore;
class TPlaylist;
class TAutoCloseState;

// The model below every window: what plays (the core), the playlist it plays from,
// the one way files come in, and the control of the wake service. main() builds it
// before any window; the windows, MPRIS, the take-over and the hand-over take it by
// reference, call it and follow the signals of its parts.
//
// It also holds what the main window's face shows and the model decides (the title,
// the time display, the Auto Close indicator) and the armed Auto Close, so that the
// runs below the windows set them and the windows follow. It asks no window
// anything: what only a window can do (choose files, show a box, raise itself) the
// windows do themselves, and show what came of it here.
class TSession : public QObject
{
    Q_OBJECT
public:
    // service: the wake service's control; nullptr makes the default one (session
    // bus, "Dawnlark" beside the player). playback: what the playlist's commands
    // play on; nullptr is the session's own core. Tests pass their own of either.
    explicit TSession(std::unique_ptr<TServiceControl> service = nullptr,
                      TPlayback *playback = nullptr, QObject *parent = nullptr);
    ~TSession() override;

    TPlaybackCore &core() const { return *m_core; }
    // The commands the playlist's choices play through (the core, but for tests).
    TPlayback &playback() const { return *m_playback; }
    TPlaylist &playlist() const { return *m_playlist; }
    TServiceControl &serviceControl() const { return *m_service; }
    // The Auto Close state: armed, its trigger, notice and action (the playlist
    // window's page, the Auto Play run and the Auto Close timing share it).
    TAutoCloseState &autoClose() const { return *m_autoClose; }

    // Started by the wake service for an alarm ("-auto" as the first argument):
    // nobody may be at the screen, so nothing may wait for an answer that is not
    // needed. main() says so before any window is built.
    bool alarmRun() const { return m_alarmRun; }
    void setAlarmRun(bool on) { m_alarmRun = on; }

    // What an intake refused or could not read, as one message; empty for nothing.
    using Done = std::function<void(const QString &problems)>;

    // The one way files come in: a drop on either window, the command line, a
    // second start and MPRIS. Paths in the order given: a folder adds the playable
    // audio files under it, an .m3u, .m3u8, .pls or .xspf file the entries it lists,
    // anything else itself. The folders and playlist files are read off the
    // window's thread, one intake after another in the order given; the entries are
    // then appended and list.ini is written once. A path holding a line break is
    // left out, and it, a playlist that cannot be read and a failed write are
    // reported together once the rest is in: to `done`, or without one in the error
    // box.
    void intake(const QStringList &paths, Done done = {});
    // The same, then the first entry it added plays (none: nothing plays); what it
    // refused is reported after that has started.
    void intakeAndPlay(const QStringList &paths, Done done = {});
    // Intakes, Loads and saves given that are not done yet.
    bool intakeBusy() const;
    // Where the file work of the intake, Load and Save List To runs.
    TFileWorker &files() const { return *m_files; }
    // Add File(s): the chosen files appended, the first of them current.
    void addChosen(const QStringList &chosen);
    // Load List From: the playlist becomes the entries of `file` (empty: the
    // dialog was cancelled, and the list is written and named anew as it is). Read
    // off the window's thread, in turn with the intakes, and stored before the lists
    // change, so that a Load that fails leaves the playlist as it was; its failure
    // goes to the error box.
    void load(const QString &file);
    // The entry the user chose in the visible list plays; in shuffle play the pool
    // is refilled with it drawn.
    void playShown();

    // The title shown for what plays (the main window's title strip shows it): the
    // entry's name from its start, noTrackTitle() from the start-up and once
    // playback stops, or what the playlist renames the entry to. The model's, so
    // that the playlist and the runs read it here, not from a widget.
    QString title() const { return m_title; }
    void setTitle(const QString &title);
    // "No MP3 Playing...", in the user's language.
    static QString noTrackTitle();

    // The running-time display (the main window's show_time shows it), and the text
    // it held when the volume was taken in hand, which the volume's handlers and the
    // end of the TEST's fade put back.
    QString timeDisplay() const { return m_timeDisplay; }
    void setTimeDisplay(const QString &text);
    QString savedDisplayText() const { return m_savedDisplayText; }
    void setSavedDisplayText(const QString &text) { m_savedDisplayText = text; }

    // The Auto Close indicator (the main window's aclose shows it): it blinks while
    // Auto Close is armed, is off after the Auto Close OK and on when it fires.
    bool autoCloseIndicator() const { return m_autoCloseIndicator; }
    void setAutoCloseIndicator(bool on);

    // "<file> holds no playlist entry": a drop's or a Load's.
    static QString noEntriesMessage(const QString &file);

    // What the paths of an intake give (the reading half of intake(), for any
    // thread): the entries in order, and the problems met on the way.
    struct Gathered
    {
        QStringList entries;
        QStringList problems;
    };
    static Gathered gather(const QStringList &paths);

signals:
    void titleChanged(const QString &title);
    void timeDisplayChanged(const QString &text);
    void autoCloseIndicatorChanged(bool on);
    // The last intake or Load given is in.
    void intakeFinished();

private:
    // The end of an operation that appended: list.ini written once when `changed`,
    // then the problems met on the way reported together.
    void finishAppend(bool changed, const QStringList &problems);
    // The writing half of an intake, on the window's thread; what it could not do
    // goes to `done` or the error box.
    void appendGathered(const Gathered &gathered, bool play, const Done &done);

    std::unique_ptr<TServiceControl> m_service;
    TPlaybackCore *m_core; // a child
    TPlaylist *m_playlist; // a child
    TPlayback *m_playback;
    QString m_title;
    QString m_timeDisplay = QStringLiteral("00:00");
    QString m_savedDisplayText;
    bool m_autoCloseIndicator = false;
    bool m_alarmRun = false;
    TAutoCloseState *m_autoClose; // a child
    TFileWorker *m_files;         // a child
};
