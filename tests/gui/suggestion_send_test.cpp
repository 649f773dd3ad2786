// Sending from the suggestion mail window: what goes to the server, how the
// outcome is reported, what is refused before sending, and ending the program
// during a send.
#include "converter/core/settings_file.h"
#include "mail/mail_module.h"
#include "side/suggestion_form.h"
#include "tests/gui/language_scope.h"
#include "tests/gui/mail_window_fixture.h"
#include "tests/mail/test_mail_server.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QTimer>
#include <atomic>
#include <functional>
#ifdef _WIN32
#include <winsock2.h>
#include <ws2tcpip.h>
#else
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>
#endif

using namespace mensor;
using namespace mensor::testing_support;

namespace {

// A server that lets the program connect and then says nothing: the kernel
// completes the connection, nobody ever answers. Not handed to child processes.
struct SilentServer
{
    // Listens on the loopback address. The port in the zeroed address is 0, so the system picks a
    // free one and getsockname() reads it back. If a step fails, port stays 0, which the test
    // checks before using the server.
    SilentServer()
    {
#ifdef _WIN32
        WSADATA data;
        // Winsock must be started before the first socket call. The result is kept so that the
        // destructor calls WSACleanup() only for a start that succeeded.
        started = ::WSAStartup(MAKEWORD(2, 2), &data) == 0;
        // WSASocketW() takes the no-inherit flag at creation, so there is no moment at which a
        // child process could receive the handle.
        socket = ::WSASocketW(AF_INET, SOCK_STREAM, IPPROTO_TCP, nullptr, 0,
                              WSA_FLAG_OVERLAPPED | WSA_FLAG_NO_HANDLE_INHERIT);
#else
        // SOCK_CLOEXEC marks the socket in the creating call itself, leaving no gap in which
        // another thread could start a process that inherits it.
        socket = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
#endif
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // Used in two ways: bind() reads it as the size of the address, and getsockname() also
        // writes the real size back.
        socklen_t length = sizeof address;
        // The chain stops at the first failure, so the port is stored only for a socket that is
        // bound and listening.
        if (::bind(socket, reinterpret_cast<sockaddr*>(&address), length) == 0 &&
            ::listen(socket, 4) == 0 &&
            ::getsockname(socket, reinterpret_cast<sockaddr*>(&address), &length) == 0)
            port = ntohs(address.sin_port);
    }
#ifdef _WIN32
    ~SilentServer()
    {
        ::closesocket(socket);
        if (started)
            ::WSACleanup();
    }
    bool started = false;
    SOCKET socket = INVALID_SOCKET;
#else
    ~SilentServer()
    {
        ::close(socket);
    }
    int socket = -1;
#endif
    int port = 0;
};

} // namespace

// Sends twice from the same window, changing only the address in between, and compares both
// recorded submissions. This shows that the second mail takes the new address and that nothing
// from the first sticks.
TEST_F(MailWindowTest, SendsTheTypedFieldsToBothRecipients)
{
    MailFields fields = Proposal();
    // The line break and the markup check that the body carries the note as typed, with line ends
    // turned into CRLF.
    fields.note = QStringLiteral("First line\nsecond <b>line</b>");
    send(fields);
    fields.address = QStringLiteral("other@example.net");
    send(fields);

    ASSERT_EQ(fake.mail.submissions.size(), 2);
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        const MailSubmission& sent = fake.mail.submissions[i];
        // By now fields holds the second address, so the first one has to be written out for i ==
        // 0.
        const QString address = i == 0 ? QStringLiteral("reader@example.net") : fields.address;
        // Sent as the account, answered to the typed address.
        EXPECT_EQ(sent.sender, "mensor@example.org");
        EXPECT_EQ(sent.recipients, QStringList({"maker@example.org", "mensor@example.org"}));
        // Cuts at the blank line but keeps the last header's own line end, so patterns ending in
        // CRLF match that header as well. For "A: 1\r\nB: 2\r\n\r\nbody" the blank line is found
        // at 10, and the first 12 bytes are kept.
        const QByteArray headers = sent.message.left(sent.message.indexOf("\r\n\r\n") + 2);
        // The leading CRLF ties the match to the start of a line, so the same word inside another
        // header's value is not counted. Exactly one match also rules out a doubled header.
        EXPECT_EQ(headers.count("\r\nFrom: "), 1);
        EXPECT_TRUE(headers.contains("\r\nFrom: mensor@example.org\r\n"));
        EXPECT_EQ(headers.count("\r\nReply-To: "), 1);
        EXPECT_TRUE(
            headers.contains(QByteArray(QByteArray("\r\nReply-To: ") + address.toUtf8() + "\r\n")));
        EXPECT_TRUE(headers.contains("\r\nSubject: Mensor v2.0\r\n"));
        // A copy with this mail's own address, because the body contains the address and fields
        // already has the later one.
        MailFields expected = fields;
        expected.address = address;
        EXPECT_EQ(DecodedBody(sent.message),
                  ComposeMailBody(expected).join(QStringLiteral("\r\n")));
    }
    // value(0) gives a default account if none was recorded, so the check fails instead of reading
    // outside the list.
    EXPECT_EQ(fake.mail.accounts.value(0).host, "mail.example.org");
    EXPECT_EQ(fake.mail.accounts.value(0).password, "not-a-real-secret");
    // Two copies of the text, one for each send.
    EXPECT_EQ(fake.modal.informations,
              QStringList(2, QStringLiteral("Success. Your message has been sent.")));
    EXPECT_TRUE(fake.modal.errors.isEmpty());
    EXPECT_EQ(status()->text(), "Disconnecting...");
    EXPECT_EQ(status()->toolTip(), "Disconnecting...");
    EXPECT_EQ(mensor->converter.rememberedAddress(), "other@example.net");
    EXPECT_EQ(memo()->toPlainText(), fields.note) << "fields are kept for another send";
}

