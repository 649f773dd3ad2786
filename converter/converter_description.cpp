// What the converter window tells assistive technology: the role of each
// panel, spoken names for the symbol captions, the ornaments left out.
#include "converter/converter_description.h"

#include "converter/category_switch.h"
#include "converter/core/cycle_rules.h"
#include "ui_converter_window.h"
#include "widgets/accessible/announcer.h"
#include "widgets/accessible/marks.h"
#include "widgets/accessible/result_teller.h"
#include "widgets/focus_ring.h"

#include <QCoreApplication>

namespace mensor {

namespace {

QString AboutPictureText()
{
    //: What the about picture says, read out by screen readers.
    return QCoreApplication::translate(
        "mensor::ConverterWindow",
        "Mensor v2.0. Historical measures in the units of today. Mensor converts a value between "
        "the measures of ancient Egypt, Greece and Rome, of Byzantium, Arabia and old England "
        "and the units in use today: areas, distances, liquids, money, weights, dry measures "
        "and temperatures. Terms of use: free of charge for private, scholarly and teaching "
        "use. Provided as it is, without any warranty; check results that matter against your "
        "sources.");
}

} // namespace

void DescribeConverterWindow(QWidget& window, Ui::ConverterWindow& ui,
                             const CategorySwitch& categories, Announcer& announcer)
{
    SetContainerRole(&window, QAccessible::Window);
    SetContainerRole(ui.PanelTitle, QAccessible::Grouping);
    ui.PanelTitle->setAccessibleName(
        QCoreApplication::translate("mensor::ConverterWindow", "Title bar"));
    SetContainerRole(ui.PanelColors, QAccessible::Grouping);
    ui.PanelColors->setAccessibleName(
        QCoreApplication::translate("mensor::ConverterWindow", "Colours"));
    SetContainerRole(ui.PanelExit, QAccessible::Pane);
    SetContainerRole(ui.PanelAbout, QAccessible::Pane);
    for (QGroupBox* group : {ui.GroupBoxFrom, ui.GroupBoxTo})
        SetContainerRole(group, QAccessible::Grouping);

    for (QWidget* ornament : std::initializer_list<QWidget*>{
             ui.Glassy, ui.GlassyExit, ui.GradientTitle, ui.GradientFromLeft, ui.GradientFromRight,
             ui.GradientToLeft, ui.GradientToRight, ui.XProgress1, ui.XProgress2,
             ui.JLabelHelpShade})
        HideFromAssistiveTechnology(ornament);
    for (FocusRing* ring : window.findChildren<FocusRing*>())
        HideFromAssistiveTechnology(ring);

    // The fields and the bar are called by the labels beside them.
    const std::pair<QLabel*, QWidget*> labelled[] = {
        {ui.LabelFrom, ui.EditFrom},
        {ui.LabelTo, ui.EditTo},
        {ui.LabelExactness, ui.ScrollBarExactness},
    };
    for (const auto& [label, control] : labelled) {
        label->setBuddy(control);
        control->setAccessibleName(label->text());
    }
    SetValueText(ui.ScrollBarExactness, ExactnessText(ui.ScrollBarExactness->value()));

    // The toggles keep their names while their captions name the next
    // click; whether they are on is their checked state.
    const std::pair<QWidget*, QString> toggles[] = {
        //: Spoken name of the toggle that keeps the window above the others.
        {ui.ButtonTop, QCoreApplication::translate("mensor::ConverterWindow", "Stay on Top")},
        //: Spoken name of the toggle that shows the help line.
        {ui.ButtonHelp, QCoreApplication::translate("mensor::ConverterWindow", "Show Help")},
        //: Spoken name of the toggle that shows the about panel.
        {ui.ButtonAbout, QCoreApplication::translate("mensor::ConverterWindow", "Show About")},
    };
    for (const auto& [control, name] : toggles)
        control->setAccessibleName(name);

    // Symbols and twin captions, said in words.
    const std::pair<QWidget*, QString> spoken[] = {
        {ui.ButtonRoll, QCoreApplication::translate("mensor::ConverterWindow", "Roll up")},
        {ui.ButtonMinimize, QCoreApplication::translate("mensor::ConverterWindow", "Minimise")},
        {ui.ButtonClose, QCoreApplication::translate("mensor::ConverterWindow", "Close")},
        {ui.ButtonMemoryPaste, QCoreApplication::translate("mensor::ConverterWindow",
                                                           "Paste the number from the clipboard")},
        {ui.EditMemoryPaste,
         QCoreApplication::translate("mensor::ConverterWindow", "Number on the clipboard")},
        {ui.ButtonTransferTo,
         QCoreApplication::translate("mensor::ConverterWindow", "Use the result as input")},
        {ui.ButtonResetFrom,
         QCoreApplication::translate("mensor::ConverterWindow", "Reset the value")},
        {ui.ButtonResetTo,
         QCoreApplication::translate("mensor::ConverterWindow", "Reset the result")},
        {ui.ImageAbout, QCoreApplication::translate("mensor::ConverterWindow", "About Mensor")},
        {ui.ButtonColor1,
         QCoreApplication::translate("mensor::ConverterWindow", "Background colour")},
        {ui.ButtonColor2, QCoreApplication::translate("mensor::ConverterWindow", "Glow colour")},
        {ui.ButtonRestoreColor,
         QCoreApplication::translate("mensor::ConverterWindow", "Original colours")},
        {ui.ButtonMessage,
         QCoreApplication::translate("mensor::ConverterWindow", "Write us a suggestion")},
    };
    for (const auto& [control, name] : spoken)
        control->setAccessibleName(name);
    ui.ButtonViceVersoTo->setAccessibleDescription(QCoreApplication::translate(
        "mensor::ConverterWindow",
        "Swaps the two measures: the one converted into becomes the one converted from"));
    ui.ImageAbout->setAccessibleDescription(AboutPictureText());
    // The help line and the about text are read where they show: told once
    // when they appear, and Tab stops while they can be seen (hidden, they
    // take no focus), right after the buttons that show them.
    for (QWidget* text :
         {static_cast<QWidget*>(ui.JLabelHelp), static_cast<QWidget*>(ui.ImageAbout)}) {
        text->setFocusPolicy(Qt::TabFocus);
        HideFromAssistiveTechnology(new FocusRing(text));
    }
    QObject::connect(ui.ButtonHelp, &QAbstractButton::toggled, &announcer,
                     [&ui, &announcer](bool shown) {
                         if (shown)
                             announcer.announce(ui.JLabelHelp->accessibleName());
                     });
    QObject::connect(ui.ButtonAbout, &QAbstractButton::toggled, &announcer,
                     [&announcer](bool shown) {
                         if (shown)
                             announcer.announce(AboutPictureText());
                     });
    // Each click folds or unfolds: pressed in while the window is rolled up.
    ui.ButtonRoll->setCheckable(true);

    // Each button says where it stands instead of repeating the group's hint.
    QList<QRadioButton*> shown;
    for (QRadioButton* button : categories.buttons()) {
        if (!button->isHidden())
            shown.append(button);
    }
    for (int i = 0; i < shown.size(); ++i) {
        //: Where a category button stands among the shown ones: "3 of 7".
        shown[i]->setAccessibleDescription(
            QCoreApplication::translate("mensor::ConverterWindow", "%1 of %2")
                .arg(QString::number(i + 1), QString::number(shown.size())));
    }

    // The paste button says what it pastes (see ConversionTicker); the
    // designed hint names a symbol.
    ui.ButtonMemoryPaste->setAccessibleDescription(QCoreApplication::translate(
        "mensor::ConverterWindow", "Puts the number found on the clipboard into the value field"));

    // Hidden while there is nothing to say. A failure is announced once, by
    // the announcer: shown again on unrolling, the label itself would be
    // read out again.
    ui.LabelCycleMessage->hide();
    QObject::connect(ui.ButtonRestoreColor, &QAbstractButton::clicked, &announcer, [&announcer] {
        announcer.announce(QCoreApplication::translate("mensor::ConverterWindow",
                                                       "The original colours are back"));
    });
}

ResultTeller* TellResultsOfUserActions(Ui::ConverterWindow& ui, Announcer& announcer, Clock& clock,
                                       QObject* parent)
{
    auto* teller = new ResultTeller(*ui.EditTo, announcer, clock, parent);
    const auto acted = [teller] {
        teller->userActed();
    };
    QObject::connect(ui.EditFrom, &QLineEdit::textEdited, teller, acted);
    for (QListWidget* list : {ui.ListBoxFrom, ui.ListBoxTo})
        QObject::connect(list, &QListWidget::itemSelectionChanged, teller, acted);
    QObject::connect(ui.ScrollBarExactness, &QAbstractSlider::valueChanged, teller, acted);
    for (QAbstractButton* button : std::initializer_list<QAbstractButton*>{
             ui.ButtonTransferTo, ui.ButtonViceVersoTo, ui.ButtonMemoryPaste, ui.ButtonResetTo,
             ui.ButtonResetFrom})
        QObject::connect(button, &QAbstractButton::clicked, teller, acted);
    return teller;
}

} // namespace mensor
