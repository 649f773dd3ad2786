#include "widgets/measure_list_box.h"

#include <QAccessible>

namespace mensor {

MeasureListBox::MeasureListBox(QWidget* parent) : QListWidget(parent) {}

void MeasureListBox::focusInEvent(QFocusEvent* event)
{
    const QModelIndexList selected = selectionModel()->selectedIndexes();
    if (!selected.isEmpty() && selected.front() != currentIndex())
        selectionModel()->setCurrentIndex(selected.front(), QItemSelectionModel::NoUpdate);
    QListWidget::focusInEvent(event);
    if (!QAccessible::isActive())
        return;
    // Told after the list's own focus, which Qt reports once this handler
    // has returned: the row is the last word, and the one a screen reader
    // speaks.
    QMetaObject::invokeMethod(
        this,
        [this] {
            const QModelIndex current = currentIndex();
            if (!hasFocus() || !current.isValid())
                return;
            // Rows map one to one onto the list's accessible children.
            QAccessibleEvent focus(this, QAccessible::Focus);
            focus.setChild(current.row());
            QAccessible::updateAccessibility(&focus);
        },
        Qt::QueuedConnection);
}

} // namespace mensor
