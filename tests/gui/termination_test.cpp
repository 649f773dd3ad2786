#include "app/mensor_app.h"
#include "app/termination.h"
#include "environment/desktop_environment.h"
#include "environment/environment.h"
#include "tests/gui/fakes.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFont>
#include <QFontMetrics>
#include <QMessageBox>
#include <QProcess>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <chrono>
#include <functional>
#include <gtest/gtest.h>
#include <thread>

using namespace mensor;
using namespace mensor::testing_support;

// A termination that arrives while the start-up note is open ends the note,
// skips the converter window and still saves the settings.
TEST(Termination, DuringTheStartUpNoteEndsTheRunAndSaves)
{
    FakeEnvironment fake;
    {
        QFile file(fake.settingsFile);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("30\r\n40\r\n7\r\n7\r\n-1\r\n-1\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n3\r\n0\r\n");
    }
    Termination termination;
    Mensor mensor(fake.environment(), SampleInstallation());
    termination.onRequest([&mensor] { mensor.end(); });
    bool loopEntered = false;
    fake.modal.onShow = [&](QDialog& note) {
        QTimer::singleShot(100, &termination, &Termination::request);
        note.exec();
    };
    // Only a run that wrongly went on into the event loop meets this timer.
    QTimer::singleShot(5000, &mensor.converter, [&] {
        loopEntered = true;
        QCoreApplication::quit();
    });
    EXPECT_EQ(mensor.run(), 0);
    EXPECT_FALSE(loopEntered);
    EXPECT_EQ(fake.modal.shown, QStringList{"TDelta"});
    EXPECT_FALSE(mensor.note.isVisible());
    EXPECT_FALSE(mensor.converter.isVisible());
    QFile saved(fake.settingsFile);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_EQ(saved.readAll().split('\n').value(12), "4\r") << "Time counted once more at start";
}

