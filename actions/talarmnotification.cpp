#include "actions/talarmnotification.h"

#include "common/appid.h"
#include "common/logging.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QStringList>
#include <QVariantMap>
#include <utility>

namespace {
const QString kService = QStringLiteral("org.freedesktop.Notifications");
const QString kPath = QStringLiteral("/org/freedesktop/Notifications");
const QString kInterface = QStringLiteral("org.freedesktop.Notifications");
const QString kStopKey = QStringLiteral("stop");
const QString kSnoozeKey = QStringLiteral("snooze");
constexpr uchar kUrgencyCritical = 2;
} // namespace

TAlarmNotification::TAlarmNotification(QObject *parent) : QObject(parent) {}

TAlarmNotification::~TAlarmNotification()
{
    close();
}

void TAlarmNotification::setNote(const QString &note)
{
    if (note == m_note)
        return;
    m_note = note;
    if (m_shown)
        show(m_body, m_snooze);
}

void TAlarmNotification::show(const QString &body, bool snoozeAction)
{
    m_body = body;
    m_snooze = snoozeAction;
    m_shown = true;
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return;
    if (m_pending) {
        m_showWhenKnown = true;
        m_closeWhenKnown = false;
        m_nextBody = body;
        m_nextSnooze = snoozeAction;
        return;
    }
    if (!m_connected) {
        bus.connect(kService, kPath, kInterface, QStringLiteral("ActionInvoked"), this,
                    SLOT(onActionInvoked(uint, QString)));
        bus.connect(kService, kPath, kInterface, QStringLiteral("NotificationClosed"), this,
                    SLOT(onClosed(uint, uint)));
        m_connected = true;
    }
    QStringList actions{kStopKey, tr("Stop")};
    if (snoozeAction)
        actions << kSnoozeKey << tr("Snooze");
    QVariantMap hints{{QStringLiteral("urgency"), QVariant::fromValue(kUrgencyCritical)},
                      {QStringLiteral("desktop-entry"), appId()},
                      {QStringLiteral("category"), QStringLiteral("alarm")}};
    QDBusMessage call =
        QDBusMessage::createMethodCall(kService, kPath, kInterface, QStringLiteral("Notify"));
    // Timeout 0: a critical notification stays until it is acted upon or replaced.
    const QString text = m_note.isEmpty() ? body : body + QLatin1Char('\n') + m_note;
    call << tr("Dawnlark Player") << m_id << appId() << tr("Alarm") << text << actions << hints
         << qint32(0);
    m_pending = true;
    m_closeWhenKnown = false;
    auto *watcher = new QDBusPendingCallWatcher(bus.asyncCall(call), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher *w) {
        w->deleteLater();
        const QDBusPendingReply<uint> reply = *w;
        m_pending = false;
        if (reply.isError()) {
            qCWarning(lcActions) << "alarm: no desktop notification:" << reply.error().message();
            return;
        }
        m_id = reply.value();
        if (m_closeWhenKnown)
            close();
        else if (std::exchange(m_showWhenKnown, false))
            show(m_nextBody, m_nextSnooze);
    });
}

void TAlarmNotification::close()
{
    m_shown = false;
    if (m_pending) {
        m_closeWhenKnown = true;
        m_showWhenKnown = false;
        return;
    }
    if (m_id == 0)
        return;
    QDBusMessage call = QDBusMessage::createMethodCall(kService, kPath, kInterface,
                                                       QStringLiteral("CloseNotification"));
    call << m_id;
    QDBusConnection::sessionBus().asyncCall(call);
    m_id = 0;
}

void TAlarmNotification::onActionInvoked(uint id, const QString &action)
{
    if (id == 0 || id != m_id)
        return;
    if (action == kStopKey)
        emit stopInvoked();
    else if (action == kSnoozeKey)
        emit snoozeInvoked();
}

void TAlarmNotification::onClosed(uint id, uint)
{
    // Dismissed or expired: the next show() makes a new one.
    if (id != 0 && id == m_id) {
        m_id = 0;
        m_shown = false;
    }
}
