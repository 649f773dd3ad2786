// The converter window's category switch: the lists of the chosen category,
// its use counted, and the category buttons styled to show the current one.
#include "converter/category_lists.h"
#include "converter/colors.h"
#include "converter/converter_window.h"
#include "converter/keyboard.h"
#include "ui_converter_window.h"
#include "widgets/fill_colors.h"
#include "widgets/text_fit.h"

namespace mensor {

void ConverterWindow::SwitchCategory(TMeasureCategory category)
{
    if (!m_categoryButtons[category]->isChecked())
        return;
    m_ui->EditTo->clear(); // a change only when it held a result
    Fill(m_ui->ListBoxFrom, category);
    Fill(m_ui->ListBoxTo, category);
    m_usage.RecordSwitch(category);
    RestyleCategoryButtons();
}

void ConverterWindow::RestyleCategoryButtons()
{
    // Three passes, as the look is built up: fonts, then backgrounds, then
    // caption colours.
    const auto chosen = [this](TMeasureCategory c) {
        return c == m_usage.CurrentCategory;
    };
    for (TMeasureCategory c : kAllCategories) {
        QFont captionFont = font();
        captionFont.setBold(chosen(c)); // always explicit: the group's caption is bold
        FitControlCaption(m_categoryButtons[c], captionFont);
    }
    for (TMeasureCategory c : kAllCategories) {
        QRadioButton* button = m_categoryButtons[c];
        SetRoleColor(button, button->backgroundRole(),
                     ToQColor(chosen(c) ? clMenuHighlight : clBtnFace));
        button->setAutoFillBackground(true);
    }
    for (TMeasureCategory c : kAllCategories) {
        SetRoleColor(m_categoryButtons[c], QPalette::WindowText,
                     ToQColor(chosen(c) ? clMenu : clWindowText));
    }
    SetRadioGroupTabStop({m_categoryButtons.begin(), m_categoryButtons.end()});
}

} // namespace mensor
