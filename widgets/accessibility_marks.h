#pragma once

#include <QString>

class QWidget;

namespace mensor {

// The marks set through accessibility.h, as the descriptions read them.
bool IsDecoration(const QWidget* widget);
QString ValueText(const QWidget* widget);

} // namespace mensor
