// What the idle converter repaints: a tick moves the activity bars and repaints
// only the columns they moved by, not the bars, their groups or the glass; the
// caret of the value field rests once nobody works with the window.
#include "tests/gui/converter_fixture.h"
#include "widgets/activity_bar.h"

#include <QApplication>
#include <QPaintEvent>
#include <QScopeGuard>
#include <QWindow>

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

TEST_F(ConverterTest, ATickRepaintsOnlyTheMovedSliversOfTheActivityBars)
{
    find<QTimer>("Timer")->stop(); // its one repaint of the heading is not a tick's
    QApplication::processEvents(); // the first frame is done
    PaintRecorder recorder(converter.get());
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

// The caret blinks, then rests shown once the window has been left alone,
// the focus staying in the field; a key makes it blink again.
TEST_F(ConverterTest, TheCaretOfAWindowLeftAloneRestsUntilAKey)
{
    find<QTimer>("Timer")->stop();
    converter->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(converter.get()));
    QLineEdit* field = find<QLineEdit>("EditFrom");
    ASSERT_TRUE(field->hasFocus());
    const int flashTime = QApplication::cursorFlashTime();
    ASSERT_GT(flashTime, 0) << "the platform blinks carets";
    auto* rest = qApp->findChild<QTimer*>(QStringLiteral("TimerCaretRest"));
    ASSERT_NE(rest, nullptr);
    const auto restoreRest = qScopeGuard([rest, after = rest->interval()] { rest->start(after); });
    rest->start(300); // instead of seconds
    PaintRecorder recorder(converter.get());
    const auto caretPainted = [&] {
        return recorder.painted.contains(field);
    };

    EXPECT_TRUE(QTest::qWaitFor(caretPainted, 2 * flashTime)) << "blinks at first";
    ASSERT_TRUE(QTest::qWaitFor([] { return QApplication::cursorFlashTime() == 0; }, 5000));
    QApplication::processEvents();
    recorder.painted.clear();
    QTest::qWait(flashTime + 200);
    EXPECT_FALSE(caretPainted()) << "rests";
    EXPECT_TRUE(field->hasFocus());

    QTest::keyClick(converter->windowHandle(), Qt::Key_End);
    EXPECT_EQ(QApplication::cursorFlashTime(), flashTime);
    QApplication::processEvents(); // the repaint for the key itself
    recorder.painted.clear();
    EXPECT_TRUE(QTest::qWaitFor(caretPainted, 2 * flashTime)) << "blinks again after a key";
}

} // namespace
