#pragma once

#include "converter/core/theme_colors.h"

#include <QString>

namespace mensor {

// The theme for the run: the two colours the user picks and the colour the
// colour dialog opens with, which both colour buttons share.
class ThemeState
{
public:
    const Theme& theme() const { return m_theme; }
    // Black until the settings are restored or a colour is confirmed.
    TColor dialogColor() const { return m_dialogColor; }

    // The colour texts of the settings file; a text that is no colour gives
    // that line's default. The dialog then holds the glow colour.
    void restore(const QString& backgroundText, const QString& glowText);
    // A colour confirmed in the dialog; the dialog opens with it next time.
    void chooseBackground(TColor color);
    void chooseGlow(TColor color);
    // Both defaults again; the dialog keeps its colour.
    void restoreDefaults();

private:
    Theme m_theme;
    TColor m_dialogColor = clBlack;
};

} // namespace mensor
