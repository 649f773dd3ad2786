#include "widgets/accessible/factory.h"

#include "widgets/accessible/container_accessible.h"
#include "widgets/accessible/decoration_accessible.h"
#include "widgets/accessible/display_accessible.h"
#include "widgets/accessible/line_edit_accessible.h"
#include "widgets/accessible/link_accessible.h"
#include "widgets/accessible/marks.h"
#include "widgets/accessible/worded_value_accessible.h"
#include "widgets/glow_label.h"
#include "widgets/link_label.h"

#include <QAbstractSlider>
#include <QAccessible>
#include <QLineEdit>

namespace mensor {

namespace {

QAccessibleInterface* Describe(const QString& className, QObject* object)
{
    auto* widget = qobject_cast<QWidget*>(object);
    // Asked once per class of the object's ancestry: answer at the first.
    if (!widget || className != QLatin1String(object->metaObject()->className()))
        return nullptr;
    if (IsDecoration(widget))
        return new DecorationAccessible(widget);
    if (const std::optional<QAccessible::Role> role = ContainerRole(widget))
        return new ContainerAccessible(widget, *role);
    if (IsNotification(widget))
        return new DisplayAccessible(widget, QAccessible::Notification);
    if (HasValueText(widget) && qobject_cast<QAbstractSlider*>(widget))
        return new WordedValueAccessible(widget);
    if (qobject_cast<LinkLabel*>(widget))
        return new LinkAccessible(widget);
    if (qobject_cast<GlowLabel*>(widget))
        return new DisplayAccessible(widget, QAccessible::StaticText);
    // Only our own fields: Qt's dialogs keep Qt's description of theirs.
    if (auto* edit = qobject_cast<QLineEdit*>(widget); edit && IsOwnField(edit))
        return new LineEditAccessible(edit);
    return nullptr;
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

} // namespace mensor
