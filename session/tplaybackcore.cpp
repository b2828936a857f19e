#include "session/tplaybackcore.h"

#include "audio/tmediaplayer.h"
#include "common/errors.h"
#include "common/exedir.h"
#include "common/guard.h"
#include "common/logging.h"
#include "common/volumescale.h"
#include "schedule/settingskeys.h"
#include "schedule/tinifile.h"
#include "session/playlistfile.h"
#include "session/tlistbox.h"
#include "session/tplaylist.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <utility>

TPlaybackCore::TPlaybackCore(QObject *parent)
    : TPlayback(parent), m_device(new TMediaPlayer(this)), m_draw(clockDraw),
      m_glide(new QTimer(this)), m_stallWatch(new QTimer(this))
{
    // Steps of 50 ms are below what a listener hears as steps, and the level moves
    // by at most a twentieth of a second's change each.
    m_glide->setInterval(50);
    m_glide->setTimerType(Qt::PreciseTimer);
    connect(m_glide, &QTimer::timeout, this, [this] { glideStep(); });
    m_stallWatch->setInterval(kStallTickMs);
    m_stallWatch->setTimerType(Qt::PreciseTimer);
    connect(m_stallWatch, &QTimer::timeout, this, guarded([this] { watchForStall(); }));
    // The end of an entry, or a failure while it played: the advance goes on. Its
    // errors are the error box's, as those of any handler.
    connect(m_device, &TMediaPlayer::OnNotify, this, guarded([this] { deviceEnded(); }));
    connect(m_device, &TMediaPlayer::NextAccepted, this, guarded([this] { accepted(); }));
    connect(m_device, &TMediaPlayer::NextStarted, this, guarded([this] { joined(); }));
    connect(m_device, &TMediaPlayer::OpenDone, this, guarded([this] { opened(); }));
    connect(m_device, &TMediaPlayer::OpenFailed, this,
            guarded([this](const QString &reason) { openFailed(reason); }));
    connect(m_device, &TMediaPlayer::NextFailed, this,
            guarded([this](const QString &reason) { nextFailed(reason); }));
}

TPlaybackCore::~TPlaybackCore() = default;

void TPlaybackCore::readModes()
{
    using namespace SettingsKeys;
    const TIniFile ini(settingsFile(kFileName));
    m_shuffle = ini.ReadString(kPlay, kRando.name, kRando.defaultValue) == kOn;
    m_continuous = ini.ReadString(kPlay, kLoop.name, kLoop.defaultValue) == kOn;
    emit modesChanged();
}

void TPlaybackCore::setShuffleDraw(ShuffleDraw draw)
{
    m_draw = draw ? std::move(draw) : ShuffleDraw(clockDraw);
    queueNext();
}

uint32_t TPlaybackCore::volumeWord(int level)
{
    const auto l = static_cast<uint32_t>(level);
    return (l << 8) | (l << 24);
}

// --- The start path ---

void TPlaybackCore::startEntry(int k)
{
    Q_ASSERT(m_list);
    // While the alarm sounds an entry that does not open gives way to the next in
    // list order; otherwise to the one the advance plays after it.
    if (passesOver())
        start(k, OnFailure::ListOrder);
    else
        startOrPassOver(k);
}

void TPlaybackCore::startEntryAt(int k, int32_t ms)
{
    startEntry(k);
    // Not where an entry passed over for it would start.
    if (m_entry == k)
        m_startAt = ms;
}

void TPlaybackCore::startOrPassOver(int k)
{
    // A start by the user begins a run of failures of its own.
    m_failures.clear();
    try {
        start(k, OnFailure::Advance);
    } catch (const EDawnlarkError &e) {
        qCWarning(lcPlayer) << "entry" << k << "does not play:" << e.message();
        m_failures << e.message();
        advancePastFailure(k, m_list->path(k));
    }
}

void TPlaybackCore::advancePastFailure(int failed, const QString &path)
{
    // The advance goes on from the entry that failed, which a Play in list order
    // need not have made the path list's current one.
    if (failed >= 0 && failed < m_list->count() && m_list->path(failed) == path)
        m_list->setCurrent(failed);
    m_running = true;
    advanceFrom();
}

QString TPlaybackCore::cannotPlay(const QString &name, const QString &path, const QString &reason)
{
    const QString shown = name.isEmpty() ? QFileInfo(path).fileName() : name;
    return tr("Cannot play “%1” (%2): %3").arg(shown, QDir::toNativeSeparators(path), reason);
}

