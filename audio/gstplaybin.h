#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QTimer>
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>

typedef struct _GstElement GstElement;
typedef struct _GstBus GstBus;
typedef struct _GstMessage GstMessage;

// One playbin for audio files: the GStreamer side of TMediaPlayer. The pipeline
// exists between open() and close(); open() leaves it prerolled in PAUSED.
// Signals are delivered on the thread this object lives in (the Qt thread),
// never from GStreamer's streaming threads, and never for a pipeline that has
// since been closed or for an end reached before the latest seek.
//
// Each pipeline's state changes and seeks run, in the order asked, on a thread of
// that pipeline's own (its lane): any of them may wait on the source (a file that
// opens slowly on a sleeping disk, a flush that waits for a read to return), and
// the Qt thread must never wait with them. play(), pause(), seek() and close()
// return at once; positionMs() reads a seek's target until it has settled.
class GstPlaybin : public QObject
{
    Q_OBJECT
public:
    // How long open() waits for the file to preroll or fail.
    static constexpr int kPrerollTimeoutMs = 5000;

    explicit GstPlaybin(QObject *parent = nullptr);

    // Initialises GStreamer and loads the plugins every pipeline of the desktop's
    // output uses, so that a first open() soon after does not wait for them. Errors
    // are left for open() to report.
    static void warmUp();
    ~GstPlaybin() override;

    // Closes any pipeline, builds one for the local file `path` (or the alarm tone
    // for TMediaPlayer::kAlarmTone) playing through
    // the output (autoaudiosink, or DAWNLARK_AUDIO_SINK parsed as a bin) at the
    // volume last set, and waits for preroll. Throws EMCIDeviceError with
    // GStreamer's text and leaves nothing open on failure.
    // `next` (may be empty) is queued as by queueNext before anything plays, so that
    // even a file shorter than the pipeline's buffers is followed without a gap.
    void open(const QString &path, const QString &next = {});
    // The same without waiting: the pipeline opens its file and prerolls on its
    // lane while the caller goes on, and prerolled() or openFailed() follows
    // (failed at the latest after kPrerollTimeoutMs), a missing file too. What
    // fails before the file is touched (no regular file, no output) throws.
    void openAsync(const QString &path, const QString &next = {});
    // Between openAsync and prerolled (or openFailed).
    bool isOpening() const { return m_opening; }
    // Tears the pipeline down (NULL state); nothing once closed.
    void close();
    // close() for a pipeline whose source may be stuck in a read: it goes down on a
    // thread of its own, as one that is still opening.
    void abandon();
    bool isOpen() const { return m_pipeline != nullptr; }

    // PLAYING, asked of the lane; false when nothing is open. A change GStreamer
    // refuses comes as failed() with its message.
    bool play();
    // PAUSED, the same way.
    bool pause();
    // Pauses and flush-seeks to ms on the lane, which waits there until the new
    // position has prerolled; false when nothing is open.
    bool seek(int64_t ms);

    // The local file that follows the last one taken (or the open one) without a
    // gap: playbin takes it when the stream before it is about to finish (from its
    // streaming thread), nextTaken() follows, and it plays on in the same pipeline.
    // Empty: none, the stream ends there. Replaces one queued earlier that has not
    // been taken yet. False when the path makes no URI, and when a take has not yet
    // been told (nextTaken() is on its way: what follows that one is queued then).
    //
    // A short file is read to its end before it is heard: its own about-to-finish
    // then waits up to kAnswerWaitMs for the answer to its nextTaken().
    bool queueNext(const QString &path);
    static constexpr int kAnswerWaitMs = 250;

    // Milliseconds; -1 when GStreamer cannot tell (yet), and while asking could wait
    // for a file to open (opening, or the switch to the file taken next). During a
    // seek: its target.
    int64_t positionMs() const;
    int64_t durationMs() const;

    // Linear gain (1.0 unchanged) for this and every later pipeline of this object.
    // On a sound server it is the stream's volume there, heard at once; otherwise a
    // paused pipeline prerolls again at its position, so the gain holds from the
    // first sample played.
    void setVolume(double volume);

