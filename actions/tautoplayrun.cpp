#include "actions/tautoplayrun.h"

#include "actions/talarmguard.h"
#include "actions/talarmnotification.h"
#include "audio/tmediaplayer.h"
#include "common/errors.h"
#include "common/exedir.h"
#include "common/guard.h"
#include "common/logging.h"
#include "schedule/convert.h"
#include "schedule/nextalarm.h"
#include "schedule/settingskeys.h"
#include "schedule/tautoclosestate.h"
#include "schedule/tinifile.h"
#include "session/tlistbox.h"
#include "session/tplayback.h"
#include "session/tplaylist.h"
#include "session/tsession.h"

#include <QScopeGuard>
#include <QStringList>
#include <QTime>
#include <QTimer>
#include <algorithm>
#include <limits>

namespace {
// The device's name for its built-in alarm tone.
const QString kAlarmToneSource = QLatin1String(TMediaPlayer::kAlarmTone);

void logPassedOver(int entry, const QString &reason)
{
    qCWarning(lcActions) << "alarm: entry" << entry << "does not play:" << reason;
}

} // namespace

TAutoPlayRun::TAutoPlayRun(TSession &session, QObject *parent)
    : QObject(parent), Timer2(new QTimer(this)), Timer3(new QTimer(this)), Timer4(new QTimer(this)),
      Timer5(new QTimer(this)), m_session(session), m_playback(session.playback()),
      m_playlist(session.playlist()), m_autoClose(session.autoClose()),
      m_notification(new TAlarmNotification(this)), m_guard(new TAlarmGuard(m_notification, this))
{
    const auto name = [](QTimer *t, const char *objectName, int interval) {
        t->setObjectName(QLatin1String(objectName));
        t->setInterval(interval);
    };
    name(Timer2, "Timer2", 10000);
    name(Timer3, "Timer3", 500);
    name(Timer4, "Timer4", 10000);
    name(Timer5, "Timer5", 30000);
    // The alarm's first sound waits for nothing but the 500 ms; and Qt would round
    // the long intervals to whole seconds (or 5 %), which moves the fade's steps and
    // the timed stop by up to half a second each.
    for (QTimer *t : {Timer3, Timer4, Timer5})
        t->setTimerType(Qt::PreciseTimer);
    m_snoozeTimer.setSingleShot(true);
    m_snoozeTimer.setTimerType(Qt::PreciseTimer);
    connect(&m_snoozeTimer, &QTimer::timeout, this, guarded([this] { SnoozeTimer(); }));
    connect(m_notification, &TAlarmNotification::stopInvoked, this,
            guarded([this] { StopAlarm(); }));
    connect(m_notification, &TAlarmNotification::snoozeInvoked, this,
            guarded([this] { Snooze(); }));
    connect(Timer3, &QTimer::timeout, this, guarded([this] { Timer3Timer(); }));
    connect(Timer4, &QTimer::timeout, this, guarded([this] { Timer4Timer(); }));
    connect(Timer5, &QTimer::timeout, this, guarded([this] { Timer5Timer(); }));
    connect(Timer2, &QTimer::timeout, this, guarded([this] { Timer2Timer(); }));
    // Playback tells the run what became of the alarm's sound.
    connect(&m_playback, &TPlayback::entryStarted, this, [this] { entryStarted(); });
    connect(&m_playback, &TPlayback::stopped, this, [this] { alarmEnded(); });
    connect(&m_playback, &TPlayback::nothingOpens, this, guarded([this](const QString &reason) {
        logPassedOver(m_playlist.current(), reason);
        // Found while playAlarm hands over: it plays the tone and says why.
        if (m_passingOver) {
            m_nothingOpened = true;
            m_lastFailure = reason;
            return;
        }
        throw EMCIDeviceError(playTone(reason));
    }));
}

void TAutoPlayRun::setSounding(bool on)
{
    m_alarmSounding = on;
    m_playback.setAlarmSounding(on);
}

void TAutoPlayRun::holdLevel(int volume)
{
    if (!m_holdsLevel) {
        m_userVolume = m_playback.volume();
        m_userMuted = m_playback.muted();
        m_holdsLevel = true;
    }
    m_playback.setVolume(volume);
    if (m_playback.muted())
        m_playback.setMuted(false);
}

void TAutoPlayRun::giveLevelBack()
{
    // What the fade would still do is over with the alarm.
    Timer4->stop();
    if (!std::exchange(m_holdsLevel, false))
        return;
    m_playback.setVolume(m_userVolume);
    if (m_playback.muted() != m_userMuted)
        m_playback.setMuted(m_userMuted);
}

