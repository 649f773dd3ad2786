#pragma once

#include <QAccessibleWidget>

namespace mensor {

// An ornament: no role, no name, never showing.
class DecorationAccessible : public QAccessibleWidget
{
public:
    explicit DecorationAccessible(QWidget* widget);

    QAccessible::State state() const override;
    QString text(QAccessible::Text t) const override;
};

} // namespace mensor
