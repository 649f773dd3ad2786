#pragma once

#include <QAccessible>
#include <QString>

class QWidget;

namespace mensor {

// What assistive technology is told about our skinned windows beyond what
// Qt's own widget descriptions say. Each setting is a mark on the widget,
// read when a screen reader asks.

// Lets the marks below take effect; any number of calls installs it once.
void InstallAccessibleKinds();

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

// The fields of `window`, entered with Tab while a screen reader listens,
// select their text only once their focus has been told.
void SelectFieldsAfterTheirFocus(QWidget* window);

// A label whose text is spoken whenever it appears (shown): a notification.
void MarkAsNotification(QWidget* widget);

} // namespace mensor
