// The converter window at start and its category switch, lists and fields.
#include "converter/colors.h"
#include "tests/gui/converter_fixture.h"
#include "widgets/activity_bar.h"
#include "widgets/glossy_button.h"
#include "widgets/glow_label.h"
#include "widgets/gradient_bar.h"

#include <QLabel>
#include <QRadioButton>
#include <QScrollBar>

using namespace mensor;
using namespace mensor::testing_support;

// The fixture has stopped the timer, so these values are the ones in place before the test runs a
// tick.
TEST_F(ConverterTest, StartsEmptyWithDisabledResultButtons)
{
    EXPECT_EQ(converter->windowTitle(), "Mensor v2.0");
    EXPECT_EQ(converter->size(), QSize(405, 648));
    EXPECT_EQ(converter->usage().CurrentCategory, mcNone);
    EXPECT_EQ(find<QListWidget>("ListBoxFrom")->count(), 0);
    EXPECT_EQ(input(), "1");
    EXPECT_TRUE(result().isEmpty());
    for (const char* name : kResultButtons)
        EXPECT_FALSE(find<QAbstractButton>(name)->isEnabled()) << name;
    // The window itself is shown by now, so false here means that the control is hidden, not that
    // its window has yet to appear.
    EXPECT_FALSE(find<QRadioButton>("RadioButtonTime")->isVisible());
    EXPECT_FALSE(find<QWidget>("EditMemoryPaste")->isVisible());
    EXPECT_TRUE(find<QLabel>("LabelExactnessDecimals")->text().isEmpty());
    EXPECT_EQ(find<QScrollBar>("ScrollBarExactness")->value(), 0);
    // Stopping a timer keeps its interval, so it can be checked here: 100 ms makes ten ticks a
    // second.
    EXPECT_EQ(find<QTimer>("TimerProgress")->interval(), 100);
}

// Each rectangle is relative to the widget's own parent, which is why both lists can have {8, 144,
// 169, 357} while they stand side by side in two group boxes. Moving a control to another parent
// changes the expected numbers even if it looks the same on screen.
TEST_F(ConverterTest, ControlsSitWhereTheDesignPutsThem)
{
    const struct
    {
        const char* name;
        QRect geometry;
        // Null for a row whose text is not checked. A row with a text must name a button, as the
        // check casts to `QAbstractButton`. The "&" marks the shortcut letter and is part of what
        // `text` returns.
        const char* text;
    } controls[] = {
        {"PanelTitle", {0, 0, 405, 17}, nullptr},
        {"ButtonClose", {388, 0, 17, 15}, "X"},
        {"ButtonMinimize", {372, 0, 17, 15}, "--"},
        {"GroupBoxFrom", {16, 72, 185, 513}, nullptr},
        {"GroupBoxTo", {208, 72, 185, 513}, nullptr},
        {"EditFrom", {80, 16, 97, 21}, nullptr},
        {"XProgress1", {48, 0, 137, 6}, nullptr},
        {"ButtonResetFrom", {118, 40, 50, 21}, "&Reset"},
        {"RadioButtonAreas", {8, 72, 73, 17}, "Areas"},
        {"RadioButtonTemperature", {80, 120, 89, 17}, "Temperatures"},
        {"ListBoxFrom", {8, 144, 169, 357}, nullptr},
        {"EditTo", {44, 16, 133, 21}, nullptr},
        {"XProgress2", {40, 0, 145, 6}, nullptr},
        {"ButtonTransferTo", {44, 40, 34, 21}, "&<<"},
        {"ButtonCopyTo", {76, 40, 46, 21}, "&Copy"},
        {"ButtonResetTo", {120, 40, 50, 21}, "&Reset"},
        {"ButtonViceVersoTo", {44, 60, 126, 21}, "&Vice Versa"},
        {"ScrollBarExactness", {10, 120, 167, 17}, nullptr},
        {"ListBoxTo", {8, 144, 169, 357}, nullptr},
        {"PanelExit", {288, 600, 105, 41}, nullptr},
        {"ButtonExit", {8, 7, 89, 27}, "Exit"},
    };
    for (const auto& c : controls) {
        SCOPED_TRACE(c.name);
        QWidget* widget = find<QWidget>(c.name);
        ASSERT_NE(widget, nullptr);
        EXPECT_EQ(widget->geometry(), c.geometry);
        if (c.text) {
            EXPECT_EQ(qobject_cast<QAbstractButton*>(widget)->text(), QString::fromUtf8(c.text));
        }
    }
    EXPECT_EQ(find<QWidget>("ButtonCopyTo")->toolTip(), "Copies the resulting value");
    EXPECT_EQ(find<QWidget>("RadioButtonDry")->toolTip(),
              "To get started, please select one of these categories");
}

