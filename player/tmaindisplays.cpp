#include "player/tmaindisplays.h"

#include "audio/tmediaplayer.h"
#include "common/apptitle.h"
#include "common/guard.h"
#include "player/timetext.h"
#include "player/tstriplabel.h"
#include "player/twindowsight.h"
#include "session/tplaybackcore.h"
#include "session/tsession.h"
#include "skin/tskinimagetext.h"
#include "skin/tskinslider.h"

#include <QCoreApplication>
#include <QTimer>
#include <QWidget>

namespace {
QTimer *makeTimer(QObject *parent, const char *name, int interval)
{
    auto *t = new QTimer(parent);
    t->setObjectName(QLatin1String(name));
    t->setInterval(interval);
    return t;
}
} // namespace

TMainDisplays::TMainDisplays(const Views &views, TSession &session, QObject *parent)
    : QObject(parent), show_zt(makeTimer(this, "show_zt", 1000)),
      Timer1(makeTimer(this, "Timer1", 50)), m_views(views), m_session(session),
      m_core(session.core()), m_sight(new TWindowSight(views.window))
{
    TPlaybackCore &core = m_core;
    // The strip shows the session's title; from the start of an entry until playback
    // stops the application title does too (the playlist renames what plays).
    connect(&session, &TSession::titleChanged, this, [this](const QString &title) {
        m_views.message_word->setCaption(title);
        if (m_titleShowsEntry)
            setApplicationTitle(title);
    });
    m_session.setTitle(noTrack());
    connect(show_zt, &QTimer::timeout, this, guarded([this] { show_ztTimer(); }));
    connect(Timer1, &QTimer::timeout, this, [this] { Timer1Timer(); });
    connect(m_sight, &TWindowSight::changed, this,
            guarded([this](bool seen) { followSight(seen); }));
    // Until the window has been shown the displays run as for one that is seen.
    Timer1->start();

    connect(&core, &TPlaybackCore::entryStarted, this, [this](int, const QString &name) {
        m_session.setTitle(name);
        setApplicationTitle(name);
        m_titleShowsEntry = true;
        m_entryRuns = true;
        if (!m_outOfSight && !show_zt->isActive())
            show_zt->start();
    });
    connect(&core, &TPlaybackCore::stopped, this, [this] {
        m_entryRuns = false;
        show_zt->stop();
        m_views.view_zt->SetText(QStringLiteral("3"));
        m_session.setTimeDisplay(QStringLiteral("00:00"));
        m_views.filebar->SetPosition(0);
        m_titleShowsEntry = false;
        showNoTrack();
    });
    connect(&core, &TPlaybackCore::stateChanged, this, [this] { showStatus(); });
    connect(&core, &TPlaybackCore::seeked, this, [this](int32_t ms) { showPosition(ms); });
}

QString TMainDisplays::noTrack()
{
    return TSession::noTrackTitle();
}

void TMainDisplays::setApplicationTitle(const QString &title)
{
    ::setApplicationTitle(title);
    m_views.window->setWindowTitle(title);
}

void TMainDisplays::setTitleStrip(const QString &caption)
{
    m_session.setTitle(caption);
}

void TMainDisplays::holdPositionBar()
{
    show_zt->stop();
    m_held = true;
}

void TMainDisplays::releasePositionBar()
{
    m_held = false;
    if (!show_zt->isActive())
        show_zt->start();
}

void TMainDisplays::showNoTrack()
{
    m_session.setTitle(noTrack());
    setApplicationTitle(noTrack());
}

void TMainDisplays::showStatus()
{
    switch (m_core.device().Mode()) {
    case TMediaPlayer::mpPlaying:
        m_views.view_zt->SetText(QStringLiteral("1"));
        break;
    case TMediaPlayer::mpPaused:
        m_views.view_zt->SetText(QStringLiteral("2"));
        break;
    case TMediaPlayer::mpStopped:
        m_views.view_zt->SetText(QStringLiteral("3"));
        break;
    default:
        break;
    }
}

void TMainDisplays::showPosition(int ms)
{
    m_views.filebar->SetPosition(progressPermille(ms, m_core.length()));
    if (!m_held)
        m_session.setTimeDisplay(format_mmss(ms));
}

// The end of an entry is playback's to find, from the pipeline; this only shows.
void TMainDisplays::show_ztTimer()
{
    showStatus();
    if (m_core.device().Mode() == TMediaPlayer::mpPlaying)
        showPosition(m_core.position());
}

void TMainDisplays::Timer1Timer()
{
    TStripLabel *strip = m_views.message_word;
    int left = strip->left() - 1;
    if (left < -strip->width())
        left = m_views.messages_window->width();
    strip->setLeft(left);
}

// Out of sight the displays would wake the player twenty times a second for
// nothing to see.
void TMainDisplays::followSight(bool seen)
{
    m_outOfSight = !seen;
    if (!seen) {
        Timer1->stop();
        show_zt->stop();
        return;
    }
    if (!Timer1->isActive())
        Timer1->start();
    if (m_entryRuns && !show_zt->isActive()) {
        show_zt->start();
        show_ztTimer();
    }
}
