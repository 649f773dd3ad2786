#pragma once

namespace mensor {

// Prints "shown NAME" on standard output whenever a window of the program is
// shown, NAME being its object name. Scripts and tests that drive the program
// from outside wait for these lines instead of guessing with sleeps.
void TraceShownWindows();

} // namespace mensor
