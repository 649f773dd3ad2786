#include "converter/installation.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace mensor;

namespace {

bool Touch(const QString& path)
{
    QFile file(path);
    return QDir().mkpath(QFileInfo(path).absolutePath()) && file.open(QIODevice::WriteOnly);
}

} // namespace

// The program folder of an installed copy leads to the configuration folder of
// the prefix the build was configured for.
TEST(Installation, InstalledFileLiesInTheConfiguredConfigurationFolder)
{
    EXPECT_EQ(InstalledInstallationFile(MENSOR_INSTALL_BINDIR),
              MENSOR_INSTALL_CONFIG_DIR "/xdg/Mensor2-installation.ini");
    // Another prefix at install time keeps the same layout below it.
    const QString otherBin = "/home/me/.local" + QString(MENSOR_INSTALL_BINDIR);
    EXPECT_TRUE(InstalledInstallationFile(otherBin).endsWith("/xdg/Mensor2-installation.ini"));
}

TEST(Installation, FileIsFoundBesideThenInTheConfigurationFoldersThenUnderThePrefix)
{
    enum Place
    {
        None,
        Beside,
        UserConfig,
        SystemConfig,
        UnderPrefix
    };
    const struct
    {
        const char* name;
        std::vector<Place> present;
        Place found;
    } cases[] = {
        {"beside the program first", {Beside, UserConfig, SystemConfig, UnderPrefix}, Beside},
        {"the user's configuration before the system's",
         {UserConfig, SystemConfig, UnderPrefix},
         UserConfig},
        {"the system's configuration before the prefix", {SystemConfig, UnderPrefix}, SystemConfig},
        {"under the prefix when nowhere else", {UnderPrefix}, UnderPrefix},
        {"nowhere", {}, None},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir root;
        // Deep enough for the way up from the program folder to its prefix.
        const QString program = root.filePath("usr/a/b/c/bin");
        const QString user = root.filePath("home/me/.config");
        const QString system = root.filePath("etc/xdg");
        ASSERT_TRUE(QDir().mkpath(program));
        const auto path = [&](Place place) -> QString {
            switch (place) {
            case Beside:
                return program + "/Mensor2-installation.ini";
            case UserConfig:
                return user + "/Mensor2-installation.ini";
            case SystemConfig:
                return system + "/Mensor2-installation.ini";
            case UnderPrefix:
                return InstalledInstallationFile(program);
            case None:
                break;
            }
            return {};
        };
        ASSERT_TRUE(path(UnderPrefix).startsWith(root.path() + "/usr/"));
        for (Place place : c.present)
            ASSERT_TRUE(Touch(path(place)));
        EXPECT_EQ(FindInstallationFile(program, {user, system}), path(c.found));
    }
}

TEST(Installation, AFolderOfTheFileNameIsNoInstallationFile)
{
    QTemporaryDir root;
    const QString program = root.filePath("bin");
    ASSERT_TRUE(QDir().mkpath(program + "/Mensor2-installation.ini"));
    ASSERT_TRUE(Touch(root.filePath("config/Mensor2-installation.ini")));
    EXPECT_EQ(FindInstallationFile(program, {root.filePath("config")}),
              root.filePath("config/Mensor2-installation.ini"));
}

// A file that is there but cannot be read is told apart from a missing one.
TEST(Installation, UnreadableFileIsNamed)
{
    QTemporaryDir folder;
    const QString readable = folder.filePath("readable.ini");
    ASSERT_TRUE(Touch(readable));
    EXPECT_TRUE(LoadInstallation(readable).unreadableFile.isEmpty());
    EXPECT_TRUE(LoadInstallation(folder.filePath("missing.ini")).unreadableFile.isEmpty());
    // Nothing can read a folder as a file, not even the superuser.
    EXPECT_EQ(LoadInstallation(folder.path()).unreadableFile, folder.path());
}
