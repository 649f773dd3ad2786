#include "mail/mail_composer.h"
#include "mail/mail_message.h"
#include "mail/mail_module.h"
#include "mail/smtp_replies.h"
#include "mail/smtp_transport.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimeZone>
#include <arpa/inet.h>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <netinet/in.h>
#include <ostream>
#include <sys/socket.h>
#include <unistd.h>

inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

using namespace mensor;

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

const QString kUser = QStringLiteral("mensor-account");
const QString kPassword = QStringLiteral("Pa55-w0rd for the test");
const QString kSender = QStringLiteral("mensor@example.org");
const QStringList kRecipients = {QStringLiteral("maker@example.org"),
                                 QStringLiteral("copy@example.net")};

// Runs a tool to its end; the error, or nothing when it succeeded.
QString Run(const QString& program, const QStringList& arguments, const QString& folder)
{
    QProcess process;
    process.setWorkingDirectory(folder);
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    if (!process.waitForFinished(30000)) {
        process.kill();
        process.waitForFinished(5000);
        return program + QStringLiteral(" did not finish");
    }
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return program + u' ' + arguments.join(u' ') + QStringLiteral(" failed: ") +
               QString::fromLocal8Bit(process.readAll());
    return {};
}

// A throwaway authority and the server certificates the cases need, made once
// per run with the openssl command.
struct Certificates
{
    QTemporaryDir folder;
    QString error;
    QString path(const QString& name) const { return folder.filePath(name); }
};

const Certificates& TestCertificates()
{
    static const std::unique_ptr<Certificates> made = [] {
        auto certificates = std::make_unique<Certificates>();
        const QString openssl = QStandardPaths::findExecutable(QStringLiteral("openssl"));
        if (openssl.isEmpty()) {
            certificates->error =
                QStringLiteral("the openssl command is missing (package openssl)");
            return certificates;
        }
        if (!certificates->folder.isValid()) {
            certificates->error = QStringLiteral("no temporary folder");
            return certificates;
        }
        const QString folder = certificates->folder.path();
        QFile config(certificates->path(QStringLiteral("openssl.cnf")));
        if (!config.open(QIODevice::WriteOnly)) {
            certificates->error = QStringLiteral("cannot write openssl.cnf");
            return certificates;
        }
        config.write("[req]\n"
                     "distinguished_name = dn\n"
                     "prompt = no\n"
                     "[dn]\n"
                     "CN = unused\n"
                     "[authority]\n"
                     "basicConstraints = critical,CA:TRUE\n"
                     "keyUsage = critical,keyCertSign,cRLSign\n"
                     "subjectKeyIdentifier = hash\n"
                     "[localhost]\n"
                     "basicConstraints = CA:FALSE\n"
                     "extendedKeyUsage = serverAuth\n"
                     "subjectAltName = DNS:localhost,IP:127.0.0.1\n"
                     "[elsewhere]\n"
                     "basicConstraints = CA:FALSE\n"
                     "extendedKeyUsage = serverAuth\n"
                     "subjectAltName = DNS:mail.elsewhere.test\n");
        config.close();
        const QStringList newKey = {
            QStringLiteral("-newkey"),    QStringLiteral("ec"),
            QStringLiteral("-pkeyopt"),   QStringLiteral("ec_paramgen_curve:prime256v1"),
            QStringLiteral("-nodes"),     QStringLiteral("-config"),
            QStringLiteral("openssl.cnf")};
        const auto selfSigned = [&](const QString& name, const QString& section,
                                    const QString& subject) {
            return Run(openssl,
                       QStringList{QStringLiteral("req"), QStringLiteral("-x509")} + newKey +
                           QStringList{QStringLiteral("-extensions"), section,
                                       QStringLiteral("-days"), QStringLiteral("2"),
                                       QStringLiteral("-subj"), subject, QStringLiteral("-keyout"),
                                       name + QStringLiteral(".key"), QStringLiteral("-out"),
                                       name + QStringLiteral(".pem")},
                       folder);
        };
        const auto signedByAuthority = [&](const QString& name, const QString& section,
                                           const QString& subject) {
            QString error =
                Run(openssl,
                    QStringList{QStringLiteral("req"), QStringLiteral("-new")} + newKey +
                        QStringList{QStringLiteral("-subj"), subject, QStringLiteral("-keyout"),
                                    name + QStringLiteral(".key"), QStringLiteral("-out"),
                                    name + QStringLiteral(".csr")},
                    folder);
            if (error.isEmpty()) {
                error = Run(openssl,
                            {QStringLiteral("x509"), QStringLiteral("-req"), QStringLiteral("-in"),
                             name + QStringLiteral(".csr"), QStringLiteral("-CA"),
                             QStringLiteral("authority.pem"), QStringLiteral("-CAkey"),
                             QStringLiteral("authority.key"), QStringLiteral("-set_serial"),
                             QString::number(qHash(name)), QStringLiteral("-days"),
                             QStringLiteral("2"), QStringLiteral("-extfile"),
                             QStringLiteral("openssl.cnf"), QStringLiteral("-extensions"), section,
                             QStringLiteral("-out"), name + QStringLiteral(".pem")},
                            folder);
            }
            return error;
        };
        for (const QString& error :
             {selfSigned(QStringLiteral("authority"), QStringLiteral("authority"),
                         QStringLiteral("/CN=Mensor test authority")),
              signedByAuthority(QStringLiteral("localhost"), QStringLiteral("localhost"),
                                QStringLiteral("/CN=localhost")),
              signedByAuthority(QStringLiteral("elsewhere"), QStringLiteral("elsewhere"),
                                QStringLiteral("/CN=mail.elsewhere.test")),
              selfSigned(QStringLiteral("untrusted"), QStringLiteral("localhost"),
                         QStringLiteral("/CN=localhost"))}) {
            if (!error.isEmpty() && certificates->error.isEmpty())
                certificates->error = error;
        }
        return certificates;
    }();
    return *made;
}

