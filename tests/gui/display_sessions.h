#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <sys/stat.h>

namespace mensor::testing_support {

// A Wayland compositor of the test's own: weston's headless backend, which
// needs no GPU and no screen, listening in a private runtime folder.
struct WestonSession
{
    WestonSession()
    {
        const QString weston = QStandardPaths::findExecutable(QStringLiteral("weston"));
        if (weston.isEmpty()) {
            problem = "weston is not installed";
            return;
        }
        ::chmod(QFile::encodeName(runtime.path()).constData(), 0700);
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
        environment.remove(QStringLiteral("DISPLAY"));
        environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
        process.setProcessEnvironment(environment);
        process.setProcessChannelMode(QProcess::MergedChannels);
        process.start(weston,
                      {QStringLiteral("--backend=headless-backend.so"),
                       QStringLiteral("--socket=") + kSocket, QStringLiteral("--idle-time=0"),
                       QStringLiteral("--width=1024"), QStringLiteral("--height=768")});
        if (!process.waitForStarted(10000)) {
            problem = "weston could not be started: " + process.errorString().toLocal8Bit();
            return;
        }
        const QString socket = runtime.filePath(kSocket);
        if (!QTest::qWaitFor([&] { return QFileInfo::exists(socket) || !running(); }, 15000) ||
            !running())
            problem = "weston did not start: " + process.readAll();
    }

    ~WestonSession()
    {
        process.terminate();
        if (!process.waitForFinished(5000))
            process.kill();
        process.waitForFinished(5000);
    }

    bool running() const { return process.state() == QProcess::Running; }

    // A client's environment: the compositor and no X display.
    QProcessEnvironment clientEnvironment() const
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.remove(QStringLiteral("DISPLAY"));
        environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
        environment.insert(QStringLiteral("WAYLAND_DISPLAY"), kSocket);
        // Sanitizer builds: what Qt's Wayland plugin leaves behind is not ours.
        const QString leaks = QStringLiteral("suppressions=" MENSOR_WAYLAND_LEAKS);
        const QString given = environment.value(QStringLiteral("LSAN_OPTIONS"));
        environment.insert(QStringLiteral("LSAN_OPTIONS"),
                           given.isEmpty() ? leaks : given + u':' + leaks);
        return environment;
    }

    static inline const QString kSocket = QStringLiteral("mensor-test");
    QTemporaryDir runtime;
    QProcess process;
    QByteArray problem; // empty when the compositor runs
};

// An X server of the test's own (Xvfb) on a display number it picks itself.
// With `locked`, it admits only clients that present its key, as a display
// manager's server does; `authority` is then a file that holds the key.
struct XvfbSession
{
    explicit XvfbSession(bool locked = false)
    {
        const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
        if (xvfb.isEmpty()) {
            problem = "Xvfb is not installed";
            return;
        }
        QStringList arguments{QStringLiteral("-displayfd"), QStringLiteral("1"),
                              QStringLiteral("-nolisten"),  QStringLiteral("tcp"),
                              QStringLiteral("-screen"),    QStringLiteral("0"),
                              QStringLiteral("1024x768x24")};
        const QString key = QString::number(QRandomGenerator::system()->generate64(), 16)
                                .rightJustified(16, u'0')
                                .repeated(2);
        if (locked) {
            // The server takes every key of its file, whatever display it names.
            const QString serverFile = folder.filePath(QStringLiteral("server-authority"));
            if (!AddKey(serverFile, QStringLiteral(":0"), key))
                return;
            arguments << QStringLiteral("-auth") << serverFile;
        }
        process.start(xvfb, arguments);
        if (!process.waitForStarted(10000)) {
            problem = "Xvfb could not be started: " + process.errorString().toLocal8Bit();
            return;
        }
        QByteArray number;
        (void)QTest::qWaitFor(
            [&] {
                number += process.readAllStandardOutput();
                return number.endsWith('\n') || process.state() != QProcess::Running;
            },
            15000);
        if (!number.endsWith('\n')) {
            problem = "Xvfb did not start: " + process.readAllStandardError();
            return;
        }
        display = u':' + QString::fromLatin1(number.trimmed());
        authority = folder.filePath(QStringLiteral("authority"));
        if (locked)
            AddKey(authority, display, key);
    }

    ~XvfbSession()
    {
        process.terminate();
        if (!process.waitForFinished(5000))
            process.kill();
        process.waitForFinished(5000);
    }

    QTemporaryDir folder;
    QProcess process;
    QString display;    // ":N"
    QString authority;  // with the key when locked; XAUTHORITY for clients
    QByteArray problem; // empty when the server runs

private:
    bool AddKey(const QString& file, const QString& name, const QString& key)
    {
        QProcess xauth;
        xauth.start(QStringLiteral("xauth"),
                    {QStringLiteral("-q"), QStringLiteral("-f"), file, QStringLiteral("add"), name,
                     QStringLiteral("."), key});
        if (xauth.waitForFinished(10000) && xauth.exitStatus() == QProcess::NormalExit &&
            xauth.exitCode() == 0)
            return true;
        problem = "xauth could not write a key: " + xauth.readAllStandardError() +
                  xauth.errorString().toLocal8Bit();
        return false;
    }
};

inline bool WaylandPluginInstalled()
{
    return QDir(QLibraryInfo::path(QLibraryInfo::PluginsPath) + QStringLiteral("/platforms"))
               .entryList({QStringLiteral("*qwayland*")}, QDir::Files)
               .size() > 0;
}

} // namespace mensor::testing_support