void TPlaybackCore::startFile(const QString &path, const QString &name)
{
    start(-1, path, name, OnFailure::Report);
}

void TPlaybackCore::start(int k, OnFailure how)
{
    start(k, m_list->path(k), m_list->name(k), how);
}

// Every way an entry starts ends here: the stream role, the name the windows and
// MPRIS show, and the alarm run's notice all follow from this one place. The
// device opens while the caller goes on; what fails then is handled by `how`.
void TPlaybackCore::start(int k, const QString &path, const QString &name, OnFailure how)
{
    m_startAt = 0;
    m_device->FileName = path;
    m_device->setAlarmOutput(m_alarm);
    // The advance is queued before anything plays: a short entry is drained before
    // it has started.
    forgetQueue();
    m_queued = k >= 0 && m_list->current() == k ? peekAdvance() : Advance{};
    try {
        m_device->OpenAsync(m_queued.path);
        m_device->Play();
    } catch (const EDawnlarkError &e) {
        forgetQueue();
        m_running = false;
        m_entry = -1;
        emit stateChanged();
        throw EMCIDeviceError(cannotPlay(name, path, e.message()));
    }
    m_entry = k;
    m_name = name;
    m_running = true;
    m_onFailure = how;
    ++m_serial;
    if (passesOver() && k >= 0)
        m_stallWatch->start();
    emit stateChanged();
}

void TPlaybackCore::opened()
{
    // A place to start from is taken before the first sound, which then comes
    // from there.
    if (const int32_t at = std::exchange(m_startAt, 0); at > 0 && at < m_device->Length())
        m_device->SeekKeepingMode(at);
    // A stall is counted from the moment the entry could first move.
    m_watchedAt = m_device->Position();
    m_watchedSerial = m_serial;
    m_stillFor.start();
    // The windows, MPRIS and the alarm run learn of the entry once it is heard.
    emit entryStarted(m_entry, m_name);
    emit stateChanged();
    // The music plays: now the box may name what was passed over on the way.
    const QStringList failures = std::exchange(m_failures, {});
    if (!failures.isEmpty() && !passesOver())
        throw EDawnlarkError(failures.join(QLatin1Char('\n')));
}

void TPlaybackCore::openFailed(const QString &gstReason)
{
    const int failed = m_entry;
    m_entry = -1;
    forgetQueue();
    qCWarning(lcPlayer) << "entry" << failed << "does not play:" << gstReason;
    const QString reason = cannotPlay(m_name, m_device->FileName, gstReason);
    switch (m_onFailure) {
    case OnFailure::Report:
        m_failures.clear();
        m_running = false;
        emit stopped();
        emit stateChanged();
        throw EMCIDeviceError(reason);
    case OnFailure::Advance:
        m_failures << reason;
        advancePastFailure(failed, m_device->FileName);
        return;
    case OnFailure::ListOrder:
        m_failures << reason;
        passOverInListOrder(failed);
        return;
    }
}

void TPlaybackCore::passOverInListOrder(int failed)
{
    const int n = m_list ? m_list->count() : 0;
    while (true) {
        if (n == 0 || m_failures.size() >= n || failed < 0) {
            const QString last = m_failures.isEmpty() ? QString() : m_failures.last();
            m_failures.clear();
            m_running = false;
            emit stateChanged();
            emit nothingOpens(last);
            return;
        }
        const int k = (failed + 1) % n;
        if (m_shuffle)
            m_list->markDrawn(k);
        m_list->makeCurrent(k);
        try {
            start(k, OnFailure::ListOrder);
            return;
        } catch (const EDawnlarkError &e) {
            qCWarning(lcPlayer) << "entry" << k << "does not play:" << e.message();
            m_failures << e.message();
            failed = k;
        }
    }
}

// --- Commands ---

void TPlaybackCore::playChosenFile(const QStringList &chosen)
{
    TPlaylist &l = *m_list;
    // A name one line of list.ini cannot hold is refused, and the rest goes on as
    // after a cancel. The name goes in before list.ini is written, so that a write
    // that fails leaves both lists of one length.
    const QStringList refused = chosen.isEmpty() ? QStringList() : l.append({chosen.first()});
    if (!chosen.isEmpty() && refused.isEmpty()) {
        l.write();
        l.makeCurrent(l.count() - 1);
        startEntry(l.count() - 1);
    }
    if (m_shuffle) {
        l.refillPool();
        // After a cancel on an empty playlist there is no entry to mark as drawn.
        l.markDrawn(l.current());
    }
    if (!refused.isEmpty())
        throw EDawnlarkError(lineBreakRefusal(refused));
}

