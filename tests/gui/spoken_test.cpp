// What the converter tells a screen reader as the user works: the new result
// once it has settled, the help and about texts, lists without a selection,
// stable toggle names, and nothing said twice.
#include "app/mensor_app.h"
#include "side/support_window.h"
#include "tests/gui/accessibility_fixture.h"
#include "tests/gui/converter_fixture.h"
#include "widgets/accessible/result_teller.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

using namespace mensor;
using namespace mensor::testing_support;

namespace {

// Longer than the half second a result takes to settle.
constexpr int kSettled = 800;

QTimer* SettleTimer(const QObject* owner)
{
    return owner->findChild<QTimer*>(QStringLiteral("ResultSettle"));
}

// What the settle timer comes to when nothing changes for half a second: its
// timeout, if it runs. Stopped first, as a single shot is once it fires.
void Settle(const QObject* owner)
{
    QTimer* settle = SettleTimer(owner);
    if (!settle->isActive())
        return;
    settle->stop();
    QMetaObject::invokeMethod(settle, "timeout");
}

class SpokenTest : public ConverterTest
{
protected:
    Announcer* announcer() const { return find<Announcer>("Announcer"); }
    void settle() { Settle(converter.get()); }
    void tickAndSettle()
    {
        tick();
        settle();
    }
    void wait(int milliseconds) { fake.clock.time = fake.clock.time.addMSecs(milliseconds); }
};

// The teller alone, on a window of its own: a result field, an announcer
// and the fake clock.
class ResultTellerTest : public ::testing::Test
{
protected:
    ResultTellerTest()
        : result(new QLineEdit(&window)), announcer(new Announcer(&window)),
          teller(new ResultTeller(*result, *announcer, clock, &window)), told(announcer)
    {}

    FakeClock clock;
    QWidget window;
    QLineEdit* result;
    Announcer* announcer;
    ResultTeller* teller;
    Told told;
};

} // namespace

// An action reaches the result of the tick after it, or of the tick after a
// modal window it opened: up to a second later, not beyond, and not back in
// time when the clock has been set back.
TEST_F(ResultTellerTest, AChangeIsToldOnlyWithinASecondOfTheUsersAction)
{
    const struct
    {
        int afterMilliseconds;
        bool told;
    } cases[] = {{0, true}, {1000, true}, {1001, false}, {-1, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.afterMilliseconds);
        const int before = told.shown;
        teller->userActed();
        clock.time = clock.time.addMSecs(c.afterMilliseconds);
        result->setText(QString::number(c.afterMilliseconds) + QStringLiteral(".00"));
        EXPECT_EQ(SettleTimer(&window)->isActive(), c.told);
        Settle(&window);
        EXPECT_EQ(told.shown - before, c.told ? 1 : 0);
        clock.time = clock.time.addSecs(60);
    }
    result->setText(QStringLiteral("7.00"));
    EXPECT_FALSE(SettleTimer(&window)->isActive()) << "a minute after the last action";
}

TEST_F(ResultTellerTest, OneActionIsToldOnceThenTheResultIsTheProgramsAgain)
{
    teller->userActed();
    result->setText(QStringLiteral("1.00"));
    Settle(&window);
    EXPECT_EQ(told.shown, 1);
    EXPECT_EQ(told.last, "1.00");
    result->setText(QStringLiteral("2.00"));
    EXPECT_FALSE(SettleTimer(&window)->isActive()) << "the action has been answered";
}

// The real timer, end to end: a new result is told half a second after it
// settled, by itself.
TEST_F(SpokenTest, ANewResultIsToldByTheRealTimerOnceItSettles)
{
    showActusInMeters();
    settle();
    Told told(announcer());
    select("ListBoxTo", QStringLiteral("Today: Metric Centimeter"));
    tick();
    EXPECT_EQ(told.shown, 0) << "not before it has settled";
    QTest::qWait(kSettled);
    EXPECT_EQ(told.shown, 1);
    EXPECT_EQ(told.last, "3552.00");
}