void TAutoPlayRun::glideOn(const TFadeIn &fade, int interval)
{
    const int at = m_playback.volume();
    if (fade.fades() && at < fade.target)
        m_playback.glideVolume(at + fade.step(), interval);
}

void TAutoPlayRun::start()
{
    Timer3->start();
}

void TAutoPlayRun::cancel()
{
    Timer3->stop();
    // The last run's fade, timed stop, snooze and Auto Close go.
    StopAlarm();
    stopTest();
    Timer4->stop();
    Timer5->stop();
}

void TAutoPlayRun::restart()
{
    cancel();
    if (m_playback.active())
        m_playback.Stop();
    if (m_playlist.ListBox_hide().Count() > 0)
        m_playlist.makeCurrent(0);
    start();
}

void TAutoPlayRun::Timer3Timer()
{
    Timer3->stop();
    QStringList problems;
    if (!readSettings(problems))
        return;
    // The end is armed with the fade, before the output is opened, so that a slow
    // sound server or entries passed over do not put the stop off.
    armStop();
    const QString toneReason = soundAlarm();
    // Everything is armed before the modal error box opens; the fade goes on under it.
    if (!toneReason.isEmpty())
        throw EMCIDeviceError((problems << toneReason).join(QLatin1Char('\n')));
    if (!problems.isEmpty())
        throw EConvertError(problems.join(QLatin1Char('\n')));
}

bool TAutoPlayRun::readSettings(QStringList &problems)
{
    using namespace SettingsKeys;
    TAutoPlaySettings s = TAutoPlaySettings::read(TIniFile(settingsFile(kFileName)));
    if (const QString bad = s.problemOf(kAutoTime); !bad.isEmpty())
        throw EConvertError(bad);
    if (!s.scheduled)
        return false;
    // The player was started for an alarm that is due: a number that does not read
    // (a field left empty at the OK) must not silence it. It counts as missing, a
    // fade that does not read as none, and the errors are shown once all is armed.
    // A snooze that does not read only takes its default.
    for (const TSettingsProblem &p : s.problems)
        if (p.key != kSnooze.name)
            problems << p.message;
    if (!s.problemOf(kVol1).isEmpty() || !s.problemOf(kVolt).isEmpty())
        s.volt = 0;
    m_settings = s;
    // A run that starts anew (a second -auto handed over) starts from nothing of the last.
    m_snoozeTimer.stop();
    m_snoozed = m_stopSuspended = m_closeSuspended = m_armedAutoClose = false;

    if (!s.along) {
        if (s.off) {
            // Armed by armStop, in count-down mode; the page shows it when it does.
            m_autoClose.setNotice(QString::number(s.offt));
            m_autoClose.setAction(s.mode >= 0 && size_t(s.mode) < kPowerActions.size()
                                      ? QString(kPowerActions[size_t(s.mode)])
                                      : QString());
            m_armedAutoClose = true;
        }
    }
    return true;
}

void TAutoPlayRun::giveWay()
{
    m_snoozeTimer.stop();
    Timer5->stop();
    m_notification->close();
    m_guard->giveWay();
}

void TAutoPlayRun::resume(int entry, int32_t positionMs, int volume, bool snoozed, int snoozeLeftMs)
{
    Timer3->stop();
    QStringList problems;
    if (!readSettings(problems))
        return;
    if (snoozed) {
        // What the snooze suspended starts again at its end, as in the player the
        // alarm came from.
        if (entry >= 0 && entry < m_playlist.count())
            m_playlist.makeCurrent(entry);
        m_snoozed = true;
        m_stopSuspended = !m_armedAutoClose && !m_settings.along;
        m_closeSuspended = m_armedAutoClose;
        m_snoozeTimer.start(std::max(0, snoozeLeftMs));
        m_guard->holdAwake();
        const QString until = ShownTime(QTime::currentTime().addMSecs(std::max(0, snoozeLeftMs)));
        m_notification->show(tr("Snoozed until %1").arg(until), false);
        m_noticeTitle = QString();
        emit alarmStateChanged();
    } else {
        // Sounding already: on at the volume it has, without a fade from 0; its end
        // is armed at full length.
        armStop();
        holdLevel(volume);
        Timer4->start();
        glideOn(m_settings.fade(), Timer4->interval());
        setSounding(true);
        m_guard->ringing();
        QString toneReason;
        {
            m_sounding = true;
            const auto done = qScopeGuard([this] { m_sounding = false; });
            bool resumed = false;
            if (entry >= 0 && entry < m_playlist.count()) {
                try {
                    m_playlist.makeCurrent(entry);
                    m_playback.startEntryAt(entry, positionMs);
                    resumed = true;
                } catch (const EDawnlarkError &e) {
                    logPassedOver(entry, e.message());
                }
            }
            if (!resumed)
                toneReason = playAlarm();
        }
        showNotification();
        emit alarmStateChanged();
        if (!toneReason.isEmpty())
            throw EMCIDeviceError((problems << toneReason).join(QLatin1Char('\n')));
    }
    if (!problems.isEmpty())
        throw EConvertError(problems.join(QLatin1Char('\n')));
}

