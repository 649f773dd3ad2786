// What the idle converter repaints: a tick moves the activity bars and repaints
// only the columns they moved by, not the bars, their groups or the glass.
#include "tests/gui/converter_fixture.h"
#include "widgets/activity_bar.h"

#include <QApplication>
#include <QPaintEvent>

using namespace mensor;
using namespace mensor::testing_support;

namespace {

// Collects the repainted rectangles of every widget of a window.
class PaintRecorder : public QObject
{
public:
    explicit PaintRecorder(QWidget* window)
    {
        window->installEventFilter(this);
        for (QWidget* widget : window->findChildren<QWidget*>())
            widget->installEventFilter(this);
    }
    QHash<QObject*, QRect> painted;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            painted[watched] |= static_cast<QPaintEvent*>(event)->rect();
        return false;
    }
};

TEST_F(AlphaTest, ATickRepaintsOnlyTheMovedSliversOfTheActivityBars)
{
    find<QTimer>("Timer")->stop(); // its one repaint of the heading is not a tick's
    QApplication::processEvents(); // the first frame is done
    PaintRecorder recorder(alpha.get());
    tick();
    QApplication::processEvents();
    for (const char* name : {"XProgress1", "XProgress2"}) {
        SCOPED_TRACE(name);
        const QRect sliver = recorder.painted.take(find<ActivityBar>(name));
        EXPECT_FALSE(sliver.isEmpty()) << "the bar moved";
        EXPECT_LE(sliver.width(), 3);
    }
    for (auto it = recorder.painted.cbegin(); it != recorder.painted.cend(); ++it)
        ADD_FAILURE() << "also repainted " << it.key()->objectName().toStdString();
}

} // namespace
