#include "app/mensor_app.h"
#include "converter/keyboard.h"
#include "tests/gui/converter_fixture.h"
#include "widgets/focus_ring.h"

#include <QAccessible>
#include <QApplication>
#include <QMenu>
#include <QRadioButton>

using namespace mensor;
using namespace mensor::testing_support;

namespace {

class KeyboardTest : public ConverterTest
{
protected:
    void SetUp() override
    {
        ConverterTest::SetUp();
        converter->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(converter.get()));
    }

    QString focused() const
    {
        return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString();
    }

    // The controls Tab visits from the input field until it comes back.
    QStringList tabWalk() const
    {
        QWidget* edit = find<QWidget>("EditFrom");
        edit->setFocus(Qt::TabFocusReason);
        QStringList visited{focused()};
        for (int i = 0; i < 30; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            if (QApplication::focusWidget() == edit)
                break;
            visited << focused();
        }
        return visited;
    }
};

} // namespace

TEST_F(KeyboardTest, TabRunsThroughTheGroupsInReadingOrderWithOneStopForTheCategories)
{
    EXPECT_EQ(
        tabWalk(),
        QStringList({"EditFrom", "ButtonResetFrom", "RadioButtonAreas", "ListBoxFrom", "EditTo",
                     "ScrollBarExactness", "ListBoxTo", "ButtonTop", "ButtonHelp", "ButtonAbout",
                     "ButtonExit", "ButtonMessage", "ButtonColor1", "ButtonColor2",
                     "ButtonRestoreColor", "ButtonRoll", "ButtonMinimize", "ButtonClose"}))
        << "the disabled result buttons are skipped; the title bar comes last";

    showActusInMeters();
    fake.clipboard.content = QStringLiteral("7");
    tick();
    EXPECT_EQ(tabWalk(), QStringList({"EditFrom",           "ButtonMemoryPaste",
                                      "ButtonResetFrom",    "RadioButtonDistances",
                                      "ListBoxFrom",        "EditTo",
                                      "ButtonTransferTo",   "ButtonCopyTo",
                                      "ButtonResetTo",      "ButtonViceVersoTo",
                                      "ScrollBarExactness", "ListBoxTo",
                                      "ButtonTop",          "ButtonHelp",
                                      "ButtonAbout",        "ButtonExit",
                                      "ButtonMessage",      "ButtonColor1",
                                      "ButtonColor2",       "ButtonRestoreColor",
                                      "ButtonRoll",         "ButtonMinimize",
                                      "ButtonClose"}))
        << "Tab lands on the checked category";
}

// What a screen reader announces for a control.
QString SpokenName(QWidget* widget)
{
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
    return face ? face->text(QAccessible::Name).trimmed() : QString();
}

TEST_F(KeyboardTest, EveryControlTabReachesHasAName)
{
    showActusInMeters();
    fake.clipboard.content = QStringLiteral("7");
    tick(); // the result and paste buttons become reachable too
    QWidget* edit = find<QWidget>("EditFrom");
    edit->setFocus(Qt::TabFocusReason);
    QStringList visited;
    for (int i = 0; i < 30; ++i) {
        QWidget* control = QApplication::focusWidget();
        visited << control->objectName();
        EXPECT_FALSE(SpokenName(control).isEmpty()) << control->objectName().toStdString();
        QTest::keyClick(control, Qt::Key_Tab);
        if (QApplication::focusWidget() == edit)
            break;
    }
    EXPECT_GE(visited.size(), 15) << visited.join(u' ').toStdString();
    EXPECT_EQ(SpokenName(edit), "Enter a Value:") << "called by its label";
}

TEST_F(KeyboardTest, EveryControlOfEveryWindowHasAName)
{
    Mensor mensor(fake.environment(), SampleInstallation());
    for (QWidget* window : std::initializer_list<QWidget*>{&mensor.converter, &mensor.support,
                                                           &mensor.note, &mensor.suggestion}) {
        for (QWidget* widget : window->findChildren<QWidget*>()) {
            const bool control =
                (widget->focusPolicy() & Qt::TabFocus) || qobject_cast<QAbstractButton*>(widget);
            if (control && widget->isVisibleTo(window)) {
                EXPECT_FALSE(SpokenName(widget).isEmpty())
                    << window->objectName().toStdString() << " "
                    << widget->objectName().toStdString();
            }
        }
    }
}

