#pragma once

#include "conversion/category.h"

#include <QStringList>

class QListWidget;

namespace mensor {

// The measure names of a category as list texts, in display order; converted
// once for the whole run.
const QStringList& ListTexts(TMeasureCategory category);

// Fills a list with `texts`, nothing selected, scrolled to the top.
void Fill(QListWidget* list, const QStringList& texts);

// The selected row, -1 for none.
int SelectedRow(const QListWidget* list);

// Selects `row`; a row outside the list leaves it without a selection.
void SelectRow(QListWidget* list, int row);

} // namespace mensor
