#include "widgets/qt_item_view_entry.h"

#include <QAbstractItemView>

namespace mensor {

void KeepNoCurrentRowOnEntry(QAbstractItemView& view)
{
    view.setCurrentIndex(QModelIndex());
}

} // namespace mensor
