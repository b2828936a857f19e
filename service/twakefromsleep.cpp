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

// The moment to count the next alarm from: now, but never before the alarm that
// rang last, so that a clock set back does not bring it round a second time.
QDateTime countFrom(qint64 rangAtMs)
{
    ::tzset();
    const QDateTime now = QDateTime::currentDateTime();
    return now.toMSecsSinceEpoch() < rangAtMs ? QDateTime::fromMSecsSinceEpoch(rangAtMs) : now;
}
} // namespace

TWakeFromSleep::TWakeFromSleep(int seconds, const QDateTime &from, QString zoneFile,
                               qint64 rangAtMs, const AlarmInstant &due, const AlarmInstant &rung)
    : m_due(DueValue(seconds)), m_target(wholeSecond(from) + m_due / 10'000), m_rangAt(rangAtMs),
      m_dueAt(due), m_rung(rung), m_zoneFile(zoneFile), m_timer(std::move(zoneFile))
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
            const QDateTime from = countFrom(m_rangAt);
            const int seconds = SecondsToNextAlarm(from, m_rung, &m_dueAt);
            if (seconds <= 0)
                return;
            m_target = wholeSecond(from) + qint64(seconds) * 1000;
        } catch (const std::exception &e) {
            qCWarning(lcService, "No alarm after the clock change: %s", e.what());
            return;
        }
    }

    // Kept before anything else, so that a service restarted from here on does not
    // ring it again.
    const AlarmInstant rang = m_dueAt.isValid() ? m_dueAt : wallClockAt(m_target);
    if (!WriteRungAlarm(rang)) {
        const int error = errno;
        qCWarning(lcService, "Cannot keep the time of the alarm in %s: %s",
                  qUtf8Printable(RungAlarmFile()), std::strerror(error));
    }

    // The display and the sound server of the desktop are known to the user manager
    // only since the session began; the service may have started before that.
    QElapsedTimer asked;
    asked.start();
    const QByteArrayList env = ProgramEnvironment(environ, ManagerEnvironment());
    if (!m_timer.pause(int(std::max<qint64>(kDelayAfterAlarmMs - asked.elapsed(), 0))))
        return;

    const QString player = besideExe(QStringLiteral("Pebbleplay"));
    if (!StartProgram(player, {QStringLiteral("-auto")}, env)) {
        const int error = errno;
        qCWarning(lcService, "Cannot start %s: %s", qUtf8Printable(player), std::strerror(error));
    }

    int seconds = -1;
    QDateTime from;
    AlarmInstant next;
    try {
        from = countFrom(m_target);
        seconds = SecondsToNextAlarm(from, rang, &next);
    } catch (const std::exception &e) {
        qCWarning(lcService, "No next alarm: %s", e.what());
        return;
    }
    QMutexLocker lock(&m_mutex);
    if (!m_stopped)
        m_successor =
            std::make_unique<TWakeFromSleep>(seconds, from, m_zoneFile, m_target, next, rang);
}
