#include "service/tserviceinstaller.h"

#include "common/errors.h"
#include "common/exedir.h"
#include "common/logging.h"
#include "common/peererror.h"
#include "common/systemdmanager.h"
#include "common/tuserunit.h"
#include "service/servicelog.h"
#include "translations/apptranslation.h"

#include <QCoreApplication>
#include <QDBusMessage>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <cstdio>

TServiceInstaller::TServiceInstaller(QString executable, QDBusConnection bus)
    : m_executable(std::move(executable)), m_bus(std::move(bus))
{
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
    // The manager's own text is for the log: the player shows what the installer
    // says, and a manager that is a script may send a whole traceback.
    qCWarning(lcService).noquote() << "The systemd user manager refused" << method << ":"
                                   << reply.errorName() << reply.errorMessage();
    static const struct
    {
        const char *method;
        const char *refusal;
    } kRefusals[] = {
        {"EnableUnitFiles",
         QT_TRANSLATE_NOOP("TServiceInstaller", "The systemd user manager refused to enable it.")},
        {"DisableUnitFiles",
         QT_TRANSLATE_NOOP("TServiceInstaller", "The systemd user manager refused to disable it.")},
    };
    const char *refusal = QT_TRANSLATE_NOOP(
        "TServiceInstaller", "The systemd user manager refused to reload its units.");
    for (const auto &r : kRefusals)
        if (qstrcmp(r.method, method) == 0)
            refusal = r.refusal;
    throw EDawnlarkError(
        peerRefusal(QCoreApplication::translate("TServiceInstaller", refusal), reply.errorName()));
}

namespace {
void writeFile(const QString &path, const QString &text)
{
    const QString folder = QFileInfo(path).absolutePath();
    if (!QDir().mkpath(folder))
        throw EDawnlarkError(
            QCoreApplication::translate("TServiceInstaller", "Cannot create the folder %1")
                .arg(folder));
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(text.toUtf8()) < 0 || !file.commit())
        throw EDawnlarkError(QCoreApplication::translate("TServiceInstaller", "Cannot write %1: %2")
                                 .arg(file.fileName(), file.errorString()));
}

// Also a link whose target has gone.
bool present(const QString &path)
{
    const QFileInfo info(path);
    return info.exists() || info.isSymLink();
}

void removeFile(const QString &path)
{
    if (present(path) && !QFile::remove(path))
        throw EDawnlarkError(
            QCoreApplication::translate("TServiceInstaller", "Cannot remove %1").arg(path));
}

void makeLink(const QString &target, const QString &link)
{
    QDir().mkpath(QFileInfo(link).absolutePath());
    QFile::remove(link);
    if (!QFile::link(target, link))
        throw EDawnlarkError(
            QCoreApplication::translate("TServiceInstaller", "Cannot create the link %1")
                .arg(link));
}
} // namespace

void TServiceInstaller::Install()
{
    const QString packaged = TUserUnit::packagedUnit(m_executable);
    if (packaged.isEmpty()) {
        writeFile(TUserUnit::path(), TUserUnit::text(m_executable, settingsDirectory()));
        enable(QLatin1String(TUserUnit::kName), TUserUnit::path(), QString());
        return;
    }
    // A unit of the user's by the same name (an older install, a build folder's)
    // would hide the shipped one.
    removeFile(TUserUnit::path());
    writeFile(TUserUnit::dropInPath(), TUserUnit::dropInText(settingsDirectory()));
    // One outside the manager's folders (an installation under /opt or ~/.local) is
    // linked into the user's unit folder, as "systemctl --user enable PATH" does.
    if (TUserUnit::managerSearches(packaged))
        enable(QLatin1String(TUserUnit::kName), packaged, QString());
    else
        enable(packaged, TUserUnit::path(), packaged);
}

void TServiceInstaller::enable(const QString &unit, const QString &wantsTarget,
                               const QString &linkedUnit)
{
    // runtime = false (for good), force = true (replace a stale link of an older path)
    m_managerReached = callManager("EnableUnitFiles", {QStringList{unit}, false, true});
    if (m_managerReached) {
        callManager("Reload", {});
        return;
    }
    if (!linkedUnit.isEmpty())
        makeLink(linkedUnit, TUserUnit::path());
    makeLink(wantsTarget, TUserUnit::wantsLink());
}

void TServiceInstaller::Uninstall()
{
    const QString dropIn = TUserUnit::dropInPath();
    const bool linked = QFileInfo(TUserUnit::wantsLink()).isSymLink();
    if (!present(TUserUnit::path()) && !linked && !present(dropIn))
        throw EDawnlarkError(
            QCoreApplication::translate("TServiceInstaller", "The unit %1 is not installed")
                .arg(TUserUnit::path()));
    m_managerReached =
        callManager("DisableUnitFiles", {QStringList{QLatin1String(TUserUnit::kName)}, false});
    if (!m_managerReached)
        removeFile(TUserUnit::wantsLink());
    removeFile(TUserUnit::path());
    removeFile(dropIn);
    QDir().rmdir(QFileInfo(dropIn).absolutePath()); // when nothing else of the user's is there
    if (m_managerReached)
        callManager("Reload", {});
}

namespace {
enum class Tone
{
    Information,
    Failure
};

// For a terminal, or for the player that started it, which shows it in a box.
void tell(Tone tone, const QString &text)
{
    FILE *stream = tone == Tone::Information ? stdout : stderr;
    std::fprintf(stream, "%s\n", text.toLocal8Bit().constData());
    std::fflush(stream);
}
} // namespace

int RunInstaller(int &argc, char **argv, const TServiceSwitches &switches)
{
    installServiceLog();
    QCoreApplication app(argc, argv);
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
        tell(Tone::Failure,
             format.arg(QLatin1String(TUserUnit::kDisplayName),
                        // One line: the player shows the installer's last.
                        QString::fromUtf8(e.what()).replace(QLatin1Char('\n'), QLatin1Char(' '))));
        return 1;
    }
    if (install && !installer.managerReached()) {
        // Not a success to keep quiet about, -silent or not: nothing runs the service.
        tell(Tone::Failure, QCoreApplication::translate("TServiceInstaller",
                                                        TServiceInstaller::kNoManagerMessage));
        return kNoManagerStatus;
    }
    if (!installer.managerReached())
        qCInfo(lcService,
               "The systemd user manager did not answer; the link of %s in default.target.wants "
               "is removed",
               TUserUnit::kName);
    if (!switches.silent)
        tell(Tone::Information,
             install ? QCoreApplication::translate("TServiceInstaller",
                                                   "Service installed successfully")
                     : QCoreApplication::translate("TServiceInstaller",
                                                   "Service uninstalled successfully"));
    return 0;
}
