#include "player/tmprisservice.h"

#include "actions/tscheduledactions.h"
#include "audio/tmediaplayer.h"
#include "common/errors.h"
#include "common/guard.h"
#include "common/logging.h"
#include "common/pathcodec.h"
#include "common/volumescale.h"
#include "player/commandline.h"
#include "player/metadatachange.h"
#include "player/mprisobject.h"
#include "player/tform_main.h"
#include "playlist/tform_list.h"
#include "session/shownname.h"
#include "session/tagreader.h"
#include "session/tlistbox.h"
#include "session/tplaybackcore.h"
#include "session/tplaylist.h"
#include "session/tsession.h"
#include "skin/tskinslider.h"

#include <QAction>
#include <QCoreApplication>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDeadlineTimer>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPointer>
#include <QThread>
#include <QThreadPool>
#include <QTimer>
#include <QUrl>
#include <algorithm>
#include <cmath>

namespace {
const QString kPlayerInterface = QStringLiteral("org.mpris.MediaPlayer2.Player");
const QString kHandOverInterface = QStringLiteral("org.dawnlark.Player1");
// A later start waits this long for the running player before it runs on its own.
constexpr int kHandOverTimeoutMs = 3000;
// A player that gave way lets the name go within this; then the start runs alone.
constexpr int kNameFreeTimeoutMs = 10000;

bool withoutDisplay()
{
    return QGuiApplication::platformName() == QLatin1String("offscreen");
}

QString fileUrl(const QString &path)
{
    return QStringLiteral("file://") + QString::fromLatin1(encodePath(path).toPercentEncoding("/"));
}
} // namespace

TMprisService::TMprisService(const QDBusConnection &bus, QObject *parent)
    : QObject(parent), m_bus(bus), m_object(new TMprisObject(this))
{
    qDBusRegisterMetaType<QList<QByteArray>>();
}

TMprisService::~TMprisService()
{
    if (m_ownsName) {
        m_bus.unregisterObject(QLatin1String(kObjectPath));
        m_bus.interface()->unregisterService(QLatin1String(kServiceName));
    }
}

TMprisService::Start TMprisService::claim(bool alarm, const QStringList &paths)
{
    if (!m_bus.isConnected())
        return Start::Alone;
    const QString path = QLatin1String(kObjectPath);
    if (!m_bus.registerVirtualObject(path, m_object)) {
        qCWarning(lcPlayer) << "cannot put the player on the session bus:"
                            << m_bus.lastError().message();
        return Start::Alone;
    }
    if (registerName())
        return Start::First;
    // The alarm of a player with no display goes on here; alone when that player
    // kept its name, as it no longer plays.
    if (!withoutDisplay() && takeOver()) {
        if (m_ownsName)
            return Start::First;
        m_bus.unregisterObject(path);
        return Start::Alone;
    }
    m_bus.unregisterObject(path);

    QList<QByteArray> encoded;
    for (const QString &p : paths)
        encoded << encodePath(p);
    QDBusMessage call = QDBusMessage::createMethodCall(
        QLatin1String(kServiceName), path, kHandOverInterface, QStringLiteral("HandOver"));
    call << QVariant::fromValue(encoded) << alarm;
    const QDBusMessage answer = m_bus.call(call, QDBus::Block, kHandOverTimeoutMs);
    if (answer.type() == QDBusMessage::ReplyMessage)
        return Start::HandedOver;
    // An alarm must sound, and a start must show a player: on its own, then.
    qCWarning(lcPlayer) << "the running player did not take the command line:"
                        << answer.errorMessage();
    return Start::Alone;
}

bool TMprisService::registerName()
{
    const QDBusReply<QDBusConnectionInterface::RegisterServiceReply> reply =
        m_bus.interface()->registerService(QLatin1String(kServiceName),
                                           QDBusConnectionInterface::DontQueueService,
                                           QDBusConnectionInterface::DontAllowReplacement);
    m_ownsName = reply.isValid() && reply.value() == QDBusConnectionInterface::ServiceRegistered;
    return m_ownsName;
}

bool TMprisService::takeOver()
{
    QDBusMessage call =
        QDBusMessage::createMethodCall(QLatin1String(kServiceName), QLatin1String(kObjectPath),
                                       kHandOverInterface, QStringLiteral("TakeOver"));
    const QDBusMessage answer = m_bus.call(call, QDBus::Block, kHandOverTimeoutMs);
    if (answer.type() != QDBusMessage::ReplyMessage || answer.arguments().isEmpty())
        return false; // it has a display, or predates taking over
    const QVariant state = answer.arguments().constFirst();
    m_takenOver = TTakeOver::fromMap(state.canConvert<QDBusArgument>()
                                         ? qdbus_cast<QVariantMap>(state.value<QDBusArgument>())
                                         : state.toMap());
    // It lets the name go once its sound is off; the objects are on the bus already.
    const QDeadlineTimer deadline(kNameFreeTimeoutMs);
    while (!deadline.hasExpired()) {
        if (registerName())
            return true;
        QThread::msleep(50);
    }
    qCWarning(lcPlayer) << "the player with no display did not let its name go";
    return true;
}

