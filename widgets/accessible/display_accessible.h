#pragma once

#include <QAccessibleWidget>

namespace mensor {

// A widget that shows a text of its own (a heading, a notification): the
// text is its name.
class DisplayAccessible : public QAccessibleWidget
{
public:
    DisplayAccessible(QWidget* widget, QAccessible::Role role);

    QString text(QAccessible::Text t) const override;
};

} // namespace mensor
