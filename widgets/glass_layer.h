#pragma once

#include <QColor>
#include <QPixmap>
#include <QWidget>

namespace mensor {

// A tinted pane of glass laid under other controls: the tint with a soft
// vertical sheen, a highlight band near its top and a fine light edge. The
// painted pane is cached, so repainting it is one copy.
class GlassLayer : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QColor transpColor READ transpColor WRITE setTranspColor)
    Q_PROPERTY(int transparency READ transparency WRITE setTransparency)

public:
    explicit GlassLayer(QWidget* parent = nullptr);

    // The colour the glass is tinted with.
    QColor transpColor() const { return m_tint; }
    void setTranspColor(const QColor& color);
    // How much of what lies beneath shows through the tint, 0 (none) to 100.
    int transparency() const { return m_transparency; }
    void setTransparency(int percent);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QPixmap paintedPane(qreal pixelRatio) const;

    QPixmap m_pane; // null when it must be painted again
    QColor m_tint{0x4F, 0x4F, 0x00};
    int m_transparency = 60;
};

} // namespace mensor
