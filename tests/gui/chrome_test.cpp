// The frame's work on the borderless converter: stay on top, roll-up and the
// repaints after a move.
#include "converter/chrome/title_bar_chrome.h"
#include "tests/gui/converter_fixture.h"

#include <QHash>
#include <QProperty>
#include <QWindow>

using namespace mensor;
using namespace mensor::testing_support;

namespace {

// Counts the events of one type that the watched widgets receive.
class EventCounter : public QObject
{
public:
    explicit EventCounter(QEvent::Type type) : m_type(type) {}
    // Qt removes an event filter by itself when the filter object is destroyed, so a counter on a
    // test's stack may go before the widgets it watches.
    void watch(QWidget* widget) { widget->installEventFilter(this); }
    // `value` yields 0 for a widget without an entry, so a count can be read before the first
    // event.
    int count(const QObject* widget) const { return m_counts.value(widget); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == m_type)
            ++m_counts[watched];
        // Returning false lets the event go on to the widget; true would swallow the very paint or
        // hide being counted.
        return false;
    }

private:
    QEvent::Type m_type;
    QHash<const QObject*, int> m_counts;
};

// Counts the changes of a timer's running state: a start from rest makes
// one, a restart of a running timer two, as it stops first.
class RunningChanges
{
public:
    // `addNotifier`, unlike `subscribe`, does not call the function at once, so the count begins
    // at 0 even for a running timer. The function captures `this`, so the object has to stay where
    // it was built.
    explicit RunningChanges(QTimer* timer)
        : m_notifier(timer->bindableActive().addNotifier([this] { ++m_count; }))
    {}
    int count() const { return m_count; }

private:
    int m_count = 0;
    // Declared after the count it writes to, so it is built later and destroyed first. Its
    // destruction ends the observation.
    QPropertyNotifier m_notifier;
};

class ChromeTest : public ConverterTest
{
protected:
    TitleBarChrome* chrome() const
    {
        // Looked up on each call, so the result belongs to the window that `open` built last.
        auto* chrome = converter->findChild<TitleBarChrome*>();
        EXPECT_NE(chrome, nullptr);
        return chrome;
    }
    bool onTopFlag() const
    {
        // The widget and its native window each hold flags of their own; a toggle that reached
        // just one of them reads as false here.
        return converter->windowFlags().testFlag(Qt::WindowStaysOnTopHint) &&
               converter->windowHandle()->flags().testFlag(Qt::WindowStaysOnTopHint);
    }
    QString caption(const char* name) const { return find<QAbstractButton>(name)->text(); }

    // Moves the window by `offset` and waits until it has been seen there.
    void moveWindowBy(QPoint offset)
    {
        const QPoint target = converter->pos() + offset;
        converter->move(target);
        // The move event may arrive some time after `move` returns. The wait runs the event loop
        // until the chrome has recorded the target, or fails after 2 seconds.
        ASSERT_TRUE(QTest::qWaitFor([&] { return chrome()->lastPosition() == target; }, 2000));
    }
};

} // namespace

// `QWidget::setWindowFlags` hides a visible window, so a toggle done that way would leave a Hide
// event behind even if the window were shown again at once. The counter catches that, where the
// visibility check at the end would not.
TEST_F(ChromeTest, StayOnTopTogglesWithoutHidingAndNamesTheNextAction)
{
    const Qt::WindowFlags normalFlags = converter->windowFlags();
    EventCounter hides(QEvent::Hide);
    hides.watch(converter.get());
    ASSERT_EQ(caption("ButtonTop"), "Stay on Top");
    ASSERT_FALSE(chrome()->onTop());

    click("ButtonTop");
    EXPECT_EQ(caption("ButtonTop"), "Normal Window");
    EXPECT_TRUE(chrome()->onTop());
    EXPECT_TRUE(onTopFlag()) << "the widget and its window agree";

    click("ButtonTop");
    EXPECT_EQ(caption("ButtonTop"), "Stay on Top");
    EXPECT_FALSE(chrome()->onTop());
    EXPECT_FALSE(converter->windowHandle()->flags().testFlag(Qt::WindowStaysOnTopHint));
    // Comparing the whole set, not just the one hint, shows that switching on and off again is a
    // full round trip.
    EXPECT_EQ(converter->windowFlags(), normalFlags) << "no other flag changed";

    EXPECT_TRUE(converter->isVisible());
    EXPECT_EQ(hides.count(converter.get()), 0) << "the window never went away";
}