void TPlaybackCore::replaceAndPlay(const QStringList &chosen)
{
    TPlaylist &l = *m_list;
    QStringList refused;
    for (const QString &file : chosen)
        if (holdsLineBreakOrNul(file))
            refused << file;
    // Only a choice with something the list takes replaces the playlist.
    if (chosen.size() > refused.size()) {
        l.clear();
        refused = l.append(chosen);
        l.write();
        l.makeCurrent(0);
    }
    if (!l.isEmpty())
        Play();
    if (!refused.isEmpty())
        throw EDawnlarkError(lineBreakRefusal(refused));
}

void TPlaybackCore::Play()
{
    Q_ASSERT(m_list);
    TPlaylist &l = *m_list;
    if (l.isEmpty()) {
        if (m_emptyPlay)
            m_emptyPlay();
        return;
    }
    if (m_shuffle) {
        l.refillPool();
        l.setShownCurrent(shuffle_pick());
        l.followShown();
    }
    startEntry(l.shownCurrent());
}

void TPlaybackCore::Stop()
{
    forgetQueue();
    m_joinFailures.clear();
    m_failures.clear();
    m_stalls.clear();
    m_running = false;
    m_entry = -1;
    m_name.clear();
    m_device->Close();
    // A glide cut short would leave what plays next between two levels.
    if (m_glide->isActive()) {
        stopGlide();
        if (!m_muted)
            applyVolume();
    }
    emit stopped();
    emit stateChanged();
}

void TPlaybackCore::Pause()
{
    if (!m_list || m_list->isEmpty())
        return;
    m_device->Pause();
    emit stateChanged();
}

void TPlaybackCore::pausePlaying()
{
    if (m_device->Mode() == TMediaPlayer::mpPlaying)
        Pause();
}

void TPlaybackCore::playPause()
{
    const int mode = m_device->Mode();
    if (mode == TMediaPlayer::mpPlaying || mode == TMediaPlayer::mpPaused)
        Pause();
    else
        Play();
}

void TPlaybackCore::close()
{
    forgetQueue();
    m_running = false;
    m_device->Close();
}

void TPlaybackCore::step(int direction)
{
    TPlaylist &l = *m_list;
    const int count = l.count();
    if (count == 0)
        return;
    if (m_shuffle) {
        l.refillPool();
        l.setCurrent(shuffle_pick());
    }
    const int c = l.current();
    m_device->Close();
    const int k = (c + direction + count) % count;
    l.makeCurrent(k);
    startEntry(k);
}

// --- The advance ---

int TPlaybackCore::shuffle_pick()
{
    return m_list->drawFromPool([this](QStringList &pool) { return ::shuffle_pick(pool, m_draw); });
}

TPlaybackCore::Advance TPlaybackCore::peekAdvance(const QList<Advance> &taken) const
{
    const TPlaylist &l = *m_list;
    const int n = l.count();
    Advance a;
    if (n == 0)
        return a;
    // Entries taken under a list that has changed since are not gone on from.
    for (const Advance &t : taken)
        if (t.k < 0 || t.k >= n || l.path(t.k) != t.path)
            return a;
    if (m_shuffle) {
        // The draw of shuffle_pick on a copy: the pool is drawn from when the entry
        // is heard. A pool that no longer matches the playlist is filled first.
        a.refill = l.List2().Count() != n;
        QStringList pool = a.refill ? l.ListBox_hide().Items() : l.List2().Items();
        // The pool as it will be once the entries taken before this one are heard.
        for (const Advance &t : taken) {
            if (t.refill)
                pool = l.ListBox_hide().Items();
            pool[t.k] = QString();
            a.refill = false;
        }
        int k = ::shuffle_pick(pool, m_draw);
        if (k == pool.size()) {
            if (!playsOn())
                return {};
            a.refill = true;
            pool = l.ListBox_hide().Items();
            k = ::shuffle_pick(pool, m_draw);
        }
        a.k = k;
    } else {
        const int current = taken.isEmpty() ? l.current() : taken.last().k;
        int next = current + 1;
        if (current == n - 1) {
            if (!playsOn())
                return {};
            next = 0;
        }
        a.k = next;
    }
    a.path = l.path(a.k);
    return a;
}

void TPlaybackCore::commitAdvance(const Advance &a)
{
    TPlaylist &l = *m_list;
    if (m_shuffle) {
        if (a.refill)
            l.refillPool();
        l.markDrawn(a.k);
    }
    l.setCurrent(a.k);
}

