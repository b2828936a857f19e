#include "player/mprisobject.h"

#include "common/appid.h"
#include "common/audiotypes.h"
#include "player/tmprisservice.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QThread>
#include <functional>

namespace {
const QString kRoot = QStringLiteral("org.mpris.MediaPlayer2");
const QString kPlayer = QStringLiteral("org.mpris.MediaPlayer2.Player");
const QString kHandOver = QStringLiteral("org.dawnlark.Player1");
const QString kProperties = QStringLiteral("org.freedesktop.DBus.Properties");
const QString kIntrospectable = QStringLiteral("org.freedesktop.DBus.Introspectable");
const QString kPeer = QStringLiteral("org.freedesktop.DBus.Peer");
const QString kInvalidArgs = QStringLiteral("org.freedesktop.DBus.Error.InvalidArgs");

struct Property
{
    const char *interface; // 'r' root, 'p' player
    const char *name;
    const char *type; // its D-Bus signature
    std::function<QVariant(const TMprisService &)> get;
    std::function<void(TMprisService &, const QVariant &)> set; // empty: read-only
};

const std::vector<Property> &properties()
{
    using S = TMprisService;
    static const std::vector<Property> table = {
        {"r", "CanQuit", "b", [](const S &) { return QVariant(true); }, {}},
        {"r", "CanRaise", "b", [](const S &) { return QVariant(true); }, {}},
        {"r", "HasTrackList", "b", [](const S &) { return QVariant(false); }, {}},
        {"r",
         "Identity",
         "s",
         [](const S &) { return QVariant(QStringLiteral("Dawnlark Player")); },
         {}},
        {"r", "DesktopEntry", "s", [](const S &) { return QVariant(appId()); }, {}},
        {"r",
         "SupportedUriSchemes",
         "as",
         [](const S &) { return QVariant(QStringList{QStringLiteral("file")}); },
         {}},
        {"r",
         "SupportedMimeTypes",
         "as",
         [](const S &) { return QVariant(openedMimeTypes()); },
         {}},
        {"p", "PlaybackStatus", "s", [](const S &s) { return QVariant(s.playbackStatus()); }, {}},
        {"p", "LoopStatus", "s", [](const S &s) { return QVariant(s.loopStatus()); },
         [](S &s, const QVariant &v) { s.setLoopStatus(v.toString()); }},
        {"p", "Rate", "d", [](const S &) { return QVariant(1.0); },
         [](S &, const QVariant &) {}}, // one speed only: another rate is ignored
        {"p", "Shuffle", "b", [](const S &s) { return QVariant(s.shuffle()); },
         [](S &s, const QVariant &v) { s.setShuffle(v.toBool()); }},
        {"p", "Metadata", "a{sv}", [](const S &s) { return QVariant(s.metadata()); }, {}},
        {"p", "Volume", "d", [](const S &s) { return QVariant(s.volume()); },
         [](S &s, const QVariant &v) { s.setVolume(v.toDouble()); }},
        {"p", "Position", "x", [](const S &s) { return QVariant(s.position()); }, {}},
        {"p", "MinimumRate", "d", [](const S &) { return QVariant(1.0); }, {}},
        {"p", "MaximumRate", "d", [](const S &) { return QVariant(1.0); }, {}},
        {"p", "CanGoNext", "b", [](const S &s) { return QVariant(s.canGoNext()); }, {}},
        {"p", "CanGoPrevious", "b", [](const S &s) { return QVariant(s.canGoNext()); }, {}},
        {"p", "CanPlay", "b", [](const S &) { return QVariant(true); }, {}},
        {"p", "CanPause", "b", [](const S &s) { return QVariant(s.canPause()); }, {}},
        {"p", "CanSeek", "b", [](const S &s) { return QVariant(s.canSeek()); }, {}},
        {"p", "CanControl", "b", [](const S &) { return QVariant(true); }, {}},
    };
    return table;
}

const QString &interfaceOf(const Property &p)
{
    return *p.interface == 'r' ? kRoot : kPlayer;
}

const Property *findProperty(const QString &interface, const QString &name)
{
    for (const Property &p : properties())
        if ((interface.isEmpty() || interface == interfaceOf(p)) && name == QLatin1String(p.name))
            return &p;
    return nullptr;
}

// The value of a D-Bus variant argument as Qt's plain type.
QVariant plain(const QVariant &argument)
{
    QVariant v =
        argument.canConvert<QDBusVariant>() ? argument.value<QDBusVariant>().variant() : argument;
    return v;
}

QList<QByteArray> byteArrays(const QVariant &argument)
{
    if (argument.canConvert<QDBusArgument>())
        return qdbus_cast<QList<QByteArray>>(argument.value<QDBusArgument>());
    return argument.value<QList<QByteArray>>();
}
} // namespace

