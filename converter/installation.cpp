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

QString FindInstallationFile()
{
    const QString name = QString::fromLatin1(kInstallationFileName);
    const QString beside = QDir(QCoreApplication::applicationDirPath()).filePath(name);
    if (QFileInfo(beside).isFile())
        return beside;
    return QStandardPaths::locate(QStandardPaths::GenericConfigLocation, name);
}

Installation LoadInstallation(const QString& path)
{
    Installation installation;
    if (path.isEmpty())
        return installation;
    const QSettings file(path, QSettings::IniFormat);
    const auto text = [&file](const char* key) {
        return file.value(QLatin1String(key)).toString();
    };
    installation.makerName = text("Maker/MakerName");
    installation.makerSite = text("Maker/MakerSite");
    installation.makerAddress = text("Maker/MakerAddress");
    installation.donationPage = text("Maker/DonationPage");
    installation.donationHolder = text("Maker/DonationHolder");
    installation.mailHost = text("Mail/MailHost");
    bool portOk = false;
    const int port = file.value(QStringLiteral("Mail/MailPort")).toInt(&portOk);
    if (portOk && port > 0 && port < 65536)
        installation.mailPort = port;
    installation.mailUser = text("Mail/MailUser");
    installation.mailPassword = text("Mail/MailPassword");
    installation.accountAddress = text("Mail/AccountAddress");
    return installation;
}

} // namespace mensor
