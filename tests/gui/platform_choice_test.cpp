/*
 * Checks which window system the program starts on, and that it ends with one readable line when
 * none will do. The first test hands made-up facts to ChoosePlatform and compares its platform,
 * notice and error, with no display or process involved. The others run the built program in an
 * environment stripped of its display variables, to which each case adds back what it needs. They
 * judge a run by its output, its error text and its exit status, all gathered by the time the
 * ProgramRun is constructed. Where a test needs a real X server or compositor, it starts one of
 * its own.
 */
#include "app/platform_choice.h"
#include "tests/gui/display_sessions.h"

#include <QProcess>
#include <QTemporaryDir>
#include <csignal>
#include <gtest/gtest.h>
#include <memory>

using namespace mensor;
using namespace mensor::testing_support;

namespace {

// The plugins a case has unless it names others. The notice for a missing plugin is expected to
// list them in this order.
const QStringList kPlugins{"offscreen", "wayland", "wayland-egl", "xcb"};

// The display name is :5 even for a case where X is Unset, so the expected "DISPLAY is not set"
// must follow from the answer, not from an empty name.
PlatformFacts Facts(const char* requested, XAnswer x, bool wayland,
                    const QStringList& plugins = kPlugins)
{
    PlatformFacts facts;
    facts.requested = QString::fromLatin1(requested);
    facts.plugins = plugins;
    facts.xDisplay = QStringLiteral(":5");
    facts.x = x;
    facts.waylandReachable = wayland;
    return facts;
}

} // namespace

