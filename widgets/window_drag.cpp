#include "window_drag.h"

#include <QMouseEvent>
#include <QWidget>
#include <QWindow>

WindowDragger::WindowDragger(QWidget* window) : QObject(window), m_window(window) {}

void WindowDragger::addArea(QWidget* area)
{
    area->installEventFilter(this);
}

bool WindowDragger::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseMove &&
        wantsMove(static_cast<QMouseEvent*>(event)->buttons())) {
        if (QWidget* grabber = QWidget::mouseGrabber())
            grabber->releaseMouse();
        if (QWindow* handle = m_window->windowHandle())
            handle->startSystemMove();
    }
    return QObject::eventFilter(watched, event);
}
