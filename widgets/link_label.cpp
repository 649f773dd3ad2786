#include "widgets/link_label.h"

#include "widgets/focus_policy.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>

namespace mensor {

LinkLabel::LinkLabel(QWidget* parent) : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
    showAsLink(true);
    applyColor(m_normal);
    m_focusWatch = connect(qApp, &QApplication::focusChanged, this, &LinkLabel::focusMoved);
}

LinkLabel::~LinkLabel()
{
    // The base destructor may still move the focus away from this label; by
    // then it is no LinkLabel any more and must not be told.
    disconnect(m_focusWatch);
}

bool LinkLabel::Opens(const QUrl& target)
{
    // A file, a script or another program's scheme would run whatever the
    // installation file names, with one click on a friendly caption.
    const QString scheme = target.scheme().toLower();
    return target.isValid() &&
           (scheme == QLatin1String("https") || scheme == QLatin1String("http") ||
            scheme == QLatin1String("mailto"));
}

void LinkLabel::setTarget(const QUrl& target)
{
    m_target = Opens(target) ? target : QUrl();
    showAsLink(!m_target.isEmpty());
}

void LinkLabel::showAsLink(bool link)
{
    QFont underlined = font();
    underlined.setUnderline(link);
    setFont(underlined);
    if (link)
        setCursor(Qt::PointingHandCursor);
    else
        unsetCursor();
    SetTabStopPolicy(this, link ? Qt::TabFocus : Qt::NoFocus);
}

void LinkLabel::activate()
{
    if (!m_target.isEmpty())
        Q_EMIT activated(m_target);
}

void LinkLabel::focusInEvent(QFocusEvent* event)
{
    m_byTab = event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason;
    QLabel::focusInEvent(event);
}

void LinkLabel::focusMoved(QWidget* from, QWidget* to)
{
    // A window that becomes active hands out its first focus as if Tab had
    // been pressed, but then the focus comes from no control of this window.
    if (to == this)
        m_keysOpen = m_byTab && from && from->window() == window();
}

void LinkLabel::focusOutEvent(QFocusEvent* event)
{
    m_keysOpen = false;
    QLabel::focusOutEvent(event);
}

void LinkLabel::setColors(const QColor& normal, const QColor& hot)
{
    m_normal = normal;
    m_hot = hot;
    applyColor(underMouse() ? m_hot : m_normal);
}

void LinkLabel::applyColor(const QColor& color)
{
    QPalette palette = this->palette();
    palette.setColor(QPalette::WindowText, color);
    setPalette(palette);
}

void LinkLabel::enterEvent(QEnterEvent* event)
{
    applyColor(m_hot);
    QLabel::enterEvent(event);
}

void LinkLabel::leaveEvent(QEvent* event)
{
    applyColor(m_normal);
    QLabel::leaveEvent(event);
}

void LinkLabel::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        activate();
    QLabel::mouseReleaseEvent(event);
}

void LinkLabel::keyPressEvent(QKeyEvent* event)
{
    const bool opening = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter ||
                         event->key() == Qt::Key_Space;
    if (opening && m_keysOpen) {
        activate();
        return;
    }
    if (opening) {
        event->accept(); // swallowed: neither opened nor passed on to the window
        return;
    }
    QLabel::keyPressEvent(event);
}

} // namespace mensor
