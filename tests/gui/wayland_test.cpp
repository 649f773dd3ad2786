#include "app/mensor_app.h"
#include "tests/gui/display_sessions.h"
#include "tests/gui/fakes.h"

#include <QAbstractButton>
#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>
#include <gtest/gtest.h>

using namespace mensor;
using namespace mensor::testing_support;

// The program as a Wayland desktop starts it: natively, with no X display.
// Wayland gives a client no position, so the place the file held is the
// place written back.
TEST(Wayland, ProgramRunsNativelyAndKeepsItsStoredPlace)
{
    if (!WaylandPluginInstalled())
        GTEST_SKIP() << "Qt's Wayland plugin (qt6-wayland) is not installed";
    WestonSession weston;
    if (!weston.problem.isEmpty())
        GTEST_SKIP() << weston.problem.constData();
    QTemporaryDir folder;
    const QString program = folder.filePath(QStringLiteral("Mensor2"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(MENSOR_PROGRAM), program));
    const QString settings = folder.filePath(QStringLiteral("Mensor2.ini"));
    {
        QFile file(settings);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("130\r\n140\r\n2\r\n2\r\n33\r\n55\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n"
                   "\r\n\r\nme@example.org\r\n2\r\n");
    }
    QProcessEnvironment environment = weston.clientEnvironment();
    environment.insert(QStringLiteral("MENSOR_TRACE_WINDOWS"), QStringLiteral("1"));
    QProcess run;
    run.setProcessEnvironment(environment);
    run.start(program, {});
    QByteArray output;
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            output += run.readAllStandardOutput();
            return output.contains("shown TAlpha\n") || run.state() == QProcess::NotRunning;
        },
        20000));
    ASSERT_TRUE(output.contains("shown TAlpha\n"))
        << output.constData() << run.readAllStandardError().constData();
    ::kill(static_cast<pid_t>(run.processId()), SIGTERM);
    ASSERT_TRUE(run.waitForFinished(10000));
    EXPECT_EQ(run.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(run.exitCode(), 0) << run.readAllStandardError().constData();
    QFile saved(settings);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_TRUE(saved.readAll().startsWith("130\r\n140\r\n2\r\n2\r\n33\r\n55\r\n"));
}

// Rolling up on Wayland: the window's own height becomes the strip, since a
// mask there only takes input away and hides nothing. Runs this test again
// inside the compositor when it is not already there.
TEST(Wayland, RollingUpMakesTheWindowAStrip)
{
    if (QGuiApplication::platformName() != QLatin1String("wayland")) {
        if (!WaylandPluginInstalled())
            GTEST_SKIP() << "Qt's Wayland plugin (qt6-wayland) is not installed";
        WestonSession weston;
        if (!weston.problem.isEmpty())
            GTEST_SKIP() << weston.problem.constData();
        QProcessEnvironment environment = weston.clientEnvironment();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("wayland"));
        QProcess child;
        child.setProcessEnvironment(environment);
        child.setProcessChannelMode(QProcess::MergedChannels);
        child.start(QCoreApplication::applicationFilePath(),
                    {QStringLiteral("--gtest_filter=Wayland.RollingUpMakesTheWindowAStrip")});
        ASSERT_TRUE(child.waitForFinished(60000));
        const QByteArray output = child.readAll();
        EXPECT_EQ(child.exitCode(), 0) << output.constData();
        EXPECT_TRUE(output.contains("[  PASSED  ] 1 test")) << output.constData();
        return;
    }
    FakeEnvironment fake;
    fake.windowSystem = WindowSystemOf(QGuiApplication::platformName());
    Mensor mensor(fake.environment(), SampleInstallation());
    mensor.start();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&mensor.converter));
    const QSize whole = mensor.converter.size();
    auto* roll = mensor.converter.findChild<QAbstractButton*>(QStringLiteral("ButtonRoll"));
    ASSERT_NE(roll, nullptr);
    QTest::mouseClick(roll, Qt::LeftButton);
    EXPECT_TRUE(QTest::qWaitFor([&] { return mensor.converter.height() == 17; }, 5000))
        << mensor.converter.height();
    EXPECT_EQ(mensor.converter.width(), whole.width());
    EXPECT_TRUE(mensor.converter.mask().isEmpty())
        << "no mask: on Wayland it would only take input";
    QTest::mouseClick(roll, Qt::LeftButton);
    EXPECT_TRUE(QTest::qWaitFor([&] { return mensor.converter.size() == whole; }, 5000));
    mensor.end();
    mensor.shutDown();
}
