#include "converter/fonts.h"

#include <QApplication>

namespace mensor {

namespace {

// 95 %: the widest bold caption, "Temperatures", fits the 69 pixels the style
// leaves beside a radio indicator in the design's 89-pixel button; 5 % less width
// is not seen as a different face.
constexpr int kInterfaceStretch = 95;

} // namespace

QFont InterfaceFont()
{
    QFont font{QString(kSansFamily), 8};
    font.setStretch(kInterfaceStretch);
    return font;
}

void InstallFonts()
{
    QApplication::setFont(InterfaceFont());
}

} // namespace mensor
