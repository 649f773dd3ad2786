#include "tests/gui/display_sessions.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>
#include <gtest/gtest.h>

using namespace mensor::testing_support;

// The program on X11 as a person uses it: the support window opens at the
// first result, and a click on its donation link starts the desktop's link
// handler. The program's own X connection sends its repaints without shared
// memory, while the handler it starts gets the environment the program was
// started with, without the switch that made it so.
TEST(ProgramEnvironment, LinksStartWithoutTheProgramsOwnXSettings)
{
    const QString xdotool = QStandardPaths::findExecutable(QStringLiteral("xdotool"));
    if (xdotool.isEmpty())
        GTEST_SKIP() << "xdotool is not installed";
    XvfbSession xvfb;
    if (!xvfb.problem.isEmpty())
        GTEST_SKIP() << xvfb.problem.constData();
    QTemporaryDir folder;
    const QString program = folder.filePath(QStringLiteral("Mensor2"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(MENSOR_PROGRAM), program));
    // The sample installation beside the built program names the donation page.
    ASSERT_TRUE(QFile::copy(QFileInfo(QStringLiteral(MENSOR_PROGRAM))
                                .dir()
                                .filePath(QStringLiteral("Mensor2-installation.ini")),
                            folder.filePath(QStringLiteral("Mensor2-installation.ini"))));
    {
        QFile settings(folder.filePath(QStringLiteral("Mensor2.ini")));
        ASSERT_TRUE(settings.open(QIODevice::WriteOnly));
        settings.write("130\r\n140\r\n2\r\n2\r\n33\r\n55\r\n");
    }
    // The desktop's link handler, as Qt finds it on the PATH: it notes the
    // environment it was started with.
    const QString seen = folder.filePath(QStringLiteral("handler-environment"));
    ASSERT_TRUE(QDir().mkpath(folder.filePath(QStringLiteral("bin"))));
    {
        QFile handler(folder.filePath(QStringLiteral("bin/xdg-open")));
        ASSERT_TRUE(handler.open(QIODevice::WriteOnly));
        handler.write("#!/bin/sh\nenv > '" + QFile::encodeName(seen) + ".part' && mv '" +
                      QFile::encodeName(seen) + ".part' '" + QFile::encodeName(seen) + "'\n");
        handler.setPermissions(handler.permissions() | QFile::ExeOwner);
    }
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name :
         {"QT_QPA_PLATFORM", "WAYLAND_DISPLAY", "WAYLAND_SOCKET", "QT_XCB_NO_MITSHM",
          "XDG_CURRENT_DESKTOP", "DESKTOP_SESSION", "BROWSER", "DEFAULT_BROWSER"})
        environment.remove(QLatin1String(name));
    environment.insert(QStringLiteral("DISPLAY"), xvfb.display);
    environment.insert(QStringLiteral("PATH"), folder.filePath(QStringLiteral("bin")) + u':' +
                                                   environment.value(QStringLiteral("PATH")));
    environment.insert(QStringLiteral("MENSOR_TRACE_WINDOWS"), QStringLiteral("1"));
    QProcess run;
    run.setProcessEnvironment(environment);
    run.start(program, {});
    QByteArray output;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            output += run.readAllStandardOutput();
            return output.contains("shown TBeta\n") || run.state() == QProcess::NotRunning;
        },
        20000));
    ASSERT_TRUE(output.contains("shown TBeta\n")) << run.readAllStandardError().constData();

    // Shared-memory images would show as shared writable mappings.
    QFile maps(QStringLiteral("/proc/%1/maps").arg(run.processId()));
    ASSERT_TRUE(maps.open(QIODevice::ReadOnly));
    for (const QByteArray& mapping : maps.readAll().split('\n'))
        EXPECT_FALSE(mapping.contains(" rw-s ")) << mapping.constData();

    QProcessEnvironment onDisplay = QProcessEnvironment::systemEnvironment();
    onDisplay.insert(QStringLiteral("DISPLAY"), xvfb.display);
    QProcess search;
    search.setProcessEnvironment(onDisplay);
    search.start(xdotool, {QStringLiteral("search"), QStringLiteral("--sync"),
                           QStringLiteral("--onlyvisible"), QStringLiteral("--name"),
                           QStringLiteral("^A Call for Support$")});
    ASSERT_TRUE(search.waitForFinished(20000));
    const QByteArray window = search.readAllStandardOutput().split('\n').front();
    ASSERT_FALSE(window.isEmpty());
    // "Donate here. Thank you." at 88, 328, 153 x 13 in the support window.
    QProcess click;
    click.setProcessEnvironment(onDisplay);
    click.start(xdotool,
                {QStringLiteral("mousemove"), QStringLiteral("--sync"), QStringLiteral("--window"),
                 QString::fromLatin1(window), QStringLiteral("164"), QStringLiteral("334"),
                 QStringLiteral("click"), QStringLiteral("1")});
    ASSERT_TRUE(click.waitForFinished(20000));
    EXPECT_TRUE(QTest::qWaitFor([&] { return QFile::exists(seen); }, 10000))
        << "the link handler was not started: " << run.readAllStandardError().constData()
        << click.readAllStandardError().constData();

    QFile handlerEnvironment(seen);
    ASSERT_TRUE(handlerEnvironment.open(QIODevice::ReadOnly));
    const QList<QByteArray> handed = handlerEnvironment.readAll().split('\n');
    EXPECT_TRUE(handed.contains("DISPLAY=" + xvfb.display.toLatin1()))
        << "not the program's environment";
    for (const QByteArray& variable : handed)
        EXPECT_FALSE(variable.startsWith("QT_XCB_NO_MITSHM=")) << variable.constData();

    ::kill(static_cast<pid_t>(run.processId()), SIGTERM);
    EXPECT_TRUE(run.waitForFinished(10000));
    EXPECT_EQ(run.exitCode(), 0) << run.readAllStandardError().constData();
}
