#pragma once

namespace mensor {

// The text caret blinks while the user works with the program and rests,
// shown steadily, once nobody has typed, clicked or moved the focus for ten
// seconds, as GTK's gtk-cursor-blink-timeout has it: a field keeping the
// focus in a window left open would otherwise be repainted twice a second
// for as long as the program runs. Any number of calls installs it once, on
// the application; its timer is "TimerCaretRest".
void RestCaretWhenIdle();

} // namespace mensor
