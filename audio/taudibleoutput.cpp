#include "audio/taudibleoutput.h"

#include "common/logging.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>
#include <QTimer>
#include <functional>
#include <pulse/glib-mainloop.h>
#include <pulse/pulseaudio.h>
#include <unistd.h>
#include <vector>

namespace {

using Change = TAudibleOutput::Change;

// A volume the server gives back may differ from the one set by a rounding step
// (PipeWire keeps floats); a user's change is larger than that.
constexpr uint32_t kVolumeSlack = 64;

// The answers in flight on one context. Each callback is freed once answered, and
// whatever is still in flight goes with this object (after its context is gone).
class Calls
{
public:
    // `item` is the answer's info struct, null at the end of the answer.
    using Answer = std::function<void(const void *item, bool end)>;
    std::function<void()> onIdle;

    struct Box
    {
        Calls *calls;
        Answer answer;
    };

    template <typename Start> void call(Start start, Answer answer)
    {
        m_live.push_back(std::make_unique<Box>(Box{this, std::move(answer)}));
        Box *box = m_live.back().get();
        pa_operation *op = start(static_cast<void *>(box));
        if (!op) {
            end(box);
            return;
        }
        pa_operation_unref(op);
    }
    bool idle() const { return m_live.empty(); }

    static void end(Box *box)
    {
        box->answer(nullptr, true);
        Calls *calls = box->calls;
        std::erase_if(calls->m_live, [box](const auto &b) { return b.get() == box; });
        if (calls->m_live.empty() && calls->onIdle)
            calls->onIdle();
    }

    template <typename T> static void listAnswer(pa_context *, const T *item, int eol, void *u)
    {
        auto *box = static_cast<Box *>(u);
        if (eol == 0 && item)
            box->answer(item, false);
        else
            end(box);
    }
    static void serverAnswer(pa_context *, const pa_server_info *item, void *u)
    {
        auto *box = static_cast<Box *>(u);
        if (item)
            box->answer(item, false);
        end(box);
    }
    static void successAnswer(pa_context *, int success, void *u)
    {
        auto *box = static_cast<Box *>(u);
        if (success)
            box->answer(&success, false);
        end(box);
    }

private:
    std::vector<std::unique_ptr<Box>> m_live;
};

QList<uint32_t> toList(const pa_cvolume &v)
{
    QList<uint32_t> out;
    for (uint8_t c = 0; c < v.channels; ++c)
        out << v.values[c];
    return out;
}

pa_cvolume toVolume(const QList<uint32_t> &list)
{
    pa_cvolume v;
    pa_cvolume_init(&v);
    v.channels = uint8_t(std::min<qsizetype>(list.size(), PA_CHANNELS_MAX));
    for (uint8_t c = 0; c < v.channels; ++c)
        v.values[c] = list[c];
    return v;
}

bool sameVolume(const pa_cvolume &v, const QList<uint32_t> &list)
{
    if (v.channels != list.size())
        return false;
    for (uint8_t c = 0; c < v.channels; ++c) {
        const uint32_t a = v.values[c], b = list[c];
        if ((a > b ? a - b : b - a) > kVolumeSlack)
            return false;
    }
    return true;
}

int percent(uint32_t volume)
{
    return int((uint64_t(volume) * 100 + PA_VOLUME_NORM / 2) / PA_VOLUME_NORM);
}

int percent(const QList<uint32_t> &volume)
{
    uint32_t top = 0;
    for (uint32_t v : volume)
        top = std::max(top, v);
    return percent(top);
}

bool ofThisProcess(const pa_proplist *props)
{
    const char *pid = pa_proplist_gets(props, PA_PROP_APPLICATION_PROCESS_ID);
    return pid && QByteArray(pid) == QByteArray::number(qint64(getpid()));
}

void ignoreSuccess(pa_context *, int, void *) {}

// Puts back what the alarm changed on `sink`, unless the user changed it since.
void putBackSink(pa_context *ctx, Calls &calls, const Change &c, const pa_sink_info &sink)
{
    if (sink.mute || !sameVolume(sink.volume, c.alarmVolume)) {
        qCInfo(lcAudio).noquote() << "alarm: sound output" << c.sink
                                  << "was changed during the alarm; it stays as the user left it";
        return;
    }
    const uint32_t index = sink.index;
    if (c.raised) {
        const pa_cvolume v = toVolume(c.volume);
        calls.call(
            [&](void *u) {
                return pa_context_set_sink_volume_by_index(ctx, index, &v, Calls::successAnswer, u);
            },
            [](const void *, bool) {});
    }
    if (c.unmuted)
        calls.call(
            [&](void *u) {
                return pa_context_set_sink_mute_by_index(ctx, index, 1, Calls::successAnswer, u);
            },
            [](const void *, bool) {});
    if (c.resumed)
        calls.call(
            [&](void *u) {
                return pa_context_suspend_sink_by_index(ctx, index, 1, Calls::successAnswer, u);
            },
            [](const void *, bool) {});
    qCInfo(lcAudio).noquote() << QStringLiteral("alarm: sound output %1 put back as it was: %2, "
                                                "%3 %%4")
                                     .arg(c.sink,
                                          c.muted ? QStringLiteral("muted") : QStringLiteral("on"))
                                     .arg(percent(c.volume))
                                     .arg(c.resumed ? QStringLiteral(", suspended") : QString());
}

void putBack(pa_context *ctx, Calls &calls, const QList<Change> &changes)
{
    for (const Change &c : changes) {
        const QByteArray name = c.sink.toUtf8();
        auto found = std::make_shared<bool>(false);
        calls.call(
            [&](void *u) {
                return pa_context_get_sink_info_by_name(ctx, name.constData(),
                                                        Calls::listAnswer<pa_sink_info>, u);
            },
            [ctx, &calls, c, found](const void *item, bool end) {
                if (!end) {
                    *found = true;
                    putBackSink(ctx, calls, c, *static_cast<const pa_sink_info *>(item));
                } else if (!*found) {
                    qCInfo(lcAudio)
                        << "alarm: sound output" << c.sink << "is gone; nothing to put back";
                }
            });
    }
}

pa_proplist *clientProperties()
{
    pa_proplist *props = pa_proplist_new();
    pa_proplist_sets(props, PA_PROP_APPLICATION_NAME, "Dawnlark Player");
    pa_proplist_sets(props, PA_PROP_APPLICATION_ID, "org.dawnlark.Player");
    return props;
}

} // namespace

