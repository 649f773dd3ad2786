#include "mail/smtp_transport.h"

#include "mail/mail_composer.h"
#include "mail/smtp_replies.h"

#include <QByteArrayList>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QUrl>
#include <algorithm>
#include <curl/curl.h>
#include <memory>

namespace mensor {

namespace {

// A file name for libcurl: the system's bytes on Unix; UTF-8 on Windows,
// which a Unicode build of libcurl widens itself.
QByteArray CurlFileName(const QString& path)
{
#ifdef Q_OS_WIN
    return QDir::toNativeSeparators(path).toUtf8();
#else
    return QFile::encodeName(path);
#endif
}

struct EasyDeleter
{
    void operator()(CURL* easy) const { curl_easy_cleanup(easy); }
};
struct ListDeleter
{
    void operator()(curl_slist* list) const { curl_slist_free_all(list); }
};
using EasyHandle = std::unique_ptr<CURL, EasyDeleter>;
using StringList = std::unique_ptr<curl_slist, ListDeleter>;

// Exceptions must not cross libcurl's C frames: a throwing callback ends the
// exchange instead.
size_t OnRead(char* buffer, size_t size, size_t count, void* user)
{
    try {
        return static_cast<SmtpSession*>(user)->read(buffer, size * count);
    } catch (...) {
        return CURL_READFUNC_ABORT;
    }
}

int OnProgress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t)
{
    try {
        return static_cast<SmtpSession*>(user)->abortRequested() ? 1 : 0;
    } catch (...) {
        return 1;
    }
}

int OnDebug(CURL*, curl_infotype type, char* data, size_t size, void* user)
{
    try {
        auto* session = static_cast<SmtpSession*>(user);
        // Outgoing lines and data are never shown: they hold the login.
        if (type == CURLINFO_TEXT)
            session->note(QByteArray(data, qsizetype(size)));
        else if (type == CURLINFO_HEADER_IN)
            session->incoming(QByteArray(data, qsizetype(size)));
        else if (type == CURLINFO_HEADER_OUT)
            session->outgoing(QByteArray(data, qsizetype(size)));
    } catch (...) {
    }
    return 0;
}

// In ASCII, domain included: what a server takes without SMTPUTF8, the
// same with every libcurl, whatever its IDN support.
QByteArray Envelope(const QString& address)
{
    return '<' + AsciiAddress(address).toUtf8() + '>';
}

// A text marked with QT_TRANSLATE_NOOP("SmtpTransport", ...), translated.
QString Sentence(const char* text)
{
    return QCoreApplication::translate("SmtpTransport", text);
}

// What a setting a failure text names: the server, the server and its port,
// or the certificate file.
enum class Named
{
    Nothing,
    Host,
    HostAndPort,
    CaFile,
};

struct FailureSentence
{
    CURLcode result;
    Named named;
    const char* text;
};

constexpr const char* kConnectionLost = QT_TRANSLATE_NOOP(
    "SmtpTransport", "The connection to the mail server was lost; the message was not sent.");

// Why nothing was sent, for the failures the user can do something about.
constexpr FailureSentence kFailureSentences[] = {
    {CURLE_COULDNT_RESOLVE_HOST, Named::Host,
     QT_TRANSLATE_NOOP("SmtpTransport", "The mail server \"%1\" could not be found; please "
                                        "check the network connection.")},
    {CURLE_COULDNT_CONNECT, Named::HostAndPort,
     QT_TRANSLATE_NOOP("SmtpTransport",
                       "The mail server \"%1\" could not be reached on port %2: the connection "
                       "was refused or the network is unreachable.")},
    {CURLE_OPERATION_TIMEDOUT, Named::Host,
     QT_TRANSLATE_NOOP("SmtpTransport", "The mail server \"%1\" did not answer in time; the "
                                        "message was not sent.")},
    {CURLE_USE_SSL_FAILED, Named::Nothing,
     QT_TRANSLATE_NOOP("SmtpTransport", "The mail server does not offer an encrypted connection "
                                        "(STARTTLS); nothing was sent.")},
    {CURLE_SSL_CONNECT_ERROR, Named::Nothing,
     QT_TRANSLATE_NOOP("SmtpTransport", "The encrypted connection to the mail server could not "
                                        "be set up; nothing was sent.")},
    {CURLE_SSL_CACERT_BADFILE, Named::CaFile,
     QT_TRANSLATE_NOOP("SmtpTransport",
                       "The certificate file \"%1\" could not be read; nothing was sent.")},
    {CURLE_LOGIN_DENIED, Named::Nothing,
     QT_TRANSLATE_NOOP("SmtpTransport", "The mail server does not offer the login method the "
                                        "program uses (AUTH LOGIN); the message was not sent.")},
    {CURLE_SEND_ERROR, Named::Nothing, kConnectionLost},
    {CURLE_RECV_ERROR, Named::Nothing, kConnectionLost},
    {CURLE_GOT_NOTHING, Named::Nothing, kConnectionLost},
    {CURLE_WEIRD_SERVER_REPLY, Named::Nothing,
     QT_TRANSLATE_NOOP("SmtpTransport", "The mail server gave an answer the program does not "
                                        "understand; the message was not sent.")},
};

// All settings go in at once: a name holding "%2" must stay as it is.
QString Filled(Named named, const char* text, const MailAccount& account)
{
    const QString sentence = Sentence(text);
    switch (named) {
    case Named::Nothing:
        return sentence;
    case Named::Host:
        return sentence.arg(account.host);
    case Named::HostAndPort:
        return sentence.arg(account.host, QString::number(account.port));
    case Named::CaFile:
        return sentence.arg(QDir::toNativeSeparators(account.caFile));
    }
    return sentence;
}

// Whether the message may have reached the server: all of it went out, and
// what failed was not the writing of its end. A server takes a message only
// with the lone dot that ends it; once that is out, only its reply is
// missing, and a server may have taken the message and lost the connection
// before answering.
bool MayHaveArrived(CURLcode result, const SmtpSession& session)
{
    return session.handedOver() && result != CURLE_SEND_ERROR;
}

// `reached`: the connection to the server was made.
QString FailureSentenceFor(CURLcode result, const QByteArray& detail, const SmtpSession& session,
                           bool reached, const MailAccount& account)
{
    if (MayHaveArrived(result, session)) {
        return result == CURLE_OPERATION_TIMEDOUT
                   ? Sentence(QT_TRANSLATE_NOOP("SmtpTransport",
                                                "The mail server stopped answering after the "
                                                "message was handed over, so it is unknown "
                                                "whether the server received it."))
                   : Sentence(QT_TRANSLATE_NOOP("SmtpTransport",
                                                "The connection to the mail server ended after "
                                                "the message was handed over, so it is unknown "
                                                "whether the server received it."));
    }
    if (result == CURLE_PEER_FAILED_VERIFICATION) {
        return detail.contains("name")
                   ? Filled(Named::Host,
                            QT_TRANSLATE_NOOP("SmtpTransport",
                                              "The mail server's certificate is not made out "
                                              "for \"%1\"; nothing was sent."),
                            account)
                   : Sentence(QT_TRANSLATE_NOOP("SmtpTransport",
                                                "The mail server's certificate is not trusted; "
                                                "nothing was sent."));
    }
    QString sentence =
        Sentence(QT_TRANSLATE_NOOP("SmtpTransport", "The message could not be sent."));
    for (const FailureSentence& each : kFailureSentences) {
        if (each.result == result)
            sentence = Filled(each.named, each.text, account);
    }
    if (result == CURLE_SSL_CONNECT_ERROR) {
        sentence += u' ' + EncryptionHint(account, EncryptionFailure::Handshake);
    } else if (account.security == MailAccount::Security::StartTls &&
               result == CURLE_OPERATION_TIMEDOUT && reached && !session.greeted()) {
        sentence += u' ' + EncryptionHint(account, EncryptionFailure::NoGreeting);
    }
    return sentence;
}

QString FailureText(CURLcode result, const QByteArray& detail, const SmtpSession& session,
                    bool reached, const MailAccount& account)
{
    return FailureSentenceFor(result, detail, session, reached, account) + QStringLiteral(" (") +
           QString::fromUtf8(detail) + u')';
}

} // namespace

