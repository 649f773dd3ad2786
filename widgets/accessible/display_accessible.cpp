#include "widgets/accessible/display_accessible.h"

#include <QLabel>

namespace mensor {

DisplayAccessible::DisplayAccessible(QWidget* widget, QAccessible::Role role)
    : QAccessibleWidget(widget, role)
{}

QString DisplayAccessible::text(QAccessible::Text t) const
{
    if (t == QAccessible::Name && widget()->accessibleName().isEmpty()) {
        if (const auto* label = qobject_cast<const QLabel*>(widget()))
            return label->text();
        return widget()->property("text").toString();
    }
    return QAccessibleWidget::text(t);
}

} // namespace mensor
