// The conversion cycle through the window: converting on every tick, the
// failure report, the input filter, the clipboard offer, the result actions
// and the support window opened by a result.
#include "converter/colors.h"
#include "tests/gui/converter_fixture.h"
#include "tests/gui/language_scope.h"
#include "widgets/activity_bar.h"

#include <QElapsedTimer>
#include <QLabel>
#include <QSignalSpy>
#include <QTextDocument>

using namespace mensor;
using namespace mensor::testing_support;

TEST_F(ConverterTest, CycleConvertsOnEveryTickAndRefillsAnEmptyInput)
{
    // The helper has already run one tick, so the result is there without another.
    showActusInMeters();
    EXPECT_EQ(result(), "35.52");
    for (const char* name : kResultButtons)
        EXPECT_TRUE(find<QAbstractButton>(name)->isEnabled()) << name;

    QLineEdit* edit = find<QLineEdit>("EditFrom");
    edit->setFocus();
    // End puts the caret behind the "1", where Backspace can delete it.
    QTest::keyClick(edit, Qt::Key_End);
    QTest::keyClick(edit, Qt::Key_Backspace);
    ASSERT_TRUE(input().isEmpty());
    tick();
    EXPECT_EQ(input(), "1") << "refilled within one tick";
    EXPECT_EQ(result(), "35.52");
    // The result is "10" and not "110" or "101", so the refill must leave its 1 selected for the
    // next key to replace.
    QTest::keyClicks(edit, "10");
    EXPECT_EQ(input(), "10") << "typing on replaces the refilled 1";
    tick();
    // Ten times 35.52, with the trailing zero kept because the exactness is 2.
    EXPECT_EQ(result(), "355.20");
}

TEST_F(ConverterTest, FailedTickKeepsTheResultAndReportsOnce)
{
    showActusInMeters();
    QSignalSpy failures(converter.get(), &ConverterWindow::conversionFailed);
    // A lone minus is what the field holds while someone begins to type a negative number, so this
    // failure occurs in normal use and must not wipe the last result.
    setInput(QStringLiteral("-"));
    tick(5);
    EXPECT_EQ(result(), "35.52");
    // Five failing ticks but one signal: the same failure is not reported again on each tick.
    ASSERT_EQ(failures.size(), 1);
    EXPECT_EQ(failures.front().front().toString(), "'-' is not a valid floating point value");
    EXPECT_EQ(find<QLabel>("LabelCycleMessage")->toolTip(), failures.front().front().toString());

    setInput(QStringLiteral("2"));
    tick();
    // Twice 35.52. The first tick that succeeds also clears the message.
    EXPECT_EQ(result(), "71.04");
    EXPECT_TRUE(find<QLabel>("LabelCycleMessage")->text().isEmpty());
}

// Pasted input quoted in the message shows as typed, never as markup.
TEST_F(ConverterTest, FailureMessageShowsPastedMarkupAsText)
{
    showActusInMeters();
    const QString pasted = QStringLiteral("<b>12</b><a href='http://example.test/'>x</a>");
    const QString message = "'" + pasted + "' is not a valid floating point value";
    // `setText` does not pass through the key filter, which refuses letters when they are typed,
    // so the markup reaches the conversion.
    setInput(pasted);
    tick();
    const auto* label = find<QLabel>("LabelCycleMessage");
    EXPECT_EQ(label->textFormat(), Qt::PlainText);
    // The quotation mark comes first, then the tag, character for character. The full wording is
    // checked through the tooltip below.
    EXPECT_EQ(label->text().left(4), "'<b>") << "shown as it was pasted";
    // Rendered as the tooltip renders it, the hint reads exactly the message.
    QTextDocument tooltip;
    // A tooltip decides by its text whether to render it as rich text. Unescaped, the tags would
    // be taken as markup and just '12x' would be left between the quotes; escaped, `setHtml` turns
    // them back into the characters that were pasted.
    if (Qt::mightBeRichText(label->toolTip()))
        tooltip.setHtml(label->toolTip());
    else
        tooltip.setPlainText(label->toolTip());
    EXPECT_EQ(tooltip.toPlainText(), message);
}

