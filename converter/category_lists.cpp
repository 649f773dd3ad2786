#include "converter/category_lists.h"

#include <QCoreApplication>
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
    // The tick asks twice every 100 ms: the selection model answers from
    // what it holds, where selectedItems() would build a list each time.
    const QItemSelection selection = list->selectionModel()->selection();
    return selection.isEmpty() ? -1 : selection.front().top();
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

QString MeasureNote(TMeasureCategory category, const QString& name)
{
    // Its name promises a square kilometre too, but it converts as what its
    // factor says: one hectare. The name stays: settings and scripts use it.
    if (category == mcAreas && name == QLatin1String("Today: Metric Square Kilometer / Hectar"))
        return QCoreApplication::translate(
            "mensor::MeasureNote",
            "Converts as one hectare, 10,000 m² (a square kilometre is 100 hectares).");
    return {};
}

void Fill(QListWidget* list, TMeasureCategory category)
{
    list->clear();
    list->addItems(ListTexts(category));
    for (int row = 0; row < list->count(); ++row) {
        QListWidgetItem* item = list->item(row);
        item->setSizeHint(QSize(0, kListItemHeight));
        const QString note = MeasureNote(category, item->text());
        if (!note.isEmpty()) {
            item->setToolTip(item->text() + QLatin1Char('\n') + note);
            item->setData(Qt::AccessibleDescriptionRole, note);
        }
    }
    list->scrollToTop();
}

} // namespace mensor
