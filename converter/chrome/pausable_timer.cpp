#include "converter/chrome/pausable_timer.h"

#include <QTimer>

namespace mensor {

PausableTimer::PausableTimer(const QString& name, int milliseconds, QObject* parent)
    : QObject(parent), m_timer(new QTimer(this))
{
    m_timer->setObjectName(name);
    m_timer->setInterval(milliseconds);
}

void PausableTimer::start()
{
    m_on = true;
    if (!m_paused && !m_timer->isActive())
        m_timer->start();
}

void PausableTimer::stop()
{
    m_on = false;
    m_timer->stop();
}

void PausableTimer::setPaused(bool paused)
{
    m_paused = paused;
    if (paused)
        m_timer->stop();
    else if (m_on && !m_timer->isActive())
        m_timer->start();
}

} // namespace mensor