TEST_F(ChromeTest, StayOnTopButtonSitsInTheBottomRowAndIsATabStop)
{
    const QWidget* top = find<QWidget>("ButtonTop");
    EXPECT_EQ(top->parentWidget(), converter.get());
    EXPECT_EQ(top->geometry(), QRect(16, 608, 89, 27));
    EXPECT_EQ(top->toolTip(), "Keeps the program always on top, above other programs");
    EXPECT_EQ(top->focusPolicy(), Qt::StrongFocus);
    const QWidget* roll = find<QWidget>("ButtonRoll");
    // Mapped to the window because `geometry` is relative to the button's parent, which need not
    // be the window itself.
    EXPECT_EQ(roll->mapTo(converter.get(), QPoint()), QPoint(356, 0));
    EXPECT_EQ(roll->size(), QSize(17, 15));
    EXPECT_EQ(caption("ButtonRoll"), "^");
    EXPECT_EQ(roll->toolTip(), "Folds this program");
}

TEST_F(ChromeTest, MovingTheWindowRepaintsTheGlassButtonsAtOnceAndStartsTheTimers)
{
    const struct
    {
        const char* name;
        bool onTop;
    } rows[] = {{"normal window", false}, {"stay on top", true}};
    QTimer* timer = find<QTimer>("Timer");
    QTimer* glass = find<QTimer>("TimerGlass");
    EventCounter paints(QEvent::Paint);
    for (const char* name : {"ButtonTop", "ButtonExit", "GlowLabel1"})
        paints.watch(find<QWidget>(name));

    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // The click toggles, so it is made just when the state differs: not for the first row,
        // once for the second, which goes on with the same window.
        if (chrome()->onTop() != row.onTop)
            click("ButtonTop");
        // Both steps stop their timers, which gives each row the same resting start; otherwise a
        // timer still running from the start or the previous row would pass for one started by the
        // move.
        chrome()->repaintGlow();
        chrome()->repaintGlass();
        ASSERT_FALSE(timer->isActive());
        // Showing the window and the steps above have caused paints already, so the checks compare
        // with these counts and not with 0.
        const int buttonPaints = paints.count(find<QWidget>("ButtonTop"));
        const int exitPaints = paints.count(find<QWidget>("ButtonExit"));
        const int glowPaints = paints.count(find<QWidget>("GlowLabel1"));

        moveWindowBy({24, 12});
        EXPECT_TRUE(timer->isActive());
        EXPECT_EQ(glass->isActive(), row.onTop) << "the glass waits only on top";
        EXPECT_GT(paints.count(find<QWidget>("ButtonTop")), buttonPaints);
        EXPECT_GT(paints.count(find<QWidget>("ButtonExit")), exitPaints);
        EXPECT_EQ(paints.count(find<QWidget>("GlowLabel1")), glowPaints) << "the glow waits";
    }
}

