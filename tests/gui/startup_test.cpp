/*
 * Runs the whole program object on a fake environment. Each test builds a FakeEnvironment first
 * and then a Mensor on it, so the fake outlives the program that uses it. Real widgets are found
 * by object name and driven with synthetic clicks and keys, while dialogs and opened pages are
 * read back from the fake's records. The converter stays hidden until start() is called, so a test
 * that needs it on screen calls that first.
 */
#include "app/mensor_app.h"
#include "config/installation.h"
#include "tests/gui/fakes.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

using namespace mensor;
using namespace mensor::testing_support;

TEST(Startup, CreatesFourWindowsInTheThemeColour)
{
    FakeEnvironment fake;
    Mensor mensor(fake.environment(), SampleInstallation());
    EXPECT_EQ(mensor.converter.windowTitle(), "Mensor v2.0");
    // Qt returns the application name when no display name is set, so equality here stands for
    // "unset".
    EXPECT_EQ(QGuiApplication::applicationDisplayName(), QGuiApplication::applicationName())
        << "no display name: the platform would append it to every window's caption";
    EXPECT_EQ(mensor.support.windowTitle(), "A Call for Support");
    EXPECT_EQ(mensor.note.windowTitle(), "Note");
    EXPECT_EQ(mensor.support.size(), QSize(452, 352));
    EXPECT_EQ(mensor.note.size(), QSize(217, 118));
    // Checked before start(), so this is the state the constructor leaves: side windows exist but
    // are hidden.
    for (QWidget* side :
         std::initializer_list<QWidget*>{&mensor.support, &mensor.note, &mensor.suggestion}) {
        EXPECT_FALSE(side->isVisible());
        EXPECT_EQ(side->palette().color(QPalette::Window), QColor(0x4F, 0x4F, 0x00));
    }
    mensor.start();
    EXPECT_TRUE(mensor.converter.isVisible());
    EXPECT_TRUE(fake.modal.shown.isEmpty()) << "no note without the hidden category";
}

TEST(Startup, NoteShowsOnlyForTheHiddenCategory)
{
    FakeEnvironment fake;
    Mensor mensor(fake.environment(), SampleInstallation());
    // Starts as true so that the test also fails if onShow never runs.
    bool alphaVisibleDuringNote = true;
    fake.modal.onShow = [&](QDialog&) {
        alphaVisibleDuringNote = mensor.converter.isVisible();
    };
    RunNoteTrigger(mcTime, mensor.converter, mensor.note);
    EXPECT_EQ(fake.modal.shown, QStringList{"TDelta"});
    EXPECT_FALSE(alphaVisibleDuringNote) << "the note comes before the converter window";
    // The record still holds the entry from mcTime, so a size of 1 afterwards means these three
    // categories added nothing.
    for (TMeasureCategory other : {mcNone, mcAreas, mcTemperature})
        RunNoteTrigger(other, mensor.converter, mensor.note);
    EXPECT_EQ(fake.modal.shown.size(), 1);
    EXPECT_EQ(mensor.note.findChild<QLabel*>(QStringLiteral("LabelNote"))->text().size(), 211);
}

TEST(Startup, SideWindowsCloseOnTheirOwnAndOpenTheDonationPage)
{
    FakeEnvironment fake;
    Mensor mensor(fake.environment(), SampleInstallation());
    mensor.start();
    mensor.support.show();
    // Other windows have a ButtonClose too; searching from mensor.support picks this window's own.
    QTest::mouseClick(mensor.support.findChild<QAbstractButton*>(QStringLiteral("ButtonClose")),
                      Qt::LeftButton);
    EXPECT_FALSE(mensor.support.isVisible());
    EXPECT_TRUE(mensor.converter.isVisible());

    auto* donate = mensor.support.findChild<QLabel*>(QStringLiteral("Label_URL_PayPal"));
    EXPECT_EQ(donate->text(), "Donate here. Thank you.");
    EXPECT_EQ(donate->toolTip(), "Verified PayPal Account: maker@example.org (Example Holder)");
    QTest::mouseClick(donate, Qt::LeftButton);
    // Asserted, because front() on an empty list is undefined.
    ASSERT_EQ(fake.links.opened.size(), 1);
    EXPECT_EQ(fake.links.opened.front(), QUrl(SampleInstallation().donationPage));

    mensor.note.show();
    auto* close = mensor.note.findChild<QPushButton*>(QStringLiteral("ButtonClose"));
    EXPECT_TRUE(close->isDefault());
    // The key goes to the window, not to the button. QDialog passes Return on to its default
    // button, which is why isDefault() is checked first.
    QTest::keyClick(&mensor.note, Qt::Key_Return);
    EXPECT_FALSE(mensor.note.isVisible());
}

