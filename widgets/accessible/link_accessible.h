#pragma once

#include <QAccessibleWidget>

namespace mensor {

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
