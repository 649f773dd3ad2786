#pragma once

#include "mail/mail_transport.h"

#include <QByteArray>
#include <QString>

namespace mensor {

// Sets the mail library up for the whole program and releases it at the end.
// One lives in main, created before and destroyed after every submission.
class MailLibrary
{
public:
    MailLibrary();
    ~MailLibrary();
    MailLibrary(const MailLibrary&) = delete;
    MailLibrary& operator=(const MailLibrary&) = delete;
};

// "smtp://HOST:PORT" (STARTTLS) or "smtps://HOST:PORT" (TLS from the first
// byte) with an IPv6 literal in brackets and an international name in its
// ASCII form; empty when the host name or port cannot be used.
QByteArray SmtpUrl(const QString& host, int port,
                   MailAccount::Security security = MailAccount::Security::StartTls);

// How starting the encryption failed: the TLS handshake, or a server that
// never greeted before STARTTLS.
enum class EncryptionFailure
{
    Handshake,
    NoGreeting,
};

// The sentences after such a failure: the way of encryption and the port
// tried, then the other way where the port leaves room for it, never the
// way just tried.
QString EncryptionHint(const MailAccount& account, EncryptionFailure failure);

// Submits over SMTP with TLS 1.2 or newer required, from the first byte or
// after STARTTLS as the account says, the server's certificate checked
// against its name, and AUTH LOGIN. Addresses go in ASCII, their domains in
// IDNA form; one without an ASCII form is refused before connecting, as
// nothing would declare it (SMTPUTF8). A non-empty MailAccount::caFile holds
// the only authorities trusted, in place of the system's bundle and folder,
// for a private server with its own authority. Refused recipients fail the
// whole submission. A refusal read before the server agreed to STARTTLS may
// come from anyone on the way: it is a failure, not the server's refusal. A
// connection lost before the message and its closing dot went out means "not
// sent"; lost after that, before the server's reply, "unknown".
class CurlMailTransport : public MailTransport
{
public:
    MailOutcome submit(const MailAccount& account, const MailSubmission& submission,
                       MailProgress& progress) override;
};

} // namespace mensor
