#include "converter/colors.h"
#include "tests/gui/converter_fixture.h"
#include "widgets/activity_bar.h"
#include "widgets/flat_color_button.h"
#include "widgets/glossy_button.h"
#include "widgets/glow_label.h"
#include "widgets/gradient_bar.h"

#include <QElapsedTimer>
#include <QLabel>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTextDocument>

using namespace mensor;
using namespace mensor::testing_support;

namespace {

const char* const kResultButtons[] = {"ButtonTransferTo", "ButtonCopyTo", "ButtonResetTo",
                                      "ButtonViceVersoTo"};

} // namespace

TEST_F(AlphaTest, StartsEmptyWithDisabledResultButtons)
{
    EXPECT_EQ(alpha->windowTitle(), "Mensor v2.0");
    EXPECT_EQ(alpha->size(), QSize(405, 648));
    EXPECT_EQ(alpha->usage().CurrentCategory, mcNone);
    EXPECT_EQ(find<QListWidget>("ListBoxFrom")->count(), 0);
    EXPECT_EQ(input(), "1");
    EXPECT_TRUE(result().isEmpty());
    for (const char* name : kResultButtons)
        EXPECT_FALSE(find<QAbstractButton>(name)->isEnabled()) << name;
    EXPECT_FALSE(find<QRadioButton>("RadioButtonTime")->isVisible());
    EXPECT_FALSE(find<QWidget>("EditMemoryPaste")->isVisible());
    EXPECT_TRUE(find<QLabel>("LabelExactnessDecimals")->text().isEmpty());
    EXPECT_EQ(find<QScrollBar>("ScrollBarExactness")->value(), 0);
    EXPECT_EQ(find<QTimer>("TimerProgress")->interval(), 100);
}

TEST_F(AlphaTest, ControlsSitWhereTheDesignPutsThem)
{
    const struct
    {
        const char* name;
        QRect geometry;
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

TEST_F(AlphaTest, CategorySwitchRefillsCountsAndRestyles)
{
    click("RadioButtonWeights");
    const QListWidget* from = find<QListWidget>("ListBoxFrom");
    const QListWidget* to = find<QListWidget>("ListBoxTo");
    ASSERT_EQ(from->count(), 47);
    ASSERT_EQ(to->count(), 47);
    EXPECT_EQ(from->item(0)->text(), "Byzantine: Grammata");
    EXPECT_EQ(to->item(46)->text(), "Today: Metric Ton");
    EXPECT_EQ(selectedRow("ListBoxFrom"), -1);
    EXPECT_EQ(selectedRow("ListBoxTo"), -1);
    EXPECT_EQ(alpha->usage().CurrentCategory, mcWeights);
    EXPECT_EQ(alpha->usage().Count(mcWeights), 1);

    const QRadioButton* weights = find<QRadioButton>("RadioButtonWeights");
    EXPECT_TRUE(weights->font().bold());
    EXPECT_EQ(weights->palette().color(weights->backgroundRole()), ToQColor(clMenuHighlight));
    EXPECT_EQ(weights->palette().color(QPalette::WindowText), ToQColor(clMenu));
    for (const char* other : {"RadioButtonAreas", "RadioButtonDry", "RadioButtonTime"}) {
        const QRadioButton* button = find<QRadioButton>(other);
        EXPECT_FALSE(button->font().bold()) << other;
        EXPECT_EQ(button->palette().color(button->backgroundRole()), ToQColor(clBtnFace)) << other;
        EXPECT_EQ(button->palette().color(QPalette::WindowText), ToQColor(clWindowText)) << other;
    }
}

TEST_F(AlphaTest, ClickingTheCheckedCategoryChangesNothing)
{
    click("RadioButtonWeights");
    select("ListBoxFrom", QStringLiteral("Rome: Libra"));
    select("ListBoxTo", QStringLiteral("Rome: Uncia"));
    click("RadioButtonWeights");
    EXPECT_EQ(alpha->usage().Count(mcWeights), 1);
    EXPECT_EQ(selectedRow("ListBoxFrom"), 19);
    EXPECT_EQ(selectedRow("ListBoxTo"), 32);
}

TEST_F(AlphaTest, SwitchEmptiesSelectionsAndResultEvenForSharedNames)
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
    tick(3);
    EXPECT_TRUE(result().isEmpty()) << "nothing converts until both lists have a selection";
    select("ListBoxFrom", QStringLiteral("Egypt: Dja"));
    tick();
    EXPECT_TRUE(result().isEmpty());
}

TEST_F(AlphaTest, CycleConvertsOnEveryTickAndRefillsAnEmptyInput)
{
    showActusInMeters();
    EXPECT_EQ(result(), "35.52");
    for (const char* name : kResultButtons)
        EXPECT_TRUE(find<QAbstractButton>(name)->isEnabled()) << name;

    QLineEdit* edit = find<QLineEdit>("EditFrom");
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_End);
    QTest::keyClick(edit, Qt::Key_Backspace);
    ASSERT_TRUE(input().isEmpty());
    tick();
    EXPECT_EQ(input(), "1") << "refilled within one tick";
    EXPECT_EQ(result(), "35.52");
    QTest::keyClicks(edit, "10");
    EXPECT_EQ(input(), "10") << "typing on replaces the refilled 1";
    tick();
    EXPECT_EQ(result(), "355.20");
}

