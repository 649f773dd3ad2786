#include "widgets/accessible/decoration_accessible.h"

namespace mensor {

DecorationAccessible::DecorationAccessible(QWidget* widget)
    : QAccessibleWidget(widget, QAccessible::NoRole)
{}

QAccessible::State DecorationAccessible::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    state.invisible = true;
    state.focusable = false;
    return state;
}

QString DecorationAccessible::text(QAccessible::Text) const
{
    return {};
}

} // namespace mensor
