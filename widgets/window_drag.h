#pragma once

#include <QObject>
#include <QPoint>
#include <functional>
#include <optional>

class QMouseEvent;
class QWidget;

namespace mensor {

// Moves a frameless window while the left button is held on one of its drag
// areas. The window system is asked for its interactive move, which follows
// the pointer until the button is released; where it has none (no window
// manager, offscreen), the window follows the pointer from here instead.
class WindowDragger : public QObject
{
    Q_OBJECT

public:
    enum class Cursor
    {
        Keep,
        Move
    };
    // Asks the window system to move `window` with the pointer; false when it
    // cannot, and the dragger then moves the window itself.
    using MoveRequest = std::function<bool(QWidget& window)>;

    explicit WindowDragger(QWidget* window);
    ~WindowDragger() override;

    // Makes `area` (any widget inside the window) a drag area; `Cursor::Move`
    // shows the four-way move arrow over it. The window itself as an area also
    // starts a move from a press on its bare surface, where no child lies. In
    // an item view a press on an item keeps the view's own selecting drag.
    void addArea(QWidget* area, Cursor cursor = Cursor::Keep);

    // Replaces the request to the window system, for tests.
    void setMoveRequest(MoveRequest request) { m_request = std::move(request); }
    // The platform's interactive move of `window`.
    static bool RequestSystemMove(QWidget& window);

    // Whether the pointer state asks for a move: the left button is held.
    static bool wantsMove(Qt::MouseButtons buttons) { return buttons & Qt::LeftButton; }
    // The window is following the pointer by this dragger's own moves.
    bool following() const { return m_following; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool areaPressed(QObject* watched, const QMouseEvent& press);
    bool areaMoved(QObject* watched, const QMouseEvent& move);
    bool trackPointer(QObject* watched, QEvent* event);
    void startMove(QPoint globalPosition);
    void endTracking();
    void watchApplication(bool on);

    QWidget* m_window;
    MoveRequest m_request = &WindowDragger::RequestSystemMove;
    bool m_following = false;
    bool m_systemMoving = false;          // the window system took the move over
    bool m_moveCursorShown = false;       // the override cursor of a surface press
    QObject* m_applicationHook = nullptr; // sees every event while tracking
    std::optional<QPoint> m_pressAt;      // where the left button went down on an area
    bool m_pressOnItem = false;           // the last press hit an item of an item view
    QPoint m_grabOffset;                  // pointer minus window position while following
};

} // namespace mensor
