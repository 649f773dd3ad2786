#include "widgets/accessible/worded_value_accessible.h"

#include "widgets/accessible/marks.h"

#include <QAbstractSlider>

namespace mensor {

WordedValueAccessible::WordedValueAccessible(QWidget* widget)
    : QAccessibleWidget(widget, QAccessible::Slider)
{}

void* WordedValueAccessible::interface_cast(QAccessible::InterfaceType t)
{
    if (t == QAccessible::ValueInterface)
        return static_cast<QAccessibleValueInterface*>(this);
    return QAccessibleWidget::interface_cast(t);
}

QString WordedValueAccessible::text(QAccessible::Text t) const
{
    if (t == QAccessible::Value)
        return ValueText(widget());
    return QAccessibleWidget::text(t);
}

QVariant WordedValueAccessible::currentValue() const
{
    return static_cast<const QAbstractSlider*>(widget())->value();
}

void WordedValueAccessible::setCurrentValue(const QVariant& value)
{
    static_cast<QAbstractSlider*>(widget())->setValue(value.toInt());
}

QVariant WordedValueAccessible::maximumValue() const
{
    return static_cast<const QAbstractSlider*>(widget())->maximum();
}

QVariant WordedValueAccessible::minimumValue() const
{
    return static_cast<const QAbstractSlider*>(widget())->minimum();
}

QVariant WordedValueAccessible::minimumStepSize() const
{
    return static_cast<const QAbstractSlider*>(widget())->singleStep();
}

} // namespace mensor