// The Python mail server of smtp_server.py, on a port of its own choice.
class TestServer
{
public:
    ~TestServer()
    {
        if (m_process.state() == QProcess::NotRunning)
            return;
        m_process.closeWriteChannel(); // the server ends when its input closes
        if (!m_process.waitForFinished(5000)) {
            m_process.kill();
            m_process.waitForFinished(5000);
        }
    }

    // The error, or nothing once the server listens.
    QString start(const QString& mode, const QString& certificate = QStringLiteral("localhost"),
                  const QString& password = kPassword)
    {
        const Certificates& certificates = TestCertificates();
        if (!certificates.error.isEmpty())
            return QStringLiteral("test certificates: ") + certificates.error;
        if (!m_folder.isValid())
            return QStringLiteral("no temporary folder");
        const QString python = QStringLiteral("/usr/bin/python3");
        if (!QFile::exists(python))
            return QStringLiteral("/usr/bin/python3 is missing (package python3)");
        m_process.start(python, {QStringLiteral(MENSOR_SMTP_SERVER), QStringLiteral("--mode"), mode,
                                 QStringLiteral("--cert"),
                                 certificates.path(certificate + QStringLiteral(".pem")),
                                 QStringLiteral("--key"),
                                 certificates.path(certificate + QStringLiteral(".key")),
                                 QStringLiteral("--record"), recordPath(), QStringLiteral("--user"),
                                 kUser, QStringLiteral("--password"), password,
                                 QStringLiteral("--lifetime"), QStringLiteral("120")});
        if (!m_process.waitForStarted(10000))
            return QStringLiteral("cannot start the test mail server: ") + m_process.errorString();
        const QDeadlineTimer deadline(20000);
        while (!m_process.canReadLine()) {
            if (m_process.state() == QProcess::NotRunning || deadline.hasExpired() ||
                !m_process.waitForReadyRead(int(std::max<qint64>(1, deadline.remainingTime())))) {
                if (m_process.state() != QProcess::NotRunning)
                    m_process.kill();
                m_process.waitForFinished(5000);
                return QStringLiteral("the test mail server did not start (is python3-aiosmtpd "
                                      "installed?): ") +
                       QString::fromLocal8Bit(m_process.readAllStandardError());
            }
        }
        const QByteArray line = m_process.readLine().trimmed();
        bool ok = false;
        m_port = line.startsWith("PORT ") ? line.mid(5).toInt(&ok) : 0;
        if (!ok || m_port <= 0)
            return QStringLiteral("unexpected first line from the test mail server: ") +
                   QString::fromLatin1(line);
        return {};
    }

