#include "app/mensor_app.h"
#include "fakes.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <csignal>
#include <gtest/gtest.h>

using namespace mensor;
using namespace mensor::testing_support;

namespace {

Installation SampleInstallation()
{
    Installation installation;
    installation.makerAddress = QStringLiteral("maker@example.org");
    installation.donationHolder = QStringLiteral("Example Maker");
    installation.donationPage = QStringLiteral("https://www.example.org/donate");
    return installation;
}

} // namespace

TEST(Startup, CreatesFourWindowsInTheThemeColour)
{
    FakeEnvironment fake;
    Mensor mensor(fake.environment(), SampleInstallation());
    EXPECT_EQ(QApplication::applicationDisplayName(), "Veltrana Mensor v2.0");
    EXPECT_EQ(mensor.alpha.windowTitle(), "Mensor v2.0");
    EXPECT_EQ(mensor.beta.windowTitle(), "A Call for Support");
    EXPECT_EQ(mensor.delta.windowTitle(), "Note");
    EXPECT_EQ(mensor.beta.size(), QSize(452, 352));
    EXPECT_EQ(mensor.delta.size(), QSize(217, 118));
    for (QWidget* side :
         std::initializer_list<QWidget*>{&mensor.beta, &mensor.delta, &mensor.epsilon}) {
        EXPECT_FALSE(side->isVisible());
        EXPECT_EQ(side->palette().color(QPalette::Window), QColor(0x4F, 0x4F, 0x00));
    }
    mensor.start();
    EXPECT_TRUE(mensor.alpha.isVisible());
    EXPECT_TRUE(fake.modal.shown.isEmpty()) << "no note without the hidden category";
}

TEST(Startup, NoteShowsOnlyForTheHiddenCategory)
{
    FakeEnvironment fake;
    Mensor mensor(fake.environment(), SampleInstallation());
    bool alphaVisibleDuringNote = true;
    fake.modal.onShow = [&](QDialog&) {
        alphaVisibleDuringNote = mensor.alpha.isVisible();
    };
    RunNoteTrigger(mcTime, mensor.alpha, mensor.delta);
    EXPECT_EQ(fake.modal.shown, QStringList{"TDelta"});
    EXPECT_FALSE(alphaVisibleDuringNote) << "the note comes before the converter window";
    for (TMeasureCategory other : {mcNone, mcAreas, mcTemperature})
        RunNoteTrigger(other, mensor.alpha, mensor.delta);
    EXPECT_EQ(fake.modal.shown.size(), 1);
    EXPECT_EQ(mensor.delta.findChild<QLabel*>(QStringLiteral("LabelNote"))->text().size(), 211);
}

TEST(Startup, SideWindowsCloseOnTheirOwnAndOpenTheDonationPage)
{
    FakeEnvironment fake;
    Mensor mensor(fake.environment(), SampleInstallation());
    mensor.start();
    mensor.beta.show();
    QTest::mouseClick(mensor.beta.findChild<QAbstractButton*>(QStringLiteral("ButtonClose")),
                      Qt::LeftButton);
    EXPECT_FALSE(mensor.beta.isVisible());
    EXPECT_TRUE(mensor.alpha.isVisible());

    auto* donate = mensor.beta.findChild<QLabel*>(QStringLiteral("Label_URL_PayPal"));
    EXPECT_EQ(donate->text(), "Donate here. Thank you.");
    EXPECT_EQ(donate->toolTip(), "Verified PayPal Account: maker@example.org (Example Maker)");
    QTest::mouseClick(donate, Qt::LeftButton);
    ASSERT_EQ(fake.links.opened.size(), 1);
    EXPECT_EQ(fake.links.opened.front(), QUrl(QStringLiteral("https://www.example.org/donate")));

    mensor.delta.show();
    auto* close = mensor.delta.findChild<QPushButton*>(QStringLiteral("ButtonClose"));
    EXPECT_TRUE(close->isDefault());
    QTest::keyClick(&mensor.delta, Qt::Key_Return);
    EXPECT_FALSE(mensor.delta.isVisible());
}

TEST(Startup, ExitAndCloseButtonsCloseTheConverter)
{
    for (const char* button : {"ButtonExit", "ButtonClose"}) {
        SCOPED_TRACE(button);
        FakeEnvironment fake;
        Mensor mensor(fake.environment(), SampleInstallation());
        mensor.start();
        QTest::mouseClick(mensor.alpha.findChild<QAbstractButton*>(QLatin1String(button)),
                          Qt::LeftButton);
        EXPECT_FALSE(mensor.alpha.isVisible());
    }
}

TEST(Startup, SideWindowsAreCentredOverTheConverterWithinTheScreen)
{
    FakeEnvironment fake;
    Mensor mensor(fake.environment(), SampleInstallation());
    mensor.start();
    const QRect screen = mensor.alpha.screen()->availableGeometry();
    mensor.alpha.move(screen.center() - mensor.alpha.rect().center());
    mensor.alpha.presentSideWindow(mensor.delta);
    EXPECT_EQ(mensor.delta.geometry().center(), mensor.alpha.geometry().center());

    mensor.alpha.move(screen.topLeft());
    mensor.alpha.presentSideWindow(mensor.beta); // wider than the converter
    EXPECT_TRUE(screen.contains(mensor.beta.geometry())) << "not pushed off the left edge";
}

TEST(Startup, MinimisingKeepsTheCycleRunning)
{
    FakeEnvironment fake;
    Mensor mensor(fake.environment(), SampleInstallation());
    mensor.start();
    QTest::mouseClick(mensor.alpha.findChild<QAbstractButton*>(QStringLiteral("ButtonMinimize")),
                      Qt::LeftButton);
    EXPECT_TRUE(mensor.alpha.windowState() & Qt::WindowMinimized);
    EXPECT_TRUE(mensor.alpha.findChild<QTimer*>(QStringLiteral("TimerProgress"))->isActive());
}

TEST(Startup, ProgramSavesItsSettingsWhenTerminated)
{
    // A copy named Mensor2 keeps its settings beside itself, in a throwaway folder.
    QTemporaryDir folder;
    const QString program = folder.filePath(QStringLiteral("Mensor2"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(MENSOR_PROGRAM), program));
    for (int signal : {SIGTERM, SIGINT, SIGHUP}) {
        SCOPED_TRACE(signal);
        QFile::remove(folder.filePath(QStringLiteral("Mensor2.ini")));
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        process.setProcessEnvironment(environment);
        process.start(program, {});
        ASSERT_TRUE(process.waitForStarted());
        // The new settings file appears while the window is created, just
        // before the handlers are installed; then allow the start to finish.
        const QString created = folder.filePath(QStringLiteral("Mensor2.ini"));
        EXPECT_TRUE(QTest::qWaitFor([&] { return QFile::exists(created); }, 10000));
        QTest::qWait(500);
        ::kill(static_cast<pid_t>(process.processId()), signal);
        ASSERT_TRUE(process.waitForFinished(10000));
        EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(process.exitCode(), 0);
        QFile saved(folder.filePath(QStringLiteral("Mensor2.ini")));
        ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
        EXPECT_EQ(saved.readAll().count("\r\n"), 18);
    }
}
