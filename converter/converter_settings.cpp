// Loading and saving the converter window's state.
#include "converter/category_lists.h"
#include "converter/converter_window.h"
#include "converter/core/settings_io.h"
#include "converter/core/window_placement.h"
#include "ui_converter_window.h"

#include <QGuiApplication>
#include <QScreen>

namespace mensor {

QPoint ConverterWindow::centredPosition() const
{
    const QScreen* primary = QGuiApplication::primaryScreen();
    const QSize screen = primary ? primary->geometry().size() : QSize();
    return {screen.width() / 2 - width() / 2, screen.height() / 2 - height() / 2};
}

void ConverterWindow::LoadSettings()
{
    m_usage = {};
    m_rememberedAddress = kDefaultAddress;
    if (m_env.settingsFile.isEmpty())
        return;

    SettingsValues start;
    start.left = centredPosition().x();
    start.top = centredPosition().y();
    SettingsValues newFile = start;
    newFile.exactness = m_ui->ScrollBarExactness->value();
    const SettingsLoad load = LoadSettingsFile(m_env.settingsFile, start, newFile);

    // Counts and address read before a failing line stay, to be written back.
    const SettingsValues& read = load.read.values;
    m_usage.UsageCounts = read.usage;
    m_rememberedAddress = read.address;
    m_positionToKeep = QPoint(read.left, read.top);
    if (load.outcome != SettingsLoad::Read) {
        if (!load.error.isEmpty())
            m_env.modal->showError(this, load.error);
        return;
    }

    m_ui->ScrollBarExactness->setValue(read.exactness); // clamps to 0..10
    // A stored place that no screen shows any more (another monitor set-up, a
    // damaged file) would leave the window out of reach: centre it instead.
    QList<QRect> areas;
    for (const QScreen* screen : QGuiApplication::screens())
        areas << screen->availableGeometry();
    const bool reachable =
        TitleBarReachable(read.left, read.top, width(), m_ui->PanelTitle->height(), areas);
    // Where the window system places the windows itself, the stored place
    // is kept as it was, for the next run on a desktop that honours it.
    if (m_env.windowSystem.placesWindows) {
        move(reachable || areas.isEmpty() ? QPoint(read.left, read.top) : centredPosition());
        m_positionToKeep = pos();
    }

    m_restoredCategory =
        IsCategory(read.category) ? static_cast<TMeasureCategory>(read.category) : mcNone;
    if (read.category != 0) {
        if (m_restoredCategory != mcNone)
            m_categoryButtons[m_restoredCategory]->setChecked(true);
        if (const auto preferred = PreferredCategory(m_usage.UsageCounts))
            m_categoryButtons[*preferred]->setChecked(true);
        // Catalogue positions: the file reads the same in every language.
        if (read.sourceIndex >= 0)
            SelectPosition(m_ui->ListBoxFrom, read.sourceIndex);
        if (read.targetIndex >= 0)
            SelectPosition(m_ui->ListBoxTo, read.targetIndex);
    }
    RestoreTheme(read.backgroundText, read.glowText);
}

QString ConverterWindow::SaveSettings()
{
    if (m_env.settingsFile.isEmpty())
        return {};
    SettingsValues values;
    const QPoint position =
        m_everShown && m_env.windowSystem.placesWindows ? pos() : m_positionToKeep;
    values.left = position.x();
    values.top = position.y();
    values.category = values.categoryCopy = m_usage.CurrentCategory;
    values.sourceIndex = SelectedPosition(m_ui->ListBoxFrom);
    values.targetIndex = SelectedPosition(m_ui->ListBoxTo);
    values.usage = m_usage.UsageCounts;
    values.backgroundText = ColorToSettingsText(theme().background);
    values.glowText = ColorToSettingsText(theme().glow);
    values.address = m_rememberedAddress;
    values.exactness = m_ui->ScrollBarExactness->value();
    return SaveSettingsFile(m_env.settingsFile, values);
}

} // namespace mensor
