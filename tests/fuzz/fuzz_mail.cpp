// The suggestion mail from typed fields: the composed HTML body and the
// message as it goes over the wire. The checks state what must hold for any
// input, each in its own terms, so a fault in the code checked is not
// mirrored by the check.
//
// Input: fields separated by 0x1F: address, era, old measure, amount, modern
// measure, note, subject, first recipient, second recipient (also the
// account the mail is from, as in the program), Message-ID.
#include "mail/mail_composer.h"
#include "mail/mail_message.h"

#include <QByteArrayList>
#include <QTimeZone>
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>

namespace {

const QString kCrLf = QStringLiteral("\r\n");

void Check(bool condition, const char* what, const char* which = "")
{
    if (!condition) {
        std::fprintf(stderr, "property broken: %s%s\n", which, what);
        std::abort();
    }
}

// The addresses the transport is given: at most 254 bytes, the longest path
// SMTP carries, so a header holding two of them fits its line.
QString Address(const QByteArray& bytes)
{
    QString address = QString::fromUtf8(bytes);
    // Whole characters only: typed text holds no lone surrogates.
    while (address.toUtf8().size() > 254)
        address.chop(address.back().isLowSurrogate() ? 2 : 1);
    return address;
}

bool IsLineBreaker(QChar c)
{
    return c.category() == QChar::Other_Control || c.category() == QChar::Separator_Line ||
           c.category() == QChar::Separator_Paragraph;
}

// The text without line breakers and blanks: what the subject must keep of
// the typed one, whatever becomes of its line breaks.
QString Letters(const QString& text)
{
    QString kept;
    for (const QChar c : text) {
        if (!IsLineBreaker(c) && !c.isSpace())
            kept += c;
    }
    return kept;
}

// Line breaks as the body writes them: CR LF, a lone CR and a lone LF each
// end a line with CR LF.
QString WithCrLf(const QString& text)
{
    QString lines;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c != u'\r' && c != u'\n') {
            lines += c;
            continue;
        }
        lines += kCrLf;
        if (c == u'\r' && i + 1 < text.size() && text.at(i + 1) == u'\n')
            ++i;
    }
    return lines;
}

// What a mail reader shows of a stretch of HTML that holds no markup: its
// character references turned back into characters. Nothing when it holds
// "<", ">", a quote or a lone "&", which would make typed text markup.
std::optional<QString> ReadAsText(const QString& html)
{
    static const struct
    {
        const char16_t* name;
        char16_t character;
    } kNamed[] = {{u"amp", u'&'}, {u"lt", u'<'}, {u"gt", u'>'}, {u"quot", u'"'}, {u"apos", u'\''}};
    QString text;
    for (qsizetype i = 0; i < html.size(); ++i) {
        const QChar c = html.at(i);
        if (c == u'<' || c == u'>' || c == u'"' || c == u'\'')
            return std::nullopt;
        if (c != u'&') {
            text += c;
            continue;
        }
        const qsizetype end = html.indexOf(u';', i);
        if (end < 0)
            return std::nullopt;
        const QStringView name = QStringView(html).mid(i + 1, end - i - 1);
        i = end;
        if (name.startsWith(u'#')) {
            bool ok = false;
            const bool hex = name.size() > 1 && (name.at(1) == u'x' || name.at(1) == u'X');
            const uint code = name.mid(hex ? 2 : 1).toUInt(&ok, hex ? 16 : 10);
            if (!ok || code == 0 || code > 0x10FFFF)
                return std::nullopt;
            const char32_t point = code;
            text += QString::fromUcs4(&point, 1);
            continue;
        }
        const auto named = std::find_if(std::begin(kNamed), std::end(kNamed),
                                        [&name](const auto& n) { return name == n.name; });
        if (named == std::end(kNamed))
            return std::nullopt;
        text += QChar(named->character);
    }
    return text;
}

// A stretch of the body that holds typed text must read as that text.
void CheckTyped(const QString& stretch, const QString& typed, const char* which)
{
    const std::optional<QString> read = ReadAsText(stretch);
    Check(read.has_value(), "typed text stands in the body as markup", which);
    Check(*read == WithCrLf(typed), "typed text reads otherwise in the body", which);
}

