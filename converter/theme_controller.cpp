/*
 * Carries the theme's colours to the converter's widgets in two independent halves, background and
 * glow. A change goes into m_state first; then the matching apply method derives a ThemeLook from
 * the state and hands it to the targets. Side windows follow the background half only.
 */
#include "converter/theme_controller.h"

#include "converter/colors.h"
#include "environment/environment.h"
#include "widgets/activity_bar.h"
#include "widgets/fill_colors.h"
#include "widgets/glass_layer.h"
#include "widgets/glossy_button.h"
#include "widgets/glow_label.h"
#include "widgets/gradient_bar.h"
#include "widgets/title_button.h"

#include <QLabel>

namespace mensor {

ThemeController::ThemeController(const ThemeTargets& targets, ColorPicker& picker, QObject* parent)
    : QObject(parent), m_targets(targets), m_picker(picker)
{
    // The designed look is applied directly and not through m_state, so the first applyBackground
    // or applyGlow replaces it with the look of the state's theme.
    applyBackgroundLook(DesignedLook());
    applyGlowLook(DesignedLook());
}

void ThemeController::applyBackground()
{
    applyBackgroundLook(LookOf(m_state.theme(), ColorToRGB));
    // A QPointer turns null when its window is destroyed, so closed and deleted side windows are
    // passed over; their entries stay in the list.
    for (const QPointer<QWidget>& side : std::as_const(m_sideWindows)) {
        if (side)
            colorSideWindow(*side);
    }
}

void ThemeController::applyGlow()
{
    applyGlowLook(LookOf(m_state.theme(), ColorToRGB));
}

void ThemeController::applyBackgroundLook(const ThemeLook& look)
{
    m_targets.glass->setTranspColor(ToQColor(look.window));
    for (GlowLabel* label : m_targets.heading)
        label->setTextColor(ToQColor(look.headingText));
    FillBackground(m_targets.window, ToQColor(look.window));
    m_targets.titleGradient->setColorEnd(ToQColor(look.titleGradientEnd));
    for (ActivityBar* bar : m_targets.bars) {
        bar->setBackgroundColor(ToQColor(look.barBackground));
        bar->setGradientColor(ToQColor(look.barGradient));
    }
    m_targets.backgroundButton->setFaceColor(ToQColor(look.backgroundSwatch));
    m_targets.backgroundButton->setSecondColor(ToQColor(look.backgroundSwatch));
    m_targets.exitGlass->setTranspColor(ToQColor(look.exitGlass));
    m_targets.exitButton->setColor(ToQColor(look.exitColor));
    m_targets.exitButton->setFrameColor(ToQColor(look.exitFrame));
}

// Touches none of the properties that applyBackgroundLook sets, so either half can be applied
// alone and in any order.
void ThemeController::applyGlowLook(const ThemeLook& look)
{
    const QColor glow = ToQColor(look.glow);
    for (GlowLabel* label : m_targets.heading)
        label->setGlowColor(glow);
    for (ActivityBar* bar : m_targets.bars)
        bar->setBarColor(glow);
    SetRoleColor(m_targets.help, QPalette::WindowText, glow);
    m_targets.glowButton->setFaceColor(glow);
    m_targets.glowButton->setSecondColor(glow);
}

void ThemeController::restoreTheme(const QString& backgroundText, const QString& glowText)
{
    // The state must be restored first, since both apply methods read their colours from it.
    m_state.restore(backgroundText, glowText);
    applyBackground();
    applyGlow();
}

void ThemeController::pickBackgroundColor()
{
    // An empty result means that the dialog was cancelled, and the state then keeps its
    // background.
    if (const auto chosen = m_picker.pick(ToQColor(m_state.dialogColor()), m_targets.window))
        m_state.chooseBackground(FromQColor(*chosen));
    // Cancelled too: the targets take the colours they already have.
    applyBackground();
}

void ThemeController::pickGlowColor()
{
    if (const auto chosen = m_picker.pick(ToQColor(m_state.dialogColor()), m_targets.window))
        m_state.chooseGlow(FromQColor(*chosen));
    // The background half is left out here: side windows and glass don't depend on the glow.
    applyGlow();
}

void ThemeController::restoreDesignColors()
{
    m_state.restoreDefaults();
    applyBackground();
    applyGlow();
}

void ThemeController::addSideWindow(QWidget* window)
{
    // Recorded for later changes and coloured at once, because applyBackground runs only on the
    // next change and the window would keep its own colour until then.
    m_sideWindows.append(window);
    colorSideWindow(*window);
}

// Reads the current theme but doesn't record the window, so later changes reach it only if it was
// also given to addSideWindow.
void ThemeController::colorSideWindow(QWidget& window) const
{
    FillBackground(&window, ToQColor(m_state.theme().background));
}

} // namespace mensor