    // The sound server's stream role (media.role) of the pipelines opened from now
    // on: "alarm" or "music". A literal: it is kept as a pointer.
    void setStreamRole(const char *role) { m_role = role; }
    // The desktop's output of the open pipeline turned out to be autoaudiosink's
    // fake sink: nothing that is played is heard.
    bool playsIntoNothing() const { return m_intoNothing; }

signals:
    // The pipeline of openAsync has prerolled.
    void prerolled();
    // It could not: GStreamer's text. Nothing is open now.
    void openFailed(const QString &message);
    // The stream has played to its end.
    void endOfStream();
    // The queued file has been taken: the next queueNext() is what follows it.
    void nextTaken();
    // The first file taken and not yet heard has started where the last one ended.
    void nextStarted();
    // The last file taken cannot be played: GStreamer's message text. What plays
    // and what was taken before it play on to their end, and nothing follows them.
    void nextFailed(const QString &message);
    // A streaming error after open(): GStreamer's message text.
    void failed(const QString &message);
    // A streaming error from the output itself (the sound server went away, say):
    // GStreamer's message text. The stream is fine; only its output is gone.
    void outputFailed(const QString &message);

private:
    struct BusContext;
    friend struct BusContext;
    struct Lane;
    struct Owner;
    // The lane of a pipeline just made and not yet prerolled.
    void startLane();
    // Runs `change` on the open pipeline's lane.
    void onLane(void (*change)(GstElement *pipeline));
    // The lane's PAUSED of openAsync was refused outright.
    void openRefused(uint64_t generation);
    GstElement *build(const QString &path, const QString &next, GstElement **sink,
                      GstElement **volume);
    // The open pipeline's output: fake or not, and whose volume to set.
    void findOutput();
    // The bus's messages reach this object from now on.
    void listen();
    void deliverPrerolled(uint64_t generation);
    void failOpening(const QString &message);
    void deliverEnd(uint64_t generation, uint64_t seekCount);
    void deliverStreamStart(uint64_t generation);
    void deliverTaken(uint64_t generation);
    // playbin's about-to-finish, on a streaming thread.
    static void onAboutToFinish(GstElement *playbin, void *self);
    // `uri`: the file's whose source failed, empty when that is not known.
    void deliverError(uint64_t generation, const QString &message, bool fromOutput, bool fromNext,
                      const QByteArray &uri = {});
    // An error of the file queued next, on any thread.
    bool isNextsError(GstMessage *msg);

    GstElement *m_pipeline = nullptr;
    // playbin itself, the tone's volume, or the sound server's stream (m_serverVolume)
    GstElement *m_volumeElement = nullptr;
    bool m_serverVolume = false;
    GstBus *m_bus = nullptr;
    GstElement *m_sink = nullptr; // the output, owned by the pipeline
    const char *m_role = "music";
    bool m_intoNothing = false;
    double m_volume = 1.0;
    std::atomic<uint64_t> m_generation{0};
    std::shared_ptr<Lane> m_lane; // the open pipeline's
    // Since when (steady ms, 0: not) playbin is opening the file it took next.
    std::atomic<int64_t> m_switchingSince{0};
    bool queryMayWait() const;
    std::shared_ptr<Owner> m_owner; // how a lane reaches this object while it lives
    bool m_opening = false;
    QString m_path; // of the pipeline opening
    QString m_deferredNextFailure;
    QTimer m_prerollTimer;
    // The queued file's URI, read and cleared by the streaming thread.
    std::mutex m_nextLock;
    std::condition_variable m_answered; // a take was answered, or the pipeline went
    QByteArray m_nextUri;
    std::deque<QByteArray> m_takenUris; // taken at about-to-finish, not yet heard
    QByteArray m_currentUri;            // the file heard now
    uint64_t m_takes = 0;               // by the streaming thread, this pipeline
    uint64_t m_takesTold = 0;           // nextTaken() emitted for them
    uint64_t m_takesAnswered = 0;       // and returned
    bool m_lastTakenFailed = false;     // and was dropped from m_takenUris
};
