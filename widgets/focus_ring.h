#pragma once

#include <QPointer>
#include <QWidget>

namespace mensor {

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
