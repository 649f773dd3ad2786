#include "mail/mail_message.h"

#include <QLocale>
#include <QRegularExpression>
#include <QTimeZone>
#include <algorithm>
#include <gtest/gtest.h>
#include <ostream>

inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

QT_BEGIN_NAMESPACE
inline void PrintTo(const QByteArray& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}
QT_END_NAMESPACE

using namespace mensor;

namespace {

const QDateTime kWritten(QDate(2026, 12, 15), QTime(9, 8, 7), QTimeZone::utc());

MailMessageParts Plain()
{
    MailMessageParts parts;
    parts.from = QStringLiteral("mensor@example.org");
    parts.replyTo = QStringLiteral("reader@example.org");
    parts.to = QStringList{QStringLiteral("maker@example.org"), QStringLiteral("copy@example.net")};
    parts.subject = QStringLiteral("Mensor suggestion");
    parts.bodyLines = QStringList{QStringLiteral("<html><body>"), QStringLiteral("Hello"),
                                  QStringLiteral("</body></html>")};
    parts.date = kWritten;
    parts.messageId = QStringLiteral("<0123456789abcdef.1797325687@example.org>");
    return parts;
}

struct Header
{
    QByteArray name;
    QByteArray value; // unfolded
};

struct Parsed
{
    QList<Header> headers;
    QList<QByteArray> rawHeaderLines;
    QList<QByteArray> bodyLines;
};

// Splits a message at its blank line; continuation lines are joined to
// their header as they would be unfolded.
Parsed Parse(const QByteArray& message)
{
    Parsed parsed;
    const qsizetype blank = message.indexOf("\r\n\r\n");
    if (blank < 0)
        return parsed;
    parsed.rawHeaderLines = message.left(blank).split('\n');
    for (QByteArray& line : parsed.rawHeaderLines)
        line.chop(line.endsWith('\r') ? 1 : 0);
    for (const QByteArray& line : std::as_const(parsed.rawHeaderLines)) {
        if ((line.startsWith(' ') || line.startsWith('\t')) && !parsed.headers.isEmpty()) {
            parsed.headers.back().value += line;
            continue;
        }
        const qsizetype colon = line.indexOf(':');
        parsed.headers.append({line.left(colon), line.mid(colon + 2)});
    }
    QByteArray body = message.mid(blank + 4);
    if (body.endsWith("\r\n"))
        body.chop(2);
    if (!body.isEmpty())
        parsed.bodyLines = body.split('\n');
    for (QByteArray& line : parsed.bodyLines)
        line.chop(line.endsWith('\r') ? 1 : 0);
    return parsed;
}

QList<QByteArray> Names(const Parsed& parsed)
{
    QList<QByteArray> names;
    for (const Header& header : parsed.headers)
        names.append(header.name);
    return names;
}

QByteArray Value(const Parsed& parsed, const QByteArray& name)
{
    for (const Header& header : parsed.headers) {
        if (header.name == name)
            return header.value;
    }
    return QByteArrayLiteral("(missing)");
}

const QList<QByteArray> kHeaderOrder = {
    "Date",         "Message-ID",   "From",
    "Reply-To",     "To",           "Subject",
    "MIME-Version", "Content-Type", "Content-Transfer-Encoding"};

// Decodes RFC 2047 encoded words (UTF-8, Base64) separated by folding white
// space; plain text stays as it is.
QString DecodedSubject(const QByteArray& value)
{
    static const QRegularExpression word(QStringLiteral("^=\\?UTF-8\\?B\\?([A-Za-z0-9+/=]*)\\?=$"));
    if (!value.startsWith("=?"))
        return QString::fromUtf8(value);
    QByteArray text;
    for (const QByteArray& piece : value.simplified().split(' ')) {
        const QRegularExpressionMatch match = word.match(QString::fromLatin1(piece));
        if (!match.hasMatch())
            return QStringLiteral("(not an encoded word: ") + QString::fromLatin1(piece) + u')';
        text += QByteArray::fromBase64(match.captured(1).toLatin1());
    }
    return QString::fromUtf8(text);
}

} // namespace

