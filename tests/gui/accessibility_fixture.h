#pragma once

#include <QAccessible>
#include <QEvent>
#include <QObject>
#include <QWidget>

namespace mensor::testing_support {

// Counts the times a widget is shown: each showing is an event a screen
// reader hears for it.
class ShowCounter : public QObject
{
public:
    explicit ShowCounter(QWidget* widget) { widget->installEventFilter(this); }
    int shown = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Show)
            ++shown;
        return false;
    }
};

inline QAccessibleInterface* Face(QObject* object)
{
    return QAccessible::queryAccessibleInterface(object);
}

} // namespace mensor::testing_support