void TMprisService::attach(TSession &session, TScheduledActions &actions, TForm_main *form)
{
    if (m_form == form)
        return;
    m_session = &session;
    m_autoPlay = &actions.autoPlay();
    m_form = form;
    m_core = &session.core();
    // The properties follow playback, whoever changed it: the window, the alarm run
    // or a client.
    connect(m_core, &TPlaybackCore::stateChanged, this, &TMprisService::scheduleAnnounce);
    connect(m_core, &TPlaybackCore::entryStarted, this, &TMprisService::scheduleAnnounce);
    connect(m_core, &TPlaybackCore::stopped, this, &TMprisService::scheduleAnnounce);
    connect(m_core, &TPlaybackCore::volumeChanged, this, &TMprisService::scheduleAnnounce);
    connect(m_core, &TPlaybackCore::modesChanged, this, &TMprisService::scheduleAnnounce);
    connect(m_core, &TPlaybackCore::seeked, this, [this](int32_t ms) {
        if (!m_ownsName)
            return;
        QDBusMessage signal = QDBusMessage::createSignal(
            QLatin1String(kObjectPath), kPlayerInterface, QStringLiteral("Seeked"));
        signal << qlonglong(ms) * 1000;
        m_bus.send(signal);
    });
    m_announced = playerProperties();
    const auto waiting = std::exchange(m_waiting, {});
    for (const auto &[paths, alarm] : waiting)
        runHandOver(paths, alarm);
}

void TMprisService::beginCall()
{
    m_inCall = true;
    m_errorName.clear();
    m_errorMessage.clear();
}

std::pair<QString, QString> TMprisService::endCall()
{
    m_inCall = false;
    return {std::exchange(m_errorName, {}), std::exchange(m_errorMessage, {})};
}

void TMprisService::fail(const QString &errorName, const QString &message)
{
    if (!m_inCall) {
        showErrorBox(message);
        return;
    }
    if (m_errorName.isEmpty()) {
        m_errorName = errorName;
        m_errorMessage = message;
    }
}

bool TMprisService::ready()
{
    if (m_form)
        return true;
    fail(QLatin1String(kErrorName), QStringLiteral("The player is starting."));
    return false;
}

void TMprisService::command(const std::function<void()> &fn)
{
    if (!ready())
        return;
    guarded(fn, [this](const QString &message) { fail(QLatin1String(kErrorName), message); })();
    scheduleAnnounce();
}

// --- org.mpris.MediaPlayer2 ---

void TMprisService::Raise()
{
    command([this] { m_form->raiseWindow(); });
}

void TMprisService::Quit()
{
    command([this] { m_form->N23Click(); });
}

// --- org.mpris.MediaPlayer2.Player ---

void TMprisService::Next()
{
    command([this] { m_core->Next(); });
}

void TMprisService::Previous()
{
    command([this] { m_core->Previous(); });
}

void TMprisService::Pause()
{
    command([this] { m_core->pausePlaying(); });
}

void TMprisService::Play()
{
    if (!ready())
        return;
    const TPlaybackCore::Status status = m_core->status();
    if (status == TPlaybackCore::Status::Playing)
        return;
    if (status == TPlaybackCore::Status::Paused) {
        command([this] { m_core->Pause(); });
        return;
    }
    if (m_session->playlist().isEmpty()) {
        // Play on an empty playlist asks for a file: the caller is answered now, and
        // the dialog opens afterwards, as after a click on Play.
        QTimer::singleShot(0, m_form, guarded([core = m_core] { core->Play(); }));
        return;
    }
    command([this] { m_core->Play(); });
}

void TMprisService::PlayPause()
{
    if (!ready())
        return;
    if (m_core->status() == TPlaybackCore::Status::Stopped)
        Play();
    else
        command([this] { m_core->playPause(); });
}

void TMprisService::Stop()
{
    command([this] { m_core->Stop(); });
}

void TMprisService::Seek(qlonglong offsetUs)
{
    command([this, offsetUs] { m_core->seekOrNext(offsetUs / 1000); });
}

void TMprisService::SetPosition(const QDBusObjectPath &track, qlonglong positionUs)
{
    command([this, track, positionUs] {
        TMediaPlayer &device = m_core->device();
        // A position for a track that is no longer the current one is stale.
        if (!device.Opened() || track != trackId())
            return;
        const qint64 length = device.Length();
        if (positionUs < 0 || positionUs / 1000 > length)
            return;
        m_core->seekTo(
            int32_t(std::min<qint64>(positionUs / 1000, std::max<qint64>(0, length - 1))));
    });
}

