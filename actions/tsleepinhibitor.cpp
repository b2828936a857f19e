#include "actions/tsleepinhibitor.h"

#include "actions/tpoweractions.h"
#include "common/logging.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>

TSleepInhibitor::TSleepInhibitor(QObject *parent) : QObject(parent) {}

void TSleepInhibitor::hold()
{
    m_wanted = true;
    if (m_asking || held())
        return;
    QDBusConnection bus = QDBusConnection::systemBus();
    if (!bus.isConnected()) {
        qCWarning(lcActions) << "alarm: no system bus, nothing keeps the machine awake";
        return;
    }
    QDBusMessage call = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.login1"), QStringLiteral("/org/freedesktop/login1"),
        QStringLiteral("org.freedesktop.login1.Manager"), QStringLiteral("Inhibit"));
    call << QStringLiteral("sleep:idle") << QStringLiteral("Dawnlark Player")
         << QStringLiteral("An alarm is ringing") << QStringLiteral("block");
    m_asking = true;
    auto *watcher =
        new QDBusPendingCallWatcher(bus.asyncCall(call, TPowerActions::callTimeoutMs), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher *w) {
        w->deleteLater();
        m_asking = false;
        const QDBusPendingReply<QDBusUnixFileDescriptor> reply = *w;
        if (reply.isError()) {
            qCWarning(lcActions) << "alarm: logind Inhibit failed, nothing keeps the machine awake:"
                                 << reply.error().name() << reply.error().message();
            return;
        }
        if (!m_wanted) {
            // Released meanwhile: the descriptor closes with the reply.
            qCInfo(lcActions) << "alarm: the sleep inhibitor came after the alarm; let go";
            return;
        }
        // A duplicate of our own, so that release() closes the last copy.
        m_fd.setFileDescriptor(reply.value().fileDescriptor());
        qCInfo(lcActions) << "alarm: holding a sleep inhibitor while the alarm rings";
    });
}

void TSleepInhibitor::release()
{
    m_wanted = false;
    if (!held())
        return;
    m_fd = QDBusUnixFileDescriptor();
    qCInfo(lcActions) << "alarm: sleep inhibitor let go";
}