TEST_F(ConverterTest, FailedTickSkipsRefillAndClipboardWatch)
{
    click("RadioButtonWeights");
    select("ListBoxFrom", QStringLiteral("Rome: Libra"));
    select("ListBoxTo", QStringLiteral("Greece: Medimnos"));
    // A number that a successful tick would offer for pasting, so the hidden field below shows
    // that the failing tick did not get as far as the clipboard.
    fake.clipboard.content = QStringLiteral("42");
    tick();
    EXPECT_EQ(find<QLabel>("LabelCycleMessage")->toolTip(),
              "'Greece: Medimnos' has no factor in Weights and cannot be converted");
    EXPECT_FALSE(find<QWidget>("EditMemoryPaste")->isVisible());
}

// The lists speak the user's language; the conversion and its failure text
// still find each measure by its English name.
TEST_F(ConverterTest, TranslatedListsConvertByTheirKeys)
{
    // Created before the window is built anew, so that the German texts are at hand while its
    // lists are filled. It stays in force until the test ends, which covers the failure text too.
    const LanguageScope german(LanguageScope::German);
    ASSERT_TRUE(german.loaded) << "the German catalogue is built into the program";
    // Replaces the English window from `SetUp`; pointers to widgets of the old one would be
    // invalid from here on.
    open(german.code());
    setExactness(2);
    click("RadioButtonDistances");
    select("ListBoxFrom", QStringLiteral("Rom: Actus"));
    select("ListBoxTo", QStringLiteral("Heute: Meter"));
    tick();
    // The same figure as with the English names, so the displayed text plays no part in finding
    // the factors.
    EXPECT_EQ(result(), "35.52");

    click("RadioButtonWeights");
    select("ListBoxFrom", QStringLiteral("Rom: Libra"));
    select("ListBoxTo", QStringLiteral("Griechenland: Medimnos"));
    tick();
    // The accessible name carries the whole message, here with the measure and the category both
    // in German.
    EXPECT_EQ(find<QLabel>("LabelCycleMessage")->accessibleName(),
              "„Griechenland: Medimnos“ hat in der Kategorie „Gewichte“ keinen "
              "Umrechnungsfaktor");
}

TEST_F(ConverterTest, AMeasureWithoutAFactorIsNamedOnEitherSide)
{
    click("RadioButtonWeights");
    select("ListBoxFrom", QStringLiteral("Greece: Medimnos"));
    select("ListBoxTo", QStringLiteral("Today: Metric Gram"));
    tick();
    const auto* label = find<QLabel>("LabelCycleMessage");
    const QString message = "'Greece: Medimnos' has no factor in Weights and cannot be converted";
    EXPECT_EQ(label->accessibleName(), message);
    EXPECT_TRUE(label->isVisible());
    // The measure without a factor is the source here. Treating its factor as zero would give a
    // plausible looking 0.00 instead of a failure.
    EXPECT_TRUE(find<QLineEdit>("EditTo")->text().isEmpty()) << "no 0.00 shown as a result";
    // Now the same measure stands on the target side. No tick runs between the two selections, so
    // the half-changed pair is never converted.
    select("ListBoxFrom", QStringLiteral("Today: Metric Gram"));
    select("ListBoxTo", QStringLiteral("Greece: Medimnos"));
    tick();
    EXPECT_EQ(label->accessibleName(), message);
    select("ListBoxTo", QStringLiteral("Rome: Libra"));
    select("ListBoxFrom", QStringLiteral("Rome: Uncia"));
    tick();
    // Both measures have a factor now, so the tick succeeds and hides the label instead of merely
    // emptying it.
    EXPECT_FALSE(label->isVisible());
}

