#include "converter/chrome/list_hints.h"

#include <QListWidget>
#include <QMouseEvent>
#include <QToolTip>

namespace mensor {

ListHints::ListHints(QObject* parent) : QObject(parent) {}

void ListHints::addList(QListWidget* list)
{
    // Hints follow the pointer with or without a pressed button.
    list->viewport()->setMouseTracking(true);
    list->viewport()->installEventFilter(this);
}

void ListHints::showHintAt(QListWidget& list, QPoint position)
{
    const QString before = list.toolTip();
    const QListWidgetItem* item = list.itemAt(position);
    // An entry with a note of its own shows it beside its name.
    list.setToolTip(!item ? QString() : item->toolTip().isEmpty() ? item->text() : item->toolTip());
    if (list.toolTip() != before)
        QToolTip::hideText();
}

bool ListHints::eventFilter(QObject* watched, QEvent* event)
{
    auto* list = qobject_cast<QListWidget*>(watched->parent());
    if (!list)
        return false;
    if (event->type() == QEvent::MouseMove)
        showHintAt(*list, static_cast<QMouseEvent*>(event)->position().toPoint());
    if (event->type() == QEvent::ToolTip) {
        // Shown here: the view would first take down any hint on display for
        // want of an item hint, and a resting pointer would lose it.
        if (list->toolTip().isEmpty())
            QToolTip::hideText();
        else
            QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), list->toolTip(), list);
        return true;
    }
    return false;
}

} // namespace mensor
