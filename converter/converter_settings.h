#pragma once

#include "conversion/category.h"

#include <QPoint>
#include <QString>

namespace Ui {
class ConverterWindow;
}

class QWidget;

namespace mensor {

class CategorySwitch;
class ThemeController;
struct Environment;

// The converter window's state between runs, in the settings file: read
// once at start, written at the end of the run (and when the desktop
// session may end).
class ConverterSettings
{
public:
    ConverterSettings(QWidget& window, Ui::ConverterWindow& ui, CategorySwitch& categories,
                      ThemeController& theme, const Environment& environment);

    // Restores the place, exactness, category, measures and colours; a file
    // that cannot be read is reported and the designed start state stays.
    void load();
    // Writes the file; the window's own place once it has been shown.
    // Returns the message for the user when it could not be written.
    QString save(bool windowShown) const;

    // The category the file restored; mcNone without one.
    TMeasureCategory restoredCategory() const { return m_restoredCategory; }
    // The e-mail address the suggestion window last sent with.
    QString rememberedAddress() const { return m_rememberedAddress; }
    void setRememberedAddress(const QString& address) { m_rememberedAddress = address; }

private:
    QPoint centredPosition() const;

    QWidget& m_window;
    Ui::ConverterWindow& m_ui;
    CategorySwitch& m_categories;
    ThemeController& m_theme;
    const Environment& m_env;
    TMeasureCategory m_restoredCategory = mcNone;
    QString m_rememberedAddress;
    // Where a window that was never shown is saved: it has no place of its
    // own yet, and 0,0 would open the next run in the corner.
    QPoint m_positionToKeep;
};

} // namespace mensor