TEST(PlatformChoice, WhatStartsOrWhyNothingDoes)
{
    using enum XAnswer;
    // In the first four cases something on the user's list can be used: nothing is chosen for them
    // and nothing is said. Below those, a fallback from a request that cannot be met comes with a
    // notice, while a choice made without any request comes without one.
    const struct
    {
        const char* name;
        PlatformFacts facts;
        const char* platform; // empty: Qt's own choice, or an error
        const char* notice;   // a part of the notice; empty: none
        const char* error;    // a part of the error; empty: none
    } cases[] = {
        {"the user's choice stands", Facts("offscreen", Unset, false), "", "", ""},
        {"the user's choice even beside X", Facts("wayland", Accepted, true), "", "", ""},
        {"options and any case, as Qt takes them", Facts("Wayland:nogl", Unset, true), "", "", ""},
        {"a later entry of the user's list", Facts("nosuch;offscreen", Unset, false), "", "", ""},
        {"a missing plugin falls back to X11", Facts("nosuchplugin", Accepted, false), "xcb",
         "Qt has no platform plugin \"nosuchplugin\" (it has offscreen, wayland, wayland-egl, "
         "xcb)",
         ""},
        {"a missing plugin with options falls back to Wayland", Facts("nosuch:x=1", Unset, true),
         "wayland", "Starting on Wayland instead", ""},
        {"the user's X11 refused falls back to Wayland", Facts("xcb", Refused, true), "wayland",
         "the X display :5 refuses this program", ""},
        {"a missing plugin and nothing else", Facts("nosuchplugin", Unset, false), "", "",
         "QT_QPA_PLATFORM=nosuchplugin cannot start here: Qt has no platform plugin"},
        {"a list that names nothing", Facts(";", Unset, false), "", "",
         "it names no platform plugin"},
        {"X alone", Facts("", Accepted, false), "xcb", "", ""},
        {"X through XWayland in a Wayland session", Facts("", Accepted, true), "xcb", "", ""},
        {"a refusing X server beside Wayland", Facts("", Refused, true), "wayland", "", ""},
        {"Wayland without X", Facts("", Unset, true), "wayland", "", ""},
        {"a refusing X server alone", Facts("", Refused, false), "", "",
         "the X display :5 refuses this program: it holds no authorization there (XAUTHORITY"},
        {"an X display that does not answer", Facts("", Silent, false), "", "",
         "no X display answers at :5"},
        {"Wayland without X or plugin", Facts("", Unset, true, {"xcb"}), "", "",
         "this Wayland session has no Qt Wayland plugin"},
        {"nothing at all", Facts("", Unset, false), "", "",
         "DISPLAY is not set; no Wayland compositor answers."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const PlatformChoice choice = ChoosePlatform(c.facts);
        EXPECT_EQ(choice.platform, QLatin1String(c.platform));
        // Whether there is a text is compared separately, because contains() is true of an empty
        // part: an unexpected notice or error would pass the line after it.
        EXPECT_EQ(choice.notice.isEmpty(), !*c.notice) << qPrintable(choice.notice);
        EXPECT_TRUE(choice.notice.contains(QLatin1String(c.notice))) << qPrintable(choice.notice);
        EXPECT_EQ(choice.error.isEmpty(), !*c.error) << qPrintable(choice.error);
        EXPECT_TRUE(choice.error.contains(QLatin1String(c.error))) << qPrintable(choice.error);
        // Whatever the cause, an error must also tell the user which package to install.
        if (*c.error) {
            EXPECT_TRUE(choice.error.contains("Debian package qt6-wayland"));
        }
    }
}

namespace {

// The built program in a session of the test's making; `finished` once it
// ended by itself within 20 s, else it was shown and then ended by SIGTERM.
struct ProgramRun
{
    // The whole run takes place in the constructor: start, wait, end, and collect the errors. The
    // tests then only read the members. It can block for up to 20 s and, if the program has to be
    // told to end, 10 s more.
    explicit ProgramRun(const QProcessEnvironment& session)
    {
        QProcessEnvironment environment = session;
        // shown() searches the output for a line of this trace.
        environment.insert(QStringLiteral("MENSOR_TRACE_WINDOWS"), QStringLiteral("1"));
        // Keeps the run away from the settings of whoever runs the tests.
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home.path());
        process.setProcessEnvironment(environment);
        process.setWorkingDirectory(home.path());
        const QString program = home.filePath(QStringLiteral("Mensor2"));
        // The program runs from a copy in the temporary folder, so its own folder is empty but for
        // itself and goes away with the run.
        QFile::copy(QStringLiteral(MENSOR_PROGRAM), program);
        process.start(program, {});
        (void)QTest::qWaitFor(
            [&] {
                // Added up over the calls, because a line can arrive in pieces and each read takes
                // only what has come so far.
                output += process.readAllStandardOutput();
                return shown() || process.state() == QProcess::NotRunning;
            },
            20000);
        // Decided from the state rather than from the result of the wait, which does not tell a
        // window shown from a program that ended.
        finished = process.state() == QProcess::NotRunning;
        // Only a running child may be signalled. After its end processId() is 0, and kill() with 0
        // would signal the test's own process group.
        if (!finished) {
            ::kill(static_cast<pid_t>(process.processId()), SIGTERM);
            // endedWith() needs the exit status, which is known only once the process has been
            // seen to end.
            process.waitForFinished(10000);
        }
        errors = process.readAllStandardError();
    }

    bool shown() const { return output.contains("shown TAlpha\n"); }
    // The exit code means something only after a normal exit. A program killed by a signal counts
    // as crashed, so endedWith(0) after the SIGTERM also demands that the program handles the
    // signal and leaves in order.
    bool endedWith(int status) const
    {
        return process.state() == QProcess::NotRunning &&
               process.exitStatus() == QProcess::NormalExit && process.exitCode() == status;
    }

    // Declared before the process, so it is destroyed after it and the folder outlasts the program
    // that uses it.
    QTemporaryDir home;
    QProcess process;
    QByteArray output;
    QByteArray errors;
    bool finished = false;
};

// The environment of a session: no display unless the test adds one.
QProcessEnvironment
Session(const QProcessEnvironment& base = QProcessEnvironment::systemEnvironment())
{
    // Also strips a base that already names a display, such as the compositor's client
    // environment; the caller has to set what it wants afterwards. QT_QPA_PLATFORM goes too, as it
    // would count as the user's choice.
    QProcessEnvironment environment = base;
    for (const char* name : {"DISPLAY", "QT_QPA_PLATFORM", "WAYLAND_DISPLAY", "WAYLAND_SOCKET"})
        environment.remove(QLatin1String(name));
    return environment;
}

} // namespace

