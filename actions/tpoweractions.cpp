#include "actions/tpoweractions.h"

#include "common/logging.h"

#include <QDBusConnection>
#include <QDBusMessage>

namespace {
const QString kService = QStringLiteral("org.freedesktop.login1");
const QString kPath = QStringLiteral("/org/freedesktop/login1");
const QString kInterface = QStringLiteral("org.freedesktop.login1.Manager");

QDBusMessage callLogind(const QString &method, const QVariantList &args)
{
    QDBusConnection bus = QDBusConnection::systemBus();
    if (!bus.isConnected()) {
        return QDBusMessage::createError(bus.lastError());
    }
    QDBusMessage msg = QDBusMessage::createMethodCall(kService, kPath, kInterface, method);
    msg.setArguments(args);
    return bus.call(msg, QDBus::Block, TPowerActions::callTimeoutMs);
}
} // namespace

TPowerActions &TPowerActions::system()
{
    static TPowerActions instance;
    return instance;
}

bool TPowerActions::askCan(const QString &method)
{
    const QDBusMessage reply = callLogind(method, {});
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) {
        qCWarning(lcActions) << "logind" << method << "failed:" << reply.errorName()
                             << reply.errorMessage();
        return false;
    }
    const QString answer = reply.arguments().constFirst().toString();
    if (answer != QLatin1String("yes")) {
        qCWarning(lcActions) << "logind" << method << "answered" << answer;
        return false;
    }
    return true;
}

void TPowerActions::request(const QString &method, bool interactive)
{
    const QDBusMessage reply = callLogind(method, {QVariant(interactive)});
    if (reply.type() != QDBusMessage::ReplyMessage) {
        qCWarning(lcActions) << "logind" << method << "failed:" << reply.errorName()
                             << reply.errorMessage();
    }
}

bool TPowerActions::CanSuspend()
{
    return askCan(QStringLiteral("CanSuspend"));
}

bool TPowerActions::CanHibernate()
{
    return askCan(QStringLiteral("CanHibernate"));
}

void TPowerActions::Suspend(bool interactive)
{
    request(QStringLiteral("Suspend"), interactive);
}

void TPowerActions::Hibernate(bool interactive)
{
    request(QStringLiteral("Hibernate"), interactive);
}

void TPowerActions::PowerOff(bool interactive)
{
    request(QStringLiteral("PowerOff"), interactive);
}
