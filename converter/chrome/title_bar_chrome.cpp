#include "converter/chrome/title_bar_chrome.h"

#include <QAbstractButton>
#include <QEvent>
#include <QRegion>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <utility>

namespace mensor {

namespace {

constexpr int kRepaintDelayMilliseconds = 500;

QTimer* MakeRepaintTimer(QObject* owner, const QString& name)
{
    auto* timer = new QTimer(owner);
    timer->setObjectName(name);
    timer->setInterval(kRepaintDelayMilliseconds);
    return timer;
}

} // namespace

TitleBarChrome::TitleBarChrome(QWidget& window, QWidget& titleBar, QAbstractButton& buttonTop,
                               MoveRepaints repaints, WindowSystem windowSystem)
    : QObject(&window), m_window(window), m_titleBar(titleBar), m_buttonTop(buttonTop),
      m_repaints(std::move(repaints)), m_windowSystem(windowSystem),
      m_timer(MakeRepaintTimer(this, QStringLiteral("Timer"))),
      m_timerGlass(MakeRepaintTimer(this, QStringLiteral("TimerGlass"))),
      m_lastPosition(window.pos())
{
    connect(m_timer, &QTimer::timeout, this, &TitleBarChrome::TimerTimer);
    connect(m_timerGlass, &QTimer::timeout, this, &TitleBarChrome::TimerGlassTimer);
    // The glow labels are repainted once soon after the start, too.
    startIfStopped(*m_timer);
    m_window.installEventFilter(this);
    if (!m_windowSystem.keepsOnTop) {
        // A caption that changed while nothing happened would mislead.
        m_buttonTop.setEnabled(false);
        m_buttonTop.setToolTip(QStringLiteral(
            "Your desktop does not let programs keep their windows above the others"));
    }
}

bool TitleBarChrome::onTop() const
{
    return m_window.windowFlags().testFlag(Qt::WindowStaysOnTopHint);
}

void TitleBarChrome::ButtonTopClick()
{
    // The caption names what the next click does.
    if (onTop()) {
        m_buttonTop.setText(QStringLiteral("Stay on Top"));
        setOnTop(false);
    } else {
        m_buttonTop.setText(QStringLiteral("Normal Window"));
        setOnTop(true);
    }
}

void TitleBarChrome::setOnTop(bool on)
{
    Qt::WindowFlags flags = m_window.windowFlags();
    flags.setFlag(Qt::WindowStaysOnTopHint, on);
    QWindow* handle = m_window.windowHandle();
    if (handle && m_window.isVisible()) {
        // QWidget::setWindowFlags would hide the shown window; the window
        // system takes the new style as it stands.
        handle->setFlags(flags);
        m_window.overrideWindowFlags(flags);
    } else {
        m_window.setWindowFlags(flags);
    }
}

QRect TitleBarChrome::rollStrip() const
{
    const int titleBottom = m_titleBar.mapTo(&m_window, QPoint(0, m_titleBar.height())).y();
    return {0, 0, m_window.width(), titleBottom};
}

void TitleBarChrome::ButtonRollClick()
{
    // Rolled up, the window keeps its place; the title bar stays, and its
    // roll button unrolls it again.
    m_rolled = !m_rolled;
    if (!m_windowSystem.masksHide) {
        // There a mask only takes input away: the window itself gets shorter.
        if (m_rolled)
            m_unrolledHeight = m_window.height();
        const int height = m_rolled ? rollStrip().height() : m_unrolledHeight;
        m_window.setFixedHeight(height);
        return;
    }
    if (m_rolled)
        m_window.setMask(QRegion(rollStrip()));
    else
        m_window.clearMask();
}

bool TitleBarChrome::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == &m_window && event->type() == QEvent::Move) {
        if (m_window.isVisible())
            moved(m_window.pos());
        else // placed during start-up: where it will first be seen
            m_lastPosition = m_window.pos();
    }
    return QObject::eventFilter(watched, event);
}

void TitleBarChrome::moved(QPoint position)
{
    if (position == m_lastPosition)
        return;
    m_lastPosition = position;
    startIfStopped(*m_timer);
    repaint(m_repaints.atOnce);
    if (onTop())
        startIfStopped(*m_timerGlass);
}

void TitleBarChrome::TimerTimer()
{
    repaint(m_repaints.glow);
    m_timer->stop();
}

void TitleBarChrome::TimerGlassTimer()
{
    repaint(m_repaints.glass);
    m_timerGlass->stop();
}

void TitleBarChrome::repaint(const std::vector<QWidget*>& widgets)
{
    for (QWidget* widget : widgets)
        widget->repaint();
}

void TitleBarChrome::startIfStopped(QTimer& timer)
{
    // A running timer keeps its remaining time.
    if (!timer.isActive())
        timer.start();
}

} // namespace mensor
