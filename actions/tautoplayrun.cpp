#include "actions/tautoplayrun.h"

#include "actions/talarmnotification.h"
#include "actions/tautoclosetiming.h"
#include "audio/tmediaplayer.h"
#include "common/errors.h"
#include "common/exedir.h"
#include "common/guard.h"
#include "common/logging.h"
#include "playlist/tform_list.h"
#include "playlist/tplayerhost.h"
#include "playlist/tplaylist.h"
#include "schedule/convert.h"
#include "schedule/nextalarm.h"
#include "schedule/settingskeys.h"
#include "schedule/tautoclosepanel.h"
#include "schedule/tautoclosestate.h"
#include "schedule/tautoplaypanel.h"
#include "schedule/tinifile.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QSlider>
#include <QStringList>
#include <QTime>
#include <QTimer>
#include <algorithm>
#include <limits>

namespace {
// The captions of the Auto Play page's test button, as the page shows them.
QString testCaption()
{
    return TAutoPlayPanel::tr("TEST");
}

QString stopCaption()
{
    return TAutoPlayPanel::tr("STOP");
}

// Fade step: target div (minutes * 6), at least 1; 64-bit so no setting overflows.
int fadeStep(int target, int minutes)
{
    const qint64 step = qint64(target) / (qint64(minutes) * 6);
    return int(std::clamp<qint64>(step, 1, 200));
}

// The device's name for its built-in alarm tone.
const QString kAlarmToneSource = QLatin1String(TMediaPlayer::kAlarmTone);

void logPassedOver(int entry, const QString &reason)
{
    qCWarning(lcActions) << "alarm: entry" << entry << "does not play:" << reason;
}

} // namespace

TAutoPlayRun::TAutoPlayRun(TPlayerHost &host, TForm_list &list, QTimer *Timer3, QTimer *Timer4,
                           QTimer *Timer5, TAutoCloseTiming *autoClose, QObject *parent)
    : QObject(parent), m_host(host), m_list(list), m_timer3(Timer3), m_timer4(Timer4),
      m_timer5(Timer5), m_autoClose(autoClose), m_notification(new TAlarmNotification(this))
{
    m_snoozeTimer.setSingleShot(true);
    m_snoozeTimer.setTimerType(Qt::PreciseTimer);
    connect(&m_snoozeTimer, &QTimer::timeout, this, guarded([this] { SnoozeTimer(); }));
    connect(m_notification, &TAlarmNotification::stopInvoked, this,
            guarded([this] { StopAlarm(); }));
    connect(m_notification, &TAlarmNotification::snoozeInvoked, this,
            guarded([this] { Snooze(); }));
    connect(m_timer3, &QTimer::timeout, this, guarded([this] { Timer3Timer(); }));
    connect(m_timer4, &QTimer::timeout, this, guarded([this] { Timer4Timer(); }));
    connect(m_timer5, &QTimer::timeout, this, guarded([this] { Timer5Timer(); }));
    connect(m_list.Timer2, &QTimer::timeout, this, guarded([this] { Timer2Timer(); }));
    connect(&m_list, &TForm_list::autoPlayTestClicked, this,
            guarded([this] { SpeedButton2Click(); }));
}

