#pragma once

#include "widgets/text_fit.h"

#include <QAbstractButton>
#include <QColor>

namespace mensor {

// A flat button painted in one colour, with a hot colour under the pointer and
// a down colour while pressed. Disabled, it shows its disabled colours.
class FlatColorButton : public QAbstractButton
{
    Q_OBJECT
    Q_PROPERTY(QColor color READ color WRITE setColor)
    Q_PROPERTY(QColor hotColor READ hotColor WRITE setHotColor)
    Q_PROPERTY(QColor downColor READ downColor WRITE setDownColor)

public:
    explicit FlatColorButton(QWidget* parent = nullptr);

    QColor color() const { return m_color; }
    void setColor(const QColor& color);
    QColor hotColor() const { return m_hot; }
    void setHotColor(const QColor& color);
    QColor downColor() const { return m_down; }
    void setDownColor(const QColor& color);
    // The face and caption colours of the disabled button.
    void setDisabledColors(const QColor& face, const QColor& caption);

    // The colour the face shows now, for the state the button is in.
    QColor currentFaceColor() const;

    QSize sizeHint() const override;

    // Where the caption goes, and the font and lines it is drawn in there.
    QRect captionRoom() const;
    CaptionFit captionFit() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    QColor m_color{0x28, 0x43, 0xAC};
    QColor m_hot{0x09, 0x34, 0xCC};
    QColor m_down{0x09, 0x34, 0xCC};
    QColor m_disabledFace{Qt::lightGray};
    QColor m_disabledCaption{Qt::white};
    bool m_hovered = false;
};

} // namespace mensor