TEST(MailMessage, HeadersComeInOrderWithTheirValues)
{
    const Parsed parsed = Parse(BuildMailMessage(Plain()));
    EXPECT_EQ(Names(parsed), kHeaderOrder);
    EXPECT_EQ(Value(parsed, "Date"), "Tue, 15 Dec 2026 09:08:07 +0000");
    EXPECT_EQ(Value(parsed, "Message-ID"), "<0123456789abcdef.1797325687@example.org>");
    EXPECT_EQ(Value(parsed, "From"), "mensor@example.org");
    EXPECT_EQ(Value(parsed, "Reply-To"), "reader@example.org");
    EXPECT_EQ(Value(parsed, "To"), "maker@example.org, copy@example.net");
    EXPECT_EQ(Value(parsed, "Subject"), "Mensor suggestion");
    EXPECT_EQ(Value(parsed, "MIME-Version"), "1.0");
    EXPECT_EQ(Value(parsed, "Content-Type"), "text/html; charset=UTF-8");
    EXPECT_EQ(Value(parsed, "Content-Transfer-Encoding"), "base64");
}

TEST(MailMessage, LineBreaksInHeaderValuesAddNoHeader)
{
    const struct
    {
        const char* name;
        void (*change)(MailMessageParts&);
        QByteArray header;
        QByteArray value;
    } cases[] = {
        {"CR LF in the subject",
         [](MailMessageParts& p) { p.subject = QStringLiteral("Hi\r\nBcc: spy@example.com"); },
         "Subject", "Hi Bcc: spy@example.com"},
        {"bare LF and TAB in the subject",
         [](MailMessageParts& p) { p.subject = QStringLiteral("Hi\n\tBcc: spy@example.com"); },
         "Subject", "Hi Bcc: spy@example.com"},
        {"bare CR in the subject",
         [](MailMessageParts& p) { p.subject = QStringLiteral("Hi\rBcc: spy@example.com"); },
         "Subject", "Hi Bcc: spy@example.com"},
        {"CR LF in the from address",
         [](MailMessageParts& p) { p.from = QStringLiteral("a@b.c\r\nBcc:spy@example.com"); },
         "From", "a@b.cBcc:spy@example.com"},
        {"CR LF in the reply-to address",
         [](MailMessageParts& p) { p.replyTo = QStringLiteral("a@b.c\r\nBcc:spy@example.com"); },
         "Reply-To", "a@b.cBcc:spy@example.com"},
        {"LF in a recipient",
         [](MailMessageParts& p) { p.to[1] = QStringLiteral("copy@example.net\nBcc:spy@x.y"); },
         "To",
         "maker@example.org, copy@example.net"
         "Bcc:spy@x.y"},
        {"CR LF in the message id",
         [](MailMessageParts& p) { p.messageId = QStringLiteral("<a@b>\r\nBcc: spy@x.y"); },
         "Message-ID", "<a@b>Bcc:spy@x.y"},
        {"NEL in the subject",
         [](MailMessageParts& p) { p.subject = QStringLiteral("Hi") + QChar(0x85) + u"Bcc: s"; },
         "Subject", "Hi Bcc: s"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        MailMessageParts parts = Plain();
        c.change(parts);
        const QByteArray message = BuildMailMessage(parts);
        const Parsed parsed = Parse(message);
        EXPECT_EQ(Names(parsed), kHeaderOrder);
        EXPECT_EQ(Value(parsed, c.header), c.value);
        EXPECT_EQ(parsed.rawHeaderLines.size(), kHeaderOrder.size());
    }
}

TEST(MailMessage, SubjectOutsidePlainAsciiBecomesEncodedWords)
{
    QString emoji;
    for (int i = 0; i < 40; ++i)
        emoji += QString::fromUtf8("\xf0\x9f\x93\x8f\xc3\xa9"); // a ruler and an e with acute
    const struct
    {
        const char* name;
        QString subject;
        bool plain;
    } cases[] = {
        {"plain ASCII", QStringLiteral("Mensor suggestion"), true},
        {"umlaut", QString::fromUtf8("Vorschlag f\xc3\xbcr Mensor"), false},
        {"long text of characters outside the BMP", emoji, false},
        {"ASCII too long for one line", QString(150, u'x'), false},
        {"ASCII that looks like an encoded word", QStringLiteral("=?UTF-8?B?QQ==?="), false},
        {"line separator", QStringLiteral("a") + QChar(0x2028) + u"b", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        MailMessageParts parts = Plain();
        parts.subject = c.subject;
        const Parsed parsed = Parse(BuildMailMessage(parts));
        EXPECT_EQ(Names(parsed), kHeaderOrder);
        const QByteArray value = Value(parsed, "Subject");
        EXPECT_EQ(value.startsWith("=?UTF-8?B?"), !c.plain) << value.toStdString();
        QString expected = c.subject;
        expected.replace(QChar(0x2028), u' ');
        EXPECT_EQ(DecodedSubject(value), expected);
        for (const QByteArray& line : parsed.rawHeaderLines) {
            EXPECT_LE(line.size(), 78) << line.toStdString();
            for (const char byte : line)
                EXPECT_TRUE(byte >= 0x20 && byte < 0x7f) << line.toStdString();
        }
        // Each encoded word holds whole characters.
        if (!c.plain) {
            for (const QByteArray& word : value.split(' ')) {
                const QByteArray bytes = QByteArray::fromBase64(word.mid(10, word.size() - 12));
                EXPECT_EQ(QString::fromUtf8(bytes).toUtf8(), bytes) << word.toStdString();
                EXPECT_FALSE(QString::fromUtf8(bytes).contains(QChar::ReplacementCharacter));
            }
        }
    }
}

TEST(MailMessage, InternationalDomainsInAsciiForm)
{
    MailMessageParts parts = Plain();
    parts.from = QString::fromUtf8("mensor@b\xc3\xbc"
                                   "cher.example");
    parts.replyTo = QString::fromUtf8("leser@\xc3\xa9t\xc3\xa9.example");
    parts.to = QStringList{QString::fromUtf8("maker@m\xc3\xa4"
                                             "rkte.example")};
    const QByteArray message = BuildMailMessage(parts);
    const Parsed parsed = Parse(message);
    EXPECT_EQ(Value(parsed, "From"), "mensor@xn--bcher-kva.example");
    EXPECT_EQ(Value(parsed, "Reply-To"), "leser@xn--t-9fab.example");
    EXPECT_EQ(Value(parsed, "To"), "maker@xn--mrkte-gra.example");
    // Nothing needs SMTPUTF8.
    const QByteArray head = message.left(message.indexOf("\r\n\r\n"));
    EXPECT_TRUE(std::all_of(head.cbegin(), head.cend(), [](char c) { return c > 0 && c < 0x7f; }))
        << head.toStdString();
}

TEST(MailMessage, DateInEnglishWithTheWritersOffset)
{
    const struct
    {
        const char* name;
        QDateTime date;
        QByteArray expected;
    } cases[] = {
        {"UTC", kWritten, "Tue, 15 Dec 2026 09:08:07 +0000"},
        {"east of UTC, single-digit day",
         QDateTime(QDate(2026, 3, 5), QTime(23, 59, 59), QTimeZone(5 * 3600 + 30 * 60)),
         "Thu, 05 Mar 2026 23:59:59 +0530"},
        {"west of UTC, new year",
         QDateTime(QDate(2027, 1, 1), QTime(0, 0, 0), QTimeZone(-(3 * 3600 + 30 * 60))),
         "Fri, 01 Jan 2027 00:00:00 -0330"},
        {"leap day", QDateTime(QDate(2024, 2, 29), QTime(12, 0, 1), QTimeZone(3600)),
         "Thu, 29 Feb 2024 12:00:01 +0100"},
    };
    const QLocale previous;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        MailMessageParts parts = Plain();
        parts.date = c.date;
        EXPECT_EQ(Value(Parse(BuildMailMessage(parts)), "Date"), c.expected);
    }
    QLocale::setDefault(previous);
}

TEST(MailMessage, EveryLineEndsInCrLf)
{
    MailMessageParts parts = Plain();
    parts.subject = QString::fromUtf8("Gr\xc3\xb6\xc3\x9f"
                                      "e ") +
                    QString(100, u'y');
    parts.bodyLines =
        QStringList{QString(300, u'a'), QStringLiteral("b\nc"), QStringLiteral("d\r")};
    const QByteArray message = BuildMailMessage(parts);
    ASSERT_TRUE(message.endsWith("\r\n"));
    for (qsizetype i = 0; i < message.size(); ++i) {
        if (message.at(i) == '\n') {
            EXPECT_TRUE(i > 0 && message.at(i - 1) == '\r') << "bare LF at " << i;
        }
        if (message.at(i) == '\r') {
            EXPECT_TRUE(i + 1 < message.size() && message.at(i + 1) == '\n') << "bare CR at " << i;
        }
    }
}

TEST(MailMessage, BodyIsBase64OfTheLinesJoinedByCrLf)
{
    const struct
    {
        const char* name;
        QStringList lines;
    } cases[] = {
        {"three short lines", Plain().bodyLines},
        {"no lines", {}},
        {"first line longer than 998 characters",
         {QString(2000, u'a') + QString::fromUtf8("\xc3\xa9"), QStringLiteral("second")}},
        {"text outside ASCII",
         {QString::fromUtf8("Gr\xc3\xb6\xc3\x9f"
                            "e \xe2\x80\x94 \xce\xbc\xce\xad\xcf\x84\xcf\x81\xce\xbf\xce\xbd"),
          QString::fromUtf8("\xe6\x97\xa5\xe6\x9c\xac")}},
        {"a lone dot line", {QStringLiteral("a"), QStringLiteral("."), QStringLiteral("b")}},
        {"an empty line inside", {QStringLiteral("a"), QString(), QStringLiteral("b")}},
    };
    static const QRegularExpression base64(QStringLiteral("^[A-Za-z0-9+/]*={0,2}$"));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        MailMessageParts parts = Plain();
        parts.bodyLines = c.lines;
        const Parsed parsed = Parse(BuildMailMessage(parts));
        QByteArray joined;
        for (qsizetype i = 0; i < parsed.bodyLines.size(); ++i) {
            const QByteArray& line = parsed.bodyLines.at(i);
            if (i + 1 < parsed.bodyLines.size()) {
                EXPECT_EQ(line.size(), 76) << "line " << i;
            } else {
                EXPECT_LE(line.size(), 76) << "line " << i;
            }
            EXPECT_TRUE(base64.match(QString::fromLatin1(line)).hasMatch()) << line.toStdString();
            joined += line;
        }
        EXPECT_EQ(QByteArray::fromBase64(joined), c.lines.join(QStringLiteral("\r\n")).toUtf8());
    }
}

