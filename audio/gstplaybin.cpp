#include "audio/gstplaybin.h"

#include "audio/tmediaplayer.h"
#include "common/errors.h"
#include "common/logging.h"
#include "common/pathcodec.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <chrono>
#include <functional>
#include <gst/gst.h>
#include <sys/stat.h>
#include <thread>
#include <utility>

namespace {

// GstPlayFlags: audio only, with playbin's own volume element so the gain also
// applies to sinks that have no volume (fakesink, filesink).
constexpr guint kPlayFlagAudio = 0x2;
constexpr guint kPlayFlagSoftVolume = 0x10;
constexpr GstClockTime kSettleTimeout = 2 * GST_SECOND;
constexpr int64_t kSwitchWaitMs = 3000;

int64_t steadyMs()
{
    using namespace std::chrono;
    // Never 0, which stands for no switch.
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count() + 1;
}

QString takeError(GError *err)
{
    QString text = err && err->message ? QString::fromUtf8(err->message) : QString();
    g_clear_error(&err);
    return text;
}

QString errorText(GstMessage *msg)
{
    GError *err = nullptr;
    gchar *debug = nullptr;
    gst_message_parse_error(msg, &err, &debug);
    qCDebug(lcAudio) << "error from" << GST_OBJECT_NAME(GST_MESSAGE_SRC(msg)) << ":"
                     << (err ? err->message : "") << debug;
    g_free(debug);
    return takeError(err);
}

// A pipeline that failed before it became the device's: down at once, and nothing
// left queued on its bus, where a message would keep its element alive.
void discardUnopened(GstElement *pipeline, GstBus *bus)
{
    gst_element_set_state(pipeline, GST_STATE_NULL);
    gst_bus_set_flushing(bus, TRUE);
    gst_object_unref(bus);
    gst_object_unref(pipeline);
}

void ensureInitialized()
{
    static const QString failure = [] {
        GError *err = nullptr;
        return gst_init_check(nullptr, nullptr, &err) ? QString() : takeError(err);
    }();
    if (!failure.isEmpty())
        throw EMCIDeviceError(failure);
}

bool madeBy(GstElement *element, const char *factoryName)
{
    GstElementFactory *factory = element ? gst_element_get_factory(element) : nullptr;
    return factory && qstrcmp(GST_OBJECT_NAME(factory), factoryName) == 0;
}

// The URI of the playbin source a message comes from (its uridecodebin's), empty
// when it comes from elsewhere: tells the file queued next from the one playing.
QByteArray sourceUri(GstMessage *msg)
{
    QByteArray uri;
    GstObject *o =
        GST_MESSAGE_SRC(msg) ? GST_OBJECT(gst_object_ref(GST_MESSAGE_SRC(msg))) : nullptr;
    while (o) {
        if (GST_IS_ELEMENT(o) && madeBy(GST_ELEMENT(o), "uridecodebin")) {
            gchar *value = nullptr;
            g_object_get(o, "uri", &value, nullptr);
            uri = value;
            g_free(value);
            gst_object_unref(o);
            break;
        }
        GstObject *parent = gst_object_get_parent(o);
        gst_object_unref(o);
        o = parent;
    }
    // A file source that failed to start has already left its bin: its own file.
    GObject *src = G_OBJECT(GST_MESSAGE_SRC(msg));
    if (uri.isEmpty() && src && g_object_class_find_property(G_OBJECT_GET_CLASS(src), "location")) {
        gchar *location = nullptr;
        g_object_get(src, "location", &location, nullptr);
        if (location) {
            if (gchar *made = gst_filename_to_uri(location, nullptr)) {
                uri = made;
                g_free(made);
            }
            g_free(location);
        }
    }
    return uri;
}

// The desktop's output takes its data in segments of 100 ms instead of GStreamer's
// 10 ms: a tenth of the wake-ups of the streaming thread. A sound server is given
// more: a second of buffer in quarter-second segments. Asked for 100-ms segments out
// of the default 200 ms, PulseAudio ran its sink at a few hundred microseconds of
// latency and woke all the time, costing it several times what the player saved;
// with a second it sleeps, and so do the player's threads. The volume is then the
// server's stream volume (see outputVolume), which acts on what it mixes next, not
// behind a second of buffered sound.
constexpr gint64 kOutputSegmentUs = 100000;
constexpr gint64 kServerBufferUs = 1000000;
constexpr gint64 kServerSegmentUs = 250000;

void setStreamRole(GstElement *output, const char *role)
{
    // pulsesink and pipewiresink both take the sound server's stream properties here.
    if (!g_object_class_find_property(G_OBJECT_GET_CLASS(output), "stream-properties"))
        return;
    GstStructure *props = gst_structure_new("props", "media.role", G_TYPE_STRING, role, nullptr);
    g_object_set(output, "stream-properties", props, nullptr);
    gst_structure_free(props);
}

void onOutputAdded(GstBin *, GstElement *output, gpointer role)
{
    if (madeBy(output, "pulsesink"))
        g_object_set(output, "buffer-time", kServerBufferUs, "latency-time", kServerSegmentUs,
                     nullptr);
    else if (g_object_class_find_property(G_OBJECT_GET_CLASS(output), "latency-time"))
        g_object_set(output, "latency-time", kOutputSegmentUs, nullptr);
    setStreamRole(output, static_cast<const char *>(role));
}

// With no sound server and no sound card autoaudiosink ends up playing into a fake
// sink without a word. Before preroll the fake sink is only its placeholder, so
// this looks afterwards.
bool outputIsFake(GstElement *pipeline)
{
    GstIterator *it = gst_bin_iterate_recurse(GST_BIN(pipeline));
    GValue item = G_VALUE_INIT;
    bool nothing = false;
    while (gst_iterator_next(it, &item) == GST_ITERATOR_OK) {
        auto *element = GST_ELEMENT(g_value_get_object(&item));
        GstObject *parent = gst_object_get_parent(GST_OBJECT(element));
        nothing = nothing || (madeBy(element, "fakesink") && parent &&
                              madeBy(GST_ELEMENT(parent), "autoaudiosink"));
        if (parent)
            gst_object_unref(parent);
        g_value_reset(&item);
    }
    g_value_unset(&item);
    gst_iterator_free(it);
    return nothing;
}

// The sound server's own stream volume, when the desktop's output is PulseAudio
// (or PipeWire's stand-in for it): the element to set "volume" on instead of the
// pipeline's, or null. Only the default output is looked at: a DAWNLARK_AUDIO_SINK
// bin keeps the pipeline's volume, whatever it ends in.
GstElement *outputVolume(GstElement *pipeline)
{
    GstIterator *it = gst_bin_iterate_recurse(GST_BIN(pipeline));
    GValue item = G_VALUE_INIT;
    GstElement *found = nullptr;
    while (!found && gst_iterator_next(it, &item) == GST_ITERATOR_OK) {
        auto *element = GST_ELEMENT(g_value_get_object(&item));
        if (madeBy(element, "pulsesink"))
            found = element; // owned by the pipeline, which outlives its use
        g_value_reset(&item);
    }
    g_value_unset(&item);
    gst_iterator_free(it);
    return found;
}

GstElement *makeAudioSink(const char *role)
{
    const QByteArray description = qgetenv("DAWNLARK_AUDIO_SINK");
    if (description.trimmed().isEmpty()) {
        GstElement *sink = gst_element_factory_make("autoaudiosink", nullptr);
        if (!sink)
            throw EMCIDeviceError(QCoreApplication::translate(
                "TMediaPlayer", "No audio output: the GStreamer element "
                                "autoaudiosink is not installed."));
        // autoaudiosink picks its output when it starts, as a child of its own.
        g_signal_connect(sink, "element-added", G_CALLBACK(onOutputAdded),
                         const_cast<char *>(role));
        return sink;
    }
    GError *err = nullptr;
    GstElement *bin = gst_parse_bin_from_description(description.constData(), TRUE, &err);
    if (err) {
        // A recoverable parse error still returns a bin; it is not what was asked for.
        if (bin)
            gst_object_unref(gst_object_ref_sink(bin));
        throw EMCIDeviceError(takeError(err));
    }
    if (!bin)
        throw EMCIDeviceError(QCoreApplication::translate(
            "TMediaPlayer", "The audio output description could not be used."));
    return bin;
}

// Silences every other half second of the tone, so that it beeps.
GstPadProbeReturn beepProbe(GstPad *, GstPadProbeInfo *info, gpointer)
{
    GstBuffer *buffer = GST_PAD_PROBE_INFO_BUFFER(info);
    if (!GST_BUFFER_PTS_IS_VALID(buffer) || (GST_BUFFER_PTS(buffer) / (GST_SECOND / 2)) % 2 == 0)
        return GST_PAD_PROBE_OK;
    buffer = gst_buffer_make_writable(buffer);
    GstMapInfo map;
    if (gst_buffer_map(buffer, &map, GST_MAP_WRITE)) {
        memset(map.data, 0, map.size); // zero is silence in every raw audio format
        gst_buffer_unmap(buffer, &map);
    }
    GST_PAD_PROBE_INFO_DATA(info) = buffer;
    return GST_PAD_PROBE_OK;
}

// The alarm tone: an endless beep of 880 Hz in 50-ms buffers, with a volume
// element of its own standing in for playbin's volume. Takes the sink.
GstElement *makeTonePipeline(GstElement *sink, GstElement **volume)
{
    GstElement *pipeline = gst_pipeline_new(nullptr);
    GstElement *src = gst_element_factory_make("audiotestsrc", nullptr);
    GstElement *convert = gst_element_factory_make("audioconvert", nullptr);
    GstElement *gain = gst_element_factory_make("volume", nullptr);
    GstElement *resample = gst_element_factory_make("audioresample", nullptr);
    if (!pipeline || !src || !convert || !gain || !resample) {
        for (GstElement *e : {pipeline, src, convert, gain, resample, sink})
            if (e)
                gst_object_unref(gst_object_ref_sink(e));
        throw EMCIDeviceError(QCoreApplication::translate(
            "TMediaPlayer", "The alarm tone needs the GStreamer elements "
                            "audiotestsrc, audioconvert, volume and audioresample."));
    }
    gst_object_ref_sink(pipeline);
    g_object_set(src, "wave", 0 /* sine */, "freq", 880.0, "volume", 0.8, "samplesperbuffer", 2205,
                 nullptr);
    gst_bin_add_many(GST_BIN(pipeline), src, convert, gain, resample, sink, nullptr);
    if (!gst_element_link_many(src, convert, gain, resample, sink, nullptr)) {
        gst_object_unref(pipeline);
        throw EMCIDeviceError(QCoreApplication::translate(
            "TMediaPlayer", "The alarm tone cannot reach the audio output."));
    }
    GstPad *pad = gst_element_get_static_pad(src, "src");
    gst_pad_add_probe(pad, GST_PAD_PROBE_TYPE_BUFFER, beepProbe, nullptr, nullptr);
    gst_object_unref(pad);
    *volume = gain;
    return pipeline;
}

} // namespace

