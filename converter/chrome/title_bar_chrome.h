#pragma once

#include <QObject>
#include <QPoint>
#include <QRect>
#include <initializer_list>

class QAbstractButton;
class QTimer;
class QWidget;

namespace mensor {

// What a frame would do for the borderless converter window: keep it above
// other windows, roll it up to its title bar, and repaint the decorations
// that show the desktop behind them once the window has moved.
class TitleBarChrome : public QObject
{
    Q_OBJECT

public:
    // `titleBar` stays visible when the window is rolled up; `buttonTop`
    // names the next stay-on-top action in its caption.
    TitleBarChrome(QWidget& window, QWidget& titleBar, QAbstractButton& buttonTop);

    void ButtonTopClick();
    void ButtonRollClick();
    // The window has been seen at `position` (its left and top).
    void moved(QPoint position);
    // The 500 ms repaints of the glow labels and of the glass layers.
    void TimerTimer();
    void TimerGlassTimer();

    bool onTop() const;
    bool rolled() const { return m_rolled; }
    // The part of the window that stays when it is rolled up.
    QRect rollStrip() const;
    QPoint lastPosition() const { return m_lastPosition; }
    // How often `Timer` and `TimerGlass` were started; a running timer is
    // left running, so these count only starts from rest.
    int timerStarts() const { return m_timerStarts; }
    int glassTimerStarts() const { return m_glassTimerStarts; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void setOnTop(bool on);
    void repaintNamed(std::initializer_list<const char*> names) const;
    static void startIfStopped(QTimer& timer, int& starts);

    QWidget& m_window;
    QWidget& m_titleBar;
    QAbstractButton& m_buttonTop;
    QTimer* m_timer;
    QTimer* m_timerGlass;
    QPoint m_lastPosition;
    bool m_rolled = false;
    int m_timerStarts = 0;
    int m_glassTimerStarts = 0;
};

} // namespace mensor
