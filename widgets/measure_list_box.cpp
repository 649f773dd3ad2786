#include "widgets/measure_list_box.h"

#include <QAccessible>

namespace mensor {

MeasureListBox::MeasureListBox(QWidget* parent) : QListWidget(parent) {}

void MeasureListBox::focusInEvent(QFocusEvent* event)
{
    const QModelIndexList selected = selectionModel()->selectedIndexes();
    const bool catchUp = !selected.isEmpty() && selected.front() != currentIndex();
    if (catchUp)
        selectionModel()->setCurrentIndex(selected.front(), QItemSelectionModel::NoUpdate);
    QListWidget::focusInEvent(event);
    const QModelIndex current = currentIndex();
    if (catchUp || !current.isValid() || !QAccessible::isActive())
        return; // a new current row was told by the list itself
    // Rows map one to one onto the list's accessible children.
    QAccessibleEvent focus(this, QAccessible::Focus);
    focus.setChild(current.row());
    QAccessible::updateAccessibility(&focus);
}

} // namespace mensor