struct TAudibleOutput::Private
{
    TAudibleOutput *q;
    pa_glib_mainloop *loop = nullptr;
    pa_context *ctx = nullptr;
    Calls calls;
    std::unique_ptr<Calls> restoreCalls; // the put-back in flight
    bool ready = false;
    bool engaged = false;
    bool restoreWhenReady = false;
    bool scanWhenRestored = false;
    int floor = 0;
    QSet<uint32_t> checked; // sinks looked at since the last engage()
    QList<Change> changes;
    QList<Change> restoring; // being put back now

    explicit Private(TAudibleOutput *owner) : q(owner)
    {
        calls.onIdle = [this] { emit q->settled(); };
    }

    bool connect();
    void disconnect();
    void onState();
    void scan();
    void check(uint32_t sinkIndex);
    void checkNamed(const QByteArray &name);
    void makeAudible(const pa_sink_info &sink);
    void confirmResumed(uint32_t sinkIndex, const QString &name);
    void startRestore();
    Change *changeOf(const QString &sink)
    {
        for (Change &c : changes)
            if (c.sink == sink)
                return &c;
        return nullptr;
    }
    // The change kept for `sink`, made on the first from what the user had.
    Change &changeFor(const QString &name, const pa_sink_info &sink)
    {
        if (Change *c = changeOf(name))
            return *c;
        Change fresh;
        fresh.sink = name;
        fresh.muted = sink.mute;
        fresh.volume = toList(sink.volume);
        fresh.alarmVolume = fresh.volume;
        changes << fresh;
        return changes.last();
    }
};

