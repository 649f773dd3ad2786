#include "mail/smtp_transport.h"

#include "mail/mail_composer.h"

#include <QByteArrayList>
#include <QUrl>
#include <algorithm>
#include <cstring>
#include <curl/curl.h>
#include <memory>

namespace mensor {

namespace {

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

// What one exchange keeps while libcurl runs it; the callbacks see only this.
class Exchange
{
public:
    Exchange(MailProgress& progress, const QByteArray& message, QByteArrayList secrets)
        : m_progress(progress), m_message(message), m_secrets(std::move(secrets))
    {}

    size_t read(char* buffer, size_t room)
    {
        const size_t count = std::min(room, size_t(m_message.size() - m_sent));
        std::memcpy(buffer, m_message.constData() + m_sent, count);
        m_sent += qsizetype(count);
        return count;
    }

    bool abortRequested() { return m_progress.abortRequested(); }

    // libcurl's own notes, one line each.
    void note(const QByteArray& text)
    {
        for (const QByteArray& line : text.split('\n'))
            tell(line);
    }

    // Server replies arrive line by line, possibly in pieces.
    void incoming(const QByteArray& data)
    {
        m_partial += data;
        qsizetype end;
        while ((end = m_partial.indexOf('\n')) >= 0) {
            const QByteArray line = m_partial.left(end).trimmed();
            m_partial.remove(0, end + 1);
            reply(line);
        }
    }

    // The program's own command lines; only the switch to TLS matters here.
    void outgoing(const QByteArray& data)
    {
        if (data.startsWith("STARTTLS"))
            m_startTlsSent = true;
    }

    bool handedOver() const { return m_handedOver; }
    const QByteArray& lastRefusal() const { return m_lastRefusal; }
    const QByteArray& clearRefusal() const { return m_clearRefusal; }
    const QByteArray& deliveryReply() const { return m_deliveryReply; }

    QByteArray redacted(const QByteArray& text) const { return WithoutSecrets(text, m_secrets); }

private:
    void tell(const QByteArray& line)
    {
        const QByteArray text = line.simplified();
        if (!text.isEmpty())
            m_progress.status(QString::fromUtf8(redacted(text)));
    }

    void reply(const QByteArray& line)
    {
        const bool coded =
            line.size() >= 3 && std::all_of(line.cbegin(), line.cbegin() + 3,
                                            [](char c) { return c >= '0' && c <= '9'; });
        if (!coded) {
            tell(line);
            return;
        }
        const QByteArray code = line.left(3);
        // The login prompts carry Base64 and are never shown.
        if (code != "334")
            tell(line);
        if (code != m_replyCode)
            m_replyLines.clear();
        m_replyCode = code;
        const QByteArray text = line.mid(4).trimmed();
        if (!text.isEmpty())
            m_replyLines.append(text);
        if (line.size() > 3 && line.at(3) == '-')
            return; // more lines of this reply follow
        QByteArray whole = code;
        if (!m_replyLines.isEmpty())
            whole += ' ' + m_replyLines.join(' ');
        m_replyLines.clear();
        m_replyCode.clear();
        completed(code.toInt(), whole);
    }

    void completed(int code, const QByteArray& whole)
    {
        if (code == 220 && !m_greeted) {
            m_greeted = true;
        } else if (code == 250 && m_greeted && !m_connected) {
            m_connected = true;
            m_progress.connected();
        }
        if (code == 354)
            m_handedOver = true;
        else if (m_handedOver && m_deliveryReply.isEmpty())
            m_deliveryReply = whole;
        if (code >= 400)
            m_lastRefusal = whole;
        // Until the server has agreed to STARTTLS anyone on the way may have
        // written its replies.
        if (!m_encrypted) {
            if (code >= 400 && m_clearRefusal.isEmpty())
                m_clearRefusal = whole;
            m_encrypted = m_startTlsSent && code == 220;
        }
    }