// One pipeline's state changes and seeks, run in the order asked on a thread of
// their own. The thread ends once the lane is retired and its last job (the
// pipeline's teardown) has run.
struct GstPlaybin::Lane
{
    std::mutex lock;
    std::condition_variable wake;
    std::condition_variable finished;
    std::deque<std::function<void()>> jobs;
    bool retired = false;
    bool done = false;
    // The seeks of this pipeline: those that have settled (an end reached before
    // the last of them is stale), those on their way, and the last one's target.
    std::atomic<uint64_t> seeksSettled{0};
    std::atomic<int> seeksPending{0};
    std::atomic<int64_t> seekTarget{0};

    static std::shared_ptr<Lane> start()
    {
        auto lane = std::make_shared<Lane>();
        std::thread([lane] { lane->run(); }).detach();
        return lane;
    }
    void post(std::function<void()> job)
    {
        {
            std::lock_guard guard(lock);
            jobs.push_back(std::move(job));
        }
        wake.notify_one();
    }
    void retire()
    {
        {
            std::lock_guard guard(lock);
            retired = true;
        }
        wake.notify_one();
    }
    bool waitDone(std::chrono::milliseconds timeout)
    {
        std::unique_lock guard(lock);
        return finished.wait_for(guard, timeout, [this] { return done; });
    }

private:
    void run()
    {
        for (;;) {
            std::function<void()> job;
            {
                std::unique_lock guard(lock);
                wake.wait(guard, [this] { return retired || !jobs.empty(); });
                if (jobs.empty())
                    break;
                job = std::move(jobs.front());
                jobs.pop_front();
            }
            job();
        }
        {
            std::lock_guard guard(lock);
            done = true;
        }
        finished.notify_all();
    }
};

