// The frame's work on the borderless converter: dragging (also of the support
// and note windows), stay on top, roll-up, repaints after a move and the hints
// of the lists.
#include "converter/chrome/title_bar_chrome.h"
#include "converter/core/installation.h"
#include "side/note_window.h"
#include "side/support_window.h"
#include "tests/gui/converter_fixture.h"
#include "widgets/window_drag.h"

#include <QApplication>
#include <QGuiApplication>
#include <QHash>
#include <QHelpEvent>
#include <QListWidget>
#include <QProperty>
#include <QToolTip>
#include <QWindow>

using namespace mensor;
using namespace mensor::testing_support;

namespace {

// Counts the events of one type that the watched widgets receive.
class EventCounter : public QObject
{
public:
    explicit EventCounter(QEvent::Type type) : m_type(type) {}
    void watch(QWidget* widget) { widget->installEventFilter(this); }
    int count(const QObject* widget) const { return m_counts.value(widget); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == m_type)
            ++m_counts[watched];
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
    explicit RunningChanges(QTimer* timer)
        : m_notifier(timer->bindableActive().addNotifier([this] { ++m_count; }))
    {}
    int count() const { return m_count; }

private:
    int m_count = 0;
    QPropertyNotifier m_notifier;
};

// Takes the place of the window system's interactive move: counts the
// requests and answers that the window system took the move over.
struct MoveRequests
{
    // Shared with the dragger, which may outlive this record.
    std::shared_ptr<int> made = std::make_shared<int>(0);
    int count() const { return *made; }
    void attachTo(QWidget& window)
    {
        auto* dragger = window.findChild<WindowDragger*>();
        ASSERT_NE(dragger, nullptr) << window.objectName().toStdString();
        dragger->setMoveRequest([made = made](QWidget&) {
            ++*made;
            return true;
        });
    }
};

// Presses the left button at `at` in `area`, moves the pointer in two steps
// and lets go; `held` false moves the pointer without a button instead.
void DragAcross(QWidget* area, QPoint at, bool held)
{
    if (held)
        QTest::mousePress(area, Qt::LeftButton, {}, at);
    QTest::mouseMove(area, at + QPoint(6, 4));
    QTest::mouseMove(area, at + QPoint(12, 8));
    if (held)
        QTest::mouseRelease(area, Qt::LeftButton, {}, at + QPoint(12, 8));
}

class ChromeTest : public AlphaTest
{
protected:
    TitleBarChrome* chrome() const
    {
        auto* chrome = alpha->findChild<TitleBarChrome*>();
        EXPECT_NE(chrome, nullptr);
        return chrome;
    }
    bool onTopFlag() const
    {
        return alpha->windowFlags().testFlag(Qt::WindowStaysOnTopHint) &&
               alpha->windowHandle()->flags().testFlag(Qt::WindowStaysOnTopHint);
    }
    QString caption(const char* name) const { return find<QAbstractButton>(name)->text(); }

    // Moves the window by `offset` and waits until it has been seen there.
    void moveWindowBy(QPoint offset)
    {
        const QPoint target = alpha->pos() + offset;
        alpha->move(target);
        ASSERT_TRUE(QTest::qWaitFor([&] { return chrome()->lastPosition() == target; }, 2000));
    }

    // The list filled with the eight temperature scales: room below its items.
    QListWidget* showTemperatures(const char* list)
    {
        click("RadioButtonTemperature");
        return find<QListWidget>(list);
    }
};

} // namespace

