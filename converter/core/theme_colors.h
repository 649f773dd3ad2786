#pragma once

#include <QString>
#include <cstdint>

namespace mensor {

// A colour as the settings file stores it: $00BBGGRR for a plain colour; a
// value with the highest bit set names a system colour by its index.
using TColor = std::uint32_t;

inline constexpr TColor kSystemColorFlag = 0x80000000u;

// The system colours the window uses, by their classic indices.
inline constexpr TColor clActiveCaption = kSystemColorFlag | 2;
inline constexpr TColor clMenu = kSystemColorFlag | 4;
inline constexpr TColor clWindow = kSystemColorFlag | 5;
inline constexpr TColor clWindowText = kSystemColorFlag | 8;
inline constexpr TColor clCaptionText = kSystemColorFlag | 9;
inline constexpr TColor clHighlight = kSystemColorFlag | 13;
inline constexpr TColor clBtnFace = kSystemColorFlag | 15;
inline constexpr TColor clBtnShadow = kSystemColorFlag | 16;
inline constexpr TColor clBtnHighlight = kSystemColorFlag | 20;
inline constexpr TColor clMenuHighlight = kSystemColorFlag | 29;

inline constexpr TColor clBlack = 0x00000000u;
inline constexpr TColor clRed = 0x000000FFu;

constexpr TColor RgbColor(int red, int green, int blue)
{
    return static_cast<TColor>(red) | static_cast<TColor>(green) << 8 |
           static_cast<TColor>(blue) << 16;
}

inline constexpr TColor DefaultThemeBackground = 0x00004F4Fu;
inline constexpr TColor DefaultThemeGlow = 0x0082FFD7u;

// Turns a system colour into a plain one; the windows resolve them through
// their palette, which this Qt-Core-only code cannot see.
using ColorResolver = TColor (*)(TColor color);

// Blends `color` over `mix`; `percent` (0 to 100) is the weight of `color`.
TColor Colorize(TColor color, TColor mix, int percent, ColorResolver toRgb);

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
ThemeLook LookOf(const Theme& theme, ColorResolver toRgb);

} // namespace mensor
