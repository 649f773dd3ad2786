#include "widgets/qt_list_view.h"

#include <QListView>

namespace mensor {

void KeepNoCurrentRowOnEntry(QAbstractItemView& view)
{
    view.setCurrentIndex(QModelIndex());
}

int AccessibleChildOfRow(const QListView&, int row)
{
    return row;
}

} // namespace mensor