int TAutoPlayRun::snoozeMinutes(const QString &text)
{
    bool ok = false;
    const int minutes = text.trimmed().toInt(&ok);
    if (!ok) {
        qCWarning(lcActions) << "alarm: snooze" << text << "is no number of minutes; taking 9";
        return 9;
    }
    return std::clamp(minutes, 1, 60);
}

QString TAutoPlayRun::soundAlarm()
{
    holdLevel(m_settings.volt > 0 ? 0 : TPlayback::kStartUpVolume);
    Timer4->start();
    glideOn(m_settings.fade(), Timer4->interval());
    setSounding(true);
    m_guard->ringing();
    QString toneReason;
    {
        m_sounding = true;
        const auto done = qScopeGuard([this] { m_sounding = false; });
        toneReason = playAlarm();
    }
    showNotification();
    emit alarmStateChanged();
    return toneReason;
}

void TAutoPlayRun::armStop()
{
    if (m_settings.along)
        return;
    m_halfMinutes = 0;
    if (!m_armedAutoClose) {
        Timer5->start();
        return;
    }
    // The Auto Close timing learns of the arming from the state.
    m_autoClose.setTrigger(false, m_autoClose.target(), countDownSeconds(m_settings.shortMinutes));
    m_autoClose.arm();
}

void TAutoPlayRun::showNotification()
{
    const QString at = ShownTime(QTime::currentTime());
    // What is starting has its name before it is heard (it opens meanwhile).
    QString title = m_playback.entryName();
    if (title.isEmpty())
        title = m_session.title();
    if (!m_noticeTitle.isNull() && title == m_noticeTitle)
        return;
    m_noticeTitle = title;
    m_notification->show(title + QLatin1Char('\n') + at);
}

void TAutoPlayRun::entryStarted()
{
    if (m_alarmSounding && !m_sounding)
        showNotification();
}

void TAutoPlayRun::alarmEnded()
{
    if (m_silencing || m_snoozed || !m_alarmSounding)
        return;
    setSounding(false);
    m_guard->ended();
    m_notification->close();
    m_noticeTitle = QString();
    giveLevelBack();
    emit alarmStateChanged();
}

void TAutoPlayRun::StopAlarm()
{
    if (!m_alarmSounding && !m_snoozed)
        return;
    qCInfo(lcActions) << "alarm: stopped";
    m_snoozeTimer.stop();
    m_snoozed = false;
    const bool closeArmed = m_armedAutoClose && (m_closeSuspended || m_autoClose.armed());
    m_stopSuspended = m_closeSuspended = false;
    Timer4->stop();
    Timer5->stop();
    if (closeArmed) {
        m_autoClose.disarm();
        m_session.setAutoCloseIndicator(false);
    }
    m_armedAutoClose = false;
    const bool sounding = m_alarmSounding;
    setSounding(false);
    m_guard->ended();
    m_notification->close();
    m_noticeTitle = QString();
    emit alarmStateChanged();
    if (sounding)
        m_playback.Stop();
    giveLevelBack();
}

void TAutoPlayRun::Snooze()
{
    if (!m_alarmSounding)
        return;
    const int minutes = m_settings.snoozeMinutes;
    qCInfo(lcActions) << "alarm: snoozed for" << minutes << "minutes";
    Timer4->stop();
    m_stopSuspended = Timer5->isActive();
    Timer5->stop();
    // An Auto Close that the user has since disarmed stays off.
    m_closeSuspended = m_armedAutoClose && m_autoClose.armed();
    if (m_closeSuspended)
        m_autoClose.suspend();
    m_armedAutoClose = m_closeSuspended;
    m_snoozed = true;
    setSounding(false);
    m_snoozeTimer.start(minutes * 60 * 1000);
    {
        m_silencing = true;
        const auto done = qScopeGuard([this] { m_silencing = false; });
        m_playback.Stop();
    }
    const QString until = ShownTime(QTime::currentTime().addSecs(minutes * 60));
    m_notification->show(tr("Snoozed until %1").arg(until), false);
    m_noticeTitle = QString();
    emit alarmStateChanged();
}

