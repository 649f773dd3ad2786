#pragma once

#include <QAbstractButton>
#include <QColor>

// A rounded glass button: a coloured body under a white gloss on its upper
// half, framed in a second colour, turning dark while pressed.
class GlossyButton : public QAbstractButton
{
    Q_OBJECT
    Q_PROPERTY(QColor color READ color WRITE setColor)
    Q_PROPERTY(QColor frameColor READ frameColor WRITE setFrameColor)
    Q_PROPERTY(int glossLevel READ glossLevel WRITE setGlossLevel)

public:
    explicit GlossyButton(QWidget* parent = nullptr);

    QColor color() const { return m_color; }
    void setColor(const QColor& color);
    QColor frameColor() const { return m_frame; }
    void setFrameColor(const QColor& color);
    int glossLevel() const { return m_gloss; } // 0 to 100
    void setGlossLevel(int level);

    QSize sizeHint() const override { return {89, 27}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor m_color{Qt::white};
    QColor m_frame{Qt::gray};
    int m_gloss = 37;
};
