#pragma once

#include <QAbstractButton>
#include <QColor>

namespace mensor {

// The small buttons of a title bar: a face shaded from the face colour down to
// a second colour, with a bold white caption or an icon. Also used without a
// caption as a colour swatch.
class TitleButton : public QAbstractButton
{
    Q_OBJECT
    Q_PROPERTY(QColor faceColor READ faceColor WRITE setFaceColor)
    Q_PROPERTY(QColor secondColor READ secondColor WRITE setSecondColor)

public:
    explicit TitleButton(QWidget* parent = nullptr);

    QColor faceColor() const { return m_face; }
    void setFaceColor(const QColor& color);
    QColor secondColor() const { return m_second; }
    void setSecondColor(const QColor& color);

    QSize sizeHint() const override { return {17, 15}; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QColor m_face{0x28, 0x43, 0xAC};
    QColor m_second{0x20, 0x35, 0x8A};
};

} // namespace mensor