// How a lane's job answers the GstPlaybin that asked, on its thread: a lane may
// still run after its owner is gone.
struct GstPlaybin::Owner
{
    std::mutex lock;
    GstPlaybin *playbin = nullptr;

    template <typename F> void tell(F f)
    {
        std::lock_guard guard(lock);
        if (GstPlaybin *p = playbin)
            QMetaObject::invokeMethod(
                p, [p, f] { f(p); }, Qt::QueuedConnection);
    }
};

// Handed to the bus's sync handler: which pipeline the messages belong to, so
// that a message still in flight after a close is recognised as stale.
struct GstPlaybin::BusContext
{
    GstPlaybin *owner;
    uint64_t generation;
    std::shared_ptr<Lane> lane;

    // Runs on whatever thread posted the message; forwards to the owner's thread.
    // A dropped message is the handler's to free: each one holds its source
    // element, and through it the whole pipeline with its sockets.
    static GstBusSyncReply onSync(GstBus *, GstMessage *msg, gpointer data)
    {
        static_cast<BusContext *>(data)->handle(msg);
        gst_message_unref(msg);
        return GST_BUS_DROP;
    }

    void handle(GstMessage *msg) const
    {
        GstPlaybin *o = owner;
        const uint64_t gen = generation;
        switch (GST_MESSAGE_TYPE(msg)) {
        case GST_MESSAGE_EOS: {
            const uint64_t seeks = lane->seeksSettled.load();
            QMetaObject::invokeMethod(
                o, [o, gen, seeks] { o->deliverEnd(gen, seeks); }, Qt::QueuedConnection);
            break;
        }
        case GST_MESSAGE_ASYNC_DONE:
            QMetaObject::invokeMethod(
                o, [o, gen] { o->deliverPrerolled(gen); }, Qt::QueuedConnection);
            break;
        case GST_MESSAGE_STREAM_START:
            QMetaObject::invokeMethod(
                o, [o, gen] { o->deliverStreamStart(gen); }, Qt::QueuedConnection);
            break;
        case GST_MESSAGE_ERROR: {
            o->m_switchingSince = 0;
            const QString text = errorText(msg);
            const bool fromOutput =
                o->m_sink &&
                (GST_MESSAGE_SRC(msg) == GST_OBJECT(o->m_sink) ||
                 gst_object_has_as_ancestor(GST_MESSAGE_SRC(msg), GST_OBJECT(o->m_sink)));
            const bool fromNext = !fromOutput && o->isNextsError(msg);
            QMetaObject::invokeMethod(
                o,
                [o, gen, text, fromOutput, fromNext, uri = sourceUri(msg)] {
                    o->deliverError(gen, text, fromOutput, fromNext, uri);
                },
                Qt::QueuedConnection);
            break;
        }
        case GST_MESSAGE_STATE_CHANGED: {
            // The file taken next has been opened (its source has started).
            GstState newState = GST_STATE_VOID_PENDING;
            gst_message_parse_state_changed(msg, nullptr, &newState, nullptr);
            if (newState >= GST_STATE_PAUSED && GST_IS_ELEMENT(GST_MESSAGE_SRC(msg)) &&
                GST_OBJECT_FLAG_IS_SET(GST_MESSAGE_SRC(msg), GST_ELEMENT_FLAG_SOURCE))
                o->m_switchingSince = 0;
            break;
        }
        case GST_MESSAGE_WARNING: {
            GError *err = nullptr;
            gst_message_parse_warning(msg, &err, nullptr);
            qCWarning(lcAudio) << "GStreamer warning:" << takeError(err);
            break;
        }
        default:
            break;
        }
    }
};

