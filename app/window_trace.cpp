#include "app/window_trace.h"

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
            // Message boxes and other unnamed windows go by their class.
            const QString name = watched->objectName().isEmpty()
                                     ? QString::fromLatin1(watched->metaObject()->className())
                                     : watched->objectName();
            std::printf("shown %s\n", qPrintable(name));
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
