#include "converter/core/theme_state.h"

namespace mensor {

void ThemeState::restore(const QString& backgroundText, const QString& glowText)
{
    m_theme.background = SettingsTextToColor(backgroundText, DefaultThemeBackground);
    m_theme.glow = SettingsTextToColor(glowText, DefaultThemeGlow);
    m_dialogColor = m_theme.glow;
}

void ThemeState::chooseBackground(TColor color)
{
    m_dialogColor = m_theme.background = color;
}

void ThemeState::chooseGlow(TColor color)
{
    m_dialogColor = m_theme.glow = color;
}

void ThemeState::restoreDefaults()
{
    m_theme = Theme{};
}

} // namespace mensor
