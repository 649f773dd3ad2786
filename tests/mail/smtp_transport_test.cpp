#include "mail/mail_composer.h"
#include "mail/mail_message.h"
#include "mail/mail_module.h"
#include "mail/smtp_replies.h"
#include "mail/smtp_transport.h"
#include "tests/mail/test_mail_server.h"

#include <QCoreApplication>
#include <QDir>
#include <QJsonArray>
#include <QTimeZone>
#include <cstdio>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <ostream>
#ifdef Q_OS_WIN
#include <winsock2.h>
#else
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>
#endif

inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

using namespace mensor;
using namespace mensor::mail_testing;

namespace {

using Kind = MailOutcome::Kind;

const char* KindName(Kind kind)
{
    switch (kind) {
    case Kind::Sent:
        return "Sent";
    case Kind::Refused:
        return "Refused";
    case Kind::Failed:
        return "Failed";
    case Kind::Aborted:
        return "Aborted";
    }
    return "?";
}

std::string Describe(const MailOutcome& outcome)
{
    return std::string(KindName(outcome.kind)) + ": " + outcome.text.toStdString();
}

const QString kSender = QStringLiteral("mensor@example.org");
const QStringList kRecipients = {QStringLiteral("maker@example.org"),
                                 QStringLiteral("copy@example.net")};

class RecordingProgress : public MailProgress
{
public:
    void status(const QString& text) override { statuses.append(text); }
    void connected() override { ++connectedCalls; }
    bool abortRequested() override { return abort && abort(*this); }

