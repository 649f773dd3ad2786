#pragma once

#include <QColor>
#include <QPixmap>
#include <QWidget>

namespace mensor {

// A thin bar whose filled part runs from the left edge to the position; the
// converter moves it one unit per tick to show that the cycle is alive.
class ActivityBar : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(int position READ position WRITE setPosition)
    Q_PROPERTY(QColor backgroundColor READ backgroundColor WRITE setBackgroundColor)
    Q_PROPERTY(QColor gradientColor READ gradientColor WRITE setGradientColor)
    Q_PROPERTY(QColor barColor READ barColor WRITE setBarColor)

public:
    explicit ActivityBar(QWidget* parent = nullptr);

    int position() const { return m_position; }
    void setPosition(int position); // kept within 0 to 100

    QColor backgroundColor() const { return m_background; }
    void setBackgroundColor(const QColor& color);
    QColor gradientColor() const { return m_gradient; }
    void setGradientColor(const QColor& color);
    QColor barColor() const { return m_bar; }
    void setBarColor(const QColor& color);

    QSize sizeHint() const override { return {137, 6}; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    int filledWidth() const;
    QPixmap paintedFill(qreal pixelRatio) const;

    // The bar filled from end to end, painted once: a tick copies the few
    // columns it exposes from it instead of building the gradient again.
    QPixmap m_fill; // null when it must be painted again
    static constexpr int kMinimum = 0;
    static constexpr int kMaximum = 100;
    int m_position = 50;
    QColor m_background{0x20, 0x2B, 0x00};
    QColor m_gradient{0x1A, 0x26, 0x09};
    QColor m_bar{0xD7, 0xFF, 0x82};
};

} // namespace mensor