int TPlaybackCore::nextAdvanceEntry()
{
    const Advance a = peekAdvance();
    if (a.k < 0)
        return -1;
    commitAdvance(a);
    return a.k;
}

void TPlaybackCore::forgetQueue()
{
    m_queued = {};
    m_taken.clear();
    m_failedNext = {};
}

void TPlaybackCore::queueNext()
{
    // Nothing is taken after an entry that failed: the pipeline stops there.
    if (!m_list || !m_running || m_entry < 0 || !m_device->Opened() || m_failedNext.k >= 0)
        return;
    // The advance goes on from the last entry taken, or from the entry that plays,
    // which the path list's current entry is unless the playlist changed under it.
    m_queued =
        !m_taken.isEmpty() || m_list->current() == m_entry ? peekAdvance(m_taken) : Advance{};
    m_device->QueueNext(m_queued.path);
}

void TPlaybackCore::accepted()
{
    if (!m_running)
        return;
    // A short entry is read to its end before it is heard: the one after it is
    // queued now, not at its join.
    m_taken << std::exchange(m_queued, {});
    queueNext();
}

void TPlaybackCore::joined()
{
    Advance a = m_taken.isEmpty() ? Advance{} : m_taken.takeFirst();
    TPlaylist &l = *m_list;
    // The list may have changed since the entry was queued: it is where its path is.
    if (a.path != m_device->FileName || a.k >= l.count() || l.path(a.k) != a.path) {
        a.k = int(l.ListBox_hide().Items().indexOf(m_device->FileName));
        a.refill = false;
    }
    if (a.k >= 0) {
        commitAdvance(a);
        l.setShownCurrent(a.k);
        m_name = l.name(a.k);
    } else {
        m_name = QFileInfo(m_device->FileName).completeBaseName();
    }
    m_entry = a.k;
    ++m_serial;
    // The entry before has played to its end: the list plays.
    m_stalls.clear();
    // An entry that failed after this one is passed over once this one has played.
    if (m_failedNext.k >= 0 && m_taken.isEmpty())
        passOver(std::exchange(m_failedNext, {}));
    queueNext();
    emit entryStarted(a.k, m_name);
    emit stateChanged();
}

void TPlaybackCore::deviceEnded()
{
    if (!m_running)
        return;
    if (m_device->NotifyValue == TMediaPlayer::nvSuccessful)
        m_stalls.clear();
    // An entry that broke off while it played is named with those that do not open.
    else if (m_device->NotifyValue == TMediaPlayer::nvFailure && !passesOver())
        m_joinFailures << cannotPlay(m_name, m_device->FileName, m_device->ErrorMessage());
    advance();
}

void TPlaybackCore::nextFailed(const QString &reason)
{
    if (!m_running || m_taken.isEmpty() || !m_list)
        return;
    // The last entry taken cannot be heard: it is passed over once the one playing,
    // and those taken before it, have ended.
    const Advance failed = m_taken.takeLast();
    m_queued = {};
    qCWarning(lcPlayer) << "entry" << failed.k << "does not play:" << reason;
    const bool listed =
        failed.k >= 0 && failed.k < m_list->count() && m_list->path(failed.k) == failed.path;
    m_joinFailures << cannotPlay(listed ? m_list->name(failed.k) : QString(), failed.path, reason);
    if (m_taken.isEmpty())
        passOver(failed);
    else
        m_failedNext = failed;
}

void TPlaybackCore::passOver(const Advance &failed)
{
    if (failed.k < m_list->count() && m_list->path(failed.k) == failed.path)
        commitAdvance(failed);
    waitForTheStall();
}

// The end comes from the device, or, where the pipeline holds it for the entry that
// failed, after what is left of the one playing. A length not known yet at a join,
// or a pause, puts that end off: what is left is waited for again while the entry
// still moves or is paused.
void TPlaybackCore::waitForTheStall()
{
    const auto left = [this] { return qint64(m_device->Length()) - m_device->Position(); };
    const qint64 wait = std::clamp<qint64>(left(), 0, 10000) + 500;
    QTimer::singleShot(std::chrono::milliseconds(wait), this,
                       guarded([this, left, at = m_device->Position(), serial = m_serial] {
                           if (!m_running || serial != m_serial)
                               return;
                           const bool moving = m_device->Position() > at ||
                                               m_device->Mode() == TMediaPlayer::mpPaused;
                           if (left() > 500 && moving) {
                               waitForTheStall();
                               return;
                           }
                           // The pipeline waits for the entry that failed for ever.
                           m_device->Close();
                           advance();
                       }));
}

