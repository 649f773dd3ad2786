#include "alpha_window.h"

#include "conversion/calculate.h"
#include "cycle_logic.h"
#include "focus_ring.h"
#include "fonts.h"
#include "keyboard.h"
#include "settings_io.h"
#include "ui_alpha.h"
#include "window_drag.h"
#include "window_place.h"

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
#include <algorithm>

namespace mensor {

namespace {

constexpr int kTickMilliseconds = 100;
constexpr int kListItemHeight = 12;

// The measure names of each category as list texts, converted once.
const QStringList& ListTexts(TMeasureCategory category)
{
    static const auto lists = [] {
        std::array<QStringList, kCategoryCount> texts;
        for (TMeasureCategory c : kAllCategories) {
            for (std::string_view name : MeasureList(c))
                texts[c - kFirstCategory].append(
                    QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())));
        }
        return texts;
    }();
    return lists[category - kFirstCategory];
}

int SelectedRow(const QListWidget* list)
{
    const QList<QListWidgetItem*> selected = list->selectedItems();
    return selected.isEmpty() ? -1 : list->row(selected.front());
}

void SelectRow(QListWidget* list, int row)
{
    if (row < 0 || row >= list->count()) {
        list->clearSelection();
        list->setCurrentItem(nullptr);
        return;
    }
    list->setCurrentRow(row);
}

void Fill(QListWidget* list, const QStringList& texts)
{
    list->clear();
    list->addItems(texts);
    for (int row = 0; row < list->count(); ++row)
        list->item(row)->setSizeHint(QSize(0, kListItemHeight));
    list->scrollToTop();
}

// Sets a field's text the way the platform's edit controls do: the caret at
// the start, so a text longer than the field shows its beginning.
void ShowText(QLineEdit* field, const QString& text)
{
    field->setText(text);
    field->setCursorPosition(0);
}

void SetRoleColor(QWidget* widget, QPalette::ColorRole role, const QColor& color)
{
    QPalette palette = widget->palette();
    palette.setColor(role, color);
    widget->setPalette(palette);
}

void SetColors(QWidget* widget, const QColor& background, const QColor& text)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, background);
    palette.setColor(QPalette::WindowText, text);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

std::string Utf8(const QString& text)
{
    return text.toStdString();
}

} // namespace

TAlpha::TAlpha(Environment environment, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint | Qt::WindowMinimizeButtonHint |
                          Qt::WindowSystemMenuHint),
      m_ui(std::make_unique<Ui::TAlpha>()), m_env(environment),
      m_supportTrigger(
          *environment.random, [this] { return m_support && m_support->isVisible(); },
          [this] { showSupportWindow(); }),
      m_separator(QLocale().decimalPoint().front())
{
    m_ui->setupUi(this);
    setFixedSize(size());
    setWindowTitle(QStringLiteral("Mensor v2.0"));
    m_categoryButtons = {m_ui->RadioButtonAreas,   m_ui->RadioButtonDistances,
                         m_ui->RadioButtonLiquids, m_ui->RadioButtonFinancial,
                         m_ui->RadioButtonWeights, m_ui->RadioButtonDry,
                         m_ui->RadioButtonTime,    m_ui->RadioButtonTemperature};
    m_resultButtons = {m_ui->ButtonTransferTo, m_ui->ButtonCopyTo, m_ui->ButtonResetTo,
                       m_ui->ButtonViceVersoTo};
    setUpFonts();
    setUpDesignColors();
    connectControls();
    // The designed look stays until the settings restore a theme.
    applyBackgroundLook(DesignedLook());
    applyGlowLook(DesignedLook());

    // Creation, in the window's order: settings first, then the start state.
    LoadSettings();
    setResultButtonsEnabled(false);

    m_timerProgress = new QTimer(this);
    m_timerProgress->setObjectName(QStringLiteral("TimerProgress"));
    m_timerProgress->setInterval(kTickMilliseconds);
    // Queued: a tick may open a modal window, and a timer never fires again
    // while its own timeout is still being handled. Run from the event loop,
    // the tick leaves the timer free to keep ticking inside that window.
    connect(m_timerProgress, &QTimer::timeout, this, &TAlpha::TimerProgressTimer,
            Qt::QueuedConnection);
    m_timerProgress->start();
}