GstPlaybin::GstPlaybin(QObject *parent) : QObject(parent), m_owner(std::make_shared<Owner>())
{
    m_owner->playbin = this;
    m_prerollTimer.setSingleShot(true);
    connect(&m_prerollTimer, &QTimer::timeout, this, [this] {
        if (m_opening)
            failOpening(
                QCoreApplication::translate(
                    "TMediaPlayer", "The file did not become ready to play within %1 seconds.")
                    .arg(kPrerollTimeoutMs / 1000));
    });
}

void GstPlaybin::warmUp()
{
    try {
        ensureInitialized();
    } catch (const EDawnlarkError &) {
        return;
    }
    // The file's own decoder is found only once it is opened.
    for (const char *name : {"coreelements", "typefindfunctions", "playback", "autodetect",
                             "pulseaudio", "audioconvert", "audioresample", "volume"}) {
        if (GstPlugin *plugin = gst_plugin_load_by_name(name))
            gst_object_unref(plugin);
    }
}

GstPlaybin::~GstPlaybin()
{
    {
        std::lock_guard guard(m_owner->lock);
        m_owner->playbin = nullptr;
    }
    // The last pipeline is given a moment to go down, so that it is not left
    // behind at the end of the program; a source stuck in a read is not waited for.
    const std::shared_ptr<Lane> last = m_lane;
    close();
    if (last)
        last->waitDone(std::chrono::milliseconds(2000));
}

void GstPlaybin::startLane()
{
    m_lane = Lane::start();
}

void GstPlaybin::onLane(void (*change)(GstElement *pipeline))
{
    m_lane->post([pipeline = m_pipeline, change] { change(pipeline); });
}

