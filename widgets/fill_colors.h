#pragma once

#include <QColor>
#include <QPalette>

class QWidget;

namespace mensor {

// Palette colours for the skinned windows, which paint their backgrounds
// themselves instead of following the platform's style.

// Sets one colour role of the widget's palette.
void SetRoleColor(QWidget* widget, QPalette::ColorRole role, const QColor& color);

// Fills the widget's background with `background`.
void FillBackground(QWidget* widget, const QColor& background);

// Fills the widget's background with `background` and writes its text in `text`.
void FillBackground(QWidget* widget, const QColor& background, const QColor& text);

} // namespace mensor
