#include "service/tserviceinstaller.h"

#include "common/errors.h"
#include "common/exedir.h"
#include "common/logging.h"
#include "service/servicelog.h"
#include "service/systemdmanager.h"
#include "translations/apptranslation.h"

#include <QApplication>
#include <QDBusMessage>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QSaveFile>
#include <QStandardPaths>
#include <cstdio>
#include <memory>

namespace {
QString unitPath()
{
    return TServiceInstaller::unitFolder() + QLatin1Char('/') +
           QLatin1String(TServiceInstaller::kUnitName);
}

QString wantsLink()
{
    return TServiceInstaller::unitFolder() + QStringLiteral("/default.target.wants/") +
           QLatin1String(TServiceInstaller::kUnitName);
}

// The program word of a systemd command line: "%" doubled so that it is no
// specifier (variables are not expanded in this word, so "$" stays), quoted when
// it holds blanks. systemd takes no quotes, backslashes or control characters in
// it at all; unitText() refuses those.
QString execWord(const QString &path)
{
    QString word;
    bool quote = false;
    for (const QChar c : path) {
        if (c == QLatin1Char('%'))
            word += c;
        else if (c.isSpace() || c == QLatin1Char(';'))
            quote = true;
        word += c;
    }
    return quote ? QLatin1Char('"') + word + QLatin1Char('"') : word;
}

// One assignment of Environment=, quoted whole so that blanks stay in the value;
// "%" doubled, since specifiers are expanded there too (variables are not).
QString environmentWord(const char *name, const QString &value)
{
    QString word = QLatin1String(name) + QLatin1Char('=');
    for (const QChar c : value) {
        if (c == QLatin1Char('%'))
            word += c;
        word += c;
    }
    return QLatin1Char('"') + word + QLatin1Char('"');
}

bool fitsSystemd(const QString &path)
{
    for (const QChar c : path) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7f || c == QLatin1Char('"') ||
            c == QLatin1Char('\'') || c == QLatin1Char('\\'))
            return false;
    }
    return true;
}
} // namespace

TServiceInstaller::TServiceInstaller(QString executable, QDBusConnection bus)
    : m_executable(std::move(executable)), m_bus(std::move(bus))
{
}

QString TServiceInstaller::unitFolder()
{
    QString config = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (config.isEmpty() || !QDir::isAbsolutePath(config))
        config = QDir::homePath() + QStringLiteral("/.config");
    return config + QStringLiteral("/systemd/user");
}

QString TServiceInstaller::unitText(const QString &executable, const QString &settingsDir)
{
    for (const QString &path : {executable, settingsDir}) {
        if (!fitsSystemd(path))
            throw EDawnlarkError(
                QCoreApplication::translate("TServiceInstaller",
                                            "The path %1 holds a quote, a backslash or a "
                                            "control character, which systemd does not "
                                            "accept")
                    .arg(path));
    }
    if (!QDir::isAbsolutePath(executable))
        throw EDawnlarkError(QCoreApplication::translate(
                                 "TServiceInstaller", "The path of the program is not absolute: %1")
                                 .arg(executable));
    // The user manager often lacks the session's XDG_CONFIG_HOME, so the service is
    // told where the player keeps auto.ini.
    const QString environment = settingsDir.isEmpty()
                                    ? QString()
                                    : QStringLiteral("Environment=") +
                                          environmentWord("DAWNLARK_CONFIG_DIR", settingsDir) +
                                          QLatin1Char('\n');
    return QStringLiteral("[Unit]\n"
                          "Description=%1\n"
                          "\n"
                          "[Service]\n"
                          "Type=notify\n"
                          "%3"
                          "ExecStart=%2\n"
                          // The player that an alarm starts runs in this unit's
                          // group; stopping the service must not end it.
                          "KillMode=process\n"
                          // A crash must not end the alarms until the next login.
                          "Restart=on-abnormal\n"
                          "\n"
                          "[Install]\n"
                          "WantedBy=default.target\n")
        .arg(QLatin1String(kDisplayName), execWord(executable), environment);
}

bool TServiceInstaller::callManager(const char *method, const QVariantList &args)
{
    if (!m_bus.isConnected())
        return false;
    QDBusMessage call =
        QDBusMessage::createMethodCall(SystemdManager::kService, SystemdManager::kPath,
                                       SystemdManager::kInterface, QLatin1String(method));
    call.setArguments(args);
    const QDBusMessage reply = m_bus.call(call, QDBus::Block, 25000);
    if (reply.type() != QDBusMessage::ErrorMessage)
        return true;
    if (SystemdManager::isAbsent(reply))
        return false;
    throw EDawnlarkError(reply.errorMessage().isEmpty() ? reply.errorName() : reply.errorMessage());
}

