#pragma once

#include <QColor>
#include <QWidget>

namespace mensor {

// A strip filled with a linear gradient from its start to its end colour.
class GradientBar : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QColor colorBegin READ colorBegin WRITE setColorBegin)
    Q_PROPERTY(QColor colorEnd READ colorEnd WRITE setColorEnd)
    Q_PROPERTY(Qt::Orientation orientation READ orientation WRITE setOrientation)

public:
    explicit GradientBar(QWidget* parent = nullptr);

    QColor colorBegin() const { return m_begin; }
    void setColorBegin(const QColor& color);
    QColor colorEnd() const { return m_end; }
    void setColorEnd(const QColor& color);
    // Vertical runs from top to bottom, horizontal from left to right.
    Qt::Orientation orientation() const { return m_orientation; }
    void setOrientation(Qt::Orientation orientation);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor m_begin{Qt::white};
    QColor m_end{Qt::black};
    Qt::Orientation m_orientation = Qt::Vertical;
};

} // namespace mensor