TEST_F(ChromeTest, StayOnTopTogglesWithoutHidingAndNamesTheNextAction)
{
    const Qt::WindowFlags normalFlags = alpha->windowFlags();
    EventCounter hides(QEvent::Hide);
    hides.watch(alpha.get());
    ASSERT_EQ(caption("ButtonTop"), "Stay on Top");
    ASSERT_FALSE(chrome()->onTop());

    click("ButtonTop");
    EXPECT_EQ(caption("ButtonTop"), "Normal Window");
    EXPECT_TRUE(chrome()->onTop());
    EXPECT_TRUE(onTopFlag()) << "the widget and its window agree";

    click("ButtonTop");
    EXPECT_EQ(caption("ButtonTop"), "Stay on Top");
    EXPECT_FALSE(chrome()->onTop());
    EXPECT_FALSE(alpha->windowHandle()->flags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_EQ(alpha->windowFlags(), normalFlags) << "no other flag changed";

    EXPECT_TRUE(alpha->isVisible());
    EXPECT_EQ(hides.count(alpha.get()), 0) << "the window never went away";
}

TEST_F(ChromeTest, StayOnTopButtonSitsInTheBottomRowAndIsATabStop)
{
    const QWidget* top = find<QWidget>("ButtonTop");
    EXPECT_EQ(top->parentWidget(), alpha.get());
    EXPECT_EQ(top->geometry(), QRect(16, 608, 89, 27));
    EXPECT_EQ(top->toolTip(), "Keeps the program always on top, above other programs");
    EXPECT_EQ(top->focusPolicy(), Qt::StrongFocus);
    const QWidget* roll = find<QWidget>("ButtonRoll");
    EXPECT_EQ(roll->mapTo(alpha.get(), QPoint()), QPoint(356, 0));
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
        if (chrome()->onTop() != row.onTop)
            click("ButtonTop");
        chrome()->TimerTimer();
        chrome()->TimerGlassTimer();
        ASSERT_FALSE(timer->isActive());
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
    chrome()->TimerTimer();
    ASSERT_FALSE(find<QTimer>("TimerGlass")->isActive());
    const QPoint start = chrome()->lastPosition();
    const RunningChanges timer(find<QTimer>("Timer"));
    const RunningChanges glass(find<QTimer>("TimerGlass"));

    chrome()->moved(start + QPoint(5, 0));
    EXPECT_EQ(timer.count(), 1) << "started from rest";
    EXPECT_EQ(glass.count(), 1);
    chrome()->moved(start + QPoint(9, 2));
    EXPECT_EQ(chrome()->lastPosition(), start + QPoint(9, 2));
    EXPECT_TRUE(find<QTimer>("Timer")->isActive());
    EXPECT_EQ(timer.count(), 1) << "counting on from the first move";
    EXPECT_EQ(glass.count(), 1);

    chrome()->TimerTimer();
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
         &TitleBarChrome::TimerTimer,
         {"GlowLabel1", "GlowLabel2", "GlowLabel3"}},
        {"glass layers", "TimerGlass", &TitleBarChrome::TimerGlassTimer, {"Glassy", "GlassyExit"}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EventCounter paints(QEvent::Paint);
        for (const char* name : row.repainted)
            paints.watch(find<QWidget>(name));
        QTimer* timer = find<QTimer>(row.timer);
        EXPECT_EQ(timer->interval(), 500);
        timer->start();
        (chrome()->*row.step)();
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
    EXPECT_TRUE(QTest::qWaitFor([timer] { return !timer->isActive(); }, 3000));
}

TEST_F(ChromeTest, RollUpLeavesTheTitleBarStripAndItsButtonUnrolls)
{
    const QRect place = alpha->geometry();
    const QRect strip(0, 0, 405, 17);
    click("ButtonRoll");
    EXPECT_TRUE(chrome()->rolled());
    EXPECT_EQ(alpha->mask().boundingRect(), strip);
    EXPECT_EQ(alpha->windowHandle()->mask(), QRegion(strip)) << "only the strip takes the pointer";
    EXPECT_EQ(alpha->geometry(), place) << "the window keeps its size and place";
    const QWidget* roll = find<QWidget>("ButtonRoll");
    const QRect rollArea(roll->mapTo(alpha.get(), QPoint()), roll->size());
    ASSERT_TRUE(strip.contains(rollArea));

    // Through the window, as the pointer would reach the button in the strip.
    QTest::mouseClick(alpha->windowHandle(), Qt::LeftButton, {}, rollArea.center());
    EXPECT_FALSE(chrome()->rolled());
    EXPECT_TRUE(alpha->mask().isEmpty());
    EXPECT_EQ(alpha->geometry(), place);
}

TEST_F(ChromeTest, DragAreasAskForAMoveOnlyWithTheLeftButtonHeld)
{
    TBeta support(Installation{}, fake.links);
    TDelta note;
    const struct
    {
        const char* name;
        QWidget* window;
        const char* area;
    } rows[] = {
        {"title bar", alpha.get(), "PanelTitle"},
        {"title caption", alpha.get(), "LabelTitle"},
        {"title gradient", alpha.get(), "GradientTitle"},
        {"heading", alpha.get(), "GlowLabel2"},
        {"version", alpha.get(), "GlowLabel3"},
        {"From group", alpha.get(), "GroupBoxFrom"},
        {"To label", alpha.get(), "LabelTo"},
        {"exactness label", alpha.get(), "LabelExactness"},
        {"side strip", alpha.get(), "GradientToRight"},
        {"exit glass", alpha.get(), "PanelExit"},
        {"support picture", &support, "ImageSupport"},
        {"note panel", &note, "PanelNoteBlue"},
        {"note text", &note, "LabelNote"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        MoveRequests requests;
        requests.attachTo(*row.window);
        auto* area = row.window->findChild<QWidget*>(QLatin1String(row.area));
        ASSERT_NE(area, nullptr);
        const QPoint at(3, area->height() / 2);
        DragAcross(area, at, false);
        EXPECT_EQ(requests.count(), 0) << "no button, no move";
        DragAcross(area, at, true);
        EXPECT_EQ(requests.count(), 1) << "one request; the window system does the rest";
        DragAcross(area, at, true);
        EXPECT_EQ(requests.count(), 2) << "the next drag asks again";
    }
}

TEST_F(ChromeTest, MarkedAreasShowTheMoveArrowAndTheirControlsDoNot)
{
    for (const char* name : {"GradientTitle", "LabelTitle", "GroupBoxFrom", "GroupBoxTo",
                             "LabelFrom", "LabelExactness", "GradientFromLeft", "PanelExit"})
        EXPECT_EQ(find<QWidget>(name)->cursor().shape(), Qt::SizeAllCursor) << name;
    for (const char* name : {"PanelTitle", "GlowLabel1", "RadioButtonAreas", "ButtonResetFrom",
                             "ScrollBarExactness", "ListBoxTo", "ButtonExit"})
        EXPECT_EQ(find<QWidget>(name)->cursor().shape(), Qt::ArrowCursor) << name;
}

TEST_F(ChromeTest, APressOnTheBareSurfaceMovesWithTheMoveArrow)
{
    MoveRequests requests;
    requests.attachTo(*alpha);
    const QPoint bare(0, 300);
    ASSERT_EQ(alpha->childAt(bare), nullptr);

    QTest::mousePress(alpha.get(), Qt::LeftButton, {}, bare);
    EXPECT_EQ(requests.count(), 1);
    ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::SizeAllCursor);
    QTest::mouseRelease(alpha.get(), Qt::LeftButton, {}, bare);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr) << "the arrow goes with the button";

    // A press that a control passed on to the window is no press on the surface.
    const QPoint onGroup = find<QWidget>("GroupBoxFrom")->geometry().center();
    QTest::mousePress(alpha.get(), Qt::LeftButton, {}, onGroup);
    QTest::mouseRelease(alpha.get(), Qt::LeftButton, {}, onGroup);
    EXPECT_EQ(requests.count(), 1);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST_F(ChromeTest, WithoutAWindowSystemMoveTheWindowFollowsThePointer)
{
    // The offscreen platform has no interactive move: the real request fails.
    QWidget* label = find<QWidget>("LabelFrom");
    const QPoint start = alpha->pos();
    const QPoint grab = label->mapToGlobal(QPoint(10, 8));
    auto* dragger = alpha->findChild<WindowDragger*>();
    ASSERT_NE(dragger, nullptr);

    QTest::mousePress(label, Qt::LeftButton, {}, label->mapFromGlobal(grab));
    for (const QPoint step : {QPoint(3, 1), QPoint(20, 15), QPoint(-40, 30)}) {
        SCOPED_TRACE(testing::Message() << step.x() << "," << step.y());
        QTest::mouseMove(label, label->mapFromGlobal(grab + step));
        EXPECT_TRUE(dragger->following());
        EXPECT_EQ(alpha->pos(), start + step) << "the grabbed point stays under the pointer";
    }
    QTest::mouseRelease(label, Qt::LeftButton, {}, label->mapFromGlobal(grab + QPoint(-40, 30)));
    EXPECT_FALSE(dragger->following());
    QTest::mouseMove(label, QPoint(2, 2));
    EXPECT_EQ(alpha->pos(), start + QPoint(-40, 30)) << "it stays where it was let go";
}

TEST_F(ChromeTest, ListsSelectByDraggingOnItemsAndMoveTheWindowBelowThem)
{
    MoveRequests requests;
    requests.attachTo(*alpha);
    QListWidget* list = showTemperatures("ListBoxFrom");
    QWidget* viewport = list->viewport();
    const QPoint first = list->visualItemRect(list->item(0)).center();
    const QPoint third = list->visualItemRect(list->item(2)).center();

    QTest::mousePress(viewport, Qt::LeftButton, {}, first);
    QTest::mouseMove(viewport, third);
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, third);
    EXPECT_EQ(requests.count(), 0);
    EXPECT_EQ(selectedRow("ListBoxFrom"), 2) << "the pointer selected as it went";

    const QPoint below =
        list->visualItemRect(list->item(list->count() - 1)).bottomLeft() + QPoint(10, 20);
    ASSERT_EQ(list->itemAt(below), nullptr);
    DragAcross(viewport, below, true);
    EXPECT_EQ(requests.count(), 1);
    EXPECT_EQ(selectedRow("ListBoxFrom"), 2);
    QTest::mouseDClick(viewport, Qt::LeftButton, {}, below);
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, below);
    EXPECT_EQ(selectedRow("ListBoxFrom"), 2) << "a double click there keeps it too";
}

