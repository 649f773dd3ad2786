#pragma once

#include <QColor>
#include <QPalette>

class QWidget;

namespace mensor {

// Palette colours for the skinned windows, which paint their backgrounds
// themselves instead of following the platform's style.

// Gives a skinned window the style's own palette, whatever the desktop's
// colour scheme: a dark desktop palette would otherwise turn its lists,
// fields and panels dark inside the skin. Call before its design colours.
void UseStylePalette(QWidget* window);

// Sets one colour role of the widget's palette.
void SetRoleColor(QWidget* widget, QPalette::ColorRole role, const QColor& color);

// Fills the widget's background with `background`.
void FillBackground(QWidget* widget, const QColor& background);

// Fills the widget's background with `background` and writes its text in `text`.
void FillBackground(QWidget* widget, const QColor& background, const QColor& text);

} // namespace mensor