void TAutoPlayRun::SnoozeTimer()
{
    if (!m_snoozed)
        return;
    m_snoozed = false;
    qCInfo(lcActions) << "alarm: the snooze is over";
    // What was suspended starts again at full length; an Auto Close that the user
    // has armed meanwhile is theirs.
    if (m_closeSuspended && m_autoClose.armed())
        m_armedAutoClose = false;
    else if (m_closeSuspended || m_stopSuspended)
        armStop();
    m_stopSuspended = m_closeSuspended = false;
    const QString toneReason = soundAlarm();
    if (!toneReason.isEmpty())
        throw EMCIDeviceError(toneReason);
}

QString TAutoPlayRun::playAlarm()
{
    QString reason;
    if (m_playlist.isEmpty()) {
        reason = tr("The playlist is empty.");
    } else {
        try {
            m_playback.Play();
            return {};
        } catch (const EDawnlarkError &e) {
            reason = e.message();
            logPassedOver(m_playlist.shownCurrent(), reason);
        }
        // Play has made the failed entry the shown list's current one (drawn in
        // shuffle play); playback goes on from the one after it.
        m_nothingOpened = false;
        {
            m_passingOver = true;
            const auto done = qScopeGuard([this] { m_passingOver = false; });
            m_playback.passOverFrom(m_playlist.shownCurrent(), reason);
        }
        if (!m_nothingOpened)
            return {};
        reason = m_lastFailure;
    }
    return playTone(reason);
}

QString TAutoPlayRun::playTone(QString reason)
{
    try {
        m_playback.startFile(kAlarmToneSource, tr("Alarm tone"));
        reason += QLatin1Char('\n') + tr("The alarm tone plays instead.");
    } catch (const EDawnlarkError &e) {
        reason += QLatin1Char('\n') + e.message();
    }
    return reason;
}

void TAutoPlayRun::Timer4Timer()
{
    const TFadeIn fade = m_settings.fade();
    if (!fade.fades() || m_playback.volume() >= fade.target) {
        Timer4->stop();
        return;
    }
    m_playback.setVolume(m_playback.volume() + fade.step());
    glideOn(fade, Timer4->interval());
}

void TAutoPlayRun::Timer5Timer()
{
    // The stop comes on the tick that ends the play time, 2 x `short` ticks on.
    if (++m_halfMinutes >= qint64(2) * playMinutes(m_settings.shortMinutes)) {
        Timer5->stop();
        m_playback.Stop();
    }
}

void TAutoPlayRun::SpeedButton2Click(const TAutoPlaySettings &page)
{
    if (!m_testing) {
        m_test = page;
        // A fade-minutes text that is no number counts as a fade; its ticks then
        // report the bad value while the test runs.
        if (m_test.volt != 0 || !m_test.problemOf(SettingsKeys::kVolt).isEmpty())
            m_playback.setVolume(0);
        Timer2->start();
        glideOnTest();
        m_testing = true;
        emit testChanged(true);
        // What fails is passed over as in the alarm; an empty list asks for a file
        // as Play does.
        m_playback.setPassingOver(true);
        if (m_playlist.isEmpty()) {
            m_playback.Play();
            return;
        }
        const QString toneReason = playAlarm();
        if (!toneReason.isEmpty())
            throw EMCIDeviceError(toneReason);
    } else {
        Timer2->stop();
        m_testing = false;
        emit testChanged(false);
        m_playback.Stop();
        m_playback.setPassingOver(false);
    }
}

void TAutoPlayRun::glideOnTest()
{
    // Fade minutes that do not read: its tick reports them.
    if (m_test.problemOf(SettingsKeys::kVolt).isEmpty())
        glideOn(m_test.fade(), Timer2->interval());
}

void TAutoPlayRun::stopTest()
{
    if (m_testing)
        SpeedButton2Click();
    Timer2->stop();
}

void TAutoPlayRun::Timer2Timer()
{
    const int target = m_test.vol1;
    if (m_playback.volume() < target) {
        if (const QString bad = m_test.problemOf(SettingsKeys::kVolt); !bad.isEmpty())
            throw EConvertError(bad);
        const TFadeIn fade = m_test.fade();
        if (fade.fades()) {
            m_playback.setVolume(m_playback.volume() + fade.step());
            glideOnTest();
            return;
        }
    }
    Timer2->stop();
    const QString saved = m_session.savedDisplayText();
    m_session.setTimeDisplay(saved.isEmpty() ? QStringLiteral("00:00") : saved);
}
