#pragma once

#include <QColor>
#include <QImage>
#include <QWidget>

namespace mensor {

// A text surrounded by a soft halo in the glow colour.
class GlowLabel : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QString text READ text WRITE setText)
    Q_PROPERTY(QColor textColor READ textColor WRITE setTextColor)
    Q_PROPERTY(QColor glowColor READ glowColor WRITE setGlowColor)

public:
    explicit GlowLabel(QWidget* parent = nullptr);

    QString text() const { return m_text; }
    void setText(const QString& text);
    QColor textColor() const { return m_textColor; }
    void setTextColor(const QColor& color);
    QColor glowColor() const { return m_glowColor; }
    void setGlowColor(const QColor& color);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QRect textArea() const;

    QImage m_glow; // cached halo; null when it must be rebuilt
    QString m_text;
    QColor m_textColor{0x00, 0x40, 0x00};
    QColor m_glowColor{0xD7, 0xFF, 0x82};
};

} // namespace mensor
