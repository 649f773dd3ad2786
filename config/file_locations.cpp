#include "config/file_locations.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <algorithm>
#include <string_view>

namespace mensor {

namespace {

// Folders of the system's programs, shared by every user of the machine.
bool IsSystemProgramFolder(const QString& folder)
{
    static constexpr std::u16string_view kFolders[] = {
        u"/bin",       u"/sbin",          u"/usr/bin",        u"/usr/sbin",
        u"/usr/games", u"/usr/local/bin", u"/usr/local/sbin", u"/usr/local/games"};
    return std::ranges::any_of(
        kFolders, [&folder](std::u16string_view f) { return QStringView(f) == folder; });
}

// Windows' Program Files folders and what lies below them; Windows' paths
// name the same folder in any letter case.
bool IsBelowProgramFolder(const QString& folder, const QStringList& programFolders)
{
    return std::ranges::any_of(programFolders, [&folder](const QString& programs) {
        const QString base = QDir::cleanPath(programs);
        return !base.isEmpty() && folder.startsWith(base + u'/', Qt::CaseInsensitive);
    });
}

} // namespace

QString SettingsFileLocation(const SettingsPlaces& places,
                             const std::function<bool(const QString& folder)>& writable)
{
    const QFileInfo program(places.programFile);
    // Exactly: another letter case is another program, even where the file
    // system does not tell them apart.
    const bool named = program.fileName() == places.programName;
    // The program's path is absolute already; path() keeps a Windows one as
    // it is wherever the rule runs.
    const QString folder = QDir::cleanPath(named ? program.path() : places.workingFolder);
    const bool installed =
        IsSystemProgramFolder(folder) || IsBelowProgramFolder(folder, places.programFolders) ||
        (!places.installFolder.isEmpty() && folder == QDir::cleanPath(places.installFolder)) ||
        (named && places.installedLayout);
    const QString chosen = !installed && writable(folder) ? folder : places.userConfigFolder;
    return QDir(chosen).filePath(QStringLiteral("Mensor2.ini"));
}

QString DesktopSettingsFile()
{
    const auto writable = [](const QString& folder) {
        return QFileInfo(folder).isWritable();
    };
    SettingsPlaces places;
    places.programFile = QCoreApplication::applicationFilePath();
    places.workingFolder = QDir::currentPath();
#ifdef Q_OS_WIN
    // The roaming folder, %APPDATA%\Veltrana\Mensor2: the user's settings
    // follow them to other machines, as a Windows user expects; the
    // configuration location would be the local one.
    places.userConfigFolder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    // Where installers put programs for all users. An administrator, or
    // anyone under Wine, could write there, yet each user keeps their own
    // settings; and an ordinary user's save there would fail.
    for (const char* name : {"ProgramW6432", "ProgramFiles", "ProgramFiles(x86)"}) {
        const QString programs = qEnvironmentVariable(name);
        if (!programs.isEmpty())
            places.programFolders.append(QDir::fromNativeSeparators(programs));
    }
#else
    places.userConfigFolder = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
#endif
    places.installFolder = QStringLiteral(MENSOR_INSTALL_BINDIR);
    const QString installed = InstalledInstallationFile(QCoreApplication::applicationDirPath());
    places.installedLayout = !installed.isEmpty() && QFileInfo(installed).isFile();
    return SettingsFileLocation(places, writable);
}

QString InstalledInstallationFile(const QString& programFolder)
{
    const QString name = QLatin1String(kInstallationFileName);
    if (QDir::cleanPath(programFolder) == QDir::cleanPath(QStringLiteral(MENSOR_INSTALL_BINDIR)))
        return QDir::cleanPath(QStringLiteral(MENSOR_INSTALL_CONFIG_DIR "/xdg/") + name);
    return InstallationFileInTree(programFolder, QStringLiteral(MENSOR_INSTALL_BINDIR_IN_PREFIX),
                                  QStringLiteral(MENSOR_INSTALLATION_FOLDER));
}

QString InstallationFileInTree(const QString& programFolder, const QString& binFolder,
                               const QString& installationFolder)
{
    // An absolute bin folder makes a tree that cannot move.
    if (binFolder.isEmpty() || QDir::isAbsolutePath(binFolder))
        return {};
    const QString folder = QDir::cleanPath(programFolder);
    const QString bin = QDir::cleanPath(binFolder);
    if (!folder.endsWith(u'/' + bin))
        return {};
    const QString prefix = folder.chopped(bin.size() + 1);
    const QString file = QDir::cleanPath(folder + u'/' + installationFolder + u'/' +
                                         QLatin1String(kInstallationFileName));
    if (!file.startsWith(prefix + u'/'))
        return {};
    return file;
}

QString FindInstallationFile(const QString& programFolder, const QStringList& configFolders)
{
    const QString name = QString::fromLatin1(kInstallationFileName);
    QStringList candidates{QDir(programFolder).filePath(name)};
    for (const QString& folder : configFolders)
        candidates.append(QDir(folder).filePath(name));
    candidates.append(InstalledInstallationFile(programFolder));
    for (const QString& candidate : std::as_const(candidates)) {
        if (!candidate.isEmpty() && QFileInfo(candidate).isFile())
            return candidate;
    }
    return {};
}

QString FindInstallationFile()
{
    return FindInstallationFile(
        QCoreApplication::applicationDirPath(),
        QStandardPaths::standardLocations(QStandardPaths::GenericConfigLocation));
}

} // namespace mensor
