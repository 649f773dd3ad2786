#pragma once

#include "converter/core/theme_colors.h"

#include <QColor>
#include <QPalette>

namespace mensor {

// The plain colour for a value: system colours resolve through the palette
// (the one place that maps them), every other value keeps its three low bytes.
TColor ColorToRGB(TColor color, const QPalette& palette);
TColor ColorToRGB(TColor color); // with the style's own palette

QColor ToQColor(TColor color, const QPalette& palette);
QColor ToQColor(TColor color);
TColor FromQColor(const QColor& color);

} // namespace mensor