GstElement *GstPlaybin::build(const QString &path, const QString &next, GstElement **sinkOut,
                              GstElement **volumeOut)
{
    close();
    ensureInitialized();
    if (!next.isEmpty() && path != QLatin1String(TMediaPlayer::kAlarmTone))
        queueNext(next);

    GstElement *pipeline = nullptr;
    GstElement *volume = nullptr;
    GstElement *sink = nullptr;
    if (path == QLatin1String(TMediaPlayer::kAlarmTone)) {
        sink = makeAudioSink(m_role);
        pipeline = makeTonePipeline(sink, &volume);
    } else {
        const QByteArray native = encodePath(path);
        // The source opens the file in the state change on this thread: a named pipe
        // would block it until a writer comes, a device such as /dev/zero would feed
        // it for ever. A missing file is left to GStreamer, which names it.
        struct stat st;
        if (::stat(native.constData(), &st) == 0 && !S_ISREG(st.st_mode))
            throw EMCIDeviceError(
                QCoreApplication::translate("TMediaPlayer", "\"%1\" is not a regular file.")
                    .arg(path));
        GError *err = nullptr;
        gchar *made = gst_filename_to_uri(native.constData(), &err);
        if (!made)
            throw EMCIDeviceError(takeError(err));
        // Held by Qt from here, so that an output that cannot be made does not leak it.
        const QByteArray uri(made);
        g_free(made);
        {
            std::lock_guard lock(m_nextLock);
            m_currentUri = uri;
        }

        sink = makeAudioSink(m_role);
        pipeline = gst_element_factory_make("playbin", nullptr);
        if (!pipeline) {
            gst_object_unref(gst_object_ref_sink(sink));
            throw EMCIDeviceError(QCoreApplication::translate(
                "TMediaPlayer", "The GStreamer element playbin is not installed."));
        }
        gst_object_ref_sink(pipeline);
        g_object_set(pipeline, "uri", uri.constData(), "audio-sink", sink, "flags",
                     kPlayFlagAudio | kPlayFlagSoftVolume, nullptr);
        g_signal_connect(pipeline, "about-to-finish", G_CALLBACK(onAboutToFinish), this);
        volume = pipeline;
    }
    g_object_set(volume, "volume", m_volume, nullptr);
    *sinkOut = sink;
    *volumeOut = volume;
    return pipeline;
}

void GstPlaybin::open(const QString &path, const QString &next)
{
    GstElement *sink = nullptr;
    GstElement *volume = nullptr;
    GstElement *pipeline = build(path, next, &sink, &volume);
    GstBus *bus = gst_element_get_bus(pipeline);

    // Preroll synchronously, so that a file that cannot be played fails here.
    QString failure;
    const GstStateChangeReturn ret = gst_element_set_state(pipeline, GST_STATE_PAUSED);
    if (ret == GST_STATE_CHANGE_FAILURE) {
        GstMessage *msg = gst_bus_pop_filtered(bus, GST_MESSAGE_ERROR);
        failure = msg ? errorText(msg) : QString();
        if (msg)
            gst_message_unref(msg);
        if (failure.isEmpty())
            failure = QCoreApplication::translate("TMediaPlayer",
                                                  "The file could not be opened for playing.");
    } else if (ret == GST_STATE_CHANGE_ASYNC) {
        GstMessage *msg = nullptr;
        // A short file is drained, and the next one taken, while it prerolls: what
        // fails there is the next one's, answered once this one plays.
        for (;;) {
            msg = gst_bus_timed_pop_filtered(
                bus, kPrerollTimeoutMs * GST_MSECOND,
                GstMessageType(GST_MESSAGE_ERROR | GST_MESSAGE_ASYNC_DONE));
            if (!msg || GST_MESSAGE_TYPE(msg) != GST_MESSAGE_ERROR || !isNextsError(msg))
                break;
            const QString nextsFailure = errorText(msg);
            gst_message_unref(msg);
            msg = nullptr;
            // playbin then never finishes this one's preroll: it opens again alone.
            discardUnopened(pipeline, bus);
            open(path);
            const uint64_t gen = m_generation.load();
            QMetaObject::invokeMethod(
                this, [this, gen, nextsFailure] { deliverError(gen, nextsFailure, false, true); },
                Qt::QueuedConnection);
            return;
        }
        if (!msg)
            failure =
                QCoreApplication::translate(
                    "TMediaPlayer", "The file did not become ready to play within %1 seconds.")
                    .arg(kPrerollTimeoutMs / 1000);
        else if (GST_MESSAGE_TYPE(msg) == GST_MESSAGE_ERROR)
            failure = errorText(msg);
        if (msg)
            gst_message_unref(msg);
    }
    if (!failure.isEmpty()) {
        discardUnopened(pipeline, bus);
        throw EMCIDeviceError(failure);
    }

    m_pipeline = pipeline;
    m_sink = sink;
    m_volumeElement = volume;
    m_bus = bus;
    startLane();
    findOutput();
    listen();
}

