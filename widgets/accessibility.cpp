#include "widgets/accessibility.h"

#include "widgets/accessibility_marks.h"
#include "widgets/accessible_kinds.h"
#include "widgets/accessible_line_edit.h"
#include "widgets/glow_label.h"
#include "widgets/link_label.h"

#include <QAbstractSlider>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPointer>

namespace mensor {

namespace {

constexpr char kDecoration[] = "mensorDecoration";
constexpr char kContainerRole[] = "mensorContainerRole";
constexpr char kValueText[] = "mensorValueText";
constexpr char kNotification[] = "mensorNotification";

QAccessibleInterface* Describe(const QString& className, QObject* object)
{
    auto* widget = qobject_cast<QWidget*>(object);
    // Asked once per class of the object's ancestry: answer at the first.
    if (!widget || className != QLatin1String(object->metaObject()->className()))
        return nullptr;
    if (IsDecoration(widget))
        return new DecorationAccessible(widget);
    if (const QVariant role = widget->property(kContainerRole); role.isValid())
        return new ContainerAccessible(widget, QAccessible::Role(role.toInt()));
    if (widget->property(kNotification).toBool())
        return new DisplayAccessible(widget, QAccessible::Notification);
    if (widget->property(kValueText).isValid() && qobject_cast<QAbstractSlider*>(widget))
        return new WordedValueAccessible(widget);
    if (qobject_cast<LinkLabel*>(widget))
        return new LinkAccessible(widget);
    if (qobject_cast<GlowLabel*>(widget))
        return new DisplayAccessible(widget, QAccessible::StaticText);
    if (auto* edit = qobject_cast<QLineEdit*>(widget))
        return new LineEditAccessible(edit);
    return nullptr;
}

// A description made before the mark was set is dropped, so the next
// question gets the marked one. Qt makes one for every widget that reports
// a change while the window is built, listened to or not.
void Redescribe(QWidget* widget)
{
    if (QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(face));
}

} // namespace

void InstallAccessibleKinds()
{
    static const bool installed = [] {
        QAccessible::installFactory(&Describe);
        return true;
    }();
    Q_UNUSED(installed);
}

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
    const bool first = !widget->property(kValueText).isValid();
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
        if ((reason != Qt::TabFocusReason && reason != Qt::BacktabFocusReason &&
             reason != Qt::ShortcutFocusReason) ||
            field->hasSelectedText())
            return false;
        QFocusEvent plain(QEvent::FocusIn, Qt::OtherFocusReason);
        m_entering = true;
        QCoreApplication::sendEvent(field, &plain);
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
        // A window's own focus change leaves the selection alone.
        QFocusEvent keeping(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
        m_entering = true;
        QCoreApplication::sendEvent(field, &keeping);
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

bool IsDecoration(const QWidget* widget)
{
    return widget->property(kDecoration).toBool();
}

QString ValueText(const QWidget* widget)
{
    return widget->property(kValueText).toString();
}

} // namespace mensor
