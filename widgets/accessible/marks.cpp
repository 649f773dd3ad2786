#include "widgets/accessible/marks.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QWidget>

namespace mensor {

namespace {

constexpr char kDecoration[] = "mensorDecoration";
constexpr char kContainerRole[] = "mensorContainerRole";
constexpr char kValueText[] = "mensorValueText";
constexpr char kNotification[] = "mensorNotification";
constexpr char kOwnField[] = "mensorOwnField";

// A description made before the mark was set is dropped, so the next
// question gets the marked one. Qt makes one for every widget that reports
// a change while the window is built, listened to or not.
void Redescribe(QWidget* widget)
{
    if (QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(face));
}

} // namespace

void HideFromAssistiveTechnology(QWidget* widget)
{
    widget->setProperty(kDecoration, true);
    Redescribe(widget);
    // With a name of its own, a label's changing text is not reported: the
    // name is never read, but Qt tells of each new text of a nameless label.
    if (widget->accessibleName().isEmpty())
        widget->setAccessibleName(QStringLiteral("ornament"));
}

void SetContainerRole(QWidget* widget, QAccessible::Role role)
{
    widget->setProperty(kContainerRole, int(role));
    Redescribe(widget);
}

void MarkRequired(QWidget* widget, const QString& description)
{
    //: Spoken description of a field that must be filled in; %1 says what goes in it.
    widget->setAccessibleDescription(
        QCoreApplication::translate("mensor::Accessibility", "Required. %1").arg(description));
}

void SetValueText(QWidget* widget, const QString& text)
{
    const bool first = !HasValueText(widget);
    widget->setProperty(kValueText, text);
    if (first)
        Redescribe(widget);
    // Spoken after the number where the platform has no value text.
    widget->setAccessibleDescription(text);
}

void MarkAsNotification(QWidget* widget)
{
    widget->setProperty(kNotification, true);
    Redescribe(widget);
}

void MarkOwnField(QLineEdit* field)
{
    if (IsOwnField(field))
        return;
    field->setProperty(kOwnField, true);
    Redescribe(field);
}

bool IsDecoration(const QWidget* widget)
{
    return widget->property(kDecoration).toBool();
}

std::optional<QAccessible::Role> ContainerRole(const QWidget* widget)
{
    const QVariant role = widget->property(kContainerRole);
    if (!role.isValid())
        return std::nullopt;
    return QAccessible::Role(role.toInt());
}

bool IsNotification(const QWidget* widget)
{
    return widget->property(kNotification).toBool();
}

bool HasValueText(const QWidget* widget)
{
    return widget->property(kValueText).isValid();
}

QString ValueText(const QWidget* widget)
{
    return widget->property(kValueText).toString();
}

bool IsOwnField(const QWidget* widget)
{
    return widget->property(kOwnField).toBool();
}

} // namespace mensor
