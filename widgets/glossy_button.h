#pragma once

#include "widgets/text_fit.h"

#include <QAbstractButton>
#include <QColor>
#include <QPixmap>
#include <array>

namespace mensor {

// A rounded glass button: a pane tinted with the face colour, through which
// the surface beneath shows, a white gloss on its upper half as strong as the
// gloss level, a frame in a second colour, and a white caption lifted off the
// glass by a soft shadow. Pressed, the glass turns black. The painted panes
// are cached per state, so a repaint is a copy and a line of text.
class GlossyButton : public QAbstractButton
{
    Q_OBJECT
    Q_PROPERTY(QColor color READ color WRITE setColor)
    Q_PROPERTY(QColor frameColor READ frameColor WRITE setFrameColor)
    Q_PROPERTY(int glossLevel READ glossLevel WRITE setGlossLevel)
    Q_PROPERTY(int faceOpacity READ faceOpacity WRITE setFaceOpacity)

public:
    explicit GlossyButton(QWidget* parent = nullptr);

    QColor color() const { return m_color; }
    void setColor(const QColor& color);
    QColor frameColor() const { return m_frame; }
    void setFrameColor(const QColor& color);
    int glossLevel() const { return m_gloss; } // 0 to 100
    void setGlossLevel(int level);
    // How strongly the face colour covers the surface beneath, 0 to 100.
    int faceOpacity() const { return m_opacity; }
    void setFaceOpacity(int percent);

    QSize sizeHint() const override { return {89, 27}; }

    // Where the caption goes, and the font and lines it is drawn in there.
    QRect captionRoom() const;
    CaptionFit captionFit() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    enum Look
    {
        Normal,
        Hovered,
        Pressed,
        Disabled,
        LookCount
    };
    Look currentLook() const;
    QPixmap paintedPane(Look look, qreal pixelRatio) const;
    void forgetPanes();

    std::array<QPixmap, LookCount> m_panes; // null entries are painted on demand
    QColor m_color{Qt::white};
    QColor m_frame{Qt::gray};
    int m_gloss = 37;
    int m_opacity = 35;
};

} // namespace mensor
