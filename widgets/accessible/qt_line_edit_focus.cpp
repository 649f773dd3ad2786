#include "widgets/accessible/qt_line_edit_focus.h"

#include <QCoreApplication>
#include <QFocusEvent>
#include <QLineEdit>

namespace mensor {

bool SelectsTextOnEntry(Qt::FocusReason reason)
{
    return reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason ||
           reason == Qt::ShortcutFocusReason;
}

void EnterWithoutSelecting(QLineEdit& field)
{
    QFocusEvent plain(QEvent::FocusIn, Qt::OtherFocusReason);
    QCoreApplication::sendEvent(&field, &plain);
}

void LeaveKeepingSelection(QLineEdit& field)
{
    QFocusEvent keeping(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
    QCoreApplication::sendEvent(&field, &keeping);
}

} // namespace mensor