// A Wayland session whose compositor is gone and no X display: one clear
// line and status 1, where Qt alone would abort; in the user's language,
// although no window system and no catalogue of Qt's application exist yet.
TEST(PlatformChoice, NoPlatformThatStartsEndsWithOneLine)
{
    const struct
    {
        const char* language;
        const char* line;
    } cases[] = {
        {"en", "Mensor2: Mensor needs an X11 display or a Wayland session"},
        {"de", "Mensor2: Mensor braucht ein X11-Display oder eine Wayland-Sitzung"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        // An empty runtime folder, so the socket named below does not exist in it.
        QTemporaryDir runtime;
        QProcessEnvironment environment = Session();
        environment.insert("WAYLAND_DISPLAY", "wayland-gone");
        environment.insert("XDG_RUNTIME_DIR", runtime.path());
        environment.insert("LANGUAGE", QString::fromLatin1(c.language));
        const ProgramRun run(environment);
        EXPECT_TRUE(run.finished);
        EXPECT_TRUE(run.endedWith(1)) << run.process.exitCode();
        EXPECT_TRUE(run.errors.startsWith(c.line)) << run.errors.constData();
        // Exactly one line break means that no message from Qt came before or after the program's
        // own line.
        EXPECT_EQ(run.errors.count('\n'), 1) << run.errors.constData();
    }
}

// An X server that answers but refuses the program, as after su or sudo
// with a foreign XAUTHORITY: Wayland when a compositor is there, else one
// line that names the refusal, never Qt's abort. With its key the program
// runs on that server, so the refusal is the only thing that differs.
TEST(PlatformChoice, RefusedXDisplayFallsBackToWaylandOrEndsWithOneLine)
{
    XvfbSession xvfb(/*locked=*/true);
    if (!xvfb.problem.isEmpty())
        GTEST_SKIP() << xvfb.problem.constData();
    const bool waylandPlugin = WaylandPluginInstalled();
    // Stays null without the plugin, so each use below has to check it first.
    std::unique_ptr<WestonSession> weston;
    if (waylandPlugin)
        weston = std::make_unique<WestonSession>();
    const struct
    {
        const char* name;
        bool key;
        bool wayland;
    } cases[] = {
        {"refused, nothing else", false, false},
        {"refused beside a Wayland compositor", false, true},
        {"admitted with its key", true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Fails this case alone and lets the others run. It also guards the use of the
        // compositor's environment below, which would otherwise go through a null pointer.
        if (c.wayland && (!weston || !weston->problem.isEmpty())) {
            ADD_FAILURE() << "no Wayland compositor to fall back to: "
                          << (weston ? weston->problem.constData() : "no qt6-wayland");
            continue;
        }
        QProcessEnvironment environment = Session(
            c.wayland ? weston->clientEnvironment() : QProcessEnvironment::systemEnvironment());
        environment.insert(QStringLiteral("DISPLAY"), xvfb.display);
        // The two cases without a compositor differ only in this path: the server's own authority
        // file, or another name in the same folder that does not hold its key.
        environment.insert(QStringLiteral("XAUTHORITY"),
                           c.key ? xvfb.authority
                                 : xvfb.folder.filePath(QStringLiteral("foreign")));
        // Session() has just removed this variable from the compositor's environment, so it is put
        // back.
        if (c.wayland)
            environment.insert(QStringLiteral("WAYLAND_DISPLAY"), WestonSession::kSocket);
        const ProgramRun run(environment);
        if (!c.key && !c.wayland) {
            EXPECT_TRUE(run.endedWith(1)) << run.process.exitStatus() << run.process.exitCode();
            EXPECT_TRUE(run.errors.startsWith("Mensor2: ")) << run.errors.constData();
            // The display's name is part of the expected text, so a message about some other
            // display would not pass.
            const QByteArray refusal =
                "the X display " + xvfb.display.toLatin1() + " refuses this program";
            EXPECT_TRUE(run.errors.contains(refusal)) << run.errors.constData();
            EXPECT_EQ(run.errors.count('\n'), 1) << run.errors.constData();
        } else {
            EXPECT_TRUE(run.shown()) << run.output.constData() << run.errors.constData();
            // The window was shown, so the run was ended by SIGTERM, and status 0 means that the
            // program closed in order.
            EXPECT_TRUE(run.endedWith(0)) << run.errors.constData();
        }
    }
}

// QT_QPA_PLATFORM naming a plugin Qt does not have: the program starts on
// the display that works and says what it ignored, or ends with one line.
TEST(PlatformChoice, MissingPlatformPluginFallsBackOrEndsWithOneLine)
{
    QTemporaryDir runtime;
    QProcessEnvironment environment = Session();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("nosuchplugin"));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    {
        SCOPED_TRACE("nothing to fall back to");
        // Neither DISPLAY nor WAYLAND_DISPLAY is set here and the runtime folder is empty, so
        // nothing is left to start on.
        const ProgramRun run(environment);
        EXPECT_TRUE(run.endedWith(1)) << run.process.exitStatus() << run.process.exitCode();
        EXPECT_TRUE(run.errors.startsWith(
            "Mensor2: QT_QPA_PLATFORM=nosuchplugin cannot start here: Qt has no platform "
            "plugin \"nosuchplugin\" (it has "))
            << run.errors.constData();
        EXPECT_EQ(run.errors.count('\n'), 1) << run.errors.constData();
    }
    // Started only after the first part, so where no X server can be had the skip loses the second
    // part alone.
    XvfbSession xvfb;
    if (!xvfb.problem.isEmpty())
        GTEST_SKIP() << xvfb.problem.constData();
    {
        SCOPED_TRACE("an X display beside");
        // Added to the same environment, so the missing plugin is still asked for and the display
        // is the only difference from the run above.
        environment.insert(QStringLiteral("DISPLAY"), xvfb.display);
        const ProgramRun run(environment);
        EXPECT_TRUE(run.shown()) << run.errors.constData();
        EXPECT_TRUE(run.endedWith(0)) << run.errors.constData();
        // The notice goes to the error output although the program starts and later ends with
        // status 0.
        EXPECT_TRUE(run.errors.contains("Starting on X11 instead.")) << run.errors.constData();
    }
}
