// What the converter window tells assistive technology: the role of each
// panel, spoken names for the symbol captions, the ornaments left out.
#include "converter/converter_window.h"
#include "converter/core/cycle_rules.h"
#include "ui_converter_window.h"
#include "widgets/accessible/announcer.h"
#include "widgets/accessible/marks.h"
#include "widgets/accessible/result_teller.h"
#include "widgets/focus_ring.h"

namespace mensor {

namespace {

QString AboutPictureText()
{
    //: What the about picture says, read out by screen readers.
    return ConverterWindow::tr(
        "Mensor v2.0. Historical measures in the units of today. Mensor converts a value between "
        "the measures of ancient Egypt, Greece and Rome, of Byzantium, Arabia and old England "
        "and the units in use today: areas, distances, liquids, money, weights, dry measures "
        "and temperatures. Terms of use: free of charge for private, scholarly and teaching "
        "use. Provided as it is, without any warranty; check results that matter against your "
        "sources.");
}

} // namespace

void ConverterWindow::setUpAccessibility()
{
    // In the title bar, which stays when the window is rolled up: what it
    // says is not said again on unrolling.
    m_announcer = new Announcer(m_ui->PanelTitle);
    SetContainerRole(this, QAccessible::Window);
    SetContainerRole(m_ui->PanelTitle, QAccessible::Grouping);
    m_ui->PanelTitle->setAccessibleName(tr("Title bar"));
    SetContainerRole(m_ui->PanelColors, QAccessible::Grouping);
    m_ui->PanelColors->setAccessibleName(tr("Colours"));
    SetContainerRole(m_ui->PanelExit, QAccessible::Pane);
    SetContainerRole(m_ui->PanelAbout, QAccessible::Pane);
    for (QGroupBox* group : {m_ui->GroupBoxFrom, m_ui->GroupBoxTo})
        SetContainerRole(group, QAccessible::Grouping);

    for (QWidget* ornament : std::initializer_list<QWidget*>{
             m_ui->Glassy, m_ui->GlassyExit, m_ui->GradientTitle, m_ui->GradientFromLeft,
             m_ui->GradientFromRight, m_ui->GradientToLeft, m_ui->GradientToRight, m_ui->XProgress1,
             m_ui->XProgress2, m_ui->JLabelHelpShade})
        HideFromAssistiveTechnology(ornament);
    for (FocusRing* ring : findChildren<FocusRing*>())
        HideFromAssistiveTechnology(ring);

    // The fields and the bar are called by the labels beside them.
    const std::pair<QLabel*, QWidget*> labelled[] = {
        {m_ui->LabelFrom, m_ui->EditFrom},
        {m_ui->LabelTo, m_ui->EditTo},
        {m_ui->LabelExactness, m_ui->ScrollBarExactness},
    };
    for (const auto& [label, control] : labelled) {
        label->setBuddy(control);
        control->setAccessibleName(label->text());
    }
    SetValueText(m_ui->ScrollBarExactness, ExactnessText(m_ui->ScrollBarExactness->value()));

    // The toggles keep their names while their captions name the next
    // click; whether they are on is their checked state.
    const std::pair<QWidget*, QString> toggles[] = {
        //: Spoken name of the toggle that keeps the window above the others.
        {m_ui->ButtonTop, tr("Stay on Top")},
        //: Spoken name of the toggle that shows the help line.
        {m_ui->ButtonHelp, tr("Show Help")},
        //: Spoken name of the toggle that shows the about panel.
        {m_ui->ButtonAbout, tr("Show About")},
    };
    for (const auto& [control, name] : toggles)
        control->setAccessibleName(name);

    // Symbols and twin captions, said in words.
    const std::pair<QWidget*, QString> spoken[] = {
        {m_ui->ButtonRoll, tr("Roll up")},
        {m_ui->ButtonMinimize, tr("Minimise")},
        {m_ui->ButtonClose, tr("Close")},
        {m_ui->ButtonMemoryPaste, tr("Paste the number from the clipboard")},
        {m_ui->EditMemoryPaste, tr("Number on the clipboard")},
        {m_ui->ButtonTransferTo, tr("Use the result as input")},
        {m_ui->ButtonResetFrom, tr("Reset the value")},
        {m_ui->ButtonResetTo, tr("Reset the result")},
        {m_ui->ImageAbout, tr("About Mensor")},
        {m_ui->ButtonColor1, tr("Background colour")},
        {m_ui->ButtonColor2, tr("Glow colour")},
        {m_ui->ButtonRestoreColor, tr("Original colours")},
        {m_ui->ButtonMessage, tr("Write us a suggestion")},
    };
    for (const auto& [control, name] : spoken)
        control->setAccessibleName(name);
    m_ui->ButtonViceVersoTo->setAccessibleDescription(
        tr("Swaps the two measures: the one converted into becomes the one converted from"));
    m_ui->ImageAbout->setAccessibleDescription(AboutPictureText());
    // The help line and the about text are read where they show: told once
    // when they appear, and Tab stops while they can be seen (hidden, they
    // take no focus), right after the buttons that show them.
    for (QWidget* text :
         {static_cast<QWidget*>(m_ui->JLabelHelp), static_cast<QWidget*>(m_ui->ImageAbout)}) {
        text->setFocusPolicy(Qt::TabFocus);
        HideFromAssistiveTechnology(new FocusRing(text));
    }
    connect(m_ui->ButtonHelp, &QAbstractButton::toggled, m_announcer, [this](bool shown) {
        if (shown)
            m_announcer->announce(m_ui->JLabelHelp->accessibleName());
    });
    connect(m_ui->ButtonAbout, &QAbstractButton::toggled, m_announcer, [this](bool shown) {
        if (shown)
            m_announcer->announce(AboutPictureText());
    });
    // Each click folds or unfolds: pressed in while the window is rolled up.
    m_ui->ButtonRoll->setCheckable(true);

    // Each button says where it stands instead of repeating the group's hint.
    QList<QRadioButton*> shown;
    for (QRadioButton* button : m_categoryButtons) {
        if (!button->isHidden())
            shown.append(button);
    }
    for (int i = 0; i < shown.size(); ++i) {
        //: Where a category button stands among the shown ones: "3 of 7".
        shown[i]->setAccessibleDescription(
            tr("%1 of %2").arg(QString::number(i + 1), QString::number(shown.size())));
    }

    // The paste button says what it pastes (see showPasteOffer); the
    // designed hint names a symbol.
    m_ui->ButtonMemoryPaste->setAccessibleDescription(
        tr("Puts the number found on the clipboard into the value field"));

    // Hidden while there is nothing to say. A failure is announced once, by
    // the announcer: shown again on unrolling, the label itself would be
    // read out again.
    m_ui->LabelCycleMessage->hide();
    connect(m_ui->ButtonRestoreColor, &QAbstractButton::clicked, m_announcer,
            [this] { m_announcer->announce(tr("The original colours are back")); });
}

void ConverterWindow::setUpResultTeller()
{
    m_resultTeller = new ResultTeller(*m_ui->EditTo, *m_announcer, *m_env.clock, this);
    const auto acted = [this] {
        m_resultTeller->userActed();
    };
    connect(m_ui->EditFrom, &QLineEdit::textEdited, m_resultTeller, acted);
    for (QListWidget* list : {m_ui->ListBoxFrom, m_ui->ListBoxTo})
        connect(list, &QListWidget::itemSelectionChanged, m_resultTeller, acted);
    connect(m_ui->ScrollBarExactness, &QAbstractSlider::valueChanged, m_resultTeller, acted);
    for (QAbstractButton* button : std::initializer_list<QAbstractButton*>{
             m_ui->ButtonTransferTo, m_ui->ButtonViceVersoTo, m_ui->ButtonMemoryPaste,
             m_ui->ButtonResetTo, m_ui->ButtonResetFrom})
        connect(button, &QAbstractButton::clicked, m_resultTeller, acted);
}

} // namespace mensor