TMprisObject::TMprisObject(TMprisService *service) : QDBusVirtualObject(service), m_service(service)
{
}

QString TMprisObject::introspect(const QString &) const
{
    QString xml;
    for (const QString &interface : {kRoot, kPlayer}) {
        xml += QStringLiteral("<interface name=\"%1\">\n").arg(interface);
        for (const Property &p : properties()) {
            if (interfaceOf(p) != interface)
                continue;
            xml += QStringLiteral("  <property name=\"%1\" type=\"%2\" access=\"%3\"/>\n")
                       .arg(QLatin1String(p.name), QLatin1String(p.type),
                            p.set ? QStringLiteral("readwrite") : QStringLiteral("read"));
        }
        if (interface == kRoot) {
            xml += QStringLiteral("  <method name=\"Raise\"/>\n  <method name=\"Quit\"/>\n");
        } else {
            for (const char *m : {"Next", "Previous", "Pause", "PlayPause", "Stop", "Play"})
                xml += QStringLiteral("  <method name=\"%1\"/>\n").arg(QLatin1String(m));
            xml += QStringLiteral(
                "  <method name=\"Seek\"><arg name=\"Offset\" type=\"x\" "
                "direction=\"in\"/></method>\n"
                "  <method name=\"SetPosition\"><arg name=\"TrackId\" type=\"o\" direction=\"in\"/>"
                "<arg name=\"Position\" type=\"x\" direction=\"in\"/></method>\n"
                "  <method name=\"OpenUri\"><arg name=\"Uri\" type=\"s\" "
                "direction=\"in\"/></method>\n"
                "  <signal name=\"Seeked\"><arg name=\"Position\" type=\"x\"/></signal>\n");
        }
        xml += QStringLiteral("</interface>\n");
    }
    xml += QStringLiteral("<interface name=\"%1\">\n"
                          "  <method name=\"HandOver\"><arg name=\"paths\" type=\"aay\" "
                          "direction=\"in\"/><arg name=\"alarm\" type=\"b\" direction=\"in\"/>"
                          "</method>\n"
                          "  <method name=\"TakeOver\"><arg name=\"state\" type=\"a{sv}\" "
                          "direction=\"out\"/></method>\n</interface>\n")
               .arg(kHandOver);
    return xml;
}

bool TMprisObject::handleMessage(const QDBusMessage &message, const QDBusConnection &connection)
{
    if (message.type() != QDBusMessage::MethodCallMessage)
        return false;
    // Introspection and Peer are QtDBus's own: it builds the document from introspect()
    // and adds the standard interfaces.
    const QString interface = message.interface();
    if (interface == kIntrospectable || interface == kPeer ||
        (interface.isEmpty() && message.member() == QLatin1String("Introspect")))
        return false;
    // The windows live on the main thread; every call is answered there.
    if (QThread::currentThread() != thread())
        QMetaObject::invokeMethod(
            this, [this, message, connection] { answer(message, connection); },
            Qt::QueuedConnection);
    else
        answer(message, connection);
    return true;
}

