#pragma once

#include <QObject>

class QWidget;

// Moves a frameless window while the left button is held on one of its drag
// areas: each mouse move with the button down hands the move to the window
// system, which then follows the pointer until the button is released.
class WindowDragger : public QObject
{
    Q_OBJECT

public:
    explicit WindowDragger(QWidget* window);
    // Makes `area` (any widget inside the window) a drag area.
    void addArea(QWidget* area);

    // Whether the pointer state asks for a move: the left button is held.
    static bool wantsMove(Qt::MouseButtons buttons) { return buttons & Qt::LeftButton; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* m_window;
};
