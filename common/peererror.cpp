#include "common/peererror.h"

#include <QCoreApplication>
#include <QRegularExpression>

namespace {
const char *const kContext = "PeerError";

struct Known
{
    const char *name;
    const char *reason;
};
const Known kKnown[] = {
    {"org.freedesktop.DBus.Error.AccessDenied",
     QT_TRANSLATE_NOOP("PeerError", "permission denied")},
    {"org.freedesktop.DBus.Error.AuthFailed", QT_TRANSLATE_NOOP("PeerError", "permission denied")},
    {"org.freedesktop.DBus.Error.InteractiveAuthorizationRequired",
     QT_TRANSLATE_NOOP("PeerError", "it needs an authorization that was not given")},
    {"org.freedesktop.DBus.Error.NoReply", QT_TRANSLATE_NOOP("PeerError", "no answer in time")},
    {"org.freedesktop.DBus.Error.Timeout", QT_TRANSLATE_NOOP("PeerError", "no answer in time")},
    {"org.freedesktop.DBus.Error.TimedOut", QT_TRANSLATE_NOOP("PeerError", "no answer in time")},
    {"org.freedesktop.DBus.Error.ServiceUnknown",
     QT_TRANSLATE_NOOP("PeerError", "the service is not running")},
    {"org.freedesktop.DBus.Error.NameHasNoOwner",
     QT_TRANSLATE_NOOP("PeerError", "the service is not running")},
    {"org.freedesktop.DBus.Error.NoServer",
     QT_TRANSLATE_NOOP("PeerError", "the message bus cannot be reached")},
    {"org.freedesktop.DBus.Error.Disconnected",
     QT_TRANSLATE_NOOP("PeerError", "the message bus cannot be reached")},
    {"org.freedesktop.DBus.Error.NotSupported", QT_TRANSLATE_NOOP("PeerError", "not supported")},
    {"org.freedesktop.DBus.Error.UnknownMethod",
     QT_TRANSLATE_NOOP("PeerError", "the service does not offer it")},
    {"org.freedesktop.DBus.Error.UnknownObject",
     QT_TRANSLATE_NOOP("PeerError", "the service does not offer it")},
    {"org.freedesktop.DBus.Error.UnknownInterface",
     QT_TRANSLATE_NOOP("PeerError", "the service does not offer it")},
};
} // namespace

QString peerErrorReason(const QString &errorName)
{
    for (const Known &k : kKnown)
        if (errorName == QLatin1String(k.name))
            return QCoreApplication::translate(kContext, k.reason);
    // The names the bus itself and the system's services define, and nothing a peer
    // could put words or paths in.
    static const QRegularExpression standard(QStringLiteral(
        "^org\\.freedesktop\\.(DBus\\.Error|systemd1|login1|PolicyKit1\\.Error|portal\\.Error)"
        "\\.[A-Za-z0-9_.]{1,64}$"));
    return standard.match(errorName).hasMatch() ? errorName : QString();
}

QString peerRefusal(const QString &sentence, const QString &errorName)
{
    const QString reason = peerErrorReason(errorName);
    return reason.isEmpty()
               ? sentence
               : sentence + QLatin1Char(' ') +
                     QCoreApplication::translate("PeerError", "Reason: %1.").arg(reason);
}
