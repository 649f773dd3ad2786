#include "widgets/accessible/link_accessible.h"

#include "widgets/link_label.h"

#include <QTextDocumentFragment>

namespace mensor {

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
