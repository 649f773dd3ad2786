#include "widgets/measure_list_box.h"

#include "widgets/qt_list_view.h"

#include <QAccessible>

namespace mensor {

MeasureListBox::MeasureListBox(QWidget* parent) : QListWidget(parent)
{
    connect(this, &QListWidget::itemSelectionChanged, this, &MeasureListBox::describeSelection);
    connect(model(), &QAbstractItemModel::modelReset, this, &MeasureListBox::describeSelection);
    describeSelection();
}

// The base classes clear the model after this part is gone, which would call
// describeSelection() on an object that is no longer a MeasureListBox.
MeasureListBox::~MeasureListBox()
{
    disconnect(model(), nullptr, this, nullptr);
    disconnect(this, &QListWidget::itemSelectionChanged, this, &MeasureListBox::describeSelection);
}

void MeasureListBox::describeSelection()
{
    // Set either way: without a description of its own, the list would be
    // described by its hint, the entry last under the pointer.
    setAccessibleDescription(selectedItems().isEmpty()
                                 ? tr("Nothing selected. Type letters to find a measure.")
                                 : tr("Type letters to find a measure."));
}

void MeasureListBox::currentChanged(const QModelIndex& current, const QModelIndex& previous)
{
    QListWidget::currentChanged(current, previous);
    if (hasFocus())
        m_toldRow = current.row(); // the list tells a new current row itself
}

void MeasureListBox::selectionChanged(const QItemSelection& selected,
                                      const QItemSelection& deselected)
{
    QListWidget::selectionChanged(selected, deselected);
    // The first Down in a list without a selection selects the row the
    // cursor is already on: only its selection changes, and nothing would
    // say which measure that is.
    const QModelIndex current = currentIndex();
    if (hasFocus() && current.isValid() && current.row() != m_toldRow && selected.contains(current))
        tellFocusedRow();
}

void MeasureListBox::focusInEvent(QFocusEvent* event)
{
    const QModelIndexList selected = selectionModel()->selectedIndexes();
    // Qt would put the keyboard cursor on the first row: a screen reader
    // would speak that row as the chosen measure.
    if (selected.isEmpty())
        KeepNoCurrentRowOnEntry(*this);
    else if (selected.front() != currentIndex())
        selectionModel()->setCurrentIndex(selected.front(), QItemSelectionModel::NoUpdate);
    QListWidget::focusInEvent(event);
    // The row told on entry is not yet selected: its selection is news.
    m_toldRow = -1;
    // Told after the list's own focus, which Qt reports once this handler
    // has returned: the row is the last word, and the one a screen reader
    // speaks.
    QMetaObject::invokeMethod(this, &MeasureListBox::tellFocusedRow, Qt::QueuedConnection);
}

void MeasureListBox::focusOutEvent(QFocusEvent* event)
{
    m_toldRow = -1;
    QListWidget::focusOutEvent(event);
}

void MeasureListBox::tellFocusedRow()
{
    const QModelIndex current = currentIndex();
    if (!hasFocus() || !current.isValid() || !QAccessible::isActive())
        return;
    QAccessibleEvent focus(this, QAccessible::Focus);
    focus.setChild(AccessibleChildOfRow(*this, current.row()));
    QAccessible::updateAccessibility(&focus);
}

} // namespace mensor
