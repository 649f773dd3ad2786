#include "widgets/activity_bar.h"

#include <QLinearGradient>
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
    update();
}

void ActivityBar::setGradientColor(const QColor& color)
{
    m_gradient = color;
    update();
}

void ActivityBar::setBarColor(const QColor& color)
{
    m_bar = color;
    update();
}

void ActivityBar::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), m_background);
    const int filled = filledWidth();
    if (filled <= 0)
        return;
    // The bar glows in its own colour along the middle and fades into the
    // gradient colour at the top and bottom edges.
    QLinearGradient gradient(0, 0, 0, height());
    gradient.setColorAt(0.0, m_gradient);
    gradient.setColorAt(0.5, m_bar);
    gradient.setColorAt(1.0, m_gradient);
    painter.fillRect(QRect(0, 0, filled, height()), gradient);
}

} // namespace mensor