void TPlaybackCore::watchForStall()
{
    if (!m_running || m_entry < 0 || !passesOver()) {
        m_stallWatch->stop();
        m_watchedAt = -1;
        return;
    }
    const int32_t at = m_device->Position();
    // Only a device that says it plays can stall; one that waits for its output
    // holds its place on purpose.
    const bool plays = m_device->Mode() == TMediaPlayer::mpPlaying && !m_device->Opening() &&
                       !m_device->waitingForOutput();
    if (!plays || at != m_watchedAt || m_serial != m_watchedSerial) {
        m_watchedAt = at;
        m_watchedSerial = m_serial;
        m_stillFor.start();
        m_stallWatch->start(kStallTickMs);
        return;
    }
    const qint64 still = m_stillFor.elapsed();
    if (still >= kStallMs) {
        stalled();
        return;
    }
    // The last look comes when the time is up, not up to a tick later.
    m_stallWatch->start(int(std::min<qint64>(kStallMs - still, kStallTickMs)));
}

void TPlaybackCore::stalled()
{
    const int failed = m_entry;
    const QString reason =
        tr("The entry stopped playing: its position has not moved for %1 s.").arg(kStallMs / 1000);
    qCWarning(lcPlayer) << "entry" << failed << "does not play:" << reason;
    m_watchedAt = -1;
    // Its source may sit in a read that does not return (a stalled share).
    m_device->Abandon();
    forgetQueue();
    m_entry = -1;
    m_stalls << reason;
    // Entries that stalled count with those that do not open: once every entry of
    // the list has failed, nothing opens.
    m_failures = m_stalls;
    passOverInListOrder(failed);
}

void TPlaybackCore::advance()
{
    if (!m_running)
        return;
    m_failures = std::exchange(m_joinFailures, {});
    advanceFrom();
}

void TPlaybackCore::advanceFrom()
{
    if (!m_list || m_list->isEmpty()) {
        finish();
        return;
    }
    // An entry that does not open is passed over for the one after it, once round
    // the list; the music goes on before the box names what failed.
    const int n = m_list->count();
    while (true) {
        if (m_failures.size() >= n) {
            if (passesOver()) {
                // The alarm must not fall silent: the run plays what it can.
                const QString last = m_failures.last();
                m_failures.clear();
                m_running = false;
                emit nothingOpens(last);
                return;
            }
            finish();
            return;
        }
        const int k = nextAdvanceEntry();
        if (k < 0) {
            finish();
            return;
        }
        m_list->setShownCurrent(k);
        try {
            start(k, OnFailure::Advance);
            return;
        } catch (const EDawnlarkError &e) {
            qCWarning(lcPlayer) << "entry" << k << "does not play:" << e.message();
            m_failures << e.message();
            m_running = true; // the advance goes on
        }
    }
}

void TPlaybackCore::finish()
{
    // The end of the list ends the alarm (stopped); what failed on the way to it was
    // still the alarm's, and is not shown.
    const bool alarm = passesOver();
    const QStringList failures = std::exchange(m_failures, {});
    m_running = false;
    emit stopped();
    emit stateChanged();
    if (!failures.isEmpty() && !alarm)
        throw EDawnlarkError(failures.join(QLatin1Char('\n')));
}

// --- Modes ---

void TPlaybackCore::writeMode(const QString &key, bool on)
{
    using namespace SettingsKeys;
    try {
        TIniFile(settingsFile(kFileName)).WriteString(kPlay, key, on ? kOn : kOff);
    } catch (const EDawnlarkError &) {
        // The mode stays as auto.ini keeps it; a button that has turned already is
        // turned back.
        emit modesChanged();
        throw;
    }
}

void TPlaybackCore::setContinuous(bool on)
{
    writeMode(SettingsKeys::kLoop.name, on);
    m_continuous = on;
    queueNext();
    emit modesChanged();
}

void TPlaybackCore::setAlarmSounding(bool on)
{
    if (on == m_alarm)
        return;
    m_alarm = on;
    // The end of the list is an end no longer, or again.
    queueNext();
}

void TPlaybackCore::setPassingOver(bool on)
{
    m_passingOver = on;
}

