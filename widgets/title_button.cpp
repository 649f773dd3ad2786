/*
 * Paints a button by hand in layers, from the gradient up to the focus mark. The colour setters
 * only store a value and schedule a repaint; paintEvent() reads colours and button state afresh
 * each time.
 */
#include "widgets/title_button.h"

#include "widgets/focus_ring.h"

#include <QKeyEvent>
#include <QLinearGradient>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>

namespace mensor {

TitleButton::TitleButton(QWidget* parent) : QAbstractButton(parent)
{
    // Makes Qt repaint as the pointer enters or leaves, which the hover shade in paintEvent()
    // relies on.
    setAttribute(Qt::WA_Hover);
    QFont bold = font();
    bold.setBold(true);
    setFont(bold);
}

void TitleButton::setFaceColor(const QColor& color)
{
    m_face = color;
    update();
}

void TitleButton::setSecondColor(const QColor& color)
{
    m_second = color;
    update();
}

void TitleButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    QColor top = m_face;
    QColor bottom = m_second;
    // Pressed wins over hovered: the shading turns upside down and is not lightened as well.
    if (isDown())
        std::swap(top, bottom);
    else if (underMouse())
        top = top.lighter(125);

    QLinearGradient gradient(0, 0, 0, height());
    gradient.setColorAt(0, top);
    gradient.setColorAt(1, bottom);
    painter.fillRect(rect(), gradient);
    painter.setPen(QColor(0, 0, 0, 90));
    // The outline extends one pixel past the rectangle's size: a 17 by 15 button passes 16 by 14,
    // keeping the right and bottom edges visible.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));

    if (!icon().isNull()) {
        QRect area(QPoint(), iconSize());
        area.moveCenter(rect().center());
        QPixmap pixmap = icon().pixmap(iconSize(), devicePixelRatio());
        if (!isEnabled()) {
            // Greyed against this button's palette: QIcon would use the
            // desktop's, and a dark desktop would darken the skin's envelope.
            QStyleOption option;
            option.initFrom(this);
            pixmap = style()->generatedIconPixmap(QIcon::Disabled, pixmap, &option);
        }
        style()->drawItemPixmap(&painter, area, Qt::AlignCenter, pixmap);
    }
    if (!text().isEmpty()) {
        painter.setPen(Qt::white);
        painter.drawText(rect(), Qt::AlignCenter | Qt::TextShowMnemonic, text());
    }
    if (hasFocus()) {
        // White and black together: the face may be any colour the user chose.
        DrawFocusMark(painter, rect().adjusted(2, 2, -3, -3), Qt::white, Qt::black);
    }
}

void TitleButton::keyPressEvent(QKeyEvent* event)
{
    // A key that PressOnEnter() takes stops here; the others, such as Space, keep the base class's
    // handling.
    if (!PressOnEnter(*this, *event))
        QAbstractButton::keyPressEvent(event);
}

} // namespace mensor
