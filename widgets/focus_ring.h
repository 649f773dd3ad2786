#pragma once

#include <QColor>
#include <QPointer>
#include <QWidget>

class QAbstractButton;
class QKeyEvent;
class QPainter;

namespace mensor {

// The focus mark of a painted button: a dotted frame along `area` in `color`,
// over a solid one in `shade` when given, so that it shows on any face.
void DrawFocusMark(QPainter& painter, const QRect& area, const QColor& color,
                   const QColor& shade = QColor());

// Enter and Return press a focused custom button once, like a click (also in
// a dialog, whose default button they would press otherwise), and not again
// while the key repeats. Returns whether the key was taken.
bool PressOnEnter(QAbstractButton& button, QKeyEvent& event);

// A dotted frame around another widget while that widget has the keyboard
// focus, for controls whose style shows no focus of their own (lists, scroll
// bars). It lies beside the widget, in the same parent, and takes no clicks.
class FocusRing : public QWidget
{
    Q_OBJECT

public:
    explicit FocusRing(QWidget* target);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void follow();

    QPointer<QWidget> m_target;
};

} // namespace mensor
