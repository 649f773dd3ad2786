#pragma once

#include "config/installation.h"
#include "conversion/category.h"
#include "converter/core/conversion_cycle.h"
#include "converter/core/support_trigger.h"
#include "converter/core/theme_colors.h"
#include "environment/environment.h"

#include <QDialog>
#include <QPointer>
#include <QWidget>
#include <array>
#include <memory>
#include <optional>

class QListWidget;
class QRadioButton;
class QTimer;

namespace Ui {
class ConverterWindow;
}

namespace mensor {

class AboutPanel;
class HelpMarquee;
class TitleBarChrome;
class FlatColorButton;
class ThemeController;
class Announcer;
class ResultTeller;

// The converter window, the program's main window.
// It wires its controls to the category switch, the 100 ms conversion cycle,
// the actions on the input and the result, the theme and the chrome.
class ConverterWindow : public QWidget
{
    Q_OBJECT

public:
    explicit ConverterWindow(Environment environment, QWidget* parent = nullptr);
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
    QString saveSettingsNow() { return SaveSettings(); }

    QChar decimalSeparator() const { return m_cycle.separator(); }
    void setDecimalSeparator(QChar separator) { m_cycle.setSeparator(separator); }

    const Theme& theme() const;
    // Applies the two colour texts of the settings file, or the defaults.
    void RestoreTheme(const QString& backgroundText, const QString& glowText);

    // The e-mail address the suggestion window last sent with.
    QString rememberedAddress() const { return m_rememberedAddress; }
    void setRememberedAddress(const QString& address) { m_rememberedAddress = address; }
    const CategoryUsage& usage() const { return m_usage; }
    // The category the settings file restored at start-up; mcNone without one.
    TMeasureCategory restoredCategory() const { return m_restoredCategory; }
    int resultChangeCount() const { return m_supportTrigger.resultChangeCount(); }

    // One tick of the conversion cycle; the timer calls it every 100 ms.
    void TimerProgressTimer();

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
    void SwitchCategory(TMeasureCategory category);
    void RestyleCategoryButtons();
    void EditToChange();
    void ScrollBarExactnessChange();
    void ButtonResetFromclick();
    void ButtonResetToclick();
    void ButtonTransferToclick();
    void ButtonViceVersoToclick();
    void ButtonCopyToclick();
    void ButtonMemoryPasteClick();
    void ButtonExitClick();
    void ButtonMinimizeClick();

    void setUpFonts();
    void setUpDesignColors();
    void connectControls();
    void setUpHelpAndAbout();
    void setUpTitleBarChrome();
    void setUpTheme();
    void setUpAccessibility();
    void setUpResultTeller();
    void LoadSettings();
    QString SaveSettings();
    QPoint centredPosition() const;

    CycleInput cycleInput() const;
    bool EditFromKeyPress(QChar typed);
    void setResultButtonsEnabled(bool enabled);
    void showCycleMessage(const FailureMessage& failure);
    void showPasteOffer(const std::optional<QString>& number);
    void showSupportWindow();

    std::unique_ptr<Ui::ConverterWindow> m_ui;
    Environment m_env;
    CategoryArray<QRadioButton*> m_categoryButtons;
    std::array<FlatColorButton*, 4> m_resultButtons{};
    QPointer<QDialog> m_support;
    QTimer* m_timerProgress = nullptr;
    bool m_closing = false;
    bool m_closedByUser = false;
    bool m_everShown = false;
    // Minimised, hidden or covered by the window system: its timers wait.
    void updateTicking();
    bool m_paused = false;
    bool m_cycleWaits = false; // the cycle ran when the window was paused
    bool m_watchingExposure = false;
    // Where a window that was never shown is saved: it has no place of its
    // own yet, and 0,0 would open the next run in the corner.
    QPoint m_positionToKeep;

    CategoryUsage m_usage;
    TMeasureCategory m_restoredCategory = mcNone;
    QString m_rememberedAddress;
    SupportTrigger m_supportTrigger;
    ConversionCycle m_cycle; // what a tick computes and remembers
    // The colours of this window and of the side windows.
    ThemeController* m_theme = nullptr;
    AboutPanel* m_aboutPanel = nullptr;
    HelpMarquee* m_marquee = nullptr;
    TitleBarChrome* m_chrome = nullptr;
    QPointer<QDialog> m_mailWindow;   // opened by the envelope button
    Announcer* m_announcer = nullptr; // says what no control shows
    ResultTeller* m_resultTeller = nullptr;
};

} // namespace mensor
