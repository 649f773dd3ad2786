#pragma once

#include <QString>

namespace mensor {

// The address the suggestion window remembers before the user gave one: what
// a new settings file holds, and what the window takes as no address at all.
inline const QString kDefaultAddress = QStringLiteral("(my e-mail address)");

} // namespace mensor