    MailProgress& m_progress;
    const QByteArray& m_message;
    qsizetype m_sent = 0;
    const QByteArrayList m_secrets;
    QByteArray m_partial;
    QByteArray m_replyCode;
    QByteArrayList m_replyLines;
    bool m_greeted = false;
    bool m_connected = false;
    bool m_handedOver = false; // the server asked for the message (354)
    bool m_startTlsSent = false;
    bool m_encrypted = false;
    QByteArray m_lastRefusal;
    QByteArray m_clearRefusal; // a refusal read before encryption
    QByteArray m_deliveryReply;
};

// Exceptions must not cross libcurl's C frames: a throwing callback ends the
// exchange instead.
size_t OnRead(char* buffer, size_t size, size_t count, void* user)
{
    try {
        return static_cast<Exchange*>(user)->read(buffer, size * count);
    } catch (...) {
        return CURL_READFUNC_ABORT;
    }
}

int OnProgress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t)
{
    try {
        return static_cast<Exchange*>(user)->abortRequested() ? 1 : 0;
    } catch (...) {
        return 1;
    }
}

int OnDebug(CURL*, curl_infotype type, char* data, size_t size, void* user)
{
    try {
        auto* exchange = static_cast<Exchange*>(user);
        // Outgoing lines and data are never shown: they hold the login.
        if (type == CURLINFO_TEXT)
            exchange->note(QByteArray(data, qsizetype(size)));
        else if (type == CURLINFO_HEADER_IN)
            exchange->incoming(QByteArray(data, qsizetype(size)));
        else if (type == CURLINFO_HEADER_OUT)
            exchange->outgoing(QByteArray(data, qsizetype(size)));
    } catch (...) {
    }
    return 0;
}

QByteArray Envelope(const QString& address)
{
    return '<' + address.toUtf8() + '>';
}

QString Sentence(const char* text)
{
    return QString::fromLatin1(text);
}

QString FailureText(CURLcode result, const QByteArray& detail, bool handedOver,
                    const MailAccount& account)
{
    QString sentence;
    if (handedOver) {
        sentence = result == CURLE_OPERATION_TIMEDOUT
                       ? Sentence("The mail server stopped answering after the message was handed "
                                  "over, so it is unknown whether the server received it.")
                       : Sentence("The connection to the mail server ended after the message was "
                                  "handed over, so it is unknown whether the server received it.");
    } else {
        switch (result) {
        case CURLE_COULDNT_RESOLVE_HOST:
            sentence = QStringLiteral("The mail server \"%1\" could not be found; please check "
                                      "the network connection.")
                           .arg(account.host);
            break;
        case CURLE_COULDNT_CONNECT:
            sentence = QStringLiteral("The mail server \"%1\" could not be reached on port %2: "
                                      "the connection was refused or the network is unreachable.")
                           .arg(account.host, QString::number(account.port));
            break;
        case CURLE_OPERATION_TIMEDOUT:
            sentence = QStringLiteral("The mail server \"%1\" did not answer in time; the "
                                      "message was not sent.")
                           .arg(account.host);
            break;
        case CURLE_USE_SSL_FAILED:
            sentence = Sentence("The mail server does not offer an encrypted connection "
                                "(STARTTLS); nothing was sent.");
            break;
        case CURLE_PEER_FAILED_VERIFICATION:
            sentence = detail.contains("name")
                           ? QStringLiteral("The mail server's certificate is not made out for "
                                            "\"%1\"; nothing was sent.")
                                 .arg(account.host)
                           : Sentence("The mail server's certificate is not trusted; nothing was "
                                      "sent.");
            break;
        case CURLE_SSL_CONNECT_ERROR:
            sentence = Sentence("The encrypted connection to the mail server could not be set "
                                "up; nothing was sent.");
            break;
        case CURLE_SSL_CACERT_BADFILE:
            sentence = QStringLiteral("The certificate file \"%1\" could not be read; nothing "
                                      "was sent.")
                           .arg(account.caFile);
            break;
        case CURLE_LOGIN_DENIED:
            sentence = Sentence("The mail server does not offer the login method the program "
                                "uses (AUTH LOGIN); the message was not sent.");
            break;
        case CURLE_SEND_ERROR:
        case CURLE_RECV_ERROR:
        case CURLE_GOT_NOTHING:
            sentence = Sentence("The connection to the mail server was lost; the message was "
                                "not sent.");
            break;
        case CURLE_WEIRD_SERVER_REPLY:
            sentence = Sentence("The mail server gave an answer the program does not "
                                "understand; the message was not sent.");
            break;
        default:
            sentence = Sentence("The message could not be sent.");
            break;
        }
    }
    return sentence + QStringLiteral(" (") + QString::fromUtf8(detail) + u')';
}

} // namespace

