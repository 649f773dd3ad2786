#include "app/platform_choice.h"

#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace mensor;

TEST(PlatformChoice, XFirstThenWaylandNeverAnAbort)
{
    const struct
    {
        const char* name;
        PlatformFacts facts;
        const char* platform; // empty: Qt's own choice, or an error
        bool error;
    } cases[] = {
        {"the user's choice stands", {true, false, false, false}, "", false},
        {"the user's choice even beside X", {true, true, true, true}, "", false},
        {"X alone", {false, true, false, false}, "xcb", false},
        {"X through XWayland in a Wayland session", {false, true, true, true}, "xcb", false},
        {"Wayland without X", {false, false, true, true}, "wayland", false},
        {"Wayland without X or plugin", {false, false, true, false}, "", true},
        {"plugin but no session", {false, false, false, true}, "", true},
        {"nothing at all", {false, false, false, false}, "", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const PlatformChoice choice = ChoosePlatform(c.facts);
        EXPECT_EQ(choice.platform, QLatin1String(c.platform));
        EXPECT_EQ(!choice.error.isEmpty(), c.error);
        if (c.error) {
            EXPECT_TRUE(choice.error.contains("Debian package qt6-wayland"));
        }
    }
}

// A Wayland session whose compositor is gone and no X display: one clear
// line and status 1, where Qt alone would abort.
TEST(PlatformChoice, NoPlatformThatStartsEndsWithOneLine)
{
    QTemporaryDir runtime;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "QT_QPA_PLATFORM", "WAYLAND_SOCKET"})
        environment.remove(QLatin1String(name));
    environment.insert("WAYLAND_DISPLAY", "wayland-gone");
    environment.insert("XDG_RUNTIME_DIR", runtime.path());
    QProcess program;
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(MENSOR_PROGRAM), {});
    ASSERT_TRUE(program.waitForFinished(20000));
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.exitCode(), 1);
    const QByteArray errors = program.readAllStandardError();
    EXPECT_TRUE(errors.startsWith("Mensor2: Mensor needs an X11 display or a Wayland session"))
        << errors.constData();
    EXPECT_EQ(errors.count('\n'), 1) << errors.constData();
}
