#pragma once

#include <QColor>
#include <QPalette>

class QWidget;

namespace mensor {

// Palette colours for the skinned windows, which paint their backgrounds
// themselves instead of following the platform's style.

// The light system colours the skin is designed with: the same on every
// desktop, every colour scheme and every Qt. The style's own palette is no
// such thing: under a dark desktop theme some styles hand out dark colours.
const QPalette& DesignPalette();

// Gives a skinned window the design's palette, whatever the desktop's colour
// scheme: a dark palette would otherwise turn its lists, fields, radio
// buttons and panels dark inside the skin. Call before its design colours.
void UseDesignPalette(QWidget* window);

// Sets one colour role of the widget's palette.
void SetRoleColor(QWidget* widget, QPalette::ColorRole role, const QColor& color);

// Fills the widget's background with `background`.
void FillBackground(QWidget* widget, const QColor& background);

// Fills the widget's background with `background` and writes its text in `text`.
void FillBackground(QWidget* widget, const QColor& background, const QColor& text);

} // namespace mensor