QString EncryptionHint(const MailAccount& account, EncryptionFailure failure)
{
    const QString port = QString::number(account.port);
    // The other way is advised only where the port does not already speak
    // for the way tried: there the fault lies elsewhere (TLS versions,
    // certificates, a server that is down), and switching would only add
    // a second failure.
    if (account.security == MailAccount::Security::Tls) {
        QString hint =
            QCoreApplication::translate(
                "SmtpTransport", "TLS from the first byte (MailSecurity=tls) was tried on port %1.")
                .arg(port);
        if (account.port != MailAccount::kTlsPort) {
            hint += u' ' + QCoreApplication::translate(
                               "SmtpTransport", "A server that expects STARTTLS on that port "
                                                "needs MailSecurity=starttls.");
        }
        return hint;
    }
    // A server that never greets may wait for TLS from the first byte; one
    // that failed the handshake after agreeing to STARTTLS does speak it.
    QString hint =
        failure == EncryptionFailure::NoGreeting
            ? QCoreApplication::translate("SmtpTransport",
                                          "It never greeted the program on port %1, where "
                                          "STARTTLS was to follow its greeting "
                                          "(MailSecurity=starttls).")
                  .arg(port)
            : QCoreApplication::translate("SmtpTransport",
                                          "STARTTLS (MailSecurity=starttls) was tried on port %1.")
                  .arg(port);
    const bool startTlsPort = account.port == MailAccount::kSubmissionPort || account.port == 25;
    if (failure == EncryptionFailure::NoGreeting && !startTlsPort) {
        hint += u' ' + QCoreApplication::translate("SmtpTransport",
                                                   "A server that expects TLS from the first "
                                                   "byte on that port needs MailSecurity=tls.");
    }
    return hint;
}

