#include "glossy_button.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>

GlossyButton::GlossyButton(QWidget* parent) : QAbstractButton(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_Hover);
}

void GlossyButton::setColor(const QColor& color)
{
    m_color = color;
    update();
}

void GlossyButton::setFrameColor(const QColor& color)
{
    m_frame = color;
    update();
}

void GlossyButton::setGlossLevel(int level)
{
    m_gloss = std::clamp(level, 0, 100);
    update();
}

void GlossyButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF body = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    const qreal radius = std::min(body.height() / 2.5, 8.0);
    QPainterPath shape;
    shape.addRoundedRect(body, radius, radius);

    QColor base = isDown() ? QColor(Qt::black) : m_color;
    if (underMouse() && !isDown())
        base = base.lighter(115);
    QLinearGradient fill(0, 0, 0, height());
    fill.setColorAt(0, base.lighter(110));
    fill.setColorAt(1, base.darker(125));
    painter.fillPath(shape, fill);

    // The gloss: a white sheen over the upper half, as strong as the level.
    QPainterPath gloss;
    const QRectF upper(body.left() + 2, body.top() + 1.5, body.width() - 4, body.height() * 0.48);
    gloss.addRoundedRect(upper, radius - 1, radius - 1);
    QLinearGradient sheen(0, upper.top(), 0, upper.bottom());
    sheen.setColorAt(0, QColor(255, 255, 255, 255 * m_gloss / 100 + 40));
    sheen.setColorAt(1, QColor(255, 255, 255, 255 * m_gloss / 300));
    painter.fillPath(gloss, sheen);

    painter.setPen(QPen(m_frame, 1));
    painter.drawPath(shape);

    painter.setPen(Qt::white);
    painter.drawText(rect(), Qt::AlignCenter | Qt::TextShowMnemonic, text());
    if (hasFocus()) {
        painter.setPen(QPen(QColor(255, 255, 255, 160), 1, Qt::DotLine));
        painter.drawRoundedRect(body.adjusted(3, 3, -3, -3), radius - 2, radius - 2);
    }
}
