#include "converter/chrome/title_bar_chrome.h"

#include "converter/chrome/pausable_timer.h"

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

} // namespace

TitleBarChrome::TitleBarChrome(QWidget& window, QWidget& titleBar, QAbstractButton& buttonTop,
                               MoveRepaints repaints, WindowSystem windowSystem)
    : QObject(&window), m_window(window), m_titleBar(titleBar), m_buttonTop(buttonTop),
      m_repaints(std::move(repaints)), m_windowSystem(windowSystem),
      m_timer(new PausableTimer(QStringLiteral("Timer"), kRepaintDelayMilliseconds, this)),
      m_timerGlass(
          new PausableTimer(QStringLiteral("TimerGlass"), kRepaintDelayMilliseconds, this)),
      m_lastPosition(window.pos())
{
    connect(m_timer->timer(), &QTimer::timeout, this, &TitleBarChrome::repaintGlow);
    connect(m_timerGlass->timer(), &QTimer::timeout, this, &TitleBarChrome::repaintGlass);
    // The glow labels are repainted once soon after the start, too.
    m_timer->start();
    m_window.installEventFilter(this);
    // Pressed in while the window stays on top, so screen readers say so.
    m_buttonTop.setCheckable(true);
    if (!m_windowSystem.keepsOnTop) {
        // A caption that changed while nothing happened would mislead.
        m_buttonTop.setEnabled(false);
        m_buttonTop.setToolTip(
            tr("Your desktop does not let programs keep their windows above the others"));
    }
}

bool TitleBarChrome::onTop() const
{
    return m_window.windowFlags().testFlag(Qt::WindowStaysOnTopHint);
}

void TitleBarChrome::toggleStayOnTop()
{
    // The caption names what the next click does.
    if (onTop()) {
        //: Caption of a glossy button, 89 x 27 pixels; the next click keeps the window above
        //: the others.
        m_buttonTop.setText(tr("Stay on Top"));
        setOnTop(false);
    } else {
        //: Caption of a glossy button, 89 x 27 pixels; the next click lets other windows cover
        //: this one again.
        m_buttonTop.setText(tr("Normal Window"));
        setOnTop(true);
    }
}

void TitleBarChrome::setOnTop(bool on)
{
    m_buttonTop.setChecked(on);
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

void TitleBarChrome::toggleRolledUp()
{
    // Rolled up, the window keeps its place; the title bar stays, and its
    // roll button unrolls it again.
    m_rolled = !m_rolled;
    if (m_rolled)
        foldBody();
    else
        unfoldBody();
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

QList<QWidget*> TitleBarChrome::body() const
{
    QList<QWidget*> widgets;
    const QRect strip = rollStrip();
    for (QObject* child : m_window.children()) {
        auto* widget = qobject_cast<QWidget*>(child);
        if (widget && !widget->isWindow() && widget != &m_titleBar &&
            !strip.contains(widget->geometry()))
            widgets << widget;
    }
    return widgets;
}

void TitleBarChrome::foldBody()
{
    QWidget* focused = m_window.focusWidget();
    m_bodyFocus = nullptr;
    m_folded.clear();
    m_folding = true;
    for (QWidget* widget : body()) {
        if (focused && (widget == focused || widget->isAncestorOf(focused)))
            m_bodyFocus = focused;
        if (!widget->isHidden()) {
            m_folded << widget;
            widget->hide();
        }
        widget->installEventFilter(this);
    }
    m_folding = false;
    m_foldFocus = m_window.focusWidget();
}

void TitleBarChrome::unfoldBody()
{
    m_folding = true;
    for (QWidget* widget : body())
        widget->removeEventFilter(this);
    for (const QPointer<QWidget>& widget : std::as_const(m_folded)) {
        if (widget)
            widget->show();
    }
    m_folding = false;
    m_folded.clear();
    // A focus that the roll-up pushed into the title bar goes back.
    if (m_bodyFocus && m_window.focusWidget() == m_foldFocus && m_bodyFocus->isVisible() &&
        m_bodyFocus->focusPolicy() != Qt::NoFocus)
        m_bodyFocus->setFocus(Qt::OtherFocusReason);
    m_bodyFocus = nullptr;
    m_foldFocus = nullptr;
}

bool TitleBarChrome::eventFilter(QObject* watched, QEvent* event)
{
    // Shown by its owner while rolled up (a sliding about panel): it comes
    // back with the rest.
    if (m_rolled && !m_folding && event->type() == QEvent::ShowToParent && watched != &m_window) {
        auto* widget = static_cast<QWidget*>(watched);
        if (!m_folded.contains(widget))
            m_folded << widget;
        widget->hide();
    }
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
    // A running timer keeps its remaining time.
    m_timer->start();
    repaint(m_repaints.atOnce);
    if (onTop())
        m_timerGlass->start();
}

void TitleBarChrome::setPaused(bool paused)
{
    m_timer->setPaused(paused);
    m_timerGlass->setPaused(paused);
}

void TitleBarChrome::repaintGlow()
{
    repaint(m_repaints.glow);
    m_timer->stop();
}

void TitleBarChrome::repaintGlass()
{
    repaint(m_repaints.glass);
    m_timerGlass->stop();
}

void TitleBarChrome::repaint(const std::vector<QWidget*>& widgets)
{
    for (QWidget* widget : widgets)
        widget->repaint();
}

} // namespace mensor
