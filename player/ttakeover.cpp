#include "player/ttakeover.h"

#include "actions/talarmguard.h"
#include "actions/talarmnotification.h"
#include "actions/tautoplayrun.h"
#include "common/guard.h"
#include "common/logging.h"
#include "common/volumescale.h"
#include "session/tplaybackcore.h"
#include "session/tplaylist.h"
#include "session/tsession.h"

#include <QApplication>
#include <QDialog>
#include <QTimer>

namespace {
const QString kSounding = QStringLiteral("alarm-sounding");
const QString kSnoozed = QStringLiteral("alarm-snoozed");
const QString kSnoozeLeft = QStringLiteral("snooze-left-ms");
const QString kPlaying = QStringLiteral("playing");
const QString kEntry = QStringLiteral("entry");
const QString kPosition = QStringLiteral("position-ms");
const QString kVolume = QStringLiteral("volume");
const QString kOutputState = QStringLiteral("output-state");

template <typename T> T valueOr(const QVariantMap &map, const QString &key, T fallback)
{
    const QVariant v = map.value(key);
    return v.canConvert<T>() && v.isValid() ? v.value<T>() : fallback;
}
} // namespace

QVariantMap TTakeOver::toMap() const
{
    return {{kSounding, alarmSounding},
            {kSnoozed, alarmSnoozed},
            {kSnoozeLeft, snoozeLeftMs},
            {kPlaying, playing},
            {kEntry, entry},
            {kPosition, positionMs},
            {kVolume, volume},
            {kOutputState, outputState}};
}

TTakeOver TTakeOver::fromMap(const QVariantMap &map)
{
    TTakeOver t;
    t.alarmSounding = valueOr(map, kSounding, false);
    t.alarmSnoozed = valueOr(map, kSnoozed, false);
    t.snoozeLeftMs = std::max(0, valueOr(map, kSnoozeLeft, 0));
    t.playing = valueOr(map, kPlaying, false);
    t.entry = valueOr(map, kEntry, -1);
    t.positionMs = std::max(0, valueOr(map, kPosition, 0));
    t.volume = std::clamp(valueOr(map, kVolume, 0), 0, kVolumeTop);
    t.outputState = valueOr(map, kOutputState, QString());
    return t;
}

TTakeOver TTakeOver::of(TSession &session, TAutoPlayRun &run)
{
    TTakeOver t;
    const TPlaybackCore &core = session.core();
    t.alarmSounding = run.alarmSounding();
    t.alarmSnoozed = run.alarmSnoozed();
    if (t.alarmSnoozed)
        t.snoozeLeftMs = std::max(0, run.snoozeTimer()->remainingTime());
    t.outputState = run.alarmGuard()->outputState();
    t.playing = core.status() == TPlaybackCore::Status::Playing;
    t.entry = session.playlist().current();
    t.positionMs = t.playing ? core.position() : 0;
    t.volume = core.volume();
    return t;
}

void TTakeOver::silence(TSession &session, TAutoPlayRun &run)
{
    // The alarm goes on in the other player, which puts the sink back at its end.
    run.giveWay();
    session.core().close();
}

void TTakeOver::resumeIn(TSession &session, TAutoPlayRun &run) const
{
    qCInfo(lcPlayer) << "took over from the player with no display: entry" << entry << "at"
                     << positionMs << "ms"
                     << (alarmSounding  ? "(alarm sounding)"
                         : alarmSnoozed ? "(alarm snoozed)"
                                        : "");
    TPlaylist &list = session.playlist();
    if (alarmSounding || alarmSnoozed) {
        inheritOutput(run);
        run.resume(entry, positionMs, volume, alarmSnoozed, snoozeLeftMs);
        return;
    }
    if (entry < 0 || entry >= list.count())
        return;
    list.makeCurrent(entry);
    if (!playing)
        return;
    session.core().startEntryAt(entry, positionMs);
}

void TTakeOver::inheritOutput(TAutoPlayRun &run) const
{
    run.alarmGuard()->inherit(outputState);
}

void restartHandedOverAlarm(TAutoPlayRun &run)
{
    // Cancelled as by their Cancel; each dialog's exec returns once this handler has
    // returned, and what its caller does then must not outlast the alarm's start.
    for (QWidget *w : QApplication::topLevelWidgets()) {
        auto *dialog = qobject_cast<QDialog *>(w);
        if (dialog && dialog->isVisible())
            dialog->reject();
    }
    if (QWidget *popup = QApplication::activePopupWidget())
        popup->close();
    QTimer::singleShot(0, &run, guarded([&run] { run.restart(); }));
}
