#include "widgets/glass_layer.h"

#include "widgets/paint_colors.h"

#include <QLinearGradient>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace mensor {

namespace {

// `color` at `alpha` (0 to 1), mixed `towards` white (positive) or black
// (negative) by that fraction.
QColor Shaded(const QColor& color, double towards, double alpha)
{
    const QColor target = towards >= 0 ? QColor(Qt::white) : QColor(Qt::black);
    const double weight = std::abs(towards);
    const auto mix = [weight](int channel, int to) {
        return static_cast<int>(channel + (to - channel) * weight + 0.5);
    };
    return WithAlpha(QColor(mix(color.red(), target.red()), mix(color.green(), target.green()),
                            mix(color.blue(), target.blue())),
                     alpha);
}

} // namespace

GlassLayer::GlassLayer(QWidget* parent) : QWidget(parent) {}

void GlassLayer::setTranspColor(const QColor& color)
{
    if (color == m_tint)
        return;
    m_tint = color;
    m_pane = {};
    update();
}

void GlassLayer::setTransparency(int percent)
{
    percent = std::clamp(percent, 0, 100);
    if (percent == m_transparency)
        return;
    m_transparency = percent;
    m_pane = {};
    update();
}

void GlassLayer::resizeEvent(QResizeEvent* event)
{
    m_pane = {};
    QWidget::resizeEvent(event);
}

QPixmap GlassLayer::paintedPane(qreal pixelRatio) const
{
    QPixmap pane(size() * pixelRatio);
    pane.setDevicePixelRatio(pixelRatio);
    pane.fill(Qt::transparent);
    QPainter painter(&pane);
    const QRectF area = rect();
    const double h = area.height();
    const double opacity = (100 - m_transparency) / 100.0;

    // The tint, a little lighter at the top and deeper at the foot, as light
    // falling from above through thick glass.
    QLinearGradient sheen(0, 0, 0, h);
    sheen.setColorAt(0, Shaded(m_tint, 0.10, opacity));
    sheen.setColorAt(0.5, Shaded(m_tint, 0, opacity));
    sheen.setColorAt(1, Shaded(m_tint, -0.14, opacity));
    painter.fillRect(area, sheen);
    // The highlight band: strongest a little below the top edge, fading out
    // downwards; its depth follows the pane's height within sensible bounds.
    const double band = std::clamp(h * 0.3, 10.0, 80.0);
    QLinearGradient highlight(0, 0, 0, band);
    highlight.setColorAt(0, White(0.07));
    highlight.setColorAt(0.3, White(0.13));
    highlight.setColorAt(1, White(0));
    painter.fillRect(QRectF(0, 0, area.width(), band), highlight);

    // A fine light edge one device pixel wide, brightest along the top.
    const double px = 1 / pixelRatio;
    painter.fillRect(QRectF(0, 0, area.width(), px), White(0.38));
    painter.fillRect(QRectF(0, px, px, h - px), White(0.20));
    painter.fillRect(QRectF(area.width() - px, px, px, h - px), White(0.12));
    painter.fillRect(QRectF(px, h - px, area.width() - 2 * px, px), White(0.10));
    return pane;
}

void GlassLayer::paintEvent(QPaintEvent*)
{
    const qreal ratio = devicePixelRatio();
    if (m_pane.isNull() || m_pane.devicePixelRatio() != ratio)
        m_pane = paintedPane(ratio);
    QPainter painter(this);
    painter.drawPixmap(0, 0, m_pane);
}

} // namespace mensor
