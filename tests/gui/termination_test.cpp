#include "app/mensor_app.h"
#include "app/termination.h"
#include "converter/desktop_environment.h"
#include "converter/environment.h"
#include "tests/gui/fakes.h"
#include "tests/gui/traced_program.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFont>
#include <QFontMetrics>
#include <QMessageBox>
#include <QProcess>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <csignal>
#include <functional>
#include <gtest/gtest.h>
#include <unistd.h>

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
    QTimer::singleShot(5000, &mensor.alpha, [&] {
        loopEntered = true;
        QCoreApplication::quit();
    });
    EXPECT_EQ(mensor.run(), 0);
    EXPECT_FALSE(loopEntered);
    EXPECT_EQ(fake.modal.shown, QStringList{"TDelta"});
    EXPECT_FALSE(mensor.delta.isVisible());
    EXPECT_FALSE(mensor.alpha.isVisible());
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
        QTimer::singleShot(50, &mensor.alpha, [&] {
            if (c.byUser)
                QTest::mouseClick(mensor.alpha.findChild<QAbstractButton*>("ButtonExit"),
                                  Qt::LeftButton);
            else
                termination.request();
        });
        EXPECT_EQ(mensor.run(), c.byUser ? 0 : 1);
        EXPECT_EQ(fake.modal.errors.size(), c.byUser ? 2 : 1);
        if (c.byUser) {
            EXPECT_TRUE(fake.modal.errors.last().startsWith(fake.settingsFile));
        }
    }
}

// The same as a process: SIGTERM while the start-up error box is open ends
// the program at once, saying on standard error which file failed.
TEST(Termination, SignalWithUnsavableSettingsEndsWithoutWaiting)
{
    QTemporaryDir folder;
    const QString program = folder.filePath(QStringLiteral("Mensor2"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(MENSOR_PROGRAM), program));
    ASSERT_TRUE(QDir().mkpath(folder.filePath(QStringLiteral("Mensor2.ini"))));
    TracedProgram run(program);
    ASSERT_TRUE(run.waitShown("QMessageBox")) << run.output.constData();
    ::kill(static_cast<pid_t>(run.process.processId()), SIGTERM);
    ASSERT_TRUE(run.process.waitForFinished(10000)) << "waited for a click";
    EXPECT_EQ(run.process.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(run.process.exitCode(), 1);
    const QByteArray errors = run.process.readAllStandardError();
    EXPECT_TRUE(errors.contains("Mensor2: the settings could not be saved: "))
        << errors.constData();
    EXPECT_TRUE(errors.contains(QFile::encodeName(folder.filePath(QStringLiteral("Mensor2.ini")))))
        << errors.constData();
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
    mensor.alpha.findChild<QRadioButton*>("RadioButtonWeights")->click();
    termination.commitData();
    QFile saved(fake.settingsFile);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_EQ(saved.readAll().split('\n').value(2), "5\r") << "saved with the category in use";
    EXPECT_FALSE(mensor.alpha.closing());
    EXPECT_TRUE(mensor.alpha.isVisible());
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
            ::pause();
    }
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("MENSOR_TEST_HUNG_TEARDOWN"), QStringLiteral("1"));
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
