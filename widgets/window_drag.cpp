#include "widgets/window_drag.h"

#include <QAbstractItemView>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QWidget>
#include <QWindow>

namespace mensor {

namespace {

// Hands the events of the whole application to a function: how the dragger
// sees the pointer while it moves the window itself, wherever it points.
class EventHook : public QObject
{
public:
    using Handler = std::function<bool(QObject*, QEvent*)>;
    EventHook(QObject* parent, Handler handler) : QObject(parent), m_handler(std::move(handler))
    {
        QCoreApplication::instance()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override { return m_handler(watched, event); }

private:
    Handler m_handler;
};

// The item view whose viewport `object` is, if any.
QAbstractItemView* ViewOfViewport(QObject* object)
{
    auto* view = qobject_cast<QAbstractItemView*>(object->parent());
    return view && view->viewport() == object ? view : nullptr;
}

bool InWindow(QObject* object, const QWidget* window)
{
    const auto* widget = qobject_cast<QWidget*>(object);
    return widget && widget->window() == window;
}

} // namespace

WindowDragger::WindowDragger(QWidget* window) : QObject(window), m_window(window) {}

WindowDragger::~WindowDragger()
{
    endTracking();
}

void WindowDragger::addArea(QWidget* area, Cursor cursor)
{
    if (cursor == Cursor::Move) {
        // Only the area's own surface shows the move arrow; the controls on
        // it keep the normal pointer unless they chose another one.
        for (QWidget* child : area->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (!child->testAttribute(Qt::WA_SetCursor))
                child->setCursor(Qt::ArrowCursor);
        }
        area->setCursor(Qt::SizeAllCursor);
    }
    // An item view gets its pointer events through its viewport.
    auto* view = qobject_cast<QAbstractItemView*>(area);
    (view ? view->viewport() : area)->installEventFilter(this);
}

bool WindowDragger::RequestSystemMove(QWidget& window)
{
    QWindow* handle = window.windowHandle();
    return handle && handle->startSystemMove();
}

bool WindowDragger::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        return areaPressed(watched, static_cast<const QMouseEvent&>(*event));
    case QEvent::MouseMove:
        return areaMoved(watched, static_cast<const QMouseEvent&>(*event));
    case QEvent::MouseButtonRelease:
        m_pressAt.reset();
        m_systemMoving = false;
        return false;
    default:
        return QObject::eventFilter(watched, event);
    }
}

bool WindowDragger::areaPressed(QObject* watched, const QMouseEvent& press)
{
    if (press.button() != Qt::LeftButton)
        return false;
    m_pressAt = press.globalPosition().toPoint();
    m_systemMoving = false;
    if (const QAbstractItemView* view = ViewOfViewport(watched)) {
        m_pressOnItem = view->indexAt(press.position().toPoint()).isValid();
        // Below the items the press would only clear the selection; it is
        // the start of a move there.
        return !m_pressOnItem;
    }
    // A press that a child passed on to the window is no press on its surface.
    if (watched != m_window || m_window->childAt(press.position().toPoint()))
        return false;
    if (!m_moveCursorShown) {
        QGuiApplication::setOverrideCursor(Qt::SizeAllCursor);
        m_moveCursorShown = true;
    }
    watchApplication(true); // to take the arrow back once the button is up
    startMove(*m_pressAt);
    return true;
}

bool WindowDragger::areaMoved(QObject* watched, const QMouseEvent& move)
{
    // Once asked, the window system moves the window until the button is up;
    // asking again would start a move that no button ends.
    if (!wantsMove(move.buttons()) || m_following || m_systemMoving)
        return false;
    // Pressed on an item, the pointer selects in the list rather than moving
    // the window; pressed below the items, it moves the window.
    if (ViewOfViewport(watched) && m_pressOnItem)
        return false;
    // The point pressed is the one that stays under the pointer.
    startMove(m_pressAt.value_or(move.globalPosition().toPoint()));
    if (m_following)
        m_window->move(move.globalPosition().toPoint() - m_grabOffset);
    return true; // handled here: the areas beneath must not start it again
}

void WindowDragger::startMove(QPoint globalPosition)
{
    if (QWidget* grabber = QWidget::mouseGrabber())
        grabber->releaseMouse();
    m_systemMoving = m_request(*m_window);
    if (m_systemMoving)
        return;
    m_following = true;
    m_grabOffset = globalPosition - m_window->pos();
    watchApplication(true);
}

bool WindowDragger::trackPointer(QObject* watched, QEvent* event)
{
    if (!InWindow(watched, m_window))
        return false;
    if (event->type() == QEvent::MouseMove) {
        const auto& move = static_cast<const QMouseEvent&>(*event);
        if (!wantsMove(move.buttons())) { // the release went elsewhere
            endTracking();
            return false;
        }
        if (!m_following)
            return false;
        m_window->move(move.globalPosition().toPoint() - m_grabOffset);
        return true; // the controls under the pointer do not react meanwhile
    }
    if (event->type() == QEvent::MouseButtonRelease &&
        static_cast<const QMouseEvent&>(*event).button() == Qt::LeftButton)
        endTracking();
    return false;
}

void WindowDragger::endTracking()
{
    m_following = false;
    if (m_moveCursorShown) {
        QGuiApplication::restoreOverrideCursor();
        m_moveCursorShown = false;
    }
    watchApplication(false);
}

void WindowDragger::watchApplication(bool on)
{
    if (on && !m_applicationHook) {
        m_applicationHook = new EventHook(
            this, [this](QObject* watched, QEvent* event) { return trackPointer(watched, event); });
    } else if (!on && m_applicationHook) {
        QCoreApplication::instance()->removeEventFilter(m_applicationHook);
        m_applicationHook->deleteLater(); // may be inside its own event filter now
        m_applicationHook = nullptr;
    }
}

} // namespace mensor
