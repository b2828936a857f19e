#include "systemdmock.h"

#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QThread>

namespace {
const QString kManager = QStringLiteral("org.freedesktop.systemd1");
const QString kManagerPath = QStringLiteral("/org/freedesktop/systemd1");
int g_serial = 0;
} // namespace

SystemdMock::SystemdMock(Kind kind)
    : m_connectionName(QStringLiteral("systemdmock-%1").arg(++g_serial))
{
    const QString listen = QStringLiteral("unix:path=") + m_dir.filePath(QStringLiteral("bus"));
    QStringList args{QStringLiteral("--nofork"), QStringLiteral("--print-address=1")};
    if (kind == Manager) {
        args << QStringLiteral("--session") << QStringLiteral("--address=") + listen;
    } else {
        // Without the system's service folders, so that only what the test puts there
        // can be started.
        const QString services = m_dir.filePath(QStringLiteral("services"));
        QDir().mkpath(services);
        if (kind == FailingActivation) {
            QFile activation(services + QStringLiteral("/org.freedesktop.systemd1.service"));
            activation.open(QIODevice::WriteOnly);
            activation.write("[D-BUS Service]\nName=org.freedesktop.systemd1\nExec=/bin/false\n");
        }
        QFile config(m_dir.filePath(QStringLiteral("bus.conf")));
        config.open(QIODevice::WriteOnly);
        config.write("<!DOCTYPE busconfig PUBLIC \"-//freedesktop//DTD D-Bus Bus Configuration "
                     "1.0//EN\" \"http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd\">\n"
                     "<busconfig><type>session</type><listen>" +
                     listen.toUtf8() + "</listen><auth>EXTERNAL</auth><servicedir>" +
                     services.toUtf8() +
                     "</servicedir><policy context=\"default\"><allow send_destination=\"*\" "
                     "eavesdrop=\"true\"/><allow eavesdrop=\"true\"/><allow own=\"*\"/>"
                     "</policy></busconfig>\n");
        config.close();
        args << QStringLiteral("--config-file=") + config.fileName();
    }
    m_daemon.start(QStringLiteral("dbus-daemon"), args);
    if (!m_daemon.waitForStarted(5000) || !m_daemon.waitForReadyRead(5000)) {
        m_error = QStringLiteral("dbus-daemon did not start");
        return;
    }
    const QString address = QString::fromLatin1(m_daemon.readLine()).trimmed();
    if (kind != Manager) {
        m_address = address;
        return;
    }

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), address);
    m_manager.setProcessEnvironment(env);
    m_manager.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_manager.start(QStringLiteral("/usr/bin/python3"),
                    {QStringLiteral("-m"), QStringLiteral("dbusmock"), QStringLiteral("--session"),
                     QStringLiteral("--template"), QStringLiteral("systemd"), QStringLiteral("-l"),
                     m_dir.filePath(QStringLiteral("calls.log"))});
    m_address = address;
    const QDBusConnection bus = connection();
    QElapsedTimer t;
    t.start();
    while (!bus.interface()->isServiceRegistered(kManager) && t.elapsed() < 10000)
        QThread::msleep(50);
    if (!bus.interface()->isServiceRegistered(kManager)) {
        m_error = QStringLiteral("the dbusmock systemd manager did not come up");
        m_address.clear();
    }
}

SystemdMock::~SystemdMock()
{
    QDBusConnection::disconnectFromBus(m_connectionName);
    for (QProcess *p : {&m_manager, &m_daemon}) {
        if (p->state() != QProcess::NotRunning) {
            p->terminate();
            if (!p->waitForFinished(3000)) {
                p->kill();
                p->waitForFinished(1000);
            }
        }
    }
}

QDBusConnection SystemdMock::connection() const
{
    return QDBusConnection::connectToBus(m_address, m_connectionName);
}

bool SystemdMock::mock(const char *method, const QVariantList &args)
{
    QDBusMessage call = QDBusMessage::createMethodCall(
        kManager, kManagerPath, QStringLiteral("org.freedesktop.DBus.Mock"), QLatin1String(method));
    call.setArguments(args);
    return connection().call(call).type() == QDBusMessage::ReplyMessage;
}

void SystemdMock::addManagerMethod(const char *name, const char *in, const char *out,
                                   const char *code)
{
    mock("AddMethod", {QStringLiteral("org.freedesktop.systemd1.Manager"), QLatin1String(name),
                       QLatin1String(in), QLatin1String(out), QLatin1String(code)});
}

QStringList SystemdMock::calls() const
{
    QFile log(m_dir.filePath(QStringLiteral("calls.log")));
    QStringList calls;
    if (!log.open(QIODevice::ReadOnly))
        return calls;
    for (const QByteArray &line : log.readAll().split('\n')) {
        // "<time> <Method> <args>"; emitted signals and mock set-up are left out.
        const qsizetype space = line.indexOf(' ');
        const QString entry = QString::fromUtf8(line.mid(space + 1));
        if (space < 0 || entry.startsWith(QLatin1String("emit ")) ||
            entry.startsWith(QLatin1String("AddM")))
            continue;
        calls << entry;
    }
    return calls;
}