QByteArray WithoutSecrets(QByteArray text, const QByteArrayList& secrets)
{
    const auto inWord = [&text](qsizetype at) {
        if (at < 0 || at >= text.size())
            return false;
        const auto c = static_cast<unsigned char>(text.at(at));
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
               c >= 0x80;
    };
    for (const QByteArray& secret : secrets) {
        if (secret.size() < kShortestMaskedSecret)
            continue;
        for (qsizetype at = text.indexOf(secret); at >= 0; at = text.indexOf(secret, at)) {
            if (!inWord(at - 1) && !inWord(at + secret.size())) {
                text.replace(at, secret.size(), "***");
                at += 3;
            } else {
                ++at;
            }
        }
    }
    return text;
}

MailLibrary::MailLibrary()
{
    curl_global_init(CURL_GLOBAL_DEFAULT);
}

MailLibrary::~MailLibrary()
{
    curl_global_cleanup();
}

QByteArray SmtpUrl(const QString& host, int port)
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
    return "smtp://" + shown + ':' + QByteArray::number(port);
}

MailOutcome CurlMailTransport::submit(const MailAccount& account, const MailSubmission& submission,
                                      MailProgress& progress)
{
    using Kind = MailOutcome::Kind;
    const QByteArray url = SmtpUrl(account.host, account.port);
    if (url.isEmpty()) {
        return {Kind::Failed, QStringLiteral("The mail server \"%1\" on port %2 is not a valid "
                                             "address; nothing was sent.")
                                  .arg(account.host, QString::number(account.port))};
    }
    if (submission.recipients.isEmpty())
        return {Kind::Failed, Sentence("The message has no recipient; nothing was sent.")};
    const QStringList addresses = QStringList(submission.recipients) << submission.sender;
    for (const QString& address : addresses) {
        // The window's own rule, so that no address it refuses goes out by
        // another way; an empty one is no mailbox at all.
        if (address.isEmpty() || AddressProblem(address)) {
            return {Kind::Failed, QStringLiteral("The address \"%1\" cannot be used; nothing "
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
    Exchange exchange(progress, submission.message, secrets);

    const EasyHandle easy(curl_easy_init());
    if (!easy)
        return {Kind::Failed, Sentence("The mail library could not be started.")};
    StringList recipients;
    for (const QString& address : submission.recipients) {
        curl_slist* grown = curl_slist_append(recipients.get(), Envelope(address).constData());
        if (!grown)
            return {Kind::Failed, Sentence("The mail library ran out of memory.")};
        (void)recipients.release();
        recipients.reset(grown);
    }

    const QByteArray caFile = account.caFile.toLocal8Bit();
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
    keep(curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "smtp"));
    keep(curl_easy_setopt(handle, CURLOPT_USE_SSL, long(CURLUSESSL_ALL)));
    keep(curl_easy_setopt(handle, CURLOPT_SSL_VERIFYPEER, 1L));
    keep(curl_easy_setopt(handle, CURLOPT_SSL_VERIFYHOST, 2L));
    if (!caFile.isEmpty()) {
        // Only this authority: the system's folder of certificates is left out.
        keep(curl_easy_setopt(handle, CURLOPT_CAINFO, caFile.constData()));
        keep(curl_easy_setopt(handle, CURLOPT_CAPATH, nullptr));
    }
    keep(curl_easy_setopt(handle, CURLOPT_LOGIN_OPTIONS, "AUTH=LOGIN"));
    keep(curl_easy_setopt(handle, CURLOPT_USERNAME, user.constData()));
    keep(curl_easy_setopt(handle, CURLOPT_PASSWORD, password.constData()));
    keep(curl_easy_setopt(handle, CURLOPT_MAIL_FROM, sender.constData()));
    keep(curl_easy_setopt(handle, CURLOPT_MAIL_RCPT, recipients.get()));
    keep(curl_easy_setopt(handle, CURLOPT_UPLOAD, 1L));
    keep(curl_easy_setopt(handle, CURLOPT_READFUNCTION, &OnRead));
    keep(curl_easy_setopt(handle, CURLOPT_READDATA, &exchange));
    keep(curl_easy_setopt(handle, CURLOPT_INFILESIZE_LARGE, curl_off_t(submission.message.size())));
    keep(curl_easy_setopt(handle, CURLOPT_FORBID_REUSE, 1L));
    keep(curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L));
    keep(curl_easy_setopt(handle, CURLOPT_CONNECTTIMEOUT, long(account.connectTimeout)));
    keep(curl_easy_setopt(handle, CURLOPT_SERVER_RESPONSE_TIMEOUT, long(account.replyTimeout)));
    keep(curl_easy_setopt(handle, CURLOPT_TIMEOUT, long(account.totalTimeout)));
    keep(curl_easy_setopt(handle, CURLOPT_NOPROGRESS, 0L));
    keep(curl_easy_setopt(handle, CURLOPT_XFERINFOFUNCTION, &OnProgress));
    keep(curl_easy_setopt(handle, CURLOPT_XFERINFODATA, &exchange));
    keep(curl_easy_setopt(handle, CURLOPT_VERBOSE, 1L));
    keep(curl_easy_setopt(handle, CURLOPT_DEBUGFUNCTION, &OnDebug));
    keep(curl_easy_setopt(handle, CURLOPT_DEBUGDATA, &exchange));
    if (set != CURLE_OK) {
        return {Kind::Failed, Sentence("The mail library lacks what sending needs (") +
                                  QString::fromUtf8(curl_easy_strerror(set)) + u')'};
    }

    const CURLcode result = curl_easy_perform(handle);
    if (result == CURLE_OK)
        return {Kind::Sent, QString::fromUtf8(exchange.redacted(exchange.deliveryReply()))};
    if (result == CURLE_ABORTED_BY_CALLBACK) {
        return {Kind::Aborted,
                exchange.handedOver()
                    ? Sentence("Sending was stopped after the message was handed over, so it is "
                               "unknown whether the server received it.")
                    : Sentence("Sending was stopped; the message was not sent.")};
    }
    // Not the designed refusal: an untrusted reply must not count as the
    // server's word.
    if (!exchange.clearRefusal().isEmpty()) {
        return {Kind::Failed,
                Sentence("The mail server refused the connection before encryption: ") +
                    QString::fromUtf8(exchange.redacted(exchange.clearRefusal()))};
    }
    long code = 0;
    curl_easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &code);
    if (code >= 400) {
        const QByteArray refusal = exchange.lastRefusal();
        if (refusal.startsWith(QByteArray::number(qlonglong(code))))
            return {Kind::Refused, QString::fromUtf8(exchange.redacted(refusal))};
        return {Kind::Refused, QString::number(code)};
    }
    const QByteArray detail =
        errorText[0] != '\0' ? QByteArray(errorText) : QByteArray(curl_easy_strerror(result));
    return {Kind::Failed, FailureText(result, exchange.redacted(detail.trimmed()),
                                      exchange.handedOver(), account)};
}

} // namespace mensor