TAudibleOutput::TAudibleOutput(QObject *parent) : QObject(parent), d(new Private(this)) {}

TAudibleOutput::~TAudibleOutput()
{
    d->disconnect();
    restoreNow();
    if (d->loop)
        pa_glib_mainloop_free(d->loop);
}

bool TAudibleOutput::Private::connect()
{
    if (ctx) {
        const pa_context_state_t s = pa_context_get_state(ctx);
        if (s != PA_CONTEXT_FAILED && s != PA_CONTEXT_TERMINATED)
            return true;
        disconnect();
    }
    QAbstractEventDispatcher *dispatcher = QAbstractEventDispatcher::instance();
    if (!dispatcher || !dispatcher->inherits("QEventDispatcherGlib")) {
        qCWarning(lcAudio) << "alarm: Qt runs no GLib loop; the sound output is left as it is";
        return false;
    }
    if (!loop)
        loop = pa_glib_mainloop_new(nullptr);
    pa_proplist *props = clientProperties();
    ctx = pa_context_new_with_proplist(pa_glib_mainloop_get_api(loop), "Dawnlark Player", props);
    pa_proplist_free(props);
    if (!ctx)
        return false;
    pa_context_set_state_callback(
        ctx, [](pa_context *, void *u) { static_cast<Private *>(u)->onState(); }, this);
    if (pa_context_connect(ctx, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0) {
        qCInfo(lcAudio) << "alarm: no sound server answers; the sound output is left as it is:"
                        << pa_strerror(pa_context_errno(ctx));
        disconnect();
        return false;
    }
    return true;
}

void TAudibleOutput::Private::disconnect()
{
    if (!ctx)
        return;
    pa_context_set_state_callback(ctx, nullptr, nullptr);
    pa_context_set_subscribe_callback(ctx, nullptr, nullptr);
    pa_context_disconnect(ctx);
    pa_context_unref(ctx);
    ctx = nullptr;
    ready = false;
    // Nothing in flight will be answered now.
    calls = Calls();
    calls.onIdle = [this] { emit q->settled(); };
    if (restoreCalls) {
        restoreCalls.reset();
        changes = restoring + changes;
        restoring.clear();
        restoreWhenReady = true;
    }
}

void TAudibleOutput::Private::onState()
{
    switch (pa_context_get_state(ctx)) {
    case PA_CONTEXT_READY:
        ready = true;
        pa_context_set_subscribe_callback(
            ctx,
            [](pa_context *, pa_subscription_event_type_t type, uint32_t index, void *u) {
                auto *self = static_cast<Private *>(u);
                const auto what = type & PA_SUBSCRIPTION_EVENT_TYPE_MASK;
                if (!self->engaged || what == PA_SUBSCRIPTION_EVENT_REMOVE)
                    return;
                // A stream of ours has appeared or moved: its sink is the alarm's.
                self->calls.call(
                    [&](void *box) {
                        return pa_context_get_sink_input_info(
                            self->ctx, index, Calls::listAnswer<pa_sink_input_info>, box);
                    },
                    [self](const void *item, bool end) {
                        const auto *input = static_cast<const pa_sink_input_info *>(item);
                        if (!end && ofThisProcess(input->proplist))
                            self->check(input->sink);
                    });
            },
            this);
        pa_operation_unref(
            pa_context_subscribe(ctx, PA_SUBSCRIPTION_MASK_SINK_INPUT, ignoreSuccess, nullptr));
        if (restoreWhenReady)
            startRestore();
        if (engaged)
            scan();
        break;
    case PA_CONTEXT_FAILED:
    case PA_CONTEXT_TERMINATED:
        qCInfo(lcAudio) << "alarm: no sound server answers; the sound output is left as it is:"
                        << pa_strerror(pa_context_errno(ctx));
        ready = false;
        // Freed from the loop, not from inside its own callback.
        QTimer::singleShot(0, q, [this] {
            if (ctx && !PA_CONTEXT_IS_GOOD(pa_context_get_state(ctx)))
                disconnect();
            emit q->settled();
        });
        break;
    default:
        break;
    }
}

void TAudibleOutput::Private::scan()
{
    if (restoreCalls) {
        // The last alarm's put-back first, or it would undo this one.
        scanWhenRestored = true;
        return;
    }
    auto found = std::make_shared<bool>(false);
    calls.call(
        [&](void *u) {
            return pa_context_get_sink_input_info_list(ctx, Calls::listAnswer<pa_sink_input_info>,
                                                       u);
        },
        [this, found](const void *item, bool end) {
            if (!end) {
                const auto *input = static_cast<const pa_sink_input_info *>(item);
                if (ofThisProcess(input->proplist)) {
                    *found = true;
                    check(input->sink);
                }
                return;
            }
            if (*found)
                return;
            // Nothing of ours plays yet: it will play on the default sink, unless the
            // server routes it elsewhere, which the stream's appearance tells.
            calls.call(
                [&](void *u) { return pa_context_get_server_info(ctx, Calls::serverAnswer, u); },
                [this](const void *info, bool last) {
                    const auto *server = static_cast<const pa_server_info *>(info);
                    if (!last && server->default_sink_name)
                        checkNamed(server->default_sink_name);
                });
        });
}

void TAudibleOutput::Private::check(uint32_t sinkIndex)
{
    if (checked.contains(sinkIndex))
        return;
    checked.insert(sinkIndex);
    calls.call(
        [&](void *u) {
            return pa_context_get_sink_info_by_index(ctx, sinkIndex,
                                                     Calls::listAnswer<pa_sink_info>, u);
        },
        [this](const void *item, bool end) {
            if (!end)
                makeAudible(*static_cast<const pa_sink_info *>(item));
        });
}

void TAudibleOutput::Private::checkNamed(const QByteArray &name)
{
    calls.call(
        [&](void *u) {
            return pa_context_get_sink_info_by_name(ctx, name.constData(),
                                                    Calls::listAnswer<pa_sink_info>, u);
        },
        [this](const void *item, bool end) {
            if (end)
                return;
            const auto &sink = *static_cast<const pa_sink_info *>(item);
            if (checked.contains(sink.index))
                return;
            checked.insert(sink.index);
            makeAudible(sink);
        });
}

void TAudibleOutput::Private::makeAudible(const pa_sink_info &sink)
{
    if (!engaged)
        return;
    const QString name = QString::fromUtf8(sink.name);
    const uint32_t index = sink.index;
    const pa_volume_t floorVolume = pa_volume_t(uint64_t(PA_VOLUME_NORM) * uint64_t(floor) / 100);
    pa_cvolume volume = sink.volume;
    const bool unmute = sink.mute;
    const bool raise = pa_cvolume_max(&volume) < floorVolume;
    const bool suspended = sink.state == PA_SINK_SUSPENDED;
    if (!unmute && !raise && !suspended) {
        qCInfo(lcAudio).noquote() << "alarm: sound output" << name << "is on at"
                                  << percent(toList(sink.volume)) << "%; nothing to change";
        return;
    }
    if (raise)
        pa_cvolume_scale(&volume, floorVolume);
    if (unmute)
        calls.call(
            [&](void *u) {
                return pa_context_set_sink_mute_by_index(ctx, index, 0, Calls::successAnswer, u);
            },
            [](const void *, bool) {});
    if (raise)
        calls.call(
            [&](void *u) {
                return pa_context_set_sink_volume_by_index(ctx, index, &volume,
                                                           Calls::successAnswer, u);
            },
            [](const void *, bool) {});
    if (suspended)
        calls.call(
            [&](void *u) {
                return pa_context_suspend_sink_by_index(ctx, index, 0, Calls::successAnswer, u);
            },
            [this, index, name](const void *, bool end) {
                if (end)
                    confirmResumed(index, name);
            });

    Change *c = &changeFor(name, sink);
    c->unmuted = c->unmuted || unmute;
    c->raised = c->raised || raise;
    c->alarmVolume = toList(volume);
    if (unmute)
        qCInfo(lcAudio).noquote() << "alarm: sound output" << name << "was muted; unmuted";
    if (raise)
        qCInfo(lcAudio).noquote() << "alarm: sound output" << name << "was at"
                                  << percent(toList(sink.volume)) << "%; raised to" << floor << "%";
    if (unmute || raise)
        emit q->noteChanged(q->note());
}

void TAudibleOutput::Private::confirmResumed(uint32_t sinkIndex, const QString &name)
{
    // A sink that the server suspends while idle stays suspended until a stream
    // plays on it, whatever we ask: only one that resumes now was suspended for
    // good, and only that one is suspended again at the end.
    calls.call(
        [&](void *u) {
            return pa_context_get_sink_info_by_index(ctx, sinkIndex,
                                                     Calls::listAnswer<pa_sink_info>, u);
        },
        [this, name](const void *item, bool end) {
            if (end)
                return;
            const auto &sink = *static_cast<const pa_sink_info *>(item);
            if (sink.state == PA_SINK_SUSPENDED) {
                qCInfo(lcAudio).noquote() << "alarm: sound output" << name
                                          << "sleeps while idle; it wakes for the alarm's stream";
                return;
            }
            changeFor(name, sink).resumed = true;
            qCInfo(lcAudio).noquote() << "alarm: sound output" << name << "was suspended; resumed";
            emit q->noteChanged(q->note());
        });
}

void TAudibleOutput::engage(int floorPercent)
{
    d->floor = std::clamp(floorPercent, 0, 100);
    if (d->floor == 0) {
        qCInfo(lcAudio) << "alarm: output floor 0; the sound output is left as it is";
        return;
    }
    d->engaged = true;
    d->checked.clear();
    if (!d->connect())
        QTimer::singleShot(0, this, [this] { emit settled(); });
    else if (d->ready)
        d->scan();
}

void TAudibleOutput::restore()
{
    d->engaged = false;
    d->checked.clear();
    if (d->changes.isEmpty())
        return;
    d->restoreWhenReady = true;
    if (d->connect() && d->ready)
        d->startRestore();
}

void TAudibleOutput::Private::startRestore()
{
    restoreWhenReady = false;
    if (changes.isEmpty() || restoreCalls)
        return;
    restoring = std::exchange(changes, {});
    restoreCalls = std::make_unique<Calls>();
    restoreCalls->onIdle = [this] {
        // Freed from the loop, not from inside its own answer.
        QTimer::singleShot(0, q, [this] {
            restoreCalls.reset();
            restoring.clear();
            emit q->noteChanged(q->note());
            if (std::exchange(scanWhenRestored, false) && engaged && ready)
                scan();
            emit q->settled();
        });
    };
    putBack(ctx, *restoreCalls, restoring);
}

void TAudibleOutput::restoreNow()
{
    d->engaged = false;
    QList<Change> pending = d->restoring + d->changes;
    if (pending.isEmpty())
        return;
    // A put-back on its way on the GLib loop may not have reached the server: it is
    // made again here, and one that has arrived reads as the user's own change.
    d->disconnect();
    d->changes.clear();
    d->restoring.clear();
    d->restoreWhenReady = false;

    pa_mainloop *loop = pa_mainloop_new();
    pa_proplist *props = clientProperties();
    pa_context *ctx =
        pa_context_new_with_proplist(pa_mainloop_get_api(loop), "Dawnlark Player", props);
    pa_proplist_free(props);
    const QDeadlineTimer deadline(kRestoreWaitMs);
    const auto spin = [&](const std::function<bool()> &done) {
        while (!done()) {
            const qint64 left = deadline.remainingTime();
            if (left <= 0 || pa_mainloop_prepare(loop, int(left * 1000)) < 0 ||
                pa_mainloop_poll(loop) < 0 || pa_mainloop_dispatch(loop) < 0)
                return false;
        }
        return true;
    };
    {
        Calls calls;
        if (ctx && pa_context_connect(ctx, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) >= 0 &&
            spin([&] {
                const pa_context_state_t s = pa_context_get_state(ctx);
                return s == PA_CONTEXT_READY || !PA_CONTEXT_IS_GOOD(s);
            }) &&
            pa_context_get_state(ctx) == PA_CONTEXT_READY) {
            putBack(ctx, calls, pending);
            if (!spin([&] { return calls.idle(); }))
                qCWarning(lcAudio) << "alarm: the sound server did not answer in time; the sound "
                                      "output may stay as the alarm left it";
        } else {
            qCWarning(lcAudio) << "alarm: no sound server answers; the sound output stays as the "
                                  "alarm left it";
        }
        if (ctx) {
            pa_context_disconnect(ctx);
            pa_context_unref(ctx);
        }
    }
    pa_mainloop_free(loop);
}

QString TAudibleOutput::state() const
{
    QJsonArray list;
    for (const Change &c : d->restoring + d->changes) {
        QJsonArray volume, alarmVolume;
        for (uint32_t v : c.volume)
            volume << qint64(v);
        for (uint32_t v : c.alarmVolume)
            alarmVolume << qint64(v);
        list << QJsonObject{{QStringLiteral("sink"), c.sink},
                            {QStringLiteral("muted"), c.muted},
                            {QStringLiteral("volume"), volume},
                            {QStringLiteral("unmuted"), c.unmuted},
                            {QStringLiteral("raised"), c.raised},
                            {QStringLiteral("resumed"), c.resumed},
                            {QStringLiteral("alarm-volume"), alarmVolume}};
    }
    return list.isEmpty() ? QString()
                          : QString::fromUtf8(QJsonDocument(list).toJson(QJsonDocument::Compact));
}

void TAudibleOutput::forget()
{
    d->disconnect();
    d->changes.clear();
    d->restoring.clear();
    d->restoreWhenReady = false;
    d->engaged = false;
}

void TAudibleOutput::inherit(const QString &state)
{
    const auto volumeOf = [](const QJsonValue &value) {
        QList<uint32_t> out;
        for (const QJsonValue &v : value.toArray()) {
            const qint64 n = v.toInteger(-1);
            if (n < 0 || n > qint64(PA_VOLUME_MAX))
                return QList<uint32_t>();
            out << uint32_t(n);
        }
        return out.size() <= PA_CHANNELS_MAX ? out : QList<uint32_t>();
    };
    for (const QJsonValue &item : QJsonDocument::fromJson(state.toUtf8()).array()) {
        const QJsonObject o = item.toObject();
        Change c;
        c.sink = o.value(QStringLiteral("sink")).toString();
        c.muted = o.value(QStringLiteral("muted")).toBool();
        c.volume = volumeOf(o.value(QStringLiteral("volume")));
        c.unmuted = o.value(QStringLiteral("unmuted")).toBool();
        c.raised = o.value(QStringLiteral("raised")).toBool();
        c.resumed = o.value(QStringLiteral("resumed")).toBool();
        c.alarmVolume = volumeOf(o.value(QStringLiteral("alarm-volume")));
        // One that cannot be put back right is left alone.
        if (c.sink.isEmpty() || c.volume.isEmpty() || c.alarmVolume.size() != c.volume.size() ||
            d->changeOf(c.sink))
            continue;
        d->changes << c;
    }
    if (!d->changes.isEmpty())
        emit noteChanged(note());
}

QList<TAudibleOutput::Change> TAudibleOutput::changes() const
{
    return d->restoring + d->changes;
}

QString TAudibleOutput::note() const
{
    QStringList lines;
    bool unmuted = false, resumed = false;
    const Change *raised = nullptr;
    for (const Change &c : d->changes) {
        unmuted = unmuted || c.unmuted;
        resumed = resumed || c.resumed;
        if (c.raised && !raised)
            raised = &c;
    }
    if (unmuted)
        lines << tr("The sound was muted; it is on for the alarm.");
    if (raised)
        lines << tr("The sound was at %1 %; it is at %2 % for the alarm.")
                     .arg(percent(raised->volume))
                     .arg(percent(raised->alarmVolume));
    if (resumed)
        lines << tr("The sound output was suspended; it is on for the alarm.");
    return lines.join(QLatin1Char('\n'));
}