// No category is chosen, so the bars move on every tick whether or not there is something to
// convert.
TEST_F(ConverterTest, ActivityBarsBounceBetweenTheEnds)
{
    const auto* first = find<ActivityBar>("XProgress1");
    const auto* second = find<ActivityBar>("XProgress2");
    ASSERT_EQ(first->position(), 50);
    // One step a tick: 50 ticks lead from 50 to 100, the next one turns back to 99, another 99
    // reach 0, and one more goes up to 1. The ends are touched for a single tick each.
    tick(50);
    EXPECT_EQ(first->position(), 100);
    tick();
    EXPECT_EQ(first->position(), 99);
    tick(99);
    EXPECT_EQ(first->position(), 0);
    tick();
    EXPECT_EQ(first->position(), 1);
    EXPECT_EQ(second->position(), first->position());
}

TEST_F(ConverterTest, TypedCharactersPassTheFilter)
{
    const struct
    {
        const char* name;
        QChar separator;
        QString start;
        // The caret position before typing. It decides the cases with a minus, which passes at 0
        // and is refused at 1.
        int caret;
        QString typed;
        QString expected;
    } cases[] = {
        {"separator at the end", u'.', "12", 2, ".", "12."},
        {"second separator refused", u'.', "1.2", 1, ".", "1.2"},
        {"point refused in a comma locale", u',', "12", 2, ".", "12"},
        {"comma in a comma locale", u',', "12", 2, ",", "12,"},
        {"minus at the start", u'.', "12", 0, "-", "-12"},
        {"minus elsewhere refused", u'.', "12", 1, "-", "12"},
        {"second minus refused", u'.', "-12", 0, "-", "-12"},
        {"letter, blank and plus refused", u'.', "12", 2, "a +", "12"},
        {"digits", u'.', "", 0, "907", "907"},
    };
    QLineEdit* edit = find<QLineEdit>("EditFrom");
    edit->setFocus();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Set for each row, because the separator stays with the window and would otherwise carry
        // over from the row before.
        converter->setDecimalSeparator(c.separator);
        edit->setText(c.start);
        // Placed after `setText`, which moves the caret to the end.
        edit->setCursorPosition(c.caret);
        QTest::keyClicks(edit, c.typed);
        EXPECT_EQ(edit->text(), c.expected);
    }
    // The last row left the text "907", so the field is filled anew; the caret now stands behind
    // the 2, which Backspace removes.
    edit->setText(QStringLiteral("12"));
    QTest::keyClick(edit, Qt::Key_Backspace);
    EXPECT_EQ(edit->text(), "1") << "backspace always passes";
    QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(edit->text(), "1") << "the paste shortcut is refused";
}

TEST_F(ConverterTest, NumericClipboardIsOfferedForPasting)
{
    converter->setDecimalSeparator(u',');
    // The clipboard holds a decimal point although the window uses a comma; the number is
    // recognised all the same and offered in the window's own notation.
    fake.clipboard.content = QStringLiteral("3.5");
    tick();
    auto* offer = find<QLineEdit>("EditMemoryPaste");
    EXPECT_TRUE(offer->isVisible());
    EXPECT_TRUE(find<QWidget>("ButtonMemoryPaste")->isVisible());
    EXPECT_EQ(offer->text(), "3,5");
    click("ButtonMemoryPaste");
    EXPECT_EQ(input(), "3,5");

    // A number with a thousands separator, a word and an empty clipboard. The offer is visible
    // when the loop begins, so the first text also shows that it is withdrawn and not merely never
    // made.
    for (const QString& text : {QStringLiteral("1,234.5"), QStringLiteral("seven"), QString()}) {
        fake.clipboard.content = text;
        tick();
        EXPECT_FALSE(offer->isVisible()) << text.toStdString();
        EXPECT_FALSE(find<QWidget>("ButtonMemoryPaste")->isVisible());
    }
}

