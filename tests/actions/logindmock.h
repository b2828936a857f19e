#pragma once

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <memory>

// A private system bus with python3-dbusmock's logind on it, for the real power
// requests. Start it before anything in the process touches the system bus: Qt
// connects to DBUS_SYSTEM_BUS_ADDRESS once.
class LogindMock
{
public:
    // `parameters` is the template's JSON, e.g. {"CanSuspend": "no"}.
    explicit LogindMock(const QString &parameters = QStringLiteral("{}"))
    {
        m_bus.setProgram(QStringLiteral("dbus-daemon"));
        m_bus.setArguments({QStringLiteral("--session"), QStringLiteral("--nofork"),
                            QStringLiteral("--nopidfile"), QStringLiteral("--print-address=1"),
                            QStringLiteral("--address=unix:path=") +
                                m_dir.filePath(QStringLiteral("system.sock"))});
        m_bus.start();
        if (!m_bus.waitForReadyRead(10000)) {
            qWarning("dbus-daemon did not start: %s", qPrintable(m_bus.errorString()));
            return;
        }
        address = QString::fromUtf8(m_bus.readLine().trimmed());
        qputenv("DBUS_SYSTEM_BUS_ADDRESS", address.toUtf8());

        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("DBUS_SYSTEM_BUS_ADDRESS"), address);
        m_mock.setProcessEnvironment(env);
        m_mock.setProcessChannelMode(QProcess::ForwardedChannels);
        m_mock.start(QStringLiteral("/usr/bin/python3"),
                     {QStringLiteral("-m"), QStringLiteral("dbusmock"),
                      QStringLiteral("--template"), QStringLiteral("logind"),
                      QStringLiteral("--system"), QStringLiteral("--parameters"), parameters,
                      QStringLiteral("-l"), logPath()});
        m_mock.waitForStarted(10000);
        QElapsedTimer t;
        t.start();
        while (t.elapsed() < 15000 && m_mock.state() == QProcess::Running) {
            QDBusConnection bus = QDBusConnection::systemBus();
            if (bus.isConnected() &&
                bus.interface()->isServiceRegistered(QStringLiteral("org.freedesktop.login1")))
                return;
            QThread::msleep(50);
        }
        qWarning("logind mock did not appear on %s", qPrintable(address));
    }

    ~LogindMock()
    {
        stopMock();
        m_bus.terminate();
        m_bus.waitForFinished(5000);
    }

    bool running() const { return m_mock.state() == QProcess::Running; }

    void stopMock()
    {
        if (m_mock.state() != QProcess::NotRunning) {
            m_mock.terminate();
            m_mock.waitForFinished(5000);
        }
    }

    QString logPath() const { return m_dir.filePath(QStringLiteral("logind.log")); }

    // Method names with their arguments as the mock logged them, e.g. "PowerOff False".
    QStringList calls() const
    {
        QFile f(logPath());
        QStringList out;
        if (!f.open(QIODevice::ReadOnly))
            return out;
        for (const QByteArray &line : f.readAll().split('\n')) {
            const qsizetype space = line.indexOf(' ');
            if (space > 0)
                out << QString::fromUtf8(line.mid(space + 1).trimmed());
        }
        return out;
    }

    void clearLog() { QFile(logPath()).resize(0); }

    QString address;

private:
    QTemporaryDir m_dir;
    QProcess m_bus;
    QProcess m_mock;
};
