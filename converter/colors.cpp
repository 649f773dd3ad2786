#include "converter/colors.h"

#include "widgets/fill_colors.h"

namespace mensor {

namespace {

// Which palette entry stands in for each classic system colour index.
QColor PaletteColor(int index, const QPalette& palette)
{
    switch (index) {
    case 0:
        return palette.color(QPalette::Mid); // scroll bar
    case 1:
        return palette.color(QPalette::Dark); // desktop
    case 2:
        return palette.color(QPalette::Highlight); // active caption
    case 3:
        return palette.color(QPalette::Mid); // inactive caption
    case 4:
        return palette.color(QPalette::Window); // menu
    case 5:
        return palette.color(QPalette::Base); // window
    case 6:
        return palette.color(QPalette::Shadow); // window frame
    case 7:
        return palette.color(QPalette::WindowText); // menu text
    case 8:
        return palette.color(QPalette::WindowText); // window text
    case 9:
        return palette.color(QPalette::HighlightedText); // caption text
    case 10:
        return palette.color(QPalette::Button); // active border
    case 11:
        return palette.color(QPalette::Button); // inactive border
    case 12:
        return palette.color(QPalette::Dark); // application workspace
    case 13:
        return palette.color(QPalette::Highlight); // highlight
    case 14:
        return palette.color(QPalette::HighlightedText); // highlight text
    case 15:
        return palette.color(QPalette::Button); // button face
    case 16:
        return palette.color(QPalette::Dark); // button shadow
    case 17:
        return palette.color(QPalette::Disabled, QPalette::Text); // grey text
    case 18:
        return palette.color(QPalette::ButtonText); // button text
    case 19:
        return palette.color(QPalette::Light); // inactive caption text
    case 20:
        return palette.color(QPalette::Light); // button highlight
    case 21:
        return palette.color(QPalette::Shadow); // 3-D dark shadow
    case 22:
        return palette.color(QPalette::Midlight); // 3-D light
    case 23:
        return palette.color(QPalette::ToolTipText); // info text
    case 24:
        return palette.color(QPalette::ToolTipBase); // info background
    case 26:
        return palette.color(QPalette::Link); // hot-tracked item
    case 27:
        return palette.color(QPalette::Highlight); // caption gradient
    case 28:
        return palette.color(QPalette::Mid); // inactive caption gradient
    case 29:
        return palette.color(QPalette::Highlight); // menu highlight
    case 30:
        return palette.color(QPalette::Window); // menu bar
    default:
        return palette.color(QPalette::Window);
    }
}

} // namespace

TColor ColorToRGB(TColor color, const QPalette& palette)
{
    if (color & kSystemColorFlag)
        return FromQColor(PaletteColor(static_cast<int>(color & 0xFF), palette));
    return color & 0x00FFFFFFu;
}

// The skinned windows keep their design whatever the desktop's colour
// scheme: system colours come from the design's palette.
TColor ColorToRGB(TColor color)
{
    return ColorToRGB(color, DesignPalette());
}

QColor ToQColor(TColor color, const QPalette& palette)
{
    const TColor rgb = ColorToRGB(color, palette);
    return QColor(static_cast<int>(rgb & 0xFF), static_cast<int>(rgb >> 8 & 0xFF),
                  static_cast<int>(rgb >> 16 & 0xFF));
}

QColor ToQColor(TColor color)
{
    return ToQColor(color, DesignPalette());
}

TColor FromQColor(const QColor& color)
{
    return RgbColor(color.red(), color.green(), color.blue());
}

} // namespace mensor