void TAlpha::setUpFonts()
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

void TAlpha::setUpDesignColors()
{
    // Fixed colours of the design, in the platform's palette.
    SetColors(m_ui->PanelTitle, Qt::black, ToQColor(clCaptionText));
    SetRoleColor(m_ui->LabelTitle, QPalette::WindowText, ToQColor(clCaptionText));
    SetColors(m_ui->PanelColors, Qt::black, Qt::white);
    m_ui->GradientTitle->setColorBegin(ToQColor(clActiveCaption));
    m_ui->ButtonRestoreColor->setFaceColor(ToQColor(clBtnShadow));
    m_ui->ButtonRestoreColor->setSecondColor(ToQColor(clBtnHighlight));
    for (QGroupBox* group : {m_ui->GroupBoxFrom, m_ui->GroupBoxTo})
        SetColors(group, ToQColor(clBtnFace), ToQColor(clWindowText));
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

void TAlpha::connectControls()
{
    auto* group = new QButtonGroup(this);
    for (TMeasureCategory category : kAllCategories) {
        QRadioButton* button = m_categoryButtons[category - kFirstCategory];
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
    connect(m_ui->EditTo, &QLineEdit::textChanged, this, &TAlpha::EditToChange);
    connect(m_ui->ScrollBarExactness, &QScrollBar::valueChanged, this,
            &TAlpha::ScrollBarExactnessChange);
    const std::pair<QAbstractButton*, void (TAlpha::*)()> clicks[] = {
        {m_ui->ButtonResetFrom, &TAlpha::ButtonResetFromclick},
        {m_ui->ButtonResetTo, &TAlpha::ButtonResetToclick},
        {m_ui->ButtonTransferTo, &TAlpha::ButtonTransferToclick},
        {m_ui->ButtonViceVersoTo, &TAlpha::ButtonViceVersoToclick},
        {m_ui->ButtonCopyTo, &TAlpha::ButtonCopyToclick},
        {m_ui->ButtonMemoryPaste, &TAlpha::ButtonMemoryPasteClick},
        {m_ui->ButtonExit, &TAlpha::ButtonExitClick},
        {m_ui->ButtonClose, &TAlpha::ButtonExitClick},
        {m_ui->ButtonMinimize, &TAlpha::ButtonMinimizeClick},
        {m_ui->ButtonColor1, &TAlpha::ButtonColor1Click},
        {m_ui->ButtonColor2, &TAlpha::ButtonColor2Click},
        {m_ui->ButtonRestoreColor, &TAlpha::ButtonRestoreColorClick},
    };
    for (const auto& [button, handler] : clicks)
        connect(button, &QAbstractButton::clicked, this, handler);

    // Keyboard: one Tab stop in the category group, a first arrow key that
    // selects the first entry, Alt+R for the Reset where the focus is, and a
    // visible focus on the controls whose style shows none.
    SetRadioGroupTabStop({m_categoryButtons.begin(), m_categoryButtons.end()});
    for (QListWidget* list : {m_ui->ListBoxFrom, m_ui->ListBoxTo})
        list->installEventFilter(this);
    new SharedMnemonic(
        {{m_ui->ButtonResetFrom, m_ui->GroupBoxFrom}, {m_ui->ButtonResetTo, m_ui->GroupBoxTo}},
        m_ui->ButtonResetFrom, this);
    for (QWidget* control : std::initializer_list<QWidget*>{m_ui->ListBoxFrom, m_ui->ListBoxTo,
                                                            m_ui->ScrollBarExactness})
        new FocusRing(control);

    auto* dragger = new WindowDragger(this);
    for (QWidget* area : std::initializer_list<QWidget*>{
             this, m_ui->PanelTitle, m_ui->GradientTitle, m_ui->LabelTitle, m_ui->GlowLabel1,
             m_ui->GlowLabel2, m_ui->GlowLabel3, m_ui->GroupBoxFrom, m_ui->GroupBoxTo,
             m_ui->LabelFrom, m_ui->LabelTo, m_ui->LabelExactness, m_ui->GradientFromLeft,
             m_ui->GradientFromRight, m_ui->GradientToLeft, m_ui->GradientToRight, m_ui->PanelExit})
        dragger->addArea(area);
}

TAlpha::~TAlpha() = default;

void TAlpha::shutDown()
{
    m_closing = true;
    m_timerProgress->stop();
    SaveSettings();
}

void TAlpha::ApplyThemeBackground()
{
    applyBackgroundLook(LookOf(m_theme));
    for (const QPointer<QWidget>& side : std::as_const(m_sideWindows)) {
        if (side)
            colorSideWindow(*side);
    }
}

void TAlpha::ApplyThemeGlow()
{
    applyGlowLook(LookOf(m_theme));
}

void TAlpha::applyBackgroundLook(const ThemeLook& look)
{
    for (GlowLabel* label : {m_ui->GlowLabel1, m_ui->GlowLabel2, m_ui->GlowLabel3})
        label->setTextColor(ToQColor(look.headingText));
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, ToQColor(look.window));
    setPalette(palette);
    setAutoFillBackground(true);
    m_ui->GradientTitle->setColorEnd(ToQColor(look.titleGradientEnd));
    for (ActivityBar* bar : {m_ui->XProgress1, m_ui->XProgress2}) {
        bar->setBackgroundColor(ToQColor(look.barBackground));
        bar->setGradientColor(ToQColor(look.barGradient));
    }
    m_ui->ButtonColor1->setFaceColor(ToQColor(look.backgroundSwatch));
    m_ui->ButtonColor1->setSecondColor(ToQColor(look.backgroundSwatch));
    // Until the glass layer arrives, the exit panel shows its tint over the body.
    SetColors(m_ui->PanelExit, ToQColor(Colorize(look.exitGlass, look.window, 40)), Qt::white);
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
    m_ui->ButtonColor2->setFaceColor(glow);
    m_ui->ButtonColor2->setSecondColor(glow);
}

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

void TAlpha::ButtonRestoreColorClick()
{
    m_theme.background = DefaultThemeBackground;
    ApplyThemeBackground();
    m_theme.glow = DefaultThemeGlow;
    ApplyThemeGlow();
}

void TAlpha::addSideWindow(QWidget* window)
{
    m_sideWindows.append(window);
    colorSideWindow(*window);
}

QPoint TAlpha::centredPosition() const
{
    const QScreen* primary = QGuiApplication::primaryScreen();
    const QSize screen = primary ? primary->geometry().size() : QSize();
    return {screen.width() / 2 - width() / 2, screen.height() / 2 - height() / 2};
}

void TAlpha::LoadSettings()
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
    move(reachable || areas.isEmpty() ? QPoint(read.left, read.top) : centredPosition());

    m_restoredCategory =
        IsCategory(read.category) ? static_cast<TMeasureCategory>(read.category) : mcNone;
    if (read.category != 0) {
        if (IsCategory(read.category))
            m_categoryButtons[read.category - kFirstCategory]->setChecked(true);
        if (const auto preferred = PreferredCategory(m_usage.UsageCounts))
            m_categoryButtons[*preferred - kFirstCategory]->setChecked(true);
        if (read.sourceIndex >= 0)
            SelectRow(m_ui->ListBoxFrom, read.sourceIndex);
        if (read.targetIndex >= 0)
            SelectRow(m_ui->ListBoxTo, read.targetIndex);
    }
    RestoreTheme(read.backgroundText, read.glowText);
}