bool TMprisService::OpenUri(const QString &uri, std::function<void(const QString &refused)> answer)
{
    bool later = false;
    command([this, uri, &later, &answer] {
        const QString path = localPathOfUri(uri.toUtf8());
        if (path.isEmpty())
            throw EDawnlarkError(
                QCoreApplication::translate("main", "Only local files can be opened: %1").arg(uri));
        m_session->intakeAndPlay({path},
                                 [this, answer = std::move(answer)](const QString &refused) {
                                     answer(refused);
                                     scheduleAnnounce();
                                 });
        later = true;
    });
    return later;
}

QString TMprisService::playbackStatus() const
{
    if (!m_form)
        return QStringLiteral("Stopped");
    switch (m_core->status()) {
    case TPlaybackCore::Status::Playing:
        return QStringLiteral("Playing");
    case TPlaybackCore::Status::Paused:
        return QStringLiteral("Paused");
    case TPlaybackCore::Status::Stopped:
        break;
    }
    return QStringLiteral("Stopped");
}

QString TMprisService::loopStatus() const
{
    return m_core && m_core->continuous() ? QStringLiteral("Playlist") : QStringLiteral("None");
}

void TMprisService::setLoopStatus(const QString &status)
{
    if (!ready())
        return;
    bool on = false;
    if (status == QLatin1String("Playlist")) {
        on = true;
    } else if (status != QLatin1String("None")) {
        fail(QStringLiteral("org.freedesktop.DBus.Error.NotSupported"),
             QStringLiteral("The player repeats the playlist or nothing, not \"%1\".").arg(status));
        return;
    }
    command([this, on] {
        if (m_core->continuous() != on)
            m_core->setContinuous(on);
    });
}

bool TMprisService::shuffle() const
{
    return m_core && m_core->shuffle();
}

void TMprisService::setShuffle(bool on)
{
    command([this, on] {
        if (m_core->shuffle() != on)
            m_core->setShuffle(on, false);
    });
}

QDBusObjectPath TMprisService::trackId() const
{
    metadata();
    return QDBusObjectPath(QStringLiteral("/org/dawnlark/Player/Track/%1").arg(m_trackSerial));
}

QVariantMap TMprisService::metadata() const
{
    if (!m_core || !m_core->device().Opened())
        return {{QStringLiteral("mpris:trackid"),
                 QVariant::fromValue(QDBusObjectPath(
                     QStringLiteral("/org/mpris/MediaPlayer2/TrackList/NoTrack")))}};
    const TMediaPlayer &device = m_core->device();
    const QString path = device.FileName;
    if (path != m_trackPath) {
        m_trackPath = path;
        ++m_trackSerial;
        m_trackTitle.clear();
        m_trackArtist.clear();
        m_trackAlbum.clear();
        if (path == QLatin1String(TMediaPlayer::kAlarmTone)) {
            m_trackTitle = QCoreApplication::translate("TAutoPlayRun", "Alarm tone");
        } else {
            // The tags are read off the window's thread (a file on a slow disk or
            // share takes its time); the file's name stands in until they come.
            m_trackTitle = QFileInfo(path).completeBaseName();
            QPointer<TMprisService> self(const_cast<TMprisService *>(this));
            const quint64 serial = m_trackSerial;
            QThreadPool::globalInstance()->start([self, path, serial] {
                const TTagRead tags = readTags(path);
                QMetaObject::invokeMethod(
                    QCoreApplication::instance(),
                    [self, serial, tags] {
                        if (!self || self->m_trackSerial != serial)
                            return;
                        if (!tags.title.isEmpty())
                            self->m_trackTitle = tags.title;
                        self->m_trackArtist = tags.artist;
                        self->m_trackAlbum = tags.album;
                        self->scheduleAnnounce();
                    },
                    Qt::QueuedConnection);
            });
        }
    }
    QVariantMap map{
        {QStringLiteral("mpris:trackid"),
         QVariant::fromValue(
             QDBusObjectPath(QStringLiteral("/org/dawnlark/Player/Track/%1").arg(m_trackSerial)))},
        {QStringLiteral("xesam:title"), m_trackTitle},
    };
    if (!m_trackArtist.isEmpty())
        map.insert(QStringLiteral("xesam:artist"), QStringList{m_trackArtist});
    if (!m_trackAlbum.isEmpty())
        map.insert(QStringLiteral("xesam:album"), m_trackAlbum);
    if (path != QLatin1String(TMediaPlayer::kAlarmTone))
        map.insert(QStringLiteral("xesam:url"), fileUrl(path));
    const qint64 length = device.Length();
    if (length > 0)
        map.insert(QStringLiteral("mpris:length"), qlonglong(length * 1000));
    return map;
}