TEST_F(AlphaTest, FailedTickKeepsTheResultAndReportsOnce)
{
    showActusInMeters();
    QSignalSpy failures(alpha.get(), &TAlpha::conversionFailed);
    setInput(QStringLiteral("-"));
    tick(5);
    EXPECT_EQ(result(), "35.52");
    ASSERT_EQ(failures.size(), 1);
    EXPECT_EQ(failures.front().front().toString(), "'-' is not a valid floating point value");
    EXPECT_EQ(find<QLabel>("LabelCycleMessage")->toolTip(), failures.front().front().toString());

    setInput(QStringLiteral("2"));
    tick();
    EXPECT_EQ(result(), "71.04");
    EXPECT_TRUE(find<QLabel>("LabelCycleMessage")->text().isEmpty());
}

// Pasted input quoted in the message shows as typed, never as markup.
TEST_F(AlphaTest, FailureMessageShowsPastedMarkupAsText)
{
    showActusInMeters();
    const QString pasted = QStringLiteral("<b>12</b><a href='http://example.test/'>x</a>");
    const QString message = "'" + pasted + "' is not a valid floating point value";
    setInput(pasted);
    tick();
    const auto* label = find<QLabel>("LabelCycleMessage");
    EXPECT_EQ(label->textFormat(), Qt::PlainText);
    EXPECT_EQ(label->text().left(4), "'<b>") << "shown as it was pasted";
    // Rendered as the tooltip renders it, the hint reads exactly the message.
    QTextDocument tooltip;
    if (Qt::mightBeRichText(label->toolTip()))
        tooltip.setHtml(label->toolTip());
    else
        tooltip.setPlainText(label->toolTip());
    EXPECT_EQ(tooltip.toPlainText(), message);
}

TEST_F(AlphaTest, FailedTickSkipsRefillAndClipboardWatch)
{
    click("RadioButtonWeights");
    select("ListBoxFrom", QStringLiteral("Rome: Libra"));
    select("ListBoxTo", QStringLiteral("Greece: Medimnos"));
    fake.clipboard.content = QStringLiteral("42");
    tick();
    EXPECT_EQ(find<QLabel>("LabelCycleMessage")->toolTip(), "Floating point division by zero");
    EXPECT_FALSE(find<QWidget>("EditMemoryPaste")->isVisible());
}