void TMprisObject::answer(const QDBusMessage &message, const QDBusConnection &connection)
{
    const QString interface = message.interface();
    const QString member = message.member();
    const QList<QVariant> args = message.arguments();
    const QString signature = message.signature();
    auto is = [&](const QString &i, const char *m, const char *sig = "") {
        return (interface.isEmpty() || interface == i) && member == QLatin1String(m) &&
               signature == QLatin1String(sig);
    };

    TMprisService &s = *m_service;
    QList<QVariant> out;
    bool known = true;
    s.beginCall();
    if (is(kProperties, "Get", "ss")) {
        if (const Property *p = findProperty(args.at(0).toString(), args.at(1).toString()))
            out << QVariant::fromValue(QDBusVariant(p->get(s)));
        else
            s.fail(kInvalidArgs, QStringLiteral("No such property: %1").arg(args.at(1).toString()));
    } else if (is(kProperties, "GetAll", "s")) {
        QVariantMap all;
        const QString of = args.at(0).toString();
        for (const Property &p : properties())
            if (of.isEmpty() || of == interfaceOf(p))
                all.insert(QLatin1String(p.name), p.get(s));
        out << all;
    } else if (is(kProperties, "Set", "ssv")) {
        const Property *p = findProperty(args.at(0).toString(), args.at(1).toString());
        if (!p)
            s.fail(kInvalidArgs, QStringLiteral("No such property: %1").arg(args.at(1).toString()));
        else if (!p->set)
            s.fail(QStringLiteral("org.freedesktop.DBus.Error.PropertyReadOnly"),
                   QStringLiteral("%1 is read-only.").arg(QLatin1String(p->name)));
        else
            p->set(s, plain(args.at(2)));
    } else if (is(kRoot, "Raise")) {
        s.Raise();
    } else if (is(kRoot, "Quit")) {
        s.Quit();
    } else if (is(kPlayer, "Next")) {
        s.Next();
    } else if (is(kPlayer, "Previous")) {
        s.Previous();
    } else if (is(kPlayer, "Pause")) {
        s.Pause();
    } else if (is(kPlayer, "PlayPause")) {
        s.PlayPause();
    } else if (is(kPlayer, "Stop")) {
        s.Stop();
    } else if (is(kPlayer, "Play")) {
        s.Play();
    } else if (is(kPlayer, "Seek", "x")) {
        s.Seek(args.at(0).toLongLong());
    } else if (is(kPlayer, "SetPosition", "ox")) {
        s.SetPosition(args.at(0).value<QDBusObjectPath>(), args.at(1).toLongLong());
    } else if (is(kPlayer, "OpenUri", "s")) {
        // Answered once the file is in: a drop of a folder or a playlist on a slow
        // disk is read off this thread, and what it refused is still the answer.
        QDBusConnection bus(connection);
        const bool later =
            s.OpenUri(args.at(0).toString(), [bus, message](const QString &refused) mutable {
                bus.send(refused.isEmpty()
                             ? message.createReply()
                             : message.createErrorReply(QLatin1String(TMprisService::kErrorName),
                                                        refused));
            });
        if (later) {
            s.endCall();
            return;
        }
    } else if (is(kHandOver, "HandOver", "aayb")) {
        s.HandOver(byteArrays(args.at(0)), args.at(1).toBool());
    } else if (is(kHandOver, "TakeOver")) {
        out << s.TakeOver();
    } else {
        known = false;
    }
    auto [errorName, errorMessage] = s.endCall();
    if (!known) {
        errorName = QStringLiteral("org.freedesktop.DBus.Error.UnknownMethod");
        errorMessage = QStringLiteral("No method %1.%2 with the arguments \"%3\".")
                           .arg(interface, member, signature);
    }
    QDBusConnection bus(connection);
    if (!errorName.isEmpty())
        bus.send(message.createErrorReply(errorName, errorMessage));
    else
        bus.send(message.createReply(out));
}