TEST(Startup, ExitAndCloseButtonsCloseTheConverter)
{
    for (const char* button : {"ButtonExit", "ButtonClose"}) {
        SCOPED_TRACE(button);
        // Each button gets a new program, since a converter closed by the first would already be
        // hidden for the second.
        FakeEnvironment fake;
        Mensor mensor(fake.environment(), SampleInstallation());
        mensor.start();
        QTest::mouseClick(mensor.converter.findChild<QAbstractButton*>(QLatin1String(button)),
                          Qt::LeftButton);
        EXPECT_FALSE(mensor.converter.isVisible());
    }
}

TEST(Startup, SideWindowsAreCentredOverTheConverterWithinTheScreen)
{
    FakeEnvironment fake;
    Mensor mensor(fake.environment(), SampleInstallation());
    mensor.start();
    const QRect screen = mensor.converter.screen()->availableGeometry();
    // move() takes the top left corner, so half the window is subtracted. A 400 x 300 window has
    // its rect centre at (199, 149); with a screen centre of (959, 539) it goes to (760, 390).
    mensor.converter.move(screen.center() - mensor.converter.rect().center());
    mensor.converter.presentSideWindow(mensor.note);
    EXPECT_EQ(mensor.note.geometry().center(), mensor.converter.geometry().center());

    // In the corner, plain centring would leave the screen: over a converter 400 wide, the 452
    // wide window would start at (400 - 452) / 2 = -26.
    mensor.converter.move(screen.topLeft());
    mensor.converter.presentSideWindow(mensor.support); // wider than the converter
    EXPECT_TRUE(screen.contains(mensor.support.geometry())) << "not pushed off the left edge";
}

// Minimised, the cycle rests (nobody sees it); restored, the window is as
// it was and converting again.
TEST(Startup, MinimisingRestsTheCycleUntilRestored)
{
    FakeEnvironment fake;
    Mensor mensor(fake.environment(), SampleInstallation());
    mensor.start();
    // The same timer object is watched throughout, so it has to be stopped and started again, not
    // replaced.
    auto* cycle = mensor.converter.findChild<QTimer*>(QStringLiteral("TimerProgress"));
    QTest::mouseClick(
        mensor.converter.findChild<QAbstractButton*>(QStringLiteral("ButtonMinimize")),
        Qt::LeftButton);
    EXPECT_TRUE(mensor.converter.windowState() & Qt::WindowMinimized);
    EXPECT_FALSE(cycle->isActive());
    mensor.converter.showNormal();
    // showNormal() only asks the window system, so the restart may come later; the wait ends as
    // soon as the timer runs.
    EXPECT_TRUE(QTest::qWaitFor([&] { return cycle->isActive(); }, 5000))
        << "resumed once the window system shows it again";
}

TEST(Startup, TypingIntoAFreshSupportWindowOpensNoPage)
{
    FakeEnvironment fake;
    Mensor mensor(fake.environment(), SampleInstallation());
    mensor.start();
    mensor.support.show();
    mensor.support.activateWindow();
    // Without an active window focusWidget() is null, and the key clicks below need a receiver.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&mensor.support));
    auto* donate = mensor.support.findChild<QLabel*>(QStringLiteral("Label_URL_PayPal"));
    ASSERT_EQ(QApplication::focusWidget(), donate) << "the window hands the link its first focus";
    for (Qt::Key key : {Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter})
        QTest::keyClick(QApplication::focusWidget(), key);
    EXPECT_TRUE(fake.links.opened.isEmpty());
    EXPECT_TRUE(mensor.support.isVisible());

    // Tab away and back: now the user chose the link.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    // Proves that Tab really left the link, so that the way back counts as the user's choice.
    ASSERT_NE(QApplication::focusWidget(), donate);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    ASSERT_EQ(QApplication::focusWidget(), donate);
    QTest::keyClick(donate, Qt::Key_Space);
    EXPECT_EQ(fake.links.opened.size(), 1);
}