    int port() const { return m_port; }

    // What the server has seen so far, one object per command or message.
    QList<QJsonObject> records() const
    {
        QList<QJsonObject> records;
        QFile file(recordPath());
        if (!file.open(QIODevice::ReadOnly))
            return records;
        for (const QByteArray& line : file.readAll().split('\n')) {
            if (!line.trimmed().isEmpty())
                records.append(QJsonDocument::fromJson(line).object());
        }
        return records;
    }

    QList<QJsonObject> messages() const { return withEvent(QStringLiteral("message")); }

    QStringList verbs() const
    {
        QStringList verbs;
        for (const QJsonObject& command : withEvent(QStringLiteral("command")))
            verbs.append(command.value(QStringLiteral("verb")).toString());
        return verbs;
    }

    // Verbs the server read before the connection was encrypted.
    QStringList verbsInClear() const
    {
        QStringList verbs;
        for (const QJsonObject& command : withEvent(QStringLiteral("command"))) {
            if (!command.value(QStringLiteral("tls")).toBool())
                verbs.append(command.value(QStringLiteral("verb")).toString());
        }
        return verbs;
    }

private:
    QString recordPath() const { return m_folder.filePath(QStringLiteral("record.jsonl")); }

    QList<QJsonObject> withEvent(const QString& event) const
    {
        QList<QJsonObject> found;
        for (const QJsonObject& record : records()) {
            if (record.value(QStringLiteral("event")).toString() == event)
                found.append(record);
        }
        return found;
    }

    QTemporaryDir m_folder;
    QProcess m_process;
    int m_port = 0;
};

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

MailAccount Account(int port)
{
    MailAccount account;
    account.host = QStringLiteral("127.0.0.1");
    account.port = port;
    account.user = kUser;
    account.password = kPassword;
    account.caFile = TestCertificates().path(QStringLiteral("authority.pem"));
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
    parts.from = fields.address;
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
        m_socket = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t size = sizeof address;
        if (m_socket >= 0 &&
            ::bind(m_socket, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
            ::getsockname(m_socket, reinterpret_cast<sockaddr*>(&address), &size) == 0)
            m_port = ntohs(address.sin_port);
    }
    ~ClosedPort()
    {
        if (m_socket >= 0)
            ::close(m_socket);
    }
    ClosedPort(const ClosedPort&) = delete;
    ClosedPort& operator=(const ClosedPort&) = delete;
    int port() const { return m_port; }

private:
    int m_socket = -1;
    int m_port = 0;
};

} // namespace

