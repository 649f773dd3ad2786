#include "widgets/accessible/container_accessible.h"

#include "widgets/accessible/marks.h"

#include <QGroupBox>

namespace mensor {

ContainerAccessible::ContainerAccessible(QWidget* widget, QAccessible::Role role)
    : QAccessibleWidget(widget, role)
{}

QString ContainerAccessible::text(QAccessible::Text t) const
{
    if (t == QAccessible::Name && widget()->accessibleName().isEmpty()) {
        if (const auto* group = qobject_cast<const QGroupBox*>(widget()))
            return QString(group->title()).remove(u'&');
        if (widget()->isWindow())
            return widget()->windowTitle();
        return {};
    }
    return QAccessibleWidget::text(t);
}

QList<QAccessibleInterface*> ContainerAccessible::shownChildren() const
{
    // Qt's own list of a widget's children (which leaves out windows and
    // Qt's helper widgets), less the ornaments: asked of Qt rather than
    // copied, so the list follows Qt's rules in every version.
    QList<QAccessibleInterface*> children;
    for (int i = 0, count = QAccessibleWidget::childCount(); i < count; ++i) {
        QAccessibleInterface* child = QAccessibleWidget::child(i);
        const auto* widget = child ? qobject_cast<const QWidget*>(child->object()) : nullptr;
        if (child && !(widget && IsDecoration(widget)))
            children.append(child);
    }
    return children;
}

int ContainerAccessible::childCount() const
{
    return int(shownChildren().size());
}

QAccessibleInterface* ContainerAccessible::child(int index) const
{
    const QList<QAccessibleInterface*> children = shownChildren();
    if (index < 0 || index >= children.size())
        return nullptr;
    return children.at(index);
}

int ContainerAccessible::indexOfChild(const QAccessibleInterface* child) const
{
    if (!child)
        return -1;
    const QList<QAccessibleInterface*> children = shownChildren();
    for (int i = 0; i < children.size(); ++i) {
        if (children.at(i)->object() == child->object())
            return i;
    }
    return -1;
}

} // namespace mensor