MailLibrary::MailLibrary()
{
    curl_global_init(CURL_GLOBAL_DEFAULT);
}

MailLibrary::~MailLibrary()
{
    curl_global_cleanup();
}

QByteArray SmtpUrl(const QString& host, int port, MailAccount::Security security)
{
    if (port < 1 || port > 65535 || host.isEmpty())
        return {};
    QString name = host;
    const bool bracketed = name.startsWith(u'[') && name.endsWith(u']');
    if (bracketed)
        name = name.mid(1, name.size() - 2);
    const bool ipv6 = name.contains(u':');
    QByteArray ascii;
    if (ipv6) {
        ascii = name.toLatin1();
        const bool usable = std::all_of(name.cbegin(), name.cend(), [](QChar c) {
            return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') ||
                   (c >= u'A' && c <= u'F') || c == u':' || c == u'.';
        });
        if (!usable)
            return {};
    } else {
        if (bracketed)
            return {};
        ascii = QUrl::toAce(name);
        const bool usable =
            !ascii.isEmpty() && std::all_of(ascii.cbegin(), ascii.cend(), [](char c) {
                return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                       c == '.' || c == '-' || c == '_';
            });
        if (!usable)
            return {};
    }
    const QByteArray shown = ipv6 ? QByteArray('[' + ascii + ']') : ascii;
    const QByteArray scheme = security == MailAccount::Security::Tls ? "smtps" : "smtp";
    return scheme + "://" + shown + ':' + QByteArray::number(port);
}