    QStringList statuses;
    int connectedCalls = 0;
    std::function<bool(const RecordingProgress&)> abort;
};

// `text` naming the server as the tests reach it.
QString OnServer(QString text)
{
    return text.replace(QStringLiteral("\"127.0.0.1\""), u'"' + kServerHost + u'"');
}

// `caFile`: the authority to trust; empty: the one of this run's certificates.
MailAccount Account(int port, MailAccount::Security security = MailAccount::Security::StartTls,
                    const QString& caFile = {})
{
    MailAccount account;
    account.host = kServerHost;
    account.port = port;
    account.security = security;
    account.user = kUser;
    account.password = kPassword;
    account.caFile =
        caFile.isEmpty() ? TestCertificates().path(QStringLiteral("authority.pem")) : caFile;
    account.connectTimeout = 10;
    account.replyTimeout = 10;
    account.totalTimeout = 30;
    return account;
}

// The mail exactly as the suggestion window builds it.
QByteArray SuggestionMail(const QString& note, QStringList* bodyLines = nullptr)
{
    const MailFields fields{QStringLiteral("reader@example.org"),
                            QStringLiteral("Rome"),
                            QStringLiteral("Pes"),
                            QStringLiteral("0.296"),
                            QStringLiteral("Meter"),
                            note};
    MailMessageParts parts;
    parts.from = kSender;
    parts.replyTo = fields.address;
    parts.to = kRecipients;
    parts.subject = QStringLiteral("Mensor suggestion");
    parts.bodyLines = ComposeMailBody(fields);
    parts.date = QDateTime(QDate(2026, 12, 15), QTime(9, 8, 7), QTimeZone::utc());
    parts.messageId = MakeMessageId(kSender, 0xfeedULL, parts.date);
    if (bodyLines)
        *bodyLines = parts.bodyLines;
    return BuildMailMessage(parts);
}

MailSubmission Submission(const QByteArray& message)
{
    return {kSender, kRecipients, message};
}

// A port nobody listens on: bound, so no other test takes it, but not
// listening, so connecting is refused.
class ClosedPort
{
public:
    ClosedPort()
    {
        // The mail library's set-up has started Windows' sockets already.
        m_socket = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
#ifdef Q_OS_WIN
        int size = sizeof address;
#else
        socklen_t size = sizeof address;
#endif
        if (m_socket != kNoSocket &&
            ::bind(m_socket, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
            ::getsockname(m_socket, reinterpret_cast<sockaddr*>(&address), &size) == 0)
            m_port = ntohs(address.sin_port);
    }
    ~ClosedPort()
    {
        if (m_socket == kNoSocket)
            return;
#ifdef Q_OS_WIN
        ::closesocket(m_socket);
#else
        ::close(m_socket);
#endif
    }
    ClosedPort(const ClosedPort&) = delete;
    ClosedPort& operator=(const ClosedPort&) = delete;
    int port() const
    {
        return m_port;
    }

private:
#ifdef Q_OS_WIN
    using Socket = SOCKET;
    static constexpr Socket kNoSocket = INVALID_SOCKET;
#else
    using Socket = int;
    static constexpr Socket kNoSocket = -1;
#endif
    Socket m_socket = kNoSocket;
    int m_port = 0;
};

} // namespace

TEST(SmtpTransport, DeliversTheMessageOverTls)
{
    const struct
    {
        const char* name;
        MailAccount::Security security;
        QStringList verbsInClear;
    } cases[] = {
        {"STARTTLS",
         MailAccount::Security::StartTls,
         {QStringLiteral("EHLO"), QStringLiteral("STARTTLS")}},
        {"TLS from the first byte", MailAccount::Security::Tls, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TestServer server;
        if (c.security == MailAccount::Security::Tls)
            server.options = QStringList{QStringLiteral("--security"), QStringLiteral("tls")};
        const QString problem = server.start(QStringLiteral("normal"));
        ASSERT_TRUE(problem.isEmpty()) << problem.toStdString();
        QStringList bodyLines;
        const QByteArray message = SuggestionMail(QStringLiteral("A fine program."), &bodyLines);
        RecordingProgress progress;

        const MailOutcome outcome = CurlMailTransport().submit(Account(server.port(), c.security),
                                                               Submission(message), progress);

        ASSERT_EQ(outcome.kind, Kind::Sent) << Describe(outcome);
        EXPECT_EQ(outcome.text, QStringLiteral("250 2.0.0 Message accepted"));
        const QList<QJsonObject> messages = server.messages();
        ASSERT_EQ(messages.size(), 1);
        EXPECT_EQ(messages[0].value(QStringLiteral("mail_from")).toString(), kSender);
        EXPECT_EQ(messages[0].value(QStringLiteral("rcpt_tos")).toVariant().toStringList(),
                  kRecipients);
        const QByteArray received = Content(messages[0]);
        EXPECT_EQ(received, message);
        const qsizetype blank = received.indexOf("\r\n\r\n");
        ASSERT_GT(blank, 0);
        EXPECT_TRUE(received.startsWith("Date: Tue, 15 Dec 2026 09:08:07 +0000\r\n"));
        EXPECT_EQ(HeaderValue(received, "From"), kSender.toUtf8());
        EXPECT_EQ(HeaderValue(received, "Reply-To"), "reader@example.org");
        EXPECT_EQ(HeaderValue(received, "To"), "maker@example.org, copy@example.net");
        EXPECT_EQ(HeaderValue(received, "Content-Transfer-Encoding"), "base64");
        EXPECT_EQ(QByteArray::fromBase64(received.mid(blank + 4)),
                  bodyLines.join(QStringLiteral("\r\n")).toUtf8());

        EXPECT_EQ(server.verbsInClear(), c.verbsInClear);
        EXPECT_TRUE(server.verbs().contains(QStringLiteral("AUTH")))
            << server.verbs().join(u' ').toStdString();
        EXPECT_EQ(progress.connectedCalls, 1);
        const auto seen = [&progress](const QString& start) {
            return std::any_of(
                progress.statuses.cbegin(), progress.statuses.cend(),
                [&start](const QString& status) { return status.startsWith(start); });
        };
        EXPECT_TRUE(seen(QStringLiteral("220 mail.test")))
            << progress.statuses.join(u'\n').toStdString();
        EXPECT_TRUE(seen(QStringLiteral("235 ")));
        EXPECT_TRUE(seen(QStringLiteral("250 2.0.0 Message accepted")));
        const QStringList secrets = {kPassword, QString::fromLatin1(kPassword.toUtf8().toBase64()),
                                     QString::fromLatin1(kUser.toUtf8().toBase64())};
        for (const QString& status : std::as_const(progress.statuses)) {
            EXPECT_FALSE(status.startsWith(QStringLiteral("334"))) << status.toStdString();
            EXPECT_FALSE(status.contains(u'\n') || status.contains(u'\r')) << status.toStdString();
            EXPECT_EQ(status, status.trimmed());
            for (const QString& secret : secrets)
                EXPECT_FALSE(status.contains(secret)) << status.toStdString();
        }
    }
}

// The envelope carries international domains in their ASCII form, which every
// server takes; nothing asks for SMTPUTF8.
TEST(SmtpTransport, InternationalDomainsGoInAsciiForm)
{
    TestServer server;
    const QString problem = server.start(QStringLiteral("normal"));
    ASSERT_TRUE(problem.isEmpty()) << problem.toStdString();
    RecordingProgress progress;
    const MailSubmission submission{QString::fromUtf8("mensor@b\xc3\xbc"
                                                      "cher.example"),
                                    {QString::fromUtf8("maker@m\xc3\xa4"
                                                       "rkte.example")},
                                    SuggestionMail({})};

    const MailOutcome outcome =
        CurlMailTransport().submit(Account(server.port()), submission, progress);

    ASSERT_EQ(outcome.kind, Kind::Sent) << Describe(outcome);
    const QList<QJsonObject> messages = server.messages();
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages[0].value(QStringLiteral("mail_from")).toString(),
              QStringLiteral("mensor@xn--bcher-kva.example"));
    EXPECT_EQ(messages[0].value(QStringLiteral("rcpt_tos")).toVariant().toStringList(),
              QStringList{QStringLiteral("maker@xn--mrkte-gra.example")});
    EXPECT_FALSE(messages[0]
                     .value(QStringLiteral("mail_options"))
                     .toVariant()
                     .toStringList()
                     .contains(QStringLiteral("SMTPUTF8")));
}

// A server that waits for the other way of encryption: the failure names the
// way and the port tried and which setting fits, and nothing, the login least
// of all, goes out.
TEST(SmtpTransport, TheOtherWayOfEncryptionIsNamed)
{
    const struct
    {
        const char* name;
        const char* serverSecurity;
        MailAccount::Security security;
        QString start; // %1: the port
    } cases[] = {
        {"TLS from the first byte to a STARTTLS server", "starttls", MailAccount::Security::Tls,
         QStringLiteral("The encrypted connection to the mail server could not be set up; "
                        "nothing was sent. TLS from the first byte (MailSecurity=tls) was tried "
                        "on port %1. A server that expects STARTTLS on that port needs "
                        "MailSecurity=starttls. (")},
        {"STARTTLS to a server of TLS from the first byte", "tls", MailAccount::Security::StartTls,
         OnServer(
             QStringLiteral("The mail server \"127.0.0.1\" did not answer in time; the message was "
                            "not sent. It never greeted the program on port %1, where STARTTLS was "
                            "to follow its greeting (MailSecurity=starttls). A server that expects "
                            "TLS from the first byte on that port needs MailSecurity=tls. ("))},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
#ifdef Q_OS_WIN
        // Wine's Schannel (GnuTLS beneath) waits out the time for a server
        // hello when the server greets in the clear, where Windows' own fails
        // the handshake at once; the tried way is then named only as a
        // server that did not answer.
        if (UnderWine() && c.security == MailAccount::Security::Tls) {
            std::printf("skipped under Wine: %s\n", c.name);
            continue;
        }
#endif
        TestServer server;
        server.options =
            QStringList{QStringLiteral("--security"), QString::fromLatin1(c.serverSecurity)};
        const QString problem = server.start(QStringLiteral("normal"));
        ASSERT_TRUE(problem.isEmpty()) << problem.toStdString();
        MailAccount account = Account(server.port(), c.security);
        account.replyTimeout = 2;
        account.totalTimeout = 3;
        RecordingProgress progress;

        const MailOutcome outcome =
            CurlMailTransport().submit(account, Submission(SuggestionMail({})), progress);

        EXPECT_EQ(outcome.kind, Kind::Failed) << Describe(outcome);
        EXPECT_TRUE(outcome.text.startsWith(c.start.arg(server.port())))
            << outcome.text.toStdString();
        EXPECT_TRUE(server.messages().isEmpty());
        EXPECT_FALSE(server.verbs().contains(QStringLiteral("AUTH")));
    }
}

// On the port of the way tried, the other way is no cure: the handshake
// failed for another reason. The hint never offers the way just tried as
// the cure for itself.
TEST(SmtpTransport, TheOtherWayIsAdvisedOnlyWhereThePortLeavesRoomForIt)
{
    using Security = MailAccount::Security;
    const QString triedTls =
        QStringLiteral("TLS from the first byte (MailSecurity=tls) was tried on port %1.");
    const QString toStartTls =
        QStringLiteral(" A server that expects STARTTLS on that port needs MailSecurity=starttls.");
    const QString triedStartTls =
        QStringLiteral("STARTTLS (MailSecurity=starttls) was tried on port %1.");
    const QString ungreeted = QStringLiteral("It never greeted the program on port %1, where "
                                             "STARTTLS was to follow its greeting "
                                             "(MailSecurity=starttls).");
    const QString toTls = QStringLiteral(
        " A server that expects TLS from the first byte on that port needs MailSecurity=tls.");
    const struct
    {
        const char* name;
        Security security;
        int port;
        EncryptionFailure failure;
        QString hint; // %1: the port
    } cases[] = {
        {"tls on its own port", Security::Tls, 465, EncryptionFailure::Handshake, triedTls},
        {"tls on the submission port", Security::Tls, 587, EncryptionFailure::Handshake,
         triedTls + toStartTls},
        {"tls on port 25", Security::Tls, 25, EncryptionFailure::Handshake, triedTls + toStartTls},
        {"tls on another port", Security::Tls, 2465, EncryptionFailure::Handshake,
         triedTls + toStartTls},
        {"starttls handshake on the submission port", Security::StartTls, 587,
         EncryptionFailure::Handshake, triedStartTls},
        {"starttls handshake on port 465, after the server agreed", Security::StartTls, 465,
         EncryptionFailure::Handshake, triedStartTls},
        {"no greeting on the submission port", Security::StartTls, 587,
         EncryptionFailure::NoGreeting, ungreeted},
        {"no greeting on port 25", Security::StartTls, 25, EncryptionFailure::NoGreeting,
         ungreeted},
        {"no greeting on port 465", Security::StartTls, 465, EncryptionFailure::NoGreeting,
         ungreeted + toTls},
        {"no greeting on another port", Security::StartTls, 2587, EncryptionFailure::NoGreeting,
         ungreeted + toTls},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        MailAccount account = Account(c.port, c.security);
        const QString hint = EncryptionHint(account, c.failure);
        EXPECT_EQ(hint, c.hint.arg(c.port));
        const QString tried = c.security == Security::Tls ? QStringLiteral("needs MailSecurity=tls")
                                                          : QStringLiteral("needs "
                                                                           "MailSecurity=starttls");
        EXPECT_FALSE(hint.contains(tried)) << hint.toStdString();
    }
}

namespace {

// What a system whose OpenSSL still allows TLS 1.0 and 1.1 trusts: the
// transport must not follow it down.
const char kLaxOpenSslConfig[] = "openssl_conf = openssl_init\n"
                                 "[openssl_init]\n"
                                 "ssl_conf = ssl_section\n"
                                 "[ssl_section]\n"
                                 "system_default = system_default_section\n"
                                 "[system_default_section]\n"
                                 "MinProtocol = TLSv1\n"
                                 "CipherString = DEFAULT@SECLEVEL=0\n";

} // namespace

// The child run of the test below: one submission, its outcome on standard
// output. Arguments: the port, "starttls" or "tls", the authority's file.
int mensor::mail_testing::SubmitOnce(const QStringList& arguments)
{
    const MailAccount account = Account(
        arguments.value(0).toInt(),
        arguments.value(1) == u"tls" ? MailAccount::Security::Tls : MailAccount::Security::StartTls,
        arguments.value(2));
    RecordingProgress progress;
    const MailOutcome outcome =
        CurlMailTransport().submit(account, Submission(SuggestionMail({})), progress);
    std::fputs(Describe(outcome).c_str(), stdout);
    return 0;
}

// OpenSSL reads its configuration once per process, so the lax one is tried
// in a run of this program of its own, against a server that offers nothing
// newer than TLS 1.1.
TEST(SmtpTransport, NothingOlderThanTls1_2EvenWhereTheSystemAllowsIt)
{
#ifdef Q_OS_WIN
    // libcurl asks Schannel to leave out the older versions through the
    // TLS parameters of Windows 10's credentials, which Wine's Schannel
    // (8.0) passes over: it agrees on TLS 1.1.
    if (UnderWine())
        GTEST_SKIP() << "Wine's Schannel ignores the lowest TLS version asked for";
#endif
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString config = folder.filePath(QStringLiteral("lax-openssl.cnf"));
    QFile file(config);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(kLaxOpenSslConfig);
    file.close();
    for (const QString& security : {QStringLiteral("starttls"), QStringLiteral("tls")}) {
        SCOPED_TRACE(security.toStdString());
        TestServer server;
        server.options = QStringList{QStringLiteral("--security"), security,
                                     QStringLiteral("--tls-max"), QStringLiteral("1.1")};
        const QString problem = server.start(QStringLiteral("normal"));
        ASSERT_TRUE(problem.isEmpty()) << problem.toStdString();
        QProcess child;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("OPENSSL_CONF"), config);
        child.setProcessEnvironment(environment);
        child.start(QCoreApplication::applicationFilePath(),
                    {QStringLiteral("--submit-once"), QString::number(server.port()), security,
                     TestCertificates().path(QStringLiteral("authority.pem"))});
        ASSERT_TRUE(child.waitForFinished(60000)) << "the child run did not end";
        const QString outcome = QString::fromUtf8(child.readAllStandardOutput());
        EXPECT_TRUE(outcome.startsWith(QStringLiteral("Failed: The encrypted connection to the "
                                                      "mail server could not be set up")))
            << outcome.toStdString() << child.readAllStandardError().toStdString();
        EXPECT_TRUE(server.messages().isEmpty());
        EXPECT_FALSE(server.verbs().contains(QStringLiteral("AUTH")));
    }
}