bool IsPrintableAscii(const QByteArray& text)
{
    return std::all_of(text.cbegin(), text.cend(), [](char c) { return c >= 0x20 && c < 0x7f; });
}

// The refusal the composer promises, written out character by character:
// C0 and C1 controls, Unicode spaces, "<", ">", ",", ";", a second "@", and
// anything outside ASCII before the "@" (no header can carry it). It may
// also refuse a domain outside ASCII that has no ASCII form.
bool Refusable(const QString& address)
{
    const qsizetype at = address.lastIndexOf(u'@');
    for (qsizetype i = 0; i < (at < 0 ? address.size() : at); ++i) {
        if (address.at(i).unicode() >= 0x80)
            return true;
    }
    static const char16_t kSpaces[] = {0x0085, 0x00A0, 0x1680, 0x2028,
                                       0x2029, 0x202F, 0x205F, 0x3000};
    for (const QChar c : address) {
        const char16_t u = c.unicode();
        if (u < 0x21 || (u >= 0x7F && u <= 0x9F) || (u >= 0x2000 && u <= 0x200A) ||
            std::find(std::begin(kSpaces), std::end(kSpaces), u) != std::end(kSpaces) ||
            u == u'<' || u == u'>' || u == u',' || u == u';')
            return true;
    }
    return address.count(u'@') > 1;
}

// The markup of a body: every "<...>" in order.
QStringList Tags(const QString& body)
{
    QStringList tags;
    for (qsizetype at = body.indexOf(u'<'); at >= 0; at = body.indexOf(u'<', at + 1)) {
        const qsizetype end = body.indexOf(u'>', at);
        tags.append(end < 0 ? body.mid(at) : body.mid(at, end - at + 1));
    }
    return tags;
}

void CheckBody(const mensor::MailFields& fields, const QStringList& lines)
{
    for (const QString& line : lines)
        Check(!line.contains(u'\r') && !line.contains(u'\n'), "a body line holds a line break");
    const QString body = lines.join(kCrLf);

    // The first line names the sender, the last one gives it as the contact;
    // the template's markup around them cannot come from typed text, which
    // holds no "<".
    const QString from = QStringLiteral("to: Tavin<br>From: ");
    const QString fontEnd = QStringLiteral("</font>");
    const qsizetype fromAt = body.indexOf(from);
    Check(fromAt >= 0, "no sender in the first line");
    const qsizetype senderStart = fromAt + from.size();
    const qsizetype senderEnd = body.indexOf(fontEnd, senderStart);
    Check(senderEnd >= 0, "the sender's font is not closed");
    CheckTyped(body.mid(senderStart, senderEnd - senderStart), fields.address, "the sender: ");

    const QString opening = QStringLiteral("<em><b>User Notification</b></em><br><br>");
    const qsizetype openingAt = body.indexOf(opening, senderEnd);
    Check(openingAt >= 0, "no notification heading");
    const qsizetype middleStart = openingAt + opening.size();
    const QString closing = QStringLiteral("<br><br>Sincerely,<br><br><i>A User of the Mensor "
                                           "v2</i><br>Contact: ");
    const qsizetype closingAt = body.lastIndexOf(closing);
    Check(closingAt >= middleStart, "no closing after the notification heading");
    const qsizetype contactStart = closingAt + closing.size();
    const qsizetype contactEnd = body.indexOf(fontEnd, contactStart);
    Check(contactEnd >= 0, "the contact's font is not closed");
    CheckTyped(body.mid(contactStart, contactEnd - contactStart), fields.address, "the contact: ");

    // Between them, each on lines of its own: the measure sentence when all
    // four fields are filled in, then the note when there is one.
    QString middle = body.mid(middleStart, closingAt - middleStart);
    Check(middle.startsWith(kCrLf), "the first line does not end after its heading");
    middle.remove(0, kCrLf.size());
    const QString noteMark = QStringLiteral("<br><br>");
    const qsizetype noteAt = middle.indexOf(noteMark);
    Check((noteAt >= 0) == !fields.note.isEmpty(), "a note line without a note, or none for one");
    const QString sentence = noteAt >= 0 ? middle.left(noteAt) : middle;
    if (!fields.era.isEmpty() && !fields.oldMeasure.isEmpty() && !fields.amount.isEmpty() &&
        !fields.modernMeasure.isEmpty()) {
        CheckTyped(sentence,
                   fields.era + QStringLiteral(": 1 ") + fields.oldMeasure +
                       QStringLiteral(" equals to ") + fields.amount + u' ' + fields.modernMeasure +
                       QStringLiteral(".\n"),
                   "the measure sentence: ");
    } else {
        Check(sentence.isEmpty(), "a measure sentence without all four fields");
    }
    if (noteAt >= 0) {
        // The note's own last line break ends its last line.
        const QString note = WithCrLf(fields.note);
        CheckTyped(middle.mid(noteAt + noteMark.size()), note.endsWith(kCrLf) ? note : note + kCrLf,
                   "the note: ");
    }

    // Typed text is escaped, so the markup is the template's alone: the same
    // as with harmless text in the fields that are filled in.
    const auto placeholder = [](const QString& field) {
        return field.isEmpty() ? QString() : QStringLiteral("x");
    };
    const mensor::MailFields plain{placeholder(fields.address),       placeholder(fields.era),
                                   placeholder(fields.oldMeasure),    placeholder(fields.amount),
                                   placeholder(fields.modernMeasure), placeholder(fields.note)};
    const QString reference = mensor::ComposeMailBody(plain).join(kCrLf);
    Check(Tags(body) == Tags(reference), "typed text added markup");
    Check(body.count(u'<') == reference.count(u'<'), "typed text added a \"<\"");
    Check(body.count(u'>') == reference.count(u'>'), "typed text added a \">\"");
    Check(body.count(u'"') == reference.count(u'"'), "typed text added a quote");
}

