#pragma once

#include "conversion/category.h"

#include <QCollator>
#include <QObject>
#include <optional>

class QRadioButton;
class QWidget;

namespace Ui {
class ConverterWindow;
}

namespace mensor {

// The converter window's category buttons: the one checked fills both lists
// with its measures, counts one more use and is styled as the current one.
class CategorySwitch : public QObject
{
public:
    // The lists are sorted as readers of `language` ("de"; empty or "en":
    // the catalogue's order) look names up.
    CategorySwitch(Ui::ConverterWindow& ui, QWidget& window, const QString& language);

    QRadioButton* button(TMeasureCategory category) const { return m_buttons[category]; }
    const CategoryArray<QRadioButton*>& buttons() const { return m_buttons; }
    // The checked category's ordinal; -1 while none is checked.
    int checkedOrdinal() const;
    // Checks the category's button, which switches to it.
    void choose(TMeasureCategory category);

    const CategoryUsage& usage() const { return m_usage; }
    // The use counts of earlier runs, from the settings file.
    void restoreCounts(const std::array<std::int32_t, kCategoryCount>& counts);

private:
    void switchTo(TMeasureCategory category);
    void restyle();

    Ui::ConverterWindow& m_ui;
    QWidget& m_window;
    CategoryArray<QRadioButton*> m_buttons;
    std::optional<QCollator> m_order; // none: the catalogue's order
    CategoryUsage m_usage;
};

} // namespace mensor
