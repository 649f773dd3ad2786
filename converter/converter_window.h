#pragma once

#include "config/installation.h"
#include "conversion/category.h"
#include "converter/core/support_trigger.h"
#include "converter/core/theme_colors.h"
#include "environment/environment.h"

#include <QDialog>
#include <QPointer>
#include <QWidget>
#include <memory>

namespace Ui {
class ConverterWindow;
}

namespace mensor {

class AboutPanel;
class Announcer;
class CategorySwitch;
class ConversionTicker;
class ConverterSettings;
class HelpMarquee;
class ThemeController;
class TitleBarChrome;

// The converter window, the program's main window. It lays out its
// controls and hands them to the collaborators it owns: the category switch,
// the conversion ticker, the actions on the value and the result, the
// settings, the theme and the chrome of the title bar, the help line and
// the about panel. Itself it presents the side windows and pauses every
// timer while nobody can see it.
class ConverterWindow : public QWidget
{
    Q_OBJECT

public:
    // The lists speak and sort as `language` ("de"; empty: English), and the
    // about picture is drawn in it.
    explicit ConverterWindow(Environment environment, const QString& language = {},
                             QWidget* parent = nullptr);
    ~ConverterWindow() override;

    // The window shown by the support trigger; this window only refers to it.
    void setSupportWindow(QDialog* support) { m_support = support; }
    // The suggestion window that the envelope button opens; only referred to.
    void setMailWindow(QDialog* mail) { m_mailWindow = mail; }
    // The maker's identity and donation page, for the links of the about panel.
    void setInstallation(const Installation& installation);
    // A side window takes the theme's background colour now and whenever it
    // changes, for as long as it exists.
    void addSideWindow(QWidget* window);
    // Colours a side window, centres it over this window and shows it modally;
    // once this window is closing, nothing is shown any more.
    void presentSideWindow(QDialog& window);

    // Closed by the user, the desktop or a termination signal: the run ends.
    bool closing() const { return m_closing; }
    // Ended by the user's own Exit, "X" or the window manager's close, as
    // opposed to a signal or the end of the desktop session.
    bool closedByUser() const { return m_closedByUser; }
    // The last step of a run: stops the cycle and saves the settings. Returns
    // the message for the user when they could not be saved, else empty.
    QString shutDown();
    // Writes the settings file now, the run going on (the desktop session
    // asks before it may end). Returns the error message, else empty.
    QString saveSettingsNow() const;

    QChar decimalSeparator() const;
    void setDecimalSeparator(QChar separator);

    const Theme& theme() const;
    // Applies the two colour texts of the settings file, or the defaults.
    void restoreTheme(const QString& backgroundText, const QString& glowText);

    // The e-mail address the suggestion window last sent with.
    QString rememberedAddress() const;
    void setRememberedAddress(const QString& address);
    const CategoryUsage& usage() const;
    // The category the settings file restored at start-up; mcNone without one.
    TMeasureCategory restoredCategory() const;
    int resultChangeCount() const { return m_supportTrigger.resultChangeCount(); }

    // One tick of the conversion cycle; a timer calls it every 100 ms.
    void tick();

Q_SIGNALS:
    // A tick failed with a message other than the one on display.
    void conversionFailed(const QString& message);

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void setUpFonts();
    void setUpDesignColors();
    void setUpKeyboardAndDragging();
    void setUpHelpAndAbout(const QString& language);
    void setUpTitleBarChrome();
    void setUpTheme();
    void exitByUser();
    void minimize();
    void showExactness();
    void showSupportWindow();
    // Minimised, hidden or covered by the window system: its timers wait.
    void updateTicking();

    std::unique_ptr<Ui::ConverterWindow> m_ui;
    Environment m_env;
    QPointer<QDialog> m_support;
    QPointer<QDialog> m_mailWindow; // opened by the envelope button
    bool m_closing = false;
    bool m_closedByUser = false;
    bool m_everShown = false;
    bool m_paused = false;
    bool m_cycleWaits = false; // the cycle ran when the window was paused
    bool m_watchingExposure = false;

    SupportTrigger m_supportTrigger;
    Announcer* m_announcer = nullptr; // says what no control shows
    CategorySwitch* m_categories = nullptr;
    ConversionTicker* m_ticker = nullptr;
    ThemeController* m_theme = nullptr;
    std::unique_ptr<ConverterSettings> m_settings;
    AboutPanel* m_aboutPanel = nullptr;
    HelpMarquee* m_marquee = nullptr;
    TitleBarChrome* m_chrome = nullptr;
};

} // namespace mensor
