#pragma once

#include <Qt>

class QLineEdit;

namespace mensor {

// What select_after_focus.cpp relies on in Qt's QLineEdit, in one place (the
// same in Qt 6.4 to 6.8; tests/gui/qt_reliance_test.cpp checks the reasons,
// tests/atspi/qt_focus_order.cpp the order on a live bridge):
// - focusInEvent() selects the whole text for the reasons below, and for no
//   other, while the focus-in event is handled, that is before
//   QWidget::setFocus() reports the focus to assistive technology;
// - focusOutEvent() drops the selection for every reason but
//   Qt::ActiveWindowFocusReason and Qt::PopupFocusReason.

// Whether Qt's line edit selects its text when entered for `reason`.
bool SelectsTextOnEntry(Qt::FocusReason reason);

// Hands `field` a focus-in of its own with a reason it selects nothing for.
void EnterWithoutSelecting(QLineEdit& field);

// Hands `field` a focus-out with the reason of a window's own focus change,
// for which it keeps its selection.
void LeaveKeepingSelection(QLineEdit& field);

} // namespace mensor
