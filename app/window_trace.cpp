#include "window_trace.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>
#include <cstdio>

namespace mensor {

namespace {

class ShownWindowTracer : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show && watched->isWidgetType() &&
            static_cast<QWidget*>(watched)->isWindow()) {
            std::printf("shown %s\n", qPrintable(watched->objectName()));
            std::fflush(stdout);
        }
        return false;
    }
};

} // namespace

void TraceShownWindows()
{
    qApp->installEventFilter(new ShownWindowTracer(qApp));
}

} // namespace mensor
