#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>

namespace mensor {

// Everything one suggestion mail is made of.
struct MailMessageParts
{
    QString from;    // the program's own account: the author as servers check it
    QString replyTo; // the typed address, where the maker answers
    QStringList to;  // the recipients, in order
    QString subject;
    QStringList bodyLines; // the HTML body
    QDateTime date;        // when it was written, with its UTC offset
    QString messageId;     // "<unique@domain>"
};

// The message as it goes over the wire: RFC 5322 headers (Date, Message-ID,
// From, Reply-To, To, Subject, MIME-Version, Content-Type text/html UTF-8,
// Content-Transfer-Encoding base64), a blank line and the body in base64
// lines of 76 characters; CR LF everywhere. A line break inside a header
// value cannot add a header. Addresses go with their domains in ASCII form;
// the headers are all ASCII for addresses that AddressProblem passes.
QByteArray BuildMailMessage(const MailMessageParts& parts);

// A Message-ID for the account's domain from a random number and the time.
QString MakeMessageId(const QString& accountAddress, quint64 random, const QDateTime& date);

} // namespace mensor