// The arrows step through the seven categories in reading order, as "n of 7"
// says, whatever the two-column layout, and round at the ends.
TEST_F(KeyboardTest, ArrowKeysMoveWithinTheCategoryGroup)
{
    const struct
    {
        const char* from;
        Qt::Key key;
        const char* to;
        TMeasureCategory category;
    } rows[] = {
        {"RadioButtonLiquids", Qt::Key_Down, "RadioButtonFinancial", mcFinancial},
        {"RadioButtonFinancial", Qt::Key_Down, "RadioButtonWeights", mcWeights},
        {"RadioButtonDry", Qt::Key_Right, "RadioButtonTemperature", mcTemperature},
        {"RadioButtonTemperature", Qt::Key_Down, "RadioButtonAreas", mcAreas},
        {"RadioButtonAreas", Qt::Key_Up, "RadioButtonTemperature", mcTemperature},
        {"RadioButtonWeights", Qt::Key_Left, "RadioButtonFinancial", mcFinancial},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.from);
        click(row.from);
        find<QWidget>(row.from)->setFocus(Qt::TabFocusReason);
        QTest::keyClick(QApplication::focusWidget(), row.key);
        EXPECT_EQ(focused(), QLatin1String(row.to));
        EXPECT_TRUE(find<QRadioButton>(row.to)->isChecked());
        EXPECT_EQ(converter->usage().CurrentCategory, row.category);
    }
    // Down from the first goes through all seven, the hidden Time left out.
    click("RadioButtonAreas");
    find<QWidget>("RadioButtonAreas")->setFocus(Qt::TabFocusReason);
    QStringList walk{focused()};
    for (int step = 0; step < 7; ++step) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        walk << focused();
    }
    EXPECT_EQ(walk, QStringList({"RadioButtonAreas", "RadioButtonDistances", "RadioButtonLiquids",
                                 "RadioButtonFinancial", "RadioButtonWeights", "RadioButtonDry",
                                 "RadioButtonTemperature", "RadioButtonAreas"}));
}

TEST_F(KeyboardTest, FirstArrowKeyInAFreshListSelectsTheFirstEntry)
{
    for (Qt::Key key : {Qt::Key_Down, Qt::Key_Up, Qt::Key_PageDown}) {
        SCOPED_TRACE(QKeySequence(key).toString().toStdString());
        click("RadioButtonAreas");
        click("RadioButtonDistances");
        QListWidget* list = find<QListWidget>("ListBoxFrom");
        list->setFocus(Qt::TabFocusReason);
        QTest::keyClick(list, key);
        EXPECT_EQ(selectedRow("ListBoxFrom"), 0);
    }
    QTest::keyClick(find<QListWidget>("ListBoxFrom"), Qt::Key_Down);
    EXPECT_EQ(selectedRow("ListBoxFrom"), 1) << "then the keys move on as usual";
}

TEST_F(KeyboardTest, FocusIsVisibleOnListsScrollBarAndFlatButtons)
{
    for (const char* name : {"ListBoxFrom", "ListBoxTo", "ScrollBarExactness"}) {
        SCOPED_TRACE(name);
        QWidget* control = find<QWidget>(name);
        const auto framed = [control] {
            for (const FocusRing* ring : control->parentWidget()->findChildren<FocusRing*>()) {
                if (ring->isVisible() && ring->geometry().contains(control->geometry()))
                    return true;
            }
            return false;
        };
        EXPECT_FALSE(framed());
        control->setFocus(Qt::TabFocusReason);
        EXPECT_TRUE(framed());
        find<QWidget>("EditFrom")->setFocus(Qt::TabFocusReason);
        EXPECT_FALSE(framed());
    }

    // The flat buttons draw a dotted frame inside their face.
    QWidget* reset = find<QWidget>("ButtonResetFrom");
    const QImage plain = reset->grab().toImage();
    reset->setFocus(Qt::TabFocusReason);
    EXPECT_NE(reset->grab().toImage(), plain);
}

TEST_F(KeyboardTest, AltRResetsTheGroupThatHoldsTheFocus)
{
    showActusInMeters();
    const auto altR = [] {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_R, Qt::AltModifier);
    };

    setInput(QStringLiteral("5"));
    find<QWidget>("ListBoxTo")->setFocus(Qt::TabFocusReason);
    altR();
    EXPECT_TRUE(result().isEmpty()) << "the To group's Reset";
    EXPECT_EQ(input(), "5");

    tick();
    find<QWidget>("ListBoxFrom")->setFocus(Qt::TabFocusReason);
    altR();
    EXPECT_EQ(input(), "1") << "the From group's Reset";
    EXPECT_FALSE(result().isEmpty());

    setInput(QStringLiteral("5"));
    find<QWidget>("ButtonExit")->setFocus(Qt::TabFocusReason);
    altR();
    EXPECT_EQ(input(), "1") << "outside both groups: the From group's Reset";
    EXPECT_FALSE(result().isEmpty());
}

TEST_F(KeyboardTest, InputMenuShowsNoShortcutTheFieldRefuses)
{
    auto* edit = find<QLineEdit>("EditFrom");
    edit->selectAll();
    std::unique_ptr<QMenu> menu(CreateInputContextMenu(edit));
    QStringList entries;
    for (const QAction* action : menu->actions()) {
        if (!action->isSeparator())
            entries << action->text();
    }
    EXPECT_TRUE(entries.contains("&Paste")) << entries.join(u'|').toStdString();
    EXPECT_TRUE(entries.contains("Select All")) << entries.join(u'|').toStdString();
    for (const QString& entry : entries)
        EXPECT_FALSE(entry.contains("Ctrl+")) << entry.toStdString();
}
