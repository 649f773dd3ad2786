#include "converter/category_lists.h"

#include <QCollator>
#include <QCoreApplication>
#include <QItemSelectionModel>
#include <QListWidget>
#include <QLocale>
#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace mensor {

namespace {

constexpr int kListItemHeight = 12;

bool KeepsCatalogueOrder(const QString& language)
{
    return language.isEmpty() || language == QLatin1StringView("en");
}

} // namespace

std::optional<QCollator> ListOrder(const QString& language)
{
    if (KeepsCatalogueOrder(language))
        return std::nullopt;
    QCollator collator{QLocale(language)};
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    return collator;
}

std::future<void> PrepareListLanguage(const QString& language)
{
    if (KeepsCatalogueOrder(language))
        return {};
    return std::async(std::launch::async, [language] {
        // A collator of its own: the rules loaded once serve every later one.
        QCollator collator{QLocale(language)};
        collator.setCaseSensitivity(Qt::CaseInsensitive);
        [[maybe_unused]] const int order =
            collator.compare(QStringLiteral("a"), QStringLiteral("b"));
    });
}

const QStringList& MeasureKeys(TMeasureCategory category)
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

QString MeasureCaption(const QString& key)
{
    return QCoreApplication::translate("Measure", key.toUtf8().constData());
}

QString CategoryName(TMeasureCategory category)
{
    return QCoreApplication::translate("Category", std::string(CategoryCaption(category)).c_str());
}

QString MeasureKeyAt(const QListWidget* list, int row)
{
    const QListWidgetItem* item = row >= 0 ? list->item(row) : nullptr;
    return item ? item->data(kMeasureKeyRole).toString() : QString();
}

int SelectedRow(const QListWidget* list)
{
    // The selection model answers from what it holds, where selectedItems()
    // would build a list each time.
    const QItemSelection selection = list->selectionModel()->selection();
    return selection.isEmpty() ? -1 : selection.front().top();
}

int SelectedPosition(const QListWidget* list)
{
    return SelectedMeasureOf(list).position;
}

SelectedMeasure SelectedMeasureOf(const QListWidget* list)
{
    const QListWidgetItem* item = list->item(SelectedRow(list));
    if (!item)
        return {};
    return {item->data(kMeasurePositionRole).toInt(), item->data(kMeasureKeyRole).toString()};
}

void SelectPosition(QListWidget* list, int position)
{
    int row = -1;
    for (int r = 0; r < list->count() && row < 0 && position >= 0; ++r) {
        if (list->item(r)->data(kMeasurePositionRole).toInt() == position)
            row = r;
    }
    SelectRow(list, row);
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

QString MeasureNote(TMeasureCategory category, const QString& key)
{
    // Its name promises a square kilometre too, but it converts as what its
    // factor says: one hectare. The name stays: settings and scripts use it.
    if (category == mcAreas && key == QLatin1String("Today: Metric Square Kilometer / Hectar"))
        //: Note on the list entry "Today: Metric Square Kilometer / Hectar".
        return QCoreApplication::translate(
            "mensor::MeasureNote",
            "Converts as one hectare, 10,000 m² (a square kilometre is 100 hectares).");
    return {};
}

void Fill(QListWidget* list, TMeasureCategory category, const QCollator* order)
{
    list->clear();
    const QStringList& keys = MeasureKeys(category);
    struct Entry
    {
        QString caption;
        int position;
    };
    std::vector<Entry> entries;
    entries.reserve(static_cast<std::size_t>(keys.size()));
    for (int position = 0; position < keys.size(); ++position)
        entries.push_back({MeasureCaption(keys[position]), position});
    if (order) {
        // Stable: captions the language does not tell apart keep the
        // catalogue's order.
        std::stable_sort(entries.begin(), entries.end(), [&](const Entry& a, const Entry& b) {
            return order->compare(a.caption, b.caption) < 0;
        });
    }
    for (const Entry& entry : entries) {
        const QString& key = keys[entry.position];
        auto* item = new QListWidgetItem(entry.caption, list);
        item->setData(kMeasureKeyRole, key);
        item->setData(kMeasurePositionRole, entry.position);
        item->setSizeHint(QSize(0, kListItemHeight));
        const QString note = MeasureNote(category, key);
        if (!note.isEmpty()) {
            item->setToolTip(item->text() + QLatin1Char('\n') + note);
            item->setData(Qt::AccessibleDescriptionRole, note);
        }
    }
    list->scrollToTop();
}

} // namespace mensor
