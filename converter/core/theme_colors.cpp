#include "converter/core/theme_colors.h"

#include <algorithm>
#include <cmath>

namespace mensor {

TColor Colorize(TColor color, TColor mix, int percent, ColorResolver toRgb)
{
    const TColor c = toRgb(color);
    const TColor m = toRgb(mix);
    // P × 2.55, rounded to the nearest with ties to even.
    const int weight = static_cast<int>(std::nearbyint(percent * 255 / 100.0));
    TColor result = 0;
    for (int shift = 0; shift <= 16; shift += 8) {
        const int channel = static_cast<int>(c >> shift & 0xFF);
        const int base = static_cast<int>(m >> shift & 0xFF);
        // Floor division: the blend never passes the mix colour.
        const int moved = static_cast<int>(std::floor((channel - base) * weight / 256.0));
        result |= static_cast<TColor>(base + moved) << shift;
    }
    return result;
}

QString TColorToHex(TColor color)
{
    const auto hex = [](TColor byte) {
        return QStringLiteral("%1").arg(byte & 0xFF, 2, 16, QLatin1Char('0')).toUpper();
    };
    return hex(color) + hex(color >> 8) + hex(color >> 16);
}

QString ColorToSettingsText(TColor color)
{
    const QString rgb = TColorToHex(color);
    return QStringLiteral("$00") + rgb.mid(4, 2) + rgb.mid(2, 2) + rgb.mid(0, 2);
}

bool CharIsHexDigit(QChar c)
{
    return (c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'F') || (c >= u'a' && c <= u'f');
}

bool IsHexColor(const QString& text)
{
    if (text.size() != 9 || text.front() != u'$')
        return false;
    return std::all_of(text.begin() + 1, text.end(), CharIsHexDigit);
}

TColor SettingsTextToColor(const QString& text, TColor fallback)
{
    if (!IsHexColor(text))
        return fallback;
    bool ok = false;
    const uint value = text.mid(1).toUInt(&ok, 16);
    return ok ? static_cast<TColor>(value) : fallback;
}

ThemeLook DesignedLook()
{
    return {.window = 0x00004F4F,
            .headingText = 0x00004000,
            .titleGradientEnd = 0x00004F4F,
            .barBackground = 0x00002B20,
            .barGradient = 0x0009261A,
            .backgroundSwatch = 0x00004F4F,
            .exitGlass = 0x00003C77,
            .exitColor = 0x00203EB5,
            .exitFrame = 0x002645C1,
            .glow = 0x0082FFD7};
}

ThemeLook LookOf(const Theme& theme, ColorResolver toRgb)
{
    const TColor shade = Colorize(theme.background, clBlack, 75, toRgb);
    const TColor exitColor = Colorize(theme.background, clRed, 65, toRgb);
    return {.window = theme.background,
            .headingText = shade,
            .titleGradientEnd = shade,
            .barBackground = shade,
            .barGradient = theme.background,
            .backgroundSwatch = theme.background,
            .exitGlass = exitColor,
            .exitColor = exitColor,
            .exitFrame = Colorize(theme.background, clRed, 55, toRgb),
            .glow = theme.glow};
}

} // namespace mensor
