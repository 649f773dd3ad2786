#include "widgets/glow_label.h"

#include <QEvent>
#include <QImage>
#include <QPainter>
#include <vector>

namespace mensor {

namespace {

constexpr int kGlowRadius = 3;

// Spreads an alpha mask with three box-blur passes (close to a Gaussian).
void BlurAlpha(QImage& image, int radius)
{
    const int w = image.width();
    const int h = image.height();
    std::vector<int> line(static_cast<std::size_t>(std::max(w, h)));
    const auto pass = [&](bool horizontal) {
        const int outer = horizontal ? h : w;
        const int inner = horizontal ? w : h;
        for (int o = 0; o < outer; ++o) {
            const auto at = [&](int i) -> uchar& {
                return horizontal ? image.scanLine(o)[i] : image.scanLine(i)[o];
            };
            for (int i = 0; i < inner; ++i)
                line[static_cast<std::size_t>(i)] = at(i);
            for (int i = 0; i < inner; ++i) {
                int sum = 0;
                for (int k = -radius; k <= radius; ++k) {
                    const int j = i + k;
                    if (j >= 0 && j < inner)
                        sum += line[static_cast<std::size_t>(j)];
                }
                at(i) = static_cast<uchar>(sum / (2 * radius + 1));
            }
        }
    };
    for (int n = 0; n < 3; ++n) {
        pass(true);
        pass(false);
    }
}

} // namespace

GlowLabel::GlowLabel(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_TranslucentBackground);
}

void GlowLabel::setText(const QString& text)
{
    m_text = text;
    m_glow = {};
    updateGeometry();
    update();
}

void GlowLabel::setTextColor(const QColor& color)
{
    m_textColor = color;
    update();
}

void GlowLabel::setGlowColor(const QColor& color)
{
    m_glowColor = color;
    m_glow = {};
    update();
}

QSize GlowLabel::sizeHint() const
{
    return fontMetrics().size(0, m_text) + QSize(2 * kGlowRadius, 2 * kGlowRadius);
}

void GlowLabel::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::FontChange)
        m_glow = {};
    QWidget::changeEvent(event);
}

void GlowLabel::resizeEvent(QResizeEvent* event)
{
    m_glow = {};
    QWidget::resizeEvent(event);
}

QRect GlowLabel::textArea() const
{
    return rect().adjusted(kGlowRadius, kGlowRadius, -kGlowRadius, -kGlowRadius);
}

void GlowLabel::paintEvent(QPaintEvent*)
{
    const int flags = Qt::AlignLeft | Qt::AlignTop;
    // Built in device pixels, so a high-density screen gets a fine halo.
    const qreal ratio = devicePixelRatio();
    if ((m_glow.isNull() || m_glow.devicePixelRatio() != ratio) && !size().isEmpty()) {
        // The halo is the text's own shape, spread out and tinted; it only
        // changes with the text, font, size, glow colour or pixel density.
        const QSize pixels = (QSizeF(size()) * ratio).toSize();
        QImage mask(pixels, QImage::Format_Alpha8);
        mask.setDevicePixelRatio(ratio);
        mask.fill(0);
        {
            QPainter maskPainter(&mask);
            maskPainter.setFont(font());
            maskPainter.setPen(Qt::black);
            for (int dx = -1; dx <= 1; ++dx) {
                for (int dy = -1; dy <= 1; ++dy)
                    maskPainter.drawText(textArea().translated(dx, dy), flags, m_text);
            }
        }
        BlurAlpha(mask, qRound((kGlowRadius - 1) * ratio));
        m_glow = QImage(pixels, QImage::Format_ARGB32_Premultiplied);
        m_glow.setDevicePixelRatio(ratio);
        m_glow.fill(Qt::transparent);
        QPainter glowPainter(&m_glow);
        glowPainter.drawImage(0, 0, mask);
        glowPainter.setCompositionMode(QPainter::CompositionMode_SourceIn);
        glowPainter.fillRect(QRect(QPoint(), size()), m_glowColor);
    }

    QPainter painter(this);
    painter.drawImage(0, 0, m_glow);
    painter.drawImage(0, 0, m_glow); // twice: a brighter core near the letters
    painter.setPen(m_textColor);
    painter.drawText(textArea(), flags, m_text);
}

} // namespace mensor
