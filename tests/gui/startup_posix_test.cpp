// The program as a process on a POSIX desktop: ended by signals, keeping its
// settings beside itself or in the XDG configuration folder.
#include "config/file_locations.h"
#include "tests/gui/traced_program.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <csignal>
#include <gtest/gtest.h>
#include <pwd.h>
#include <unistd.h>

using namespace mensor;
using namespace mensor::testing_support;

// Runs a copy of the program named Mensor2 in a throwaway folder, where it
// keeps its settings beside itself, and ends it with a signal once the named
// window has been shown.
TEST(Startup, ProgramSavesItsSettingsWhenTerminated)
{
    QTemporaryDir folder;
    const QString program = folder.filePath(QStringLiteral("Mensor2"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(MENSOR_PROGRAM), program));
    const QString settings = folder.filePath(QStringLiteral("Mensor2.ini"));
    const struct
    {
        const char* name;
        int signal;
        const char* category; // line 3 of the settings file
        const char* from;
        const char* to;
        const char* window; // shown when the signal comes
        int countLine;      // the restored category's usage count, counted up at start
    } cases[] = {
        {"SIGTERM while the start-up note is open", SIGTERM, "7", "0", "1", "TDelta", 13},
        {"SIGHUP while the support window is open", SIGHUP, "2", "33", "55", "TBeta", 8},
        {"SIGINT with only the converter shown", SIGINT, "2", "-1", "-1", "TAlpha", 8},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        {
            QFile file(settings);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            file.write(
                QByteArray("30\r\n40\r\n") + c.category + "\r\n" + c.category + "\r\n" + c.from +
                "\r\n" + c.to +
                "\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n\r\n\r\nme@example.org\r\n2\r\n");
        }
        TracedProgram run(program);
        EXPECT_TRUE(run.waitShown(c.window)) << run.output.constData();
        EXPECT_TRUE(run.end(c.signal));
        QFile saved(settings);
        ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
        const QList<QByteArray> lines = saved.readAll().split('\n');
        ASSERT_EQ(lines.size(), 19) << "18 lines, each ending in CR LF";
        EXPECT_EQ(lines[c.countLine - 1], "1\r") << "the use counted at start was saved";
        EXPECT_EQ(lines[2], QByteArray(c.category) + "\r");
        EXPECT_EQ(lines[16], "me@example.org\r");
    }
}

// An installed program: its folder cannot be written by the user who runs it,
// and that user has no configuration folder yet. Under root the program runs
// as "nobody", since root may write anywhere.
TEST(Startup, NormalUserKeepsSettingsInANewConfigurationFolder)
{
    QTemporaryDir root;
    ASSERT_TRUE(QFile::setPermissions(root.path(), QFile::ReadOwner | QFile::WriteOwner |
                                                       QFile::ExeOwner | QFile::ReadOther |
                                                       QFile::ExeOther));
    const QString installed = root.filePath(QStringLiteral("installed"));
    const QString home = root.filePath(QStringLiteral("home"));
    ASSERT_TRUE(QDir().mkpath(installed));
    ASSERT_TRUE(QDir().mkpath(home));
    const QString program = installed + QStringLiteral("/Mensor2");
    ASSERT_TRUE(QFile::copy(QStringLiteral(MENSOR_PROGRAM), program));
    ASSERT_TRUE(QFile::setPermissions(installed, QFile::ReadOwner | QFile::ExeOwner |
                                                     QFile::ReadOther | QFile::ExeOther));
    QStringList runAs;
    if (::geteuid() == 0) {
        const passwd* nobody = ::getpwnam("nobody");
        const QString setpriv = QStandardPaths::findExecutable(QStringLiteral("setpriv"));
        if (!nobody || setpriv.isEmpty())
            GTEST_SKIP() << "no user nobody or no setpriv to drop root with";
        ASSERT_EQ(::chown(QFile::encodeName(home).constData(), nobody->pw_uid, nobody->pw_gid), 0);
        runAs = {setpriv, QStringLiteral("--reuid=%1").arg(nobody->pw_uid),
                 QStringLiteral("--regid=%1").arg(nobody->pw_gid), QStringLiteral("--clear-groups"),
                 QStringLiteral("--")};
    }
    QProcessEnvironment extra;
    extra.insert(QStringLiteral("HOME"), home);
    extra.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/config"));

    TracedProgram run(program, runAs, extra);
    EXPECT_TRUE(run.waitShown("TAlpha")) << run.output.constData();
    EXPECT_TRUE(run.end(SIGTERM));
    const QByteArray errors = run.process.readAllStandardError();
    EXPECT_FALSE(errors.contains("Mensor2.ini")) << errors.constData();
    QFile saved(home + QStringLiteral("/config/Veltrana/Mensor2/Mensor2.ini"));
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly)) << "created with its folders, then saved";
    EXPECT_EQ(saved.readAll().count("\r\n"), 18);
    EXPECT_FALSE(QFile::exists(installed + QStringLiteral("/Mensor2.ini")));
}