TEST_F(SpokenTest, ANewResultIsToldOnceAfterItSettles)
{
    showActusInMeters();
    settle();
    Told told(announcer());
    select("ListBoxTo", QStringLiteral("Today: Metric Centimeter"));
    tick();
    tick();
    EXPECT_EQ(told.shown, 0) << "not before it has settled";
    settle();
    EXPECT_EQ(told.shown, 1);
    EXPECT_EQ(told.last, "3552.00") << "the whole result";
    tickAndSettle();
    EXPECT_EQ(told.shown, 1) << "ticks that change nothing say nothing";

    // Typing three digits: one word, for the last of them.
    auto* input = find<QLineEdit>("EditFrom");
    input->setFocus();
    input->selectAll();
    for (const char* digit : {"1", "2", "3"}) {
        QTest::keyClicks(input, QLatin1String(digit));
        tick();
    }
    settle();
    EXPECT_EQ(told.shown, 2);
    EXPECT_EQ(told.last, "436896.00");
}

// A modal window the result opened speaks first; the result waits for it
// without waking the program, and is told once the user is back.
TEST_F(SpokenTest, AResultHeldBackByAModalWindowWaitsForItWithoutWaking)
{
    showActusInMeters();
    settle();
    Told told(announcer());
    QDialog modal(converter.get());
    select("ListBoxTo", QStringLiteral("Today: Metric Centimeter"));
    tick();
    modal.open();
    ASSERT_EQ(QApplication::activeModalWidget(), &modal);
    settle();
    EXPECT_EQ(told.shown, 0);
    EXPECT_FALSE(SettleTimer(converter.get())->isActive())
        << "nothing wakes while the modal window is open";
    modal.close();
    settle();
    EXPECT_EQ(told.shown, 1);
    EXPECT_EQ(told.last, "3552.00");
}

TEST_F(SpokenTest, ResultsNobodyAskedForOrThatTheFieldTellsAreNotAnnounced)
{
    // A result restored at start comes with no action of the user.
    showActusInMeters();
    settle();
    wait(1200); // the clicks above are long past
    Told told(announcer());
    converter->setInstallation(SampleInstallation());
    setInput(QStringLiteral("2")); // set by the program, not typed
    tickAndSettle();
    EXPECT_EQ(result(), "71.04");
    EXPECT_EQ(told.shown, 0);

    // With the focus on the result field, the field tells its new text.
    find<QLineEdit>("EditTo")->setFocus();
    click("ButtonViceVersoTo");
    find<QLineEdit>("EditTo")->setFocus();
    tickAndSettle();
    EXPECT_EQ(told.shown, 0);
}

TEST_F(SpokenTest, TogglesKeepTheirNamesWhileTheirCaptionsChange)
{
    converter->setInstallation(SampleInstallation());
    for (const char* name : {"ButtonTop", "ButtonHelp", "ButtonAbout"}) {
        SCOPED_TRACE(name);
        auto* button = find<QAbstractButton>(name);
        const QString before = Face(button)->text(QAccessible::Name);
        const QString caption = button->text();
        click(name);
        EXPECT_NE(button->text(), caption) << "the caption names the next click";
        EXPECT_EQ(Face(button)->text(QAccessible::Name), before);
        EXPECT_TRUE(Face(button)->state().checked);
    }
    EXPECT_EQ(Face(find<QWidget>("ButtonTop"))->text(QAccessible::Name), "Stay on Top");
    EXPECT_EQ(Face(find<QWidget>("ButtonHelp"))->text(QAccessible::Name), "Show Help");
    EXPECT_EQ(Face(find<QWidget>("ButtonAbout"))->text(QAccessible::Name), "Show About");
}

