#include "widgets/flat_color_button.h"

#include "widgets/focus_ring.h"

#include <QEnterEvent>
#include <QKeyEvent>
#include <QPainter>

namespace mensor {

FlatColorButton::FlatColorButton(QWidget* parent) : QAbstractButton(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_Hover);
}

void FlatColorButton::setColor(const QColor& color)
{
    m_color = color;
    update();
}

void FlatColorButton::setHotColor(const QColor& color)
{
    m_hot = color;
    update();
}

void FlatColorButton::setDownColor(const QColor& color)
{
    m_down = color;
    update();
}

void FlatColorButton::setDisabledColors(const QColor& face, const QColor& caption)
{
    m_disabledFace = face;
    m_disabledCaption = caption;
    update();
}

QColor FlatColorButton::currentFaceColor() const
{
    if (!isEnabled())
        return m_disabledFace;
    if (isDown())
        return m_down;
    return m_hovered ? m_hot : m_color;
}

QSize FlatColorButton::sizeHint() const
{
    const QSize text = fontMetrics().size(Qt::TextShowMnemonic, this->text());
    return {text.width() + 12, text.height() + 8};
}

void FlatColorButton::enterEvent(QEnterEvent* event)
{
    m_hovered = true;
    update();
    QAbstractButton::enterEvent(event);
}

void FlatColorButton::leaveEvent(QEvent* event)
{
    m_hovered = false;
    update();
    QAbstractButton::leaveEvent(event);
}

QRect FlatColorButton::captionRoom() const
{
    return rect().adjusted(2, 0, -2, 0);
}

CaptionFit FlatColorButton::captionFit() const
{
    return FitCaption(font(), text(), captionRoom().size());
}

void FlatColorButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), currentFaceColor());

    QColor caption = Qt::white;
    if (!isEnabled())
        caption = m_disabledCaption;
    else if (isDown())
        caption = Qt::black;
    painter.setPen(caption);
    // A caption too long for the face is set smaller, or on two lines.
    const CaptionFit fit = captionFit();
    painter.setFont(fit.font);
    painter.drawText(fit.wraps ? captionRoom() : rect(),
                     Qt::AlignCenter | Qt::TextShowMnemonic | (fit.wraps ? Qt::TextWordWrap : 0),
                     text());

    // A dotted frame in the caption's colour: the style's own focus frame is
    // too faint to see on a coloured face.
    if (hasFocus()) {
        QPen pen(caption);
        pen.setStyle(Qt::DotLine);
        painter.setPen(pen);
        painter.drawRect(rect().adjusted(2, 2, -3, -3));
    }
}

void FlatColorButton::keyPressEvent(QKeyEvent* event)
{
    if (!PressOnEnter(*this, *event))
        QAbstractButton::keyPressEvent(event);
}

} // namespace mensor