TEST(SmtpTransport, DeliversTheMessageOverTls)
{
    TestServer server;
    const QString problem = server.start(QStringLiteral("normal"));
    ASSERT_TRUE(problem.isEmpty()) << problem.toStdString();
    QStringList bodyLines;
    const QByteArray message = SuggestionMail(QStringLiteral("A fine program."), &bodyLines);
    RecordingProgress progress;

    const MailOutcome outcome =
        CurlMailTransport().submit(Account(server.port()), Submission(message), progress);

    ASSERT_EQ(outcome.kind, Kind::Sent) << Describe(outcome);
    EXPECT_EQ(outcome.text, QStringLiteral("250 2.0.0 Message accepted"));
    const QList<QJsonObject> messages = server.messages();
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages[0].value(QStringLiteral("mail_from")).toString(), kSender);
    EXPECT_EQ(messages[0].value(QStringLiteral("rcpt_tos")).toVariant().toStringList(),
              kRecipients);
    const QByteArray received =
        QByteArray::fromBase64(messages[0].value(QStringLiteral("content")).toString().toLatin1());
    EXPECT_EQ(received, message);
    const qsizetype blank = received.indexOf("\r\n\r\n");
    ASSERT_GT(blank, 0);
    const QByteArray head = received.left(blank + 2);
    EXPECT_TRUE(head.startsWith("Date: Tue, 15 Dec 2026 09:08:07 +0000\r\n"));
    EXPECT_TRUE(head.contains("\r\nFrom: reader@example.org\r\n"));
    EXPECT_TRUE(head.contains("\r\nTo: maker@example.org, copy@example.net\r\n"));
    EXPECT_TRUE(head.contains("\r\nContent-Transfer-Encoding: base64\r\n"));
    EXPECT_EQ(QByteArray::fromBase64(received.mid(blank + 4)),
              bodyLines.join(QStringLiteral("\r\n")).toUtf8());

    EXPECT_EQ(server.verbsInClear(),
              (QStringList{QStringLiteral("EHLO"), QStringLiteral("STARTTLS")}));
    EXPECT_TRUE(server.verbs().contains(QStringLiteral("AUTH")));
    EXPECT_EQ(progress.connectedCalls, 1);
    const auto seen = [&progress](const QString& start) {
        return std::any_of(progress.statuses.cbegin(), progress.statuses.cend(),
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
    } cases[] = {
        {"refused recipient", "refuse", kPassword,
         QStringLiteral("550 5.1.1 <refused@example.net>: Recipient address rejected")},
        {"two-line refusal", "refuse-multiline", kPassword,
         QStringLiteral("550 5.1.1 <refused@example.net>: Recipient address rejected 5.1.1 Ask "
                        "the postmaster")},
        {"wrong password", "normal", QStringLiteral("not the password"),
         QStringLiteral("535 5.7.8 Authentication credentials invalid")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TestServer server;
        const QString problem = server.start(QString::fromLatin1(c.mode));
        ASSERT_TRUE(problem.isEmpty()) << problem.toStdString();
        MailAccount account = Account(server.port());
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
         QStringLiteral("The mail server's certificate is not made out for \"127.0.0.1\"; "
                        "nothing was sent."),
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
    ExpectFailure({"silent server", "silent", "localhost", 2,
                   QStringLiteral("The mail server \"127.0.0.1\" did not answer in time; the "
                                  "message was not sent."),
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

TEST(SmtpTransport, RefusedConnectionFails)
{
    const ClosedPort closed;
    ASSERT_GT(closed.port(), 0);
    RecordingProgress progress;

    const MailOutcome outcome = CurlMailTransport().submit(
        Account(closed.port()), Submission(SuggestionMail({})), progress);

    EXPECT_EQ(outcome.kind, Kind::Failed) << Describe(outcome);
    EXPECT_TRUE(outcome.text.startsWith(
        QStringLiteral("The mail server \"127.0.0.1\" could not be reached on port %1: the "
                       "connection was refused or the network is unreachable.")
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
    EXPECT_TRUE(outcome.text.startsWith(QStringLiteral("The certificate file \"") + account.caFile +
                                        QStringLiteral("\" could not be read; nothing was sent.")))
        << outcome.text.toStdString();
    EXPECT_TRUE(server.messages().isEmpty());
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
    } cases[] = {
        {"name", QStringLiteral("mail.example.org"), 587, "smtp://mail.example.org:587"},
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
        EXPECT_EQ(SmtpUrl(c.host, c.port), c.url);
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
    EXPECT_EQ(outcome.text, QStringLiteral("The mail component libmensor2-smtp.so is missing "
                                           "from this installation, so no mail can be sent."));
    EXPECT_TRUE(progress.statuses.isEmpty());
}