TEST_F(ConverterTest, ResultActions)
{
    showActusInMeters();

    click("ButtonCopyTo");
    EXPECT_EQ(fake.clipboard.content, "35.52");

    // Changed without a tick, so the result field still reads "35.52" and the transfer itself has
    // to put the comma in.
    converter->setDecimalSeparator(u',');
    click("ButtonTransferTo");
    EXPECT_EQ(input(), "35,52");
    // Set back so that the following ticks and results use the point again.
    converter->setDecimalSeparator(u'.');

    click("ButtonResetFrom");
    EXPECT_EQ(input(), "1");

    click("ButtonResetTo");
    EXPECT_TRUE(result().isEmpty());
    click("ButtonTransferTo"); // disabled, and nothing to transfer anyway
    EXPECT_EQ(input(), "1");
    tick();
    // Both selections are still there and the input is 1, so the next tick simply converts again.
    EXPECT_EQ(result(), "35.52") << "empty for at most one tick";

    click("ButtonViceVersoTo");
    EXPECT_EQ(find<QListWidget>("ListBoxFrom")->selectedItems().front()->text(),
              "Today: Metric Meter");
    EXPECT_EQ(find<QListWidget>("ListBoxTo")->selectedItems().front()->text(), "Rome: Actus");
    tick();
    // The reverse of 35.52 with the input still 1: 1 / 35.52 is about 0.028, shown as 0.03 with
    // two decimals.
    EXPECT_EQ(result(), "0.03");
}

TEST_F(ConverterTest, ViceVersaCarriesAMissingSelectionAcross)
{
    click("RadioButtonAreas");
    select("ListBoxFrom", QStringLiteral("Egypt: Remen"));
    select("ListBoxTo", QStringLiteral("Greece: Plethron (Square: 100x100 pous / 1x1 plethron)"));
    tick(); // a result enables the button
    converter->findChild<QAbstractButton*>(QStringLiteral("ButtonViceVersoTo"))->click();
    // The rows were 3 and 7 and have changed places; this works by row because both lists hold the
    // same measures in the same order.
    EXPECT_EQ(selectedRow("ListBoxFrom"), 7);
    EXPECT_EQ(selectedRow("ListBoxTo"), 3);

    // Now the source has row 7 and the target has none. The swap must carry the emptiness over as
    // well: keeping the old source row would leave 7 on both sides.
    find<QListWidget>("ListBoxTo")->clearSelection();
    converter->findChild<QAbstractButton*>(QStringLiteral("ButtonViceVersoTo"))->click();
    EXPECT_EQ(selectedRow("ListBoxFrom"), -1);
    EXPECT_EQ(selectedRow("ListBoxTo"), 7);
}

TEST_F(ConverterTest, ExactnessShowsInTheLabelAtOnceAndInTheResultNextTick)
{
    showActusInMeters();
    auto* bar = find<QScrollBar>("ScrollBarExactness");
    bar->setFocus();
    // One single step of the scroll bar, from 2 to 3. The label follows the bar's value directly,
    // while the result waits for a conversion.
    QTest::keyClick(bar, Qt::Key_Right);
    EXPECT_EQ(find<QLabel>("LabelExactnessDecimals")->text(), "up to 3 decimals");
    EXPECT_EQ(result(), "35.52") << "the result follows at the next tick";
    tick();
    EXPECT_EQ(result(), "35.520");
    // Home jumps to the bar's minimum, 0, which reads as a plural; one step right gives the
    // singular.
    QTest::keyClick(bar, Qt::Key_Home);
    EXPECT_EQ(find<QLabel>("LabelExactnessDecimals")->text(), "up to 0 decimals");
    QTest::keyClick(bar, Qt::Key_Right);
    EXPECT_EQ(find<QLabel>("LabelExactnessDecimals")->text(), "up to 1 decimal")
        << "English says one decimal in the singular";
}

