#include "audio/tmediaplayer.h"

#include "audio/gstplaybin.h"
#include "common/errors.h"
#include "common/logging.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <algorithm>
#include <limits>
#include <mutex>
#include <utility>
#include <vector>

namespace {

std::mutex g_volumeLock;
uint32_t g_volumeWord = 0xFFFFFFFF;
std::vector<GstPlaybin *> g_playbins;

double gainOf(uint32_t word)
{
    return std::max(word & 0xFFFF, word >> 16) / 65535.0;
}

int32_t toInt32(int64_t ms)
{
    return int32_t(std::clamp<int64_t>(ms, 0, std::numeric_limits<int32_t>::max()));
}

} // namespace

struct TMediaPlayer::Private
{
    GstPlaybin playbin;
    int mode = mpStopped; // meaningful while open
    bool atEnd = false;
    // GStreamer failed while playing: the pipeline will not play again.
    bool broken = false;
    QString lastError;
    int32_t length = 0;
    mutable int32_t lastPosition = 0;
    // The alarm's output (setAlarmOutput): while `waiting` the pipeline is paused
    // on a fake sink and `resumeAt` is where the sound goes on.
    bool alarm = false;
    bool waiting = false;
    bool onTone = false;
    int32_t resumeAt = 0;
    QElapsedTimer withoutOutput;
    QTimer retry;
    QString next;      // queued to play on without a gap
    QStringList taken; // taken by the pipeline, not yet heard, in order

    // PLAYING, unless nothing would hear it: then the mode alone says playing.
    bool run() { return waiting || playbin.play(); }

    Private()
    {
        std::lock_guard lock(g_volumeLock);
        playbin.setVolume(gainOf(g_volumeWord));
        g_playbins.push_back(&playbin);
    }
    ~Private()
    {
        std::lock_guard lock(g_volumeLock);
        std::erase(g_playbins, &playbin);
    }
};

void TMediaPlayer::WarmUp()
{
    GstPlaybin::warmUp();
}

TMediaPlayer::TMediaPlayer(QObject *parent) : QObject(parent), d(std::make_unique<Private>())
{
    connect(&d->playbin, &GstPlaybin::endOfStream, this, [this] {
        const bool wasPlaying = d->mode == mpPlaying;
        d->mode = mpStopped;
        d->atEnd = true;
        d->playbin.pause();
        if (wasPlaying) {
            NotifyValue = nvSuccessful;
            emit OnNotify();
        }
    });
    d->retry.setInterval(kOutputRetryMs);
    connect(&d->retry, &QTimer::timeout, this, [this] { reconnectOutput(); });
    connect(&d->playbin, &GstPlaybin::outputFailed, this, [this](const QString &message) {
        if (!d->alarm) {
            fail(message);
            return;
        }
        qCWarning(lcAudio) << "alarm: the audio output failed:" << message;
        loseOutput(Position());
        reconnectOutput();
    });
    connect(&d->playbin, &GstPlaybin::failed, this, &TMediaPlayer::fail);
    connect(&d->playbin, &GstPlaybin::nextTaken, this, [this] {
        d->taken << std::exchange(d->next, QString());
        emit NextAccepted();
    });
    connect(&d->playbin, &GstPlaybin::nextStarted, this, [this] {
        FileName = d->taken.isEmpty() ? QString() : d->taken.takeFirst();
        d->length = 0;
        d->lastPosition = 0;
        d->resumeAt = 0;
        d->atEnd = false;
        emit NextStarted();
    });
    connect(&d->playbin, &GstPlaybin::prerolled, this, [this] {
        // What was asked meanwhile: playing, paused or stopped.
        const int wanted = d->mode;
        startOpened(d->next);
        if (wanted == mpPlaying)
            Play();
        else if (wanted == mpPaused)
            d->mode = mpPaused;
        emit OpenDone();
    });
    connect(&d->playbin, &GstPlaybin::openFailed, this, [this](const QString &message) {
        d->mode = mpStopped;
        d->lastError = message;
        d->next.clear();
        d->taken.clear();
        qCDebug(lcAudio) << "cannot open" << FileName << ":" << message;
        emit OpenFailed(message);
    });
    connect(&d->playbin, &GstPlaybin::nextFailed, this, [this](const QString &message) {
        const QString failed = d->taken.isEmpty() ? QString() : d->taken.takeLast();
        qCWarning(lcAudio) << "cannot play" << failed << "next:" << message;
        d->next.clear();
        emit NextFailed(message);
    });
}

void TMediaPlayer::QueueNext(const QString &path)
{
    // The alarm tone is no file, and a device waiting for an output replays from
    // FileName, which must then be what is heard.
    if (!d->playbin.isOpen() || d->onTone || FileName == QLatin1String(kAlarmTone))
        return;
    if (d->playbin.queueNext(path))
        d->next = path;
}

