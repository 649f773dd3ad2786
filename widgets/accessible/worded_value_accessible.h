#pragma once

#include <QAccessibleWidget>

namespace mensor {

// A slider or scroll bar whose value is read as words.
class WordedValueAccessible : public QAccessibleWidget, public QAccessibleValueInterface
{
public:
    explicit WordedValueAccessible(QWidget* widget);

    void* interface_cast(QAccessible::InterfaceType t) override;
    QString text(QAccessible::Text t) const override;

    QVariant currentValue() const override;
    void setCurrentValue(const QVariant& value) override;
    QVariant maximumValue() const override;
    QVariant minimumValue() const override;
    QVariant minimumStepSize() const override;
};

} // namespace mensor
