#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace mensor {

// What the user typed into the suggestion window.
struct MailFields
{
    QString address; // the user's own e-mail address
    QString era;     // the four fields of the measure sentence
    QString oldMeasure;
    QString amount;
    QString modernMeasure;
    QString note; // the personal note, line breaks included
};

// Text made safe to stand inside HTML: what the maker reads is what was
// typed, and typed markup cannot add links or tags to a mail sent from the
// program's own account.
QString HtmlEscaped(const QString& text);

// The lines of the HTML body: the opening line with the sender, the measure
// sentence when all four of its fields are filled in, the note when there is
// one, and the closing line. Typed texts are HTML-escaped.
QStringList ComposeMailBody(const MailFields& fields);

// Why the address cannot be sent with, or nothing when it can: an address
// with control characters, spaces, "<", ">", ",", ";" or more than one "@"
// could add recipients or commands to the mail exchange.
// Longer than 254 bytes is refused too, and so is an address that has no
// ASCII form: a local part outside ASCII needs SMTPUTF8 all the way to the
// reader (no header encoding can carry it), and a domain needs an IDNA form.
// The SMTP transport holds every envelope address to the same rule.
std::optional<QString> AddressProblem(const QString& address);

// The address as headers and the envelope carry it: an international domain
// in its IDNA (ASCII) form, the rest as it stands. An address that
// AddressProblem passes comes out as printable ASCII.
QString AsciiAddress(const QString& address);

inline constexpr int kLongestAddress = 254;

} // namespace mensor