void TMediaPlayer::fail(const QString &message)
{
    qCWarning(lcAudio) << "playback of" << FileName << "failed:" << message;
    const bool wasPlaying = d->mode == mpPlaying;
    d->lastError = message;
    d->mode = mpStopped;
    d->broken = true;
    if (wasPlaying) {
        NotifyValue = nvFailure;
        emit OnNotify();
    }
}

void TMediaPlayer::loseOutput(int32_t at)
{
    d->resumeAt = at;
    if (d->waiting)
        return;
    d->waiting = true;
    d->withoutOutput.start();
    d->retry.start();
    qCWarning(lcAudio).nospace() << "alarm: no audio output answers; trying again every "
                                 << kOutputRetryMs << " ms";
}

void TMediaPlayer::reconnectOutput()
{
    const bool tone = d->onTone || d->withoutOutput.elapsed() >= kToneAfterMs;
    d->playbin.setStreamRole("alarm");
    try {
        d->playbin.open(tone ? QString::fromLatin1(kAlarmTone) : FileName);
    } catch (const EMCIDeviceError &e) {
        // The file went away meanwhile: the tone is what is left to be heard.
        qCWarning(lcAudio) << "alarm: cannot open" << FileName << "again:" << e.message();
        if (tone) {
            d->retry.stop();
            d->waiting = false;
            fail(e.message());
            return;
        }
        d->onTone = true;
        d->retry.start();
        return;
    }
    if (tone && !d->onTone) {
        d->onTone = true;
        qCWarning(lcAudio) << "alarm: still no audio output after" << kToneAfterMs / 60000
                           << "minutes: the alarm tone plays instead";
    }
    if (d->onTone) {
        d->length = 0;
        d->resumeAt = 0;
        d->atEnd = false;
    }
    if (d->playbin.playsIntoNothing())
        return;
    d->retry.stop();
    d->waiting = false;
    if (d->resumeAt > 0)
        d->playbin.seek(d->resumeAt);
    d->lastPosition = d->resumeAt;
    if (d->mode == mpPlaying)
        d->playbin.play();
    qCInfo(lcAudio).nospace() << "alarm: the audio output answers after "
                              << d->withoutOutput.elapsed() << " ms; going on at " << d->resumeAt
                              << " ms" << (d->onTone ? " of the alarm tone" : "");
}

void TMediaPlayer::setAlarmOutput(bool on)
{
    d->alarm = on;
}

bool TMediaPlayer::alarmOutput() const
{
    return d->alarm;
}

bool TMediaPlayer::waitingForOutput() const
{
    return d->waiting;
}

TMediaPlayer::~TMediaPlayer()
{
    Close();
}

static void requireOpen(const GstPlaybin &playbin)
{
    if (!playbin.isOpen())
        throw EMCIDeviceError(QCoreApplication::translate("TMediaPlayer", "No MCI device open"));
}

void TMediaPlayer::openWith(const std::function<void()> &open)
{
    Close();
    d->lastError.clear();
    if (FileName.isEmpty()) {
        d->lastError = QCoreApplication::translate("TMediaPlayer", "No file name given.");
        throw EMCIDeviceError(d->lastError);
    }
    d->playbin.setStreamRole(d->alarm ? "alarm" : "music");
    try {
        open();
    } catch (const EMCIDeviceError &e) {
        d->lastError = e.message();
        qCDebug(lcAudio) << "cannot open" << FileName << ":" << e.message();
        throw;
    }
}

void TMediaPlayer::Open(const QString &next)
{
    openWith([&] { d->playbin.open(FileName, next); });
    startOpened(next);
}

void TMediaPlayer::OpenAsync(const QString &next)
{
    openWith([&] { d->playbin.openAsync(FileName, next); });
    d->next = FileName == QLatin1String(kAlarmTone) ? QString() : next;
    d->mode = mpStopped;
    d->atEnd = false;
    d->broken = false;
    d->lastPosition = 0;
    d->length = 0;
}

bool TMediaPlayer::Opening() const
{
    return d->playbin.isOpening();
}

void TMediaPlayer::startOpened(const QString &next)
{
    d->next = FileName == QLatin1String(kAlarmTone) ? QString() : next;
    d->mode = mpStopped;
    d->atEnd = false;
    d->broken = false;
    d->lastPosition = 0;
    d->length = toInt32(std::max<int64_t>(d->playbin.durationMs(), 0));
    // An alarm that nobody hears must at least be logged; a retried one says so.
    if (d->alarm && d->playbin.playsIntoNothing())
        loseOutput(0);
    else if (d->playbin.playsIntoNothing())
        qCWarning(lcAudio) << "no audio output answers: playing into nothing";
}

void TMediaPlayer::Close()
{
    d->retry.stop();
    d->waiting = false;
    d->onTone = false;
    d->next.clear();
    d->taken.clear();
    if (!d->playbin.isOpen())
        return;
    d->playbin.close();
    d->lastError.clear();
    d->atEnd = false;
    d->broken = false;
    d->length = 0;
    d->lastPosition = 0;
}

void TMediaPlayer::Abandon()
{
    if (d->playbin.isOpen())
        d->playbin.abandon();
    Close();
}