TEST_F(ConverterTest, FirstResultShowsTheSupportWindowLaterOnlyOnAHit)
{
    // In these tests 500 is a draw that misses and 10 one that hits.
    fake.random.fallback = 500;
    showActusInMeters();
    // The window appears although the draw is a miss, so the first result does not depend on
    // chance.
    EXPECT_EQ(fake.modal.shown, QStringList{"TBeta"});
    EXPECT_EQ(converter->resultChangeCount(), 1);
    EXPECT_EQ(support.palette().color(QPalette::Window), ToQColor(converter->theme().background));

    setInput(QStringLiteral("2"));
    tick();
    // The second change draws 500 again and leaves the number of windows at 1.
    EXPECT_EQ(fake.modal.shown.size(), 1);
    fake.random.draws = {10};
    setInput(QStringLiteral("3"));
    tick();
    EXPECT_EQ(fake.modal.shown.size(), 2);
    // Every change of the result counts, the one without a window included: 35.52, 71.04 and
    // 106.56.
    EXPECT_EQ(converter->resultChangeCount(), 3);
}

TEST_F(ConverterTest, ResetToMakesTwoDraws)
{
    fake.random.fallback = 500;
    showActusInMeters();
    // Two hits are laid out, one for the change to empty and one for the change back. With the
    // window of the first result that makes 1 + 2 = 3.
    fake.random.draws = {10, 10};
    click("ButtonResetTo");
    tick();
    EXPECT_EQ(fake.modal.shown.size(), 3) << "emptied and refilled: a draw each";
}

// The real timer and a real nested event loop: the support window opened by
// the first result stays open for a while and is closed by a timer.
TEST_F(ConverterTest, TicksGoOnInsideASupportWindowOpenedByATick)
{
    fake.random.fallback = 500;
    // The same steps as `showActusInMeters` but without its tick, because here the first result
    // has to come from the running timer.
    setExactness(2);
    click("RadioButtonDistances");
    select("ListBoxFrom", QStringLiteral("Rome: Actus"));
    select("ListBoxTo", QStringLiteral("Today: Metric Meter"));
    const auto* bar = find<ActivityBar>("XProgress1");
    // None of the three can be -1 after a proper run, so a hook that was not called shows up in
    // the checks.
    int atOpen = -1;
    int atClose = -1;
    int countInside = -1;
    // Stands in for showing the window. It runs a real nested event loop, in which the progress
    // timer can fire while the outer tick is still waiting for the window to close.
    fake.modal.onShow = [&](QDialog& window) {
        atOpen = bar->position();
        // Closed once the bars have moved three steps, however slow the
        // machine; the bound only ends a run whose ticks stopped.
        QTimer watch;
        QElapsedTimer open;
        open.start();
        QObject::connect(&watch, &QTimer::timeout, &window, [&] {
            // The distance is taken without its sign, as a bar may turn round at an end while the
            // window is open.
            if (std::abs(bar->position() - atOpen) < 3 && open.elapsed() < 30000)
                return;
            atClose = bar->position();
            countInside = converter->resultChangeCount();
            window.accept();
        });
        watch.start(10);
        // Blocks until `accept` is called, so the local timer and clock outlive each callback that
        // uses them.
        window.exec();
    };
    // The fixture stopped this timer. It is started after the hook is in place, since the first
    // tick already opens the window.
    find<QTimer>("TimerProgress")->start();
    // The count reaches 1 after the window has closed, so this one condition waits for the whole
    // sequence of opening, nested ticks and closing.
    ASSERT_TRUE(QTest::qWaitFor([&] { return converter->resultChangeCount() == 1; }, 10000));
    EXPECT_GE(std::abs(atClose - atOpen), 3) << "the activity bars kept moving";
    EXPECT_EQ(countInside, 0) << "the change is counted once the window has closed";
    EXPECT_EQ(fake.modal.shown, QStringList{"TBeta"}) << "nested ticks saw the same result";
    EXPECT_EQ(result(), "35.52");
}
