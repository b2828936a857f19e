#include "schedule/tautoclosestate.h"

#include <QTimer>

TAutoCloseState::TAutoCloseState(QObject *parent) : QObject(parent), m_timer(new QTimer(this))
{
    m_timer->setObjectName(QStringLiteral("Timer1"));
    m_timer->setInterval(1000);
}

bool TAutoCloseState::armed() const
{
    return m_timer->isActive();
}

void TAutoCloseState::setTrigger(bool mode, QTime target, int32_t total)
{
    m_mode = mode;
    m_target = target;
    m_total = total;
}

void TAutoCloseState::arm()
{
    m_elapsed = 0;
    m_suspended = false;
    m_timer->start();
    emit armedChanged(true);
}

void TAutoCloseState::disarm()
{
    m_suspended = false;
    m_timer->stop();
    emit armedChanged(false);
}

void TAutoCloseState::suspend()
{
    m_suspended = m_timer->isActive();
    m_timer->stop();
}
