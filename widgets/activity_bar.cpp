#include "widgets/activity_bar.h"

#include <QLinearGradient>
#include <QPaintEvent>
#include <QPainter>
#include <algorithm>
#include <cstdlib>

namespace mensor {

ActivityBar::ActivityBar(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void ActivityBar::setPosition(int position)
{
    position = std::clamp(position, kMinimum, kMaximum);
    if (position == m_position)
        return;
    // Only the columns between the old and the new end of the bar change:
    // a tick then repaints a sliver instead of the whole bar.
    const int before = filledWidth();
    m_position = position;
    const int after = filledWidth();
    if (after != before)
        update(std::min(before, after), 0, std::abs(after - before), height());
}

int ActivityBar::filledWidth() const
{
    return width() * (m_position - kMinimum) / (kMaximum - kMinimum);
}

void ActivityBar::setBackgroundColor(const QColor& color)
{
    m_background = color;
    m_fill = {};
    update();
}

void ActivityBar::setGradientColor(const QColor& color)
{
    m_gradient = color;
    m_fill = {};
    update();
}

void ActivityBar::setBarColor(const QColor& color)
{
    m_bar = color;
    m_fill = {};
    update();
}

void ActivityBar::resizeEvent(QResizeEvent* event)
{
    m_fill = {};
    QWidget::resizeEvent(event);
}

QPixmap ActivityBar::paintedFill(qreal pixelRatio) const
{
    QPixmap fill(size() * pixelRatio);
    fill.setDevicePixelRatio(pixelRatio);
    fill.fill(m_background);
    // The bar glows in its own colour along the middle and fades into the
    // gradient colour at the top and bottom edges.
    QLinearGradient gradient(0, 0, 0, height());
    gradient.setColorAt(0.0, m_gradient);
    gradient.setColorAt(0.5, m_bar);
    gradient.setColorAt(1.0, m_gradient);
    QPainter(&fill).fillRect(rect(), gradient);
    return fill;
}

void ActivityBar::paintEvent(QPaintEvent* event)
{
    const int filledWidth = this->filledWidth();
    const QRect filled = QRect(0, 0, filledWidth, height()) & event->rect();
    const QRect empty = QRect(filledWidth, 0, width() - filledWidth, height()) & event->rect();
    QPainter painter(this);
    if (!filled.isEmpty()) {
        const qreal ratio = devicePixelRatio();
        if (m_fill.isNull() || m_fill.devicePixelRatio() != ratio)
            m_fill = paintedFill(ratio);
        painter.drawPixmap(
            filled, m_fill,
            QRectF(QPointF(filled.topLeft()) * ratio, QSizeF(filled.size()) * ratio));
    }
    if (!empty.isEmpty())
        painter.fillRect(empty, m_background);
}

} // namespace mensor
