#pragma once

#include <QFont>
#include <QLatin1StringView>
#include <QString>

namespace mensor {

// The families every window draws with, from Debian's fonts-liberation. Liberation
// Sans stands in for both fonts of the design, the bitmap MS Sans Serif of the
// windows and Tahoma of the glossy buttons: a grotesque of the same build, with a
// real bold face. Liberation Serif takes the place of Times New Roman.
inline constexpr QLatin1StringView kSansFamily("Liberation Sans");
inline constexpr QLatin1StringView kSerifFamily("Liberation Serif");

// The application's default font: Liberation Sans 8 pt, condensed a little. The
// bitmap face of the design is narrower than any outline face; at full width a
// bold category caption would not fit beside its radio indicator.
QFont InterfaceFont();

// Adds the .ttf files of `folder` to the program's fonts where the system lacks
// the two Liberation families: Windows has neither, so the program brings
// them in fonts/ beside it; a system that has them keeps its own.
void AddBundledFonts(const QString& folder);

// Adds the fonts brought along (fonts/ beside the program) where needed, then
// makes InterfaceFont() the default of every window, tooltip and menu.
void InstallFonts();

} // namespace mensor
