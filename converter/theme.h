#pragma once

#include "colors.h"

#include <QString>

namespace mensor {

inline constexpr TColor DefaultThemeBackground = 0x00004F4Fu;
inline constexpr TColor DefaultThemeGlow = 0x0082FFD7u;

// Blends `color` over `mix`; `percent` (0 to 100) is the weight of `color`.
TColor Colorize(TColor color, TColor mix, int percent);

// "RRGGBB" in upper-case hexadecimal, from the three low bytes (red lowest).
QString TColorToHex(TColor color);
// The settings text "$00BBGGRR"; the top byte is dropped, system colours are
// written as their index.
QString ColorToSettingsText(TColor color);
bool CharIsHexDigit(QChar c);
// Exactly "$" and eight hexadecimal digits, in either case.
bool IsHexColor(const QString& text);
// The colour a settings text stands for, or `fallback` when it is no colour text.
TColor SettingsTextToColor(const QString& text, TColor fallback);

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
