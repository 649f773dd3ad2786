#include "converter/converter_window.h"

#include "converter/chrome/about_panel.h"
#include "converter/chrome/help_marquee.h"
#include "converter/chrome/list_hints.h"
#include "converter/chrome/title_bar_chrome.h"
#include "converter/colors.h"
#include "converter/core/window_placement.h"
#include "converter/fonts.h"
#include "converter/keyboard.h"
#include "converter/theme_controller.h"
#include "ui_converter_window.h"
#include "widgets/accessible/control_names.h"
#include "widgets/fill_colors.h"
#include "widgets/focus_ring.h"
#include "widgets/link_label.h"
#include "widgets/text_fit.h"
#include "widgets/window_drag.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QDialog>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLocale>
#include <QMenu>
#include <QScreen>
#include <QTimer>
#include <QWindow>
#include <algorithm>

namespace mensor {

namespace {

constexpr int kTickMilliseconds = 100;

} // namespace

ConverterWindow::ConverterWindow(Environment environment, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint | Qt::WindowMinimizeButtonHint |
                          Qt::WindowSystemMenuHint),
      m_ui(std::make_unique<Ui::ConverterWindow>()), m_env(environment),
      m_supportTrigger(
          *environment.random, [this] { return m_support && m_support->isVisible(); },
          [this] { showSupportWindow(); }),
      m_cycle(QLocale().decimalPoint().front())
{
    m_ui->setupUi(this);
    UseDesignPalette(this);
    setFixedSize(size());
    setWindowTitle(QStringLiteral("Mensor v2.0"));
    m_categoryButtons = {m_ui->RadioButtonAreas,   m_ui->RadioButtonDistances,
                         m_ui->RadioButtonLiquids, m_ui->RadioButtonFinancial,
                         m_ui->RadioButtonWeights, m_ui->RadioButtonDry,
                         m_ui->RadioButtonTime,    m_ui->RadioButtonTemperature};
    m_resultButtons = {m_ui->ButtonTransferTo, m_ui->ButtonCopyTo, m_ui->ButtonResetTo,
                       m_ui->ButtonViceVersoTo};
    setUpFonts();
    // Topmost in their groups, which nothing else there overlaps: the repaint
    // of a tick then has no sibling above a bar to look through.
    m_ui->XProgress1->raise();
    m_ui->XProgress2->raise();
    setUpDesignColors();
    connectControls();
    setUpHelpAndAbout();
    setUpTitleBarChrome();
    setUpTheme(); // the designed look stays until the settings restore a theme
    setUpAccessibility();
    NameControlsForScreenReaders(this);
    // The window opens ready for a value, whatever comes first in the chain.
    m_ui->EditFrom->setFocus(Qt::OtherFocusReason);

    // Creation, in the window's order: settings first, then the start state.
    LoadSettings();
    setResultButtonsEnabled(false);
    // Captions in a longer language shrink, wrap or widen into the free room;
    // the help line scrolls, the title is the project's own, and the cycle's
    // notice is laid out where it is shown.
    FitControlCaptions(
        this, {m_ui->JLabelHelp, m_ui->JLabelHelpShade, m_ui->LabelTitle, m_ui->LabelCycleMessage});
    // Only what the user does from now on is told: not what the start restored.
    setUpResultTeller();

    m_timerProgress = new QTimer(this);
    m_timerProgress->setObjectName(QStringLiteral("TimerProgress"));
    m_timerProgress->setInterval(kTickMilliseconds);
    // Direct: a timer never fires again while its own timeout is being
    // handled, so the tick opens no modal window itself (the support window
    // comes from the event loop, see EditToChange), and ticks go on in it.
    // Queued, every tick would cost the idle window a posted event and an
    // extra turn of its event loop.
    connect(m_timerProgress, &QTimer::timeout, this, &ConverterWindow::TimerProgressTimer);
    m_timerProgress->start();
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
    for (FlatColorButton* button : m_resultButtons)
        button->setDisabledColors(ToQColor(clBtnFace), ToQColor(clBtnHighlight));
}

void ConverterWindow::connectControls()
{
    auto* group = new QButtonGroup(this);
    for (TMeasureCategory category : kAllCategories) {
        QRadioButton* button = m_categoryButtons[category];
        group->addButton(button, category);
        // Fires for clicks, keys and code alike, but not for a button that
        // is already checked.
        connect(button, &QRadioButton::toggled, this, [this, category](bool checked) {
            if (checked)
                SwitchCategory(category);
        });
    }

    // Right and Up raise the exactness, as on a classic scroll bar.
    m_ui->ScrollBarExactness->setInvertedControls(false);
    m_ui->EditFrom->installEventFilter(this);
    connect(m_ui->EditTo, &QLineEdit::textChanged, this, &ConverterWindow::EditToChange);
    connect(m_ui->ScrollBarExactness, &QScrollBar::valueChanged, this,
            &ConverterWindow::ScrollBarExactnessChange);
    const std::pair<QAbstractButton*, void (ConverterWindow::*)()> clicks[] = {
        {m_ui->ButtonResetFrom, &ConverterWindow::ButtonResetFromclick},
        {m_ui->ButtonResetTo, &ConverterWindow::ButtonResetToclick},
        {m_ui->ButtonTransferTo, &ConverterWindow::ButtonTransferToclick},
        {m_ui->ButtonViceVersoTo, &ConverterWindow::ButtonViceVersoToclick},
        {m_ui->ButtonCopyTo, &ConverterWindow::ButtonCopyToclick},
        {m_ui->ButtonMemoryPaste, &ConverterWindow::ButtonMemoryPasteClick},
        {m_ui->ButtonExit, &ConverterWindow::ButtonExitClick},
        {m_ui->ButtonClose, &ConverterWindow::ButtonExitClick},
        {m_ui->ButtonMinimize, &ConverterWindow::ButtonMinimizeClick},
    };
    for (const auto& [button, handler] : clicks)
        connect(button, &QAbstractButton::clicked, this, handler);

    // Keyboard: one Tab stop in the category group, a first arrow key that
    // selects the first entry, Alt+R for the Reset where the focus is, and a
    // visible focus on the controls whose style shows none.
    SetRadioGroupTabStop({m_categoryButtons.begin(), m_categoryButtons.end()});
    new ReadingOrderArrows({m_categoryButtons.begin(), m_categoryButtons.end()}, this);
    for (QListWidget* list : {m_ui->ListBoxFrom, m_ui->ListBoxTo}) {
        list->installEventFilter(this);
        new MeasureTypeAhead(list); // typing finds a measure by its own name too
    }
    new SharedMnemonic(
        {{m_ui->ButtonResetFrom, m_ui->GroupBoxFrom}, {m_ui->ButtonResetTo, m_ui->GroupBoxTo}},
        m_ui->ButtonResetFrom, this);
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
    connect(m_ui->ButtonTop, &QAbstractButton::clicked, m_chrome, &TitleBarChrome::ButtonTopClick);
    connect(m_ui->ButtonRoll, &QAbstractButton::clicked, m_chrome,
            &TitleBarChrome::ButtonRollClick);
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
            &ThemeController::ButtonColor1Click);
    connect(m_ui->ButtonColor2, &QAbstractButton::clicked, m_theme,
            &ThemeController::ButtonColor2Click);
    connect(m_ui->ButtonRestoreColor, &QAbstractButton::clicked, m_theme,
            &ThemeController::ButtonRestoreColorClick);
}

