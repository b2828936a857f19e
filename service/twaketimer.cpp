#include "service/twaketimer.h"

#include "common/logging.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <mutex>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/inotify.h>
#include <sys/timerfd.h>
#include <unistd.h>

namespace {
void logNoWakeOnce(int error)
{
    static std::once_flag once;
    std::call_once(once, [error] {
        if (error != EPERM) {
            qCWarning(lcService, "The alarm timer cannot wake the computer from suspend: %s",
                      std::strerror(error));
            return;
        }
        const QString exe = QFileInfo(QStringLiteral("/proc/self/exe")).symLinkTarget();
        qCWarning(lcService,
                  "The alarm timer cannot wake the computer from suspend, because "
                  "Dawnlark lacks CAP_WAKE_ALARM; grant it with: setcap "
                  "cap_wake_alarm+ep %s",
                  qUtf8Printable(exe));
    });
}

void closeFd(int &fd)
{
    if (fd >= 0)
        ::close(fd);
    fd = -1;
}
} // namespace

TWakeTimer::TWakeTimer(QString zoneFile)
    : m_zoneFile(std::move(zoneFile)), m_interruptFd(::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK))
{
}

TWakeTimer::~TWakeTimer()
{
    close();
}

void TWakeTimer::close()
{
    closeFd(m_timerFd);
    closeFd(m_zoneFd);
    closeFd(m_interruptFd);
}

bool TWakeTimer::open()
{
    closeFd(m_timerFd);
    m_timerFd = ::timerfd_create(CLOCK_REALTIME_ALARM, TFD_CLOEXEC | TFD_NONBLOCK);
    m_wakes = m_timerFd >= 0;
    // Whatever keeps the waking clock from us (the capability, a kernel or sandbox
    // without it), an alarm that rings while the machine runs beats none.
    if (!m_wakes) {
        const int error = errno;
        m_timerFd = ::timerfd_create(CLOCK_REALTIME, TFD_CLOEXEC | TFD_NONBLOCK);
        if (m_timerFd >= 0)
            logNoWakeOnce(error);
    }
    if (m_timerFd < 0)
        return false;

    // The zone file is replaced by a rename, so its folder is watched, not the file.
    closeFd(m_zoneFd);
    const QFileInfo zone(m_zoneFile);
    m_zoneFd = ::inotify_init1(IN_CLOEXEC | IN_NONBLOCK);
    if (m_zoneFd >= 0 &&
        ::inotify_add_watch(m_zoneFd, QFile::encodeName(zone.absolutePath()).constData(),
                            IN_CREATE | IN_MOVED_TO | IN_CLOSE_WRITE | IN_DELETE | IN_ATTRIB) < 0)
        closeFd(m_zoneFd);
    return true;
}

WakeAbility TWakeTimer::probe(const QString &rtcClass)
{
    const int fd = ::timerfd_create(CLOCK_REALTIME_ALARM, TFD_CLOEXEC | TFD_NONBLOCK);
    const int error = errno;
    if (fd >= 0)
        ::close(fd);
    const QDir rtcs(rtcClass);
    bool clock = false;
    for (const QString &rtc : rtcs.entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        clock = clock || QFileInfo::exists(rtcs.filePath(rtc + QStringLiteral("/wakealarm")));
    if (!clock)
        return WakeAbility::NoWakeClock;
    if (fd >= 0)
        return WakeAbility::Wakes;
    return error == EPERM ? WakeAbility::NoPermission : WakeAbility::Failed;
}

bool TWakeTimer::armAt(qint64 msecsSinceEpoch)
{
    if (m_timerFd < 0)
        return false;
    itimerspec due{};
    // Zero would disarm the timer; the first nanosecond of the epoch is as good.
    const qint64 ms = std::max<qint64>(msecsSinceEpoch, 0);
    due.it_value.tv_sec = ms / 1000;
    due.it_value.tv_nsec = long(ms % 1000) * 1000000 + (ms == 0 ? 1 : 0);
    return ::timerfd_settime(m_timerFd, TFD_TIMER_ABSTIME | TFD_TIMER_CANCEL_ON_SET, &due,
                             nullptr) == 0;
}

TWakeTimer::Result TWakeTimer::wait()
{
    if (m_timerFd < 0)
        return Result::Failed;
    const QByteArray zoneName = QFile::encodeName(QFileInfo(m_zoneFile).fileName());
    for (;;) {
        pollfd fds[3] = {{m_timerFd, POLLIN, 0}, {m_interruptFd, POLLIN, 0}, {m_zoneFd, POLLIN, 0}};
        const int n = ::poll(fds, m_zoneFd >= 0 ? 3 : 2, -1);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return Result::Failed;
        }
        if (fds[1].revents)
            return Result::Interrupted;
        if (fds[0].revents) {
            quint64 expirations = 0;
            if (::read(m_timerFd, &expirations, sizeof expirations) == sizeof expirations)
                return Result::Due;
            if (errno == ECANCELED)
                return Result::ClockChanged;
            if (errno != EAGAIN && errno != EINTR)
                return Result::Failed;
        }
        if (m_zoneFd >= 0 && fds[2].revents) {
            alignas(inotify_event) char buffer[4096];
            bool zoneChanged = false;
            ssize_t len;
            while ((len = ::read(m_zoneFd, buffer, sizeof buffer)) > 0) {
                for (ssize_t at = 0; at < len;) {
                    const auto *event = reinterpret_cast<const inotify_event *>(buffer + at);
                    if (event->len && zoneName == event->name)
                        zoneChanged = true;
                    at += ssize_t(sizeof(inotify_event) + event->len);
                }
            }
            if (zoneChanged)
                return Result::ClockChanged;
        }
    }
}

bool TWakeTimer::pause(int ms)
{
    timespec start{};
    ::clock_gettime(CLOCK_MONOTONIC, &start);
    const qint64 startMs = qint64(start.tv_sec) * 1000 + start.tv_nsec / 1000000;
    for (;;) {
        timespec now{};
        ::clock_gettime(CLOCK_MONOTONIC, &now);
        const qint64 left = ms - (qint64(now.tv_sec) * 1000 + now.tv_nsec / 1000000 - startMs);
        if (left <= 0)
            return true;
        pollfd fd{m_interruptFd, POLLIN, 0};
        const int n = ::poll(&fd, 1, int(left));
        if (n > 0)
            return false;
        if (n < 0 && errno != EINTR)
            return false;
    }
}

void TWakeTimer::interrupt()
{
    // The counter is never read back, so every later poll sees it too.
    if (m_interruptFd < 0)
        return;
    const quint64 one = 1;
    [[maybe_unused]] const ssize_t written = ::write(m_interruptFd, &one, sizeof one);
}