// Separates a server that answered with a refusal from one that was not reached. A refusal puts
// the reply into the status, its hint and the error box, and the address is remembered. A failure
// appears only in the error box, and the remembered address stays the default.
TEST_F(MailWindowTest, OutcomesReportedAndAddressKeptOnlyWhenTheServerAnswered)
{
    const QString reply = QStringLiteral("550 5.1.1 <maker@example.org>: Recipient rejected");
    const QString failure = QStringLiteral("Could not resolve the mail server's name.");
    const struct
    {
        const char* name;
        MailOutcome outcome;
        QStringList errors;
        QString status;
        QString statusHint;
        QString remembered;
    } cases[] = {
        {"refused recipient",
         {MailOutcome::Kind::Refused, reply},
         {reply + " To inform us, please send an e-mail to: maker@example.org. Thanks."},
         reply,
         reply,
         "reader@example.net"},
        {"server not reached",
         {MailOutcome::Kind::Failed, failure},
         {failure},
         "220 mail.example.org ESMTP",
         "The button above this white field, when enabled, allows you to send us your message",
         kDefaultAddress},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Starting again for each case keeps the address remembered after the refusal from showing
        // up in the case that must not remember one.
        start(SampleInstallation());
        // The fake belongs to the fixture and collects over all cases, so its errors are emptied
        // before each.
        fake.modal.errors.clear();
        fake.mail.outcome = c.outcome;
        fake.mail.greets = false;
        send(Proposal());
        EXPECT_EQ(fake.modal.errors, c.errors);
        EXPECT_TRUE(fake.modal.informations.isEmpty());
        EXPECT_EQ(status()->text(), c.status);
        EXPECT_EQ(status()->toolTip(), c.statusHint);
        EXPECT_EQ(mensor->converter.rememberedAddress(), c.remembered);
    }
}

