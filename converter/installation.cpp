/*
 * Locates the INI file that describes an installation and reads it into an Installation.
 * FindInstallationFile supplies the path, and LoadInstallation accepts its empty result as
 * "nothing configured" and returns the struct's defaults. Loading reports no error to the caller;
 * a file that exists but can't be read is noted in unreadableFile.
 */
#include "installation.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

namespace mensor {

QString Installation::verifiedAccountLine() const
{
    return QStringLiteral("Verified PayPal Account: ") + makerAddress + u" (" + donationHolder +
           u')';
}

// cleanPath folds the doubled slash that results when programFolder already ends in one.
QString InstalledInstallationFile(const QString& programFolder)
{
    return QDir::cleanPath(programFolder + QStringLiteral("/" MENSOR_INSTALLATION_FOLDER "/") +
                           QLatin1String(kInstallationFileName));
}

// The order of the candidates is their priority: beside the program, then the configuration
// folders as given, then the installed place. The first regular file wins, so a folder of the same
// name is passed over.
QString FindInstallationFile(const QString& programFolder, const QStringList& configFolders)
{
    const QString name = QString::fromLatin1(kInstallationFileName);
    QStringList candidates{QDir(programFolder).filePath(name)};
    for (const QString& folder : configFolders)
        candidates.append(QDir(folder).filePath(name));
    candidates.append(InstalledInstallationFile(programFolder));
    for (const QString& candidate : std::as_const(candidates)) {
        if (QFileInfo(candidate).isFile())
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

Installation LoadInstallation(const QString& path)
{
    Installation installation;
    if (path.isEmpty())
        return installation;
    const QSettings file(path, QSettings::IniFormat);
    // Told apart from a missing account: the cure is the file's permissions.
    if (QFileInfo::exists(path) &&
        (file.status() == QSettings::AccessError || !QFileInfo(path).isReadable()))
        installation.unreadableFile = path;
    const auto text = [&file](const char* key) {
        return file.value(QLatin1String(key)).toString();
    };
    // A missing text entry yields an empty string, which replaces the member's default; the
    // numbers below keep theirs.
    installation.makerName = text("Maker/MakerName");
    installation.makerSite = text("Maker/MakerSite");
    installation.makerAddress = text("Maker/MakerAddress");
    installation.donationPage = text("Maker/DonationPage");
    installation.donationHolder = text("Maker/DonationHolder");
    installation.mailHost = text("Mail/MailHost");
    // A number out of its range keeps the default.
    const auto number = [&file](const char* key, int low, int high, int& target) {
        // toInt clears ok for a missing or non-numeric entry. A MailPort of 70000 parses but
        // exceeds 65535, so mailPort stays as it was.
        bool ok = false;
        const int value = file.value(QLatin1String(key)).toInt(&ok);
        if (ok && value >= low && value <= high)
            target = value;
    };
    number("Mail/MailPort", 1, 65535, installation.mailPort);
    number("Mail/MailConnectTimeout", 1, 600, installation.mailConnectTimeout);
    number("Mail/MailReplyTimeout", 1, 600, installation.mailReplyTimeout);
    number("Mail/MailTotalTimeout", 1, 3600, installation.mailTotalTimeout);
    installation.mailUser = text("Mail/MailUser");
    installation.mailPassword = text("Mail/MailPassword");
    installation.accountAddress = text("Mail/AccountAddress");
    // A relative certificate file lies beside the installation file.
    const QString caFile = text("Mail/MailCaFile");
    // Without this check an empty entry would resolve to the folder itself. An absolute path
    // passes through unchanged.
    if (!caFile.isEmpty())
        installation.mailCaFile = QFileInfo(path).dir().absoluteFilePath(caFile);
    return installation;
}

} // namespace mensor
