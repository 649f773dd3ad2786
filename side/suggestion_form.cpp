#include "side/suggestion_form.h"

#include "config/remembered_address.h"
#include "mail/mail_message.h"

#include <QCoreApplication>

namespace mensor {

namespace {

// The position of `c` in `text` counting from 1, or 0 when it is missing.
qsizetype Position(const QString& text, QChar c)
{
    return text.indexOf(c) + 1;
}

} // namespace

// The status line is a small box of about 50 x 37 pixels beside the send button.
QString MailReadyText()
{
    //: Status of the send, in a box of about 50 x 37 pixels (three short lines).
    return QCoreApplication::translate("mensor::SuggestionForm", "Ready.");
}

QString MailConnectingText()
{
    //: Status of the send, in a box of about 50 x 37 pixels (three short lines).
    return QCoreApplication::translate("mensor::SuggestionForm", "Connecting...");
}

QString MailSendingText()
{
    //: Status of the send, in a box of about 50 x 37 pixels (three short lines).
    return QCoreApplication::translate("mensor::SuggestionForm", "Sending...");
}

QString MailDisconnectingText()
{
    //: Status of the send, in a box of about 50 x 37 pixels (three short lines).
    return QCoreApplication::translate("mensor::SuggestionForm", "Disconnecting...");
}

QString MailSentText()
{
    //: Message box after the mail went out.
    return QCoreApplication::translate("mensor::SuggestionForm",
                                       "Success. Your message has been sent.");
}

QString MailNoAccountStatusText()
{
    //: Status of the send, in a box of about 50 x 37 pixels (three short lines).
    return QCoreApplication::translate("mensor::SuggestionForm", "No mail account.");
}

QString MailSettingsUnusableStatusText()
{
    //: Status of the send, in a box of about 50 x 37 pixels (three short lines).
    return QCoreApplication::translate("mensor::SuggestionForm", "Mail settings cannot be used.");
}

QString DefaultAddressText()
{
    //: Shown in the address field until the user types an address; a hint, not an address.
    return QCoreApplication::translate("mensor::SuggestionForm", "(my e-mail address)");
}

QString ShownAddress(const QString& remembered)
{
    return remembered == kDefaultAddress ? DefaultAddressText() : remembered;
}

bool IsDefaultAddress(const QString& address)
{
    return address == kDefaultAddress || address == DefaultAddressText();
}

bool SendAllowed(const MailFields& fields)
{
    const QString& address = fields.address;
    // A language's words may well hold an "@" or a ".".
    if (address.isEmpty() || IsDefaultAddress(address) || Position(address, u'@') < 2 ||
        Position(address, u'.') < 2)
        return false;
    if (!fields.note.isEmpty())
        return true;
    return !fields.era.isEmpty() && !fields.oldMeasure.isEmpty() && !fields.amount.isEmpty() &&
           !fields.modernMeasure.isEmpty();
}

QString RefusalMessage(const QString& reply, const QString& makerAddress)
{
    //: %1 is the mail server's reply as it came, %2 the maker's mail address.
    return QCoreApplication::translate("mensor::SuggestionForm",
                                       "%1 To inform us, please send an e-mail to: %2. Thanks.")
        .arg(reply, makerAddress);
}

bool HasMailAccount(const Installation& installation)
{
    return !installation.mail.host.isEmpty() && !installation.makerAddress.isEmpty() &&
           !installation.mail.address.isEmpty();
}

QString NoAccountMessage(const Installation& installation)
{
    const bool address = !installation.makerAddress.isEmpty();
    if (installation.unreadableFile.isEmpty()) {
        //: %1 is the maker's mail address.
        return address ? QCoreApplication::translate(
                             "mensor::SuggestionForm",
                             "This installation of Mensor has no mail account, so your message "
                             "cannot be sent from here. Please send it by e-mail to: %1. Thanks.")
                             .arg(installation.makerAddress)
                       : QCoreApplication::translate(
                             "mensor::SuggestionForm",
                             "This installation of Mensor has no mail account, so your message "
                             "cannot be sent from here.");
    }
    //: %1 is the installation file, %2 the maker's mail address.
    return address ? QCoreApplication::translate(
                         "mensor::SuggestionForm",
                         "The installation file %1 cannot be read, so your message cannot be "
                         "sent from here. Please send it by e-mail to: %2. Thanks.")
                         .arg(installation.unreadableFile, installation.makerAddress)
                   //: %1 is the installation file.
                   : QCoreApplication::translate(
                         "mensor::SuggestionForm",
                         "The installation file %1 cannot be read, so your message cannot be "
                         "sent from here.")
                         .arg(installation.unreadableFile);
}

QString UnusableSettingsMessage(const Installation& installation)
{
    const QString settings = installation.unusableSettings.join(u'\n');
    if (installation.makerAddress.isEmpty()) {
        //: %1 lists the unusable settings, one a line.
        return QCoreApplication::translate("mensor::SuggestionForm",
                                           "%1\n\nSo your message cannot be sent from here.")
            .arg(settings);
    }
    //: %1 lists the unusable settings, one a line; %2 is the maker's mail address.
    return QCoreApplication::translate(
               "mensor::SuggestionForm",
               "%1\n\nSo your message cannot be sent from here. Please send it by e-mail to: "
               "%2. Thanks.")
        .arg(settings, installation.makerAddress);
}

MailSubmission SuggestionSubmission(const MailFields& fields, const Installation& installation,
                                    const QDateTime& now, quint64 random)
{
    MailMessageParts parts;
    // Sent as the account it goes through, so that servers that check senders
    // take it and it passes SPF and DMARC; the maker answers the typed address.
    parts.from = installation.mail.address;
    parts.replyTo = fields.address;
    parts.to = {installation.makerAddress, installation.mail.address};
    parts.subject = kMailSubject.toString();
    parts.bodyLines = ComposeMailBody(fields);
    parts.date = now;
    parts.messageId = MakeMessageId(installation.mail.address, random, now);
    return {installation.mail.address, parts.to, BuildMailMessage(parts)};
}

} // namespace mensor
