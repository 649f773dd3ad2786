#include "side/side_accessibility.h"

#include "side/suggestion_form.h"
#include "ui_note_window.h"
#include "ui_suggestion_window.h"
#include "ui_support_window.h"
#include "widgets/accessible/marks.h"

#include <QCoreApplication>

namespace mensor {

namespace {

QString SupportPictureText()
{
    //: What the support picture says, read out by screen readers.
    return QCoreApplication::translate(
        "mensor::SideWindows",
        "A Call for Support. Mensor is made in spare hours by one person, for everyone who reads "
        "old measures. If it saved you a trip to the library, a small donation helps the next "
        "version: more measures, eras and care. Thank you for keeping the old measures alive.");
}

} // namespace

void DescribeSupportWindow(QDialog& window, Ui::SupportWindow& ui)
{
    SetContainerRole(&window, QAccessible::Dialog);
    // Read as the dialog opens: what the picture says, which is all it says.
    const QString picture = SupportPictureText();
    window.setAccessibleDescription(picture);
    ui.ImageSupport->setAccessibleName(window.windowTitle());
    ui.ImageSupport->setAccessibleDescription(picture);
    //: Spoken name of the support window's close button, which shows an X.
    ui.ButtonClose->setAccessibleName(QCoreApplication::translate("mensor::SideWindows", "Close"));
}

void DescribeNoteWindow(QDialog& window, Ui::NoteWindow& ui)
{
    SetContainerRole(&window, QAccessible::Dialog);
    for (QWidget* panel : {ui.PanelNoteWhite, ui.PanelNoteBlue})
        SetContainerRole(panel, QAccessible::Pane);
    for (QWidget* ornament : {ui.GradientTop, ui.GradientBottom})
        HideFromAssistiveTechnology(ornament);
}

void DescribeSuggestionWindow(QDialog& window, Ui::SuggestionWindow& ui)
{
    SetContainerRole(&window, QAccessible::Dialog);
    for (QWidget* panel :
         {ui.PanelMailWhite, ui.PanelMailYellow, ui.PanelTop, ui.PanelMailWhiteSend, ui.Panel1})
        SetContainerRole(panel, QAccessible::Pane);
    for (QWidget* ornament : {ui.GradientTop, ui.GradientBottom, ui.GradientGray})
        HideFromAssistiveTechnology(ornament);

    // Each measure field: the words before it and the hint under it, said as
    // one name written whole, so each language can order its words.
    const struct
    {
        QLabel* before;
        QWidget* field;
        QLabel* under;
        QString name;
    } measures[] = {
        //: Spoken name of the first field of "One unit of ... equals to ... units of ...".
        {ui.LabelMailEra, ui.EditMailEra, ui.LabelMailEmpire,
         QCoreApplication::translate("mensor::SideWindows", "Era (Name of Empire)")},
        //: Spoken name of the field for the old measure's name.
        {ui.LabelMail2, ui.EditMailOld, ui.LabelMailOld,
         QCoreApplication::translate("mensor::SideWindows", "One unit of (Name of Old Measure)")},
        //: Spoken name of the field for how many of today's units the old one makes.
        {ui.LabelMail3, ui.EditMailAmount, ui.LabelMailFloat,
         QCoreApplication::translate("mensor::SideWindows", "equals to (Float Number)")},
        //: Spoken name of the field for the name of today's measure.
        {ui.LabelMail4, ui.EditMailModern, ui.LabelMailModern,
         QCoreApplication::translate("mensor::SideWindows",
                                     "units of the today measure of (Modern Measure Name)")},
    };
    // Not the words' buddies: screen readers would prefer the words alone.
    // The words themselves are left out of the tree: read as loose labels
    // when the window opens, they came out as a jumble in no sentence's
    // order; each field says its part of the sentence as it is reached.
    for (const auto& measure : measures) {
        measure.field->setAccessibleName(measure.name);
        HideFromAssistiveTechnology(measure.before);
        HideFromAssistiveTechnology(measure.under);
    }
    ui.LabelMailMessage->setBuddy(ui.MemoMail);
    ui.MemoMail->setAccessibleName(ui.LabelMailMessage->text());
    ui.LabelEMail->setBuddy(ui.EditEMail);
    ui.EditEMail->setAccessibleName(ui.LabelEMail->text());
    //: Spoken description of the address field; %1 is what the field shows until the user types.
    MarkRequired(ui.EditEMail, QCoreApplication::translate(
                                   "mensor::SideWindows",
                                   "Your e-mail address, for the answer. The field starts with the "
                                   "words \"%1\": replace them.")
                                   .arg(DefaultAddressText()));
}

} // namespace mensor
