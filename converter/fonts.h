#pragma once

namespace mensor {

// Makes the window fonts available. Tahoma stands in for the classic
// MS Sans Serif of the design (the same metrics class); Arial and Times New
// Roman come through their metric-compatible look-alikes.
void InstallFonts();

} // namespace mensor
