#pragma once

#include <QColor>
#include <QLabel>
#include <QUrl>

// An underlined label that changes colour under the pointer and, when
// clicked, asks for its target to be opened (the owner decides how).
class LinkLabel : public QLabel
{
    Q_OBJECT

public:
    explicit LinkLabel(QWidget* parent = nullptr);

    QUrl target() const { return m_target; }
    void setTarget(const QUrl& target) { m_target = target; }
    void setColors(const QColor& normal, const QColor& hot);

Q_SIGNALS:
    void activated(const QUrl& target);

protected:
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void applyColor(const QColor& color);

    QUrl m_target;
    QColor m_normal{Qt::white};
    QColor m_hot{Qt::cyan};
};
