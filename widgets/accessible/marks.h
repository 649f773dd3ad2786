#pragma once

#include <QAccessible>
#include <QString>
#include <optional>

class QLineEdit;
class QWidget;

namespace mensor {

// What assistive technology is told about our skinned windows beyond what
// Qt's own widget descriptions say. Each setting is a mark on the widget,
// read by the factory (factory.h) when a screen reader asks.

// Drawn ornament (gradients, glass, halos, activity bars): left out of the
// tree a screen reader walks.
void HideFromAssistiveTechnology(QWidget* widget);

// A frame or panel that only holds controls: a pane, grouping, window or
// dialog instead of the "frame" Qt reports for a QFrame.
void SetContainerRole(QWidget* widget, QAccessible::Role role);

// A field the form cannot be sent without. Qt has no state for it, so it is
// said at the start of the description.
void MarkRequired(QWidget* widget, const QString& description);

// The value of a bar as words ("up to 10 decimals") instead of its number.
void SetValueText(QWidget* widget, const QString& text);

// A label whose text is spoken whenever it appears (shown): a notification.
void MarkAsNotification(QWidget* widget);

// A field of our own windows, read as one text run (line_edit_accessible.h).
// Fields of Qt's dialogs (colour dialog, input dialog) keep Qt's description.
void MarkOwnField(QLineEdit* field);

// The marks as the factory reads them.
bool IsDecoration(const QWidget* widget);
// The role set by SetContainerRole, or none.
std::optional<QAccessible::Role> ContainerRole(const QWidget* widget);
bool IsNotification(const QWidget* widget);
bool HasValueText(const QWidget* widget);
QString ValueText(const QWidget* widget);
bool IsOwnField(const QWidget* widget);

} // namespace mensor