TEST_F(ConverterTest, CategorySwitchRefillsCountsAndRestyles)
{
    click("RadioButtonWeights");
    const QListWidget* from = find<QListWidget>("ListBoxFrom");
    const QListWidget* to = find<QListWidget>("ListBoxTo");
    // With 47 entries the rows run from 0 to 46; checking the first entry on one side and the last
    // on the other pins both ends of the order.
    ASSERT_EQ(from->count(), 47);
    ASSERT_EQ(to->count(), 47);
    EXPECT_EQ(from->item(0)->text(), "Byzantine: Grammata");
    EXPECT_EQ(to->item(46)->text(), "Today: Metric Ton");
    // `selectedRow` gives -1 for no selection: a fresh list starts with nothing chosen.
    EXPECT_EQ(selectedRow("ListBoxFrom"), -1);
    EXPECT_EQ(selectedRow("ListBoxTo"), -1);
    EXPECT_EQ(converter->usage().CurrentCategory, mcWeights);
    EXPECT_EQ(converter->usage().Count(mcWeights), 1);

    const QRadioButton* weights = find<QRadioButton>("RadioButtonWeights");
    EXPECT_TRUE(weights->font().bold());
    // A widget may paint its background with a palette role other than `Window`, so the test asks
    // the button which one it uses. The text colour is set under `WindowText`.
    EXPECT_EQ(weights->palette().color(weights->backgroundRole()), ToQColor(clMenuHighlight));
    EXPECT_EQ(weights->palette().color(QPalette::WindowText), ToQColor(clMenu));
    // The hidden time button is among the samples, so the plain style has to reach buttons that
    // are not on view too.
    for (const char* other : {"RadioButtonAreas", "RadioButtonDry", "RadioButtonTime"}) {
        const QRadioButton* button = find<QRadioButton>(other);
        EXPECT_FALSE(button->font().bold()) << other;
        EXPECT_EQ(button->palette().color(button->backgroundRole()), ToQColor(clBtnFace)) << other;
        EXPECT_EQ(button->palette().color(QPalette::WindowText), ToQColor(clWindowText)) << other;
    }
}

TEST_F(ConverterTest, ClickingTheCheckedCategoryChangesNothing)
{
    click("RadioButtonWeights");
    // The selections serve as markers: a refill would clear them to -1, and a second count would
    // make the usage 2.
    select("ListBoxFrom", QStringLiteral("Rome: Libra"));
    select("ListBoxTo", QStringLiteral("Rome: Uncia"));
    click("RadioButtonWeights");
    EXPECT_EQ(converter->usage().Count(mcWeights), 1);
    EXPECT_EQ(selectedRow("ListBoxFrom"), 19);
    EXPECT_EQ(selectedRow("ListBoxTo"), 32);
}

