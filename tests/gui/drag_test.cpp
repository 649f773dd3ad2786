// Pointer movements over the converter: dragging by its surfaces (also of the
// support and note windows), and the hints of the lists.
#include "config/installation.h"
#include "side/note_window.h"
#include "side/support_window.h"
#include "tests/gui/converter_fixture.h"
#include "widgets/window_drag.h"

#include <QApplication>
#include <QGuiApplication>
#include <QHelpEvent>
#include <QListWidget>
#include <QToolTip>
#include <QWindow>

using namespace mensor;
using namespace mensor::testing_support;

namespace {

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

class WindowDragTest : public ConverterTest
{
protected:
    // The list filled with the eight temperature scales: room below its items.
    QListWidget* showTemperatures(const char* list)
    {
        click("RadioButtonTemperature");
        return find<QListWidget>(list);
    }
};

using ListHintTest = WindowDragTest;

} // namespace

TEST_F(WindowDragTest, DragAreasAskForAMoveOnlyWithTheLeftButtonHeld)
{
    SupportWindow support(Installation{}, fake.links);
    NoteWindow note;
    const struct
    {
        const char* name;
        QWidget* window;
        const char* area;
    } rows[] = {
        {"title bar", converter.get(), "PanelTitle"},
        {"title caption", converter.get(), "LabelTitle"},
        {"title gradient", converter.get(), "GradientTitle"},
        {"heading", converter.get(), "GlowLabel2"},
        {"version", converter.get(), "GlowLabel3"},
        {"From group", converter.get(), "GroupBoxFrom"},
        {"To label", converter.get(), "LabelTo"},
        {"exactness label", converter.get(), "LabelExactness"},
        {"side strip", converter.get(), "GradientToRight"},
        {"exit glass", converter.get(), "PanelExit"},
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

TEST_F(WindowDragTest, MarkedAreasShowTheMoveArrowAndTheirControlsDoNot)
{
    for (const char* name : {"GradientTitle", "LabelTitle", "GroupBoxFrom", "GroupBoxTo",
                             "LabelFrom", "LabelExactness", "GradientFromLeft", "PanelExit"})
        EXPECT_EQ(find<QWidget>(name)->cursor().shape(), Qt::SizeAllCursor) << name;
    for (const char* name : {"PanelTitle", "GlowLabel1", "RadioButtonAreas", "ButtonResetFrom",
                             "ScrollBarExactness", "ListBoxTo", "ButtonExit"})
        EXPECT_EQ(find<QWidget>(name)->cursor().shape(), Qt::ArrowCursor) << name;
}

TEST_F(WindowDragTest, APressOnTheBareSurfaceMovesWithTheMoveArrow)
{
    MoveRequests requests;
    requests.attachTo(*converter);
    const QPoint bare(0, 300);
    ASSERT_EQ(converter->childAt(bare), nullptr);

    QTest::mousePress(converter.get(), Qt::LeftButton, {}, bare);
    EXPECT_EQ(requests.count(), 1);
    ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::SizeAllCursor);
    QTest::mouseRelease(converter.get(), Qt::LeftButton, {}, bare);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr) << "the arrow goes with the button";

    // A press that a control passed on to the window is no press on the surface.
    const QPoint onGroup = find<QWidget>("GroupBoxFrom")->geometry().center();
    QTest::mousePress(converter.get(), Qt::LeftButton, {}, onGroup);
    QTest::mouseRelease(converter.get(), Qt::LeftButton, {}, onGroup);
    EXPECT_EQ(requests.count(), 1);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST_F(WindowDragTest, WithoutAWindowSystemMoveTheWindowFollowsThePointer)
{
    // The offscreen platform has no interactive move: the real request fails.
    QWidget* label = find<QWidget>("LabelFrom");
    const QPoint start = converter->pos();
    const QPoint grab = label->mapToGlobal(QPoint(10, 8));
    auto* dragger = converter->findChild<WindowDragger*>();
    ASSERT_NE(dragger, nullptr);

    QTest::mousePress(label, Qt::LeftButton, {}, label->mapFromGlobal(grab));
    for (const QPoint step : {QPoint(3, 1), QPoint(20, 15), QPoint(-40, 30)}) {
        SCOPED_TRACE(testing::Message() << step.x() << "," << step.y());
        QTest::mouseMove(label, label->mapFromGlobal(grab + step));
        EXPECT_TRUE(dragger->following());
        EXPECT_EQ(converter->pos(), start + step) << "the grabbed point stays under the pointer";
    }
    QTest::mouseRelease(label, Qt::LeftButton, {}, label->mapFromGlobal(grab + QPoint(-40, 30)));
    EXPECT_FALSE(dragger->following());
    QTest::mouseMove(label, QPoint(2, 2));
    EXPECT_EQ(converter->pos(), start + QPoint(-40, 30)) << "it stays where it was let go";
}

TEST_F(WindowDragTest, ListsSelectByDraggingOnItemsAndMoveTheWindowBelowThem)
{
    MoveRequests requests;
    requests.attachTo(*converter);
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

TEST_F(ListHintTest, ListHintsShowTheItemUnderThePointer)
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

TEST_F(ListHintTest, TheHectareSaysWhatItConvertsAs)
{
    click("RadioButtonAreas");
    QListWidget* list = find<QListWidget>("ListBoxFrom");
    const auto found = list->findItems("Today: Metric Square Kilometer / Hectar", Qt::MatchExactly);
    ASSERT_EQ(found.size(), 1);
    const QString note = "Converts as one hectare, 10,000 m² (a square kilometre is 100 hectares).";
    QTest::mouseMove(list->viewport(), list->visualItemRect(found.front()).center());
    EXPECT_EQ(list->toolTip(), found.front()->text() + "\n" + note);
    EXPECT_EQ(found.front()->data(Qt::AccessibleDescriptionRole).toString(), note);
    EXPECT_EQ(found.front()->text(), "Today: Metric Square Kilometer / Hectar")
        << "the name stays: settings and scripts use it";
}

TEST_F(ListHintTest, AChangedHintTakesTheOneOnDisplayDown)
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

TEST_F(ListHintTest, AHintStaysWhileThePointerRestsOnItsItem)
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
