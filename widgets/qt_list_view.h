#pragma once

class QAbstractItemView;
class QListView;

namespace mensor {

// What MeasureListBox relies on in Qt's item views, in one place (the same
// in Qt 6.4 to 6.8; tests/gui/qt_reliance_test.cpp checks both).

// QAbstractItemView::focusInEvent() puts the keyboard cursor on the first row
// of a view that has no current row, unless QAbstractItemView::setCurrentIndex()
// has been called since the model was last reset, with any index, even an
// invalid one. That call sets a flag private to Qt (currentIndexSet); setting
// the current index through the selection model does not.
//
// Takes the current row away from `view`, and keeps Qt from putting one back
// when the view is next entered. Call it again after each reset of the model.
void KeepNoCurrentRowOnEntry(QAbstractItemView& view);

// Qt describes a list view (without a header) as a list whose accessible
// children are its rows in order: child `row` is row `row`.
int AccessibleChildOfRow(const QListView& list, int row);

} // namespace mensor
