#include "widgets/accessible_kinds.h"

#include "widgets/accessibility_marks.h"
#include "widgets/link_label.h"

#include <QAbstractSlider>
#include <QGroupBox>
#include <QLabel>
#include <QTextDocumentFragment>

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

QList<QWidget*> ContainerAccessible::shownChildren() const
{
    // The same children Qt lists for a widget, less the ornaments.
    QList<QWidget*> children;
    for (QObject* object : widget()->children()) {
        auto* child = qobject_cast<QWidget*>(object);
        if (child && !child->isWindow() && !IsDecoration(child))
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
    const QList<QWidget*> children = shownChildren();
    if (index < 0 || index >= children.size())
        return nullptr;
    return QAccessible::queryAccessibleInterface(children.at(index));
}

int ContainerAccessible::indexOfChild(const QAccessibleInterface* child) const
{
    if (!child)
        return -1;
    return int(shownChildren().indexOf(qobject_cast<QWidget*>(child->object())));
}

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

LinkAccessible::LinkAccessible(QWidget* widget) : QAccessibleWidget(widget, QAccessible::Link) {}

QString LinkAccessible::text(QAccessible::Text t) const
{
    if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
        return static_cast<const QLabel*>(widget())->text();
    // A hint that repeats the caption (the donation account line) would be
    // read twice.
    if (t == QAccessible::Description) {
        const QString description = QAccessibleWidget::text(t);
        const QString plain = Qt::mightBeRichText(description)
                                  ? QTextDocumentFragment::fromHtml(description).toPlainText()
                                  : description;
        return plain == text(QAccessible::Name) ? QString() : description;
    }
    return QAccessibleWidget::text(t);
}

bool LinkAccessible::opens() const
{
    return !static_cast<const LinkLabel*>(widget())->target().isEmpty();
}

QAccessible::Role LinkAccessible::role() const
{
    return opens() ? QAccessible::Link : QAccessible::StaticText;
}

QAccessible::State LinkAccessible::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    state.linked = opens();
    return state;
}

QStringList LinkAccessible::actionNames() const
{
    if (!opens())
        return QAccessibleWidget::actionNames();
    return QStringList{pressAction()} + QAccessibleWidget::actionNames();
}

void LinkAccessible::doAction(const QString& action)
{
    if (action == pressAction()) {
        if (widget()->isEnabled())
            static_cast<LinkLabel*>(widget())->activate();
        return;
    }
    QAccessibleWidget::doAction(action);
}

QStringList LinkAccessible::keyBindingsForAction(const QString& action) const
{
    if (action == pressAction())
        return {};
    return QAccessibleWidget::keyBindingsForAction(action);
}

} // namespace mensor