void TAutoPlayRun::Timer3Timer()
{
    using namespace SettingsKeys;
    m_timer3->stop();
    const TIniFile ini(settingsFile(kFileName));
    auto read = [&](const Key &key) { return ini.ReadString(kAuto, key.name, key.defaultValue); };

    const QString time = read(kAutoTime);
    if (time.isEmpty())
        return;
    StrToTime(time);
    // The player was started for an alarm that is due: a number that does not read
    // (a field left empty at the OK) must not silence it. It counts as missing, a
    // fade that does not read as none, and the errors are shown once all is armed.
    QStringList problems;
    bool fadeReads = true;
    auto number = [&](const Key &key, bool *reads = nullptr) {
        try {
            return StrToInt(read(key));
        } catch (const EConvertError &e) {
            problems << e.message();
            if (reads)
                *reads = false;
            return StrToInt(key.defaultValue);
        }
    };
    Settings s;
    s.along = read(kAlong) == kOn;
    s.shortMinutes = number(kShort);
    s.off = read(kOffAfter) == kOn;
    s.offt = number(kOfft);
    s.vol1 = number(kVol1, &fadeReads);
    s.volt = number(kVolt, &fadeReads);
    s.mode = number(kAutoMode);
    if (!fadeReads)
        s.volt = 0;
    s.snoozeMinutes = snoozeMinutes(read(kSnooze));
    m_settings = s;
    // A run that starts anew (a second -auto handed over) starts from nothing of the last.
    m_snoozeTimer.stop();
    m_snoozed = m_stopSuspended = m_closeSuspended = m_armedAutoClose = false;

    if (!s.along) {
        m_halfMinutes = -1;
        if (s.off) {
            // Armed by armStop, in count-down mode; the page shows it when it does.
            TAutoCloseState &state = m_list.autoClose();
            state.setNotice(QString::number(s.offt));
            state.setAction(s.mode >= 0 && size_t(s.mode) < kPowerActions.size()
                                ? QString(kPowerActions[size_t(s.mode)])
                                : QString());
            m_armedAutoClose = true;
        }
    }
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
    if (m_settings.volt > 0)
        m_host.setVolume(0);
    m_timer4->start();
    m_alarmSounding = true;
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
    m_halfMinutes = -1;
    if (!m_armedAutoClose) {
        m_timer5->start();
        return;
    }
    TAutoCloseState &state = m_list.autoClose();
    state.setTrigger(false, state.target(), countDownSeconds(m_settings.shortMinutes));
    state.arm();
    if (m_autoClose)
        m_autoClose->markArmed();
}

void TAutoPlayRun::showNotification()
{
    const QString at = ShownTime(QTime::currentTime());
    m_notification->show(m_host.titleStrip() + QLatin1Char('\n') + at);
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
    m_alarmSounding = false;
    m_notification->close();
    emit alarmStateChanged();
}

void TAutoPlayRun::StopAlarm()
{
    if (!m_alarmSounding && !m_snoozed)
        return;
    qCInfo(lcActions) << "alarm: stopped";
    m_snoozeTimer.stop();
    m_snoozed = false;
    TAutoCloseState &state = m_list.autoClose();
    const bool closeArmed = m_armedAutoClose && (m_closeSuspended || state.armed());
    m_stopSuspended = m_closeSuspended = false;
    m_timer4->stop();
    m_timer5->stop();
    if (closeArmed) {
        state.disarm();
        m_host.setAutoCloseIndicator(false);
    }
    m_armedAutoClose = false;
    const bool sounding = m_alarmSounding;
    m_alarmSounding = false;
    m_notification->close();
    emit alarmStateChanged();
    if (sounding)
        m_host.Stop();
}

void TAutoPlayRun::Snooze()
{
    if (!m_alarmSounding)
        return;
    const int minutes = m_settings.snoozeMinutes;
    qCInfo(lcActions) << "alarm: snoozed for" << minutes << "minutes";
    m_timer4->stop();
    m_stopSuspended = m_timer5->isActive();
    m_timer5->stop();
    // An Auto Close that the user has since disarmed stays off.
    m_closeSuspended = m_armedAutoClose && m_list.autoClose().armed();
    if (m_closeSuspended)
        m_list.autoClose().suspend();
    m_armedAutoClose = m_closeSuspended;
    m_snoozed = true;
    m_alarmSounding = false;
    m_snoozeTimer.start(minutes * 60 * 1000);
    {
        m_silencing = true;
        const auto done = qScopeGuard([this] { m_silencing = false; });
        m_host.Stop();
    }
    const QString until = ShownTime(QTime::currentTime().addSecs(minutes * 60));
    m_notification->show(tr("Snoozed until %1").arg(until), false);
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
    if (m_closeSuspended && m_list.autoClose().armed())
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
    const TPlaylist &playlist = m_list.playlist();
    QString reason;
    if (playlist.isEmpty()) {
        reason = tr("The playlist is empty.");
    } else {
        try {
            m_host.Play();
            return {};
        } catch (const EDawnlarkError &e) {
            reason = e.message();
            logPassedOver(playlist.shownCurrent(), reason);
        }
        // Play has made the failed entry the shown list's current one (drawn in
        // shuffle play); go on from the one after it.
        const PassOver result = passOver(playlist.shownCurrent(), reason,
                                         [this](int failed) { return nextInListOrder(failed); });
        if (result == PassOver::Played)
            return {};
    }
    return playTone(reason);
}