void GstPlaybin::findOutput()
{
    m_intoNothing = qEnvironmentVariableIsEmpty("DAWNLARK_AUDIO_SINK") && outputIsFake(m_pipeline);
    m_serverVolume = false;
    if (qEnvironmentVariableIsEmpty("DAWNLARK_AUDIO_SINK")) {
        if (GstElement *server = outputVolume(m_pipeline)) {
            // playbin hands its volume to an output that has a stream volume by
            // itself; the tone's own volume element is swapped for it here. Its
            // prerolled buffer has had the gain already and gets it once more from
            // the server: quieter for a few ms, never louder, as gains are <= 1.
            if (m_volumeElement != m_pipeline) {
                g_object_set(server, "volume", m_volume, nullptr);
                g_object_set(m_volumeElement, "volume", 1.0, nullptr);
                m_volumeElement = server;
            }
            m_serverVolume = true;
        }
    }
}

void GstPlaybin::listen()
{
    auto *context = new BusContext{this, m_generation.load(), m_lane};
    gst_bus_set_sync_handler(m_bus, &BusContext::onSync, context,
                             [](gpointer p) { delete static_cast<BusContext *>(p); });
    // Whatever was posted before the handler took over (an error right after
    // preroll, say) must not be lost.
    while (GstMessage *msg = gst_bus_pop(m_bus)) {
        context->handle(msg);
        gst_message_unref(msg);
    }
}

void GstPlaybin::openAsync(const QString &path, const QString &next)
{
    GstElement *sink = nullptr;
    GstElement *volume = nullptr;
    m_pipeline = build(path, next, &sink, &volume);
    m_sink = sink;
    m_volumeElement = volume;
    m_bus = gst_element_get_bus(m_pipeline);
    m_path = path;
    m_opening = true;
    m_prerollTimer.start(kPrerollTimeoutMs);
    startLane();
    listen();
    // The source opens the file in this change, and its first reads may wait
    // behind another reader of the same file: on the lane. What fails there comes
    // on the bus as well, and is answered from there first.
    m_lane->post([pipeline = m_pipeline, owner = m_owner, gen = m_generation.load()] {
        const GstStateChangeReturn ret = gst_element_set_state(pipeline, GST_STATE_PAUSED);
        if (ret == GST_STATE_CHANGE_FAILURE)
            owner->tell([gen](GstPlaybin *o) { o->openRefused(gen); });
        else if (ret != GST_STATE_CHANGE_ASYNC)
            owner->tell([gen](GstPlaybin *o) { o->deliverPrerolled(gen); });
    });
}

void GstPlaybin::openRefused(uint64_t generation)
{
    if (m_pipeline && generation == m_generation && m_opening)
        failOpening(QCoreApplication::translate("TMediaPlayer",
                                                "The file could not be opened for playing."));
}

void GstPlaybin::deliverPrerolled(uint64_t generation)
{
    if (!m_pipeline || generation != m_generation || !m_opening)
        return;
    m_opening = false;
    m_prerollTimer.stop();
    findOutput();
    emit prerolled();
    if (!m_deferredNextFailure.isEmpty())
        emit nextFailed(std::exchange(m_deferredNextFailure, {}));
}

void GstPlaybin::failOpening(const QString &message)
{
    close();
    emit openFailed(message);
}

void GstPlaybin::close()
{
    {
        std::lock_guard lock(m_nextLock);
        m_nextUri.clear();
        m_takenUris.clear();
        m_takes = m_takesTold = m_takesAnswered = 0;
        m_lastTakenFailed = false;
        // A streaming thread waiting for an answer gives up before the pipeline
        // goes down, which needs it.
        if (m_pipeline)
            ++m_generation;
    }
    m_answered.notify_all();
    m_prerollTimer.stop();
    m_deferredNextFailure.clear();
    m_switchingSince = 0;
    if (!m_pipeline)
        return;
    g_signal_handlers_disconnect_by_func(m_pipeline, gpointer(onAboutToFinish), this);
    gst_bus_set_sync_handler(m_bus, nullptr, nullptr, nullptr);
    // Nothing may stay queued on the bus: a message keeps its element alive.
    gst_bus_set_flushing(m_bus, TRUE);
    gst_object_unref(m_bus);
    m_opening = false;
    // A source may sit in a read that takes its time (a slow file system), and
    // going down waits for it: on the lane, after what was asked of it before.
    m_lane->post([pipeline = m_pipeline] {
        gst_element_set_state(pipeline, GST_STATE_NULL);
        gst_object_unref(pipeline);
    });
    m_lane->retire();
    m_lane.reset();
    m_bus = nullptr;
    m_pipeline = nullptr;
    m_volumeElement = nullptr;
    m_sink = nullptr;
    m_intoNothing = false;
}

