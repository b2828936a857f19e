#pragma once

#include <QObject>
#include <QString>

class QTimer;
class QWidget;
class TPlaybackCore;
class TSession;
class TSkinImageText;
class TSkinSlider;
class TStripLabel;
class TWindowSight;

// The main window's displays as views of playback: the title strip (message_word)
// scrolling in its black box (messages_window), the status digit (view_zt), the
// running time (show_time), the position bar (filebar) and the application title.
// They follow the core's signals. show_zt refreshes the running time and the bar
// once a second while an entry runs; Timer1 scrolls the strip. Both run only while
// the window can be seen (not hidden, minimised, covered or on another workspace):
// when it shows again the strip goes on from where it stood and the running time
// is brought up to date at once.
//
// The displays never command playback; the sliders' handlers in the window do, and
// tell the displays when a slider is held. The displays alone start and stop their
// timers.
class TMainDisplays : public QObject
{
    Q_OBJECT
public:
    struct Views
    {
        QWidget *window;
        QWidget *messages_window;
        TStripLabel *message_word;
        TSkinImageText *show_time;
        TSkinImageText *view_zt;
        TSkinSlider *filebar;
    };

    // Follows the session's core from here on and keeps the session's title; the
    // strip shows that title. `views` are the window's and outlive this.
    TMainDisplays(const Views &views, TSession &session, QObject *parent = nullptr);

    // What the title strip shows while nothing plays, in the user's language.
    static QString noTrack();

    void show_ztTimer();
    void Timer1Timer();

    // Sets the strip. From the start of an entry until playback stops, the application
    // title shows the entry's name and takes the new caption too (an entry started in
    // its file-name form takes its tag name once it is read).
    void setTitleStrip(const QString &caption);
    void setApplicationTitle(const QString &title);

    // A slider is held: the running time shows the slider's value, not the position.
    bool sliderHeld() const { return m_held; }
    void setSliderHeld(bool held) { m_held = held; }
    // The position bar is held: show_zt rests until it is let go, so that the
    // running time shows where the bar is dragged to.
    void holdPositionBar();
    void releasePositionBar();

    QTimer *const show_zt; // 1000 ms: the displays while an entry runs
    QTimer *const Timer1;  // 50 ms: title strip

private:
    void showNoTrack();
    // The status digit: 1 playing, 2 paused, 3 stopped.
    void showStatus();
    void showPosition(int ms);
    void followSight(bool seen);

    Views m_views;
    TSession &m_session;
    TPlaybackCore &m_core;
    bool m_held = false;
    bool m_titleShowsEntry = false; // an entry was heard and playback has not stopped
    bool m_entryRuns = false;       // show_zt's to run, once the window is seen
    bool m_outOfSight = false;      // shown once, and since hidden, minimised or covered
    TWindowSight *m_sight;
};
