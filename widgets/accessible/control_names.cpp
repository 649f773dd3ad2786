#include "widgets/accessible/control_names.h"

#include "widgets/accessible/marks.h"
#include "widgets/accessible/select_after_focus.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextDocumentFragment>

namespace mensor {

namespace {

bool IsControl(const QWidget* widget)
{
    return (widget->focusPolicy() & Qt::TabFocus) || qobject_cast<const QAbstractButton*>(widget) ||
           qobject_cast<const QLineEdit*>(widget) || qobject_cast<const QPlainTextEdit*>(widget) ||
           qobject_cast<const QAbstractItemView*>(widget) ||
           qobject_cast<const QAbstractSlider*>(widget);
}

// Buttons and labels read out their caption; edits, lists and bars have none.
bool HasCaption(const QWidget* widget)
{
    if (const auto* button = qobject_cast<const QAbstractButton*>(widget))
        return !QString(button->text()).remove(u'&').trimmed().isEmpty();
    if (const auto* label = qobject_cast<const QLabel*>(widget))
        return !label->text().trimmed().isEmpty();
    return false;
}

} // namespace

void NameControlsForScreenReaders(QWidget* window)
{
    SelectFieldsAfterTheirFocus(window);
    for (QLineEdit* field : window->findChildren<QLineEdit*>())
        MarkOwnField(field);
    // Decided by kind, without asking the accessibility layer: that would load
    // its plugins at every start, also for the many users who never need it.
    for (QWidget* widget : window->findChildren<QWidget*>()) {
        if (!IsControl(widget) || !widget->accessibleName().isEmpty() || HasCaption(widget))
            continue;
        const QString hint = QTextDocumentFragment::fromHtml(widget->toolTip()).toPlainText();
        if (!hint.isEmpty())
            widget->setAccessibleName(hint);
    }
}

} // namespace mensor