MailOutcome CurlMailTransport::submit(const MailAccount& account, const MailSubmission& submission,
                                      MailProgress& progress)
{
    using Kind = MailOutcome::Kind;
    const bool implicitTls = account.security == MailAccount::Security::Tls;
    const QByteArray url = SmtpUrl(account.host, account.port, account.security);
    if (url.isEmpty()) {
        return {Kind::Failed, QCoreApplication::translate("SmtpTransport",
                                                          "The mail server \"%1\" on port %2 is "
                                                          "not a valid address; nothing was sent.")
                                  .arg(account.host, QString::number(account.port))};
    }
    if (submission.recipients.isEmpty()) {
        return {Kind::Failed,
                QCoreApplication::translate("SmtpTransport",
                                            "The message has no recipient; nothing was sent.")};
    }
    const QStringList addresses = QStringList(submission.recipients) << submission.sender;
    for (const QString& address : addresses) {
        // The window's own rule, so that no address it refuses goes out by
        // another way; an empty one is no mailbox at all.
        if (address.isEmpty() || AddressProblem(address)) {
            return {Kind::Failed, QCoreApplication::translate(
                                      "SmtpTransport", "The address \"%1\" cannot be used; nothing "
                                                       "was sent.")
                                      .arg(address)};
        }
    }

    const QByteArray user = account.user.toUtf8();
    const QByteArray password = account.password.toUtf8();
    QByteArrayList secrets;
    if (!password.isEmpty()) {
        secrets << password << password.toBase64()
                << QByteArray('\0' + user + '\0' + password).toBase64();
    }
    if (!user.isEmpty())
        secrets << user.toBase64();
    SmtpSession session(progress, submission.message, secrets, implicitTls);

    const EasyHandle easy(curl_easy_init());
    if (!easy)
        return {Kind::Failed, QCoreApplication::translate(
                                  "SmtpTransport", "The mail library could not be started.")};
    StringList recipients;
    for (const QString& address : submission.recipients) {
        curl_slist* grown = curl_slist_append(recipients.get(), Envelope(address).constData());
        if (!grown)
            return {Kind::Failed, QCoreApplication::translate(
                                      "SmtpTransport", "The mail library ran out of memory.")};
        (void)recipients.release();
        recipients.reset(grown);
    }

    const QByteArray caFile = CurlFileName(account.caFile);
    // The authority is read here and handed over whole: a libcurl built for
    // Windows' ANSI calls opens only names its code page can spell. What
    // cannot be read here goes by name, for the library to say so.
    QByteArray authority;
    if (QFile file(account.caFile); !account.caFile.isEmpty() && file.open(QIODevice::ReadOnly))
        authority = file.readAll();
    curl_blob authorityBlob{authority.data(), size_t(authority.size()), CURL_BLOB_NOCOPY};
    const QByteArray sender = Envelope(submission.sender);
    char errorText[CURL_ERROR_SIZE] = {};
    CURL* const handle = easy.get();
    CURLcode set = CURLE_OK;
    const auto keep = [&set](CURLcode result) {
        if (set == CURLE_OK)
            set = result;
    };
    keep(curl_easy_setopt(handle, CURLOPT_ERRORBUFFER, errorText));
    keep(curl_easy_setopt(handle, CURLOPT_URL, url.constData()));
    // Only the scheme chosen: a redirect to plain SMTP is no way out.
    keep(curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, implicitTls ? "smtps" : "smtp"));
    keep(curl_easy_setopt(handle, CURLOPT_USE_SSL, long(CURLUSESSL_ALL)));
    keep(curl_easy_setopt(handle, CURLOPT_SSLVERSION, long(CURL_SSLVERSION_TLSv1_2)));
    keep(curl_easy_setopt(handle, CURLOPT_SSL_VERIFYPEER, 1L));
    keep(curl_easy_setopt(handle, CURLOPT_SSL_VERIFYHOST, 2L));
    if (!caFile.isEmpty()) {
        // Only this authority: the system's file and folder of certificates are left out.
        if (authority.isEmpty()) {
            keep(curl_easy_setopt(handle, CURLOPT_CAINFO, caFile.constData()));
        } else {
            keep(curl_easy_setopt(handle, CURLOPT_CAINFO_BLOB, &authorityBlob));
            keep(curl_easy_setopt(handle, CURLOPT_CAINFO, nullptr));
        }
        // Libraries without such a folder (Windows' Schannel) refuse the
        // option itself: they have none to leave out.
        const CURLcode noFolder = curl_easy_setopt(handle, CURLOPT_CAPATH, nullptr);
        if (noFolder != CURLE_NOT_BUILT_IN)
            keep(noFolder);
    }
    keep(curl_easy_setopt(handle, CURLOPT_LOGIN_OPTIONS, "AUTH=LOGIN"));
    keep(curl_easy_setopt(handle, CURLOPT_USERNAME, user.constData()));
    keep(curl_easy_setopt(handle, CURLOPT_PASSWORD, password.constData()));
    keep(curl_easy_setopt(handle, CURLOPT_MAIL_FROM, sender.constData()));
    keep(curl_easy_setopt(handle, CURLOPT_MAIL_RCPT, recipients.get()));
    keep(curl_easy_setopt(handle, CURLOPT_UPLOAD, 1L));
    keep(curl_easy_setopt(handle, CURLOPT_READFUNCTION, &OnRead));
    keep(curl_easy_setopt(handle, CURLOPT_READDATA, &session));
    keep(curl_easy_setopt(handle, CURLOPT_INFILESIZE_LARGE, curl_off_t(submission.message.size())));
    keep(curl_easy_setopt(handle, CURLOPT_FORBID_REUSE, 1L));
    keep(curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L));
    keep(curl_easy_setopt(handle, CURLOPT_CONNECTTIMEOUT, long(account.connectTimeout)));
    keep(curl_easy_setopt(handle, CURLOPT_SERVER_RESPONSE_TIMEOUT, long(account.replyTimeout)));
    keep(curl_easy_setopt(handle, CURLOPT_TIMEOUT, long(account.totalTimeout)));
    keep(curl_easy_setopt(handle, CURLOPT_NOPROGRESS, 0L));
    keep(curl_easy_setopt(handle, CURLOPT_XFERINFOFUNCTION, &OnProgress));
    keep(curl_easy_setopt(handle, CURLOPT_XFERINFODATA, &session));
    keep(curl_easy_setopt(handle, CURLOPT_VERBOSE, 1L));
    keep(curl_easy_setopt(handle, CURLOPT_DEBUGFUNCTION, &OnDebug));
    keep(curl_easy_setopt(handle, CURLOPT_DEBUGDATA, &session));
    if (set != CURLE_OK) {
        return {Kind::Failed,
                QCoreApplication::translate("SmtpTransport", "The mail library lacks what sending "
                                                             "needs (%1)")
                    .arg(QString::fromUtf8(curl_easy_strerror(set)))};
    }

    const CURLcode result = curl_easy_perform(handle);
    if (result == CURLE_OK)
        return {Kind::Sent, QString::fromUtf8(session.redacted(session.deliveryReply()))};
    if (result == CURLE_ABORTED_BY_CALLBACK) {
        return {Kind::Aborted,
                MayHaveArrived(result, session)
                    ? QCoreApplication::translate("SmtpTransport",
                                                  "Sending was stopped after the message was "
                                                  "handed over, so it is unknown whether the "
                                                  "server received it.")
                    : QCoreApplication::translate("SmtpTransport",
                                                  "Sending was stopped; the message was "
                                                  "not sent.")};
    }
    // Not the designed refusal: an untrusted reply must not count as the
    // server's word.
    if (!session.clearRefusal().isEmpty()) {
        return {Kind::Failed,
                QCoreApplication::translate("SmtpTransport",
                                            "The mail server refused the connection "
                                            "before encryption: %1")
                    .arg(QString::fromUtf8(session.redacted(session.clearRefusal())))};
    }
    long code = 0;
    curl_easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &code);
    if (code >= 400) {
        const QByteArray refusal = session.lastRefusal();
        if (refusal.startsWith(QByteArray::number(qlonglong(code))))
            return {Kind::Refused, QString::fromUtf8(session.redacted(refusal))};
        return {Kind::Refused, QString::number(code)};
    }
    const QByteArray detail =
        errorText[0] != '\0' ? QByteArray(errorText) : QByteArray(curl_easy_strerror(result));
    curl_off_t connectTime = 0;
    curl_easy_getinfo(handle, CURLINFO_CONNECT_TIME_T, &connectTime);
    return {Kind::Failed, FailureText(result, session.redacted(detail.trimmed()), session,
                                      connectTime > 0, account)};
}

} // namespace mensor
