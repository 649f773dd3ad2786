#pragma once

namespace Ui {
class SupportWindow;
class NoteWindow;
class SuggestionWindow;
} // namespace Ui

class QDialog;

namespace mensor {

// What assistive technology is told about the side windows: panels as panes,
// ornaments left out, fields called by their labels.
void DescribeSupportWindow(QDialog& window, Ui::SupportWindow& ui);
void DescribeNoteWindow(QDialog& window, Ui::NoteWindow& ui);
void DescribeSuggestionWindow(QDialog& window, Ui::SuggestionWindow& ui);

} // namespace mensor