void TServiceInstaller::Install()
{
    const QString text = unitText(m_executable, settingsDirectory());
    const QString folder = unitFolder();
    if (!QDir().mkpath(folder))
        throw EDawnlarkError(
            QCoreApplication::translate("TServiceInstaller", "Cannot create the folder %1")
                .arg(folder));
    QSaveFile file(unitPath());
    if (!file.open(QIODevice::WriteOnly) || file.write(text.toUtf8()) < 0 || !file.commit())
        throw EDawnlarkError(QCoreApplication::translate("TServiceInstaller", "Cannot write %1: %2")
                                 .arg(file.fileName(), file.errorString()));

    const QStringList units{QLatin1String(kUnitName)};
    // runtime = false (for good), force = true (replace a stale link of an older path)
    m_managerReached = callManager("EnableUnitFiles", {units, false, true});
    if (m_managerReached) {
        callManager("Reload", {});
        return;
    }
    const QString link = wantsLink();
    QDir().mkpath(QFileInfo(link).absolutePath());
    QFile::remove(link);
    if (!QFile::link(unitPath(), link))
        throw EDawnlarkError(
            QCoreApplication::translate("TServiceInstaller", "Cannot create the link %1")
                .arg(link));
}

void TServiceInstaller::Uninstall()
{
    if (!QFileInfo::exists(unitPath()))
        throw EDawnlarkError(
            QCoreApplication::translate("TServiceInstaller", "The unit %1 is not installed")
                .arg(unitPath()));
    m_managerReached =
        callManager("DisableUnitFiles", {QStringList{QLatin1String(kUnitName)}, false});
    if (!m_managerReached && QFileInfo(wantsLink()).isSymLink() && !QFile::remove(wantsLink()))
        throw EDawnlarkError(
            QCoreApplication::translate("TServiceInstaller", "Cannot remove the link %1")
                .arg(wantsLink()));
    if (!QFile::remove(unitPath()))
        throw EDawnlarkError(
            QCoreApplication::translate("TServiceInstaller", "Cannot remove %1").arg(unitPath()));
    if (m_managerReached)
        callManager("Reload", {});
}

namespace {
QtMessageHandler g_previousHandler = nullptr;

// A display that does not answer is expected here: the installer then writes to
// the terminal, so Qt's complaints about it are left out.
void quietPlatform(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (context.category && qstrncmp(context.category, "qt.qpa", 6) == 0)
        return;
    g_previousHandler(type, context, message);
}

std::unique_ptr<QCoreApplication> makeApplication(int &argc, char **argv, bool &gui)
{
    gui = false;
    const bool wayland = !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
    const bool x11 = !qEnvironmentVariableIsEmpty("DISPLAY");
    if (!wayland && !x11)
        return std::make_unique<QCoreApplication>(argc, argv);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", wayland ? "wayland;xcb;offscreen" : "xcb;offscreen");
    g_previousHandler = qInstallMessageHandler(quietPlatform);
    auto app = std::make_unique<QApplication>(argc, argv);
    qInstallMessageHandler(g_previousHandler);
    const QString platform = QGuiApplication::platformName();
    gui = platform != QLatin1String("offscreen") && platform != QLatin1String("minimal");
    return app;
}

enum class Tone
{
    Information,
    Warning,
    Failure
};

void tell(bool gui, Tone tone, const QString &text)
{
    if (gui) {
        const QString title = QStringLiteral("Dawnlark");
        if (tone == Tone::Failure)
            QMessageBox::critical(nullptr, title, text);
        else if (tone == Tone::Warning)
            QMessageBox::warning(nullptr, title, text);
        else
            QMessageBox::information(nullptr, title, text);
        return;
    }
    FILE *stream = tone == Tone::Information ? stdout : stderr;
    std::fprintf(stream, "%s\n", text.toLocal8Bit().constData());
    std::fflush(stream);
}
} // namespace

int RunInstaller(int &argc, char **argv, const TServiceSwitches &switches)
{
    installServiceLog();
    bool gui = false;
    const auto app = makeApplication(argc, argv, gui);
    installTranslations();
    TServiceInstaller installer(QCoreApplication::applicationFilePath());
    const bool install = switches.install;
    try {
        if (install)
            installer.Install();
        else
            installer.Uninstall();
    } catch (const std::exception &e) {
        const QString format =
            install
                ? QCoreApplication::translate("TServiceInstaller",
                                              "Service \"%1\" failed to install with error: \"%2\"")
                : QCoreApplication::translate(
                      "TServiceInstaller", "Service \"%1\" failed to uninstall with error: \"%2\"");
        tell(gui, Tone::Failure,
             format.arg(QLatin1String(TServiceInstaller::kDisplayName),
                        QString::fromUtf8(e.what())));
        return 1;
    }
    if (install && !installer.managerReached()) {
        // Not a success to keep quiet about, -silent or not: nothing runs the service.
        tell(
            gui, Tone::Warning,
            QCoreApplication::translate("TServiceInstaller", TServiceInstaller::kNoManagerMessage));
        return 0;
    }
    if (!installer.managerReached())
        qCInfo(lcService,
               "The systemd user manager did not answer; the link of %s in default.target.wants "
               "is removed",
               TServiceInstaller::kUnitName);
    if (!switches.silent)
        tell(gui, Tone::Information,
             install ? QCoreApplication::translate("TServiceInstaller",
                                                   "Service installed successfully")
                     : QCoreApplication::translate("TServiceInstaller",
                                                   "Service uninstalled successfully"));
    return 0;
}
