#pragma once

#include <QString>
#include <QStringList>
#include <functional>

// Where the program's two files are: the settings file it reads and writes,
// and the installation file it only reads.
namespace mensor {

// The one program name that keeps its settings beside it.
#ifdef Q_OS_WIN
inline constexpr auto kProgramFileName = "Mensor2.exe";
#else
inline constexpr auto kProgramFileName = "Mensor2";
#endif

// What the settings location rule looks at.
struct SettingsPlaces
{
    QString programName = QString::fromLatin1(kProgramFileName);
    QString programFile;
    QString workingFolder;
    QString userConfigFolder;     // Linux: ~/.config/Veltrana/Mensor2; Windows: the roaming
                                  // %APPDATA%\Veltrana\Mensor2
    QString installFolder;        // the folder the build installs the program into
    QStringList programFolders;   // Windows: the Program Files folders, each program
                                  // below them an installed one
    bool installedLayout = false; // the installation file lies under the program's prefix
};

// Where the settings live: beside the program when its file name is exactly
// `programName` (Mensor2, Mensor2.exe on Windows), otherwise in the working folder, as long as that
// folder can be written and holds no installed program; else in the user's
// configuration folder. A folder holds an installed program when it is a
// system program folder (/usr/bin and the like), lies below one of
// `programFolders` (Program Files), is the folder the build installs into, or
// the program's own folder with the installation file under its
// prefix. So an installed copy keeps each user's settings apart even when run
// by root, who could write beside it, and only a portable copy keeps them
// beside itself.
QString SettingsFileLocation(const SettingsPlaces& places,
                             const std::function<bool(const QString& folder)>& writable);

// Mensor2.ini for this program: beside it, in the working folder or in the
// user's configuration folder, whichever the location rule picks.
QString DesktopSettingsFile();

inline constexpr auto kInstallationFileName = "Mensor2-installation.ini";

// Where an installed program's file lies: in xdg/ of the configuration folder
// of the prefix the program was installed to. In the folder the build installs
// into, that is the configured one (/etc/xdg for /usr/bin); elsewhere it is
// found from the program's folder so that a prefix chosen at install time
// (~/.local) works too, as long as the way there stays inside that prefix.
// Empty where the program's folder is no installed program's folder.
QString InstalledInstallationFile(const QString& programFolder);

// The installation file of a program in `programFolder` of an install tree
// whose programs lie in `binFolder` below its prefix ("bin") and whose file's
// folder is `installationFolder` seen from there ("../etc/xdg"). Empty unless
// `programFolder` ends in `binFolder` and the file's folder lies inside the
// same prefix: a tree moved as a whole keeps its file, while a way that climbs
// out of the prefix (to /etc/xdg, from a program built for /usr but copied to
// /tmp/x/bin) would lead to another installation's file.
QString InstallationFileInTree(const QString& programFolder, const QString& binFolder,
                               const QString& installationFolder);

// The file beside the program, else the first one in the configuration
// folders (the user's, then the system's), else the one under the program's
// prefix; empty when there is none.
QString FindInstallationFile(const QString& programFolder, const QStringList& configFolders);

// The same for this program and the configuration folders of this session.
QString FindInstallationFile();

} // namespace mensor
