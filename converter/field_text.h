#pragma once

#include <QLineEdit>

namespace mensor {

// Sets a field's text the way the platform's edit controls do: the caret at
// the start, so a text longer than the field shows its beginning.
inline void ShowFieldText(QLineEdit* field, const QString& text)
{
    field->setText(text);
    field->setCursorPosition(0);
}

} // namespace mensor
