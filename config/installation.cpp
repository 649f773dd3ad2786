#include "config/installation.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QStandardPaths>
#include <QStringDecoder>

namespace mensor {

QString Installation::verifiedAccountLine() const
{
    //: Line under the donation link; %1 is the maker's mail address, %2 the account holder.
    return QCoreApplication::translate("Installation", "Verified PayPal Account: %1 (%2)")
        .arg(makerAddress, donationHolder);
}

namespace {

// One value as it stands in the file.
struct Entry
{
    QString written; // everything after the first '=', outer blanks trimmed
    QString value;   // the same without one pair of surrounding double quotes
    bool utf8 = true;
};

QStringView TrimBlanks(QStringView text)
{
    const auto blank = [](QChar c) {
        return c == u' ' || c == u'\t' || c == u'\r';
    };
    while (!text.isEmpty() && blank(text.front()))
        text = text.sliced(1);
    while (!text.isEmpty() && blank(text.back()))
        text.chop(1);
    return text;
}

// The `key=value` lines of the file by "Section/Key", the last one winning.
// Only the first '=' splits and only a line that starts with ';' or '#' is a
// comment, so values keep their commas, semicolons, hashes, backslashes and
// quotes: passwords and holders' names have them.
QHash<QString, Entry> ReadEntries(const QByteArray& bytes)
{
    QHash<QString, Entry> entries;
    QString section;
    for (const QByteArray& raw : bytes.split('\n')) {
        // Decoded line by line, so a broken byte is pinned on its setting;
        // the decoder also skips the byte order mark some editors write.
        QStringDecoder decoder(QStringDecoder::Utf8);
        const QString decoded = decoder(raw);
        const QStringView line = TrimBlanks(decoded);
        if (line.isEmpty() || line.front() == u';' || line.front() == u'#')
            continue;
        if (line.front() == u'[' && line.back() == u']') {
            section = TrimBlanks(line.sliced(1, line.size() - 2)).toString();
            continue;
        }
        const qsizetype equals = line.indexOf(u'=');
        if (equals < 0)
            continue;
        Entry entry;
        entry.written = TrimBlanks(line.sliced(equals + 1)).toString();
        entry.value = entry.written;
        if (entry.value.size() >= 2 && entry.value.front() == u'"' && entry.value.back() == u'"')
            entry.value = entry.value.sliced(1, entry.value.size() - 2);
        entry.utf8 = !decoder.hasError();
        entries.insert(section + u'/' + TrimBlanks(line.first(equals)), entry);
    }
    return entries;
}

} // namespace

Installation LoadInstallation(const QString& path)
{
    Installation installation;
    if (path.isEmpty())
        return installation;
    QFile file(path);
    // Told apart from a missing account: the cure is the file's permissions.
    if (!file.open(QIODevice::ReadOnly)) {
        if (QFileInfo::exists(path))
            installation.unreadableFile = path;
        return installation;
    }
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        installation.unreadableFile = path;
        return installation;
    }
    const QHash<QString, Entry> entries = ReadEntries(bytes);
    const auto text = [&entries](const char* key) {
        return entries.value(QLatin1String(key)).value;
    };
    installation.makerName = text("Maker/MakerName");
    installation.makerSite = text("Maker/MakerSite");
    installation.makerAddress = text("Maker/MakerAddress");
    installation.donationPage = text("Maker/DonationPage");
    installation.donationHolder = text("Maker/DonationHolder");

    // A mail setting that cannot be used is named rather than replaced by a
    // default or a guess: a send with it would fail, or go somewhere else,
    // with no hint at the file. Only a missing or empty one means the default.
    const auto mailText = [&](const char* key) {
        const Entry entry = entries.value(QStringLiteral("Mail/") + QLatin1String(key));
        if (!entry.utf8)
            installation.unusableSettings.append(
                QCoreApplication::translate("Installation",
                                            "The setting %1 in %2 is not written in UTF-8.")
                    .arg(QLatin1String(key), path));
        return entry.value;
    };
    // `sentence` names the setting (%1), its text (%2), the file (%3) and the
    // range (%4 to %5).
    // Returns whether the setting is written at all, usable or not.
    const auto number = [&](const char* key, const QString& sentence, int low, int high,
                            int& target) {
        const Entry entry = entries.value(QStringLiteral("Mail/") + QLatin1String(key));
        if (entry.value.isEmpty())
            return false;
        bool ok = false;
        const int value = entry.value.toInt(&ok);
        if (ok && value >= low && value <= high) {
            target = value;
            return true;
        }
        installation.unusableSettings.append(sentence.arg(
            QLatin1String(key), entry.written, path, QString::number(low), QString::number(high)));
        return true;
    };
    const QString seconds = QCoreApplication::translate(
        "Installation", "The setting %1=%2 in %3 is not a number of seconds from %4 to %5.");
    installation.mail.host = mailText("MailHost");
    const bool portGiven =
        number("MailPort",
               QCoreApplication::translate(
                   "Installation", "The setting %1=%2 in %3 is not a port number from %4 to %5."),
               1, 65535, installation.mail.port);
    number("MailConnectTimeout", seconds, 1, 600, installation.mail.connectTimeout);
    number("MailReplyTimeout", seconds, 1, 600, installation.mail.replyTimeout);
    number("MailTotalTimeout", seconds, 1, 3600, installation.mail.totalTimeout);
    using Security = MailAccount::Security;
    const Entry security = entries.value(QStringLiteral("Mail/MailSecurity"));
    const auto named = [&security](QStringView name) {
        return security.value.compare(name, Qt::CaseInsensitive) == 0;
    };
    if (security.value.isEmpty()) {
        installation.mail.security =
            installation.mail.port == MailAccount::kTlsPort ? Security::Tls : Security::StartTls;
    } else if (named(u"tls") || named(u"starttls")) {
        installation.mail.security = named(u"tls") ? Security::Tls : Security::StartTls;
        // Without a port of its own the port follows the way of encryption:
        // one default for both would send TLS to a port that waits for a
        // plain greeting.
        if (!portGiven)
            installation.mail.port = MailAccount::UsualPort(installation.mail.security);
    } else {
        // Not guessed: the wrong way fails only after a wait, for a reason that
        // does not point at this file.
        installation.unusableSettings.append(
            QCoreApplication::translate("Installation",
                                        "The setting MailSecurity=%1 in %2 is neither tls (TLS "
                                        "from the first byte, usually port 465) nor starttls "
                                        "(usually port 587).")
                .arg(security.written, path));
    }
    installation.mail.user = mailText("MailUser");
    installation.mail.password = mailText("MailPassword");
    installation.mail.address = mailText("AccountAddress");
    // A relative certificate file lies beside the installation file. On
    // Windows it is written with backslashes (C:\Tools\ca.pem) as often as not.
    const QString caFile = QDir::fromNativeSeparators(mailText("MailCaFile"));
    if (!caFile.isEmpty())
        installation.mail.caFile = QFileInfo(path).dir().absoluteFilePath(caFile);
    return installation;
}

} // namespace mensor