double TMprisService::volume() const
{
    return m_core ? m_core->volume() / double(kVolumeTop) : 0.0;
}

void TMprisService::setVolume(double volume)
{
    if (std::isnan(volume)) {
        fail(QStringLiteral("org.freedesktop.DBus.Error.InvalidArgs"),
             QStringLiteral("The volume is not a number."));
        return;
    }
    const int level = int(std::lround(std::clamp(volume, 0.0, 1.0) * kVolumeTop));
    command([this, level] { m_core->setVolume(level); });
}

qlonglong TMprisService::position() const
{
    return m_core ? qlonglong(m_core->position()) * 1000 : 0;
}

bool TMprisService::canGoNext() const
{
    return m_session && m_session->playlist().count() > 0;
}

bool TMprisService::canPause() const
{
    return m_core && m_core->device().Opened();
}

bool TMprisService::canSeek() const
{
    return m_core && m_core->length() > 0;
}

// --- org.dawnlark.Player1 ---

void TMprisService::HandOver(const QList<QByteArray> &encoded, bool alarm)
{
    QStringList paths;
    for (const QByteArray &p : encoded)
        paths << decodePath(p);
    if (!m_form) {
        m_waiting.append({paths, alarm});
        return;
    }
    runHandOver(paths, alarm);
}

QVariantMap TMprisService::TakeOver()
{
    if (!ready())
        return {};
    if (!withoutDisplay()) {
        fail(QLatin1String(kErrorName), QStringLiteral("The player has a display."));
        return {};
    }
    if (m_givingWay) {
        fail(QLatin1String(kErrorName), QStringLiteral("The player is ending."));
        return {};
    }
    m_givingWay = true;
    const TTakeOver state = TTakeOver::of(*m_session, *m_autoPlay);
    qCInfo(lcPlayer) << "a start with a display takes over: this player ends";
    // After the answer, which the release of the name follows on the bus.
    QTimer::singleShot(0, this, [this] { giveWay(); });
    return state.toMap();
}

void TMprisService::giveWay()
{
    guarded([this] { TTakeOver::silence(*m_session, *m_autoPlay); })();
    if (m_ownsName) {
        m_ownsName = false;
        m_bus.unregisterObject(QLatin1String(kObjectPath));
        m_bus.interface()->unregisterService(QLatin1String(kServiceName));
    }
    m_form->N23Click();
}

void TMprisService::runHandOver(const QStringList &paths, bool alarm)
{
    // The later start is answered at once and ends; the work follows in this player,
    // whose error box reports what fails.
    TForm_main *form = m_form;
    TSession *session = m_session;
    TAutoPlayRun *run = m_autoPlay;
    QTimer::singleShot(0, form, guarded([form, session, run, paths, alarm] {
                           if (alarm)
                               restartHandedOverAlarm(*run);
                           else if (paths.isEmpty())
                               form->raiseWindow();
                           else
                               session->intakeAndPlay(paths);
                       }));
}

// --- PropertiesChanged ---

QVariantMap TMprisService::playerProperties() const
{
    return {
        {QStringLiteral("PlaybackStatus"), playbackStatus()},
        {QStringLiteral("LoopStatus"), loopStatus()},
        {QStringLiteral("Shuffle"), shuffle()},
        {QStringLiteral("Metadata"), metadata()},
        {QStringLiteral("Volume"), volume()},
        {QStringLiteral("CanGoNext"), canGoNext()},
        {QStringLiteral("CanGoPrevious"), canGoNext()},
        {QStringLiteral("CanPause"), canPause()},
        {QStringLiteral("CanSeek"), canSeek()},
    };
}

void TMprisService::scheduleAnnounce()
{
    if (!m_form || m_announceQueued || !m_ownsName)
        return;
    m_announceQueued = true;
    // One announcement for all the changes of one handler.
    QTimer::singleShot(0, this, &TMprisService::announce);
}

void TMprisService::announce()
{
    m_announceQueued = false;
    QVariantMap now = playerProperties();
    QVariantMap metadata = now.value(QStringLiteral("Metadata")).toMap();
    holdLengthJitter(m_announced.value(QStringLiteral("Metadata")).toMap(), metadata);
    now.insert(QStringLiteral("Metadata"), metadata);
    QVariantMap changed;
    for (auto it = now.cbegin(); it != now.cend(); ++it)
        if (m_announced.value(it.key()) != it.value())
            changed.insert(it.key(), it.value());
    m_announced = now;
    if (changed.isEmpty())
        return;
    QDBusMessage signal = QDBusMessage::createSignal(
        QLatin1String(kObjectPath), QStringLiteral("org.freedesktop.DBus.Properties"),
        QStringLiteral("PropertiesChanged"));
    signal << kPlayerInterface << changed << QStringList();
    m_bus.send(signal);
}
