#include "side/suggestion_form.h"

#include "mail/mail_message.h"

namespace mensor {

namespace {

// The position of `c` in `text` counting from 1, or 0 when it is missing.
qsizetype Position(const QString& text, QChar c)
{
    return text.indexOf(c) + 1;
}

} // namespace

bool SendAllowed(const MailFields& fields)
{
    const QString& address = fields.address;
    if (address.isEmpty() || Position(address, u'@') < 2 || Position(address, u'.') < 2)
        return false;
    if (!fields.note.isEmpty())
        return true;
    return !fields.era.isEmpty() && !fields.oldMeasure.isEmpty() && !fields.amount.isEmpty() &&
           !fields.modernMeasure.isEmpty();
}

QString RefusalMessage(const QString& reply, const QString& makerAddress)
{
    return reply + QStringLiteral(" To inform us, please send an e-mail to: ") + makerAddress +
           QStringLiteral(". Thanks.");
}

bool HasMailAccount(const Installation& installation)
{
    return !installation.mailHost.isEmpty() && !installation.makerAddress.isEmpty() &&
           !installation.accountAddress.isEmpty();
}

QString NoAccountMessage(const Installation& installation)
{
    QString text = installation.unreadableFile.isEmpty()
                       ? QStringLiteral("This installation of Mensor has no mail account, so "
                                        "your message cannot be sent from here.")
                       : QStringLiteral("The installation file %1 cannot be read, so your "
                                        "message cannot be sent from here.")
                             .arg(installation.unreadableFile);
    if (!installation.makerAddress.isEmpty())
        text += QStringLiteral(" Please send it by e-mail to: ") + installation.makerAddress +
                QStringLiteral(". Thanks.");
    return text;
}

QString UnusableSettingsMessage(const Installation& installation)
{
    QString text = installation.unusableSettings.join(u'\n') +
                   QStringLiteral("\n\nSo your message cannot be sent from here.");
    if (!installation.makerAddress.isEmpty())
        text += QStringLiteral(" Please send it by e-mail to: ") + installation.makerAddress +
                QStringLiteral(". Thanks.");
    return text;
}

MailAccount MailAccountOf(const Installation& installation)
{
    MailAccount account;
    account.host = installation.mailHost;
    account.port = installation.mailPort;
    account.security = installation.mailSecurity == MailSecurity::Tls
                           ? MailAccount::Security::Tls
                           : MailAccount::Security::StartTls;
    account.user = installation.mailUser;
    account.password = installation.mailPassword;
    account.caFile = installation.mailCaFile;
    account.connectTimeout = installation.mailConnectTimeout;
    account.replyTimeout = installation.mailReplyTimeout;
    account.totalTimeout = installation.mailTotalTimeout;
    return account;
}

MailSubmission SuggestionSubmission(const MailFields& fields, const Installation& installation,
                                    const QDateTime& now, quint64 random)
{
    MailMessageParts parts;
    // Sent as the account it goes through, so that servers that check senders
    // take it and it passes SPF and DMARC; the maker answers the typed address.
    parts.from = installation.accountAddress;
    parts.replyTo = fields.address;
    parts.to = {installation.makerAddress, installation.accountAddress};
    parts.subject = kMailSubject;
    parts.bodyLines = ComposeMailBody(fields);
    parts.date = now;
    parts.messageId = MakeMessageId(installation.accountAddress, random, now);
    return {installation.accountAddress, parts.to, BuildMailMessage(parts)};
}

} // namespace mensor