void TMediaPlayer::Play()
{
    requireOpen(d->playbin);
    if (d->broken)
        return; // the error that broke it stays in ErrorMessage
    if (d->playbin.isOpening()) {
        d->lastError.clear();
        d->mode = mpPlaying;
        return;
    }
    if (AutoRewind && (d->atEnd || (Length() > 0 && Position() >= Length()))) {
        d->playbin.seek(0);
        d->lastPosition = 0;
        d->resumeAt = 0;
    }
    if (!d->run()) {
        d->lastError = QCoreApplication::translate("TMediaPlayer", "The device refused to play.");
        return;
    }
    d->lastError.clear();
    d->atEnd = false;
    d->mode = mpPlaying;
}

void TMediaPlayer::Stop()
{
    requireOpen(d->playbin);
    if (d->mode == mpPlaying && !d->playbin.isOpening() && !d->playbin.pause()) {
        d->lastError = QCoreApplication::translate("TMediaPlayer", "The device refused to stop.");
        return;
    }
    d->lastError.clear();
    d->mode = mpStopped;
}

void TMediaPlayer::Pause()
{
    requireOpen(d->playbin);
    if (d->mode == mpPlaying)
        PauseOnly();
    else if (d->mode == mpPaused)
        Resume();
}

void TMediaPlayer::PauseOnly()
{
    requireOpen(d->playbin);
    if (d->mode != mpPlaying)
        return;
    if (d->playbin.isOpening()) {
        d->mode = mpPaused;
        return;
    }
    if (!d->playbin.pause()) {
        d->lastError = QCoreApplication::translate("TMediaPlayer", "The device refused to pause.");
        return;
    }
    d->lastError.clear();
    d->mode = mpPaused;
}

void TMediaPlayer::Resume()
{
    requireOpen(d->playbin);
    if (d->mode == mpPlaying)
        return;
    if (d->mode == mpPaused && (d->playbin.isOpening() || d->run())) {
        d->lastError.clear();
        d->mode = mpPlaying;
        return;
    }
    Play();
}

void TMediaPlayer::Seek(int32_t ms)
{
    requireOpen(d->playbin);
    if (d->playbin.isOpening())
        return; // nothing to move in yet
    const int32_t length = Length();
    const int32_t to = std::clamp(ms, 0, std::max(length, 0));
    d->mode = mpStopped;
    if (d->broken)
        return;
    if (!d->playbin.seek(to)) {
        d->lastError =
            QCoreApplication::translate("TMediaPlayer", "The device cannot move to %1 ms.").arg(to);
        return;
    }
    d->lastError.clear();
    d->lastPosition = to;
    d->resumeAt = to;
    // Prerolled at the very end, the sinks post no end until played: mark it here.
    d->atEnd = length > 0 && to >= length;
}

void TMediaPlayer::SeekKeepingMode(int32_t ms)
{
    requireOpen(d->playbin);
    if (d->playbin.isOpening())
        return;
    const int was = d->mode;
    Seek(ms);
    if (was == mpPlaying)
        Play();
    else if (was == mpPaused && !d->broken)
        d->mode = mpPaused; // the seek leaves the pipeline paused there
}

void TMediaPlayer::Rewind()
{
    requireOpen(d->playbin);
    if (d->playbin.isOpening())
        return;
    d->mode = mpStopped;
    if (d->broken)
        return;
    d->playbin.seek(0);
    d->lastPosition = 0;
    d->resumeAt = 0;
    d->atEnd = false;
}

bool TMediaPlayer::Opened() const
{
    return d->playbin.isOpen();
}

int32_t TMediaPlayer::Position() const
{
    if (!d->playbin.isOpen())
        return 0;
    if (d->atEnd)
        return Length();
    if (d->waiting)
        return d->length > 0 ? std::min(d->resumeAt, d->length) : d->resumeAt;
    const int64_t ms = d->playbin.positionMs();
    if (ms >= 0)
        d->lastPosition = toInt32(ms);
    return d->length > 0 ? std::min(d->lastPosition, d->length) : d->lastPosition;
}

int32_t TMediaPlayer::Length() const
{
    requireOpen(d->playbin);
    // Some streams only learn their length while playing (a VBR MP3 without a header).
    const int64_t ms = d->playbin.durationMs();
    if (ms >= 0)
        d->length = toInt32(ms);
    return d->length;
}

int TMediaPlayer::Mode() const
{
    return d->playbin.isOpen() ? d->mode : mpNotReady;
}

QString TMediaPlayer::ErrorMessage() const
{
    return d->lastError.isEmpty()
               ? QCoreApplication::translate("TMediaPlayer", "Unknown error code")
               : d->lastError;
}

namespace MasterVolume {

uint32_t Get()
{
    std::lock_guard lock(g_volumeLock);
    return g_volumeWord;
}

void Set(uint32_t word)
{
    std::lock_guard lock(g_volumeLock);
    g_volumeWord = word;
    for (GstPlaybin *playbin : g_playbins)
        playbin->setVolume(gainOf(word));
}

} // namespace MasterVolume
