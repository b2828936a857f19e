#include "player/ttakeover.h"

#include "actions/talarmguard.h"
#include "actions/talarmnotification.h"
#include "actions/tautoplayrun.h"
#include "common/logging.h"
#include "common/volumescale.h"
#include "player/tform_main.h"
#include "playlist/tform_list.h"
#include "session/tplaybackcore.h"
#include "session/tplaylist.h"
#include "session/tsession.h"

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

TTakeOver TTakeOver::of(TForm_main &form)
{
    TTakeOver t;
    TPlaybackCore &core = form.core();
    if (TAutoPlayRun *run = form.autoPlayRun()) {
        t.alarmSounding = run->alarmSounding();
        t.alarmSnoozed = run->alarmSnoozed();
        if (t.alarmSnoozed)
            t.snoozeLeftMs = std::max(0, run->snoozeTimer()->remainingTime());
        t.outputState = run->alarmGuard()->outputState();
    }
    t.playing = core.status() == TPlaybackCore::Status::Playing;
    t.entry = form.session().playlist().current();
    t.positionMs = t.playing ? core.position() : 0;
    t.volume = core.volume();
    return t;
}

void TTakeOver::silence(TForm_main &form)
{
    // The alarm goes on in the other player, which puts the sink back at its end.
    if (TAutoPlayRun *run = form.autoPlayRun())
        run->giveWay();
    form.core().close();
}

void TTakeOver::resumeIn(TForm_main &form) const
{
    qCInfo(lcPlayer) << "took over from the player with no display: entry" << entry << "at"
                     << positionMs << "ms"
                     << (alarmSounding  ? "(alarm sounding)"
                         : alarmSnoozed ? "(alarm snoozed)"
                                        : "");
    TPlaylist &list = form.session().playlist();
    if (alarmSounding || alarmSnoozed) {
        if (TAutoPlayRun *run = form.autoPlayRun()) {
            inheritOutput(form);
            run->resume(entry, positionMs, volume, alarmSnoozed, snoozeLeftMs);
            return;
        }
    }
    if (entry < 0 || entry >= list.count())
        return;
    list.makeCurrent(entry);
    if (!playing)
        return;
    TPlaybackCore &core = form.core();
    core.startEntryAt(entry, positionMs);
}

void TTakeOver::inheritOutput(TForm_main &form) const
{
    if (TAutoPlayRun *run = form.autoPlayRun())
        run->alarmGuard()->inherit(outputState);
}
