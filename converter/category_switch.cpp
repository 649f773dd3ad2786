#include "converter/category_switch.h"

#include "converter/category_lists.h"
#include "converter/colors.h"
#include "converter/keyboard.h"
#include "ui_converter_window.h"
#include "widgets/fill_colors.h"
#include "widgets/text_fit.h"

#include <QButtonGroup>

namespace mensor {

CategorySwitch::CategorySwitch(Ui::ConverterWindow& ui, QWidget& window, const QString& language)
    : QObject(&window), m_ui(ui),
      m_window(window), m_buttons{ui.RadioButtonAreas,   ui.RadioButtonDistances,
                                  ui.RadioButtonLiquids, ui.RadioButtonFinancial,
                                  ui.RadioButtonWeights, ui.RadioButtonDry,
                                  ui.RadioButtonTime,    ui.RadioButtonTemperature},
      m_order(ListOrder(language))
{
    auto* group = new QButtonGroup(this);
    for (TMeasureCategory category : kAllCategories) {
        QRadioButton* button = m_buttons[category];
        group->addButton(button, category);
        // Fires for clicks, keys and code alike, but not for a button that
        // is already checked.
        connect(button, &QRadioButton::toggled, this, [this, category](bool checked) {
            if (checked)
                switchTo(category);
        });
    }
    // One Tab stop in the group; the arrow keys move within it.
    SetRadioGroupTabStop({m_buttons.begin(), m_buttons.end()});
    new ReadingOrderArrows({m_buttons.begin(), m_buttons.end()}, this);
}

int CategorySwitch::checkedOrdinal() const
{
    return m_buttons[mcAreas]->group()->checkedId();
}

void CategorySwitch::choose(TMeasureCategory category)
{
    m_buttons[category]->setChecked(true);
}

void CategorySwitch::restoreCounts(const std::array<std::int32_t, kCategoryCount>& counts)
{
    m_usage.UsageCounts = counts;
}

void CategorySwitch::switchTo(TMeasureCategory category)
{
    if (!m_buttons[category]->isChecked())
        return;
    m_ui.EditTo->clear(); // a change only when it held a result
    const QCollator* order = m_order ? &*m_order : nullptr;
    Fill(m_ui.ListBoxFrom, category, order);
    Fill(m_ui.ListBoxTo, category, order);
    m_usage.RecordSwitch(category);
    restyle();
}

void CategorySwitch::restyle()
{
    // Three passes, as the look is built up: fonts, then backgrounds, then
    // caption colours.
    const auto chosen = [this](TMeasureCategory c) {
        return c == m_usage.CurrentCategory;
    };
    for (TMeasureCategory c : kAllCategories) {
        QFont captionFont = m_window.font();
        captionFont.setBold(chosen(c)); // always explicit: the group's caption is bold
        FitControlCaption(m_buttons[c], captionFont);
    }
    for (TMeasureCategory c : kAllCategories) {
        QRadioButton* button = m_buttons[c];
        SetRoleColor(button, button->backgroundRole(),
                     ToQColor(chosen(c) ? clMenuHighlight : clBtnFace));
        button->setAutoFillBackground(true);
    }
    for (TMeasureCategory c : kAllCategories) {
        SetRoleColor(m_buttons[c], QPalette::WindowText,
                     ToQColor(chosen(c) ? clMenu : clWindowText));
    }
    SetRadioGroupTabStop({m_buttons.begin(), m_buttons.end()});
}

} // namespace mensor
