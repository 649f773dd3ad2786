#pragma once

#include <Qt>

class QWidget;

namespace mensor {

// A control under something that covers it (the about picture) takes no
// focus until it is uncovered; then it gets back the policy it had, or the
// one set meanwhile with SetTabStopPolicy.
void WithholdFocus(QWidget* control);
void RestoreFocus(QWidget* control);
bool FocusWithheld(const QWidget* control);
// Sets the focus policy of a control that may be covered just now.
void SetTabStopPolicy(QWidget* control, Qt::FocusPolicy policy);

} // namespace mensor
