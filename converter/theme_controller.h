#pragma once

#include "converter/core/theme_state.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <array>

class QLabel;
class QWidget;

namespace mensor {

class ActivityBar;
class ColorPicker;
class GlassLayer;
class GlossyButton;
class GlowLabel;
class GradientBar;
class TitleButton;

// The converter's controls that take the theme's colours.
struct ThemeTargets
{
    QWidget* window;   // the converter window itself
    GlassLayer* glass; // the body's glass layer
    std::array<GlowLabel*, 3> heading;
    GradientBar* titleGradient;
    std::array<ActivityBar*, 2> bars;
    TitleButton* backgroundButton; // shows the background colour
    TitleButton* glowButton;       // shows the glow colour
    GlassLayer* exitGlass;
    GlossyButton* exitButton;
    QLabel* help; // the help line
};

// The colour theme of the converter and its side windows: holds the theme,
// answers the three colour buttons of the title bar and puts the colours on
// every target, side windows included, whenever they change.
class ThemeController : public QObject
{
    Q_OBJECT

public:
    // The targets show the designed look until a theme is restored or chosen.
    ThemeController(const ThemeTargets& targets, ColorPicker& picker, QObject* parent);

    const Theme& theme() const { return m_state.theme(); }
    // Applies the two colour texts of the settings file, or the defaults.
    void restoreTheme(const QString& backgroundText, const QString& glowText);

    // A side window takes the background colour now and whenever it
    // changes, for as long as it exists.
    void addSideWindow(QWidget* window);
    // Gives a side window the background colour once.
    void colorSideWindow(QWidget& window) const;

    // The colour buttons: pick a colour in the dialog, or both defaults.
    void pickBackgroundColor();
    void pickGlowColor();
    void restoreDesignColors();

private:
    void applyBackground();
    void applyGlow();
    void applyBackgroundLook(const ThemeLook& look);
    void applyGlowLook(const ThemeLook& look);

    ThemeTargets m_targets;
    ColorPicker& m_picker;
    ThemeState m_state;
    QList<QPointer<QWidget>> m_sideWindows;
};

} // namespace mensor
