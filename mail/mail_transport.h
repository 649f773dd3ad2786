#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace mensor {

// Where and as whom the suggestion window submits its mail.
struct MailAccount
{
    // How the connection is encrypted: TLS from the first byte (RFC 8314,
    // usually port 465), or a plain greeting and then STARTTLS (RFC 3207,
    // usually port 587). Both require TLS 1.2 or newer. The installation file
    // names it MailSecurity, "tls" or "starttls".
    enum class Security
    {
        StartTls,
        Tls,
    };

    // The port each way is offered on (RFC 8314): where the installation
    // names none, the port follows the way of encryption.
    static constexpr int kTlsPort = 465;
    static constexpr int kSubmissionPort = 587;
    static constexpr int UsualPort(Security security)
    {
        return security == Security::Tls ? kTlsPort : kSubmissionPort;
    }

    QString host;
    int port = 587;
    Security security = Security::StartTls;
    QString user;
    QString password;
    // The account's own address: the envelope sender and the From of what it sends.
    QString address;
    // The certificate authorities of a private server (PEM): when set, only
    // they are trusted, the system's are not. Empty: the system's.
    QString caFile;
    // Bounded waits, in seconds: a silent server must not hold the window for long.
    int connectTimeout = 20;
    int replyTimeout = 30;
    int totalTimeout = 110;
};

// One submission: the envelope sender, the recipients in order, and the ready
// message (CR LF line ends, already transfer-encoded, headers in ASCII).
struct MailSubmission
{
    QString sender;
    QStringList recipients;
    QByteArray message;
};

struct MailOutcome
{
    enum class Kind
    {
        Sent,    // the server accepted the message
        Refused, // the server answered a step over TLS with 4xx or 5xx: `text` is its reply
        Failed,  // anything else went wrong: `text` says what, for the user
        Aborted, // the program asked the exchange to stop
    };
    Kind kind = Kind::Failed;
    QString text;
};

// Told of the exchange as it goes, on the thread that runs the submission.
class MailProgress
{
public:
    virtual ~MailProgress() = default;
    // A server reply or a note of the transport, to be shown as plain text:
    // a server's words may look like markup. Never carries the login
    // exchange; a password standing as a word in a reply is masked.
    virtual void status(const QString& text) = 0;
    // The server greeted the program and answered its EHLO.
    virtual void connected() = 0;
    // Polled during the exchange; true ends it as soon as possible.
    virtual bool abortRequested() = 0;
};

// Submits one mail; blocks until the exchange has ended. Safe to call on a
// worker thread; windows use it through this interface only.
class MailTransport
{
public:
    virtual ~MailTransport() = default;
    virtual MailOutcome submit(const MailAccount& account, const MailSubmission& submission,
                               MailProgress& progress) = 0;
};

} // namespace mensor
