#pragma once

#include "config/installation.h"
#include "mail/mail_composer.h"
#include "mail/mail_transport.h"

#include <QDateTime>
#include <QString>

namespace mensor {

// The rules of the suggestion window, apart from the window itself.

// The mail's subject is the program's name: the same in every language.
inline constexpr QStringView kMailSubject = u"Mensor v2.0";

// The status texts of the send, in the user's language.
QString MailReadyText();
QString MailConnectingText();
QString MailSendingText();
QString MailDisconnectingText();
QString MailSentText();
QString MailNoAccountStatusText();
QString MailSettingsUnusableStatusText();

// The address field's words while the user has given no address: the
// settings file keeps them in English, the field shows them in the user's
// language.
QString DefaultAddressText();
// The address field's text for a remembered address.
QString ShownAddress(const QString& remembered);
// Whether the field still holds those words, in English or translated.
bool IsDefaultAddress(const QString& address);

// Whether the send button may be pressed: an address with an "@" and a "."
// each after its first character that is not the default words, and a note
// or all four measure fields.
bool SendAllowed(const MailFields& fields);

// The message box after the server refused a step: its reply, then where to
// write instead.
QString RefusalMessage(const QString& reply, const QString& makerAddress);

// Whether the installation names a server and both recipients.
bool HasMailAccount(const Installation& installation);
// Why nothing can be sent from an installation without a mail account, or
// whose installation file cannot be read.
QString NoAccountMessage(const Installation& installation);

// Why nothing is sent while mail settings cannot be used: each of them named,
// then where to write instead.
QString UnusableSettingsMessage(const Installation& installation);

// The submission of the typed fields: from the program's own account (From
// and the envelope sender) to the maker and that account, answered to the
// typed address (Reply-To), with the composed HTML body.
MailSubmission SuggestionSubmission(const MailFields& fields, const Installation& installation,
                                    const QDateTime& now, quint64 random);

} // namespace mensor
