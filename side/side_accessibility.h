#pragma once

namespace Ui {
class TBeta;
class TDelta;
class TEpsilon;
} // namespace Ui

class QDialog;

namespace mensor {

// What assistive technology is told about the side windows: panels as panes,
// ornaments left out, fields called by their labels.
void DescribeSupportWindow(QDialog& window, Ui::TBeta& ui);
void DescribeNoteWindow(QDialog& window, Ui::TDelta& ui);
void DescribeSuggestionWindow(QDialog& window, Ui::TEpsilon& ui);

} // namespace mensor
