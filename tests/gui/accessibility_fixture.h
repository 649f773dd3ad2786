#pragma once

#include "widgets/accessible/announcer.h"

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

// Counts what an announcer says, whichever way the Qt in use says it.
class Told : public QObject
{
public:
    explicit Told(Announcer* announcer)
    {
        QObject::connect(announcer, &Announcer::announced, this, [this](const QString& text) {
            ++shown;
            last = text;
        });
    }
    int shown = 0;
    QString last;
};

inline QAccessibleInterface* Face(QObject* object)
{
    return QAccessible::queryAccessibleInterface(object);
}

} // namespace mensor::testing_support