// The subject's value, folded lines joined, decoded from its encoded words.
QByteArray DecodedSubject(const QByteArray& value)
{
    if (!value.startsWith("=?UTF-8?B?"))
        return value;
    QByteArray decoded;
    for (const QByteArray& word : value.split('\n')) {
        QByteArray w = word.trimmed();
        Check(w.size() <= 75, "an encoded word longer than 75 characters");
        Check(w.startsWith("=?UTF-8?B?") && w.endsWith("?="), "a malformed encoded word");
        const auto result = QByteArray::fromBase64Encoding(w.mid(10, w.size() - 12),
                                                           QByteArray::AbortOnBase64DecodingErrors);
        Check(static_cast<bool>(result), "an encoded word is not Base64");
        decoded += *result;
    }
    return decoded;
}

void CheckMessage(const mensor::MailMessageParts& parts, const QByteArray& message,
                  bool recipientsClean)
{
    for (qsizetype i = 0; i < message.size(); ++i) {
        if (message[i] == '\r')
            Check(i + 1 < message.size() && message[i + 1] == '\n', "a bare CR");
        if (message[i] == '\n')
            Check(i > 0 && message[i - 1] == '\r', "a bare LF");
    }
    for (const QByteArray& line : message.split('\n'))
        Check(line.size() <= 998 + 1, "a line longer than 998 bytes"); // + its CR
    const qsizetype blank = message.indexOf("\r\n\r\n");
    Check(blank > 0, "no blank line after the headers");
    const QByteArrayList lines = message.left(blank).split('\n');

    static const QByteArrayList kNames = {
        "Date",         "Message-ID",   "From",
        "Reply-To",     "To",           "Subject",
        "MIME-Version", "Content-Type", "Content-Transfer-Encoding"};
    QByteArrayList names;
    QList<QByteArray> values;
    for (QByteArray line : lines) {
        if (line.endsWith('\r'))
            line.chop(1);
        Check(line.size() <= 998, "a header line longer than 998 bytes");
        if (line.startsWith(' ') || line.startsWith('\t')) {
            Check(!values.isEmpty() && names.back() == "Subject",
                  "a folded line outside the subject");
            values.back() += '\n' + line;
            continue;
        }
        const qsizetype colon = line.indexOf(": ");
        Check(colon > 0, "a header line without a name");
        names.append(line.left(colon));
        values.append(line.mid(colon + 2));
    }
    Check(names == kNames, "the headers are not the expected ones, once each");

    if (recipientsClean)
        Check(values[4].split(',').size() == parts.to.size(), "the recipients changed in number");
    // An address the sender takes goes in ASCII, so nothing needs SMTPUTF8,
    // with its part before the "@" as typed.
    const auto checkAddress = [](const QString& address, const QByteArray& value,
                                 const char* which) {
        if (mensor::AddressProblem(address))
            return;
        Check(IsPrintableAscii(value), "an accepted address is not ASCII", which);
        const qsizetype at = address.lastIndexOf(u'@');
        if (at >= 0) {
            Check(value.left(value.lastIndexOf('@')) == address.left(at).toLatin1(),
                  "the part before the \"@\" changed", which);
        }
    };
    checkAddress(parts.from, values[2], "From: ");
    checkAddress(parts.replyTo, values[3], "Reply-To: ");
    const QString subject = QString::fromUtf8(DecodedSubject(values[5]));
    Check(std::none_of(subject.cbegin(), subject.cend(), IsLineBreaker),
          "the subject holds a line breaker");
    Check(Letters(subject) == Letters(parts.subject), "the subject reads otherwise");

    QByteArray base64;
    for (const QByteArray& line : message.mid(blank + 4).split('\n')) {
        const QByteArray content = line.endsWith('\r') ? line.chopped(1) : line;
        Check(content.size() <= 76, "a body line longer than 76 characters");
        base64 += content;
    }
    const auto body =
        QByteArray::fromBase64Encoding(base64, QByteArray::AbortOnBase64DecodingErrors);
    Check(static_cast<bool>(body), "the body is not Base64");
    Check(*body == parts.bodyLines.join(QStringLiteral("\r\n")).toUtf8(),
          "the body decodes to other lines");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArrayList raw =
        QByteArray::fromRawData(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size))
            .split('\x1f');
    const auto field = [&raw](qsizetype i) {
        return i < raw.size() ? raw[i] : QByteArray();
    };

    mensor::MailFields fields{Address(field(0)),           QString::fromUtf8(field(1)),
                              QString::fromUtf8(field(2)), QString::fromUtf8(field(3)),
                              QString::fromUtf8(field(4)), QString::fromUtf8(field(5))};

    const std::optional<QString> problem = mensor::AddressProblem(fields.address);
    if (Refusable(fields.address)) {
        Check(problem.has_value(), "the address check lets through what it must refuse");
    } else if (problem) {
        const QString domain = fields.address.mid(fields.address.lastIndexOf(u'@') + 1);
        Check(fields.address.contains(u'@') &&
                  std::any_of(domain.cbegin(), domain.cend(),
                              [](QChar c) { return c.unicode() >= 0x80; }),
              "the address check refuses an address it must take");
    }

    const QStringList lines = mensor::ComposeMailBody(fields);
    CheckBody(fields, lines);

    mensor::MailMessageParts parts;
    parts.from = Address(field(8));
    parts.replyTo = fields.address;
    parts.to = {Address(field(7)), Address(field(8))};
    parts.subject = QString::fromUtf8(field(6));
    parts.bodyLines = lines;
    // A fixed moment with an offset the input picks, so runs repeat.
    parts.date =
        QDateTime::fromSecsSinceEpoch(1'700'000'000 + static_cast<qint64>(size) * 86'413,
                                      QTimeZone(static_cast<int>(size % 57) * 1800 - 14 * 3600));
    parts.messageId = QString::fromUtf8(field(9));
    const bool recipientsClean = std::none_of(parts.to.begin(), parts.to.end(),
                                              [](const QString& a) { return a.contains(u','); });
    CheckMessage(parts, mensor::BuildMailMessage(parts), recipientsClean);
    return 0;
}
