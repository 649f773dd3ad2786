#pragma once

#include <QString>
#include <QStringList>

namespace mensor {

// How the mail connection is encrypted (MailSecurity): TLS from the first
// byte, or a plain greeting and then STARTTLS.
enum class MailSecurity
{
    StartTls,
    Tls,
};

// The maker's identity and the mail account: configuration of the
// installation, read from Mensor2-installation.ini.
struct Installation
{
    QString makerName;
    QString makerSite;
    QString makerAddress;
    QString donationPage;
    QString donationHolder;
    QString mailHost;
    int mailPort = 587;
    MailSecurity mailSecurity = MailSecurity::StartTls; // read: tls on port 465, else starttls
    QString mailUser;
    QString mailPassword;
    QString accountAddress;
    QString mailCaFile; // extra trusted certificates for a private server
    // Bounded waits of a send, in seconds.
    int mailConnectTimeout = 20;
    int mailReplyTimeout = 30;
    int mailTotalTimeout = 110;
    QString unreadableFile; // the installation file, when it exists but cannot be read
    // One sentence for each mail setting whose value cannot be used, naming
    // the setting, its value and the file; Send refuses while any is listed.
    QStringList unusableSettings;

    // "Verified PayPal Account: maker@example.org (Holder)"
    QString verifiedAccountLine() const;
};

// Reads `key=value` lines under [Maker] and [Mail] as UTF-8: the value is all
// after the first '=', outer blanks trimmed and one pair of surrounding double
// quotes removed; only a line starting with ';' or '#' is a comment. Missing
// or empty keys (or a missing file) keep their neutral defaults; a mail
// setting that is there but cannot be used is listed in `unusableSettings`.
// MailSecurity is "tls" or "starttls" in any case; without it, port 465
// means tls (the port of implicit TLS) and any other port starttls.
Installation LoadInstallation(const QString& path);

} // namespace mensor
