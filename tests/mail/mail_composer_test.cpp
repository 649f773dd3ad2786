#include "mail/mail_composer.h"

#include <gtest/gtest.h>
#include <ostream>

inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

using namespace mensor;

namespace {

MailFields Filled(const QString& note = {})
{
    return {QStringLiteral("reader@example.org"),
            QStringLiteral("Rome"),
            QStringLiteral("Pes"),
            QStringLiteral("0.296"),
            QStringLiteral("Meter"),
            note};
}

} // namespace

TEST(MailBody, LinesFollowTheFilledFields)
{
    const QString sentence = QStringLiteral("Rome: 1 Pes equals to 0.296 Meter.");
    MailFields threeFields = Filled(QStringLiteral("x"));
    threeFields.amount.clear();
    const struct
    {
        const char* name;
        MailFields fields;
        QStringList middle; // the lines between the first and the last
    } cases[] = {
        {"all four fields, no note", Filled(), {sentence}},
        {"all four fields and a note",
         Filled(QStringLiteral("Thanks")),
         {sentence, QStringLiteral("<br><br>Thanks")}},
        {"three fields and a one-character note", threeFields, {QStringLiteral("<br><br>x")}},
        {"a note of only a line break",
         {QStringLiteral("a@b.c"), {}, {}, {}, {}, QStringLiteral("\n")},
         {QStringLiteral("<br><br>")}},
        {"a two-line note",
         {QStringLiteral("a@b.c"), {}, {}, {}, {}, QStringLiteral("one\r\ntwo")},
         {QStringLiteral("<br><br>one"), QStringLiteral("two")}},
        {"a blank line inside the note stays",
         {QStringLiteral("a@b.c"), {}, {}, {}, {}, QStringLiteral("one\n\ntwo\r")},
         {QStringLiteral("<br><br>one"), QString(""), QStringLiteral("two")}},
        {"a broken character does not stop the line breaks",
         {QStringLiteral("a@b.c"), {}, {}, {}, {}, QStringLiteral("one\r\ntwo ") + QChar(0xD800)},
         {QStringLiteral("<br><br>one"), QStringLiteral("two ") + QChar(0xD800)}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QStringList lines = ComposeMailBody(c.fields);
        ASSERT_EQ(lines.size(), c.middle.size() + 2);
        EXPECT_EQ(lines.mid(1, c.middle.size()), c.middle);
        EXPECT_TRUE(lines.front().startsWith(QStringLiteral("<html><head></head><body ")));
        EXPECT_TRUE(lines.front().endsWith(
            QStringLiteral("to: Tavin<br>From: ") + HtmlEscaped(c.fields.address) +
            QStringLiteral("</font><br><br><br><em><b>User Notification</b></em><br><br>")));
        EXPECT_TRUE(lines.back().startsWith(QStringLiteral(
            "<br><br>Sincerely,<br><br><i>A User of the Mensor v2</i><br>Contact: ")));
        EXPECT_TRUE(lines.back().endsWith(QStringLiteral("</td></tr></table></body></html>")));
    }
}

TEST(MailBody, TagsBalance)
{
    const QString html = ComposeMailBody(Filled(QStringLiteral("note"))).join(u'\n');
    for (const char* tag : {"table", "tr", "td", "font", "body", "html", "em", "b", "i"}) {
        SCOPED_TRACE(tag);
        const QString open = QStringLiteral("<") + QLatin1String(tag);
        const QString close = QStringLiteral("</") + QLatin1String(tag) + u'>';
        EXPECT_EQ(html.count(open + u' ') + html.count(open + u'>'), html.count(close));
    }
}

TEST(MailBody, TypedMarkupArrivesAsText)
{
    MailFields fields = Filled(QStringLiteral("<a href=\"http://evil.example\">click</a> & 'so'"));
    fields.era = QStringLiteral("<script>");
    fields.address = QStringLiteral("x\"><img src=y>@example.org");
    const QString html = ComposeMailBody(fields).join(u'\n');
    EXPECT_FALSE(html.contains(QStringLiteral("<a href")));
    EXPECT_FALSE(html.contains(QStringLiteral("<script>")));
    EXPECT_FALSE(html.contains(QStringLiteral("<img")));
    EXPECT_TRUE(html.contains(QStringLiteral(
        "&lt;a href=&quot;http://evil.example&quot;&gt;click&lt;/a&gt; &amp; &#39;so&#39;")));
    EXPECT_TRUE(html.contains(QStringLiteral("&lt;script&gt;: 1 Pes equals to 0.296 Meter.")));
}

TEST(MailAddress, OnlyAPlainAddressPasses)
{
    const struct
    {
        const char* name;
        QString address;
        bool accepted;
    } cases[] = {
        {"plain", QStringLiteral("reader@example.org"), true},
        {"no at sign at all", QStringLiteral("reader"), true},
        {"line break", QStringLiteral("reader@example.org\r\nRCPT TO:<x@y>"), false},
        {"control character", QStringLiteral("reader@exa\x01mple.org"), false},
        {"space", QStringLiteral("reader @example.org"), false},
        {"angle brackets", QStringLiteral("<reader@example.org>"), false},
        {"comma", QStringLiteral("a@example.org,b@example.org"), false},
        {"semicolon", QStringLiteral("a@example.org;b@example.org"), false},
        {"two at signs", QStringLiteral("a@b@example.org"), false},
        {"longest a server takes", QString(242, u'a') + QStringLiteral("@example.org"), true},
        {"one byte longer", QString(243, u'a') + QStringLiteral("@example.org"), false},
        {"longest counted in bytes",
         QString(236, u'a') + QStringLiteral("@b") + QString(12, QChar(0xFC)) +
             QStringLiteral(".org"),
         false},
        // No header encoding can carry a local part outside ASCII; only
        // SMTPUTF8 all the way to the maker could.
        {"name outside ASCII", QString::fromUtf8("j\xc3\xb6rg@example.org"), false},
        {"name with a character outside the BMP", QString::fromUtf8("\xf0\x9f\x93\x8f@example.org"),
         false},
        {"no at sign, outside ASCII", QString::fromUtf8("j\xc3\xb6rg"), false},
        {"international domain",
         QString::fromUtf8("joerg@b\xc3\xbc"
                           "cher.example"),
         true},
        {"domain without an IDNA form",
         QStringLiteral("joerg@") + QString(70, QChar(0xFC)) + QStringLiteral(".example"), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(!AddressProblem(c.address).has_value(), c.accepted);
    }
}

TEST(MailAddress, RefusalSaysWhichCharacterAndWhy)
{
    EXPECT_EQ(AddressProblem(QString::fromUtf8("j\xc3\xb6rg@b\xc3\xbc"
                                               "cher.example")),
              QString::fromUtf8("The e-mail address cannot be used: the part before the \"@\" "
                                "holds \"\xc3\xb6\", which is outside plain ASCII. The mail can "
                                "carry the address to answer to only in plain ASCII (an "
                                "international domain after the \"@\" is fine). Please give an "
                                "address whose part before the \"@\" is plain ASCII."));
    EXPECT_TRUE(AddressProblem(QString::fromUtf8("a\xf0\x9f\x93\x8f@example.org"))
                    .value_or(QString())
                    .contains(QString::fromUtf8("holds \"\xf0\x9f\x93\x8f\", which")))
        << "a character outside the BMP is named whole";
}

TEST(MailAddress, DomainsInAsciiForm)
{
    const struct
    {
        const char* name;
        QString address;
        QString ascii;
    } cases[] = {
        {"plain", QStringLiteral("reader@example.org"), QStringLiteral("reader@example.org")},
        {"international domain",
         QString::fromUtf8("reader@b\xc3\xbc"
                           "cher.example"),
         QStringLiteral("reader@xn--bcher-kva.example")},
        {"no at sign", QStringLiteral("reader"), QStringLiteral("reader")},
        {"nothing after the at sign", QStringLiteral("reader@"), QStringLiteral("reader@")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(AsciiAddress(c.address), c.ascii);
    }
}