// "Egypt: Dja" is in both categories. A switch that looked up the old names in the new lists would
// find it again and keep it selected.
TEST_F(ConverterTest, SwitchEmptiesSelectionsAndResultEvenForSharedNames)
{
    setExactness(2);
    click("RadioButtonLiquids");
    select("ListBoxFrom", QStringLiteral("Egypt: Dja"));
    select("ListBoxTo", QStringLiteral("Egypt: Hekat"));
    tick();
    ASSERT_EQ(result(), "0.06");
    ASSERT_TRUE(find<QAbstractButton>("ButtonCopyTo")->isEnabled());

    click("RadioButtonDry");
    EXPECT_EQ(selectedRow("ListBoxFrom"), -1);
    EXPECT_EQ(selectedRow("ListBoxTo"), -1);
    EXPECT_TRUE(result().isEmpty());
    EXPECT_FALSE(find<QAbstractButton>("ButtonCopyTo")->isEnabled());
    // Several ticks, because a leftover selection would bring the result back at the next
    // conversion and not at the switch itself.
    tick(3);
    EXPECT_TRUE(result().isEmpty()) << "nothing converts until both lists have a selection";
    // One selected side is still not enough to convert.
    select("ListBoxFrom", QStringLiteral("Egypt: Dja"));
    tick();
    EXPECT_TRUE(result().isEmpty());
}

TEST_F(ConverterTest, ListsSelectByTypedPrefix)
{
    click("RadioButtonDistances");
    QListWidget* list = find<QListWidget>("ListBoxFrom");
    list->setFocus();
    // The keys follow each other without a pause, so the list's keyboard search joins them into
    // the prefix "Ro" instead of starting anew with "o". The selection has to move along with the
    // match.
    QTest::keyClicks(list, "Ro");
    ASSERT_EQ(selectedRow("ListBoxFrom"), 33);
    EXPECT_EQ(list->item(33)->text(), "Rome: Actus");
}

TEST_F(ConverterTest, FilledFieldsShowTheBeginningOfALongText)
{
    showActusInMeters();
    // At 35.52 metres each this makes about -1.875e25: a minus sign, 26 digits and two decimals.
    setInput(QStringLiteral("-527871621621621621621621"));
    tick();
    QLineEdit* to = find<QLineEdit>("EditTo");
    // Checks the premise: if the text fitted, the caret's place would not decide which part is
    // visible.
    ASSERT_GT(to->fontMetrics().horizontalAdvance(result()), to->width()) << "wider than the field";
    EXPECT_TRUE(result().startsWith(u'-'));
    // `QLineEdit::setText` leaves the caret at the end, which would show the tail of the number
    // and hide its sign and leading digits. The code that fills a field has to move the caret back
    // to 0.
    EXPECT_EQ(to->cursorPosition(), 0) << "the field scrolls to its caret";

    click("ButtonTransferTo");
    EXPECT_EQ(find<QLineEdit>("EditFrom")->cursorPosition(), 0);
    // A clipboard number of the same length, so that the paste offer, filled by the next tick, is
    // put to the same test.
    fake.clipboard.content = QStringLiteral("-18749999999999999800000000.00");
    tick();
    EXPECT_EQ(find<QLineEdit>("EditMemoryPaste")->cursorPosition(), 0);
}

TEST_F(ConverterTest, FirstStartShowsTheDesignedLook)
{
    // No settings file existed: nothing is applied, not even the default theme.
    const auto* heading = find<GlowLabel>("GlowLabel2");
    // The expected colours are written out, not read from `converter->theme()`, because the point
    // is that the widgets keep colours of their own until a theme is applied.
    EXPECT_EQ(heading->textColor(), QColor(0x00, 0x40, 0x00));
    EXPECT_EQ(heading->glowColor(), QColor(0xD7, 0xFF, 0x82));
    EXPECT_EQ(find<GlossyButton>("ButtonExit")->color(), QColor(0xB5, 0x3E, 0x20));
    EXPECT_EQ(find<GlossyButton>("ButtonExit")->frameColor(), QColor(0xC1, 0x45, 0x26));
    EXPECT_EQ(find<ActivityBar>("XProgress1")->backgroundColor(), QColor(0x20, 0x2B, 0x00));
    EXPECT_EQ(find<ActivityBar>("XProgress2")->gradientColor(), QColor(0x1A, 0x26, 0x09));
    EXPECT_EQ(find<GradientBar>("GradientTitle")->colorEnd(), QColor(0x4F, 0x4F, 0x00));
}
