#include "service/twakefromsleep.h"

#include "common/errors.h"
#include "common/exedir.h"
#include "common/logging.h"
#include "schedule/nextalarm.h"
#include "service/sessionenvironment.h"
#include "service/startprogram.h"

#include <QElapsedTimer>
#include <QScopeGuard>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <ctime>

extern char **environ;

namespace {
qint64 wholeSecond(const QDateTime &t)
{
    return t.toMSecsSinceEpoch() - t.time().msec();
}

AlarmInstant wallClockAt(qint64 ms)
{
    const QDateTime local = QDateTime::fromMSecsSinceEpoch(ms);
    return {local.date(), local.time()};
}

// Now, in the time zone as it stands now.
QDateTime currentLocalTime()
{
    ::tzset();
    return QDateTime::currentDateTime();
}
} // namespace

TWakeFromSleep::TWakeFromSleep(int seconds, const QDateTime &from, QString zoneFile,
                               const RungAlarm &rung, const AlarmInstant &due)
    : m_due(DueValue(seconds)), m_target(wholeSecond(from) + m_due / 10'000),
      m_takesOver(m_target <= QDateTime::currentMSecsSinceEpoch()), m_dueAt(due), m_rung(rung),
      m_zoneFile(zoneFile), m_timer(std::move(zoneFile))
{
    start();
}

TWakeFromSleep::~TWakeFromSleep()
{
    Stop();
    wait();
}

void TWakeFromSleep::Stop()
{
    QMutexLocker lock(&m_mutex);
    m_stopped = true;
    m_timer.interrupt();
    if (m_successor)
        m_successor->Stop();
}

TWakeFromSleep *TWakeFromSleep::successor() const
{
    QMutexLocker lock(&m_mutex);
    return m_successor.get();
}

void TWakeFromSleep::run()
{
    // The ended thread stays (it holds the chain to its successor); its descriptors
    // must not, or months of daily alarms would use up the process's share.
    const auto closeTimer = qScopeGuard([this] {
        QMutexLocker lock(&m_mutex);
        m_timer.close();
    });
    if (m_due <= 0)
        return;
    if (!m_timer.open()) {
        const int error = errno;
        qCCritical(lcService, "No timer for the alarm: %s", std::strerror(error));
        return;
    }

    for (;;) {
        m_timer.armAt(m_target);
        const TWakeTimer::Result result = m_timer.wait();
        if (result == TWakeTimer::Result::Due)
            break;
        if (result != TWakeTimer::Result::ClockChanged)
            return;
        // A clock set forward past the alarm has passed the alarm: it rings.
        if (QDateTime::currentMSecsSinceEpoch() >= m_target)
            break;
        // Otherwise the alarm lies at a different distance now; the zone may be new.
        try {
            const QDateTime from = currentLocalTime();
            const int seconds = SecondsToNextAlarm(from, m_rung, &m_dueAt);
            if (seconds <= 0)
                return;
            m_target = wholeSecond(from) + qint64(seconds) * 1000;
        } catch (const std::exception &e) {
            qCWarning(lcService, "No alarm after the clock change: %s", e.what());
            return;
        }
    }

    const AlarmInstant rang = m_dueAt.isValid() ? m_dueAt : wallClockAt(m_target);

    // The display and the sound server of the desktop are known to the user manager
    // only since the session began; the service may have started before that.
    QElapsedTimer asked;
    asked.start();
    const QByteArrayList env = ProgramEnvironment(environ, ManagerEnvironment());
    // Taken over from a service that ended before it started the player: the player
    // starts when it would have.
    const qint64 delay = m_takesOver ? std::clamp<qint64>(m_target + kDelayAfterAlarmMs -
                                                              QDateTime::currentMSecsSinceEpoch(),
                                                          0, kDelayAfterAlarmMs)
                                     : kDelayAfterAlarmMs;
    if (!m_timer.pause(int(std::max<qint64>(delay - asked.elapsed(), 0))))
        return;

    const QString player = besideExe(QStringLiteral("Pebbleplay"));
    if (!StartProgram(player, {QStringLiteral("-auto")}, env)) {
        const int error = errno;
        qCWarning(lcService, "Cannot start %s: %s", qUtf8Printable(player), std::strerror(error));
    }
    // Kept only now: a service stopped before this point has started no player, and
    // one started in the 5 s after the alarm takes it over.
    const RungAlarm ring = RungAlarm::now(rang);
    if (!WriteRungAlarm(ring)) {
        const int error = errno;
        qCWarning(lcService, "Cannot keep the time of the alarm in %s: %s",
                  qUtf8Printable(RungAlarmFile()), std::strerror(error));
    }

    int seconds = -1;
    QDateTime from;
    AlarmInstant next;
    try {
        from = currentLocalTime();
        seconds = SecondsToNextAlarm(from, ring, &next);
    } catch (const std::exception &e) {
        qCWarning(lcService, "No next alarm: %s", e.what());
        return;
    }
    QMutexLocker lock(&m_mutex);
    if (!m_stopped)
        m_successor = std::make_unique<TWakeFromSleep>(seconds, from, m_zoneFile, ring, next);
}
