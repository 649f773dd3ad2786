#include "converter/category_lists.h"

#include <QItemSelectionModel>
#include <QListWidget>

namespace mensor {

namespace {

constexpr int kListItemHeight = 12;

} // namespace

// The measure names of each category as list texts, converted once.
const QStringList& ListTexts(TMeasureCategory category)
{
    static const auto lists = [] {
        CategoryArray<QStringList> texts;
        for (TMeasureCategory c : kAllCategories) {
            for (std::string_view name : MeasureList(c))
                texts[c].append(
                    QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())));
        }
        return texts;
    }();
    return lists[category];
}

int SelectedRow(const QListWidget* list)
{
    const QList<QListWidgetItem*> selected = list->selectedItems();
    return selected.isEmpty() ? -1 : list->row(selected.front());
}

void SelectRow(QListWidget* list, int row)
{
    if (row < 0 || row >= list->count()) {
        list->clearSelection();
        list->setCurrentItem(nullptr);
        return;
    }
    if (list->hasFocus()) {
        list->setCurrentRow(row);
        return;
    }
    // A list without the focus keeps its current row: that row reads as
    // focused, and screen readers would follow it away from the caret. The
    // list brings it up to the selection when the focus comes back.
    const QModelIndex index = list->model()->index(row, 0);
    list->selectionModel()->select(index, QItemSelectionModel::ClearAndSelect);
    list->scrollTo(index);
}

void Fill(QListWidget* list, const QStringList& texts)
{
    list->clear();
    list->addItems(texts);
    for (int row = 0; row < list->count(); ++row)
        list->item(row)->setSizeHint(QSize(0, kListItemHeight));
    list->scrollToTop();
}

} // namespace mensor
