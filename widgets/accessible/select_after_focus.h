#pragma once

class QWidget;

namespace mensor {

// The fields of `window`, entered with Tab while a screen reader listens,
// select their text only once their focus has been told.
void SelectFieldsAfterTheirFocus(QWidget* window);

} // namespace mensor