TEST_F(SpokenTest, AListWithoutASelectionSaysSoAndHasNoCurrentEntry)
{
    click("RadioButtonWeights");
    auto* list = find<QListWidget>("ListBoxTo");
    list->setFocus(Qt::TabFocusReason);
    EXPECT_FALSE(list->currentIndex().isValid()) << "no entry spoken as if chosen";
    EXPECT_TRUE(Face(list)->text(QAccessible::Description).startsWith("Nothing selected"));
    QTest::keyClick(list, Qt::Key_Down);
    EXPECT_EQ(list->currentRow(), 0);
    EXPECT_EQ(selectedRow("ListBoxTo"), 0) << "Down selects the entry it lands on";
    EXPECT_FALSE(Face(list)->text(QAccessible::Description).startsWith("Nothing selected"));
    // Filled anew by a category switch, it has nothing selected again.
    click("RadioButtonAreas");
    EXPECT_TRUE(Face(list)->text(QAccessible::Description).startsWith("Nothing selected"));
}

TEST_F(SpokenTest, HelpAndAboutTextsAreToldAndReachedByTab)
{
    converter->setInstallation(SampleInstallation());
    Told told(announcer());
    click("ButtonHelp");
    EXPECT_EQ(told.shown, 1);
    EXPECT_TRUE(told.last.startsWith("1. Enter a value."));
    find<QWidget>("ButtonHelp")->setFocus(Qt::TabFocusReason);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget()->objectName(), "JLabelHelp");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget()->objectName(), "ButtonAbout");

    click("ButtonAbout");
    EXPECT_EQ(told.shown, 2);
    EXPECT_TRUE(told.last.startsWith("Mensor v2.0."));
    auto* about = converter->findChild<QObject*>(QStringLiteral("TimerAbout"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !static_cast<QTimer*>(about)->isActive(); }, 5000));
    // Open, the about text and its links come right after its button.
    find<QWidget>("ButtonAbout")->setFocus(Qt::TabFocusReason);
    QStringList walk;
    for (int step = 0; step < 6; ++step) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        walk << QApplication::focusWidget()->objectName();
    }
    EXPECT_EQ(walk, QStringList({"ImageAbout", "LabelURL_QX", "LabelEMAIL_RW", "LabelURL_PP1",
                                 "LabelURL_PP2", "ButtonExit"}));
}

TEST_F(SpokenTest, SymbolButtonsSayWhatTheyDo)
{
    fake.clipboard.content = QStringLiteral("12.5");
    tick();
    auto* paste = find<QWidget>("ButtonMemoryPaste");
    EXPECT_EQ(Face(paste)->text(QAccessible::Name), "Paste 12.5 from the clipboard");
    EXPECT_FALSE(Face(paste)->text(QAccessible::Description).contains('^'));

    Told told(announcer());
    click("ButtonRestoreColor");
    EXPECT_EQ(told.shown, 1);
    EXPECT_EQ(told.last, "The original colours are back");
}

TEST_F(SpokenTest, ALinkIsNotDescribedByItsOwnName)
{
    converter->setInstallation(SampleInstallation());
    // The account line is both the caption and the hint of this link.
    QWidget* account = find<QWidget>("LabelURL_PP2");
    EXPECT_FALSE(Face(account)->text(QAccessible::Name).isEmpty());
    EXPECT_TRUE(Face(account)->text(QAccessible::Description).isEmpty());
    // The donation sentence keeps the account line as its description.
    EXPECT_FALSE(Face(find<QWidget>("LabelURL_PP1"))->text(QAccessible::Description).isEmpty());
}

TEST_F(SpokenTest, TheSupportWindowTellsItsTextAsItOpens)
{
    SupportWindow window(SampleInstallation(), fake.links);
    const QString description = Face(&window)->text(QAccessible::Description);
    EXPECT_TRUE(description.startsWith("A Call for Support.")) << description.toStdString();
    EXPECT_EQ(Face(&window)->role(), QAccessible::Dialog);
}
