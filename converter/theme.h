#pragma once

#include "colors.h"

namespace mensor {

inline constexpr TColor DefaultThemeBackground = 0x00004F4Fu;
inline constexpr TColor DefaultThemeGlow = 0x0082FFD7u;

// Blends `color` over `mix`; `percent` (0 to 100) is the weight of `color`.
TColor Colorize(TColor color, TColor mix, int percent);

// The two colours the user picks and the colours derived from them.
struct Theme
{
    TColor background = DefaultThemeBackground;
    TColor glow = DefaultThemeGlow;

    TColor shade() const { return Colorize(background, clBlack, 75); }
    TColor exitColor() const { return Colorize(background, clRed, 65); }
    TColor exitFrame() const { return Colorize(background, clRed, 55); }
};

} // namespace mensor