bool TAutoPlayRun::passOverInAdvance(int failed, const QString &reason, const NextEntry &next)
{
    logPassedOver(failed, reason);
    QString last = reason;
    switch (passOver(failed, last, next)) {
    case PassOver::Played:
        return true;
    case PassOver::Ended:
        return false;
    case PassOver::NothingOpens:
        break;
    }
    throw EMCIDeviceError(playTone(last));
}

TAutoPlayRun::PassOver TAutoPlayRun::passOver(int failed, QString &reason, const NextEntry &next)
{
    TPlaylist &playlist = m_list.playlist();
    // Once round the list: each of the other entries gets one try.
    const int n = playlist.count();
    for (int i = 1; i < n; ++i) {
        const int k = next(failed);
        if (k < 0 || k >= n)
            return PassOver::Ended;
        playlist.makeCurrent(k);
        try {
            m_host.startEntry(playlist.path(k), playlist.name(k));
            return PassOver::Played;
        } catch (const EDawnlarkError &e) {
            reason = e.message();
            logPassedOver(k, reason);
        }
        failed = k;
    }
    return PassOver::NothingOpens;
}

int TAutoPlayRun::nextInListOrder(int failed)
{
    TPlaylist &playlist = m_list.playlist();
    const int n = playlist.count();
    if (n == 0)
        return -1;
    const int k = (failed + 1) % n;
    if (m_host.shufflePlay())
        playlist.markDrawn(k);
    return k;
}

QString TAutoPlayRun::playTone(QString reason)
{
    try {
        m_host.startEntry(kAlarmToneSource, tr("Alarm tone"));
        reason += QLatin1Char('\n') + tr("The alarm tone plays instead.");
    } catch (const EDawnlarkError &e) {
        reason += QLatin1Char('\n') + e.message();
    }
    return reason;
}

void TAutoPlayRun::Timer4Timer()
{
    const Settings &s = m_settings;
    if (s.volt == 0 || m_host.volume() >= s.vol1) {
        m_timer4->stop();
        return;
    }
    m_host.setVolume(m_host.volume() + fadeStep(s.vol1, s.volt));
}

void TAutoPlayRun::Timer5Timer()
{
    if (m_halfMinutes == qint64(2) * m_settings.shortMinutes) {
        m_timer5->stop();
        m_host.Stop();
    }
    ++m_halfMinutes;
}

void TAutoPlayRun::SpeedButton2Click()
{
    TAutoPlayPanel &panel = *m_list.Panel1.ensure();
    if (panel.SpeedButton2->text() == testCaption()) {
        // A fade-minutes text that is no number counts as a fade; its ticks then
        // report the bad value while the test runs.
        bool isNumber = false;
        const int minutes = panel.et3->text().trimmed().toInt(&isNumber);
        if (!isNumber || minutes != 0)
            m_host.setVolume(0);
        m_list.Timer2->start();
        m_host.Play();
        panel.SpeedButton2->setText(stopCaption());
    } else {
        m_list.Timer2->stop();
        m_host.Stop();
        panel.SpeedButton2->setText(testCaption());
    }
}

void TAutoPlayRun::stopTest()
{
    TAutoPlayPanel *panel = m_list.Panel1.ifBuilt();
    if (panel && panel->SpeedButton2->text() == stopCaption())
        SpeedButton2Click();
    m_list.Timer2->stop();
}

void TAutoPlayRun::Timer2Timer()
{
    TAutoPlayPanel &panel = *m_list.Panel1.ensure();
    const int target = panel.TrackBar1->value();
    if (m_host.volume() < target) {
        const int minutes = StrToInt(panel.et3->text());
        if (minutes != 0) {
            m_host.setVolume(m_host.volume() + fadeStep(target, minutes));
            return;
        }
    }
    m_list.Timer2->stop();
    const QString saved = m_host.savedDisplayText();
    m_host.setTimeDisplay(saved.isEmpty() ? QStringLiteral("00:00") : saved);
}