// Settings that cannot be written: a message box when the user ended the
// run, standard error and status 1 when a signal or the session did, since
// nobody may be there to close the box.
TEST(Termination, UnsavableSettingsAreBoxedOnlyForTheUsersExit)
{
    const struct
    {
        const char* name;
        bool byUser;
    } cases[] = {{"Exit clicked", true}, {"termination requested", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FakeEnvironment fake;
        ASSERT_TRUE(QDir().mkpath(fake.settingsFile)) << "a folder where the file should be";
        Termination termination;
        Mensor mensor(fake.environment(), SampleInstallation());
        termination.onRequest([&mensor] { mensor.end(); });
        ASSERT_EQ(fake.modal.errors.size(), 1) << "the start-up read failed";
        QTimer::singleShot(50, &mensor.converter, [&] {
            if (c.byUser)
                QTest::mouseClick(mensor.converter.findChild<QAbstractButton*>("ButtonExit"),
                                  Qt::LeftButton);
            else
                termination.request();
        });
        EXPECT_EQ(mensor.run(), c.byUser ? 0 : 1);
        EXPECT_EQ(fake.modal.errors.size(), c.byUser ? 2 : 1);
        if (c.byUser) {
            EXPECT_TRUE(
                fake.modal.errors.last().startsWith(QDir::toNativeSeparators(fake.settingsFile)));
        }
    }
}

// A run ended before the window was ever shown (here while the read error
// is reported) keeps the position the file held instead of saving 0,0.
TEST(Termination, WindowNeverShownKeepsTheStoredPosition)
{
    FakeEnvironment fake;
    {
        QFile file(fake.settingsFile);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("30\r\n40\r\n2\r\n2\r\n0\r\n0\r\n0\r\n0\r\nbad\r\n");
    }
    Termination termination;
    Mensor mensor(fake.environment(), SampleInstallation());
    ASSERT_EQ(fake.modal.errors.size(), 1);
    termination.onRequest([&mensor] { mensor.end(); });
    termination.request();
    EXPECT_EQ(mensor.run(), 0);
    QFile saved(fake.settingsFile);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_TRUE(saved.readAll().startsWith("30\r\n40\r\n"));
}

// The session asking for the program's data saves it, but the run goes on:
// the user may still cancel the logout.
TEST(Termination, SessionCommitSavesWithoutEndingTheRun)
{
    FakeEnvironment fake;
    Termination termination;
    Mensor mensor(fake.environment(), SampleInstallation());
    termination.onRequest([&mensor] { mensor.end(); });
    termination.onCommitData([&mensor] { mensor.commitData(); });
    mensor.start();
    mensor.converter.findChild<QRadioButton*>("RadioButtonWeights")->click();
    termination.commitData();
    {
        // Closed again before the final save: Windows replaces no file that is open.
        QFile saved(fake.settingsFile);
        ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
        EXPECT_EQ(saved.readAll().split('\n').value(2), "5\r") << "saved with the category in use";
    }
    EXPECT_FALSE(mensor.converter.closing());
    EXPECT_TRUE(mensor.converter.isVisible());
    bool endRequested = false; // an action added after a request runs at once
    termination.onRequest([&endRequested] { endRequested = true; });
    EXPECT_FALSE(endRequested) << "the commit ended the run";
    mensor.end();
    EXPECT_EQ(mensor.shutDown(), 0);
}

// Each kind of modal window the program can show, opened for real and ended
// from inside its own event loop.
TEST(Termination, EndsEveryKindOfModalWindow)
{
    DesktopEnvironment desktop;
    const Environment environment = desktop.environment();
    QDialog side;
    side.setWindowTitle(QStringLiteral("Note"));
    const struct
    {
        const char* name;
        std::function<void()> open;
        QString title;
    } cases[] = {
        {"message box", [&] { environment.modal->showError(nullptr, QStringLiteral("Disk full")); },
         kApplicationTitle},
        {"colour dialog", [&] { environment.colors->pick(Qt::red, nullptr); }, QString()},
        {"side window", [&] { environment.modal->showModal(side); }, QStringLiteral("Note")},
        {"message box over a side window",
         [&] {
             QTimer::singleShot(50, &side, [&] {
                 environment.modal->showError(&side, QStringLiteral("Disk full"));
             });
             environment.modal->showModal(side);
         },
         kApplicationTitle},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QString title;
        bool ended = false;
        QTimer::singleShot(200, qApp, [&] {
            title = QApplication::activeModalWidget()->windowTitle();
            EndModalWindows();
            ended = true;
        });
        // Should the ending fail, hiding still lets the test go on.
        QTimer watchdog;
        watchdog.setSingleShot(true);
        QObject::connect(&watchdog, &QTimer::timeout, [] {
            while (QWidget* modal = QApplication::activeModalWidget())
                modal->hide();
        });
        watchdog.start(5000);
        c.open();
        EXPECT_TRUE(ended);
        EXPECT_TRUE(watchdog.isActive()) << "ended by the watchdog, not by EndModalWindows";
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
        if (!c.title.isNull()) {
            EXPECT_EQ(title, c.title);
        }
    }
}

// The real message box, opened through the desktop's presenter: a server's
// markup stays text, and the box is wide enough for its whole title.
TEST(Termination, MessageBoxShowsItsTextAsTextUnderTheWholeTitle)
{
    DesktopEnvironment desktop;
    const Environment environment = desktop.environment();
    const QString hostile = QStringLiteral("554 <a href='http://example.test/'>click here</a>");
    Qt::TextFormat format = Qt::AutoText;
    QString shown;
    int width = 0;
    QTimer::singleShot(100, qApp, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box) {
            format = box->textFormat();
            shown = box->text();
            width = box->width();
        }
        EndModalWindows();
    });
    environment.modal->showError(nullptr, hostile);
    EXPECT_EQ(format, Qt::PlainText);
    EXPECT_EQ(shown, hostile);
    QFont bold = QApplication::font();
    bold.setBold(true);
    EXPECT_GT(width, QFontMetrics(bold).horizontalAdvance(kApplicationTitle) + 100)
        << "room for the title and the title bar's buttons";
    EXPECT_EQ(MakeMessageBox(QMessageBox::Information, nullptr, hostile)->textFormat(),
              Qt::PlainText);
}

// A teardown that never ends (as Qt's Wayland client's can) still ends the
// process, with the run's status, once the grace is over. Runs itself again
// as the hanging process.
TEST(Termination, HungTeardownStillEndsWithTheRunsStatus)
{
    if (qEnvironmentVariableIsSet("MENSOR_TEST_HUNG_TEARDOWN")) {
        EndProcessIfTeardownHangs(3, 1);
        for (;;)
            std::this_thread::sleep_for(std::chrono::hours(1));
    }
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("MENSOR_TEST_HUNG_TEARDOWN"), QStringLiteral("1"));
    // The status is what counts here: a sanitizer build's leak check at the
    // end would put its own in its place for what the test process still
    // holds (the leak report is the next test's).
    const QString sanitizer = environment.value(QStringLiteral("ASAN_OPTIONS"));
    environment.insert(QStringLiteral("ASAN_OPTIONS"),
                       sanitizer + (sanitizer.isEmpty() ? "" : ":") + "detect_leaks=0");
    child.setProcessEnvironment(environment);
    child.start(
        QCoreApplication::applicationFilePath(),
        {QStringLiteral("--gtest_filter=Termination.HungTeardownStillEndsWithTheRunsStatus")});
    const bool ended = child.waitForFinished(20000);
    if (!ended)
        child.kill();
    ASSERT_TRUE(ended) << "the process stayed";
    EXPECT_EQ(child.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(child.exitCode(), 3);
}

#if defined(__SANITIZE_ADDRESS__)
#define MENSOR_TEST_LEAK_CHECK 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define MENSOR_TEST_LEAK_CHECK 1
#endif
#endif

