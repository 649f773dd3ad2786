#include "converter/converter_window.h"

#include "converter/category_switch.h"
#include "converter/chrome/about_panel.h"
#include "converter/chrome/help_marquee.h"
#include "converter/chrome/list_hints.h"
#include "converter/chrome/title_bar_chrome.h"
#include "converter/colors.h"
#include "converter/conversion_ticker.h"
#include "converter/converter_description.h"
#include "converter/converter_settings.h"
#include "converter/core/cycle_rules.h"
#include "converter/core/window_placement.h"
#include "converter/fonts.h"
#include "converter/keyboard.h"
#include "converter/theme_controller.h"
#include "converter/value_actions.h"
#include "ui_converter_window.h"
#include "widgets/accessible/announcer.h"
#include "widgets/accessible/control_names.h"
#include "widgets/accessible/marks.h"
#include "widgets/fill_colors.h"
#include "widgets/focus_ring.h"
#include "widgets/link_label.h"
#include "widgets/text_fit.h"
#include "widgets/window_drag.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDialog>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QWindow>
#include <algorithm>

namespace mensor {

ConverterWindow::ConverterWindow(Environment environment, const QString& language, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint | Qt::WindowMinimizeButtonHint |
                          Qt::WindowSystemMenuHint),
      m_ui(std::make_unique<Ui::ConverterWindow>()), m_env(environment),
      m_supportTrigger(
          *environment.random, [this] { return m_support && m_support->isVisible(); },
          [this] { showSupportWindow(); })
{
    m_ui->setupUi(this);
    UseDesignPalette(this);
    setFixedSize(size());
    setWindowTitle(QStringLiteral("Mensor v2.0"));
    setUpFonts();
    // Topmost in their groups, which nothing else there overlaps: the repaint
    // of a tick then has no sibling above a bar to look through.
    m_ui->XProgress1->raise();
    m_ui->XProgress2->raise();
    setUpDesignColors();
    m_categories = new CategorySwitch(*m_ui, *this, language);
    setUpKeyboardAndDragging();
    connect(m_ui->ButtonExit, &QAbstractButton::clicked, this, &ConverterWindow::exitByUser);
    connect(m_ui->ButtonClose, &QAbstractButton::clicked, this, &ConverterWindow::exitByUser);
    connect(m_ui->ButtonMinimize, &QAbstractButton::clicked, this, &ConverterWindow::minimize);
    setUpHelpAndAbout(language);
    setUpTitleBarChrome();
    setUpTheme(); // the designed look stays until the settings restore a theme
    // In the title bar, which stays when the window is rolled up: what it
    // says is not said again on unrolling.
    m_announcer = new Announcer(m_ui->PanelTitle);
    m_ticker = new ConversionTicker(*m_ui, *m_categories, *m_env.clipboard, *m_announcer, this);
    connect(m_ticker, &ConversionTicker::conversionFailed, this,
            &ConverterWindow::conversionFailed);
    new ValueActions(*m_ui, *m_ticker, *m_env.clipboard, *m_announcer, this);
    // Counted, and perhaps answered with the support window, from the event
    // loop: the result's change reaches everyone listening to it first,
    // screen readers included, which a modal window opened here would hold
    // back until it closed.
    connect(m_ui->EditTo, &QLineEdit::textChanged, this, [this] {
        QMetaObject::invokeMethod(
            this, [this] { m_supportTrigger.resultChanged(); }, Qt::QueuedConnection);
    });
    connect(m_ui->ScrollBarExactness, &QScrollBar::valueChanged, this,
            &ConverterWindow::showExactness);
    DescribeConverterWindow(*this, *m_ui, *m_categories, *m_announcer);
    NameControlsForScreenReaders(this);
    // The window opens ready for a value, whatever comes first in the chain.
    m_ui->EditFrom->setFocus(Qt::OtherFocusReason);

    // Creation, in the window's order: settings first, then the start state.
    m_settings = std::make_unique<ConverterSettings>(*this, *m_ui, *m_categories, *m_theme, m_env);
    m_settings->load();
    // Captions in a longer language shrink, wrap or widen into the free room;
    // the help line scrolls, the title is the project's own, and the cycle's
    // notice is laid out where it is shown.
    FitControlCaptions(
        this, {m_ui->JLabelHelp, m_ui->JLabelHelpShade, m_ui->LabelTitle, m_ui->LabelCycleMessage});
    // Only what the user does from now on is told: not what the start restored.
    TellResultsOfUserActions(*m_ui, *m_announcer, *m_env.clock, this);
    m_ticker->start();
}

void ConverterWindow::setUpFonts()
{
    // Controls inside the groups use the window's regular font, not the bold
    // one of the group captions.
    QFont regular = font();
    regular.setBold(false); // explicit, or the children would inherit the bold
    for (QGroupBox* group : {m_ui->GroupBoxFrom, m_ui->GroupBoxTo}) {
        for (QWidget* child : group->findChildren<QWidget*>())
            child->setFont(regular);
    }
    QFont listFont = regular;
    listFont.setPixelSize(9);
    m_ui->ListBoxFrom->setFont(listFont);
    m_ui->ListBoxTo->setFont(listFont);
    m_ui->EditMemoryPaste->setFont(QFont(QString(kSerifFamily), 7, QFont::Bold));
    QFont titleFont = font();
    titleFont.setBold(true);
    titleFont.setPixelSize(16);
    m_ui->GlowLabel2->setFont(titleFont);
    QFont messageFont = regular;
    messageFont.setPointSize(7);
    m_ui->LabelCycleMessage->setFont(messageFont);
}

void ConverterWindow::setUpDesignColors()
{
    // Fixed colours of the design, in the platform's palette.
    FillBackground(m_ui->PanelTitle, Qt::black, ToQColor(clCaptionText));
    SetRoleColor(m_ui->LabelTitle, QPalette::WindowText, ToQColor(clCaptionText));
    FillBackground(m_ui->PanelColors, Qt::black, Qt::white);
    m_ui->GradientTitle->setColorBegin(ToQColor(clActiveCaption));
    m_ui->ButtonRestoreColor->setFaceColor(ToQColor(clBtnShadow));
    m_ui->ButtonRestoreColor->setSecondColor(ToQColor(clBtnHighlight));
    for (QGroupBox* group : {m_ui->GroupBoxFrom, m_ui->GroupBoxTo})
        FillBackground(group, ToQColor(clBtnFace), ToQColor(clWindowText));
    for (GradientBar* strip : {m_ui->GradientFromLeft, m_ui->GradientToLeft}) {
        strip->setColorBegin(ToQColor(clBtnHighlight));
        strip->setColorEnd(ToQColor(clBtnFace));
    }
    for (GradientBar* strip : {m_ui->GradientFromRight, m_ui->GradientToRight}) {
        strip->setColorBegin(ToQColor(clBtnFace));
        strip->setColorEnd(ToQColor(clBtnShadow));
    }
    SetRoleColor(m_ui->EditTo, QPalette::Base, ToQColor(clBtnFace));
    SetRoleColor(m_ui->EditMemoryPaste, QPalette::Base, ToQColor(clBtnFace));
    SetRoleColor(m_ui->EditMemoryPaste, QPalette::Text, ToQColor(clBtnShadow));
    SetRoleColor(m_ui->LabelCycleMessage, QPalette::WindowText, QColor(0xB0, 0x20, 0x10));
    for (FlatColorButton* button :
         {m_ui->ButtonTransferTo, m_ui->ButtonCopyTo, m_ui->ButtonResetTo, m_ui->ButtonViceVersoTo})
        button->setDisabledColors(ToQColor(clBtnFace), ToQColor(clBtnHighlight));
}

void ConverterWindow::setUpKeyboardAndDragging()
{
    // Right and Up raise the exactness, as on a classic scroll bar.
    m_ui->ScrollBarExactness->setInvertedControls(false);
    // A first arrow key selects the first entry; typing finds a measure by
    // its own name too. Controls whose style shows no focus get a ring.
    for (QListWidget* list : {m_ui->ListBoxFrom, m_ui->ListBoxTo}) {
        list->installEventFilter(this);
        new MeasureTypeAhead(list);
    }
    for (QWidget* control : std::initializer_list<QWidget*>{m_ui->ListBoxFrom, m_ui->ListBoxTo,
                                                            m_ui->ScrollBarExactness})
        new FocusRing(control);

    // The window drags by its surfaces; the marked ones show the move arrow.
    auto* dragger = new WindowDragger(this);
    for (QWidget* area :
         std::initializer_list<QWidget*>{this, m_ui->PanelTitle, m_ui->GlowLabel1, m_ui->GlowLabel2,
                                         m_ui->GlowLabel3, m_ui->ListBoxFrom, m_ui->ListBoxTo})
        dragger->addArea(area);
    for (QWidget* area : std::initializer_list<QWidget*>{
             m_ui->GradientTitle, m_ui->LabelTitle, m_ui->GroupBoxFrom, m_ui->GroupBoxTo,
             m_ui->LabelFrom, m_ui->LabelTo, m_ui->LabelExactness, m_ui->GradientFromLeft,
             m_ui->GradientFromRight, m_ui->GradientToLeft, m_ui->GradientToRight, m_ui->PanelExit,
             m_ui->Glassy, m_ui->GlassyExit})
        dragger->addArea(area, WindowDragger::Cursor::Move);
}

void ConverterWindow::setUpTitleBarChrome()
{
    m_chrome = new TitleBarChrome(
        *this, *m_ui->PanelTitle, *m_ui->ButtonTop,
        {.atOnce = {m_ui->ButtonTop, m_ui->ButtonHelp, m_ui->ButtonAbout, m_ui->ButtonExit},
         .glow = {m_ui->GlowLabel1, m_ui->GlowLabel2, m_ui->GlowLabel3},
         .glass = {m_ui->Glassy, m_ui->GlassyExit}},
        m_env.windowSystem);
    connect(m_ui->ButtonTop, &QAbstractButton::clicked, m_chrome, &TitleBarChrome::toggleStayOnTop);
    connect(m_ui->ButtonRoll, &QAbstractButton::clicked, m_chrome, &TitleBarChrome::toggleRolledUp);
    auto* hints = new ListHints(this);
    hints->addList(m_ui->ListBoxFrom);
    hints->addList(m_ui->ListBoxTo);
}

void ConverterWindow::setUpTheme()
{
    m_theme =
        new ThemeController({.window = this,
                             .glass = m_ui->Glassy,
                             .heading = {m_ui->GlowLabel1, m_ui->GlowLabel2, m_ui->GlowLabel3},
                             .titleGradient = m_ui->GradientTitle,
                             .bars = {m_ui->XProgress1, m_ui->XProgress2},
                             .backgroundButton = m_ui->ButtonColor1,
                             .glowButton = m_ui->ButtonColor2,
                             .exitGlass = m_ui->GlassyExit,
                             .exitButton = m_ui->ButtonExit,
                             .help = m_ui->JLabelHelp},
                            *m_env.colors, this);
    connect(m_ui->ButtonColor1, &QAbstractButton::clicked, m_theme,
            &ThemeController::pickBackgroundColor);
    connect(m_ui->ButtonColor2, &QAbstractButton::clicked, m_theme,
            &ThemeController::pickGlowColor);
    connect(m_ui->ButtonRestoreColor, &QAbstractButton::clicked, m_theme,
            &ThemeController::restoreDesignColors);
}

QString ConverterWindow::saveSettingsNow() const
{
    return m_settings->save(m_everShown);
}

QChar ConverterWindow::decimalSeparator() const
{
    return m_ticker->separator();
}

void ConverterWindow::setDecimalSeparator(QChar separator)
{
    m_ticker->setSeparator(separator);
}

QString ConverterWindow::rememberedAddress() const
{
    return m_settings->rememberedAddress();
}

void ConverterWindow::setRememberedAddress(const QString& address)
{
    m_settings->setRememberedAddress(address);
}

const CategoryUsage& ConverterWindow::usage() const
{
    return m_categories->usage();
}

TMeasureCategory ConverterWindow::restoredCategory() const
{
    return m_settings->restoredCategory();
}

void ConverterWindow::tick()
{
    m_ticker->tick();
}

void ConverterWindow::showExactness()
{
    const QString decimals = ExactnessText(m_ui->ScrollBarExactness->value());
    m_ui->LabelExactnessDecimals->setText(decimals);
    FitControlCaption(m_ui->LabelExactnessDecimals);
    SetValueText(m_ui->ScrollBarExactness, decimals);
}

void ConverterWindow::showSupportWindow()
{
    if (m_support)
        presentSideWindow(*m_support);
}

const Theme& ConverterWindow::theme() const
{
    return m_theme->theme();
}

void ConverterWindow::restoreTheme(const QString& backgroundText, const QString& glowText)
{
    m_theme->restoreTheme(backgroundText, glowText);
}

void ConverterWindow::addSideWindow(QWidget* window)
{
    m_theme->addSideWindow(window);
}

void ConverterWindow::setUpHelpAndAbout(const QString& language)
{
    // The help line casts a black shadow one pixel down and right; it is wider
    // than the window, which cuts it off, and presses go through it.
    QFont helpFont = font();
    helpFont.setPixelSize(13);
    for (QLabel* label : {m_ui->JLabelHelpShade, m_ui->JLabelHelp}) {
        label->setFont(helpFont);
        label->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    SetRoleColor(m_ui->JLabelHelpShade, QPalette::WindowText, Qt::black);
    m_marquee = new HelpMarquee(*m_ui->ButtonHelp, *m_ui->JLabelHelp, *m_ui->JLabelHelpShade, this);
    connect(m_ui->ButtonHelp, &QAbstractButton::clicked, m_marquee, &HelpMarquee::toggleHelp);

    const AboutLinks links{m_ui->LabelURL_QX, m_ui->LabelEMAIL_RW, m_ui->LabelURL_PP1,
                           m_ui->LabelURL_PP2};
    for (LinkLabel* link : {links.site, links.mail, links.donation, links.account}) {
        link->setColors(QColor(0x80, 0xFF, 0x00), QColor(0xD1, 0xFF, 0xC4));
        connect(link, &LinkLabel::activated, this,
                [this](const QUrl& target) { m_env.links->open(target); });
    }
    m_aboutPanel = new AboutPanel(*m_ui->PanelAbout, *m_ui->ImageAbout, *m_ui->ButtonAbout, links,
                                  language, this);
    connect(m_ui->ButtonAbout, &QAbstractButton::clicked, m_aboutPanel, &AboutPanel::toggleAbout);

    // The panel slides over the whole body, but the envelope stays above it.
    m_ui->PanelAbout->raise();
    m_ui->ButtonMessage->raise();
    connect(m_ui->ButtonMessage, &QAbstractButton::clicked, this, [this] {
        if (m_mailWindow)
            presentSideWindow(*m_mailWindow);
    });
}

void ConverterWindow::setInstallation(const Installation& installation)
{
    m_aboutPanel->setInstallation(installation);
}

ConverterWindow::~ConverterWindow() = default;

QString ConverterWindow::shutDown()
{
    m_closing = true;
    m_ticker->stop();
    return m_settings->save(m_everShown);
}

void ConverterWindow::presentSideWindow(QDialog& window)
{
    if (m_closing)
        return;
    m_theme->colorSideWindow(window);
    const QScreen* screen = this->screen();
    window.move(SideWindowPlace(window.size(), frameGeometry(),
                                screen ? screen->availableGeometry() : QRect()));
    // Attached to the converter, the side window is placed over it, shares
    // its task-bar entry and cannot end up beneath it while it blocks it.
    if (isVisible()) {
        window.winId();
        window.windowHandle()->setTransientParent(windowHandle());
    }
    m_env.modal->showModal(window);
}

void ConverterWindow::exitByUser()
{
    m_closedByUser = true;
    close();
}

void ConverterWindow::minimize()
{
    setWindowState(windowState() | Qt::WindowMinimized);
}

void ConverterWindow::showEvent(QShowEvent* event)
{
    m_everShown = true;
    QWidget::showEvent(event);
    // The window system tells the window whether anything of it can be seen.
    if (QWindow* handle = windowHandle(); handle && !m_watchingExposure) {
        handle->installEventFilter(this);
        m_watchingExposure = true;
    }
    updateTicking();
}

void ConverterWindow::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    updateTicking();
}

void ConverterWindow::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange)
        updateTicking();
}

