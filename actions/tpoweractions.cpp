#include "actions/tpoweractions.h"

#include "common/logging.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QTimer>

namespace {
const QString kService = QStringLiteral("org.freedesktop.login1");
const QString kPath = QStringLiteral("/org/freedesktop/login1");
const QString kInterface = QStringLiteral("org.freedesktop.login1.Manager");

// Calls logind; `then` gets the reply from the event loop, never from inside this call.
void callLogind(const QString &method, const QVariantList &args, QObject *context,
                std::function<void(const QDBusMessage &)> then)
{
    QDBusConnection bus = QDBusConnection::systemBus();
    if (!bus.isConnected()) {
        QTimer::singleShot(0, context,
                           [reply = QDBusMessage::createError(bus.lastError()),
                            then = std::move(then)] { then(reply); });
        return;
    }
    QDBusMessage msg = QDBusMessage::createMethodCall(kService, kPath, kInterface, method);
    msg.setArguments(args);
    auto *watcher =
        new QDBusPendingCallWatcher(bus.asyncCall(msg, TPowerActions::callTimeoutMs), context);
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, context,
                     [watcher, then = std::move(then)] {
                         watcher->deleteLater();
                         then(watcher->reply());
                     });
}
} // namespace

TPowerActions &TPowerActions::system()
{
    static TPowerActions instance;
    return instance;
}

void TPowerActions::askCan(const QString &method, QObject *context, Answer answer)
{
    callLogind(method, {}, context,
               [method, answer = std::move(answer)](const QDBusMessage &reply) {
                   if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) {
                       qCWarning(lcActions) << "logind" << method << "failed:" << reply.errorName()
                                            << reply.errorMessage();
                       return answer(false);
                   }
                   const QString said = reply.arguments().constFirst().toString();
                   if (said != QLatin1String("yes")) {
                       qCWarning(lcActions) << "logind" << method << "answered" << said;
                       return answer(false);
                   }
                   answer(true);
               });
}

void TPowerActions::request(const QString &method, bool interactive, QObject *context, Done done)
{
    callLogind(method, {QVariant(interactive)}, context,
               [method, done = std::move(done)](const QDBusMessage &reply) {
                   if (reply.type() != QDBusMessage::ReplyMessage) {
                       qCWarning(lcActions) << "logind" << method << "failed:" << reply.errorName()
                                            << reply.errorMessage();
                   }
                   if (done)
                       done();
               });
}

void TPowerActions::CanSuspend(QObject *context, Answer answer)
{
    askCan(QStringLiteral("CanSuspend"), context, std::move(answer));
}

void TPowerActions::CanHibernate(QObject *context, Answer answer)
{
    askCan(QStringLiteral("CanHibernate"), context, std::move(answer));
}

void TPowerActions::Suspend(bool interactive, QObject *context, Done done)
{
    request(QStringLiteral("Suspend"), interactive, context, std::move(done));
}

void TPowerActions::Hibernate(bool interactive, QObject *context, Done done)
{
    request(QStringLiteral("Hibernate"), interactive, context, std::move(done));
}

void TPowerActions::PowerOff(bool interactive, QObject *context, Done done)
{
    request(QStringLiteral("PowerOff"), interactive, context, std::move(done));
}