void TPlaybackCore::passOverFrom(int failed, const QString &reason)
{
    // The caller's failure is the first of the run, so that each entry gets one try.
    m_failures = {reason};
    const int n = m_list ? m_list->count() : 0;
    passOverInListOrder(failed < 0 && n > 0 ? n - 1 : failed);
}

void TPlaybackCore::setShuffle(bool on, bool fillPool)
{
    writeMode(SettingsKeys::kRando.name, on);
    m_shuffle = on;
    emit modesChanged();
    if (on && fillPool && m_list)
        m_list->refillPool();
    queueNext();
}

// --- Volume and mute ---

void TPlaybackCore::applyVolume()
{
    MasterVolume::Set(volumeWord(m_volume));
}

void TPlaybackCore::stopGlide()
{
    m_glide->stop();
}

void TPlaybackCore::glideVolume(int level, int ms)
{
    m_glideTo = std::clamp(level, 0, kVolumeTop);
    m_glideMs = ms;
    m_glideClock.start();
    applyVolume();
    if (ms > 0 && m_glideTo != m_volume)
        m_glide->start();
    else
        stopGlide();
}

void TPlaybackCore::glideStep()
{
    const double done = std::min(1.0, double(m_glideClock.elapsed()) / m_glideMs);
    if (done >= 1.0)
        stopGlide();
    // Set only while the device plays: a device that is paused or prerolls decodes
    // its buffer again at each change of a volume the sound server does not keep.
    if (m_device->Mode() != TMediaPlayer::mpPlaying || m_device->Opening())
        return;
    const double level = m_volume + (m_glideTo - m_volume) * done;
    // In 256ths of a slider step: the word is finer than the slider.
    const auto part = static_cast<uint32_t>(std::lround(level * 256));
    MasterVolume::Set(part | (part << 16));
}

void TPlaybackCore::setVolume(int level)
{
    stopGlide();
    level = std::clamp(level, 0, kVolumeTop);
    const bool changed = level != m_volume;
    m_volume = level;
    // Moving the volume is heard, mute or not, as the slider always was.
    applyVolume();
    if (changed)
        emit volumeChanged(level);
}

void TPlaybackCore::setMuted(bool on)
{
    stopGlide();
    m_muted = on;
    if (on)
        MasterVolume::Set(0);
    else
        applyVolume();
    emit muteChanged(on);
}

// --- Position ---

void TPlaybackCore::seekTo(int32_t ms)
{
    m_device->SeekKeepingMode(ms);
    emit seeked(m_device->Position());
    emit stateChanged();
}

void TPlaybackCore::seekBy(int ms)
{
    if (!m_device->Opened())
        return;
    const qint64 len = m_device->Length();
    if (len <= 0)
        return;
    // Short of the very end, where Play would start the file again; the advance
    // follows as after any play to the end.
    const qint64 to =
        std::clamp<qint64>(qint64(m_device->Position()) + ms, 0, std::max<qint64>(0, len - 1));
    seekTo(int32_t(to));
}

void TPlaybackCore::seekOrNext(qint64 ms)
{
    if (!m_device->Opened())
        return;
    const qint64 length = m_device->Length();
    if (length <= 0) // the alarm tone has no length to move in
        return;
    const qint64 to = std::max<qint64>(0, m_device->Position() + ms);
    if (to >= length)
        Next();
    else
        seekTo(int32_t(to));
}

void TPlaybackCore::holdPosition()
{
    m_device->Stop();
}

void TPlaybackCore::dragPosition(int32_t ms)
{
    m_device->Seek(ms);
}

void TPlaybackCore::releasePosition(int32_t ms)
{
    m_device->Seek(ms);
    m_device->Play();
    emit seeked(m_device->Position());
    emit stateChanged();
}

TPlaybackCore::Status TPlaybackCore::status() const
{
    switch (m_device->Mode()) {
    case TMediaPlayer::mpPlaying:
        return Status::Playing;
    case TMediaPlayer::mpPaused:
        return Status::Paused;
    default:
        // Between the end of an entry and the start of the next, playback goes on.
        return m_running && m_device->Mode() == TMediaPlayer::mpStopped ? Status::Playing
                                                                        : Status::Stopped;
    }
}

bool TPlaybackCore::active() const
{
    return m_device->Opened() || m_running;
}

QString TPlaybackCore::openFileName() const
{
    return m_device->Opened() ? m_device->FileName : QString();
}

int32_t TPlaybackCore::position() const
{
    return m_device->Position();
}

int32_t TPlaybackCore::length() const
{
    return m_device->Opened() ? m_device->Length() : 0;
}
