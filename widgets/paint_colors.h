#pragma once

#include <QColor>
#include <algorithm>

namespace mensor {

// Colours for painting glass and gloss by hand.

// `color` at `alpha`, from 0 (clear) to 1 (opaque); values outside are clamped.
inline QColor WithAlpha(QColor color, double alpha)
{
    color.setAlphaF(static_cast<float>(std::clamp(alpha, 0.0, 1.0)));
    return color;
}

// White at `alpha`, for highlights and light edges.
inline QColor White(double alpha)
{
    return WithAlpha(Qt::white, alpha);
}

} // namespace mensor
