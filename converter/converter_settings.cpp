#include "converter/converter_settings.h"

#include "converter/category_lists.h"
#include "converter/category_switch.h"
#include "converter/core/settings_io.h"
#include "converter/core/window_placement.h"
#include "converter/theme_controller.h"
#include "environment/environment.h"
#include "ui_converter_window.h"

#include <QGuiApplication>
#include <QScreen>

namespace mensor {

ConverterSettings::ConverterSettings(QWidget& window, Ui::ConverterWindow& ui,
                                     CategorySwitch& categories, ThemeController& theme,
                                     const Environment& environment)
    : m_window(window), m_ui(ui), m_categories(categories), m_theme(theme), m_env(environment),
      m_rememberedAddress(kDefaultAddress)
{}

QPoint ConverterSettings::centredPosition() const
{
    const QScreen* primary = QGuiApplication::primaryScreen();
    const QSize screen = primary ? primary->geometry().size() : QSize();
    return {screen.width() / 2 - m_window.width() / 2, screen.height() / 2 - m_window.height() / 2};
}

void ConverterSettings::load()
{
    if (m_env.settingsFile.isEmpty())
        return;

    SettingsValues start;
    start.left = centredPosition().x();
    start.top = centredPosition().y();
    SettingsValues newFile = start;
    newFile.exactness = m_ui.ScrollBarExactness->value();
    const SettingsLoad load = LoadSettingsFile(m_env.settingsFile, start, newFile);

    // Counts and address read before a failing line stay, to be written back.
    const SettingsValues& read = load.read.values;
    m_categories.restoreCounts(read.usage);
    m_rememberedAddress = read.address;
    m_positionToKeep = QPoint(read.left, read.top);
    if (load.outcome != SettingsLoad::Read) {
        if (!load.error.isEmpty())
            m_env.modal->showError(&m_window, load.error);
        return;
    }

    m_ui.ScrollBarExactness->setValue(read.exactness); // clamps to 0..10
    // A stored place that no screen shows any more (another monitor set-up, a
    // damaged file) would leave the window out of reach: centre it instead.
    QList<QRect> areas;
    for (const QScreen* screen : QGuiApplication::screens())
        areas << screen->availableGeometry();
    const bool reachable =
        TitleBarReachable(read.left, read.top, m_window.width(), m_ui.PanelTitle->height(), areas);
    // Where the window system places the windows itself, the stored place
    // is kept as it was, for the next run on a desktop that honours it.
    if (m_env.windowSystem.placesWindows) {
        m_window.move(reachable || areas.isEmpty() ? QPoint(read.left, read.top)
                                                   : centredPosition());
        m_positionToKeep = m_window.pos();
    }

    m_restoredCategory =
        IsCategory(read.category) ? static_cast<TMeasureCategory>(read.category) : mcNone;
    if (read.category != 0) {
        if (m_restoredCategory != mcNone)
            m_categories.choose(m_restoredCategory);
        if (const auto preferred = PreferredCategory(m_categories.usage().UsageCounts))
            m_categories.choose(*preferred);
        // Catalogue positions: the file reads the same in every language.
        if (read.sourceIndex >= 0)
            SelectPosition(m_ui.ListBoxFrom, read.sourceIndex);
        if (read.targetIndex >= 0)
            SelectPosition(m_ui.ListBoxTo, read.targetIndex);
    }
    m_theme.restoreTheme(read.backgroundText, read.glowText);
}

QString ConverterSettings::save(bool windowShown) const
{
    if (m_env.settingsFile.isEmpty())
        return {};
    SettingsValues values;
    const QPoint position =
        windowShown && m_env.windowSystem.placesWindows ? m_window.pos() : m_positionToKeep;
    values.left = position.x();
    values.top = position.y();
    const CategoryUsage& usage = m_categories.usage();
    values.category = values.categoryCopy = usage.CurrentCategory;
    values.sourceIndex = SelectedPosition(m_ui.ListBoxFrom);
    values.targetIndex = SelectedPosition(m_ui.ListBoxTo);
    values.usage = usage.UsageCounts;
    values.backgroundText = ColorToSettingsText(m_theme.theme().background);
    values.glowText = ColorToSettingsText(m_theme.theme().glow);
    values.address = m_rememberedAddress;
    values.exactness = m_ui.ScrollBarExactness->value();
    return SaveSettingsFile(m_env.settingsFile, values);
}

} // namespace mensor
