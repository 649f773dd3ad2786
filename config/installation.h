#pragma once

#include "mail/mail_transport.h"

#include <QString>
#include <QStringList>

namespace mensor {

// The maker's identity and the mail account: configuration of the
// installation, read from Mensor2-installation.ini.
struct Installation
{
    QString makerName;
    QString makerSite;
    QString makerAddress;
    QString donationPage;
    QString donationHolder;
    // The account the suggestion window sends through, as the mail room takes it.
    MailAccount mail;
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
// MailSecurity is "tls" or "starttls" in any case. Without MailPort the port
// follows it: 465 for tls, 587 for starttls; without MailSecurity, port 465
// means tls (the port of implicit TLS) and any other port starttls.
Installation LoadInstallation(const QString& path);

} // namespace mensor
