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

// Every colour the theme sets on the windows' controls.
struct ThemeLook
{
    // From the background colour.
    TColor window;      // the converter, its body glass and the side windows
    TColor headingText; // the glowing heading's letters
    TColor titleGradientEnd;
    TColor barBackground; // the activity bars
    TColor barGradient;
    TColor backgroundSwatch; // the title-bar button that picks the background
    TColor exitGlass;        // the glass behind the exit button
    TColor exitColor;
    TColor exitFrame;
    // From the glow colour.
    TColor glow; // the heading's glow, the bars, the help line, its swatch
};

// The colours the controls were designed with: what the first start shows,
// before any theme has been restored or chosen.
ThemeLook DesignedLook();
// The colours a theme gives the controls.
ThemeLook LookOf(const Theme& theme);

} // namespace mensor
