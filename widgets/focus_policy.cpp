#include "widgets/focus_policy.h"

#include <QVariant>
#include <QWidget>

namespace mensor {

namespace {

constexpr char kWithheldPolicy[] = "mensorWithheldFocusPolicy";

} // namespace

void WithholdFocus(QWidget* control)
{
    if (FocusWithheld(control))
        return;
    control->setProperty(kWithheldPolicy, static_cast<int>(control->focusPolicy()));
    control->setFocusPolicy(Qt::NoFocus);
}

void RestoreFocus(QWidget* control)
{
    if (!FocusWithheld(control))
        return;
    const auto policy = static_cast<Qt::FocusPolicy>(control->property(kWithheldPolicy).toInt());
    control->setProperty(kWithheldPolicy, QVariant());
    control->setFocusPolicy(policy);
}

bool FocusWithheld(const QWidget* control)
{
    return control->property(kWithheldPolicy).isValid();
}

void SetTabStopPolicy(QWidget* control, Qt::FocusPolicy policy)
{
    if (FocusWithheld(control))
        control->setProperty(kWithheldPolicy, static_cast<int>(policy));
    else
        control->setFocusPolicy(policy);
}

} // namespace mensor