const Theme& ConverterWindow::theme() const
{
    return m_theme->theme();
}

void ConverterWindow::RestoreTheme(const QString& backgroundText, const QString& glowText)
{
    m_theme->RestoreTheme(backgroundText, glowText);
}

void ConverterWindow::addSideWindow(QWidget* window)
{
    m_theme->addSideWindow(window);
}

void ConverterWindow::setUpHelpAndAbout()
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
    connect(m_ui->ButtonHelp, &QAbstractButton::clicked, m_marquee, &HelpMarquee::ButtonHelpClick);

    const AboutLinks links{m_ui->LabelURL_QX, m_ui->LabelEMAIL_RW, m_ui->LabelURL_PP1,
                           m_ui->LabelURL_PP2};
    for (LinkLabel* link : {links.site, links.mail, links.donation, links.account}) {
        link->setColors(QColor(0x80, 0xFF, 0x00), QColor(0xD1, 0xFF, 0xC4));
        connect(link, &LinkLabel::activated, this,
                [this](const QUrl& target) { m_env.links->open(target); });
    }
    m_aboutPanel =
        new AboutPanel(*m_ui->PanelAbout, *m_ui->ImageAbout, *m_ui->ButtonAbout, links, this);
    connect(m_ui->ButtonAbout, &QAbstractButton::clicked, m_aboutPanel,
            &AboutPanel::ButtonAboutClick);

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
    m_timerProgress->stop();
    return SaveSettings();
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

void ConverterWindow::ButtonExitClick()
{
    m_closedByUser = true;
    close();
}

void ConverterWindow::ButtonMinimizeClick()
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
        m_cycleWaits = m_timerProgress->isActive();
        m_timerProgress->stop();
    }
    m_chrome->setPaused(m_paused);
    m_marquee->setPaused(m_paused);
    m_aboutPanel->setPaused(m_paused);
    if (!m_paused && m_cycleWaits && !m_closing) {
        m_timerProgress->start();
        TimerProgressTimer(); // shown as it stands now, not a tick later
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
    m_timerProgress->stop(); // no tick may open a window now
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
    if (watched == m_ui->EditFrom && event->type() == QEvent::ContextMenu) {
        QMenu* menu = CreateInputContextMenu(m_ui->EditFrom);
        menu->setAttribute(Qt::WA_DeleteOnClose);
        menu->popup(static_cast<QContextMenuEvent*>(event)->globalPos());
        return true;
    }
    if (watched == m_ui->EditFrom && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Only typed characters are filtered; navigation and focus keys pass.
        const bool character = !key->text().isEmpty() && key->key() != Qt::Key_Delete &&
                               key->key() != Qt::Key_Tab && key->key() != Qt::Key_Backtab;
        if (character && !EditFromKeyPress(key->text().front()))
            return true;
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace mensor
