#include "actions/talarmguard.h"

#include "actions/talarmnotification.h"
#include "actions/tsleepinhibitor.h"
#include "audio/taudibleoutput.h"
#include "common/exedir.h"
#include "common/logging.h"
#include "schedule/settingskeys.h"
#include "schedule/tinifile.h"

TAlarmGuard::TAlarmGuard(TAlarmNotification *notification, QObject *parent)
    : QObject(parent), m_output(nullptr), m_inhibitor(nullptr), m_notification(notification)
{
    setPieces(new TAudibleOutput, new TSleepInhibitor);
}

void TAlarmGuard::setPieces(TAudibleOutput *output, TSleepInhibitor *inhibitor)
{
    delete m_output;
    delete m_inhibitor;
    m_output = output;
    m_inhibitor = inhibitor;
    m_output->setParent(this);
    m_inhibitor->setParent(this);
    if (m_notification)
        connect(m_output, &TAudibleOutput::noteChanged, m_notification,
                &TAlarmNotification::setNote);
}

int TAlarmGuard::readFloor()
{
    using namespace SettingsKeys;
    const TIniFile ini(settingsFile(kFileName));
    const QString text = ini.ReadString(kAuto, kOutputFloor.name, kOutputFloor.defaultValue);
    bool ok = false;
    const int floor = text.trimmed().toInt(&ok);
    if (!ok || floor < 0 || floor > 100) {
        qCWarning(lcActions).noquote() << "alarm: output floor" << text
                                       << "is no percentage; taking" << kOutputFloor.defaultValue;
        return kOutputFloor.defaultValue.toInt();
    }
    return floor;
}

void TAlarmGuard::ringing()
{
    if (!m_active)
        m_floor = readFloor();
    m_active = true;
    m_inhibitor->hold();
    m_output->engage(m_floor);
}

void TAlarmGuard::holdAwake()
{
    if (!m_active)
        m_floor = readFloor();
    m_active = true;
    m_inhibitor->hold();
}

void TAlarmGuard::ended()
{
    if (!m_active)
        return;
    m_active = false;
    m_inhibitor->release();
    m_output->restore();
}

QString TAlarmGuard::outputState() const
{
    return m_output->state();
}

void TAlarmGuard::giveWay()
{
    m_active = false;
    m_output->forget();
    m_inhibitor->release();
}

void TAlarmGuard::inherit(const QString &outputState)
{
    m_output->inherit(outputState);
}