void TAlpha::SaveSettings()
{
    if (m_env.settingsFile.isEmpty())
        return;
    SettingsValues values;
    values.left = x();
    values.top = y();
    values.category = values.categoryCopy = m_usage.CurrentCategory;
    values.sourceIndex = SelectedRow(m_ui->ListBoxFrom);
    values.targetIndex = SelectedRow(m_ui->ListBoxTo);
    values.usage = m_usage.UsageCounts;
    values.backgroundText = ColorToSettingsText(m_theme.background);
    values.glowText = ColorToSettingsText(m_theme.glow);
    values.address = m_rememberedAddress;
    values.exactness = m_ui->ScrollBarExactness->value();
    const QString error = SaveSettingsFile(m_env.settingsFile, values);
    if (!error.isEmpty())
        m_env.modal->showError(nullptr, error);
}

void TAlpha::colorSideWindow(QWidget& window) const
{
    QPalette palette = window.palette();
    palette.setColor(QPalette::Window, ToQColor(m_theme.background));
    window.setPalette(palette);
    window.setAutoFillBackground(true);
}

void TAlpha::presentSideWindow(QDialog& window)
{
    if (m_closing)
        return;
    colorSideWindow(window);
    // Centred over the converter, but never pushed off the screen's edge.
    QRect placed = window.rect();
    placed.moveCenter(frameGeometry().center());
    if (const QScreen* screen = this->screen()) {
        const QRect available = screen->availableGeometry();
        placed.moveLeft(
            std::clamp(placed.left(), available.left(),
                       std::max(available.left(), available.right() - placed.width() + 1)));
        placed.moveTop(
            std::clamp(placed.top(), available.top(),
                       std::max(available.top(), available.bottom() - placed.height() + 1)));
    }
    window.move(placed.topLeft());
    m_env.modal->showModal(window);
}