TEST_F(AlphaTest, ActivityBarsBounceBetweenTheEnds)
{
    const auto* first = find<ActivityBar>("XProgress1");
    const auto* second = find<ActivityBar>("XProgress2");
    ASSERT_EQ(first->position(), 50);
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

TEST_F(AlphaTest, TypedCharactersPassTheFilter)
{
    const struct
    {
        const char* name;
        QChar separator;
        QString start;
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
        alpha->setDecimalSeparator(c.separator);
        edit->setText(c.start);
        edit->setCursorPosition(c.caret);
        QTest::keyClicks(edit, c.typed);
        EXPECT_EQ(edit->text(), c.expected);
    }
    edit->setText(QStringLiteral("12"));
    QTest::keyClick(edit, Qt::Key_Backspace);
    EXPECT_EQ(edit->text(), "1") << "backspace always passes";
    QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(edit->text(), "1") << "the paste shortcut is refused";
}

TEST_F(AlphaTest, NumericClipboardIsOfferedForPasting)
{
    alpha->setDecimalSeparator(u',');
    fake.clipboard.content = QStringLiteral("3.5");
    tick();
    auto* offer = find<QLineEdit>("EditMemoryPaste");
    EXPECT_TRUE(offer->isVisible());
    EXPECT_TRUE(find<QWidget>("ButtonMemoryPaste")->isVisible());
    EXPECT_EQ(offer->text(), "3,5");
    click("ButtonMemoryPaste");
    EXPECT_EQ(input(), "3,5");

    for (const QString& text : {QStringLiteral("1,234.5"), QStringLiteral("seven"), QString()}) {
        fake.clipboard.content = text;
        tick();
        EXPECT_FALSE(offer->isVisible()) << text.toStdString();
        EXPECT_FALSE(find<QWidget>("ButtonMemoryPaste")->isVisible());
    }
}

TEST_F(AlphaTest, ResultActions)
{
    showActusInMeters();

    click("ButtonCopyTo");
    EXPECT_EQ(fake.clipboard.content, "35.52");

    alpha->setDecimalSeparator(u',');
    click("ButtonTransferTo");
    EXPECT_EQ(input(), "35,52");
    alpha->setDecimalSeparator(u'.');

    click("ButtonResetFrom");
    EXPECT_EQ(input(), "1");

    click("ButtonResetTo");
    EXPECT_TRUE(result().isEmpty());
    click("ButtonTransferTo"); // disabled, and nothing to transfer anyway
    EXPECT_EQ(input(), "1");
    tick();
    EXPECT_EQ(result(), "35.52") << "empty for at most one tick";

    click("ButtonViceVersoTo");
    EXPECT_EQ(find<QListWidget>("ListBoxFrom")->selectedItems().front()->text(),
              "Today: Metric Meter");
    EXPECT_EQ(find<QListWidget>("ListBoxTo")->selectedItems().front()->text(), "Rome: Actus");
    tick();
    EXPECT_EQ(result(), "0.03");
}

TEST_F(AlphaTest, ViceVersaCarriesAMissingSelectionAcross)
{
    click("RadioButtonAreas");
    select("ListBoxFrom", QStringLiteral("Egypt: Remen"));
    select("ListBoxTo", QStringLiteral("Greece: Plethron (Square: 100x100 pous / 1x1 plethron)"));
    tick(); // a result enables the button
    alpha->findChild<QAbstractButton*>(QStringLiteral("ButtonViceVersoTo"))->click();
    EXPECT_EQ(selectedRow("ListBoxFrom"), 7);
    EXPECT_EQ(selectedRow("ListBoxTo"), 3);

    find<QListWidget>("ListBoxTo")->clearSelection();
    alpha->findChild<QAbstractButton*>(QStringLiteral("ButtonViceVersoTo"))->click();
    EXPECT_EQ(selectedRow("ListBoxFrom"), -1);
    EXPECT_EQ(selectedRow("ListBoxTo"), 7);
}

TEST_F(AlphaTest, ExactnessShowsInTheLabelAtOnceAndInTheResultNextTick)
{
    showActusInMeters();
    auto* bar = find<QScrollBar>("ScrollBarExactness");
    bar->setFocus();
    QTest::keyClick(bar, Qt::Key_Right);
    EXPECT_EQ(find<QLabel>("LabelExactnessDecimals")->text(), "up to 3 decimals");
    EXPECT_EQ(result(), "35.52") << "the result follows at the next tick";
    tick();
    EXPECT_EQ(result(), "35.520");
    QTest::keyClick(bar, Qt::Key_Home);
    EXPECT_EQ(find<QLabel>("LabelExactnessDecimals")->text(), "up to 0 decimals");
}

TEST_F(AlphaTest, FirstResultShowsTheSupportWindowLaterOnlyOnAHit)
{
    fake.random.fallback = 500;
    showActusInMeters();
    EXPECT_EQ(fake.modal.shown, QStringList{"TBeta"});
    EXPECT_EQ(alpha->resultChangeCount(), 1);
    EXPECT_EQ(support.palette().color(QPalette::Window), ToQColor(alpha->theme().background));

    setInput(QStringLiteral("2"));
    tick();
    EXPECT_EQ(fake.modal.shown.size(), 1);
    fake.random.draws = {10};
    setInput(QStringLiteral("3"));
    tick();
    EXPECT_EQ(fake.modal.shown.size(), 2);
    EXPECT_EQ(alpha->resultChangeCount(), 3);
}

TEST_F(AlphaTest, ResetToMakesTwoDraws)
{
    fake.random.fallback = 500;
    showActusInMeters();
    fake.random.draws = {10, 10};
    click("ButtonResetTo");
    tick();
    EXPECT_EQ(fake.modal.shown.size(), 3) << "emptied and refilled: a draw each";
}

TEST_F(AlphaTest, ListsSelectByTypedPrefix)
{
    click("RadioButtonDistances");
    QListWidget* list = find<QListWidget>("ListBoxFrom");
    list->setFocus();
    QTest::keyClicks(list, "Ro");
    ASSERT_EQ(selectedRow("ListBoxFrom"), 33);
    EXPECT_EQ(list->item(33)->text(), "Rome: Actus");
}

TEST_F(AlphaTest, FilledFieldsShowTheBeginningOfALongText)
{
    showActusInMeters();
    setInput(QStringLiteral("-527871621621621621621621"));
    tick();
    QLineEdit* to = find<QLineEdit>("EditTo");
    ASSERT_GT(to->fontMetrics().horizontalAdvance(result()), to->width()) << "wider than the field";
    EXPECT_TRUE(result().startsWith(u'-'));
    EXPECT_EQ(to->cursorPosition(), 0) << "the field scrolls to its caret";

    click("ButtonTransferTo");
    EXPECT_EQ(find<QLineEdit>("EditFrom")->cursorPosition(), 0);
    fake.clipboard.content = QStringLiteral("-18749999999999999800000000.00");
    tick();
    EXPECT_EQ(find<QLineEdit>("EditMemoryPaste")->cursorPosition(), 0);
}

// The real timer and a real nested event loop: the support window opened by
// the first result stays open for a while and is closed by a timer.
TEST_F(AlphaTest, TicksGoOnInsideASupportWindowOpenedByATick)
{
    fake.random.fallback = 500;
    setExactness(2);
    click("RadioButtonDistances");
    select("ListBoxFrom", QStringLiteral("Rome: Actus"));
    select("ListBoxTo", QStringLiteral("Today: Metric Meter"));
    const auto* bar = find<ActivityBar>("XProgress1");
    int atOpen = -1;
    int atClose = -1;
    int countInside = -1;
    fake.modal.onShow = [&](QDialog& window) {
        atOpen = bar->position();
        // Closed once the bars have moved three steps, however slow the
        // machine; the bound only ends a run whose ticks stopped.
        QTimer watch;
        QElapsedTimer open;
        open.start();
        QObject::connect(&watch, &QTimer::timeout, &window, [&] {
            if (std::abs(bar->position() - atOpen) < 3 && open.elapsed() < 30000)
                return;
            atClose = bar->position();
            countInside = alpha->resultChangeCount();
            window.accept();
        });
        watch.start(10);
        window.exec();
    };
    find<QTimer>("TimerProgress")->start();
    ASSERT_TRUE(QTest::qWaitFor([&] { return alpha->resultChangeCount() == 1; }, 10000));
    EXPECT_GE(std::abs(atClose - atOpen), 3) << "the activity bars kept moving";
    EXPECT_EQ(countInside, 0) << "the change is counted once the window has closed";
    EXPECT_EQ(fake.modal.shown, QStringList{"TBeta"}) << "nested ticks saw the same result";
    EXPECT_EQ(result(), "35.52");
}

TEST_F(AlphaTest, FirstStartShowsTheDesignedLook)
{
    // No settings file existed: nothing is applied, not even the default theme.
    const auto* heading = find<GlowLabel>("GlowLabel2");
    EXPECT_EQ(heading->textColor(), QColor(0x00, 0x40, 0x00));
    EXPECT_EQ(heading->glowColor(), QColor(0xD7, 0xFF, 0x82));
    EXPECT_EQ(find<GlossyButton>("ButtonExit")->color(), QColor(0xB5, 0x3E, 0x20));
    EXPECT_EQ(find<GlossyButton>("ButtonExit")->frameColor(), QColor(0xC1, 0x45, 0x26));
    EXPECT_EQ(find<ActivityBar>("XProgress1")->backgroundColor(), QColor(0x20, 0x2B, 0x00));
    EXPECT_EQ(find<ActivityBar>("XProgress2")->gradientColor(), QColor(0x1A, 0x26, 0x09));
    EXPECT_EQ(find<GradientBar>("GradientTitle")->colorEnd(), QColor(0x4F, 0x4F, 0x00));
}
