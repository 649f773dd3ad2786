#pragma once

namespace mensor {

// Lets the marks of marks.h take effect: answers a screen reader's question
// about a marked widget (or a link or glowing label) with one of the
// descriptions of this folder. Any number of calls installs it once.
void InstallAccessibleKinds();

} // namespace mensor
