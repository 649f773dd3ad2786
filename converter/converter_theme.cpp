// The colour theme of the converter and its side windows, and the title-bar
// buttons that choose it.
#include "converter/converter_window.h"
#include "ui_converter_window.h"
#include "widgets/fill_colors.h"

namespace mensor {

// Turns the two theme colours, background and glow, into widget colours. A pick, a restore or a
// reset first changes m_theme, then the matching Apply method derives a look from it and hands
// that to the window's widgets. A background change also repaints the registered side windows; a
// glow change leaves them alone.
void TAlpha::ApplyThemeBackground()
{
    applyBackgroundLook(LookOf(m_theme, ColorToRGB));
    // Side windows are held by QPointer, so one destroyed in the meantime reads as null and is
    // skipped.
    for (const QPointer<QWidget>& side : std::as_const(m_sideWindows)) {
        if (side)
            colorSideWindow(*side);
    }
}

void TAlpha::ApplyThemeGlow()
{
    applyGlowLook(LookOf(m_theme, ColorToRGB));
}

void TAlpha::applyBackgroundLook(const ThemeLook& look)
{
    m_ui->Glassy->setTranspColor(ToQColor(look.window));
    for (GlowLabel* label : {m_ui->GlowLabel1, m_ui->GlowLabel2, m_ui->GlowLabel3})
        label->setTextColor(ToQColor(look.headingText));
    FillBackground(this, ToQColor(look.window));
    m_ui->GradientTitle->setColorEnd(ToQColor(look.titleGradientEnd));
    for (ActivityBar* bar : {m_ui->XProgress1, m_ui->XProgress2}) {
        bar->setBackgroundColor(ToQColor(look.barBackground));
        bar->setGradientColor(ToQColor(look.barGradient));
    }
    m_ui->ButtonColor1->setFaceColor(ToQColor(look.backgroundSwatch));
    m_ui->ButtonColor1->setSecondColor(ToQColor(look.backgroundSwatch));
    m_ui->GlassyExit->setTranspColor(ToQColor(look.exitGlass));
    m_ui->ButtonExit->setColor(ToQColor(look.exitColor));
    m_ui->ButtonExit->setFrameColor(ToQColor(look.exitFrame));
}

void TAlpha::applyGlowLook(const ThemeLook& look)
{
    const QColor glow = ToQColor(look.glow);
    for (GlowLabel* label : {m_ui->GlowLabel1, m_ui->GlowLabel2, m_ui->GlowLabel3})
        label->setGlowColor(glow);
    for (ActivityBar* bar : {m_ui->XProgress1, m_ui->XProgress2})
        bar->setBarColor(glow);
    SetRoleColor(m_ui->JLabelHelp, QPalette::WindowText, glow);
    m_ui->ButtonColor2->setFaceColor(glow);
    m_ui->ButtonColor2->setSecondColor(glow);
}

// Leaves m_dialogColor at the glow, so the next colour dialog opens on it, whichever button is
// clicked.
void TAlpha::RestoreTheme(const QString& backgroundText, const QString& glowText)
{
    m_theme.background = SettingsTextToColor(backgroundText, DefaultThemeBackground);
    m_dialogColor = m_theme.background;
    ApplyThemeBackground();
    m_theme.glow = SettingsTextToColor(glowText, DefaultThemeGlow);
    m_dialogColor = m_theme.glow;
    ApplyThemeGlow();
    m_dialogColor = m_theme.glow;
}

// The dialog starts from m_dialogColor, which both colour buttons share: after a glow was picked,
// it opens on that glow. Without a choice the theme stays and is merely applied again.
void TAlpha::ButtonColor1Click()
{
    if (const auto chosen = m_env.colors->pick(ToQColor(m_dialogColor), this)) {
        m_dialogColor = FromQColor(*chosen);
        m_theme.background = m_dialogColor;
    }
    ApplyThemeBackground();
}

void TAlpha::ButtonColor2Click()
{
    if (const auto chosen = m_env.colors->pick(ToQColor(m_dialogColor), this)) {
        m_dialogColor = FromQColor(*chosen);
        m_theme.glow = m_dialogColor;
    }
    ApplyThemeGlow();
}

// m_dialogColor is not reset, so the next dialog still opens on the colour it held before.
void TAlpha::ButtonRestoreColorClick()
{
    m_theme.background = DefaultThemeBackground;
    ApplyThemeBackground();
    m_theme.glow = DefaultThemeGlow;
    ApplyThemeGlow();
}

// The window must not be null. It is coloured at once, since the next repaint comes with a
// background change.
void TAlpha::addSideWindow(QWidget* window)
{
    m_sideWindows.append(window);
    colorSideWindow(*window);
}

void TAlpha::colorSideWindow(QWidget& window) const
{
    FillBackground(&window, ToQColor(m_theme.background));
}

} // namespace mensor
