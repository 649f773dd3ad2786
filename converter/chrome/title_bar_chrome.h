#pragma once

#include "environment/window_system.h"

#include <QList>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <vector>

class QAbstractButton;
class QWidget;

namespace mensor {

class PausableTimer;

// The decorations that show the desktop behind the window and so are
// repainted once it has moved.
struct MoveRepaints
{
    std::vector<QWidget*> atOnce; // the glass buttons
    std::vector<QWidget*> glow;   // the glowing heading, half a second later
    std::vector<QWidget*> glass;  // the glass layers, likewise, when on top
};

// What a frame would do for the borderless converter window: keep it above
// other windows, roll it up to its title bar, and repaint the decorations
// that show the desktop behind them once the window has moved.
class TitleBarChrome : public QObject
{
    Q_OBJECT

public:
    // `titleBar` stays visible when the window is rolled up; `buttonTop`
    // names the next stay-on-top action in its caption.
    // Where the window system cannot keep a window on top, the button says
    // so and stays disabled; where a mask would hide nothing, rolling up
    // changes the window's height instead.
    TitleBarChrome(QWidget& window, QWidget& titleBar, QAbstractButton& buttonTop,
                   MoveRepaints repaints, WindowSystem windowSystem = {});

    void toggleStayOnTop();
    void toggleRolledUp();
    // The window has been seen at `position` (its left and top).
    void moved(QPoint position);
    // The 500 ms repaints of the glow labels and of the glass layers.
    void repaintGlow();
    void repaintGlass();

    // While nobody can see the window nothing is repainted; a repaint that
    // fell due meanwhile follows once it is resumed.
    void setPaused(bool paused);

    bool onTop() const;
    bool rolled() const { return m_rolled; }
    // The part of the window that stays when it is rolled up.
    QRect rollStrip() const;
    QPoint lastPosition() const { return m_lastPosition; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void setOnTop(bool on);
    // Rolled up, the body below the strip is hidden (the mask or the height
    // already hide it from the eye): no Tab stop and nothing for a screen
    // reader there. Unrolled, what was shown is shown again.
    void foldBody();
    void unfoldBody();
    QList<QWidget*> body() const;
    static void repaint(const std::vector<QWidget*>& widgets);

    QWidget& m_window;
    QWidget& m_titleBar;
    QAbstractButton& m_buttonTop;
    MoveRepaints m_repaints;
    WindowSystem m_windowSystem;
    PausableTimer* m_timer;
    PausableTimer* m_timerGlass;
    QPoint m_lastPosition;
    bool m_rolled = false;
    int m_unrolledHeight = 0;
    QList<QPointer<QWidget>> m_folded; // shown before rolling up, or since
    bool m_folding = false;
    QPointer<QWidget> m_bodyFocus; // had the focus when rolled up
    QPointer<QWidget> m_foldFocus; // where the focus went then
};

} // namespace mensor
