#pragma once

#include <QString>

namespace mensor {

// A tooltip that shows `text` exactly as it stands. Qt reads a tooltip that
// looks like markup as rich text, so text from outside the program (a server
// reply, pasted input) must not reach a tooltip unescaped.
QString PlainToolTip(const QString& text);

} // namespace mensor