void GstPlaybin::abandon()
{
    m_opening = true;
    close();
}

bool GstPlaybin::play()
{
    if (!m_pipeline)
        return false;
    onLane([](GstElement *pipeline) {
        if (gst_element_set_state(pipeline, GST_STATE_PLAYING) == GST_STATE_CHANGE_FAILURE)
            qCWarning(lcAudio) << "the pipeline refused to play";
    });
    return true;
}

bool GstPlaybin::pause()
{
    if (!m_pipeline)
        return false;
    onLane([](GstElement *pipeline) {
        if (gst_element_set_state(pipeline, GST_STATE_PAUSED) == GST_STATE_CHANGE_FAILURE)
            qCWarning(lcAudio) << "the pipeline refused to pause";
    });
    return true;
}

bool GstPlaybin::seek(int64_t ms)
{
    if (!m_pipeline)
        return false;
    m_lane->seekTarget = ms;
    ++m_lane->seeksPending;
    m_lane->post([pipeline = m_pipeline, lane = m_lane.get(), ms] {
        gst_element_set_state(pipeline, GST_STATE_PAUSED);
        if (!gst_element_seek_simple(pipeline, GST_FORMAT_TIME,
                                     GstSeekFlags(GST_SEEK_FLAG_FLUSH | GST_SEEK_FLAG_ACCURATE),
                                     ms * GST_MSECOND))
            qCWarning(lcAudio) << "the pipeline refused to move to" << ms << "ms";
        // An end reached before this point belongs to the old position.
        ++lane->seeksSettled;
        // Wait on the element, not the bus: the bus may still hold the ASYNC_DONE
        // of the pause, after which a position query would fail.
        gst_element_get_state(pipeline, nullptr, nullptr, kSettleTimeout);
        --lane->seeksPending;
    });
    return true;
}

bool GstPlaybin::queryMayWait() const
{
    // Every query of playbin takes the lock that its first PAUSED, and its switch to
    // the file taken next, hold while the source opens its file. The later changes
    // (play, pause, seeks) do not open files: they hold it for no time.
    const int64_t since = m_switchingSince.load();
    // A switch whose source never says it has started is not waited on for ever.
    const bool switching = since != 0 && steadyMs() - since < kSwitchWaitMs;
    return !m_pipeline || m_opening || switching;
}

int64_t GstPlaybin::positionMs() const
{
    if (m_lane && m_lane->seeksPending.load() > 0)
        return m_lane->seekTarget.load();
    gint64 ns = 0;
    if (queryMayWait() || !gst_element_query_position(m_pipeline, GST_FORMAT_TIME, &ns) || ns < 0)
        return -1;
    return ns / GST_MSECOND;
}

int64_t GstPlaybin::durationMs() const
{
    gint64 ns = 0;
    if (queryMayWait() || !gst_element_query_duration(m_pipeline, GST_FORMAT_TIME, &ns) || ns < 0)
        return -1;
    return ns / GST_MSECOND;
}

void GstPlaybin::setVolume(double volume)
{
    if (volume == m_volume)
        return;
    m_volume = volume;
    if (!m_volumeElement)
        return;
    g_object_set(m_volumeElement, "volume", volume, nullptr);
    // The server's volume acts on everything it has yet to mix, the buffered sound too.
    if (m_serverVolume)
        return;
    // A prerolled buffer has already passed the volume element and would be the
    // first thing heard (a blip of sound after a mute, say): decode it again.
    m_lane->post([pipeline = m_pipeline, lane = m_lane.get()] {
        GstState state = GST_STATE_VOID_PENDING;
        GstState pending = GST_STATE_VOID_PENDING;
        gst_element_get_state(pipeline, &state, &pending, 0);
        const GstState target = pending != GST_STATE_VOID_PENDING ? pending : state;
        gint64 ns = 0;
        if (target == GST_STATE_PAUSED &&
            gst_element_query_position(pipeline, GST_FORMAT_TIME, &ns) && ns >= 0) {
            gst_element_seek_simple(pipeline, GST_FORMAT_TIME,
                                    GstSeekFlags(GST_SEEK_FLAG_FLUSH | GST_SEEK_FLAG_ACCURATE), ns);
            ++lane->seeksSettled;
            gst_element_get_state(pipeline, nullptr, nullptr, kSettleTimeout);
        }
    });
}

