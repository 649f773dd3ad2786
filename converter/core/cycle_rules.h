#pragma once

#include <QChar>
#include <QString>
#include <optional>

namespace mensor {

// The activity bars run between 0 and 100; at either end the step turns round.
// Returns the next position and updates `step` (+1 or -1).
int StepActivity(int position, int& step);

// Whether the input field takes a typed character: backspace, digits, the
// decimal separator and "-" only; the separator and "-" only once; "-" only
// with the caret (the start of the selection) at the very beginning.
bool AcceptsTypedCharacter(QChar typed, const QString& text, int caret, QChar separator);

// Every "." and then every "," replaced by the locale's decimal separator.
QString WithDecimalSeparator(QString text, QChar separator);

// The clipboard text in the locale's notation when it reads as a number.
std::optional<QString> ClipboardOffer(const QString& clipboardText, QChar separator);

// "up to N decimals", for every N.
QString ExactnessText(int decimals);

} // namespace mensor