TEST(MailMessage, MissingOrOverlongMessageIdIsMadeUp)
{
    static const QRegularExpression shape(
        QStringLiteral("^<[0-9a-f]{16}\\.[0-9]+@example\\.org>$"));
    const QString overlong =
        QStringLiteral("<") + QString(1000, u'x') + QStringLiteral("@example.org>");
    for (const QString& given : {QString(), overlong}) {
        SCOPED_TRACE(given.size());
        MailMessageParts parts = Plain();
        parts.messageId = given;
        const QByteArray id = Value(Parse(BuildMailMessage(parts)), "Message-ID");
        EXPECT_TRUE(shape.match(QString::fromLatin1(id)).hasMatch()) << id.toStdString();
    }
}

TEST(MessageId, RandomAndTimeAtTheAccountsDomain)
{
    const qint64 seconds = kWritten.toSecsSinceEpoch();
    const QString time = QString::number(seconds);
    const struct
    {
        const char* name;
        QString account;
        quint64 random;
        QString expected;
    } cases[] = {
        {"domain of the account", QStringLiteral("mensor@example.org"), 0x1234abcdULL,
         QStringLiteral("<000000001234abcd.") + time + QStringLiteral("@example.org>")},
        {"largest random number", QStringLiteral("mensor@mail.example.org"), ~0ULL,
         QStringLiteral("<ffffffffffffffff.") + time + QStringLiteral("@mail.example.org>")},
        {"no at sign", QStringLiteral("mensor"), 1,
         QStringLiteral("<0000000000000001.") + time + QStringLiteral("@localhost>")},
        {"nothing after the at sign", QStringLiteral("mensor@"), 2,
         QStringLiteral("<0000000000000002.") + time + QStringLiteral("@localhost>")},
        {"unusable domain", QStringLiteral("mensor@exa mple>.org"), 3,
         QStringLiteral("<0000000000000003.") + time + QStringLiteral("@localhost>")},
        {"international domain",
         QString::fromUtf8("mensor@b\xc3\xbc"
                           "cher.example"),
         4,
         QStringLiteral("<0000000000000004.") + time + QStringLiteral("@xn--bcher-kva.example>")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(MakeMessageId(c.account, c.random, kWritten), c.expected);
    }
}