TEST(SmtpTransport, DotLinesArriveIntact)
{
    const struct
    {
        const char* name;
        QByteArray message;
    } cases[] = {
        {"a note holding a lone dot line", SuggestionMail(QStringLiteral("first\n.\nlast"))},
        {"raw lines starting with dots",
         QByteArrayLiteral("Subject: dots\r\n\r\none\r\n.\r\n..\r\n. two\r\n.\r\n")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TestServer server;
        const QString problem = server.start(QStringLiteral("normal"));
        ASSERT_TRUE(problem.isEmpty()) << problem.toStdString();
        RecordingProgress progress;
        const MailOutcome outcome =
            CurlMailTransport().submit(Account(server.port()), Submission(c.message), progress);
        ASSERT_EQ(outcome.kind, Kind::Sent) << Describe(outcome);
        const QList<QJsonObject> messages = server.messages();
        ASSERT_EQ(messages.size(), 1);
        EXPECT_EQ(QByteArray::fromBase64(
                      messages[0].value(QStringLiteral("content")).toString().toLatin1()),
                  c.message);
    }
}

TEST(SmtpTransport, RefusalsCarryTheServersReply)
{
    const struct
    {
        const char* name;
        const char* mode;
        QString password;
        QString reply;
        MailAccount::Security security = MailAccount::Security::StartTls;
    } cases[] = {
        {"refused recipient", "refuse", kPassword,
         QStringLiteral("550 5.1.1 <refused@example.net>: Recipient address rejected")},
        // Encrypted from the greeting on, every reply is the server's own.
        {"refused recipient over TLS from the first byte", "refuse", kPassword,
         QStringLiteral("550 5.1.1 <refused@example.net>: Recipient address rejected"),
         MailAccount::Security::Tls},
        {"two-line refusal", "refuse-multiline", kPassword,
         QStringLiteral("550 5.1.1 <refused@example.net>: Recipient address rejected 5.1.1 Ask "
                        "the postmaster")},
        {"wrong password", "normal", QStringLiteral("not the password"),
         QStringLiteral("535 5.7.8 Authentication credentials invalid")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TestServer server;
        if (c.security == MailAccount::Security::Tls)
            server.options = QStringList{QStringLiteral("--security"), QStringLiteral("tls")};
        const QString problem = server.start(QString::fromLatin1(c.mode));
        ASSERT_TRUE(problem.isEmpty()) << problem.toStdString();
        MailAccount account = Account(server.port(), c.security);
        account.password = c.password;
        RecordingProgress progress;
        const MailSubmission submission{
            kSender,
            {QStringLiteral("maker@example.org"), QStringLiteral("refused@example.net")},
            SuggestionMail({})};

        const MailOutcome outcome = CurlMailTransport().submit(account, submission, progress);

        EXPECT_EQ(outcome.kind, Kind::Refused) << Describe(outcome);
        EXPECT_EQ(outcome.text, c.reply);
        EXPECT_TRUE(server.messages().isEmpty());
        EXPECT_FALSE(server.verbs().contains(QStringLiteral("DATA")));
    }
}

namespace {

struct FailureCase
{
    const char* name;
    const char* mode;
    const char* certificate;
    int timeouts; // seconds for each wait; 0 keeps the usual ones
    QString start;
    bool messageReceived;
};

void ExpectFailure(const FailureCase& c)
{
    SCOPED_TRACE(c.name);
    TestServer server;
    const QString problem =
        server.start(QString::fromLatin1(c.mode), QString::fromLatin1(c.certificate));
    ASSERT_TRUE(problem.isEmpty()) << problem.toStdString();
    MailAccount account = Account(server.port());
    if (c.timeouts > 0) {
        account.connectTimeout = c.timeouts;
        account.replyTimeout = c.timeouts;
        account.totalTimeout = c.timeouts + 1;
    }
    RecordingProgress progress;

    const MailOutcome outcome =
        CurlMailTransport().submit(account, Submission(SuggestionMail({})), progress);

    EXPECT_EQ(outcome.kind, Kind::Failed) << Describe(outcome);
    EXPECT_TRUE(outcome.text.startsWith(c.start)) << outcome.text.toStdString();
    EXPECT_FALSE(outcome.text.contains(kPassword));
    EXPECT_EQ(server.messages().size(), c.messageReceived ? 1 : 0);
    // What was not said counts only if the server records what was: every
    // client that is greeted says EHLO.
    if (qstrcmp(c.mode, "silent") != 0 && qstrcmp(c.mode, "refuse-greeting") != 0) {
        EXPECT_TRUE(server.verbs().contains(QStringLiteral("EHLO")))
            << "the server recorded no EHLO";
    }
    // Nothing but the greeting and the switch to TLS goes in the clear.
    for (const QString& verb : server.verbsInClear()) {
        EXPECT_TRUE(verb == QStringLiteral("EHLO") || verb == QStringLiteral("STARTTLS"))
            << verb.toStdString();
    }
    if (!c.messageReceived) {
        EXPECT_FALSE(server.verbs().contains(QStringLiteral("AUTH")));
        EXPECT_FALSE(server.verbs().contains(QStringLiteral("MAIL")));
    }
}

} // namespace

TEST(SmtpTransport, NoSecureConnectionNoSending)
{
    const FailureCase cases[] = {
        {"no STARTTLS offered", "no-starttls", "localhost", 0,
         QStringLiteral("The mail server does not offer an encrypted connection (STARTTLS); "
                        "nothing was sent."),
         false},
        {"certificate of an unknown authority", "normal", "untrusted", 0,
         QStringLiteral("The mail server's certificate is not trusted; nothing was sent."), false},
        {"certificate for another name", "normal", "elsewhere", 0,
         OnServer(QStringLiteral("The mail server's certificate is not made out for \"127.0.0.1\"; "
                                 "nothing was sent.")),
         false},
    };
    for (const FailureCase& c : cases)
        ExpectFailure(c);
}

// Before STARTTLS anyone on the way can answer for the server: such a reply
// is no refusal of the server's, whatever it says.
TEST(SmtpTransport, RefusalsBeforeEncryptionAreFailures)
{
    const QString before = QStringLiteral("The mail server refused the connection before "
                                          "encryption: ");
    const FailureCase cases[] = {
        {"greeting", "refuse-greeting", "localhost", 0,
         before + QStringLiteral("554 <a href='http://example.test/'>click here</a>"), false},
        {"reply to EHLO", "refuse-ehlo", "localhost", 0,
         before +
             QStringLiteral("554 5.7.1 <b>Go away</b> <a href='http://example.test/'>here</a>"),
         false},
        {"reply to STARTTLS", "refuse-starttls", "localhost", 0,
         before + QStringLiteral("454 4.7.0 <a href='http://example.test/'>TLS not available</a>"),
         false},
    };
    for (const FailureCase& c : cases)
        ExpectFailure(c);
}

TEST(SmtpTransport, ServerTextIsShownIntactBesideAShortPassword)
{
    const QString password = QStringLiteral("p");
    const QString reply = QStringLiteral("550 5.7.1 Rejected, see http://phish.test");
    TestServer server;
    const QString problem =
        server.start(QStringLiteral("refuse-link"), QStringLiteral("localhost"), password);
    ASSERT_TRUE(problem.isEmpty()) << problem.toStdString();
    MailAccount account = Account(server.port());
    account.password = password;
    RecordingProgress progress;
    const MailSubmission submission{
        kSender, {QStringLiteral("refused@example.net")}, SuggestionMail({})};

    const MailOutcome outcome = CurlMailTransport().submit(account, submission, progress);

    EXPECT_EQ(outcome.kind, Kind::Refused) << Describe(outcome);
    EXPECT_EQ(outcome.text, reply);
    EXPECT_TRUE(progress.statuses.contains(reply)) << progress.statuses.join(u'\n').toStdString();
    EXPECT_TRUE(server.verbs().contains(QStringLiteral("AUTH"))) << "logged in with it";
    const QStringList secrets = {
        QString::fromLatin1(password.toUtf8().toBase64()),
        QString::fromLatin1(
            QByteArray('\0' + kUser.toUtf8() + '\0' + password.toUtf8()).toBase64())};
    for (const QString& status : std::as_const(progress.statuses)) {
        EXPECT_FALSE(status.startsWith(QStringLiteral("334"))) << status.toStdString();
        for (const QString& secret : secrets)
            EXPECT_FALSE(status.contains(secret)) << status.toStdString();
    }
}

TEST(WithoutSecrets, MasksLongSecretsStandingAsWords)
{
    const struct
    {
        const char* name;
        QByteArray text;
        QByteArrayList secrets;
        QByteArray shown;
    } cases[] = {
        {"short secret inside words",
         "550 see http://phish.test",
         {"p", "cA=="},
         "550 see http://phish.test"},
        {"short secret as a word", "535 p is wrong", {"p"}, "535 p is wrong"},
        {"secret as a word", "535 hunter22 is wrong", {"hunter22"}, "535 *** is wrong"},
        {"secret between punctuation", "535 (hunter22): bad", {"hunter22"}, "535 (***): bad"},
        {"secret at both ends", "hunter22 x hunter22", {"hunter22"}, "*** x ***"},
        {"secret inside a longer word",
         "535 xhunter22 hunter22y",
         {"hunter22"},
         "535 xhunter22 hunter22y"},
        {"secret beside a non-ASCII letter",
         "535 \xc3\xa9hunter22",
         {"hunter22"},
         "535 \xc3\xa9hunter22"},
        {"Base64 form",
         "535 echo AHVzZXIAaHVudGVyMjI=",
         {"hunter22", "AHVzZXIAaHVudGVyMjI="},
         "535 echo ***"},
        {"secret with blanks", "535 Pa55 w0rd!", {"Pa55 w0rd!"}, "535 ***"},
        {"no secrets", "250 OK", {}, "250 OK"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(WithoutSecrets(c.text, c.secrets), c.shown);
    }
}

TEST(SmtpTransport, SilentServerFailsWithinTheReplyTimeout)
{
    ExpectFailure(
        {"silent server", "silent", "localhost", 2,
         OnServer(QStringLiteral("The mail server \"127.0.0.1\" did not answer in time; the "
                                 "message was not sent.")),
         false});
}

TEST(SmtpTransport, DeliveryUnknownWhenTheServerGoesAwayAfterTheMessage)
{
    const FailureCase cases[] = {
        {"no answer after the message", "hang-after-data", "localhost", 2,
         QStringLiteral("The mail server stopped answering after the message was handed over, "
                        "so it is unknown whether the server received it."),
         true},
        {"connection dropped after the message", "drop-after-data", "localhost", 0,
         QStringLiteral("The connection to the mail server ended after the message was handed "
                        "over, so it is unknown whether the server received it."),
         true},
    };
    for (const FailureCase& c : cases)
        ExpectFailure(c);
}

// A server takes a message only with the lone dot that ends it: a connection
// lost, or a server gone silent, while the message is still going out leaves
// nothing sent, and the user is told so, to send again.
TEST(SmtpTransport, MessageCutOffOnItsWayIsNotSent)
{
    // Larger than what both ends buffer together, so the server's end finds
    // the message still on its way.
    const QByteArray message = QByteArray("Subject: long\r\n\r\n") +
                               QByteArray(QByteArray(76, 'x') + "\r\n").repeated(256 * 1024);
    const struct
    {
        const char* name;
        const char* mode;
        QString start;
    } cases[] = {
        {"connection dropped", "drop-during-data",
         QStringLiteral("The connection to the mail server was lost; the message was not "
                        "sent. (")},
        {"server stops reading", "hang-during-data",
         OnServer(
             QStringLiteral("The mail server \"127.0.0.1\" did not answer in time; the message was "
                            "not sent. ("))},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TestServer server;
        const QString problem = server.start(QString::fromLatin1(c.mode));
        ASSERT_TRUE(problem.isEmpty()) << problem.toStdString();
        MailAccount account = Account(server.port());
        account.replyTimeout = 2;
        account.totalTimeout = 3;
        RecordingProgress progress;

        const MailOutcome outcome =
            CurlMailTransport().submit(account, Submission(message), progress);

        EXPECT_EQ(outcome.kind, Kind::Failed) << Describe(outcome);
        EXPECT_TRUE(outcome.text.startsWith(c.start)) << outcome.text.toStdString();
        EXPECT_TRUE(server.verbs().contains(QStringLiteral("DATA"))) << "the message was under way";
        EXPECT_TRUE(server.messages().isEmpty());
    }
}

// Once the server has answered the message, a connection lost before it
// answers QUIT changes nothing: the message was taken.
TEST(SmtpTransport, ConnectionLostAfterTheFinalReplyStillSent)
{
    TestServer server;
    const QString problem = server.start(QStringLiteral("drop-at-quit"));
    ASSERT_TRUE(problem.isEmpty()) << problem.toStdString();
    RecordingProgress progress;

    const MailOutcome outcome = CurlMailTransport().submit(
        Account(server.port()), Submission(SuggestionMail({})), progress);

    EXPECT_EQ(outcome.kind, Kind::Sent) << Describe(outcome);
    EXPECT_EQ(outcome.text, QStringLiteral("250 2.0.0 Message accepted"));
    EXPECT_EQ(server.messages().size(), 1);
    EXPECT_TRUE(server.verbs().contains(QStringLiteral("QUIT")));
}

TEST(SmtpTransport, RefusedConnectionFails)
{
    const ClosedPort closed;
    ASSERT_GT(closed.port(), 0);
    RecordingProgress progress;

    const MailOutcome outcome = CurlMailTransport().submit(
        Account(closed.port()), Submission(SuggestionMail({})), progress);

    EXPECT_EQ(outcome.kind, Kind::Failed) << Describe(outcome);
    EXPECT_TRUE(outcome.text.startsWith(
        OnServer(
            QStringLiteral("The mail server \"127.0.0.1\" could not be reached on port %1: the "
                           "connection was refused or the network is unreachable."))
            .arg(closed.port())))
        << outcome.text.toStdString();
    EXPECT_EQ(progress.connectedCalls, 0);
}

TEST(SmtpTransport, UnreadableCertificateFileIsNamed)
{
    TestServer server;
    const QString problem = server.start(QStringLiteral("normal"), QStringLiteral("localhost"));
    ASSERT_TRUE(problem.isEmpty()) << problem.toStdString();
    const QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    MailAccount account = Account(server.port());
    account.caFile = folder.filePath(QStringLiteral("missing%1.pem"));
    RecordingProgress progress;

    const MailOutcome outcome =
        CurlMailTransport().submit(account, Submission(SuggestionMail({})), progress);

    EXPECT_EQ(outcome.kind, Kind::Failed) << Describe(outcome);
    EXPECT_TRUE(outcome.text.startsWith(QStringLiteral("The certificate file \"") +
                                        QDir::toNativeSeparators(account.caFile) +
                                        QStringLiteral("\" could not be read; nothing was sent.")))
        << outcome.text.toStdString();
    EXPECT_TRUE(server.messages().isEmpty());
}

// The authority's file in a folder named beyond ASCII (and beyond Windows'
// ANSI code page): the library gets the very file, not a look-alike name.
TEST(SmtpTransport, CertificateFileNamedBeyondAsciiIsRead)
{
    TestServer server;
    const QString problem = server.start(QStringLiteral("normal"));
    ASSERT_TRUE(problem.isEmpty()) << problem.toStdString();
    const QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString caFile = folder.filePath(QStringLiteral("Zertifikate \u00e4 \u03b1/ca.pem"));
    ASSERT_TRUE(QDir().mkpath(QFileInfo(caFile).path()));
    ASSERT_TRUE(QFile::copy(TestCertificates().path(QStringLiteral("authority.pem")), caFile));
    RecordingProgress progress;

    const MailOutcome outcome =
        CurlMailTransport().submit(Account(server.port(), MailAccount::Security::StartTls, caFile),
                                   Submission(SuggestionMail({})), progress);

    EXPECT_EQ(outcome.kind, Kind::Sent) << Describe(outcome);
    EXPECT_EQ(server.messages().size(), 1);
}

TEST(SmtpTransport, AbortEndsTheExchange)
{
    const struct
    {
        const char* name;
        const char* mode;
        std::function<bool(const RecordingProgress&)> abort;
    } cases[] = {
        {"once connected", "normal",
         [](const RecordingProgress& progress) {
             return progress.connectedCalls > 0;
         }},
        {"while the server is silent", "silent",
         [](const RecordingProgress&) {
             return true;
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TestServer server;
        const QString problem = server.start(QString::fromLatin1(c.mode));
        ASSERT_TRUE(problem.isEmpty()) << problem.toStdString();
        RecordingProgress progress;
        progress.abort = c.abort;

        const MailOutcome outcome = CurlMailTransport().submit(
            Account(server.port()), Submission(SuggestionMail({})), progress);

        EXPECT_EQ(outcome.kind, Kind::Aborted) << Describe(outcome);
        EXPECT_EQ(outcome.text, QStringLiteral("Sending was stopped; the message was not sent."));
        EXPECT_TRUE(server.messages().isEmpty());
    }
}

TEST(SmtpTransport, UnusableInputFailsBeforeConnecting)
{
    const ClosedPort closed;
    const struct
    {
        const char* name;
        QString host;
        MailSubmission submission;
        QString text;
    } cases[] = {
        {"line break in a recipient",
         QStringLiteral("127.0.0.1"),
         {kSender, {QStringLiteral("a@b.c>\r\nRCPT TO:<spy@x.y")}, "x"},
         QStringLiteral("The address \"a@b.c>\r\nRCPT TO:<spy@x.y\" cannot be used; nothing was "
                        "sent.")},
        {"angle bracket in the sender",
         QStringLiteral("127.0.0.1"),
         {QStringLiteral("a@b.c> SIZE=1"), kRecipients, "x"},
         QStringLiteral("The address \"a@b.c> SIZE=1\" cannot be used; nothing was sent.")},
        {"empty sender",
         QStringLiteral("127.0.0.1"),
         {QString(), kRecipients, "x"},
         QStringLiteral("The address \"\" cannot be used; nothing was sent.")},
        {"two at signs in a recipient, which the window refuses too",
         QStringLiteral("127.0.0.1"),
         {kSender, {QStringLiteral("a@b@example.org")}, "x"},
         QStringLiteral("The address \"a@b@example.org\" cannot be used; nothing was sent.")},
        {"sender longer than a server takes",
         QStringLiteral("127.0.0.1"),
         {QString(243, u'a') + QStringLiteral("@example.org"), kRecipients, "x"},
         QStringLiteral("The address \"%1@example.org\" cannot be used; nothing was sent.")
             .arg(QString(243, u'a'))},
        {"sender's name outside ASCII",
         QStringLiteral("127.0.0.1"),
         {QString::fromUtf8("j\xc3\xb6rg@example.org"), kRecipients, "x"},
         QString::fromUtf8("The address \"j\xc3\xb6rg@example.org\" cannot be used; nothing was "
                           "sent.")},
        {"recipient's name outside ASCII",
         QStringLiteral("127.0.0.1"),
         {kSender, {QString::fromUtf8("\xe6\x97\xa5@example.org")}, "x"},
         QString::fromUtf8("The address \"\xe6\x97\xa5@example.org\" cannot be used; nothing "
                           "was sent.")},
        {"no recipient",
         QStringLiteral("127.0.0.1"),
         {kSender, {}, "x"},
         QStringLiteral("The message has no recipient; nothing was sent.")},
        {"server name with a path", QStringLiteral("mail.example.org/x"), Submission("x"),
         QStringLiteral("The mail server \"mail.example.org/x\" on port %1 is not a valid "
                        "address; nothing was sent.")
             .arg(closed.port())},
        {"server name holding a placeholder", QStringLiteral("mail%1.example.org"), Submission("x"),
         QStringLiteral("The mail server \"mail%1.example.org\" on port ") +
             QString::number(closed.port()) +
             QStringLiteral(" is not a valid address; nothing was sent.")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        MailAccount account = Account(closed.port());
        account.host = c.host;
        RecordingProgress progress;
        const MailOutcome outcome = CurlMailTransport().submit(account, c.submission, progress);
        EXPECT_EQ(outcome.kind, Kind::Failed) << Describe(outcome);
        EXPECT_EQ(outcome.text, c.text);
        EXPECT_TRUE(progress.statuses.isEmpty());
    }
}

TEST(SmtpUrl, HostAndPort)
{
    const struct
    {
        const char* name;
        QString host;
        int port;
        QByteArray url;
        MailAccount::Security security = MailAccount::Security::StartTls;
    } cases[] = {
        {"name", QStringLiteral("mail.example.org"), 587, "smtp://mail.example.org:587"},
        {"TLS from the first byte", QStringLiteral("mail.example.org"), 465,
         "smtps://mail.example.org:465", MailAccount::Security::Tls},
        {"IPv4 address", QStringLiteral("127.0.0.1"), 25, "smtp://127.0.0.1:25"},
        {"IPv6 address", QStringLiteral("::1"), 587, "smtp://[::1]:587"},
        {"IPv6 address in brackets", QStringLiteral("[2001:db8::1]"), 465,
         "smtp://[2001:db8::1]:465"},
        {"international name",
         QString::fromUtf8("b\xc3\xbc"
                           "cher.example"),
         587, "smtp://xn--bcher-kva.example:587"},
        {"highest port", QStringLiteral("mail.example.org"), 65535,
         "smtp://mail.example.org:65535"},
        {"empty name", QString(), 587, {}},
        {"name with a path", QStringLiteral("mail.example.org/x"), 587, {}},
        {"name with a user", QStringLiteral("me@mail.example.org"), 587, {}},
        {"name with a space", QStringLiteral("mail example.org"), 587, {}},
        {"name with a port", QStringLiteral("mail.example.org:25"), 587, {}},
        {"name in brackets", QStringLiteral("[mail.example.org]"), 587, {}},
        {"port zero", QStringLiteral("mail.example.org"), 0, {}},
        {"port too high", QStringLiteral("mail.example.org"), 65536, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(SmtpUrl(c.host, c.port, c.security), c.url);
    }
}

// The program sends through its module, loaded on the first submission.
TEST(MailModule, LoadsOnFirstUseAndDelivers)
{
    TestServer server;
    const QString problem = server.start(QStringLiteral("normal"));
    ASSERT_TRUE(problem.isEmpty()) << problem.toStdString();
    ModuleMailTransport transport({QStringLiteral("/nonexistent/") + MailModuleFileName(),
                                   QStringLiteral(MENSOR_SMTP_MODULE)});
    for (int send = 0; send < 2; ++send) {
        RecordingProgress progress;
        const MailOutcome outcome = transport.submit(
            Account(server.port()), Submission(SuggestionMail(QString())), progress);
        EXPECT_EQ(outcome.kind, Kind::Sent) << Describe(outcome);
        EXPECT_EQ(progress.connectedCalls, 1);
    }
    EXPECT_EQ(server.messages().size(), 2);
}

TEST(MailModule, MissingModuleFailsClearly)
{
    ModuleMailTransport transport({QStringLiteral("/nonexistent/") + MailModuleFileName()});
    RecordingProgress progress;
    const MailOutcome outcome =
        transport.submit(Account(1), Submission(SuggestionMail(QString())), progress);
    EXPECT_EQ(outcome.kind, Kind::Failed);
#ifdef Q_OS_WIN
    const QString file = QStringLiteral("mensor2-smtp.dll");
#else
    const QString file = QStringLiteral("libmensor2-smtp.so");
#endif
    EXPECT_EQ(outcome.text, QStringLiteral("The mail component ") + file +
                                QStringLiteral(" is missing from this installation, so no mail "
                                               "can be sent."));
    EXPECT_TRUE(progress.statuses.isEmpty());
}
