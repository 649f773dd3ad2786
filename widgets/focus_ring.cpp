#include "widgets/focus_ring.h"

#include <QAbstractButton>
#include <QEvent>
#include <QKeyEvent>
#include <QPainter>

namespace mensor {

namespace {

constexpr int kMargin = 2;

} // namespace

void DrawFocusMark(QPainter& painter, const QRect& area, const QColor& color, const QColor& shade)
{
    painter.save();
    painter.setBrush(Qt::NoBrush);
    if (shade.isValid()) {
        painter.setPen(QPen(shade, 1));
        painter.drawRect(area);
    }
    painter.setPen(QPen(color, 1, Qt::DotLine));
    painter.drawRect(area);
    painter.restore();
}

bool PressOnEnter(QAbstractButton& button, QKeyEvent& event)
{
    const bool enter = event.key() == Qt::Key_Enter || event.key() == Qt::Key_Return;
    const Qt::KeyboardModifiers modifiers = event.modifiers() & ~Qt::KeypadModifier;
    if (!enter || modifiers != Qt::NoModifier)
        return false;
    // Taken also while repeating, or the dialog would press its default.
    event.accept();
    if (!event.isAutoRepeat())
        button.click();
    return true;
}

FocusRing::FocusRing(QWidget* target) : QWidget(target->parentWidget()), m_target(target)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    target->installEventFilter(this);
    follow();
}

bool FocusRing::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_target) {
        switch (event->type()) {
        case QEvent::FocusIn:
        case QEvent::FocusOut:
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::Show:
        case QEvent::Hide:
            follow();
            break;
        default:
            break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void FocusRing::follow()
{
    setGeometry(m_target->geometry().adjusted(-kMargin, -kMargin, kMargin, kMargin));
    const bool shown = m_target->hasFocus() && m_target->isVisible();
    setVisible(shown);
    if (shown)
        raise();
}

void FocusRing::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    QPen pen(palette().color(QPalette::WindowText));
    pen.setStyle(Qt::DotLine);
    painter.setPen(pen);
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

} // namespace mensor
