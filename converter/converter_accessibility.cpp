// What the converter window tells assistive technology: the role of each
// panel, spoken names for the symbol captions, the ornaments left out.
#include "converter/converter_window.h"
#include "converter/core/cycle_rules.h"
#include "ui_converter_window.h"
#include "widgets/accessibility.h"
#include "widgets/announcer.h"
#include "widgets/focus_ring.h"

namespace mensor {

namespace {

const QString kAboutPictureText = QStringLiteral(
    "Mensor v2.0. Historical measures in the units of today. Mensor converts a value between "
    "the measures of ancient Egypt, Greece and Rome, of Byzantium, Arabia and old England and "
    "the units in use today: areas, distances, liquids, money, weights, dry measures and "
    "temperatures. Terms of use: free of charge for private, scholarly and teaching use. "
    "Provided as it is, without any warranty; check results that matter against your sources.");

} // namespace

void TAlpha::setUpAccessibility()
{
    SetContainerRole(this, QAccessible::Window);
    SetContainerRole(m_ui->PanelTitle, QAccessible::Grouping);
    m_ui->PanelTitle->setAccessibleName(QStringLiteral("Title bar"));
    SetContainerRole(m_ui->PanelColors, QAccessible::Grouping);
    m_ui->PanelColors->setAccessibleName(QStringLiteral("Colours"));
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

    // Symbols and twin captions, said in words.
    const std::pair<QWidget*, const char*> spoken[] = {
        {m_ui->ButtonRoll, "Roll up"},
        {m_ui->ButtonMinimize, "Minimise"},
        {m_ui->ButtonClose, "Close"},
        {m_ui->ButtonMemoryPaste, "Paste the number from the clipboard"},
        {m_ui->EditMemoryPaste, "Number on the clipboard"},
        {m_ui->ButtonTransferTo, "Use the result as input"},
        {m_ui->ButtonResetFrom, "Reset the value"},
        {m_ui->ButtonResetTo, "Reset the result"},
        {m_ui->ImageAbout, "About Mensor"},
        {m_ui->ButtonColor1, "Background colour"},
        {m_ui->ButtonColor2, "Glow colour"},
        {m_ui->ButtonRestoreColor, "Original colours"},
        {m_ui->ButtonMessage, "Write us a suggestion"},
    };
    for (const auto& [control, name] : spoken)
        control->setAccessibleName(QString::fromLatin1(name));
    m_ui->ButtonViceVersoTo->setAccessibleDescription(
        QStringLiteral("Swaps the two measures: the one converted into becomes the one converted "
                       "from"));
    m_ui->ImageAbout->setAccessibleDescription(kAboutPictureText);
    // Each click folds or unfolds: pressed in while the window is rolled up.
    m_ui->ButtonRoll->setCheckable(true);

    // Each button says where it stands instead of repeating the group's hint.
    QList<QRadioButton*> shown;
    for (QRadioButton* button : m_categoryButtons) {
        if (!button->isHidden())
            shown.append(button);
    }
    for (int i = 0; i < shown.size(); ++i)
        shown[i]->setAccessibleDescription(QStringLiteral("%1 of %2").arg(i + 1).arg(shown.size()));

    // Spoken as it appears; hidden while there is nothing to say.
    MarkAsNotification(m_ui->LabelCycleMessage);
    m_ui->LabelCycleMessage->hide();
    m_announcer = new Announcer(this);
}

} // namespace mensor
