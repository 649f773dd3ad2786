#include "widgets/glossy_button.h"

#include "widgets/focus_ring.h"
#include "widgets/paint_colors.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>

namespace mensor {

namespace {

qreal Radius(const QRectF& body)
{
    return std::min(body.height() / 2.5, 8.0);
}

} // namespace

GlossyButton::GlossyButton(QWidget* parent) : QAbstractButton(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_Hover);
}

void GlossyButton::setColor(const QColor& color)
{
    m_color = color;
    forgetPanes();
}

void GlossyButton::setFrameColor(const QColor& color)
{
    m_frame = color;
    forgetPanes();
}

void GlossyButton::setGlossLevel(int level)
{
    m_gloss = std::clamp(level, 0, 100);
    forgetPanes();
}

void GlossyButton::setFaceOpacity(int percent)
{
    m_opacity = std::clamp(percent, 0, 100);
    forgetPanes();
}

void GlossyButton::forgetPanes()
{
    m_panes = {};
    update();
}

void GlossyButton::resizeEvent(QResizeEvent* event)
{
    m_panes = {};
    QAbstractButton::resizeEvent(event);
}

void GlossyButton::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::EnabledChange)
        update();
    QAbstractButton::changeEvent(event);
}

GlossyButton::Look GlossyButton::currentLook() const
{
    if (!isEnabled())
        return Disabled;
    if (isDown())
        return Pressed;
    return underMouse() ? Hovered : Normal;
}

QPixmap GlossyButton::paintedPane(Look look, qreal pixelRatio) const
{
    QPixmap pane(size() * pixelRatio);
    pane.setDevicePixelRatio(pixelRatio);
    pane.fill(Qt::transparent);
    QPainter painter(&pane);
    painter.setRenderHint(QPainter::Antialiasing);
    // Half a pixel in, so the one-pixel frame falls on whole pixels.
    const QRectF body = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    const qreal radius = Radius(body);
    QPainterPath shape;
    shape.addRoundedRect(body, radius, radius);

    // The tinted glass: thinnest in the middle, denser towards the foot where
    // the light gathers. Pressed, it is black and nearly opaque.
    const bool pressed = look == Pressed;
    const QColor face = pressed ? QColor(Qt::black) : m_color;
    double cover = pressed ? 0.8 : m_opacity / 100.0;
    if (look == Hovered)
        cover = std::min(1.0, cover + 0.12);
    if (look == Disabled)
        cover *= 0.6;
    QLinearGradient glass(0, body.top(), 0, body.bottom());
    glass.setColorAt(0, WithAlpha(face, cover));
    glass.setColorAt(0.5, WithAlpha(face, cover * 0.8));
    glass.setColorAt(1, WithAlpha(face, cover * 1.15));
    painter.fillPath(shape, glass);
    // A shadow inside the lower edge gives the pane its depth.
    QLinearGradient depth(0, body.center().y(), 0, body.bottom());
    depth.setColorAt(0, WithAlpha(Qt::black, 0));
    depth.setColorAt(1, WithAlpha(Qt::black, pressed ? 0.1 : 0.16));
    painter.fillPath(shape, depth);

    // The gloss: a white sheen over the upper half, as strong as the level.
    const double gloss = m_gloss / 100.0 * (pressed ? 0.45 : look == Hovered ? 1.2 : 1.0);
    const QRectF upper(body.left() + 1.5, body.top() + 1, body.width() - 3,
                       body.height() * 0.5 - 1);
    QPainterPath sheen;
    sheen.addRoundedRect(upper, radius - 1, radius - 1);
    QLinearGradient light(0, upper.top(), 0, upper.bottom());
    light.setColorAt(0, White(gloss * 1.6));
    light.setColorAt(1, White(gloss * 0.25));
    painter.fillPath(sheen, light);

    // The frame, with a fine light line just inside it.
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(White(pressed ? 0.12 : 0.3), 1));
    painter.drawRoundedRect(body.adjusted(1, 1, -1, -1), radius - 1, radius - 1);
    painter.setPen(QPen(look == Disabled ? WithAlpha(m_frame, 0.6) : m_frame, 1));
    painter.drawPath(shape);
    return pane;
}

QRect GlossyButton::captionRoom() const
{
    return rect().adjusted(3, 1, -3, -1); // inside the rounded frame
}

CaptionFit GlossyButton::captionFit() const
{
    return FitCaption(font(), text(), captionRoom().size());
}

void GlossyButton::paintEvent(QPaintEvent*)
{
    const Look look = currentLook();
    const qreal ratio = devicePixelRatio();
    QPixmap& pane = m_panes[look];
    if (pane.isNull() || pane.devicePixelRatio() != ratio)
        pane = paintedPane(look, ratio);
    QPainter painter(this);
    painter.drawPixmap(0, 0, pane);

    // The caption, pressed in by a pixel while the button is down, on a soft
    // dark shadow that keeps white letters readable on the lightest glass.
    // A caption too long for the glass is set smaller, or on two lines.
    const CaptionFit fit = captionFit();
    painter.setFont(fit.font);
    const QRect caption =
        (fit.wraps ? captionRoom() : rect()).translated(0, look == Pressed ? 1 : 0);
    const int flags = Qt::AlignCenter | Qt::TextShowMnemonic | (fit.wraps ? Qt::TextWordWrap : 0);
    painter.setPen(WithAlpha(Qt::black, 0.55));
    painter.drawText(caption.translated(0, 1), flags, text());
    painter.setPen(look == Disabled ? White(0.55) : QColor(Qt::white));
    painter.drawText(caption, flags, text());
    if (hasFocus()) {
        painter.setRenderHint(QPainter::Antialiasing);
        const QRectF body = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
        const qreal radius = Radius(body);
        painter.setPen(QPen(White(0.65), 1, Qt::DotLine));
        painter.drawRoundedRect(body.adjusted(3, 3, -3, -3), radius - 2, radius - 2);
    }
}

void GlossyButton::keyPressEvent(QKeyEvent* event)
{
    if (!PressOnEnter(*this, *event))
        QAbstractButton::keyPressEvent(event);
}

} // namespace mensor
