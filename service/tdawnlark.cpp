#include "service/tdawnlark.h"

#include "common/logging.h"
#include "schedule/nextalarm.h"
#include "service/servicelog.h"
#include "service/tservicelock.h"

#include <cerrno>
#include <csignal>
#include <cstring>
#include <sys/wait.h>
#include <systemd/sd-daemon.h>

const char *const kServiceUsage =
    "[-install | -uninstall] [-silent]\n"
    "\n"
    "The wake service of Dawnlark Player. Without a switch it runs as the service,\n"
    "started by the systemd user manager as the unit dawnlark.service: it arms a timer\n"
    "that wakes the computer from suspend for the next alarm of auto.ini and then\n"
    "starts \"Pebbleplay -auto\", which plays the alarm.\n"
    "\n"
    "  -install       register and enable the user unit dawnlark.service\n"
    "  -uninstall     disable and remove it\n"
    "  -silent        leave out the success message\n"
    "  -h, --help     print this help and exit\n"
    "  -v, --version  print the version and exit\n"
    "\n"
    "These three may start with \"-\" or \"/\", in any letter case. The player runs\n"
    "\"Dawnlark -install\" at its first start; Pebbleplay FILE... plays files.\n"
    "Exit status: 0 done, 1 failed, 2 a wrong option or no systemd user manager\n"
    "for -install. Its log: journalctl --user -u dawnlark. See also Dawnlark(1).\n";

TServiceSwitches ParseServiceSwitches(const QStringList &args)
{
    TServiceSwitches switches;
    for (const QString &arg : args) {
        if (arg.size() < 2 || (arg[0] != QLatin1Char('-') && arg[0] != QLatin1Char('/')))
            continue;
        const QString name = arg.mid(1);
        if (name.compare(QLatin1String("INSTALL"), Qt::CaseInsensitive) == 0)
            switches.install = true;
        else if (name.compare(QLatin1String("UNINSTALL"), Qt::CaseInsensitive) == 0)
            switches.uninstall = true;
        else if (name.compare(QLatin1String("SILENT"), Qt::CaseInsensitive) == 0)
            switches.silent = true;
    }
    return switches;
}

TDawnlark::TDawnlark() = default;
TDawnlark::~TDawnlark() = default;

bool TDawnlark::handle(const char *action, const std::function<void()> &handler)
{
    try {
        handler();
        return true;
    } catch (const std::exception &e) {
        qCCritical(lcService, "Service failed on %s: %s", action, e.what());
    } catch (...) {
        qCCritical(lcService, "Service failed on %s: %s", action, "unknown error");
    }
    return false;
}

void TDawnlark::ServiceStart()
{
    m_startError.clear();
    m_wake = TWakeTimer::probe();
    if (!WriteWakeAbility(m_wake)) {
        const int error = errno;
        qCWarning(lcService,
                  "Cannot tell the player in %s whether the alarm wakes the computer: %s",
                  qUtf8Printable(WakeAbilityFile()), std::strerror(error));
    }

    const QDateTime now = QDateTime::currentDateTime();
    // The alarm that rang before a restart stays rung, also when the clock or the
    // time zone brings its instant round again.
    const RungAlarm rung = ReadRungAlarm();
    // An alarm that fell due less than the player's delay ago, and that no player was
    // started for, is this service's: the one before it was stopped in between.
    QDateTime from = now.addMSecs(-TWakeFromSleep::kDelayAfterAlarmMs);
    AlarmInstant due;
    int seconds = SecondsToNextAlarm(from, rung, &due);
    const qint64 dueMs = from.toMSecsSinceEpoch() - from.time().msec() + qint64(seconds) * 1000;
    if (seconds < 0 || dueMs > now.toMSecsSinceEpoch()) {
        from = now;
        seconds = SecondsToNextAlarm(from, rung, &due);
    }
    m_wakeThread = std::make_unique<TWakeFromSleep>(seconds, from, QStringLiteral("/etc/localtime"),
                                                    rung, due);
}

void TDawnlark::ServiceStop()
{
    m_wakeThread.reset();
}

namespace {
void notify(const char *state)
{
    const int rc = sd_notify(0, state);
    if (rc < 0)
        qCCritical(lcService, "Cannot report the state to the service manager: %s",
                   std::strerror(-rc));
}
} // namespace

int TDawnlark::Run()
{
    installServiceLog();
    if (qEnvironmentVariableIsEmpty("NOTIFY_SOCKET")) {
        qCCritical(lcService, "Dawnlark runs as a service of the systemd user manager and must "
                              "be started by it: systemctl --user start dawnlark.service");
        return 1;
    }

    // Two services of one user would both start a player at the alarm.
    TServiceLock lock;
    switch (lock.acquire()) {
    case TServiceLock::Result::Held:
        break;
    case TServiceLock::Result::Taken:
        qCCritical(lcService,
                   "Another Dawnlark service already runs for this user%s (it holds %s); "
                   "this one ends",
                   lock.detail().isEmpty()
                       ? ""
                       : qUtf8Printable(QStringLiteral(", process ") + lock.detail()),
                   qUtf8Printable(lock.path()));
        return 1;
    case TServiceLock::Result::Unusable:
        qCWarning(lcService, "Cannot make sure that only one service runs: %s%s%s",
                  qUtf8Printable(lock.path()), lock.path().isEmpty() ? "" : ": ",
                  qUtf8Printable(lock.detail()));
        break;
    }

    // Blocked before any thread exists, so only the wait below ever takes them; the
    // players it starts are reaped there too.
    sigset_t awaited;
    sigemptyset(&awaited);
    sigaddset(&awaited, SIGTERM);
    sigaddset(&awaited, SIGINT);
    sigaddset(&awaited, SIGCHLD);
    pthread_sigmask(SIG_BLOCK, &awaited, nullptr);

    if (!handle("start", [this] {
            try {
                ServiceStart();
            } catch (const std::exception &e) {
                m_startError = QString::fromUtf8(e.what());
                throw;
            }
        })) {
        const QByteArray state =
            "READY=1\nSTATUS=" + QByteArray(kBadAlarmTimeLine) + " (" + m_startError.toUtf8() + ')';
        notify(state.constData());
    } else if (const QString reason = NoWakeReason(m_wake, false); !reason.isEmpty()) {
        const QByteArray state = "READY=1\nSTATUS=The alarm " + reason.toUtf8();
        notify(state.constData());
    } else {
        notify("READY=1");
    }

    for (;;) {
        const int sig = sigwaitinfo(&awaited, nullptr);
        if (sig == SIGCHLD) {
            while (waitpid(-1, nullptr, WNOHANG) > 0) {
            }
            continue;
        }
        if (sig == SIGTERM || sig == SIGINT)
            break;
        if (sig < 0 && errno != EINTR)
            break;
    }

    notify("STOPPING=1");
    handle("stop", [this] { ServiceStop(); });
    return 0;
}