TEST_F(ChromeTest, ASecondMoveLeavesTheRunningTimersAlone)
{
    click("ButtonTop");
    // Brings the timer that runs from the start to rest. The observers are created after this, so
    // the stop is not counted.
    chrome()->repaintGlow();
    ASSERT_FALSE(find<QTimer>("TimerGlass")->isActive());
    const QPoint start = chrome()->lastPosition();
    const RunningChanges timer(find<QTimer>("Timer"));
    const RunningChanges glass(find<QTimer>("TimerGlass"));

    // Calls the handler directly: the real window stays put, and the position passed in is what
    // gets recorded.
    chrome()->moved(start + QPoint(5, 0));
    EXPECT_EQ(timer.count(), 1) << "started from rest";
    EXPECT_EQ(glass.count(), 1);
    chrome()->moved(start + QPoint(9, 2));
    EXPECT_EQ(chrome()->lastPosition(), start + QPoint(9, 2));
    EXPECT_TRUE(find<QTimer>("Timer")->isActive());
    // A restart would have added two changes and made this 3, so 1 shows that the second move did
    // not push the timeout back.
    EXPECT_EQ(timer.count(), 1) << "counting on from the first move";
    EXPECT_EQ(glass.count(), 1);

    chrome()->repaintGlow();
    // Repeats the position recorded last, with the timer just stopped; the timer stays at rest
    // because nothing has changed.
    chrome()->moved(start + QPoint(9, 2));
    EXPECT_FALSE(find<QTimer>("Timer")->isActive()) << "the same place is no move";
}

TEST_F(ChromeTest, TimerStepsRepaintTheirDecorationsOnceAndStop)
{
    const struct
    {
        const char* name;
        const char* timer;
        void (TitleBarChrome::*step)();
        std::vector<const char*> repainted;
    } rows[] = {
        {"glow labels",
         "Timer",
         &TitleBarChrome::repaintGlow,
         {"GlowLabel1", "GlowLabel2", "GlowLabel3"}},
        {"glass layers", "TimerGlass", &TitleBarChrome::repaintGlass, {"Glassy", "GlassyExit"}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EventCounter paints(QEvent::Paint);
        for (const char* name : row.repainted)
            paints.watch(find<QWidget>(name));
        QTimer* timer = find<QTimer>(row.timer);
        EXPECT_EQ(timer->interval(), 500);
        // Started by hand so that the step has a running timer to stop, whatever state the row
        // found it in.
        timer->start();
        (chrome()->*row.step)();
        // The test does not return to the event loop between the step and these checks, so the
        // paints counted below must happen during the call; an update merely queued would not
        // count.
        EXPECT_FALSE(timer->isActive());
        for (const char* name : row.repainted)
            EXPECT_GE(paints.count(find<QWidget>(name)), 1) << name;
    }
}

TEST_F(ChromeTest, TheStartRunsTheGlowRepaintOnceOnItsOwn)
{
    QTimer* timer = find<QTimer>("Timer");
    EXPECT_FALSE(find<QTimer>("TimerGlass")->isActive()) << "the glass timer rests at start";
    ASSERT_TRUE(timer->isActive()) << "running from the start";
    // The interval is 500 ms, so 3 seconds leaves a slow machine ample room for one timeout.
    EXPECT_TRUE(QTest::qWaitFor([timer] { return !timer->isActive(); }, 3000));
}

// Rolling up works through the window's mask: the geometry stays, and what lies outside the strip
// is neither shown nor clickable.
TEST_F(ChromeTest, RollUpLeavesTheTitleBarStripAndItsButtonUnrolls)
{
    const QRect place = converter->geometry();
    const QRect strip(0, 0, 405, 17);
    click("ButtonRoll");
    EXPECT_TRUE(chrome()->rolled());
    EXPECT_EQ(converter->mask().boundingRect(), strip);
    EXPECT_EQ(converter->windowHandle()->mask(), QRegion(strip))
        << "only the strip takes the pointer";
    EXPECT_EQ(converter->geometry(), place) << "the window keeps its size and place";
    const QWidget* roll = find<QWidget>("ButtonRoll");
    // The button covers x 356 to 372 and y 0 to 14, inside the 405 by 17 strip, so its centre
    // (364, 7) can still be clicked.
    const QRect rollArea(roll->mapTo(converter.get(), QPoint()), roll->size());
    ASSERT_TRUE(strip.contains(rollArea));

    // Through the window, as the pointer would reach the button in the strip.
    QTest::mouseClick(converter->windowHandle(), Qt::LeftButton, {}, rollArea.center());
    EXPECT_FALSE(chrome()->rolled());
    // An empty region means no mask at all, so the whole window is back.
    EXPECT_TRUE(converter->mask().isEmpty());
    EXPECT_EQ(converter->geometry(), place);
}