namespace {

// The built program copied into `folder`, an installation file written at
// `installation`, and a run with `home` as its home and configuration
// folder, shown and then ended by SIGTERM.
void RunCopyWithInstallation(const QString& folder, const QString& installation,
                             const QString& home)
{
    ASSERT_TRUE(QDir().mkpath(QFileInfo(installation).absolutePath()));
    QFile file(installation);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("[Maker]\nMakerName=Example Maker\n");
    file.close();
    const QString program = folder + QStringLiteral("/Mensor2");
    ASSERT_TRUE(QFile::copy(QStringLiteral(MENSOR_PROGRAM), program));
    QProcessEnvironment extra;
    extra.insert(QStringLiteral("HOME"), home);
    extra.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/config"));

    TracedProgram run(program, {}, extra);
    EXPECT_TRUE(run.waitShown("TAlpha")) << run.output.constData();
    EXPECT_TRUE(run.end(SIGTERM));
}

} // namespace

// An installed program whose folder its user may write, as /usr/bin is for
// root: it finds its installation file under its prefix, so it is no portable
// copy and keeps its settings in the user's configuration folder.
TEST(Startup, InstalledProgramKeepsNoSettingsBesideItself)
{
    QTemporaryDir root;
    // Deep enough for the way up from the program folder to its prefix.
    const QString bin = root.filePath(QStringLiteral("prefix/a/b/bin"));
    const QString home = root.filePath(QStringLiteral("home"));
    ASSERT_TRUE(QDir().mkpath(bin));
    ASSERT_TRUE(QDir().mkpath(home));
    const QString installation = InstalledInstallationFile(bin);
    if (installation.isEmpty())
        GTEST_SKIP() << "built for a prefix whose installation file lies outside it (/usr)";
    ASSERT_TRUE(installation.startsWith(root.path()));
    ASSERT_TRUE(QFileInfo(bin).isWritable());
    RunCopyWithInstallation(bin, installation, home);
    EXPECT_TRUE(QFile::exists(home + QStringLiteral("/config/Veltrana/Mensor2/Mensor2.ini")));
    EXPECT_FALSE(QFile::exists(bin + QStringLiteral("/Mensor2.ini")));
}

// A copy of the program outside an install tree is a portable copy, even
// where the way its build takes from the program to its installation file
// ("../../etc/xdg" for /usr) happens to reach such a file: it keeps its
// settings beside itself.
TEST(Startup, CopyOutsideAnInstallTreeKeepsItsSettingsBesideItself)
{
    QTemporaryDir root;
    const QString folder = root.filePath(QStringLiteral("p/q/r/s"));
    const QString home = root.filePath(QStringLiteral("home"));
    ASSERT_TRUE(QDir().mkpath(folder));
    ASSERT_TRUE(QDir().mkpath(home));
    const QString way = QDir(QStringLiteral(MENSOR_INSTALL_BINDIR))
                            .relativeFilePath(QStringLiteral(MENSOR_INSTALL_CONFIG_DIR "/xdg"));
    const QString installation =
        QDir::cleanPath(folder + u'/' + way + QStringLiteral("/Mensor2-installation.ini"));
    ASSERT_TRUE(installation.startsWith(root.path())) << qPrintable(installation);
    RunCopyWithInstallation(folder, installation, home);
    EXPECT_TRUE(QFile::exists(folder + QStringLiteral("/Mensor2.ini")));
    EXPECT_FALSE(QFile::exists(home + QStringLiteral("/config/Veltrana/Mensor2/Mensor2.ini")));
}
