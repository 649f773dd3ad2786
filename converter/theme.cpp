#include "theme.h"

#include <cmath>

namespace mensor {

TColor Colorize(TColor color, TColor mix, int percent)
{
    const TColor c = ColorToRGB(color);
    const TColor m = ColorToRGB(mix);
    // P × 2.55, rounded to the nearest with ties to even.
    const int weight = static_cast<int>(std::nearbyint(percent * 255 / 100.0));
    TColor result = 0;
    for (int shift = 0; shift <= 16; shift += 8) {
        const int channel = static_cast<int>(c >> shift & 0xFF);
        const int base = static_cast<int>(m >> shift & 0xFF);
        // Floor division: the blend never passes the mix colour.
        const int moved = static_cast<int>(std::floor((channel - base) * weight / 256.0));
        result |= static_cast<TColor>(base + moved) << shift;
    }
    return result;
}

} // namespace mensor
