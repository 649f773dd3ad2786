#include "widgets/gradient_bar.h"

#include <QLinearGradient>
#include <QPainter>

namespace mensor {

GradientBar::GradientBar(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void GradientBar::setColorBegin(const QColor& color)
{
    m_begin = color;
    update();
}

void GradientBar::setColorEnd(const QColor& color)
{
    m_end = color;
    update();
}

void GradientBar::setOrientation(Qt::Orientation orientation)
{
    m_orientation = orientation;
    update();
}

void GradientBar::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QPointF end = m_orientation == Qt::Vertical ? QPointF(0, height()) : QPointF(width(), 0);
    QLinearGradient gradient(QPointF(0, 0), end);
    gradient.setColorAt(0, m_begin);
    gradient.setColorAt(1, m_end);
    painter.fillRect(rect(), gradient);
}

} // namespace mensor
