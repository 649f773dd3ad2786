#pragma once

#include <QColor>
#include <QPalette>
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

// The plain colour for a value: system colours resolve through the palette
// (the one place that maps them), every other value keeps its three low bytes.
TColor ColorToRGB(TColor color, const QPalette& palette);
TColor ColorToRGB(TColor color); // with the application's palette

QColor ToQColor(TColor color, const QPalette& palette);
QColor ToQColor(TColor color);
TColor FromQColor(const QColor& color);

} // namespace mensor