#ifdef MENSOR_TEST_LEAK_CHECK
namespace {

char* volatile g_dropped = nullptr;

[[gnu::noinline]] void LoseMemory()
{
    for (int i = 0; i < 8; ++i) {
        g_dropped = new char[4096];
        g_dropped = nullptr;
    }
}

} // namespace
#endif

// In a build with the leak checker, a hung teardown still ends with the
// checker's whole report, and a leak still fails the run.
TEST(Termination, HungTeardownKeepsTheLeakReport)
{
#ifndef MENSOR_TEST_LEAK_CHECK
    GTEST_SKIP() << "built without AddressSanitizer";
#else
    if (qEnvironmentVariableIsSet("MENSOR_TEST_HUNG_TEARDOWN_LEAK")) {
        LoseMemory();
        EndProcessIfTeardownHangs(3, 1);
        for (;;)
            std::this_thread::sleep_for(std::chrono::hours(1));
    }
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("MENSOR_TEST_HUNG_TEARDOWN_LEAK"), QStringLiteral("1"));
    environment.insert(QStringLiteral("ASAN_OPTIONS"), QStringLiteral("detect_leaks=1"));
    child.setProcessEnvironment(environment);
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--gtest_filter=Termination.HungTeardownKeepsTheLeakReport")});
    const bool ended = child.waitForFinished(60000);
    if (!ended)
        child.kill();
    ASSERT_TRUE(ended) << "the process stayed";
    const QByteArray report = child.readAllStandardError();
    EXPECT_TRUE(report.contains("detected memory leaks")) << report.constData();
    EXPECT_TRUE(report.contains("SUMMARY: AddressSanitizer")) << report.constData();
    EXPECT_NE(child.exitCode(), 3) << "a leak must fail the run";
#endif
}

// Once an end has been requested, no modal window opens any more, whatever
// asks for one: opened after the request had ended the open ones, it would
// wait for a click that nobody may be there to give. Before the main loop
// runs, nothing else would end it.
TEST(Termination, NoModalWindowOpensOnceTheEndIsRequested)
{
    DesktopEnvironment desktop;
    Termination termination;
    const Environment environment = termination.guard(desktop.environment());
    QDialog side;
    side.setWindowTitle(QStringLiteral("Note"));
    const struct
    {
        const char* name;
        std::function<void()> open;
    } cases[] = {
        {"side window",
         [&] {
             environment.modal->showModal(side);
         }},
        {"error box",
         [&] {
             environment.modal->showError(nullptr, QStringLiteral("Disk full"));
         }},
        {"information box",
         [&] {
             environment.modal->showInformation(nullptr, QStringLiteral("Mail sent"));
         }},
        {"colour dialog",
         [&] {
             EXPECT_FALSE(environment.colors->pick(Qt::red, nullptr).has_value());
         }},
    };
    {
        SCOPED_TRACE("before the request, the windows open");
        QTimer::singleShot(100, qApp, &EndModalWindows);
        bool opened = false;
        QTimer::singleShot(50, qApp, [&] { opened = QApplication::activeModalWidget(); });
        cases[0].open();
        EXPECT_TRUE(opened);
    }
    termination.request();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QString opened;
        QTimer watchdog; // ends a window that opened anyway, so the test goes on
        watchdog.setSingleShot(true);
        QObject::connect(&watchdog, &QTimer::timeout, [&] {
            if (QWidget* modal = QApplication::activeModalWidget())
                opened = modal->windowTitle() + QStringLiteral(" (") +
                         QString::fromLatin1(modal->metaObject()->className()) + u')';
            EndModalWindows();
        });
        watchdog.start(1000);
        c.open();
        EXPECT_TRUE(watchdog.isActive()) << "opened and waited: " << qPrintable(opened);
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    }
}

// An end requested from outside ends the run even beside a window that
// refuses to close, which makes the application refuse an ordinary quit:
// the end is not up to the windows.
TEST(Termination, EndsTheRunBesideAWindowThatRefusesToClose)
{
    struct Stubborn : QWidget
    {
        bool yields = false;
        void closeEvent(QCloseEvent* event) override { event->setAccepted(yields); }
    } stubborn;
    stubborn.show();
    FakeEnvironment fake;
    Termination termination;
    Mensor mensor(fake.environment(), SampleInstallation());
    termination.onRequest([&mensor] { mensor.end(); });
    QTimer::singleShot(100, &termination, &Termination::request);
    bool rescued = false;
    QTimer rescue;
    rescue.setSingleShot(true);
    QObject::connect(&rescue, &QTimer::timeout, [&] {
        rescued = true;
        stubborn.yields = true;
        QCoreApplication::exit(0);
    });
    rescue.start(5000);
    EXPECT_EQ(mensor.run(), 0);
    EXPECT_FALSE(rescued) << "the run went on after the request";
    EXPECT_FALSE(mensor.converter.isVisible());
    stubborn.yields = true;
}
