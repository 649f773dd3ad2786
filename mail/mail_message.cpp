#include "mail/mail_message.h"

#include "mail/mail_composer.h"

#include <QRandomGenerator>
#include <QUrl>
#include <algorithm>

namespace mensor {

namespace {

const QByteArray kCrLf = QByteArrayLiteral("\r\n");
constexpr qsizetype kLongestMessageId = 254;

// Anything that could end a header line or hide inside one: the C0 and C1
// controls (CR, LF, TAB, NEL among them) and the Unicode line and paragraph
// separators.
bool IsLineBreaker(QChar c)
{
    const QChar::Category category = c.category();
    return category == QChar::Other_Control || category == QChar::Separator_Line ||
           category == QChar::Separator_Paragraph;
}

// Header text with every run of control characters turned into one space,
// so a typed line break stays inside its header.
QString OneLine(const QString& text)
{
    QString line;
    line.reserve(text.size());
    bool inBreak = false;
    for (const QChar c : text) {
        if (IsLineBreaker(c)) {
            if (!inBreak)
                line += u' ';
            inBreak = true;
        } else {
            line += c;
            inBreak = false;
        }
    }
    return line;
}

QString WithoutControls(const QString& text)
{
    QString kept;
    kept.reserve(text.size());
    for (const QChar c : text) {
        if (!IsLineBreaker(c))
            kept += c;
    }
    return kept;
}

bool IsPrintableAscii(const QString& text)
{
    for (const QChar c : text) {
        if (c.unicode() < 0x20 || c.unicode() > 0x7e)
            return false;
    }
    return true;
}

// An address for a header: controls dropped, an international domain in
// its ASCII form. A non-ASCII local part has no ASCII form; the sender
// refuses such addresses, and here it goes as UTF-8, which cannot break the
// header either.
QByteArray HeaderAddress(const QString& address)
{
    return AsciiAddress(WithoutControls(address)).toUtf8();
}

// The subject as encoded words (RFC 2047, Base64, UTF-8), each at most 75
// characters and holding whole characters only, folded onto continuation
// lines.
QByteArray EncodedWords(const QString& text)
{
    const QByteArray prefix = QByteArrayLiteral("=?UTF-8?B?");
    const QByteArray suffix = QByteArrayLiteral("?=");
    // 48 Base64 characters: a 60-character word fits a 78-character line
    // even after "Subject: ".
    constexpr qsizetype kMaxBytesPerWord = 36;
    QList<QByteArray> words;
    QByteArray chunk;
    for (qsizetype i = 0; i < text.size();) {
        const qsizetype length =
            (text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate())
                ? 2
                : 1;
        const QByteArray character = text.mid(i, length).toUtf8();
        if (chunk.size() + character.size() > kMaxBytesPerWord) {
            words.append(prefix + chunk.toBase64() + suffix);
            chunk.clear();
        }
        chunk += character;
        i += length;
    }
    if (!chunk.isEmpty() || words.isEmpty())
        words.append(prefix + chunk.toBase64() + suffix);
    return words.join(kCrLf + ' ');
}

QByteArray SubjectValue(const QString& subject)
{
    const QString line = OneLine(subject);
    // Plain text when it is plain ASCII that fits the line and cannot be
    // mistaken for an encoded word.
    constexpr qsizetype kPlainLimit = 78 - 9; // "Subject: " on a 78-character line
    if (IsPrintableAscii(line) && line.size() <= kPlainLimit && !line.contains(QLatin1String("=?")))
        return line.toLatin1();
    return EncodedWords(line);
}

QByteArray DateValue(const QDateTime& when)
{
    static const char* const kDays[] = {"Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"};
    static const char* const kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                          "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    const QDateTime date = when.isValid() ? when : QDateTime::currentDateTime();
    const QDate day = date.date();
    const QTime time = date.time();
    const int offset = date.offsetFromUtc() / 60;
    const int absOffset = offset < 0 ? -offset : offset;
    return QByteArray(kDays[day.dayOfWeek() - 1]) + ", " +
           QByteArray::number(day.day()).rightJustified(2, '0') + ' ' + kMonths[day.month() - 1] +
           ' ' + QByteArray::number(day.year()) + ' ' +
           QByteArray::number(time.hour()).rightJustified(2, '0') + ':' +
           QByteArray::number(time.minute()).rightJustified(2, '0') + ':' +
           QByteArray::number(time.second()).rightJustified(2, '0') + ' ' +
           (offset < 0 ? '-' : '+') + QByteArray::number(absOffset / 60).rightJustified(2, '0') +
           QByteArray::number(absOffset % 60).rightJustified(2, '0');
}

QByteArray Base64Lines(const QByteArray& data)
{
    constexpr qsizetype kLineLength = 76;
    const QByteArray encoded = data.toBase64();
    QByteArray lines;
    lines.reserve(encoded.size() + (encoded.size() / kLineLength + 1) * 2);
    for (qsizetype at = 0; at < encoded.size(); at += kLineLength)
        lines += encoded.mid(at, kLineLength) + kCrLf;
    return lines;
}

} // namespace

QByteArray BuildMailMessage(const MailMessageParts& parts)
{
    QString messageId = WithoutControls(parts.messageId).remove(u' ');
    // An identifier that would not fit a header line is no identifier.
    if (messageId.isEmpty() || messageId.toUtf8().size() > kLongestMessageId)
        messageId = MakeMessageId(parts.from, QRandomGenerator::global()->generate64(), parts.date);
    const QByteArray from = HeaderAddress(parts.from);
    QList<QByteArray> recipients;
    for (const QString& recipient : parts.to)
        recipients.append(HeaderAddress(recipient));

    QByteArray message;
    const auto header = [&message](const char* name, const QByteArray& value) {
        message += name + QByteArrayLiteral(": ") + value + kCrLf;
    };
    header("Date", DateValue(parts.date));
    header("Message-ID", messageId.toUtf8());
    header("From", from);
    header("Reply-To", HeaderAddress(parts.replyTo));
    header("To", recipients.join(", "));
    header("Subject", SubjectValue(parts.subject));
    header("MIME-Version", "1.0");
    header("Content-Type", "text/html; charset=UTF-8");
    header("Content-Transfer-Encoding", "base64");
    message += kCrLf;
    message += Base64Lines(parts.bodyLines.join(QLatin1String("\r\n")).toUtf8());
    return message;
}

QString MakeMessageId(const QString& accountAddress, quint64 random, const QDateTime& date)
{
    const qsizetype at = accountAddress.lastIndexOf(u'@');
    QString domain =
        at < 0 ? QString() : QString::fromLatin1(QUrl::toAce(accountAddress.mid(at + 1)));
    const bool usable =
        !domain.isEmpty() && std::all_of(domain.cbegin(), domain.cend(), [](QChar c) {
            return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') ||
                   (c >= u'0' && c <= u'9') || c == u'.' || c == u'-';
        });
    if (!usable)
        domain = QStringLiteral("localhost");
    const qint64 seconds = date.isValid() ? date.toSecsSinceEpoch() : 0;
    return u'<' + QString::number(random, 16).rightJustified(16, u'0') + u'.' +
           QString::number(seconds) + u'@' + domain + u'>';
}

} // namespace mensor