void TAlpha::SwitchCategory(TMeasureCategory category)
{
    if (!m_categoryButtons[category - kFirstCategory]->isChecked())
        return;
    m_ui->EditTo->clear(); // a change only when it held a result
    Fill(m_ui->ListBoxFrom, ListTexts(category));
    Fill(m_ui->ListBoxTo, ListTexts(category));
    m_usage.RecordSwitch(category);
    RestyleCategoryButtons();
}

void TAlpha::RestyleCategoryButtons()
{
    // Three passes, as the look is built up: fonts, then backgrounds, then
    // caption colours.
    const auto chosen = [this](TMeasureCategory c) {
        return c == m_usage.CurrentCategory;
    };
    for (TMeasureCategory c : kAllCategories) {
        QFont captionFont = font();
        captionFont.setBold(chosen(c)); // always explicit: the group's caption is bold
        m_categoryButtons[c - kFirstCategory]->setFont(captionFont);
    }
    for (TMeasureCategory c : kAllCategories) {
        QRadioButton* button = m_categoryButtons[c - kFirstCategory];
        SetRoleColor(button, button->backgroundRole(),
                     ToQColor(chosen(c) ? clMenuHighlight : clBtnFace));
        button->setAutoFillBackground(true);
    }
    for (TMeasureCategory c : kAllCategories) {
        SetRoleColor(m_categoryButtons[c - kFirstCategory], QPalette::WindowText,
                     ToQColor(chosen(c) ? clMenu : clWindowText));
    }
    SetRadioGroupTabStop({m_categoryButtons.begin(), m_categoryButtons.end()});
}

void TAlpha::TimerProgressTimer()
{
    const int position = StepActivity(m_ui->XProgress1->position(), m_progressStep);
    m_ui->XProgress1->setPosition(position);
    m_ui->XProgress2->setPosition(m_ui->XProgress1->position());

    const QString input = m_ui->EditFrom->text();
    const int category = m_categoryButtons[0]->group()->checkedId();
    const int fromRow = SelectedRow(m_ui->ListBoxFrom);
    const int toRow = SelectedRow(m_ui->ListBoxTo);
    if (!input.isEmpty() && IsCategory(category) && fromRow >= 0 && toRow >= 0) {
        const std::string source = Utf8(m_ui->ListBoxFrom->item(fromRow)->text());
        const std::string target = Utf8(m_ui->ListBoxTo->item(toRow)->text());
        const std::string inputText = Utf8(input);
        const std::string separator = Utf8(QString(m_separator));
        const CalcResult result = Calculate({.category = static_cast<TMeasureCategory>(category),
                                             .source = source,
                                             .target = target,
                                             .sourcePos = fromRow,
                                             .targetPos = toRow,
                                             .input = inputText,
                                             .decimals = m_ui->ScrollBarExactness->value(),
                                             .decimalSeparator = separator});
        if (!result.ok()) {
            // The tick ends here; the old result stays.
            showCycleMessage(QString::fromStdString(result.message));
            return;
        }
        showCycleMessage({});
        const QString text = QString::fromLatin1(result.text);
        if (m_ui->EditTo->text() != text)
            ShowText(m_ui->EditTo, text);
    }

    // Selected, so that typing on after emptying the field replaces the "1".
    if (m_ui->EditFrom->text().isEmpty()) {
        m_ui->EditFrom->setText(QStringLiteral("1"));
        m_ui->EditFrom->selectAll();
    }
    updatePasteOffer();
}

