#pragma once

class QWidget;

namespace mensor {

// Gives every control inside `window` that a screen reader could not
// announce by name one: its hint, or for a captionless title-bar button its
// hint too. Controls that already read out a caption keep it. Its fields
// also select their text on Tab only after their focus is told, and are read
// as our own fields (MarkOwnField).
void NameControlsForScreenReaders(QWidget* window);

} // namespace mensor