// Each case fails for one reason, either the typed address or the installation. In all of them
// nothing reaches the transport, exactly one error is shown, the status leaves its ready text and
// the address is not remembered.
TEST_F(MailWindowTest, RefusesWhatCannotBeSent)
{
    Installation noAccount = SampleInstallation();
    // Clearing the host alone is enough for the installation to count as having no mail account.
    noAccount.mail.host.clear();
    // Everything else stays at its defaults, as when the file could not be read. The expected
    // error therefore names the file but no address to write to.
    Installation unreadable;
    unreadable.unreadableFile = QStringLiteral("/etc/xdg/Mensor2-installation.ini");
    Installation unusable = SampleInstallation();
    // Two entries, so that the error has to list both, one per line, before its closing sentence.
    unusable.unusableSettings = {
        QStringLiteral("MailPort=abc in /etc/xdg/Mensor2-installation.ini is not a port."),
        QStringLiteral("MailReplyTimeout=-1 in /etc/xdg/Mensor2-installation.ini is not a "
                       "number of seconds.")};
    // The first two address errors are taken from AddressProblem() with another address that has
    // the same fault, which shows that the text depends on the kind of fault and not on the
    // address typed.
    const struct
    {
        const char* name;
        Installation installation;
        QString address;
        QString error;
    } cases[] = {
        {"address with a second recipient", SampleInstallation(),
         QStringLiteral("reader@example.net,victim@example.com"),
         *AddressProblem(QStringLiteral("a@b.c,d@e.f"))},
        {"address with a space", SampleInstallation(), QStringLiteral("reader@example.net x"),
         *AddressProblem(QStringLiteral("a@b.c d"))},
        {"address whose name is not plain ASCII", SampleInstallation(),
         QString::fromUtf8("j\xc3\xb6rg@example.net"),
         *AddressProblem(QString::fromUtf8("j\xc3\xb6rg@example.net"))},
        {"no mail account", noAccount, QStringLiteral("reader@example.net"),
         "This installation of Mensor has no mail account, so your message cannot be sent "
         "from here. Please send it by e-mail to: maker@example.org. Thanks."},
        {"installation file not readable", unreadable, QStringLiteral("reader@example.net"),
         "The installation file /etc/xdg/Mensor2-installation.ini cannot be read, so your "
         "message cannot be sent from here."},
        {"mail settings that cannot be used", unusable, QStringLiteral("reader@example.net"),
         unusable.unusableSettings.join(u'\n') +
             "\n\nSo your message cannot be sent from here. Please send it by e-mail to: "
             "maker@example.org. Thanks."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        start(c.installation);
        fake.modal.errors.clear();
        send(Proposal(c.address));
        EXPECT_TRUE(fake.mail.submissions.isEmpty()) << "nothing sent";
        EXPECT_EQ(fake.modal.errors, QStringList{c.error});
        // The refusal must leave its own words in the status: neither empty nor the ready text.
        EXPECT_FALSE(status()->text().isEmpty());
        EXPECT_NE(status()->text(), MailReadyText());
        EXPECT_EQ(mensor->converter.rememberedAddress(), kDefaultAddress);
    }
    // The window still shows the last case of the table, the unusable settings.
    EXPECT_EQ(status()->text(), "Mail settings cannot be used.");
}

// The button follows the fields every half second only; the click itself
// must not send what the fields no longer allow.
TEST_F(MailWindowTest, SendChecksTheFieldsAgainAtTheClick)
{
    // Without the era only three measure fields are left, which do not allow sending. The note
    // alone keeps the button enabled, so clearing it later takes away the last reason to send.
    MailFields noteOnly = Proposal();
    noteOnly.era.clear();
    noteOnly.note = QStringLiteral("A fine program.");
    const struct
    {
        const char* name;
        MailFields fields;
        std::function<void()> change;
    } cases[] = {
        {"note cleared", noteOnly,
         [this] {
             memo()->clear();
         }},
        {"measure field cleared", Proposal(),
         [this] {
             // Leaves three of the four measure fields and no note, which is not enough.
             edit("EditMailAmount")->clear();
         }},
        {"address emptied", Proposal(),
         [this] {
             edit("EditEMail")->clear();
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Fills the whole form again, which undoes what the case before cleared.
        fill(c.fields);
        // Runs the check directly instead of waiting for the timer. The assertion after it makes
        // sure that the button was enabled before the change, or the test would prove nothing.
        window().checkSendAllowed();
        ASSERT_TRUE(sendButton()->isEnabled());
        c.change();
        // The handler as the button runs it, before the next check.
        window().send();
        // This refusal is silent: no submission and no box, the status keeps its ready text, and
        // the button is disabled at once instead of at the next tick.
        EXPECT_TRUE(fake.mail.submissions.isEmpty());
        EXPECT_TRUE(fake.modal.errors.isEmpty());
        EXPECT_TRUE(fake.modal.informations.isEmpty());
        EXPECT_EQ(status()->text(), MailReadyText());
        EXPECT_FALSE(sendButton()->isEnabled());
    }
}

// A server's reply is foreign text. The markup in it has to be visible as characters, not turned
// into a link.
TEST_F(MailWindowTest, ServerTextShowsAsWritten)
{
    const QString reply = QStringLiteral("554 <a href='http://example.test/'>click here</a>");
    fake.mail.outcome = {MailOutcome::Kind::Refused, reply};
    send(Proposal());
    // By default QLabel guesses the format and would render this reply as rich text.
    EXPECT_EQ(status()->textFormat(), Qt::PlainText);
    EXPECT_EQ(status()->text(), reply);
    // A tool tip has no format setting and Qt guesses from the text, so the comparison is with
    // what the tip shows and not with the stored string.
    EXPECT_EQ(ShownToolTip(status()->toolTip()), reply);
}

// The exchange waits in fake.mail.during while a timer in the window's thread looks at the window.
// The timer can fire only if send() keeps the event loop running, so the test also proves that the
// window goes on painting and showing news during a send.
TEST_F(MailWindowTest, ShowsTheExchangeLiveAndTakesNoInputMeanwhile)
{
    // Atomic, because the timer sets it in the window's thread while the exchange reads it in
    // another.
    std::atomic<bool> release{false};
    fake.mail.statuses = {QStringLiteral("220 mail.example.org ESMTP ready")};
    // The exchange goes on until the test has looked; the bound only ends a
    // run whose status never arrived.
    fake.mail.during = [&](MailProgress& progress) {
        progress.status(QStringLiteral("250 AUTH LOGIN"));
        // At most 3000 waits of 10 ms, so about 30 seconds before the exchange gives up.
        for (int wait = 0; wait < 3000 && !release; ++wait)
            QThread::msleep(10);
    };
    QString shownMeanwhile;
    QString hintMeanwhile;
    bool visibleMeanwhile = false;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, &window(), [&] {
        // Ticks that come before the status has arrived do nothing; the next one looks again.
        if (status()->text() != "250 AUTH LOGIN")
            return;
        // Stopped first, so that the click and the typing below happen once only.
        watch.stop();
        shownMeanwhile = status()->text();
        hintMeanwhile = status()->toolTip();
        // A click on Close and typing must not reach the window now.
        QTest::mouseClick(find<QAbstractButton>("ButtonClose"), Qt::LeftButton);
        QTest::keyClicks(edit("EditEMail"), QStringLiteral("zzz"));
        visibleMeanwhile = window().isVisible();
        // Set last, so that the click and the keys arrive while the exchange is still running.
        release = true;
    });
    watch.start(10);
    send(Proposal());
    EXPECT_TRUE(release) << "the exchange ended on its own";
    EXPECT_EQ(shownMeanwhile, "250 AUTH LOGIN");
    EXPECT_EQ(hintMeanwhile, "Connecting...") << "transport news leaves the hint alone";
    EXPECT_TRUE(visibleMeanwhile);
    // Checked again after the send: the click and the keys must be dropped, not held back and
    // delivered once input is allowed again.
    EXPECT_TRUE(window().isVisible());
    EXPECT_EQ(edit("EditEMail")->text(), "reader@example.net");
}

// The program's own transport module against a server that never answers: ending the program
// ends the send at once instead of after the reply wait.
TEST_F(MailWindowTest, EndingTheProgramEndsARunningSend)
{
    SilentServer server;
    // Port 0 means that the server could not be set up.
    ASSERT_NE(server.port, 0);
    Installation installation = SampleInstallation();
    installation.mail.host = QStringLiteral("127.0.0.1");
    installation.mail.port = server.port;
    // Far longer than the 500 ms after which the program is ended, so a send that waited for its
    // reply would hold the test for a minute.
    installation.mail.replyTimeout = 60;
    // The module is looked for from the folder of the built program, so the one shipped with it is
    // used and not a fake.
    ModuleMailTransport transport(
        MailModuleCandidates(QFileInfo(QStringLiteral(MENSOR_PROGRAM)).path()));
    start(installation, &transport);
    // Qt applies a change of modality only when a window is shown again, so it has to be hidden
    // before setModal().
    window().hide();
    window().setModal(true); // as when opened from the envelope
    window().show();
    mensor->converter.show();
    // send() does not return until the exchange is over, so the end of the program is scheduled
    // beforehand and runs inside the event loop of the send.
    QTimer::singleShot(500, &window(), [&] {
        EXPECT_TRUE(window().sending());
        mensor->end();
    });
    send(Proposal());
    // A send ended this way leaves no trace: the window is closed, no box reports success or
    // failure, and the address is not remembered because no server answered.
    EXPECT_FALSE(window().sending());
    EXPECT_FALSE(window().isVisible());
    EXPECT_TRUE(fake.modal.errors.isEmpty()) << fake.modal.errors.join(u'|').toStdString();
    EXPECT_TRUE(fake.modal.informations.isEmpty());
    EXPECT_EQ(mensor->converter.rememberedAddress(), kDefaultAddress);
}

// The whole way, as a user sends: typed into the window, sent by the
// program's own module to the local test server, read back there. Servers
// that check senders take it from the account only, and SPF and DMARC judge
// the account's domain; the maker answers the typed address.
TEST_F(MailWindowTest, ArrivesFromTheAccountAnsweredToTheTypedAddress)
{
    // Each case names the same kind of security twice, once for the account and once as the option
    // of the test server; the two must agree or no session comes about.
    const struct
    {
        const char* name;
        MailAccount::Security security;
        const char* serverSecurity;
    } cases[] = {
        {"STARTTLS", MailAccount::Security::StartTls, "starttls"},
        {"TLS from the first byte", MailAccount::Security::Tls, "tls"},
    };
    ModuleMailTransport transport(
        MailModuleCandidates(QFileInfo(QStringLiteral(MENSOR_PROGRAM)).path()));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new server for each case, so that its message list holds this case's mail only.
        mail_testing::TestServer server;
        server.options = QStringList{"--security", QString::fromLatin1(c.serverSecurity)};
        const QString problem = server.start("normal");
        // start() returns a description of the problem, empty on success. Without a running server
        // there is no port to put into the installation.
        ASSERT_TRUE(problem.isEmpty()) << problem.toStdString();
        Installation installation = SampleInstallation();
        installation.mail.host = mail_testing::kServerHost;
        installation.mail.port = server.port();
        installation.mail.security = c.security;
        installation.mail.user = mail_testing::kUser;
        installation.mail.password = mail_testing::kPassword;
        // Names the test authority's certificate, so that the server's certificate can be verified
        // without touching the system's store.
        installation.mail.caFile = mail_testing::TestCertificates().path("authority.pem");
        start(installation, &transport);
        fake.modal.errors.clear();
        fake.modal.informations.clear();
        // The literal is split because a hex escape takes in every hex digit that follows: joined,
        // the "c" of "cher" would become part of \xbc.
        const MailFields fields = Proposal(QString::fromUtf8("leser@b\xc3\xbc"
                                                             "cher.example"));

        send(fields);

        EXPECT_TRUE(fake.modal.errors.isEmpty()) << fake.modal.errors.join(u'|').toStdString();
        EXPECT_EQ(fake.modal.informations, QStringList{MailSentText()});
        const QList<QJsonObject> messages = server.messages();
        // Asserted, since the checks below read the first entry.
        ASSERT_EQ(messages.size(), 1);
        EXPECT_EQ(messages[0].value("mail_from").toString(), "mensor@example.org");
        EXPECT_EQ(messages[0].value("rcpt_tos").toVariant().toStringList(),
                  QStringList({"maker@example.org", "mensor@example.org"}));
        const QByteArray message = mail_testing::Content(messages[0]);
        EXPECT_EQ(mail_testing::HeaderValue(message, "From"), "mensor@example.org");
        // In the header the domain stands in its ASCII form, with the umlaut encoded behind the
        // xn-- prefix. The body and the remembered address keep the typed spelling.
        EXPECT_EQ(mail_testing::HeaderValue(message, "Reply-To"), "leser@xn--bcher-kva.example");
        EXPECT_EQ(DecodedBody(message), ComposeMailBody(fields).join("\r\n"))
            << "the body shows the address as typed";
        EXPECT_EQ(mensor->converter.rememberedAddress(), fields.address);
    }
}

// The mail module's own reasons reach the error box in the user's language,
// like every other text of the window.
TEST_F(MailWindowTest, MailComponentProblemsSpeakTheUsersLanguage)
{
    // The folder and the broken file in it are deleted when the test ends.
    const QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    // The broken file has the module's real name, so it gets a subfolder of its own. The folder
    // above stays without such a file, which the "missing" case needs.
    const QString broken = folder.filePath("broken/" + MailModuleFileName());
    // QFile::open() does not create folders.
    ASSERT_TRUE(QDir().mkpath(QFileInfo(broken).path()));
    QFile junk(broken);
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
    junk.write("not a library");
    junk.close();
    // Only the beginning of each message is compared, because the second one goes on with the
    // reason given by the system's library loader, which differs between platforms.
    const struct
    {
        const char* name;
        QString candidate;
        QString start;
    } cases[] = {
        {"missing", folder.filePath(MailModuleFileName()),
         QString::fromUtf8("Die Mail-Komponente %1 fehlt in dieser Installation, "
                           "daher kann keine Mail gesendet werden.")
             .arg(MailModuleFileName())},
        {"not a library", broken,
         QString::fromUtf8("Die Mail-Komponente %1 kann nicht verwendet werden: ")
             .arg(QDir::toNativeSeparators(broken))},
    };
    // Loaded before start() builds the window and kept to the end of the test, so that both the
    // window and the transport find the German texts.
    const LanguageScope german(LanguageScope::German);
    ASSERT_TRUE(german.loaded);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A single candidate, so that no working module from another place can be used instead.
        ModuleMailTransport transport({c.candidate});
        start(SampleInstallation(), &transport);
        fake.modal.errors.clear();

        send(Proposal());

        // Asserted, because the next line reads the first error.
        ASSERT_EQ(fake.modal.errors.size(), 1);
        EXPECT_TRUE(fake.modal.errors[0].startsWith(c.start)) << fake.modal.errors[0].toStdString();
        EXPECT_TRUE(fake.modal.informations.isEmpty());
    }
}