void TAlpha::showCycleMessage(const QString& message)
{
    QLabel* label = m_ui->LabelCycleMessage;
    if (label->toolTip() == message)
        return;
    label->setToolTip(message);
    // Over as many lines as the label holds; only an input too long for them
    // is shortened, and the tooltip keeps it whole.
    label->setText(FitIntoBox(message, label->font(), label->contentsRect().size()));
    if (!message.isEmpty())
        Q_EMIT conversionFailed(message);
}

void TAlpha::updatePasteOffer()
{
    const QString clipboard = m_env.clipboard->text();
    if (m_clipboardSeenValid && clipboard == m_clipboardSeen)
        return;
    m_clipboardSeen = clipboard;
    m_clipboardSeenValid = true;
    const std::optional<QString> offer = ClipboardOffer(clipboard, m_separator);
    if (offer)
        ShowText(m_ui->EditMemoryPaste, *offer);
    m_ui->EditMemoryPaste->setVisible(offer.has_value());
    m_ui->ButtonMemoryPaste->setVisible(offer.has_value());
}

void TAlpha::EditToChange()
{
    setResultButtonsEnabled(!m_ui->EditTo->text().isEmpty());
    m_supportTrigger.resultChanged();
}

void TAlpha::setResultButtonsEnabled(bool enabled)
{
    for (FlatColorButton* button : m_resultButtons)
        button->setEnabled(enabled);
}

void TAlpha::showSupportWindow()
{
    if (!m_support)
        return;
    presentSideWindow(*m_support);
}

void TAlpha::ScrollBarExactnessChange()
{
    m_ui->LabelExactnessDecimals->setText(ExactnessText(m_ui->ScrollBarExactness->value()));
}

void TAlpha::ButtonResetFromclick()
{
    ShowText(m_ui->EditFrom, QStringLiteral("1"));
}

void TAlpha::ButtonResetToclick()
{
    m_ui->EditTo->clear();
}

void TAlpha::ButtonTransferToclick()
{
    const QString result = m_ui->EditTo->text();
    if (!result.isEmpty())
        ShowText(m_ui->EditFrom, WithDecimalSeparator(result, m_separator));
}

void TAlpha::ButtonViceVersoToclick()
{
    const int from = SelectedRow(m_ui->ListBoxFrom);
    const int to = SelectedRow(m_ui->ListBoxTo);
    SelectRow(m_ui->ListBoxFrom, to);
    SelectRow(m_ui->ListBoxTo, from);
}

void TAlpha::ButtonCopyToclick()
{
    m_env.clipboard->setText(m_ui->EditTo->text());
}

void TAlpha::ButtonMemoryPasteClick()
{
    ShowText(m_ui->EditFrom, m_ui->EditMemoryPaste->text());
}

void TAlpha::ButtonExitClick()
{
    close();
}

void TAlpha::ButtonMinimizeClick()
{
    setWindowState(windowState() | Qt::WindowMinimized);
}

void TAlpha::closeEvent(QCloseEvent* event)
{
    // The converter is the main window: however it is closed, the program ends.
    event->accept();
    m_closing = true;
    m_timerProgress->stop(); // no tick may open a window now
    QCoreApplication::quit();
}

bool TAlpha::EditFromKeyPress(QChar typed)
{
    QLineEdit* edit = m_ui->EditFrom;
    const int caret = edit->hasSelectedText() ? edit->selectionStart() : edit->cursorPosition();
    return AcceptsTypedCharacter(typed, edit->text(), caret, m_separator);
}

bool TAlpha::eventFilter(QObject* watched, QEvent* event)
{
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
