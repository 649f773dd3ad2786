#pragma once

#include <QAccessibleWidget>

namespace mensor {

// A panel, group or window: its role as set on the widget, its children
// without the ornaments hidden from assistive technology.
class ContainerAccessible : public QAccessibleWidget
{
public:
    ContainerAccessible(QWidget* widget, QAccessible::Role role);

    QString text(QAccessible::Text t) const override;
    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;

private:
    QList<QAccessibleInterface*> shownChildren() const;
};

} // namespace mensor
