#include "side/side_accessibility.h"

#include "ui_note_window.h"
#include "ui_suggestion_window.h"
#include "ui_support_window.h"
#include "widgets/accessibility.h"

namespace mensor {

namespace {

const QString kSupportPictureText = QStringLiteral(
    "A Call for Support. Mensor is made in spare hours by one person, for everyone who reads old "
    "measures. If it saved you a trip to the library, a small donation helps the next version: "
    "more measures, eras and care. Thank you for keeping the old measures alive.");

} // namespace

void DescribeSupportWindow(QDialog& window, Ui::TBeta& ui)
{
    SetContainerRole(&window, QAccessible::Dialog);
    // Read as the dialog opens: what the picture says, which is all it says.
    window.setAccessibleDescription(kSupportPictureText);
    ui.ImageSupport->setAccessibleName(window.windowTitle());
    ui.ImageSupport->setAccessibleDescription(kSupportPictureText);
    ui.ButtonClose->setAccessibleName(QStringLiteral("Close"));
}

void DescribeNoteWindow(QDialog& window, Ui::TDelta& ui)
{
    SetContainerRole(&window, QAccessible::Dialog);
    for (QWidget* panel : {ui.PanelNoteWhite, ui.PanelNoteBlue})
        SetContainerRole(panel, QAccessible::Pane);
    for (QWidget* ornament : {ui.GradientTop, ui.GradientBottom})
        HideFromAssistiveTechnology(ornament);
}

void DescribeSuggestionWindow(QDialog& window, Ui::TEpsilon& ui)
{
    SetContainerRole(&window, QAccessible::Dialog);
    for (QWidget* panel :
         {ui.PanelMailWhite, ui.PanelMailYellow, ui.PanelTop, ui.PanelMailWhiteSend, ui.Panel1})
        SetContainerRole(panel, QAccessible::Pane);
    for (QWidget* ornament : {ui.GradientTop, ui.GradientBottom, ui.GradientGray})
        HideFromAssistiveTechnology(ornament);

    // Each measure field: the words before it and the hint under it.
    const struct
    {
        QLabel* before;
        QWidget* field;
        QLabel* under;
    } measures[] = {
        {ui.LabelMailEra, ui.EditMailEra, ui.LabelMailEmpire},
        {ui.LabelMail2, ui.EditMailOld, ui.LabelMailOld},
        {ui.LabelMail3, ui.EditMailAmount, ui.LabelMailFloat},
        {ui.LabelMail4, ui.EditMailModern, ui.LabelMailModern},
    };
    // Not the words' buddies: screen readers would prefer the words alone.
    // The words themselves are left out of the tree: read as loose labels
    // when the window opens, they came out as a jumble in no sentence's
    // order; each field says its part of the sentence as it is reached.
    for (const auto& measure : measures) {
        measure.field->setAccessibleName(measure.before->text().trimmed() + u' ' +
                                         measure.under->text());
        HideFromAssistiveTechnology(measure.before);
        HideFromAssistiveTechnology(measure.under);
    }
    ui.LabelMailMessage->setBuddy(ui.MemoMail);
    ui.MemoMail->setAccessibleName(ui.LabelMailMessage->text());
    ui.LabelEMail->setBuddy(ui.EditEMail);
    ui.EditEMail->setAccessibleName(ui.LabelEMail->text());
    MarkRequired(ui.EditEMail,
                 QStringLiteral("Your e-mail address, for the answer. The field starts with the "
                                "words \"(my e-mail address)\": replace them."));
}

} // namespace mensor
