#include "widgets/accessible/select_after_focus.h"

#include "widgets/accessible/qt_line_edit_focus.h"

#include <QAccessible>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPointer>

namespace mensor {

namespace {

// Lets a field's focus be told before the field selects its text. A
// field entered with Tab selects all of it in its focus-in handler, which
// Qt reports before the focus itself; a screen reader that hears of the
// caret first takes the field as already focused and says nothing when the
// focus comes. With a listener, the field is entered without the selection,
// and selects it once the focus has been told. Likewise a field left with
// Tab keeps its selection, unseen while it has no focus: dropped, it would be
// read out as "text unselected" at every Tab, even once the next control has
// the focus.
class SelectAfterFocus : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (m_entering || !QAccessible::isActive())
            return false;
        if (event->type() == QEvent::FocusOut)
            return leave(static_cast<QLineEdit*>(watched), static_cast<QFocusEvent*>(event));
        if (event->type() != QEvent::FocusIn)
            return false;
        showSelectionAgain(static_cast<QLineEdit*>(watched));
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        auto* field = static_cast<QLineEdit*>(watched);
        if (!SelectsTextOnEntry(reason) || field->hasSelectedText())
            return false;
        m_entering = true;
        EnterWithoutSelecting(*field);
        m_entering = false;
        QPointer<QLineEdit> guard(field);
        QMetaObject::invokeMethod(
            field,
            [guard] {
                if (guard && guard->hasFocus() && !guard->hasSelectedText())
                    guard->selectAll();
            },
            Qt::QueuedConnection);
        return true;
    }

private:
    bool leave(QLineEdit* field, const QFocusEvent* event)
    {
        const Qt::FocusReason reason = event->reason();
        if ((reason != Qt::TabFocusReason && reason != Qt::BacktabFocusReason &&
             reason != Qt::ShortcutFocusReason && reason != Qt::MouseFocusReason) ||
            !field->hasSelectedText())
            return false;
        m_entering = true;
        LeaveKeepingSelection(*field);
        m_entering = false;
        // Kept, but not shown: the field's selection colours are its text's
        // until it has the focus again.
        if (!field->property(kShownSelection).isValid()) {
            QPalette palette = field->palette();
            field->setProperty(kShownSelection, QVariant::fromValue(palette));
            for (const auto group : {QPalette::Active, QPalette::Inactive}) {
                palette.setColor(group, QPalette::Highlight, palette.color(group, QPalette::Base));
                palette.setColor(group, QPalette::HighlightedText,
                                 palette.color(group, QPalette::Text));
            }
            field->setPalette(palette);
        }
        return true;
    }

    static void showSelectionAgain(QLineEdit* field)
    {
        const QVariant shown = field->property(kShownSelection);
        if (!shown.isValid())
            return;
        field->setProperty(kShownSelection, QVariant());
        field->setPalette(shown.value<QPalette>());
    }

    static constexpr char kShownSelection[] = "mensorShownSelection";

    bool m_entering = false;
};

} // namespace

void SelectFieldsAfterTheirFocus(QWidget* window)
{
    auto* filter = new SelectAfterFocus(window);
    for (QLineEdit* field : window->findChildren<QLineEdit*>())
        field->installEventFilter(filter);
}

} // namespace mensor
