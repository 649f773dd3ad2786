#pragma once

#include "conversion/category.h"

#include <QStringList>

class QListWidget;

namespace mensor {

// The measure names of a category as list texts, in display order; converted
// once for the whole run.
const QStringList& ListTexts(TMeasureCategory category);

// Fills a list with the measures of `category`, nothing selected, scrolled
// to the top. An entry whose name alone could mislead carries a note in its
// hint and its accessible description.
void Fill(QListWidget* list, TMeasureCategory category);

// The note on a measure of `category`, empty for most.
QString MeasureNote(TMeasureCategory category, const QString& name);

// The selected row, -1 for none.
int SelectedRow(const QListWidget* list);

// Selects `row`; a row outside the list leaves it without a selection.
void SelectRow(QListWidget* list, int row);

} // namespace mensor
