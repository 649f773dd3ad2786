// The program as a process ended by POSIX signals: at any moment of its
// start, and while an error box waits for a click.
#include "tests/gui/traced_program.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <csignal>
#include <gtest/gtest.h>
#include <unistd.h>

using namespace mensor::testing_support;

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

namespace {

// Whether process `pid` handles SIGTERM yet: the kernel lists the signals a
// process catches. Before that, a signal ends it as the system does.
bool CatchesTermination(qint64 pid)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return false;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("SigCgt:"))
            return (line.mid(7).trimmed().toULongLong(nullptr, 16) >> (SIGTERM - 1)) & 1;
    }
    return false;
}

} // namespace

// The program as a signal finds it at any moment of its start, from the
// first thing it does on: settings that restore a conversion open the
// support window at the first result. Every run ends at once, with its
// settings saved.
TEST(Termination, SignalAtAnyMomentOfStartUpEndsTheRun)
{
    QTemporaryDir folder;
    const QString program = folder.filePath(QStringLiteral("Mensor2"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(MENSOR_PROGRAM), program));
    const QString settings = folder.filePath(QStringLiteral("Mensor2.ini"));
    const QByteArray stored =
        "130\r\n140\r\n2\r\n2\r\n33\r\n55\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n"
        "0\r\n\r\n\r\nme@example.org\r\n2\r\n";
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("MENSOR_TRACE_WINDOWS"), QStringLiteral("1"));
    // The bound tells a lost request, which never ends, from a slow end. A
    // sanitized build takes longer to start and to leave.
#if defined(__SANITIZE_ADDRESS__)
    constexpr int kSlower = 4;
#else
    constexpr int kSlower = 1;
#endif
    constexpr int kEndWithin = 1000 * kSlower;
    bool supportReached = false;
    for (int delay = 0; delay <= 300 * kSlower; delay += 12 * kSlower) {
        SCOPED_TRACE(QStringLiteral("SIGTERM %1 ms into the start").arg(delay).toStdString());
        QFile::remove(settings);
        {
            QFile file(settings);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(stored);
        }
        QProcess run;
        run.setProcessEnvironment(environment);
        run.start(program, {});
        ASSERT_TRUE(run.waitForStarted(10000));
        QDeadlineTimer starting(20000);
        while (!CatchesTermination(run.processId()) && !starting.hasExpired() &&
               run.state() == QProcess::Running)
            QThread::usleep(500);
        ASSERT_TRUE(CatchesTermination(run.processId())) << "never handled signals";
        QThread::msleep(static_cast<unsigned long>(delay));
        ::kill(static_cast<pid_t>(run.processId()), SIGTERM);
        if (!run.waitForFinished(kEndWithin)) {
            ADD_FAILURE() << "still running " << kEndWithin << " ms after SIGTERM";
            run.kill();
            run.waitForFinished(10000);
            continue;
        }
        supportReached = supportReached || run.readAllStandardOutput().contains("shown TBeta\n");
        EXPECT_EQ(run.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(run.exitCode(), 0) << run.readAllStandardError().constData();
        QFile file(settings);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QList<QByteArray> lines = file.readAll().split('\n');
        EXPECT_EQ(lines.mid(0, 7), stored.split('\n').mid(0, 7)) << "the place or the selection";
        EXPECT_EQ(lines.value(7), "1\r") << "Distances counted once more at start";
    }
    EXPECT_TRUE(supportReached) << "no run got as far as the support window";
}