void ConverterWindow::updateTicking()
{
    const QWindow* handle = windowHandle();
    const bool seen = isVisible() && !isMinimized() && handle && handle->isExposed();
    if (seen != m_paused)
        return;
    // Nobody can see the bars, the result or the help line move: no timer of
    // this window runs until it can be seen again. Each part keeps whether
    // its timers are on, and goes on from there when resumed.
    m_paused = !seen;
    if (m_paused) {
        m_cycleWaits = m_ticker->isTicking();
        m_ticker->stop();
    }
    m_chrome->setPaused(m_paused);
    m_marquee->setPaused(m_paused);
    m_aboutPanel->setPaused(m_paused);
    if (!m_paused && m_cycleWaits && !m_closing) {
        m_ticker->resume(); // shown as it stands now, not a tick later
    }
}

void ConverterWindow::closeEvent(QCloseEvent* event)
{
    // The window manager's close comes from the user (Alt+F4, the task bar).
    if (event->spontaneous())
        m_closedByUser = true;
    // The converter is the main window: however it is closed, the program ends.
    event->accept();
    m_closing = true;
    m_ticker->stop(); // no tick may open a window now
    QCoreApplication::quit();
}

bool ConverterWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Expose && watched == windowHandle())
        updateTicking();
    if (event->type() == QEvent::KeyPress &&
        (watched == m_ui->ListBoxFrom || watched == m_ui->ListBoxTo)) {
        if (SelectFirstOnNavigation(static_cast<QListWidget*>(watched),
                                    static_cast<QKeyEvent*>(event)->key()))
            return true;
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace mensor
