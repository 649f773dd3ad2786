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
    QList<QWidget*> shownChildren() const;
};

// An ornament: no role, no name, never showing.
class DecorationAccessible : public QAccessibleWidget
{
public:
    explicit DecorationAccessible(QWidget* widget);

    QAccessible::State state() const override;
    QString text(QAccessible::Text t) const override;
};

// A widget that shows a text of its own (a heading, a notification): the
// text is its name.
class DisplayAccessible : public QAccessibleWidget
{
public:
    DisplayAccessible(QWidget* widget, QAccessible::Role role);

    QString text(QAccessible::Text t) const override;
};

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

// A link label: role link, opened by its press action.
class LinkAccessible : public QAccessibleWidget
{
public:
    explicit LinkAccessible(QWidget* widget);

    QString text(QAccessible::Text t) const override;
    // A label whose target does not open is plain text to assistive
    // technology too.
    QAccessible::Role role() const override;
    QAccessible::State state() const override;

    QStringList actionNames() const override;
    void doAction(const QString& action) override;
    QStringList keyBindingsForAction(const QString& action) const override;

private:
    bool opens() const;
};

} // namespace mensor