TEST_F(ChromeTest, ListHintsShowTheItemUnderThePointer)
{
    QListWidget* list = showTemperatures("ListBoxTo");
    const QPoint last = list->visualItemRect(list->item(list->count() - 1)).center();
    const struct
    {
        const char* name;
        QPoint at;
        QString hint;
    } rows[] = {
        {"first item", list->visualItemRect(list->item(0)).center(), list->item(0)->text()},
        {"below the last item", last + QPoint(0, 40), QString()},
        {"last item", last, list->item(list->count() - 1)->text()},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        QTest::mouseMove(list->viewport(), row.at);
        EXPECT_EQ(list->toolTip(), row.hint);
    }
}

TEST_F(ChromeTest, AChangedHintTakesTheOneOnDisplayDown)
{
    QListWidget* list = showTemperatures("ListBoxFrom");
    const QPoint first = list->visualItemRect(list->item(0)).center();
    QTest::mouseMove(list->viewport(), first);
    QToolTip::showText(list->viewport()->mapToGlobal(first), list->toolTip(), list);
    ASSERT_TRUE(QToolTip::isVisible());

    QTest::mouseMove(list->viewport(), list->visualItemRect(list->item(1)).center());
    EXPECT_EQ(list->toolTip(), list->item(1)->text());
    // Left alone, a hint stays for seconds; taken down, it fades at once.
    EXPECT_TRUE(QTest::qWaitFor([] { return !QToolTip::isVisible(); }, 1500));
}

TEST_F(ChromeTest, AHintStaysWhileThePointerRestsOnItsItem)
{
    QListWidget* list = showTemperatures("ListBoxTo");
    const QPoint onItem = list->visualItemRect(list->item(3)).center();
    QTest::mouseMove(list->viewport(), onItem);
    // The hint delay passes twice, as when the pointer stirs on the same item.
    for (int shown = 0; shown < 2; ++shown) {
        QHelpEvent due(QEvent::ToolTip, onItem, list->viewport()->mapToGlobal(onItem));
        QApplication::sendEvent(list->viewport(), &due);
        ASSERT_TRUE(QToolTip::isVisible());
        EXPECT_EQ(QToolTip::text(), list->item(3)->text());
    }
    EXPECT_FALSE(QTest::qWaitFor([] { return !QToolTip::isVisible(); }, 700))
        << "nothing takes it down";
    QToolTip::hideText();
}
