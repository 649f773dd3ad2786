#pragma once

#include <QByteArray>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <QTest>
#include <csignal>

namespace mensor::testing_support {

// The program in a process of its own, on the offscreen platform, reporting
// each window it shows.
struct TracedProgram
{
    TracedProgram(const QString& program, const QStringList& runAs = {},
                  const QProcessEnvironment& extra = {})
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        environment.insert(QStringLiteral("MENSOR_TRACE_WINDOWS"), QStringLiteral("1"));
        environment.insert(extra);
        process.setProcessEnvironment(environment);
        if (runAs.isEmpty())
            process.start(program, {});
        else
            process.start(runAs.front(), runAs.mid(1) << program);
    }

    bool waitShown(const char* window)
    {
        const QByteArray awaited = QByteArray("shown ") + window + "\n";
        return QTest::qWaitFor(
            [&] {
                output += process.readAllStandardOutput();
                return output.contains(awaited);
            },
            10000);
    }

    // Ends the program with `signal`; true when it ended normally with status 0.
    bool end(int signal)
    {
        ::kill(static_cast<pid_t>(process.processId()), signal);
        return process.waitForFinished(10000) && process.exitStatus() == QProcess::NormalExit &&
               process.exitCode() == 0;
    }

    QProcess process;
    QByteArray output;
};

} // namespace mensor::testing_support
