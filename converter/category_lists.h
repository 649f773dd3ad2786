#pragma once

#include "conversion/category.h"

#include <QCollator>
#include <QStringList>
#include <future>
#include <optional>

class QListWidget;

namespace mensor {

// Where a list entry keeps its measure's English name: the key under which
// conversions and settings know it, whatever language the list shows.
inline constexpr int kMeasureKeyRole = Qt::UserRole;

// Where a list entry keeps its place in its category's catalogue: the
// position the settings file stores and the temperature formulas go by,
// whatever order the list shows.
inline constexpr int kMeasurePositionRole = Qt::UserRole + 1;

// The English measure names of a category, in catalogue order; converted
// once for the whole run.
const QStringList& MeasureKeys(TMeasureCategory category);

// How the lists are sorted for `language` ("de", "fr"), as its readers look
// names up; none for English, or no language, which keep the catalogue's order.
std::optional<QCollator> ListOrder(const QString& language);

// Loads the collation rules of `language` on a thread of its own, so that
// the first sorted fill of a list finds them ready instead of loading them
// between start and the first frame. The lists keep their own collator; the
// returned future ends with the loading.
std::future<void> PrepareListLanguage(const QString& language);

// The name a list shows for the measure `key`, in the user's language.
QString MeasureCaption(const QString& key);

// The category's name in the user's language.
QString CategoryName(TMeasureCategory category);

// Fills a list with the measures of `category`, nothing selected, scrolled
// to the top: shown in the user's language, sorted by `order` (none: the
// catalogue's order), each keeping its key. An entry
// whose name alone could mislead carries a note in its hint and its
// accessible description.
void Fill(QListWidget* list, TMeasureCategory category, const QCollator* order);

// The note on the measure `key` of `category`, empty for most.
QString MeasureNote(TMeasureCategory category, const QString& key);

// Rows are the places the list shows; positions are the catalogue's. They
// differ once a language sorts the list.

// The key of the entry at `row`, empty for none.
QString MeasureKeyAt(const QListWidget* list, int row);

// The selected row, -1 for none.
int SelectedRow(const QListWidget* list);

// Selects `row`; a row outside the list leaves it without a selection.
void SelectRow(QListWidget* list, int row);

// The catalogue position of the selected entry, -1 for none.
int SelectedPosition(const QListWidget* list);

// The selected entry's catalogue position and key, read from one look at
// the selection: the tick asks for both lists every 100 ms.
struct SelectedMeasure
{
    int position = -1; // -1: nothing selected
    QString key;
};
SelectedMeasure SelectedMeasureOf(const QListWidget* list);

// Selects the entry at catalogue `position`; a position the list does not
// hold leaves it without a selection.
void SelectPosition(QListWidget* list, int position);

} // namespace mensor
