// The help line: shown and hidden by its button, scrolling while shown.
#include "converter/colors.h"
#include "tests/gui/help_about_fixture.h"

using namespace mensor;
using namespace mensor::testing_support;

namespace {

// Cuts the text at `steps` and swaps the two parts: "abcd" after 1 step is "bcda". From the text's
// length upwards it returns the text unturned, so callers reduce longer counts first.
QString Rotated(const QString& text, int steps)
{
    return text.mid(steps) + text.left(steps);
}

} // namespace

// --- The help line ---

TEST_F(HelpAboutTest, HelpButtonShowsAndHidesTheScrollingLine)
{
    EXPECT_EQ(caption("ButtonHelp"), "Show Help");
    EXPECT_FALSE(find<QWidget>("JLabelHelp")->isVisible());
    EXPECT_FALSE(find<QWidget>("JLabelHelpShade")->isVisible());
    EXPECT_FALSE(timerActive("TimerHelp"));

    click("ButtonHelp");
    EXPECT_EQ(caption("ButtonHelp"), "Hide Help");
    EXPECT_TRUE(helpShown());
    EXPECT_TRUE(timerActive("TimerHelp"));
    // In milliseconds: at one character a tick, the 92 characters take 23 seconds to come round.
    EXPECT_EQ(find<QTimer>("TimerHelp")->interval(), 250);

    click("ButtonHelp");
    EXPECT_EQ(caption("ButtonHelp"), "Show Help");
    EXPECT_FALSE(find<QWidget>("JLabelHelp")->isVisible());
    EXPECT_FALSE(find<QWidget>("JLabelHelpShade")->isVisible());
    EXPECT_FALSE(timerActive("TimerHelp"));
}

TEST_F(HelpAboutTest, HelpLineIsAGlowingTextOverItsShadow)
{
    const QString text = QStringLiteral(
        "1. Enter a value. - 2. Select a measure of any category. - 3. Select an output measure. "
        "--- ");
    // The closing space counts too, and keeps the end apart from the start once the text turns.
    // The scrolling test takes this length as one full round.
    EXPECT_EQ(text.size(), 92);
    EXPECT_EQ(helpText(), text);
    EXPECT_EQ(shadeText(), text);

    QLabel* help = find<QLabel>("JLabelHelp");
    QLabel* shade = find<QLabel>("JLabelHelpShade");
    EXPECT_EQ(help->geometry(), QRect(-1, 583, 515, 16));
    EXPECT_EQ(shade->geometry(), QRect(0, 584, 515, 16)) << "one pixel right and below";
    EXPECT_EQ(help->font().pixelSize(), 13);
    EXPECT_EQ(shade->font().pixelSize(), 13);
    EXPECT_LT(converter->children().indexOf(shade), converter->children().indexOf(help))
        << "the shadow is drawn first";
    EXPECT_EQ(shade->palette().color(QPalette::WindowText), QColor(Qt::black));
    // A filled background on the upper label would cover the shadow, which lies only one pixel
    // off.
    EXPECT_FALSE(help->autoFillBackground());
    EXPECT_FALSE(shade->autoFillBackground());

    // The text takes the glow colour of the theme, whichever way it is set.
    click("ButtonRestoreColor");
    EXPECT_EQ(help->palette().color(QPalette::WindowText), ToQColor(DefaultThemeGlow));
    // The choice has to be queued before the click, because the fake picker takes an empty queue
    // as a cancelled dialog.
    fake.colors.answers.push_back(QColor(0x12, 0x34, 0x56));
    click("ButtonColor2");
    EXPECT_EQ(help->palette().color(QPalette::WindowText), QColor(0x12, 0x34, 0x56));
    EXPECT_EQ(shade->palette().color(QPalette::WindowText), QColor(Qt::black));
}

TEST_F(HelpAboutTest, EachStepMovesTheFirstCharacterToTheEndOfBothLines)
{
    const QString start = helpText();
    click("ButtonHelp");
    const struct
    {
        const char* name;
        int steps;
    } rows[] = {{"one step", 1},
                {"ten steps", 10},
                {"91 steps", 91},
                {"a full round", 92},
                {"a round and three", 95}};
    int done = 0;
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // The rows count steps from the start, but the line keeps its place between them, so only
        // the difference is run: 1, 9, 81, 1 and 3 steps. The rows must therefore stay in rising
        // order.
        ord(row.steps - done);
        done = row.steps;
        // 92 steps leave 0, the starting text again, and 95 leave 3.
        EXPECT_EQ(helpText(), Rotated(start, row.steps % 92));
        EXPECT_EQ(shadeText(), helpText());
    }
}

TEST_F(HelpAboutTest, HiddenHelpKeepsItsPlaceAndContinuesFromThere)
{
    const QString start = helpText();
    click("ButtonHelp");
    ord(10);
    click("ButtonHelp");
    EXPECT_EQ(helpText(), Rotated(start, 10)) << "hiding does not reset the text";

    click("ButtonHelp");
    EXPECT_EQ(helpText(), Rotated(start, 10)) << "showing continues from the same place";
    // Ten steps before hiding and one after must equal eleven in a row, in the shadow as well.
    ord(1);
    EXPECT_EQ(helpText(), Rotated(start, 11));
    EXPECT_EQ(shadeText(), Rotated(start, 11));
}

TEST_F(HelpAboutTest, RealHelpTimerScrollsTheLine)
{
    const QString start = helpText();
    click("ButtonHelp");
    // qWaitFor runs the event loop, so here the timer itself moves the text. It returns soon after
    // the first change, well before the next tick is due, which is why exactly one step is
    // expected; the 5000 ms are only the upper limit.
    EXPECT_TRUE(QTest::qWaitFor([&] { return helpText() != start; }, 5000));
    EXPECT_EQ(helpText(), Rotated(start, 1));
    EXPECT_EQ(shadeText(), helpText());
}