void GstPlaybin::deliverEnd(uint64_t generation, uint64_t seekCount)
{
    if (m_pipeline && generation == m_generation && seekCount == m_lane->seeksSettled &&
        m_lane->seeksPending == 0)
        emit endOfStream();
}

void GstPlaybin::deliverError(uint64_t generation, const QString &message, bool fromOutput,
                              bool fromNext, const QByteArray &uri)
{
    if (!m_pipeline || generation != m_generation)
        return;
    if (fromNext && m_opening) {
        // playbin then never finishes this one's preroll: it opens again alone.
        const QString path = m_path;
        try {
            openAsync(path, {});
        } catch (const EMCIDeviceError &e) {
            emit openFailed(e.message());
            return;
        }
        m_deferredNextFailure = message;
        return;
    }
    if (fromNext) {
        {
            std::lock_guard lock(m_nextLock);
            // The files taken before it have been read to their end: only the last
            // can fail, once. A failure comes in more than one message.
            if (m_takenUris.empty() || m_lastTakenFailed ||
                (!uri.isEmpty() && m_takenUris.back() != uri))
                return;
            m_lastTakenFailed = true;
            m_takenUris.pop_back();
        }
        emit nextFailed(message);
        return;
    }
    if (m_opening) {
        failOpening(message);
        return;
    }
    if (fromOutput)
        emit outputFailed(message);
    else
        emit failed(message);
}

bool GstPlaybin::queueNext(const QString &path)
{
    QByteArray uri;
    if (!path.isEmpty()) {
        GError *err = nullptr;
        gchar *made = gst_filename_to_uri(encodePath(path).constData(), &err);
        if (!made) {
            qCWarning(lcAudio) << "cannot queue" << path << ":" << takeError(err);
            return false;
        }
        uri = made;
        g_free(made);
    }
    std::lock_guard lock(m_nextLock);
    // Queued as what follows the file before the take: the answer to the take follows.
    if (m_takesTold != m_takes)
        return false;
    m_nextUri = uri;
    return true;
}

void GstPlaybin::onAboutToFinish(GstElement *playbin, void *self)
{
    auto *o = static_cast<GstPlaybin *>(self);
    std::unique_lock lock(o->m_nextLock);
    const uint64_t generation = o->m_generation.load();
    // A file taken a moment ago was read to its end at once: what follows it is
    // being chosen on the Qt side.
    o->m_answered.wait_for(lock, std::chrono::milliseconds(kAnswerWaitMs), [o, generation] {
        return o->m_generation.load() != generation || o->m_takesAnswered == o->m_takes;
    });
    if (o->m_generation.load() != generation || o->m_nextUri.isEmpty())
        return; // the stream ends
    g_object_set(playbin, "uri", o->m_nextUri.constData(), nullptr);
    o->m_switchingSince = steadyMs(); // playbin opens it once this returns
    o->m_takenUris.push_back(std::exchange(o->m_nextUri, {}));
    o->m_lastTakenFailed = false;
    ++o->m_takes;
    QMetaObject::invokeMethod(
        o, [o, generation] { o->deliverTaken(generation); }, Qt::QueuedConnection);
}

void GstPlaybin::deliverTaken(uint64_t generation)
{
    if (!m_pipeline || generation != m_generation)
        return;
    {
        std::lock_guard lock(m_nextLock);
        ++m_takesTold;
    }
    emit nextTaken();
    {
        std::lock_guard lock(m_nextLock);
        m_takesAnswered = m_takesTold;
    }
    m_answered.notify_all();
}

void GstPlaybin::deliverStreamStart(uint64_t generation)
{
    // The stream that opens starts before it has prerolled: only a later one joins.
    if (!m_pipeline || generation != m_generation || m_opening)
        return;
    {
        std::lock_guard lock(m_nextLock);
        if (m_takenUris.empty())
            return;
        m_currentUri = m_takenUris.front();
        m_takenUris.pop_front();
    }
    emit nextStarted();
}

bool GstPlaybin::isNextsError(GstMessage *msg)
{
    // Each failure of a source comes in more than one message, the later ones after
    // the first has been answered: all of them are the next file's.
    const QByteArray uri = sourceUri(msg);
    std::lock_guard lock(m_nextLock);
    return !uri.isEmpty() && uri != m_currentUri;
}
